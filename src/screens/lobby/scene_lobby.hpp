#pragma once

#include <vector>

#include "engine/ui.hpp"
#include "engine/ui/long_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "playerdata/records/answer_records.hpp"
#include "shell/scenes/scene_class.hpp"

namespace plosk {

class UIEpisodeItemList;

// The scene between levels: the list of episodes, the offers around it, and the popups that are due on arriving.
class SceneLobby : public SceneClass {
 public:
  // No lobby has been shown since the game was launched.
  static inline bool firstLobby = true;

  Routine OnSceneShow() override;
  void OnSceneHideEnd() override;

  // Moves the promotion's row next to the player's episode.
  void CompletedVGCrossProtmotion();
  void RefreshCrossPromotionIcon();
  void OnPressDailySpin();
  void OnPressVororuvPromotion();

  Ref<ScrollView> LevelBallScrollRect;
  // Keeps only the rows near the view in the tree.
  Ref<LongList> episodeRows;
  // The columns of icons beside the list: offers on the left, live events on the right. Each lines up its children.
  Ref<Node> offerIcons, iconTargetRect;
  // Its parent is the button.
  Ref<Image> ImageVororuvCrossPromotionButtonIcon;

  void OnStart() override;

 private:
  void LoadLevelBallList();
  void ScrollToCurrentLevel();
  void OpenDailyPopup();
  void QueueOffers();
  void WaitNetworkUserCSReward(const ResPacketUserCSReward* answer);
  Routine ShowUserCSRewards(std::vector<PackageDataUserCSRewardData> notices);

  std::vector<Ref<UIEpisodeItemList>> listObj;
  Ref<Node> VGCPBannerListItem;
};

void BuildLobbyScene(Node& scene);

}  // namespace plosk
