/*
 * Holds the level being edited and carries out the editor's clicks on it. A palette choice is
 * remembered by OnSelectItem and put on the board by OnSelectSlot. Opening and pasting go through
 * OpenLevel, which replaces the level and then has SelectSubMap drop what was tied to the former
 * board. For test play the level is checked before the scene is loaded, and InitTestGamePlay gives
 * the game its copy.
 */
#include "editor/map_tool_manager.hpp"

#include "board/records/design_rules.hpp"
#include "engine/input/input.hpp"
#include "engine/services/http.hpp"
#include "engine/services/settings.hpp"
#include "platform/browser.hpp"
#include "platform/platform.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

MapData EmptyLevel(int gid) {
  MapData level;
  level.MapToolReset();
  level.gid = gid;
  // The next save sends an unlisted level as new, and a listed one as an update.
  level.isNewLevel = !MapData::IsListed(gid);
  return level;
}

constexpr std::string_view kSearchPage = "/Publish/TumbleVale/MapToolSearcher/blockTypeSearch.php";

bool HasBackTile(const MapBoardData& board) { return CountForGoal(board, CollectBlockType::RockCandy) > 0; }

}  // namespace

std::optional<std::string> MapToolManager::DesignFault(const MapData& level) {
  try {
    CheckDesignRules(level);
    return std::nullopt;
  } catch (const LevelFormatError& error) {
    LogWarning("Level {} breaks a rule of design: {}", level.gid, error.what());
    return error.what();
  }
}

void MapToolManager::ShowError(const std::string& message) {
  PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonAlarm, "Error", message,
                                           {.enableBackCloseButton = true});
}

void MapToolManager::OnSelectItem(MenuType menu, std::string key) {
  SelectedMenuType = menu;
  SelectedSpriteKey = std::move(key);
  cellEditor.selectedRailPosition.reset();
}

void MapToolManager::OnSelectSlot(BoardPosition cell, bool secondaryButton) {
  if (secondaryButton) return CellEditor::Clear(Board(), cell);
  cellEditor.Apply(Board(), cell, SelectedMenuType, SelectedSpriteKey);
}

void MapToolManager::OnPressOptionAllBackTile() {
  for (const BoardPosition cell : kAllPositions) {
    if (Board().slots[cell]) Board().rockCandyTile[cell] = 2;
  }
}

bool MapToolManager::OpenSearchInstead(const std::string& key, bool isGoal) const {
  const bool shift = Input().IsKeyHeld(Key::Shift), control = Input().IsKeyHeld(Key::Control);
  // Shift is looked at first, so Shift with Control searches for "obs". On a goal, Control does
  // nothing.
  const char* searchType = isGoal ? (shift ? "collect" : nullptr) : shift ? "obs" : control ? "drop" : nullptr;
  if (!searchType) return false;
  // "abc.2" gives "abc"; without a dot, find returns npos and the whole key is kept.
  const std::string kind = key.substr(0, key.find('.'));
  Platform::Get<IBrowser>().OpenUrl(WithQuery(Settings().String("editor.toolsServer") + std::string(kSearchPage),
                                              {{"searchType", searchType}, {"blockType", kind}, {"isMobile", "1"}}));
  return true;
}

void MapToolManager::SetSelectedDrop(const std::string& token) {
  MapDataGeneratorDrop* list = selectedDrop ? Board().dicGeneratorDropBlock.Find(selectedDrop->generator) : nullptr;
  if (!list) return;
  // The entry is emptied first, and an empty entry is what stands for a random piece, so "RA"
  // writes nothing more.
  MapDataDropBlock& entry = list->dropBlocks.at(selectedDrop->index) = {};
  if (token != "RA") entry.SetToken(token);
}

// The reading comes as a function so that its exceptions are caught here for every caller. A
// failed read leaves an empty level under the asked number, not the former level.
void MapToolManager::OpenLevel(int gid, const std::function<MapData()>& read) {
  try {
    level = read();
  } catch (const MissingBoardsError&) {
    LogError("Map board data is lost. contact tool developer.");
    level = EmptyLevel(gid);
    ShowError("Sorry, Map board data is lost");
  } catch (const LevelFormatError& error) {
    level = EmptyLevel(gid);
    level.receivedServerMapCount = MapData::kMaxBoards;  // Unknown, so a save clears them first.
    ShowError(error.what());
  }
  OnSelectItem(SelectedMenuType, "");
  SelectSubMap(0);
}

void MapToolManager::ChangeLevel(int gid) {
  OpenLevel(gid, [gid] { return MapData::IsListed(gid) ? MapData(gid) : EmptyLevel(gid); });
}

void MapToolManager::SelectSubMap(int index) {
  // With three boards, 5 becomes 2 and -1 becomes 0. The level must have at least one board, as
  // std::clamp needs a range that is not reversed.
  level.currentBoardDataIndex = std::clamp(index, 0, level.SubMapCount() - 1);
  generators.Restart(Board());
  cellEditor.selectedRailPosition.reset();
  selectedDrop.reset();
  layers = {};
}

void MapToolManager::OnPressLevelCopy() {
  // Only the number is copied, and the paste reads the level by it, so a level that is not listed
  // could not be pasted.
  if (!MapData::IsListed(level.gid)) return onMessage.Emit("Save the level before copying it.");
  clipBoardCopyLevel = level.gid;
  onMessage.Emit(fmt::format("{0} 레벨을 클립보드에 복사하였습니다.", clipBoardCopyLevel));
}

void MapToolManager::OnPressLevelPaste() {
  OpenLevel(level.gid, [this] { return MapData::CopyAndPasteGameData(level.gid, clipBoardCopyLevel); });
  onMessage.Emit(fmt::format("{0} 레벨의 맵을 현재 맵에 복사하였습니다.", clipBoardCopyLevel));
}

void MapToolManager::OnPressButtonGamePlay() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  // One board without a back tile is enough to stop the play.
  if (level.target == GoalTarget::TumbleVale && !std::ranges::all_of(level.listBoardData, HasBackTile))
    return ShowError("0 BackTile");
  if (const auto fault = DesignFault(level)) return ShowError(*fault);
  SceneControlManager::Instance().LoadScene(SceneType::Game);
}

void MapToolManager::InitTestGamePlay() const { MapData::main = std::make_shared<MapData>(level); }

}  // namespace plosk
