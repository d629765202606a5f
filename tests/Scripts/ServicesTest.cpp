/*
 * Checks sound, vibration, the notification permission and analytics through what reaches the
 * platform: samples in the mix, buzzes and requests on the handset, and logged event lines. Place
 * puts a service on a new object in the running scene, so the engine must be started first. User
 * reaches the settings and progress that steer the services. After changing a sound switch, the
 * tests make the call that applies it to what is already playing.
 */
#include <algorithm>

#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/Audio/AudioManager.h"
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"
#include "Scripts/Managers/RequestNotificationManager.h"
#include "Scripts/Managers/VibrationManager.h"
#include "platform/Analytics.h"
#include "platform/DeviceStandIns.h"
#include "platform/handset/LocalHandset.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace engine;
using Managers::Audio::AudioManager;
using Managers::Firebase::FirebaseLogManager;
using Lines = std::vector<std::string>;

Data::UserLocalData& User() { return Data::UserLocalData::Instance(); }

template <class T>
T& Place() {
  return Tree().Root().AddChild("Service").Add<T>();
}

class Sounds : public testing_support::Sandbox {
 protected:
  Sounds() {
    auto options = Options();
    options.sound = SoundOutput::Loopback;
    StartEngine(options);
    audio = Place<AudioManager>();
  }
  /// Lets the mixer's short fade pass first.
  static bool IsHeard() {
    App().Sound().Listen(0.1f);
    // Listening moves the mix forward, so one call of IsHeard uses up 0.4 seconds of a playing
    // clip.
    return std::ranges::any_of(App().Sound().Listen(0.3f), [](float sample) { return std::abs(sample) > 0.01f; });
  }

  Ref<AudioManager> audio;
};

TEST_F(Sounds, EachSwitchMutesItsOwnSoundsWithoutStoppingThem) {
  User().SettingData.IsMusicNotActive = true;
  audio->AddAndPlayMusic("background_music", true);
  EXPECT_FALSE(IsHeard());
  audio->AddSFX("Win_Popup");
  audio->LoopSFXByName("Win_Popup");
  EXPECT_TRUE(IsHeard());

  User().SettingData.IsSoundNotActive = true;
  audio->SetSoundFxStatusToUserLocalData();
  EXPECT_FALSE(IsHeard());
  // Muting must not stop the loop, which goes on unheard.
  EXPECT_TRUE(audio->GetSFXByName("Win_Popup")->IsPlaying());

  User().SettingData.IsMusicNotActive = false;
  audio->SetMusicStatusToUserLocalData();
  // Effects are still off, so what is heard is the music, with no new call to play it.
  EXPECT_TRUE(IsHeard());
  audio->ChangeMusic("missing");
  EXPECT_TRUE(IsHeard()) << "a missing clip leaves the music playing";
  audio->AddAndPlayMusic("missing", true);
  EXPECT_FALSE(IsHeard());
}

TEST_F(Sounds, APlayingEffectIsNotRestarted) {
  audio->AddSFX("Win_Popup");
  audio->ControllSFXVolumeByName("Win_Popup", 0);
  audio->PlaySFXByName("Win_Popup");
  EXPECT_TRUE(IsHeard());
  // IsHeard used 0.4 seconds, so this stops 0.05 seconds before the clip's end.
  App().Sound().Listen(audio->GetSFXByName("Win_Popup")->Clip()->seconds - 0.45f);
  audio->PlaySFXByName("Win_Popup");
  audio->LoopSFXByName("Win_Popup");
  // The clip runs out within the first 0.1 seconds, which IsHeard skips; sound after that would
  // mean that one of the calls had restarted or looped it.
  EXPECT_FALSE(IsHeard());
}

TEST_F(Sounds, AMissingClipIsLoggedAndASecondManagerStepsBack) {
  const Ref second = Place<AudioManager>();
  Frames(1);
  // A Ref turns false once its component is gone, here a frame after the second manager was added.
  EXPECT_FALSE(second);
  EXPECT_EQ(&AudioManager::Instance(), audio.Get());

  audio->AddSFX("flush");
  audio->PlaySFXByName("flush");
  audio->StopSFXByName("flush");
  EXPECT_TRUE(Logged("Play fail, SFX flush not exist"));
  EXPECT_TRUE(Logged("Stop fail, SFX flush not exist"));
}

using Phone = testing_support::Sandbox;

