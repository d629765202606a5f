#include "Scripts/Gameplay/Elements/GameElement/CoinElement.h"

#include "Scripts/Gameplay/BoardContext.h"

namespace Gameplay::Elements::GameElement {

void CoinElement::Execute(engine::SceneObject&) {
  State().CacheArchivedCoin += Tuning().coinPlusPerCoinElement;
  eatCoinFx->Play();
  boxCollider2D->SetEnabled(false);
  PlayIfSoundOn(*coinEatSound);
  coinSpriteRenderer->sortingOrder = kEatenSortingOrder;
  StartRoutine(BeEaten());
}

engine::Routine CoinElement::BeEaten() {
  coinAnimation->Play();
  Vibrate(kBumpVibration);
  co_await engine::Until([this] { return !coinAnimation->IsPlaying(); });
  Object().SetActive(false);
  const int worth = Tuning().coinPlusPerCoinElement;
  if (worth > 0 && IsBonusLevel() && State().CacheArchivedCoin / worth == State().MaxCoinInBonusLevel) {
    EndLevel(GameState::Win);
  }
}

}  // namespace Gameplay::Elements::GameElement
