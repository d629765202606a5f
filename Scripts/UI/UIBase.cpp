#include "Scripts/UI/UIBase.h"

#include "Scripts/Config/ConstSfxName.h"
#include "Scripts/Managers/Audio/AudioManager.h"

namespace UI {

void UIBase::BindSFXToButton() {
  // By name, so that a button inside two of these clicks once.
  for (auto* button : Object().AllInChildren<engine::Button>()) button->onClick.Set("sound", PlayBtnClickedSound);
}

void UIBase::PlayBtnClickedSound() {
  Managers::Audio::AudioManager::Instance().PlaySFXByName(Config::ConstSfxName::CoolUIButton);
}

}  // namespace UI
