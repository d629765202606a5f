/*
 * Plays the shop, the skin offers and their adverts through taps on named buttons, then compares
 * the player's data and the texts on screen with exact amounts. SetUp launches a returning player
 * with no coins, and a test that needs other savings calls Start again, which writes a new save
 * and relaunches. The waits in the helpers matter, as several tests act in the middle of a reveal,
 * an advert or a count-up.
 */
#include <algorithm>

#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/UI/Popup/OfferNormalSkinPopup.h"
#include "engine/resources/Json.h"
#include "platform/AdMobStandIn.h"
#include "tests/support/Game.h"

namespace {

using Ids = std::vector<int>;

class Shop : public testing_support::Game {
 protected:
  void SetUp() override { Start(); }

  /// A returning player at level 3 with those coins and what `record` adds, on the home screen.
  void Start(int coins = 0, engine::Json record = engine::Json::object()) {
    run.reset();
    record.update({{"MaxLevelUnlock", 3}, {"CurrentLevel", 3}, {"CoinArchived", coins}});
    // The record is dumped to text first and stored as a string value, so the file holds JSON
    // inside JSON.
    data.Write("prefs.json", engine::Json{{"LD-UserLocalData", record.dump()}}.dump());
    Launch();
    // The app-open advert holds the loading screen up until it is closed.
    for (int i = 0; i < 24; ++i) {
      for (const Target& button : Buttons()) {
        if (button.name == "Advert/close") Tap(button.name);
      }
      Wait(0.5);
    }
  }

  static Data::UserLocalData& User() { return Data::UserLocalData::Instance(); }
  static Managers::UIManager& Screens() { return Managers::UIManager::Instance(); }

