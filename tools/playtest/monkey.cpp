#include "playtest/monkey.hpp"

#include <fmt/ranges.h>

#include <deque>
#include <map>
#include <random>

#include "board/board_manager.hpp"
#include "engine/core/strings.hpp"
#include "engine/drawing/screen.hpp"
#include "engine/input/input.hpp"
#include "gameloop/game_main.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playtest/auto_player.hpp"
#include "playtest/level_commands.hpp"
#include "playtest/level_reader.hpp"
#include "playtest/screen_reader.hpp"
#include "shell/popups/popup_manager.hpp"

namespace plosk {
namespace {

// So long without a tap or a swap that the game would take, and a player gives up on it.
constexpr double kDeafLimit = 60;
// The player is kept in coins, so that the shops are tried and not only looked at.
constexpr int kCoinGrant = 5000;
constexpr int kFewCoins = 500;
constexpr size_t kStepsRemembered = 40;
// Keeps the monkey's choices apart from the game's own random numbers for the same seed.
constexpr uint64_t kSalt = 0x6d6f6e6b6579;

// Between levels the game lives on without its board.
bool IsBoardShown() { return GameMain::main && BoardManager::main && BoardManager::main->slotGroup; }

bool BoardTakesSwap() {
  return IsBoardShown() && GameMain::main->IsPlayersTurn() && !PopupManager::Instance().IsOpenPopupNow() &&
         !Input().IsLocked();
}

bool TakesInput() { return BoardTakesSwap() || !screen_reader::Tappables().empty(); }

std::string Pixel(Vec2 point) {
  const Vec2 pixel = Screen().ToPixel(point);
  return fmt::format("{:.0f} {:.0f}", pixel.x, pixel.y);
}

class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver(driver), random(driver.Options().seed ^ kSalt) {}

  Json Run(double gameSeconds) {
    KeepInCoins();
    while (played < gameSeconds) {
      const double before = Time().unscaledNow;
      Do(ChooseStep());
      // A restart begins the clock of game time again.
      const double now = Time().unscaledNow;
      played += now >= before ? now - before : now;
      Check();
    }
    Json counts = Json::object();
    for (const auto& [command, count] : commandCounts) counts[command] = count;
    return {{"steps", steps},
            {"gameSeconds", std::round(played)},
            {"currentLevel", PlayerDataManager::Instance().CurrentLevelNo},
            {"commands", counts},
            {"sounds", SoundsHeard()}};
  }

 private:
  using Step = std::optional<std::string> (Monkey::*)();
  struct Choice {
    int weight;
    Step make;
  };

  // How many times each clip was heard, so that a summary of the same seed also tells what the player heard.
  Json SoundsHeard() {
    std::map<std::string, int> heard;
    const Json log = driver.TakeLog();
    for (const Json& clip : log["sounds"]) ++heard[clip.get<std::string>()];
    Json counts = Json::object();
    for (const auto& [clip, count] : heard) counts[clip] = count;
    return counts;
  }

  // --- Steps. Each is a line for the driver, or none where it makes no sense just now.

  std::optional<std::string> TapButton() {
    const auto tappables = screen_reader::Tappables();
    if (tappables.empty()) return std::nullopt;
    const auto& chosen = tappables[Below(tappables.size())];
    return fmt::format("tap {}  # {}", Pixel(chosen.point), chosen.name);
  }

  std::optional<std::string> TapAnywhere() { return "tap " + Pixel(AnyPoint()); }

  std::optional<std::string> DragAnywhere() { return fmt::format("drag {} {}", Pixel(AnyPoint()), Pixel(AnyPoint())); }

  // Mostly a move that does something, so that levels are won and lost; else any two neighbours, or off the board.
  std::optional<std::string> Swap() {
    if (!BoardTakesSwap()) return std::nullopt;
    std::optional<CellDrag> drag;
    if (Below(10) < 7 && level_reader::IsAtRest()) drag = ChooseDrag();
    if (!drag) {
      const BoardPosition from{Below(kBoardSize), Below(kBoardSize)};
      drag = CellDrag{from, from.Toward(Utils::straightSides[Below(Utils::straightSides.size())])};
      if (!drag->to.IsOnBoard()) return fmt::format("drag {} {}", Pixel(PointOfCell(from)), Pixel(AnyPoint()));
    }
    return fmt::format("swap {} {} {} {}", drag->from.x, drag->from.y, drag->to.x, drag->to.y);
  }

  std::optional<std::string> TapCell() {
    if (!IsBoardShown()) return std::nullopt;
    return fmt::format("cell {} {}", Below(kBoardSize), Below(kBoardSize));
  }

  std::optional<std::string> Back() { return "key escape"; }

  std::optional<std::string> Wait() { return fmt::format("wait {:.2f}", Between(.05, 4)); }

