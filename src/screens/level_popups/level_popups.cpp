#include "screens/level_popups/level_popups.hpp"

#include "gameloop/game_main.hpp"
#include "gameloop/level_popups.hpp"
#include "screens/level_popups/popup_game_message.hpp"
#include "screens/menus/popup_lite_tutorial.hpp"
#include "shell/popups/popup_manager.hpp"

namespace plosk {
namespace {

class ScreenLevelPopups final : public LevelPopups {
 public:
  bool TakeMovesEarnedByAd() override { return std::exchange(PopupGameMessageStart::GetMoveCountByAD, false); }

  void OpenLiteTutorial(int card) override {
    PopupManager::Instance().Open<PopupLiteTutorial>(PopupType::PopupLiteTutorial)->SetData(card);
  }
};

}  // namespace

void RegisterLevelPopups() {
  static ScreenLevelPopups popups;
  GameMain::levelPopups = &popups;
}

}  // namespace plosk