  void Press(const std::string& button) {
    Tap(button);
    Wait(0.1);
  }
  void OpenPopup(const char* name) {
    Screens().OpenScreen(name, false);
    Wait(0.5);
  }
  // An advert closed after 1 s earns nothing in these tests, while the default 4 s earns the
  // reward. The last wait leaves time for the grant to show.
  void SeeAdvert(const std::string& button, double seconds = 4) {
    Tap(button);
    Wait(seconds);
    Tap("Advert/close");
    Wait(3);
  }
  int CoinsSpentOnRandomUnlock() {
    const int before = User().CoinArchived;
    Tap("ShopScreen/gachaBtn");
    Wait(2);
    return before - User().CoinArchived;
  }
};

TEST_F(Shop, RandomUnlocksCostMoreEachTimeUntilTheTabHasNoNormalSkinLeft) {
  Start(5000);
  Press("HomeScreen/shopBtn");
  Press("ShopScreen/houseSkinBtn");
  // The four paid draws take 1270 of the 5000 coins, so the final 0 comes from an empty pool and
  // not from a lack of money.
  for (int price : {300, 300, 320, 350, 0}) EXPECT_EQ(CoinsSpentOnRandomUnlock(), price);
  Ids owned = User().OwnedLineColorIdList;
  EXPECT_EQ(User().CurrentUsingLineColorId, owned.back());
  std::ranges::sort(owned);
  EXPECT_EQ(owned, (Ids{0, 1, 2, 4, 5}));
  EXPECT_EQ(Texts().at("ShopScreen/gachaCostTxt"), "400");
  EXPECT_EQ(Texts().at("ShopScreen/lockedTxt#3"), "Unlock at level 16");

  // Past level 16, house skin 3 joins the pool. The baby tab still asks 300, so its price does not
  // follow the house tab's, which goes on at 400.
  User().MaxLevelUnlock = 17;
  Press("ShopScreen/babySkinBtn");
  EXPECT_EQ(Texts().at("ShopScreen/gachaCostTxt"), "300");
  Press("ShopScreen/houseSkinBtn");
  EXPECT_EQ(CoinsSpentOnRandomUnlock(), 400);
  EXPECT_EQ(User().CurrentUsingLineColorId, 3);
}

TEST_F(Shop, ARevealHoldsThePlayerOnItsTabAndEndsWithTheDrawnSkinInUse) {
  // Enough for two draws at 300, so the second tap would be paid for if the reveal let it through.
  Start(600);
  Press("HomeScreen/shopBtn");
  for (const char* button : {"gachaBtn", "gachaBtn", "houseSkinBtn", "backBtn"})
    Tap(std::string("ShopScreen/") + button);
  // Overwritten during the reveal, so the later check shows that its end puts the drawn skin on.
  User().CurrentUsingToiletSkinId = 0;
  Wait(2);
  EXPECT_EQ(Screens().GetCurrentScreenName(), "ShopScreen");
  EXPECT_EQ(User().CoinArchived, 300);
  ASSERT_EQ(User().OwnedToiletSkinIdList.size(), 2u);
  EXPECT_EQ(User().CurrentUsingToiletSkinId, User().OwnedToiletSkinIdList.back());
  EXPECT_TRUE(Texts().contains("ShopScreen/lockedTxt#17"));
  Press("ShopScreen/backBtn");
  EXPECT_EQ(Screens().GetCurrentScreenName(), "HomeScreen");
}

TEST_F(Shop, WatchedAdvertsUnlockACardAndPayCoins) {
  Press("HomeScreen/shopBtn");
  SeeAdvert("ShopScreen/notOnwedBtn#2", 1);
  EXPECT_EQ(Texts().at("ShopScreen/watchedAdsOfItemTxt#2"), "0/2");
  SeeAdvert("ShopScreen/notOnwedBtn#2");
  EXPECT_EQ(Texts().at("ShopScreen/watchedAdsOfItemTxt#2"), "1/2");
  SeeAdvert("ShopScreen/notOnwedBtn#2");
  EXPECT_EQ(User().OwnedToiletSkinIdList, (Ids{0, 2}));
  EXPECT_EQ(User().CurrentUsingToiletSkinId, 2);
  Press("ShopScreen/selectingBtn#0");
  EXPECT_EQ(User().CurrentUsingToiletSkinId, 0);

  SeeAdvert("ShopScreen/watchAdsBtn");
  EXPECT_EQ(User().TotalCoinEarned, 200);
  EXPECT_EQ(Texts().at("ShopScreen/userCoinAmountTxt"), "200");
}

TEST_F(Shop, CoinsSpentWhileTheAdvertsCoinsCountUpShowAtOnceAndStay) {
  Start(300);
  Press("HomeScreen/shopBtn");
  // SeeAdvert would wait 3 s after closing, and the count-up could be over by then.
  Tap("ShopScreen/watchAdsBtn");
  Wait(4);
  Tap("Advert/close");
  for (int i = 0; i < 40 && Texts().at("ShopScreen/userCoinAmountTxt") == "300"; ++i) Wait(0.1);
  ASSERT_NE(Texts().at("ShopScreen/userCoinAmountTxt"), "300") << "the count-up began";
  Tap("ShopScreen/gachaBtn");
  // 300 and the advert's 200 make 500, and the draw costs 300. The label must drop to 200 at once
  // and not be carried on towards 500 by the running count-up.
  ASSERT_EQ(User().CoinArchived, 200);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Texts().at("ShopScreen/userCoinAmountTxt"), "200");
    Wait(0.1);
  }
}

TEST_F(Shop, AnAdvertWatchedOnADrawnCardAddsNothing) {
  // The pool holds baby 2 alone, so the random unlock draws it and the card keeps its advert button for a moment.
  const Ids owned = {0, 1, 3, 4, 6, 7, 8, 9, 10, 12, 13, 14};
  // With one view already on record, another would complete the two and could grant skin 2 a
  // second time; with none, it could leave a stray entry in the watched list.
  for (const Ids& watched : {Ids{}, Ids{2}}) {
    SCOPED_TRACE(watched.size());
    Start(300, {{"OwnedToiletSkinIdList", owned}, {"ToiletSkinItemIdHaveWatchedAdsList", watched}});
    Press("HomeScreen/shopBtn");
    Tap("ShopScreen/gachaBtn");
    SeeAdvert("ShopScreen/notOnwedBtn#2");
    Ids expected = owned;
    expected.push_back(2);
    EXPECT_EQ(User().OwnedToiletSkinIdList, expected);
    EXPECT_EQ(User().ToiletSkinItemIdHaveWatchedAdsList, watched);
    EXPECT_EQ(User().CurrentUsingToiletSkinId, 2);
  }
}

