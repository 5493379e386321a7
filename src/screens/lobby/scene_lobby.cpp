/*
 * Runs the lobby from arrival to departure. OnStart listens for cross-promotion content, while
 * OnSceneShow builds the episode rows, waits for them to start, scrolls to the player's level and
 * then raises what is due. The current level in PlayerDataManager decides which row opens, where
 * the promotion row goes and how far the list scrolls. Gifts from support come later, with a
 * network answer, and a coroutine hands them out one after another behind other popups.
 */
#include "screens/lobby/scene_lobby.hpp"

#include "ads/ad_network_manager.hpp"
#include "ads/analytics/app_event_common_parameters.hpp"
#include "ads/consent/manager_idfa.hpp"
#include "crosspromo/maker/cm_main.hpp"
#include "crosspromo/maker/vg_cross_promotion.hpp"
#include "economy/events/lobby_controllers.hpp"
#include "economy/offers/due_offers.hpp"
#include "economy/offers/offer_popups.hpp"
#include "economy/rewards/popup_reward_items.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/server/net_requests.hpp"
#include "playerdata/tables/game_data_load_manager.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "screens/level_popups/popup_game_over.hpp"
#include "screens/lobby/lobby_manager.hpp"
#include "screens/lobby/ui_episode_item_list.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

Popup* OpenDismissible(PopupType type) { return PopupManager::Instance().Open(type, {.enableBackCloseButton = true}); }

}  // namespace

void SceneLobby::OnStart() {
  LobbyManager::Instance();
  Start(UIIconStarterPack::KeepShown(offerIcons->AddChild("IconStarterPack").Add<UIIconStarterPack>()));
  ManagerIDFA::ShowIDFA();
  // A hidden lobby catches up as it shows.
  CM_main::Instance().pictureArrived.Connect(*this, [this] {
    if (node.IsActiveInHierarchy()) RefreshCrossPromotionIcon();
  });
  VGCrossPromotion::Instance().bannerShown.Connect(*this, [this] {
    if (node.IsActiveInHierarchy()) CompletedVGCrossProtmotion();
  });
}

Routine SceneLobby::OnSceneShow() {
  Time().targetFrameRate = GlobalSetting::FPS;
  UIManager::Instance().SetCoinCurrencyMenuLayer(false);
  Audio().PlayPlaylist("Lobby");
  LoadLevelBallList();
  // The rows start before the list is scrolled to the player's, all before the lobby is first drawn.
  co_await AfterStarts();

  ScrollToCurrentLevel();
  RefreshCrossPromotionIcon();
  ControllerFirstLobby::Refresh();
  if (!iconTargetRect->Get<ControllerLobbyIcon>()) iconTargetRect->Add<ControllerLobbyIcon>();
  OpenDailyPopup();
  QueueOffers();
  AdNetworkManager::Instance().ShowBanner();
  NetRequestUserCSReward::Request(Bind(*this, &SceneLobby::WaitNetworkUserCSReward));
  ControllerLobbyAlertPoup::Refresh();
  // Cleared last, because OpenDailyPopup reads it above. Cleared any earlier, it would keep the
  // daily spin from opening at all.
  firstLobby = false;
}

void SceneLobby::OnSceneHideEnd() { UIManager::Instance().HideCoinCurrentMenuLayer(); }

void SceneLobby::LoadLevelBallList() {
  const int maxLevel = ServerDataTable::OpenableLevelCount();
  LogInfo("max level = {}", ServerDataTable::MAX_LEVEL);
  GameDataLoadManager::Instance().LobbyLoadedLevelBallCount = maxLevel;
  // The division drops an unfinished episode: 50 openable levels give two rows, for 1 to 20 and 21
  // to 40.
  for (int episode = 1; episode <= maxLevel / UIEpisodeItemList::kLevelCount; ++episode) {
    Node& row = LevelBallScrollRect->content.AddChild(fmt::format("Episode{}", episode));
    // Entry n holds episode n + 1, and ScrollToCurrentLevel relies on it. The indexes of
    // episodeRows cannot serve for that, as the promotion row sits among them.
    listObj.emplace_back(row.Add<UIEpisodeItemList>(episode));
    episodeRows->Add(row);
  }
  VGCPBannerListItem = AddPromotionRow(LevelBallScrollRect->content, UIEpisodeItemList::kWidth);
  // It switches itself on once its banner has arrived.
  episodeRows->Add(*VGCPBannerListItem, /*stays=*/true);
  episodeRows->Move(*VGCPBannerListItem, 1);
  if (VGCrossPromotion::Instance().IsEnable) CompletedVGCrossProtmotion();
}

// With 100 levels loaded, a player at level 45 gets the promotion at index 44 / 20 = 2. Past level
// 80 it goes to the last place but one, which also holds for a player whose level is beyond the
// last row, where the division would give too high an index. Up to level 20 it stays at index 1,
// where LoadLevelBallList put it.
void SceneLobby::CompletedVGCrossProtmotion() {
  constexpr int kEpisode = UIEpisodeItemList::kLevelCount;
  const int level = PlayerDataManager::Instance().CurrentLevelNo;
  if (level > GameDataLoadManager::Instance().LobbyLoadedLevelBallCount - kEpisode) {
    episodeRows->Move(*VGCPBannerListItem, episodeRows->Count() - 2);
  } else if (level > kEpisode) {
    episodeRows->Move(*VGCPBannerListItem, (level - 1) / kEpisode);
  }
}

