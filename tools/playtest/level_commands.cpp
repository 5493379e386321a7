#include "playtest/level_commands.hpp"

#include "board/board_manager.hpp"
#include "board/records/text/level_file.hpp"
#include "engine/core/strings.hpp"
#include "engine/drawing/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/services/http.hpp"
#include "engine/ui/button.hpp"
#include "gameloop/game_main.hpp"
#include "platform/platform.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playtest/auto_player.hpp"
#include "playtest/level_reader.hpp"
#include "playtest/screen_reader.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"

namespace plosk {
namespace {

using Words = Driver::Words;

constexpr double kPatience = 120;

void AwaitLevel(Driver& driver, const std::function<bool()>& condition, std::string_view what) {
  for (const double end = Time().unscaledNow + kPatience; !condition(); driver.Step()) {
    if (Time().unscaledNow <= end) continue;
    const GameMain& game = *GameMain::main;
    throw Stall(fmt::format(
        "stalled waiting for {}: animate {}, matching {}, gravity {}, rolling {}, milk {}, items {}, playing {}, "
        "turn over {}, drops locked {}",
        what, game.animate, game.matching, game.gravity, game.rolling, game.fillingMilkEffectCount,
        game.throwingCollectItemCount, game.isPlaying, game.isTurnResultEnd, game.isLockDrop));
  }
}

// Runs until the level has a result or is `ready`. A cascade can pause for a frame, so one ready frame is not enough;
// `ready` is told whether its frame is the last that the wait needs.
void AwaitRest(Driver& driver, const std::function<bool(bool isLast)>& ready, std::string_view what) {
  constexpr int kCalmFrames = 3;
  int calm = 0;
  AwaitLevel(
      driver,
      [&] {
        return level_reader::HasResult() || (calm = ready(calm == kCalmFrames - 1) ? calm + 1 : 0) == kCalmFrames;
      },
      what);
}

// --- Entering

// A level file has no number of its own, and takes the place of the level that the player has reached.
LevelFile ReadLevel(const Path& file) {
  const auto text = ReadFile(file);
  if (!text) throw std::runtime_error("cannot read " + file.string());
  const Json json = Json::parse(*text);
  if (!json.contains("game")) return LevelFile::Parse(*text, PlayerDataManager::Instance().CurrentLevelNo);
  return {FromJson<PacketGameLevelData>(json.at("game").at(0)),
          FromJson<std::vector<PacketGameMapData>>(json.at("map"))};
}

// Puts it into the tables, so that a retry finds it too.
int InstallLevel(const LevelFile& file) {
  MapData::ListLevel(file.level, file.boards);
  return file.level.gid;
}

// The house ads' screen's two buttons, of which a player taps the first that is shown.
constexpr std::array<std::string_view, 2> kHouseAdButtons{"SkipHouseAd", "CloseHouseAd"};
using ShownButtons = std::array<bool, kHouseAdButtons.size()>;

// The house ads' screens are made below this child of the root, and nowhere else.
constexpr std::string_view kHouseAdsHome = "CrossPromotionSdk";

// Each full-screen placement has a house ads' screen of its own, most of them hidden, and hidden ones are not searched.
// Both buttons are looked for in one walk, as nearly every frame finds neither.
void FindShown(const Node& node, ShownButtons& shown) {
  for (int index = 0; index < node.ChildCount(); ++index) {
    const Node& child = node.Child(index);
    if (!child.IsActiveInHierarchy()) continue;
    for (size_t button = 0; button < kHouseAdButtons.size(); ++button)
      shown[button] |= child.name == kHouseAdButtons[button];
    if (std::ranges::all_of(shown, std::identity{})) return;
    FindShown(child, shown);
  }
}

// An interstitial would hold up the next level for good: a network's is closed, and the house ads' own is skipped, or
// closed once it has played, as a player taps them. This runs in every frame of every wait, which undrawn play times,
// so what a player could tap is read only once one of those buttons is shown.
void DismissAd(Driver& driver) {
  if (Node* close = Platform::Device().Find("CloseAd")) return close->Require<Button>().onClick.Emit();
  ShownButtons shown{};
  const Node& root = Node::Root();
  for (int index = 0; index < root.ChildCount(); ++index) {
    if (const Node& child = root.Child(index); child.name == kHouseAdsHome && child.IsActiveInHierarchy())
      FindShown(child, shown);
  }
  for (size_t button = 0; button < kHouseAdButtons.size(); ++button) {
    if (!shown[button]) continue;
    const std::string name(kHouseAdButtons[button]);
    const std::vector<std::string> buttons = screen_reader::TappableButtons();
    if (std::ranges::find(buttons, name) != buttons.end()) return driver.Tap(screen_reader::PointOfNode(name));
  }
}

void AwaitStillScene(Driver& driver) {
  const SceneControlManager& scenes = SceneControlManager::Instance();
  const auto isStill = [&] { return scenes.CurrentSceneType > SceneType::FirstLoad && !scenes.IsLoadingScene; };
  driver.WaitUntil(
      [&] {
        DismissAd(driver);
        return isStill() && !Input().IsLocked();
      },
      kPatience, "the scene");
}

// Tables from the server take the place of every level listed, and a level file put in before they land would be
// played as the level whose place it took. The start asks for them while the lobby comes up, and nothing else waits.
void AwaitTables(Driver& driver) {
  driver.WaitUntil([] { return !Http().IsBusy(); }, kPatience, "the server's answers");
  AwaitStillScene(driver);
}

// One by one, so that those in the queue come up and go as well.
void DismissPopups() {
  PopupManager& popups = PopupManager::Instance();
  while (Popup* popup = popups.CurrentPopup())
    popup->m_PopupType == PopupType::PopupGameMessageStart ? popup->Popup::OnEventClose() : popups.Close();
}

// --- Playing

BoardPosition CellAt(const Words& words, size_t index) {
  return {static_cast<int>(NumberAt(words, index)), static_cast<int>(NumberAt(words, index + 1))};
}

void DragCell(Driver& driver, CellDrag drag) {
  constexpr int kSteps = 2;
  driver.Drag(PointOfCell(drag.from), PointOfCell(drag.to), kSteps);
}

// Also waits out a shuffle, and the search for a move that may lead to one. The move is the one chosen on the last
// calm frame, which is the one that the board holds still: nothing is empty unless the level has its result. The calm
// frames before it need only know that there is a move.
std::optional<CellDrag> AwaitMove(Driver& driver) {
  std::optional<CellDrag> drag;
  const auto hasMove = [&](bool isLast) {
    return level_reader::IsAtRest() && (drag = ChooseDrag(isLast ? DragChoice::Best : DragChoice::Any)).has_value();
  };
  AwaitRest(driver, hasMove, "a move");
  return drag;
}

// Yarn goes on unravelling while the board takes swaps, and a swap is lost if pieces start to fall during its drag.
void PlayOneMove(Driver& driver, CellDrag drag) {
  constexpr int kTries = 3;
  const int movesBefore = GameMain::main->MoveCount();
  const auto hasCounted = [=] { return level_reader::HasResult() || GameMain::main->MoveCount() != movesBefore; };
  for (int tries = 1; !hasCounted(); ++tries) {
    DragCell(driver, drag);
    for (const double end = Time().unscaledNow + 1; !hasCounted() && Time().unscaledNow < end;) driver.Step();
    if (hasCounted()) return;
    if (tries == kTries) {
      throw std::runtime_error(
          fmt::format("the swap {} {} {} {} does not count", drag.from.x, drag.from.y, drag.to.x, drag.to.y));
    }
    if (const auto next = AwaitMove(driver)) drag = *next;
  }
}

}  // namespace

Vec2 PointOfCell(BoardPosition cell) {
  if (!BoardManager::main || !BoardManager::main->slotGroup) throw std::runtime_error("no level is running");
  if (!cell.IsOnBoard()) throw std::invalid_argument("a cell's column and row run from 0 to 8");
  return Camera::Main().WorldToScreen(BoardManager::main->GetSlotPosition(cell.x, cell.y));
}

void EnterLevel(Driver& driver, const std::string& numberOrFile) {
  AwaitStillScene(driver);
  const auto number = ParseInt(numberOrFile);
  if (!number) AwaitTables(driver);
  const auto level = MapData::LoadForPlay(number ? *number : InstallLevel(ReadLevel(numberOrFile)));
  if (!level) throw std::runtime_error(fmt::format("level {} cannot be played", numberOrFile));

  DismissPopups();
  PlayerDataManager::Instance().SetLastPlayedLevel(level->gid);
  MapData::main = level;
  GameMain::CompleteGameStart();
  SceneControlManager& scenes = SceneControlManager::Instance();
  scenes.CurrentSceneType == SceneType::Game ? scenes.ReloadGameScene() : scenes.LoadScene(SceneType::Game);
  AwaitStillScene(driver);
  // The board is still growing to its size.
  driver.Wait(.2);
  const auto hasBegun = [](bool) {
    DismissPopups();
    return level_reader::IsAtRest();
  };
  AwaitRest(driver, hasBegun, "the level to begin");
}

void Autoplay(Driver& driver, int moves) {
  if (!GameMain::main) throw std::runtime_error("no level is running");
  for (int played = 0;; ++played) {
    const std::optional<CellDrag> drag = AwaitMove(driver);
    if (level_reader::HasResult()) return;
    level_reader::CheckBoard();
    if (played == moves) return;
    PlayOneMove(driver, *drag);
  }
}

void AwaitBonusPhase(Driver& driver) {
  AwaitLevel(driver, [] { return GameMain::main->outOfGame; }, "the end of the bonus phase");
}

void AddLevelCommands(Driver::Commands& commands) {
  commands["level"] = Silent([](Driver& driver, const Words& words) { EnterLevel(driver, WordAt(words, 0)); });
  commands["swap"] =
      Silent([](Driver& driver, const Words& words) { DragCell(driver, {CellAt(words, 0), CellAt(words, 2)}); });
  commands["cell"] = Silent([](Driver& driver, const Words& words) { driver.Tap(PointOfCell(CellAt(words, 0))); });
  commands["settle"] = Silent([](Driver& driver, const Words&) {
    if (!GameMain::main) throw std::runtime_error("no level is running");
    AwaitRest(driver, [](bool) { return level_reader::IsAtRest(); }, "the turn to end");
  });
  commands["autoplay"] = Silent([](Driver& driver, const Words& words) {
    words.empty() ? Autoplay(driver) : Autoplay(driver, static_cast<int>(NumberAt(words, 0)));
  });
}

}  // namespace plosk
