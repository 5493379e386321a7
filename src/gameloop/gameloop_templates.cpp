/*
 * Connects the shell and the board to the level in play. AddGameLoopTemplates sets static hooks on
 * UIManager and BoardManager and adds the scene and panel templates; the two adapter classes then
 * forward each call to the assistants or the panel that exist at that moment. The adapters hold no
 * state, so they can outlive single levels, but a call needs a level whose objects have been
 * created.
 */
#include "gameloop/gameloop_templates.hpp"

#include "board/board_manager.hpp"
#include "board/level_input.hpp"
#include "board/level_panel.hpp"
#include "engine/scene/templates.hpp"
#include "gameloop/game_main.hpp"
#include "gameloop/input/animation_assistant.hpp"
#include "gameloop/input/control_assistant.hpp"
#include "gameloop/panel/c_panel_game_ui.hpp"
#include "gameloop/scene_game.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

// The level's own assistants answer, whichever level is in play.
class AssistantsInput final : public LevelInput {
 public:
  bool Swaping() const override { return AnimationAssistant::main->Swaping(); }
  void SwapTwoItem(Chip* a, Chip* b, Side swapDirection) override {
    AnimationAssistant::main->SwapTwoItem(a, b, swapDirection);
  }
  void TeleportChip(Ref<Chip> chip, Ref<Slot> target) override {
    // Only starts the routine: the call returns while the piece is still shrinking.
    AnimationAssistant::main->Start(AnimationAssistant::main->TeleportChipRoutine(chip, target));
  }
  Slot* GetSlotFromTouch() const override { return ControlAssistant::main->GetSlotFromTouch(); }
  void ReleasePressedChip() override { ControlAssistant::main->ReleasePressedChip(); }
};

// The panel of the level in play answers.
class GamePanel final : public LevelPanel {
 public:
  Vec2 GetBoardPosition() const override { return Panel().GetBoardPosition(); }
  Vec2 GetCollectObjectGameCameraPosition(CollectBlockType type) const override {
    return Panel().GetCollectObjectGameCameraPosition(type);
  }
  void EnableGameCameraMasking(GameCameraMaskingType type) override { Panel().EnableGameCameraMasking(type); }
  void DisableGameCameraMasking() override { Panel().DisableGameCameraMasking(); }
  void ThrowPurchasedItemEffectForDigging(SpawnStringEffectType effectType, int numOfItem, Vec2 startPos,
                                          bool gameContinue) override {
    Panel().ThrowPurchasedItemEffectForDigging(effectType, numOfItem, startPos, gameContinue);
  }
  void UpdateTextBoosterCount() override { Panel().UpdateTextBoosterCount(); }

 private:
  // Looked up at each call rather than kept, since each new panel makes itself the instance.
  static CPanelGameUI& Panel() { return *CPanelGameUI::Instance(); }
};

}  // namespace

void AddGameLoopTemplates(Templates& templates) {
  // Leaving is offered only while the player may still move.
  UIManager::levelBackKey = [] {
    // Null while there is no level; the key then does nothing here.
    GameMain* game = GameMain::main.Get();
    if (game && !game->isBonusTime && !game->outOfGame) game->OnPressButtonExit();
  };
  // Static, because BoardManager keeps the bare address after this function returns.
  static AssistantsInput input;
  BoardManager::levelInput = &input;
  static GamePanel panel;
  BoardManager::levelPanel = &panel;
  templates.Add("Game", BuildGameScene);
  templates.Add("GamePool", BuildGamePoolScene);
  AddPanelTemplates(templates);
}

}  // namespace plosk
