#pragma once

#include "Scripts/Config/ConstCharAnimName.h"
#include "Scripts/Config/ConstSfxName.h"
#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Config/MiscParam.h"
#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Managers/Audio/AudioManager.h"
#include "Scripts/Signals/Signals.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioSource.h"

/// What nearly everything on the board asks of the rest of the game. For source files.
namespace Gameplay {

using Anim = Config::ConstCharAnimName;
using Sfx = Config::ConstSfxName;
using Topic = Config::ConstSignalName;
using Data::GameState;

/// Lengths of vibration, in milliseconds.
inline constexpr int kBumpVibration = 50;
inline constexpr int kGameDoneVibration = 100;

inline Utils::Pattern::Observer& Bus() { return Utils::Pattern::Observer::Instance(); }
inline Data::CacheGameStateData& State() { return Data::CacheGameStateData::Instance(); }
inline Managers::Audio::AudioManager& Sounds() { return Managers::Audio::AudioManager::Instance(); }
inline const Config::MiscParam& Tuning() { return Config::MiscParam::Asset(); }

bool IsSoundOn();
/// For an object's own source, which the sound service doesn't mute.
void PlayIfSoundOn(engine::AudioSource& source);
void PlayWinSound();
void Vibrate(int milliseconds);

/// A maze without a home, won by eating every coin.
bool IsBonusLevel();
inline bool IsLost() { return State().CurrentGameState == GameState::Lose; }
/// Sets the outcome and announces it.
void EndLevel(GameState outcome);

}  // namespace Gameplay
