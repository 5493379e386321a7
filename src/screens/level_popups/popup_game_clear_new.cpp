#include "screens/level_popups/popup_game_clear_new.hpp"

#include "ads/ad_network_manager.hpp"
#include "ads/analytics/app_event_manager.hpp"
#include "gameloop/game_main.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/ui_manager.hpp"
#include "shell/util/utils.hpp"

namespace plosk {
namespace {

constexpr float kCountTime = 1.25f;
constexpr float kStarFallTime = .25f, kStarDelay = .5f;

}  // namespace

void PopupGameClearNew::OnPopupStart() {
  // TODO(economy): while Party Time runs, add its gauge and step the streak, by one only if isFirstClear. When online
  // with the store ready, add the step-sale package row below rectViewMain (there is room from y -250 to -470).
  Popup::OnPopupStart();
  AdNetworkManager::Instance().HideBanner();
}

void PopupGameClearNew::SetPopupLevelSuccess(int score, int level, int starCount, bool advancedProgress) {
  AppEventManager::m_TempBox.stageClearedPopupClosedAction = StageClearPopupClosedAction::Close;
  isFirstClear = advancedProgress;
  UIManager::Instance().HideCoinCurrentMenuLayer();
  TextLevel->Set(fmt::format("Level {}", level));
  const float delay = 0;  // TODO(economy): 2 while Party Time runs, for its gauge.
  Start(CountScore(score, delay));
  Start(RevealStars(starCount, delay + kStarDelay));
}

Routine PopupGameClearNew::CountScore(int score, float delay) {
  co_await Seconds(delay);
  GameClearLoopSound = SoundSFX::Play(SFXIndex::GameClearPopupScoreCountLoop, {.loop = true});
  co_await Tween(node, kCountTime, [this, score](float t) {
    TextScore->Set(Utils::GetCurrencyNumberString(static_cast<int>(double(score) * t)));
  }).Ease(Ease::Linear);
  Audio().Stop(GameClearLoopSound);
  SoundSFX::Play(SFXIndex::GameClearPopupScoreCountEnd);
  TextScore->node.PunchScale(Vec2(.25f), .35f, 4);
}

Routine PopupGameClearNew::RevealStars(int starCount, float delay) {
  co_await Seconds(delay);
  for (int i = 0; i < std::min<int>(starCount, ObjsStar.size()); ++i) {
    Node& star = ObjsStar[i]->SetActive(true).SetScale(3).SetRotation(70).SetOpacity(0);
    star.FadeTo(1, kStarFallTime / 2);
    star.RotateTo(0, kStarFallTime);
    star.ScaleTo(1, kStarFallTime).Ease(Ease::InQuad);
    co_await Seconds(kStarFallTime);

    SoundSFX::Play(static_cast<SFXIndex>(ToInt(SFXIndex::GameClearPopupStar1) + i));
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
  GameMain::rewardMove3ByADStart = true;
  OnEventOK();
  AppEventManager& events = AppEventManager::Instance();
  events.SendAppEventAdCompleted(PlayerDataManager::Instance().Coin, AdRewardType::StartMove3, 3,
                                 AdAccessedBy::Level_Result_Popup);
  events.SendAppEventAdCompleteSimple(AdAccessedBy::Level_Result_Popup);
}

}  // namespace plosk
