#pragma once

namespace engine {
class SceneTree;
}

namespace scenes {

/// Registers what the fake advert network shows: "AD/Aoa", "AD/Interstitial" and "AD/Rewarded" over the whole screen,
/// and the bands "AD/Banner" and "AD/Mrecs". In each, the first text is where the unit writes which unit it is.
void RegisterFakeAdTemplates(engine::SceneTree& tree);

}  // namespace scenes
