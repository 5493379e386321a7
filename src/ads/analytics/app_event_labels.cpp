/*
 * Translates enumerators into the fixed texts that analytics reports carry. Most functions pass a
 * small table to LookUp, which falls back to a given text for keys without a row, so an enumerator
 * added elsewhere still yields a label. The reward and coin category functions build on those
 * tables and add their own exceptions.
 */
#include "ads/analytics/app_event_common_parameters.hpp"
#include "playerdata/records/table_records.hpp"
#include "shell/scenes/scene_class.hpp"
#include "shell/settings/global_setting.hpp"

namespace plosk::AppEventCommonParameters {
namespace {

// Scans the rows in order, so the first of two rows with the same key wins. The table lives only
// until the caller's full expression ends, which is enough because the text is copied into the
// returned string.
template <class Key>
std::string LookUp(Key key, const char* otherwise, std::initializer_list<std::pair<Key, const char*>> labels) {
  const auto row = std::ranges::find(labels, key, &std::pair<Key, const char*>::first);
  return row != labels.end() ? row->second : otherwise;
}

}  // namespace

std::string GetPlatformName() {
  using enum StoreMarket;
  return LookUp(GlobalSetting::storeMarket, "N/A",
                {{GooglePlay, "Mobile Android"},
                 {AppStore, "Mobile iOS"},
                 {AmazonStore, "Mobile Amazon"},
                 {OneStore, "Mobile OneStore"},
                 {Canvas, "Facebook Canvas"}});
}

std::string GetWhereSceneType(SceneType sceneType) {
  // Scenes other than these two share "Etc".
  return LookUp(sceneType, "Etc", {{SceneType::Lobby, "Lobby"}, {SceneType::Game, "In-game"}});
}

std::string GetCoinNeedForWhatString(CoinCategory byWhere) {
  using enum CoinCategory;
  return LookUp(byWhere, "N/A",
                {{InGameItem, "In-Game Item"},
                 {Life, "Life"},
                 {Move, "Move+"},
                 {DailySpin, "Daily Spin"},
                 {PlayBonusGame, "Play Bonus Game"},
                 {EventPopup, "Event Popup"},
                 {AutomaticPopup, "Automatic Popup"},
                 {PreBooster, "Pre Booster"},
                 {DailyBonusLevel, "Daily Bonus Level Game"},
                 {Halloween_Slot, "Halloween Slot"},
                 {Halloween_Event, "Halloween Event"},
                 {SaintPatrick_Slot, "SaintPatrick Slot"},
                 {SaintPatrick_Event, "SaintPatrick Event"}});
}

std::string GetCoinCategroyString(CoinCategory byWhere) {
  // Needs its own test, since the comparison below lets Halloween_Slot through and the shared
  // table would label it "Halloween Slot".
  if (byWhere == CoinCategory::Halloween_Slot) return "H_event";
  // Relies on the numeric order of the enum: a category numbered above Halloween_Slot gives "N/A"
  // even if the shared table has a label for it. Reordering the enumerators changes what is
  // reported.
  return byWhere > CoinCategory::Halloween_Slot ? "N/A" : GetCoinNeedForWhatString(byWhere);
}

// These texts are kept apart from those for server items: HBomb is "H Bomb" here, while
// BoosterHBomb is "Horizontal Bomb" in GerServerItemNameForAppEvent.
std::string GetBoosterName(BoosterType boosterType) {
  using enum BoosterType;
  return LookUp(boosterType, "NONE",
                {{Hammer, "Magic Hammer"},
                 {CandyPack, "Candy Bomb"},
                 {Shuffle, "Sweet Shuffle"},
                 {HBomb, "H Bomb"},
                 {VBomb, "V Bomb"},
                 {PrePlusMove, "Pre Booster : Move+3"},
                 {PreHBomb, "Pre Booster : 4x1block+2"},
                 {PreSimpleBomb, "Pre Booster : 3X3block+2"},
                 {Move5, "Move+5"},
                 {Move1, "Move+1"}});
}

std::string GerServerItemNameForAppEvent(ServerItemIndex itemIndex) {
  using enum ServerItemIndex;
  return LookUp(itemIndex, "ETC",
                {{None, "Feature : Coin Spin"},
                 {Coin, "Coin"},
                 {BoosterHammer, "Magic Hammer"},
                 {BoosterCandyPack, "Candy Pack"},
                 {BoosterHBomb, "Horizontal Bomb"},
                 {BoosterVBomb, "Vertical Bomb"},
                 {PreBoosterPlusMove, "PreBooster PlusMove"},
                 {PreBoosterHBomb, "PreBooster 4x1 Pack"},
                 {PreBoosterSimpleBomb, "PreBooster 3x3 Pack"}});
}

std::string GetServerItemRewardType(ServerItemIndex itemIndex, bool forStepSpin) {
  std::string label = GerServerItemNameForAppEvent(itemIndex);
  // The table's fallback text doubles as the sign of an unlisted item, so the two must stay the
  // same. Listed items go out under their enumerator's name, so BoosterHammer gives
  // "BoosterHammer" rather than "Magic Hammer"; None keeps its "Feature : Coin Spin" label only
  // for the step spin.
  if (label == "ETC" || (itemIndex == ServerItemIndex::None && forStepSpin)) return label;
  return std::string(NameOf(itemIndex));
}

std::string GetServerItemRewardTypeSpecific(ServerItemIndex itemIndex, int rewardCount) {
  // Coin with a count of 50 gives "Coin +50"; an unlisted item gives "ETC +50".
  return fmt::format("{} +{}", GerServerItemNameForAppEvent(itemIndex), rewardCount);
}

}  // namespace plosk::AppEventCommonParameters
