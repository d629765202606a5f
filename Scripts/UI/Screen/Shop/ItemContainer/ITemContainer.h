#pragma once

namespace UI::Screen::Shop::ItemContainer {

/// Something that shows a shop item's picture.
class ITemContainer {
 public:
  virtual ~ITemContainer() = default;
  virtual void SetItemImg() {}
};

}  // namespace UI::Screen::Shop::ItemContainer
