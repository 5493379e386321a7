#pragma once

#include <array>
#include <map>
#include <vector>

#include "board/records/map_data.hpp"
#include "engine/ui.hpp"
#include "engine/ui/slider.hpp"

namespace plosk {

class InGameUICollectBlock;
class LevelBooster;

// What the in-game panel shows: the card above the board and the boosters below it. It builds itself on a node that
// fills the canvas.
class InGameUIOrientationPortrait : public Component {
 public:
  InGameUIOrientationPortrait();

  // Makes the gear open the settings. The settings are the screens' own, so the screens set it when they register
  // their templates; until then the gear does nothing.
  static inline void (*giveOptionButton)(Node& gear) = nullptr;

  void Reset(const MapData& level);
  void SetMoveCount(int moves);
  // Fills the gauges, and raises GameMain::StarPoint for each star that the score has reached.
  void UpdateStarPoint(int score);
  void UpdateCollect(CollectBlockType type, int count);
  // The goal's icon, or the row of goals if there is no such goal.
  Node& GoalPlace(CollectBlockType type) const;
  // Halfway between the card and the boosters.
  Vec2 GetBoardPosition() const;
  // The top and bottom of the room that the board has.
  Rect BoardBand() const;

  // Slides everything in, once.
  void ShowUITween();
  // Slides the buttons out.
  void HideUITween();

  Ref<Text> TextScore;
  // Where gifts of moves fly to.
  Ref<Node> throwingTarget;
  // In the order of PlayerDataManager::enableBoosterIndexes.
  std::vector<Ref<LevelBooster>> boosterUI;
  Ref<Node> ObjBonusLevelRewardBox;
  // The row along the bottom.
  Ref<Node> buttonRow;

  void OnUpdate() override;

 private:
  void BuildInfoCard(Node& header);
  void BuildStarGauges(Node& card);
  void BuildMoveCounter(Node& header);
  void BuildButtons();
  Routine ShakeBooster(Ref<Node> icon);

  Ref<Text> TextLevel, TextMoveCount;
  Ref<Node> ObjCollectParent;
  std::map<CollectBlockType, Ref<InGameUICollectBlock>> dicCollectObjs;
  std::array<Ref<Slider>, 3> starGauges;
  std::array<Ref<Node>, 3> FullStarEffects;
  Ref<Node> infoCard, boosterRoot, optionButton;
  bool isShowUITween = false;
  bool enableCreateCollectEffect = true;
  bool playedShakeBooster = false;
};

}  // namespace plosk
