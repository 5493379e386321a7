#include "screens/level_popups/popup_game_over.hpp"

#include "ads/ad_network_manager.hpp"
#include "ads/analytics/app_event_manager.hpp"
#include "board/current_level_cache.hpp"
#include "board/spawn_types.hpp"
#include "economy/events/party_time.hpp"
#include "economy/offers/offer_popups.hpp"
#include "economy/shop/shop_rows.hpp"
#include "engine/drawing/screen.hpp"
#include "engine/services/preferences.hpp"
#include "gameloop/game_main.hpp"
#include "gameloop/panel/c_panel_game_ui.hpp"
#include "gameloop/panel/goal_icons.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/stored_count.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

constexpr int kCoinMoves = 5, kAdMoves = 3;
constexpr int kAdContinuesPerDay = 5;
constexpr float kSlideInTime = 2;
// Under the panel, which stays in sight to show the moves that a continue brings, hang the coin bar and the starter
// pack; the card comes below them.
constexpr float kGap = 6, kShelf = 100;
constexpr float kRibbonReach = 44;
constexpr Vec2 kBelowCard{0, -350};
constexpr float kBundleReach = 100;

// The bottom of the panel's top row, or the top of the window once the panel has gone with its scene.
float PanelBottom() {
  const CPanelGameUI* panel = CPanelGameUI::Instance();
  return panel ? panel->HeaderBottom() : Screen().Size().y / 2;
}

// Between the shelf and the bottom of the window, with the offer below it, and shrunk if the window is short.
float FitBelowShelf(Node& card) {
  const float top = PanelBottom() - kGap - kShelf, bottom = -Screen().VisibleSize().y / 2 + kGap;
  const float reachUp = card.Size().y / 2 + kRibbonReach, reachDown = kBundleReach - kBelowCard.y;
  const float scale = std::min(1.f, (top - bottom) / (reachUp + reachDown));
  card.SetScale(scale);
  return top - reachUp * scale;
}

void ReportCoinContinue(int price) {
  constexpr int kMovePackItemId = 6;
  const GameMain& game = *GameMain::main;
  const int gid = game.Level()->gid, coins = PlayerDataManager::Instance().Coin;
  AppEventTempBox& box = AppEventManager::m_TempBox;
  box.isPurchaseInGameOver = true;
  box.listUsedBoosterOrder.push_back(BoosterType::Move5);
  AppEventManager& events = AppEventManager::Instance();
  events.SendAppEventMovePackPurchased(BoosterType::Move5, gid, price, box.gameContinueCount, coins + price, coins,
                                       game.countOfEachTargetCount);
  events.SendAppEventCoinConsumed(price, gid, coins + price, coins, CoinCategory::Move, "Move+ Pack : 5 Moves",
                                  kMovePackItemId);
  events.SendAppEventInGameItemUsed(gid, price, 0, BoosterType::Move5, game.Level()->moveCount, game.MoveCount(),
                                    game.countOfEachTargetCount);
}

void AddOffers(PopupGameOver& popup, Node& card) {
  if (PartyTimeGauge* gauge = PartyTimeGauge::AddTo(card, kBelowCard)) {
    if (PartyTime::Step() > 0) gauge->Attack(PartyTime::Step(), 0);
  } else {
    constexpr auto kBundle = StoreProductType::CoinPackage_1;
    card.AddChild("Package", kBelowCard)
        .Add<ItemsShopCoinPackage>()
        .SetData(EntryOf(kBundle).goods, kBundle, CoinShopType::GameOver, PurchaseTypeOfPopup::GameOver);
  }
  const Vec2 shelfEnd{Screen().Size().x / 2 - 58, PanelBottom() - kGap - kShelf / 2};
  popup.Start(UIIconStarterPack::KeepShown(
      popup.node.AddChild("IconStarterPack", popup.node.ToLocal(shelfEnd)).SetScale(.8f).Add<UIIconStarterPack>()));
}

// The day's count is stored, and a damaged one must neither give endless continues nor overflow.
int AdContinuesToday() { return StoredCount(PopupGameOver::kAdContinuesKey, 0, 0, kAdContinuesPerDay); }

}  // namespace

void PopupGameOver::SoundPlayShow() { SoundSFX::Play(SFXIndex::PopupOpenEffectSlide); }

bool PopupGameOver::IsMoveRewardAvailable() { return AdContinuesToday() < kAdContinuesPerDay; }

void PopupGameOver::OnPopupStart() {
  AddOffers(*this, *ObjectMainView);
  Popup::OnPopupStart();
  if (!PlayerDataManager::Instance().IsHighLevelNonPayingUser() || !IsMoveRewardAvailable()) {
    ObjButtonAD->SetActive(false);
    ObjNormalButton->SetLocalX(0);
  }
  ShowGoals();
  const float restY = FitBelowShelf(*ObjectMainView);
  ObjectMainView->SetLocalY(-Screen().VisibleSize().y / 2 - 300).LocalMoveYTo(restY, kSlideInTime).Ease(Ease::OutCubic);
  OnUpdate();
}

// Again whenever a shop on top has put the coin bar back at the top.
void PopupGameOver::OnUpdate() {
  if (PopupManager::Instance().CurrentPopup() == this)
    UIManager::Instance().SetCoinCurrencyMenuLayer(true, PanelBottom() - kGap);
}

void PopupGameOver::ShowGoals() {
  const GameMain& game = *GameMain::main;
  for (const ShownGoal& goal : GoalsOf(*game.Level())) {
    const bool isRoad = goal.kind == CollectBlockType::TumbleValeConnect;
    const int remaining = isRoad ? !game.isConnectedOnlyTumbleVale : game.countOfEachTargetCount[ToInt(goal.kind)];
    if (goal.count > 0 && (remaining > 0 || m_PopupType == PopupType::PopupGameOverCollectInfo))
      AddGoalCell(goal, std::max(remaining, 0));
  }
  // A level without collect goals is played for its score alone, and an empty box would say nothing.
  if (TargetList->Children().empty()) AddScoreCell(game.Score());
}

void PopupGameOver::OnEventOK() {
  constexpr int kPrice = ServerDataTable::PRICE_COIN_CONTINUE_GAME;
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (player.Coin < kPrice) {
    AppEventManager::m_TempBox.coinCategory = CoinCategory::Move;
    AppEventManager::m_TempBox.adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
    return PopupManager::Instance().OpenPopupShopCoin();
  }
  player.DecreaseCoin(kPrice);
  ReportCoinContinue(kPrice);
  ++CurrentLevelCache::CoinMoveCount;
  Continue(kCoinMoves);
}

void PopupGameOver::OnPressAD() {
  AdNetworkManager::Instance().ShowRewardAVIAd(Bind(*this, &PopupGameOver::OnAdResult));
}

void PopupGameOver::OnAdResult(bool watched) {
  if (!watched) return;
  GameMain::main->alredyGetMoveByAD = true;
  ++CurrentLevelCache::ADMoveCount;
  AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::Game_Continue);
  Prefs().SetInt(kAdContinuesKey, std::min(AdContinuesToday() + 1, kAdContinuesPerDay));
  Continue(kAdMoves);
}

void PopupGameOver::Continue(int moves) {
  CPanelGameUI::Instance()->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, moves, true);
  ++AppEventManager::m_TempBox.gameContinueCount;
  UIManager::Instance().HideCoinCurrentMenuLayer();
  UIManager::Instance().HideLoading();
  Popup::OnEventOK();
}

void PopupGameOver::OnEventClose() {
  PartyTime::EndStreak();
  Popup::OnEventClose();
}

}  // namespace plosk
