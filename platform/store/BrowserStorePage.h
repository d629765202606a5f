#pragma once

#include "platform/store/StorePage.h"

namespace platform {

/// Hands the address to whatever opens addresses on this machine.
class BrowserStorePage : public StorePage {
 public:
  void Open(const std::string& url) override;
};

}  // namespace platform
