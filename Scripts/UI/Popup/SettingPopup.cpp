/*
 * Switches music, sound effects and vibration on and off. The stored flags mean "off" when true,
 * so they directly decide whether the marks over the switches are shown. Each tap is logged and
 * flips its flag in the user data, after which the marks are drawn again from the flags.
 */
#include "Scripts/UI/Popup/SettingPopup.h"

#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/Audio/AudioManager.h"
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"
#include "Scripts/Managers/UIManager.h"

namespace UI::Popup {

using Managers::Audio::AudioManager;
using Managers::Firebase::FirebaseLogManager;

namespace {

// Returns a reference, so Flip changes the stored settings themselves and not a copy.
Data::GameSettingData& Settings() { return Data::UserLocalData::Instance().SettingData; }

}  // namespace

void SettingPopup::OnCreate() {
  UIBase::OnCreate();
  OnClick(musicBtn, &SettingPopup::OnMusicBtn);
  OnClick(soundBtn, &SettingPopup::OnSoundBtn);
  OnClick(vibrBtn, &SettingPopup::OnVibrBtn);
  OnClick(closeBtn, &SettingPopup::OnCloseBtn);
}

void SettingPopup::PrepareSettingToRightValue() {
  musicNopeImg->Object().SetActive(Settings().IsMusicNotActive);
  soundNopeImg->Object().SetActive(Settings().IsSoundNotActive);
  vibrNopeImg->Object().SetActive(Settings().IsVibrationInActivate);
}

void SettingPopup::Flip(bool& isOff) {
  isOff = !isOff;
  PrepareSettingToRightValue();
}

void SettingPopup::OnMusicBtn() {
  FirebaseLogManager::Instance().LogSettingBtnMusicTap();
  Flip(Settings().IsMusicNotActive);
  // The call takes no value, so the new flag has to be stored before it.
  AudioManager::Instance().SetMusicStatusToUserLocalData();
}

void SettingPopup::OnSoundBtn() {
  FirebaseLogManager::Instance().LogSettingBtnSoundTap();
  Flip(Settings().IsSoundNotActive);
  AudioManager::Instance().SetSoundFxStatusToUserLocalData();
}

void SettingPopup::OnVibrBtn() {
  FirebaseLogManager::Instance().LogSettingBtnVibrateTap();
  Flip(Settings().IsVibrationInActivate);
}

void SettingPopup::OnCloseBtn() { Managers::UIManager::Instance().CloseCurrentScreen(); }

}  // namespace UI::Popup
