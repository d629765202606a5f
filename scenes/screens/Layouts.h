#pragma once

#include "engine/scene/SceneObject.h"

/// One function for each screen and popup, which lays it out on an object that already has its canvas.
namespace scenes {

void BuildLoadingScreen(engine::SceneObject& screen);
void BuildHomeScreen(engine::SceneObject& screen);
void BuildInGameScreen(engine::SceneObject& screen);
void BuildLevelScreen(engine::SceneObject& screen);
void BuildShopScreen(engine::SceneObject& screen);

void BuildWinPopup(engine::SceneObject& screen);
void BuildLosePopup(engine::SceneObject& screen);
void BuildUnlockSkinPopup(engine::SceneObject& screen);

void BuildLimitedSkinPopup(engine::SceneObject& screen);
void BuildOfferNormalSkinPopup(engine::SceneObject& screen);
void BuildSettingPopup(engine::SceneObject& screen);
void BuildNewModePopup(engine::SceneObject& screen);
void BuildRateUsPopup(engine::SceneObject& screen);
void BuildInternetConnectionPopup(engine::SceneObject& screen);

}  // namespace scenes
