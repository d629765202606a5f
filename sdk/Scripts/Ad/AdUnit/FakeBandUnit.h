#pragma once

#include "engine/ui/Button.h"
#include "sdk/Scripts/Ad/AdUnit/AdUnitModule.h"

namespace ZIRK {

/// What the fake network's banner, collapsible and medium-rectangle units share: a band of the format's template along
/// an edge of the screen, loaded and shown as the fake full-screen units are. One band serves every unit of the
/// component. Where the template has a size button, it switches the band between tall and short, as the collapse
/// button of a collapsible banner does.
class FakeBandUnit : public AdUnitModule {
 public:
  /// The band's share of the screen when it is short, and when it is tall.
  static constexpr float kShortBand = 0.12f;
  static constexpr float kTallBand = 0.3f;

  /// Hangs `band` on the edge that `position` names, `height` of its parent high. `Custom` leaves it as it is.
  static void AnchorBand(engine::SceneObject& band, float height, BannerPosition position);

  AdUnitModule& Init(Init_& ModuleSDK, AD_TYPE aD_TYPE, const std::vector<std::string>& unitIDs) override;
  void Load(int id) override;
  bool IsLoaded(int id) const override;
  /// The placement is not kept.
  bool Show(int id, AdStateCallback callback, AdPlacement placement) override;
  void Hide(int id) override;

 protected:
  FakeBandUnit(std::string templatePath, float heightAtStart)
      : templatePath_(std::move(templatePath)), heightAtStart_(heightAtStart) {}

  virtual BannerPosition Position() const = 0;
  virtual bool ShowsAfterLoad() const = 0;
  virtual bool HasSizeButton() const { return true; }
  /// Whether a load first makes the unit unready and short.
  virtual bool LoadResets() const { return true; }
  /// What the ready flags are kept by.
  virtual std::string ReadyKey(int id) const { return UnitIdOf(id); }
  void fakeCollapse();

  engine::Ref<engine::SceneObject> unitPrefab;
  std::map<std::string, bool> isLoadeds;
  std::map<std::string, bool> isFullSizes;
  std::map<std::string, bool> _isBannerCurrentlyShows;
  /// The unit last shown, on which the size button acts.
  int ID = 0;

 private:
  engine::Routine fakeLoadDone(int id);

  std::string templatePath_;
  float heightAtStart_;
  engine::Ref<engine::Button> sizeButton_;
  engine::Ref<engine::SceneObject> band_;
};

}  // namespace ZIRK
