/*
 * Fills the driver's command table with the commands that work in any scene: input, clock, server,
 * state checks and pictures. A handler gets the words after the command's name, reads them by
 * position or joins them again, and throws when it cannot do its work. Handlers that push input
 * events, move the clock or switch the server step the driver afterwards, so that the game runs on
 * with the change. The checks read the driver's state as JSON and compare it by value.
 */
#include <fmt/ranges.h>

#include "engine/core/strings.hpp"
#include "engine/input/input.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/wall_clock.hpp"
#include "playtest/driver.hpp"
#include "playtest/screen_reader.hpp"

namespace plosk {
namespace {

using Words = Driver::Words;
using Kind = InputEvent::Kind;

std::string Joined(const Words& words, size_t first = 0) {
  // There must be a word at `first`, or the range below would start at or past the end.
  WordAt(words, first);
  return fmt::format("{}", fmt::join(words.begin() + static_cast<int>(first), words.end(), " "));
}

std::string Unquoted(const std::string& word) {
  // A lone quote is shorter than two characters and stays as it is.
  return word.size() > 1 && word.front() == '"' ? word.substr(1, word.size() - 2) : word;
}

Vec2 PixelAt(const Words& words, size_t index) {
  return Screen().FromPixel({NumberAt(words, index), NumberAt(words, index + 1)});
}

Vec2 TapPoint(const Words& words) {
  // `100 200` is a pixel. Other words are joined again, so that a node's name may hold blanks; a
  // leading quote asks for shown text instead of a node.
  if (words.size() == 2 && ParseDouble(words[0])) return PixelAt(words, 0);
  const std::string target = Joined(words);
  return target.front() == '"' ? screen_reader::PointOfText(Unquoted(target)) : screen_reader::PointOfNode(target);
}

void PressKey(Driver& driver, const Words& words) {
  for (const Key key : AllOf<Key>()) {
    // Only the key's own name is lowered, so names are given in lower case. The second test lets
    // `5` stand for Digit5.
    if (ToLower(NameOf(key)) != WordAt(words, 0) && NameOf(key) != "Digit" + words[0]) continue;
    const std::string way = words.size() > 1 ? words[1] : "";
    // Without `up` or `down` both events go in before the first step, as one full press.
    if (way != "up") Input().Push({.kind = Kind::KeyDown, .key = key});
    if (way != "down") Input().Push({.kind = Kind::KeyUp, .key = key});
    driver.Step();
    return driver.Step();
  }
  throw std::invalid_argument("there is no key named " + words[0]);
}

void Background(Driver& driver, const Words& words) {
  // Read before anything changes, so that a throw here cannot leave the engine paused.
  const TimeSpan away(NumberAt(words, 0));
  Engine::Current().SetFocused(false);
  Engine::Current().SetPaused(true);
  // The clock moves while the engine is paused and no step is taken, so the time away passes in
  // one jump. Focus and pause are then undone in reverse order.
  Clock().Advance(away);
  Engine::Current().SetPaused(false);
  Engine::Current().SetFocused(true);
  driver.Step();
}

// The wall clock jumps, as when the player sets the phone's date; back for a negative number of hours.
void JumpClock(Driver& driver, const Words& words) {
  Clock().Advance(std::chrono::hours(1) * NumberAt(words, 0));
  driver.Step();
}

void SwitchServer(Driver& driver, const Words& words) {
  if (!driver.HasBackend()) throw std::runtime_error("there is no server without --backend");
  if (WordAt(words, 0) != "up" && words[0] != "down") throw std::invalid_argument("the server goes up or down");
  driver.SetBackendUp(words[0] == "up");
  driver.Step();
}

Json StateAt(Driver& driver, const std::string& path) {
  // `a.b.0` becomes the pointer /a/b/0. A path that leads nowhere gives null, so expecting null
  // also holds for a missing member.
  return driver.State().value(Json::json_pointer("/" + ReplaceAll(path, ".", "/")), Json());
}

// Members of an object may come in any order.
bool Same(const Json& a, const Json& b) { return nlohmann::json(a) == nlohmann::json(b); }

// "PATH JSON", or "PATH has JSON" and "PATH lacks JSON" for a list.
bool Holds(const Json& actual, const Words& words) {
  // JSON with blanks was split into several words and is joined again before parsing. A JSON
  // string keeps its quotes, so "has" in quotes is a value and not the keyword.
  if (WordAt(words, 1) != "has" && words[1] != "lacks") return Same(actual, Json::parse(Joined(words, 1)));
  const Json wanted = Json::parse(Joined(words, 2));
  // For `lacks` the right side is false, so it holds when no item matches. Null has no items: on a
  // missing path `lacks` holds and `has` does not.
  return std::ranges::any_of(actual, [&](const Json& item) { return Same(item, wanted); }) == (words[1] == "has");
}

void Expect(Driver& driver, const Words& words) {
  const Json actual = StateAt(driver, WordAt(words, 0));
  if (!Holds(actual, words)) throw std::runtime_error(fmt::format("{} is {}", words[0], actual.dump()));
}

void Await(Driver& driver, const Words& words) {
  constexpr int kPatience = 60;
  constexpr double kGlance = .1;
  // The state is checked before the first wait, so a condition that already holds costs no game
  // time. Otherwise there are about 600 glances, 60 / .1.
  for (double waited = 0; waited < kPatience && !Holds(StateAt(driver, WordAt(words, 0)), words); waited += kGlance)
    driver.Wait(kGlance);
  // Gives the verdict for both ways out of the loop; after a timeout its error shows the last
  // value.
  Expect(driver, words);
}

void Shoot(Driver&, const Words& words) {
  if (!Engine::Current().SavePicture(WordAt(words, 0))) throw std::runtime_error("cannot write " + words[0]);
}

void Type(Driver& driver, const Words& words) {
  Input().Push({.kind = Kind::Text, .text = Unquoted(Joined(words))});
  driver.Step();
}

}  // namespace

void AddGeneralCommands(Driver::Commands& commands) {
  commands["wait"] = Silent([](Driver& driver, const Words& words) { driver.Wait(NumberAt(words, 0)); });
  commands["tap"] = Silent([](Driver& driver, const Words& words) { driver.Tap(TapPoint(words)); });
  // Four numbers: the first two are the start, the last two the end.
  commands["drag"] =
      Silent([](Driver& driver, const Words& words) { driver.Drag(PixelAt(words, 0), PixelAt(words, 2)); });
  commands["key"] = Silent(PressKey);
  commands["type"] = Silent(Type);
  commands["background"] = Silent(Background);
  commands["clock"] = Silent(JumpClock);
  commands["server"] = Silent(SwitchServer);
  commands["restart"] = Silent([](Driver& driver, const Words&) { driver.Restart(); });
  commands["expect"] = Silent(Expect);
  commands["await"] = Silent(Await);
  commands["shot"] = Silent(Shoot);
  // These last three are not wrapped in Silent, as they return JSON.
  commands["state"] = [](Driver& driver, const Words&) { return driver.State(); };
  commands["log"] = [](Driver& driver, const Words&) { return driver.TakeLog(); };
  commands["pref"] = [](Driver&, const Words& words) { return Json{{"value", Prefs().Get(WordAt(words, 0))}}; };
}

}  // namespace plosk
