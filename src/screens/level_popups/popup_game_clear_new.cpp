/*
 * Runs the popup shown after a win. SetPopupLevelSuccess takes the result and starts two routines
 * side by side, one counting the score up and one dropping the stars, while OnPopupStart adds the
 * streak gauge and the sale package. OK, close and a watched ad all end in OnLeft, which sends the
 * analytics event and asks for the closing ad. What the event needs to know about the way out is
 * left in AppEventManager's m_TempBox.
 */
#include "screens/level_popups/popup_game_clear_new.hpp"

#include "ads/ad_network_manager.hpp"
#include "ads/analytics/app_event_manager.hpp"
#include "economy/events/party_time.hpp"
#include "economy/shop/shop_rows.hpp"
#include "economy/store/iap_manager.hpp"
#include "gameloop/game_main.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/server/irv_manager.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/texts/localizing_string_manager.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/ui_manager.hpp"
#include "shell/util/utils.hpp"

namespace plosk {
namespace {

constexpr float kCountTime = 1.25f;
constexpr float kStarFallTime = .25f, kStarDelay = .5f;
constexpr float kStreakTime = 2;

// The gauge drops in from above the screen, rises for a new level, and leaves again.
void ShowStreak(Node& popup, bool isFirstClear) {
  constexpr float kAway = 800, kShown = 390;
  // Read before RaiseStreak, so that the gauge can rise from the old step to the new one. On a
  // replay both are equal.
  const int previous = PartyTime::Step();
  PartyTimeGauge& gauge = *PartyTimeGauge::AddTo(popup, {0, kAway});
  if (isFirstClear) PartyTime::RaiseStreak();
  gauge.node.LocalMoveYTo(kShown, .2f).Delay(.5f).OnComplete([&gauge, previous] {
    gauge.Attack(previous, PartyTime::Step());
  });
  // The gauge arrives .7 seconds after the start and leaves at 2.6, so the score, which waits
  // kStreakTime, starts counting while it is still in sight.
  gauge.node.LocalMoveYTo(kAway, .3f).Delay(2.6f);
}

void AddStepPackage(Node& popup) {
  // The index is an offset from StepPackage_1, so the five step packages must stay consecutive.
  // The clamp keeps a stored 7 on the fifth package and a -1 on the first.
  const auto product =
      StoreProductType::StepPackage_1 + std::clamp(PlayerDataManager::Instance().StepPackageIndex, 0, 4);
  popup.AddChild("Package", {0, -345})
      .Add<ItemsShopCoinPackage>()
      .SetData(EntryOf(product).goods, product, CoinShopType::StepSalePackage, PurchaseTypeOfPopup::StepSalePackage);
}

}  // namespace

void PopupGameClearNew::OnPopupStart() {
  // isFirstClear comes from SetPopupLevelSuccess. Its default of false would show the gauge
  // without raising the streak.
  if (PartyTime::IsOn()) ShowStreak(node, isFirstClear);
  if (IRVManager::Instance().IsVerified() && IAPManager::Instance().IsStoreInitialized) AddStepPackage(node);
  Popup::OnPopupStart();
  AdNetworkManager::Instance().HideBanner();
}

void PopupGameClearNew::SetPopupLevelSuccess(int score, int level, int starCount, bool advancedProgress) {
  // Close is assumed until OnEventOK replaces it with Next.
  AppEventManager::m_TempBox.stageClearedPopupClosedAction = StageClearPopupClosedAction::Close;
  isFirstClear = advancedProgress;
  UIManager::Instance().HideCoinCurrentMenuLayer();
  TextLevel->Set(Localized("LEVEL_TITLE", level));
  const float delay = PartyTime::IsOn() ? kStreakTime : 0;
  Start(CountScore(score, delay));
  Start(RevealStars(starCount, delay + kStarDelay));
}

Routine PopupGameClearNew::CountScore(int score, float delay) {
  co_await Seconds(delay);
  // Kept in a member so that OnDisabled can stop the loop if the popup goes away in the middle of
  // the count.
  GameClearLoopSound = SoundSFX::Play(SFXIndex::GameClearPopupScoreCountLoop, {.loop = true});
  co_await Tween(node, kCountTime, [this, score](float t) {
    // Multiplied as double, because a float can't hold every whole number above 16,777,216 and a
    // large score would end on wrong digits.
    TextScore->Set(Utils::GetCurrencyNumberString(static_cast<int>(double(score) * t)));
  }).Ease(Ease::Linear);
  Audio().Stop(GameClearLoopSound);
  SoundSFX::Play(SFXIndex::GameClearPopupScoreCountEnd);
  TextScore->node.PunchScale(Vec2(.25f), .35f, 4);
}

Routine PopupGameClearNew::RevealStars(int starCount, float delay) {
  co_await Seconds(delay);
  // Stars beyond the three sockets are ignored, and 0 lights none.
  for (int i = 0; i < std::min<int>(starCount, ObjsStar.size()); ++i) {
    Node& star = ObjsStar[i]->SetActive(true).SetScale(3).SetRotation(70).SetOpacity(0);
    star.FadeTo(1, kStarFallTime / 2);
    star.RotateTo(0, kStarFallTime);
    star.ScaleTo(1, kStarFallTime).Ease(Ease::InQuad);
    co_await Seconds(kStarFallTime);

    // Needs the star sounds to follow GameClearPopupStar1 in order.
    SoundSFX::Play(static_cast<SFXIndex>(ToInt(SFXIndex::GameClearPopupStar1) + i));
    // The socket is punched, not the star, so both bounce together.
    star.Parent()->PunchScale(Vec2(.18f), .3f, 6);
    theme::SparkBurst(star, {0, 0}, theme::kGold, 150);
    theme::Confetti(node, node.ToLocal(star.Position()));
    theme::Twinkles(star, {0, 0}, star.Size() * .7f);
    co_await Seconds(kStarDelay - kStarFallTime);
  }
}

void PopupGameClearNew::OnEventOK() {
  AdNetworkManager::Instance().ShowBanner();
  Popup::OnEventOK();
  // Must be set before OnLeft sends the event.
  AppEventManager::m_TempBox.stageClearedPopupClosedAction = StageClearPopupClosedAction::Next;
  OnLeft();
}

void PopupGameClearNew::OnEventClose() {
  AdNetworkManager::Instance().ShowBanner();
  Popup::OnEventClose();
  OnLeft();
}

void PopupGameClearNew::OnLeft() {
  UIManager::Instance().HideCoinCurrentMenuLayer();
  AppEventManager::Instance().SendAppEventPopupLevelCleared();
  AdNetworkManager::Instance().ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Clear);
}

void PopupGameClearNew::OnPressNextByAD() {
  AdNetworkManager::Instance().ShowRewardAVIAd(Bind(*this, &PopupGameClearNew::OnNextAdResult));
}

void PopupGameClearNew::OnNextAdResult(bool watched) {
  if (!watched) return;
  // Set before OnEventOK, which leads on to the level that is to get the moves.
  GameMain::rewardMove3ByADStart = true;
  OnEventOK();
  AppEventManager& events = AppEventManager::Instance();
  events.SendAppEventAdCompleted(PlayerDataManager::Instance().Coin, AdRewardType::StartMove3, 3,
                                 AdAccessedBy::Level_Result_Popup);
  events.SendAppEventAdCompleteSimple(AdAccessedBy::Level_Result_Popup);
}

}  // namespace plosk