TEST_F(Phone, VibratesInTheWayOfItsApiLevelAndIsAskedForPermission) {
  using Buzzes = std::vector<platform::LocalHandset::Buzz>;
  using Case = std::pair<std::optional<int>, Buzzes>;
  // A handset without an API level gets neither a buzz nor a permission request; at level 26 a
  // buzz carries a second value.
  for (const auto& [apiLevel, buzzes] : {Case{std::nullopt, {}}, Case{25, {{50}}}, Case{26, {{50, -1}}}}) {
    StartEngine();
    platform::ProvideDeviceStandIns(false);
    auto& handset = App().Service<platform::LocalHandset>();
    handset.apiLevel = apiLevel;
    auto& vibration = Place<Managers::VibrationManager>();
    Place<Managers::RequestNotificationManager>();
    Frames(2);
    vibration.Vibrating(50);
    User().SettingData.IsVibrationInActivate = true;
    // Vibration is switched off by now, so the 100 must not appear among the buzzes.
    vibration.Vibrating(100);
    EXPECT_EQ(handset.buzzes, buzzes);
    EXPECT_EQ(handset.requests, apiLevel ? Lines{"android.permission.POST_NOTIFICATIONS"} : Lines{});
  }
}

/// Writes texts in quotes and integers without.
struct EventLines : platform::Analytics {
  Lines lines;

  void LogEvent(const std::string& name, const platform::AnalyticsParameters& parameters) override {
    std::string& line = lines.emplace_back(name);
    for (const auto& [key, value] : parameters) {
      const auto* text = std::get_if<std::string>(&value);
      line += " " + key + "=" + (text ? "'" + *text + "'" : std::to_string(std::get<std::int64_t>(value)));
    }
  }
};

class GameEvents : public testing_support::Sandbox {
 protected:
  GameEvents() {
    StartEngine();
    App().Provide<platform::Analytics>(events);
    log = Place<FirebaseLogManager>();
  }
  // Empties the list, so that each check sees just the events since the last one.
  Lines Sent() { return std::exchange(events->lines, {}); }

  std::shared_ptr<EventLines> events = std::make_shared<EventLines>();
  Ref<FirebaseLogManager> log;
};

TEST_F(GameEvents, ALevelIsReportedOneParameterAnEvent) {
  User().CoinArchived = 1200;
  log->LogLevelStart();
  log->LogLevelFail();
  EXPECT_EQ(Sent(), (Lines{"level_start level='1'", "level_start current_gold='1200'", "level_fail level='1'",
                           "level_fail failcount='1'"}));
  log->LogLevelStart();
  Sent();
  // 90 frames at 60 a second make the 1.500 seconds of timeplayed.
  Frames(90);
  // Completion is logged after progress has moved on, so the level reported is CurrentLevel minus
  // one: 2 gives 1.
  User().CurrentLevel = 2;
  log->LogLevelCompleted();
  EXPECT_EQ(Sent(), (Lines{"level_complete level='1'", "level_complete timeplayed='1.500'",
                           "level_complete first_win_rate='0'", "level_complete total_coin_earned='0'"}));
  log->LogLevelCompleted();
  EXPECT_EQ(Sent().size(), 3u) << "no first_win_rate without a start";

  log->LogLevelplayPerSession();
  // Reporting clears the count, so the second call sends 0.
  log->LogLevelplayPerSession();
  EXPECT_EQ(Sent(), (Lines{"Levelplay_per_session stage_count=2", "Levelplay_per_session stage_count=0"}));
}

TEST_F(GameEvents, TheNewModeHasItsOwnCountersAndLevelNumbers) {
  User().LevelLoopCountInNewMode = 1;
  User().MaxLevelUnlockInNewMode = 3;
  Data::CacheGameStateData::Instance().CurrentGameplayMode = Data::CurrentGameplayMode::NewMode;
  // The ordinary start and failure must not count towards failcount_new_mode, which is 1 after one
  // failure of its own.
  log->LogLevelStart();
  log->LogLevelFail();
  log->LogLevelStartNewMode();
  Sent();
  log->LogLevelFailNewLevel();
  log->LogLevelCompletedNewMode();
  log->LogPopupwinBtnNextTap();
  log->LogPopupwinBtnMode1Tap();
  // One loop adds 20 levels: 20 + 3 = 23 for a failure, and one less, 22, for a completion.
  EXPECT_EQ(Sent(), (Lines{"mode1_level_fail level_new_mode='23'", "mode1_level_fail failcount_new_mode='1'",
                           "mode1_level_complete level_new_mode='22'", "mode1_level_complete mode1_timeplayed='0.000'",
                           "mode1_level_complete first_win_rate='1'", "mode1_level_complete total_coin_earned='0'",
                           "Popupwin_btn_next_tap level_id_new_mode=23", "Popupwin_btn_mode1_tap level_id=1"}));
}

}  // namespace
