#include "Scripts/Gameplay/Elements/GameElement/CoinElement.h"

#include <algorithm>

#include "Scripts/Gameplay/BoardContext.h"
#include "engine/scene/SceneTree.h"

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
  if (!IsBonusLevel()) co_return;
  // The coins collected count the coins eaten, unless the tuning makes a coin worth nothing: then the board is asked.
  const int worth = Tuning().coinPlusPerCoinElement;
  const bool lastOne = worth > 0 ? State().CacheArchivedCoin / worth == State().MaxCoinInBonusLevel : NoCoinLeft();
  if (lastOne) EndLevel(GameState::Win);
}

bool CoinElement::NoCoinLeft() {
  return std::ranges::none_of(engine::Tree().Root().AllInChildren<CoinElement>(), &CoinElement::IsLive);
}

}  // namespace Gameplay::Elements::GameElement