TEST_F(Shop, AnOfferGivesOnlyTheSkinWhoseAdvertWasWatched) {
  auto& offer = *Screens().GetScreen("OfferNormalSkinPopup").Get<UI::Popup::OfferNormalSkinPopup>();
  offer.OfferItems = {LimitedRewardType::Toilet, 3, 4};
  OpenPopup("OfferNormalSkinPopup");
  SeeAdvert("OfferNormalSkinPopup/skin1Btn", 1);
  SeeAdvert("OfferNormalSkinPopup/skin2Btn");
  EXPECT_EQ(User().OwnedToiletSkinIdList, (Ids{0, 4}));
  EXPECT_EQ(User().CurrentUsingToiletSkinId, 4);
  EXPECT_EQ(Screens().GetCurrentScreenName(), "HomeScreen");
}

TEST_F(Shop, AClaimedLimitedSkinIsWornAndMakesWayForTheNext) {
  Data::CacheGameStateData::Instance().PrepareCurrentLimitedSkin();
  // Kept now, because the claim replaces the current limited skin with the next one.
  const int offered = User().CurrentLimitedSkinId;
  OpenPopup("LimitedSkinPopup");
  SeeAdvert("LimitedSkinPopup/claimBtn");
  EXPECT_EQ(User().OwnedToiletSkinIdList, (Ids{0, offered}));
  EXPECT_EQ(User().CurrentUsingToiletSkinId, offered);
  EXPECT_TRUE(User().HasCollectLimitedSkin);
  EXPECT_NE(User().CurrentLimitedSkinId, offered);
  EXPECT_EQ(Screens().GetCurrentScreenName(), "HomeScreen");
}

TEST_F(Shop, ALimitedOfferWithNoSkinAsksForNoAdvertAndGrantsNothing) {
  User().CurrentLimitedSkinId = Data::UserLocalData::kNoLimitedSkin;
  OpenPopup("LimitedSkinPopup");
  Tap("LimitedSkinPopup/claimBtn");
  Wait(4);
  const bool advertUp = std::ranges::count(Buttons(), "Advert/close", &Target::name) > 0;
  EXPECT_FALSE(advertUp);
  // If an advert does open, it is closed so that the ownership check also covers whatever its
  // reward would grant.
  if (advertUp) Press("Advert/close");
  EXPECT_EQ(User().OwnedToiletSkinIdList, Ids{0});
}

TEST_F(Shop, AnAdvertThatReportsItsRewardThriceGrantsItOnce) {
  engine::App().Service<platform::AdMobStandIn>().rewardsPerAdvert = 3;
  auto& state = Data::CacheGameStateData::Instance();
  // Leaves one toilet skin as the whole limited pool, so the offer is known to be a toilet skin
  // and nothing follows it once claimed.
  state.LimitedLineColorIdList.clear();
  state.LimitedToiletSkinIdList.resize(1);
  state.PrepareCurrentLimitedSkin();
  const int offered = User().CurrentLimitedSkinId;
  OpenPopup("LimitedSkinPopup");
  SeeAdvert("LimitedSkinPopup/claimBtn");
  EXPECT_EQ(User().OwnedToiletSkinIdList, (Ids{0, offered}));
  EXPECT_EQ(User().CurrentUsingToiletSkinId, offered);
  EXPECT_EQ(User().CurrentLimitedSkinId, Data::UserLocalData::kNoLimitedSkin);

  Press("HomeScreen/shopBtn");
  SeeAdvert("ShopScreen/watchAdsBtn");
  // Three rewards paid in full would make 600 coins here, and would complete the two views of the
  // card below.
  EXPECT_EQ(User().CoinArchived, 200);
  EXPECT_EQ(User().TotalCoinEarned, 200);
  SeeAdvert("ShopScreen/notOnwedBtn#2");
  EXPECT_EQ(Texts().at("ShopScreen/watchedAdsOfItemTxt#2"), "1/2");
  EXPECT_EQ(User().OwnedToiletSkinIdList.size(), 2u);
}

}  // namespace