// The offset starts 12 units above the row's top, and grows only if the level's ball would lie
// below the view. Level 45 needs a depth of 386.5: a view 600 high keeps the 12 units, but one 300
// high scrolls 86.5 past the top of the row.
void SceneLobby::ScrollToCurrentLevel() {
  if (listObj.empty()) return;
  // Levels beyond the last full episode have no row.
  const int level = PlayerDataManager::Instance().CurrentLevelNo;
  // Level 45 gives 44 / 20 = 2, the third row. With only two rows, the index is held at 1.
  UIEpisodeItemList& row = *listObj[std::min<size_t>((level - 1) / UIEpisodeItemList::kLevelCount, listObj.size() - 1)];
  // Without the tween the row takes its open height at once, so the layout below is worked out
  // from its final size.
  row.OnPressButton(true);
  ScrollView& list = *LevelBallScrollRect;
  // Arranged by hand, as the row's position is read just below and must already allow for the
  // unfolded height.
  list.content.Require<Layout>().Arrange();
  constexpr float kClearOfRail = 12;
  // Every row is still in the tree, as the list has not yet sorted them out.
  const float rowTop = -list.content.ToLocal(row.node.Position()).y;
  // A short screen cannot show a whole episode.
  list.ScrollTo(rowTop + std::max(-kClearOfRail, row.DepthToShow(level) - list.node.Size().y));
  episodeRows->Refresh();
}

void SceneLobby::OpenDailyPopup() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.LoadLastDailyBonusDate();
  // Both conditions are needed: a new day that begins while the game runs does not open the spin
  // when the player comes back from a level.
  if (firstLobby && AppEventCommonParameters::IsDifferentDay(player.lastRecvDailyBonusDateTime)) {
    Prefs().SetInt(PopupGameOver::kAdContinuesKey, 0);
    OnPressDailySpin();
  }
}

void SceneLobby::QueueOffers() {
  PopupManager& popups = PopupManager::Instance();
  // The starter pack is added before the special offer, and both come after the daily spin, which
  // OnSceneShow opens first.
  if (TakeDueStarterPack()) popups.Add(PopupType::PopupStarterPack, {.enableBackCloseButton = true});
  if (const PopupType offer = TakeDueSpecialOffer(); offer != PopupType::PopupNone) popups.Add(offer);
}

void SceneLobby::RefreshCrossPromotionIcon() {
  const CM_main& fetcher = CM_main::Instance();
  const bool isOffered = ServerDataTable::Instance().EnableVororuvCrossPromotion && fetcher.isCrossPromotionSuceess;
  ImageVororuvCrossPromotionButtonIcon->SetSprite(Sprite::Whole(fetcher.CM_SmallIcon));
  // The parent is the whole button, so an offer that is switched on and fetched but has no small
  // icon leaves no empty button in the column.
  ImageVororuvCrossPromotionButtonIcon->node.Parent()->SetActive(isOffered && fetcher.CM_SmallIcon);
}

void SceneLobby::OnPressDailySpin() { OpenDismissible(PopupType::PopupEventDailySpinReward); }

void SceneLobby::OnPressVororuvPromotion() { OpenDismissible(PopupType::PopupVororuvCrossPromotion); }

void SceneLobby::WaitNetworkUserCSReward(const ResPacketUserCSReward* answer) {
  // No answer, or one that carries an error, shows and grants nothing.
  if (answer && !answer->IsError()) Start(ShowUserCSRewards(answer->m_USER_NOTICE.user_notice));
}

// The list is taken by value, so the coroutine keeps its own copy while it waits, whatever becomes
// of the answer it came from.
Routine SceneLobby::ShowUserCSRewards(std::vector<PackageDataUserCSRewardData> notices) {
  for (const PackageDataUserCSRewardData& notice : notices) {
    const auto item = static_cast<ServerItemIndex>(notice.item_idx);
    // Left unread, so that support can put it right.
    if (!PlayerDataManager::IsGrantable(item, notice.item_count)) {
      LogWarning("the support gift {} is refused : {} of item {}", notice.nid, notice.item_count, notice.item_idx);
      continue;
    }
    // Waited for anew with each gift, so the popup of one gift must close before the next gift
    // opens its own.
    co_await While(
        [] { return PopupManager::Instance().IsOpenPopupNow() || SceneControlManager::Instance().IsLoadingScene; });
    PopupRewardItems::OpenOnTop().SetDataUserCSReward(item, notice.item_count, notice.message);
    // Nothing is awaited between the popup, the grant and the report. The routine therefore cannot
    // be suspended with a gift granted but not yet reported, and the report names just this
    // notice.
    PlayerDataManager::Instance().RewardServerItem(item, notice.item_count, ItemEarnedBy::CS_Reward);
    NetRequestUserCSReward::RequestRewarded(notice.nid);
  }
}

}  // namespace plosk
