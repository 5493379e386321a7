#pragma once

#include <memory>
#include <optional>

#include "editor/model/area_tools.hpp"
#include "editor/model/cell_editor.hpp"
#include "editor/model/editor_console.hpp"
#include "editor/model/generator_numbers.hpp"
#include "shell/mono_singleton.hpp"

namespace plosk {

// The level editor's controller: the level being edited, the chosen tool, and the traffic with the server. The views
// keep nothing of their own; every frame they show what is here.
class MapToolManager : public MonoSingleton<MapToolManager> {
 public:
  static constexpr int kLevelsPerEpisode = MapData::LEVEL_NORMAL_COUNT_PER_EPISODE;
  static bool IsMapTool() { return Existing() != nullptr; }

  MapData level;
  MapBoardData& Board() { return level.CurrentMapBoardData(); }

  // --- Tools
  void OnSelectItem(MenuType menu, std::string key);
  void OnSelectSlot(BoardPosition cell, bool secondaryButton);
  void OnPressOptionAllBackTile();

  MenuType SelectedMenuType = MenuType::Slot;
  // Empty when no tool is chosen.
  std::string SelectedSpriteKey;
  CellEditor cellEditor;
  GeneratorNumbers generators;
  MovingAreaTool slotMovingMenu;
  RotatingAreaTool slotRotationMenu;

  // The entry of a generator's list that the next piece goes into.
  struct DropEntry {
    BoardPosition generator;
    int index;
    bool operator==(const DropEntry&) const = default;
  };
  std::optional<DropEntry> selectedDrop;
  // "RA" for a random piece.
  void SetSelectedDrop(const std::string& token);

  // A click on a palette entry with Shift held opens the tools server's page of the levels whose boards hold the
  // entry's kind, and with Control of those whose generators drop it; a click on a goal with Shift, of those that
  // collect it. Returns whether a page was opened, in which case the click chooses nothing.
  bool OpenSearchInstead(const std::string& key, bool isGoal = false) const;

  struct Layers {
    bool directions = true, moving = true, rotating = true, figures = true;
    bool operator==(const Layers&) const = default;
  } layers;

  // --- Levels
  // Unsaved edits are dropped. A level that the server lacks opens empty, under its own number.
  void ChangeLevel(int gid);
  void SelectSubMap(int index);
  void OnPressLevelCopy();
  void OnPressLevelPaste();
  int clipBoardCopyLevel = 0;
  bool CanSaveOrPlay() const { return level.target != GoalTarget::NotAssign; }

  // --- The server (map_tool_manager_server.cpp). A failure is shown, and leaves the edits alone.
  void WaitLoadData() { Start(Transfer(Load())); }
  void OnPressButtonSaveMobile();
  void OnPressButtonNewEpisode();

  // --- Test play. The game gets a copy, so the level is exactly as it was afterwards.
  void OnPressButtonGamePlay();
  void InitTestGamePlay() const;

  Signal<const std::string&> onMessage;
  // Hears the log from the editor's start; shown over the right-hand panel on request.
  EditorConsole console;
  bool isConsoleShown = false;

 private:
  static void ShowError(const std::string& message);
  // The rule that the level breaks, logged; none if it may be played and saved.
  static std::optional<std::string> DesignFault(const MapData& level);
  void OpenLevel(int gid, const std::function<MapData()>& read);

  // Runs a chain of requests behind the wait indicator, and reports its failure.
  Routine Transfer(Routine requests);
  template <class Answer, class Send>
  Routine Exchange(Send send, std::string failure, Answer* answer = nullptr);
  Routine Load();
  Routine Save();
  Routine SendRecord(PacketGameLevelData record, bool isNew);
  Routine SendBoard(PacketGameMapData record);
  Routine ReloadSaved();
  Routine MakeEpisode();

  // Set by the first request of a chain that fails; the rest of the chain is then skipped.
  std::optional<std::string> transferError;
};

}  // namespace plosk
