/*
 * Offers a level before it is played and starts it. Queue loads the map and passes the level
 * number along as popup data, which OnPopupStart reads back to set the title and the picture. The
 * play button loads the map once more, and only then changes the scene.
 */
#include "screens/level_popups/popup_game_start.hpp"

#include "ads/ad_network_manager.hpp"
#include "board/records/map_data.hpp"
#include "economy/events/party_time.hpp"
#include "gameloop/game_main.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/texts/localizing_string_manager.hpp"

namespace plosk {

bool PopupGameStart::Queue(int level, Action onClose) {
  auto playable = MapData::LoadForPlay(level);
  // MapData::main keeps its earlier map when the level can't be loaded.
  if (!playable) return false;
  MapData::main = std::move(playable);
  PopupManager::Instance().Add(PopupType::PopupGameStart,
                               {.onClose = std::move(onClose), .data = std::make_shared<PopupDataGameStart>(level)});
  return true;
}

void PopupGameStart::OnPopupStart() {
  if (PartyTimeGauge::AddTo(node, {0, 340})) rectViewMain->SetLocalY(-100);
  if (const auto* data = dynamic_cast<PopupDataGameStart*>(popupData.get())) SetPopupLevelStart(data->level);
  Popup::OnPopupStart();
  AdNetworkManager::Instance().HideBanner();
}

void PopupGameStart::SetPopupLevelStart(int level) {
  nStartLevel = level;
  TextLevel->Set(Localized("LEVEL_TITLE", level));
  // With CurrentLevelNo at 12, level 11 counts as cleared and 12 does not.
  const bool cleared = level < PlayerDataManager::Instance().CurrentLevelNo;
  ObjClamOpened->SetActive(cleared);
  ObjClamClosed->SetActive(!cleared);
}

void PopupGameStart::OnEventClose() {
  AdNetworkManager::Instance().ShowBanner();
  Popup::OnEventClose();
}

void PopupGameStart::OnEventButtonGamePlay() {
  // The tables may have been refreshed while the popup was open.
  auto level = MapData::LoadForPlay(nStartLevel);
  // Going into the game must not run the caller's onClose. If loading failed, it stays and the
  // popup closes as usual.
  if (level) eventClose = {};
  OnEventClose();
  if (!level) return;

  LogInfo("level = {}", nStartLevel);
  PlayerDataManager::Instance().SetLastPlayedLevel(nStartLevel);
  MapData::main = std::move(level);
  SceneControlManager& scenes = SceneControlManager::Instance();
  scenes.CurrentSceneType == SceneType::Game ? scenes.ReloadGameScene() : scenes.LoadScene(SceneType::Game);
  GameMain::CompleteGameStart();
}

}  // namespace plosk