  // Away for seconds, minutes or hours.
  std::optional<std::string> Background() { return fmt::format("background {:.0f}", std::pow(10, Between(0, 4))); }

  // Hours or days, forward or back.
  std::optional<std::string> JumpClock() {
    const double hours = Below(2) ? Between(1, 12) : 24 * Between(1, 10);
    return fmt::format("clock {:.2f}", Below(3) ? hours : -hours);
  }

  std::optional<std::string> SwitchServer() {
    if (!driver.HasBackend()) return std::nullopt;
    return driver.IsBackendUp() ? "server down" : "server up";
  }

  // Mostly an age, for the gate that asks for one.
  std::optional<std::string> Type() {
    if (Below(4) == 0) return Below(2) ? "key backspace" : "type Zq ü";
    return fmt::format("type {}", 5 + Below(60));
  }

  std::string ChooseStep() {
    static constexpr std::array<Choice, 11> kChoices{{
        {30, &Monkey::TapButton},
        {8, &Monkey::TapAnywhere},
        {6, &Monkey::DragAnywhere},
        {25, &Monkey::Swap},
        {4, &Monkey::TapCell},
        {3, &Monkey::Back},
        {12, &Monkey::Wait},
        {2, &Monkey::Background},
        {1, &Monkey::JumpClock},
        {1, &Monkey::SwitchServer},
        {3, &Monkey::Type},
    }};
    // A board that takes a swap gets one as often as not, so that levels are played through.
    if (BoardTakesSwap() && Below(2)) return *Swap();
    int total = 0;
    for (const Choice& choice : kChoices) total += choice.weight;
    for (;;) {
      int pick = Below(total);
      for (const Choice& choice : kChoices) {
        pick -= choice.weight;
        if (pick >= 0) continue;
        if (auto step = (this->*choice.make)()) return *step;
        break;
      }
    }
  }

  // --- Carrying out and checking

  void Do(const std::string& line) {
    ++steps;
    remembered.push_back(line);
    if (remembered.size() > kStepsRemembered) remembered.pop_front();
    ++commandCounts[SplitWords(line).front()];
    const Json answer = driver.Run(line.substr(0, line.find("  #")));
    if (!answer["ok"]) Fail(answer["error"].get<std::string>());
    if (Engine::Current().IsQuitRequested()) Restart();
  }

  // A quit ends the run; the player comes back to it, in this process so that the monkey goes on.
  void Restart() {
    auto replace = std::exchange(driver.replaceProcess, nullptr);
    Do("restart");
    driver.replaceProcess = std::move(replace);
    KeepInCoins();
  }

  void Check() {
    const PlayerDataManager& player = PlayerDataManager::Instance();
    if (player.Coin < 0) Fail(fmt::format("the player has {} coins", player.Coin));
    for (size_t type = 0; type < player.BoosterCount.size(); ++type) {
      if (player.BoosterCount[type] < 0)
        Fail(fmt::format("the player has {} of booster {}", player.BoosterCount[type], type));
    }
    if (TakesInput()) {
      lastHeard = played;
    } else if (played - lastHeard > kDeafLimit) {
      Fail(fmt::format("for {:.0f} s the game has taken no input (input {}locked, {} popups)", played - lastHeard,
                       Input().IsLocked() ? "" : "not ", PopupManager::Instance().OpenPopups().size()));
    }
    if (player.Coin < kFewCoins) KeepInCoins();
  }

  void KeepInCoins() { PlayerDataManager::Instance().IncreaseCoin(kCoinGrant); }

  [[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error(fmt::format("seed {}, step {}, {:.0f} s of game time: {}\nthe last steps:\n{}",
                                         driver.Options().seed, steps, played, why, fmt::join(remembered, "\n")));
  }

  // --- Chance

  int Below(size_t bound) { return static_cast<int>(random() % bound); }
  double Between(double low, double high) { return low + (high - low) * static_cast<double>(random() >> 11) * 0x1p-53; }
  Vec2 AnyPoint() {
    const Vec2 half = Screen().VisibleSize() / 2.f;
    return {Between(-half.x, half.x), Between(-half.y, half.y)};
  }

  Driver& driver;
  std::mt19937_64 random;
  double played = 0;
  double lastHeard = 0;
  int steps = 0;
  std::deque<std::string> remembered;
  std::map<std::string, int> commandCounts;
};

}  // namespace

Json RunMonkey(Driver& driver, double gameSeconds) { return Monkey(driver).Run(gameSeconds); }

void AddMonkeyCommand(Driver::Commands& commands) {
  commands["monkey"] = [](Driver& driver, const Driver::Words& words) {
    constexpr double kSecondsPerHour = 3600;
    return RunMonkey(driver, NumberAt(words, 0) * kSecondsPerHour);
  };
}

}  // namespace plosk
