/*
 * Turns the calls that a level makes through GameMain::levelPopups into the concrete popups of the
 * screens.
 */
#include "screens/level_popups/level_popups.hpp"

#include "gameloop/game_main.hpp"
#include "gameloop/level_popups.hpp"
#include "screens/level_popups/popup_game_clear_new.hpp"
#include "screens/level_popups/popup_game_message.hpp"
#include "screens/level_popups/popup_game_start.hpp"
#include "screens/menus/popup_lite_tutorial.hpp"
#include "shell/popups/popup_manager.hpp"

namespace plosk {
namespace {

class ScreenLevelPopups final : public LevelPopups {
 public:
  // Reading the flag also clears it, so one watched ad is paid out once: a second call returns
  // false.
  bool TakeMovesEarnedByAd() override { return std::exchange(PopupGameMessageStart::GetMoveCountByAD, false); }

  void OpenLiteTutorial(int card) override {
    PopupManager::Instance().Open<PopupLiteTutorial>(PopupType::PopupLiteTutorial)->SetData(card);
  }

  void OpenClear(int score, int level, int stars, bool advancedProgress, Action onClose, Action onOK) override {
    auto* popup = PopupManager::Instance().Open<PopupGameClearNew>(
        PopupType::PopupGameClearNew, {.onClose = std::move(onClose), .onOK = std::move(onOK)});
    // Open has to come first, as it creates the popup that takes the result.
    popup->SetPopupLevelSuccess(score, level, stars, advancedProgress);
  }

  bool QueueNextLevel(int level, Action onClose) override { return PopupGameStart::Queue(level, std::move(onClose)); }
};

}  // namespace

void RegisterLevelPopups() {
  // A static object, because GameMain keeps a bare pointer to it long after this function has
  // returned.
  static ScreenLevelPopups popups;
  GameMain::levelPopups = &popups;
}

}  // namespace plosk
