/*
 * Shows prizes that have already been granted, and keeps the coin bar back while their coins fly
 * to it. The opener creates the popup and then calls a SetData, which must happen before
 * OnPopupStart reads the first prize. If doubling is offered and the advertisement is watched, the
 * first prize is granted again and a fresh popup celebrates it. Coins held back from the bar are
 * given up exactly once, on closing, on doubling or on destruction.
 */
#include "economy/rewards/popup_reward_items.hpp"

#include "ads/ad_network_manager.hpp"
#include "ads/analytics/app_event_manager.hpp"
#include "economy/rewards/prizes.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/ui_manager.hpp"
#include "shell/ui/ui_overlay_effect_manager.hpp"

namespace plosk {
namespace {

constexpr size_t kMostItems = 3;
constexpr float kItemPitch = 160;
constexpr Vec2 kGridPlace{0, 100};
constexpr float kButtonRow = -190;
constexpr float kClaimDelay = 2;

}  // namespace

PopupRewardItems::PopupRewardItems() {
  card = theme::Card(*this, {.title = "REWARD_TITLE", .size = {540, 560}, .closable = false});
  Node& stage = AddImage(*card, "rewards/stage", {.at = {0, 46}}).node;
  // The rays get a child of their own that clips them. It must stay the stage's first child,
  // because the next line finds it by index.
  stage.AddChild("Light").Stretch({8, 8}).clipsChildren = true;
  theme::Rays(stage.Child(0), {0, 30}, 520);
  theme::Twinkles(stage, {0, 0}, {420, 280});
  gridRoot = card->AddChild("Items", kGridPlace);
  TextUserCSRewardMessage =
      theme::Label(stage, {.name = "Message", .at = {0, -120}, .box = {430, 70}, .look = theme::Paragraph(26, kWhite)});
  // Both buttons are built in the same central place, and the second starts hidden. OfferDouble
  // later moves them apart.
  ObjButtonClaim =
      theme::CardButton(*this, *card,
                        {.name = "Claim", .label = "REWARD_CLAIM", .at = {0, kButtonRow}, .size = {250, 92}})
          .OnClick(*this, &PopupRewardItems::OnEventClose)
          .node;
  ObjButtonRewardVideoAD = theme::CardButton(*this, *card,
                                             {.name = "Double",
                                              .text = "x2",
                                              .icon = "ui/icon_video",
                                              .at = {0, kButtonRow},
                                              .size = {200, 92},
                                              .flavour = theme::Flavour::Purple})
                               .OnClick(*this, &PopupRewardItems::OnPressDoubleRewardForWatchAD)
                               .node.SetActive(false);
}

// A popup that goes with its scene gives its coins back to the bar all the same.
PopupRewardItems::~PopupRewardItems() {
  // Existing() may give null when the manager has gone first, as at shutdown. After a normal close
  // the amount is already 0 and this changes nothing.
  if (UIManager* ui = UIManager::Existing()) ui->coinsNotShownYet -= coinsHeldBack;
}

PopupRewardItems& PopupRewardItems::OpenOnTop(bool enableBackCloseButton) {
  return *PopupManager::Instance().Open<PopupRewardItems>(
      PopupType::PopupRewardItems, {.enableBackCloseButton = enableBackCloseButton, .enableOverlapPopup = true});
}

// Calling this again replaces the prizes shown. An empty list clears them but leaves the
// remembered first prize as it was. Prizes beyond the third are not drawn, so the opener should
// not count on them being seen.
void PopupRewardItems::SetData(std::span<const RewardItemData> rewards) {
  gridRoot->DestroyChildren();
  if (rewards.empty()) return;
  rewards = rewards.first(std::min(rewards.size(), kMostItems));
  // Only this first prize is doubled or sends coins flying, so coins that should fly must come
  // first in the list.
  recvedRewardItemData = rewards.front();
  // Centres the row: three prizes stand at -160, 0 and 160, two at -80 and 80, and a single one at
  // 0.
  float x = -kItemPitch * float(rewards.size() - 1) / 2;
  for (const RewardItemData& reward : rewards) {
    Node& prize = AddPrize(*gridRoot, reward, {x, 0}, rewards.size() == 1 ? 160 : 130);
    theme::Pulse(prize);
    ListTweenObjects.emplace_back(prize);
    x += kItemPitch;
  }
}

void PopupRewardItems::SetData(ServerItemIndex item, int count, bool offerDouble) {
  SetData(std::array{RewardItemData{item, count}});
  if (offerDouble) OfferDouble();
}

void PopupRewardItems::SetData(ServerItemIndex item, int count, int moveCount, bool offerDouble) {
  SetData(item, count, offerDouble);
  // Added after SetData, which would otherwise destroy it along with the old contents of the grid.
  theme::Label(*gridRoot, {.name = "MoveCount",
                           .text = PlayerDataManager::GetRewardCountValue(item, moveCount),
                           .at = {0, -165},
                           .look = theme::Golden(40)});
}

void PopupRewardItems::SetDataUserCSReward(ServerItemIndex item, int count, const std::string& message) {
  SetData(item, count, false);
  TextUserCSRewardMessage->Set(message);
}

// The video button stands alone at first. After two seconds it slides to the right and the claim
// button grows in on the left, so the plain claim is always reachable in the end.
void PopupRewardItems::OfferDouble() {
  ObjButtonRewardVideoAD->SetActive(true);
  ObjButtonClaim->SetActive(false);
  After(kClaimDelay, [this] {
    ObjButtonRewardVideoAD->LocalMoveXTo(132, .2f);
    TweenScaleObject(ObjButtonClaim->SetLocalX(-107).SetActive(true), .3f, 0);
  });
}

void PopupRewardItems::OnPopupStart() {
  Popup::OnPopupStart();
  SoundSFX::Play(SFXIndex::DailyBonusGet);
  UIOverlayEffectManager::Instance().ShowEffectRibbonFireworks(*card);
  // The popup itself grants nothing here. The player's total already includes the coins, so the
  // same amount is counted as not shown yet until the popup lets go of it.
  if (recvedRewardItemData.item_index != ServerItemIndex::Coin) return;
  coinsHeldBack = recvedRewardItemData.value;
  UIManager::Instance().coinsNotShownYet += coinsHeldBack;
  UIManager::Instance().ShowGetCoinEffect(node, kGridPlace, {}, recvedRewardItemData.value);
}

void PopupRewardItems::OnEventClose() {
  Popup::OnEventClose();
  ReleaseCoins();
}

void PopupRewardItems::ReleaseCoins() {
  UIManager& ui = UIManager::Instance();
  // The exchange leaves 0 behind, so a second call or the destructor cannot subtract the same
  // coins again.
  ui.coinsNotShownYet -= std::exchange(coinsHeldBack, 0);
  ui.holdOnUpdateCoin = false;
}

void PopupRewardItems::OnPressDoubleRewardForWatchAD() {
  AdNetworkManager::Instance().ShowRewardAVIAd(Bind(*this, [this](bool watched) {
    // An advertisement broken off leaves the popup as it was, with both ways out still open.
    if (watched) GrantAgain();
  }));
}

void PopupRewardItems::GrantAgain() {
  // Copied first, because the prize is still needed after this popup has been closed.
  const RewardItemData prize = recvedRewardItemData;
  AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::DailySpin);
  PlayerDataManager::Instance().RewardServerItem(prize.item_index, prize.value,
                                                 ItemEarnedBy::Daily_Bonus_Double_Watch_AD);
  // The override of OnEventClose is bypassed below, so the coins have to be released here by hand.
  ReleaseCoins();
  Popup::OnEventClose();
  // The new popup comes without the offer, so a prize can be doubled only once.
  OpenOnTop(false).SetData(std::array{prize});
}

}  // namespace plosk
