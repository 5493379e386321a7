/*
 * Settles what a box costs, draws and grants its prize at once, and reveals it after the
 * animation. Clicks arrive in OnOpenRewardBox or OnOpenAll, and both lead to OpenRewardBox, which
 * can run for several boxes side by side. openingCount ties these together: while it is above
 * zero, clicks on boxes or on the button for all of them and attempts to close are ignored, and
 * the routine that brings it back to zero shows the offers again.
 */
#include "screens/rewards/popup_bonus_level_clear_reward.hpp"

#include "ads/ad_network_manager.hpp"
#include "ads/analytics/app_event_manager.hpp"
#include "board/records/map_data.hpp"
#include "economy/rewards/prizes.hpp"
#include "engine/services/preferences.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/texts/localizing_string_manager.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

using enum ServerItemIndex;

// The third figures add up to 1000, so as weights they read as tenths of a percent: 300 for two
// coins is 30%. Changing one row shifts the share of the others.
constexpr std::array<WeightedPrize, 12> listProbTable{{{Coin, 2, 300},
                                                       {Coin, 3, 100},
                                                       {Coin, 5, 30},
                                                       {Coin, 10, 1},
                                                       {Coin, 20, 1},
                                                       {BoosterHammer, 1, 45},
                                                       {BoosterVBomb, 1, 20},
                                                       {BoosterHBomb, 1, 20},
                                                       {BoosterCandyPack, 1, 3},
                                                       {PreBoosterPlusMove, 1, 160},
                                                       {PreBoosterHBomb, 1, 160},
                                                       {PreBoosterSimpleBomb, 1, 160}}};

constexpr std::array kBoxColours{"red", "green", "blue"};
constexpr int kBoxCount = kBoxColours.size();
constexpr float kRevealTime = .4f;

}  // namespace

PopupBonusLevelClearReward::PopupBonusLevelClearReward()
    : IsPriceTypeAD(PlayerDataManager::Instance().IsHighLevelNonPayingUser()) {
  Node& card = theme::Card(*this, {.title = "BOXES_TITLE", .size = {600, 580}});
  // Hidden until a box has been revealed, so the button gives no way out before the free prize is
  // taken.
  ObjCloseButton = card.Find("Close")->SetActive(false);
  Node& stage = AddImage(card, "rewards/stage", {.at = {0, 48}, .size = {540, 340}}).node;
  theme::Twinkles(stage, {0, 0}, {500, 300});
  for (int index = 0; index < kBoxCount; ++index) {
    // Places run 172 apart around the middle: -172, 0 and 172. The 1 taken from index centres
    // three boxes, and has to change with their number.
    Node& place = stage.AddChild(fmt::format("Box{}", index + 1), {172.f * float(index - 1), 36});
    auto& box =
        place.Add<RewardBox>(kBoxColours[index], IsPriceTypeAD ? std::nullopt : std::optional(PRICE_COIN_FOR_OPEN));
    box.OnClick(*this, [this, &box] { OnOpenRewardBox(box); });
    ObjRewardBox.emplace_back(box);
    ListTweenObjects.emplace_back(place);
  }
  hint = theme::Label(card, {.key = "BOXES_PICK", .at = {0, -196}, .box = {500, 90}, .look = theme::Plain(38)}).node;

  auto& openAll = theme::Button(card, {.name = "OpenAll",
                                       .label = "BOXES_OPEN_ALL",
                                       .at = {0, -196},
                                       .size = {440, 92},
                                       .flavour = theme::Flavour::Blue});
  buttonOpenAll = openAll.OnClick(*this, &PopupBonusLevelClearReward::OnOpenAll).node.SetActive(false);
  // The words go left of the price. Where they are long the button widens, as far as the card lets it.
  constexpr float kWords = 270, kMostWider = 116;
  Text& words = *buttonOpenAll->Find("Label")->Get<Text>();
  // Words 320 wide make the button 50 wider. It grows by 25 on each side of its middle, so the
  // coin and the price move by wider / 2. The cap of 116 keeps the button at 556 on a card of 600.
  const float wider = std::clamp(words.PreferredSize().x - kWords, 0.f, kMostWider);
  buttonOpenAll->SetSize(buttonOpenAll->Size() + Vec2(wider, 0));
  words.node.SetLocalX(-56).SetSize({kWords + wider, 70});
  AddImage(*buttonOpenAll, "ui/coin", {.at = {120 + wider / 2, 4}, .size = {54, 54}});
  theme::Label(
      *buttonOpenAll,
      {.text = std::to_string(PRICE_COIN_FOR_OPEN_ALL), .at = {168 + wider / 2, 4}, .look = theme::Golden(44)});
}

int PopupBonusLevelClearReward::RemainRewardBoxCount() const {
  return static_cast<int>(std::ranges::count_if(ObjRewardBox, [](RewardBox* box) { return box->IsClosed(); }));
}

// False means that nothing was paid, and both callers then open nothing. With no map loaded, a gid
// of -1 is passed.
bool PopupBonusLevelClearReward::Pay(int price) const {
  return SpendCoinsOrOpenShop(
      {.price = price, .category = CoinCategory::BonusBox, .gid = MapData::main ? MapData::main->gid : -1});
}

void PopupBonusLevelClearReward::OnOpenRewardBox(RewardBox& box) {
  if (openingCount > 0 || !box.IsClosed()) return;
  if (RemainRewardBoxCount() == kBoxCount) {
    UIManager::Instance().SetCoinCurrencyMenuLayer(true);
    Start(OpenRewardBox(box));
  } else if (IsPriceTypeAD) {
    AdNetworkManager::Instance().ShowRewardAVIAd(Bind(*this, [this, &box](bool watched) {
      if (watched) Start(OpenRewardBox(box));
    }));
  } else {
    // The batch has to last through Start, since the routine grants the prize before its first
    // wait.
    const Preferences::Batch priceAndPrizeTogether(Prefs());
    if (Pay(PRICE_COIN_FOR_OPEN)) Start(OpenRewardBox(box));
  }
}

void PopupBonusLevelClearReward::OnOpenAll() {
  if (openingCount > 0) return;
  const Preferences::Batch priceAndPrizesTogether(Prefs());
  if (!Pay(PRICE_COIN_FOR_OPEN_ALL)) return;
  for (const Ref<RewardBox>& box : ObjRewardBox) {
    // The count is taken afresh for each box, so the flag goes to the one that is the last still
    // closed.
    if (box->IsClosed()) Start(OpenRewardBox(box, RemainRewardBoxCount() == 1));
  }
}

Routine PopupBonusLevelClearReward::OpenRewardBox(Ref<RewardBox> box, bool completesOpenAll) {
  ++openingCount;
  ShowOffers(false);
  box->BeginOpening();
  const WeightedPrize prize = listProbTable[DrawPrize(listProbTable)];
  // Each routine keeps its own secret across the waits, so that boxes opening together each unveil
  // the prize they granted.
  SecretPrize secret;
  secret.Grant({prize.item, prize.count}, ItemEarnedBy::BonusBox);
  const int boxNumber = kBoxCount + 1 - RemainRewardBoxCount();
  if (completesOpenAll)
    AppEventManager::Instance().SendAppEventRandomBoxResult(boxNumber, prize.item, prize.count, true);
  AppEventManager::Instance().SendAppEventRandomBoxResult(boxNumber, prize.item, prize.count, false);
  // Boxes opened together chime once: the same clip twice at once is one loud one.
  if (std::exchange(chimedFrame, Time().frame) != Time().frame) SoundSFX::Play(SFXIndex::SpecificLevelBonus);
  co_await Seconds(RewardBox::kOpeningTime);

  box->Reveal({prize.item, prize.count});
  secret.Unveil();
  co_await Seconds(kRevealTime);

  // With two boxes opening, the first to finish takes the count from 2 to 1 and leaves the offers
  // hidden; the second reaches 0 and shows them.
  if (--openingCount == 0) ShowOffers(true);
  ObjCloseButton->SetActive(true);
}

void PopupBonusLevelClearReward::ShowOffers(bool show) {
  for (const Ref<RewardBox>& box : ObjRewardBox) box->ShowOffer(show);
  // Offered just when two boxes are left, where 5 coins for both replace 3 for each, 6 in all.
  const bool offerAll = show && !IsPriceTypeAD && RemainRewardBoxCount() == kBoxCount - 1;
  buttonOpenAll->SetActive(offerAll);
  hint->SetActive(!offerAll);
  if (RemainRewardBoxCount() < kBoxCount) hint->Require<Text>().Set(Localized("REWARD_TITLE"));
}

void PopupBonusLevelClearReward::OnEventClose() {
  // An opening box holds the popup open until its reveal is over. The coin menu layer, raised by
  // the free box, is put back on the way out.
  if (openingCount > 0) return;
  UIManager::Instance().SetCoinCurrencyMenuLayer(false);
  Popup::OnEventClose();
}

}  // namespace plosk
