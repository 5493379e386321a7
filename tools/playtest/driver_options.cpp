/*
 * Turns command-line words into DriverOptions and cuts a line of text into words. Parse looks a
 * word up in two tables: flags, which stand alone, and readers, which take the word after them and
 * store it in the options being built. The small helpers above it throw on a bad value, and Parse
 * replaces what they throw with one error that names the option.
 */
#include "playtest/driver_options.hpp"

#include <fmt/format.h>

#include <functional>
#include <map>

#include "engine/core/strings.hpp"

namespace plosk {
namespace {

using Value = const std::string&;

glm::ivec2 ParseSize(Value text) {
  const auto sides = Split(text, 'x');
  // A side that is missing or not a number throws here; "540x960" gives {540, 960}.
  return {ParseInt(sides.at(0)).value(), ParseInt(sides.at(1)).value()};
}

// A sweep of no seeds would play nothing, and call that a clean sweep.
int ParseSeeds(Value text) {
  const int seeds = ParseInt(text).value();
  if (seeds < 1) throw std::invalid_argument("a sweep plays each level at least once");
  return seeds;
}

StartScene ParseStart(Value name) {
  static const std::map<std::string, StartScene> kScenes{{"game", StartScene::Game},
                                                         {"editor", StartScene::Editor},
                                                         {"level-test", StartScene::LevelTest},
                                                         {"promo-sample", StartScene::PromoSample}};
  return kScenes.at(name);
}

}  // namespace

DriverOptions DriverOptions::Parse(const std::vector<std::string>& words) {
  DriverOptions options;
  const std::map<std::string, std::function<void(Value)>> readers{
      {"--data", [&](Value text) { options.data = text; }},
      {"--seed", [&](Value text) { options.seed = ParseLong(text).value(); }},
      {"--now", [&](Value text) { options.now = DateTime::Parse(text).value(); }},
      {"--language", [&](Value text) { options.language = text; }},
      {"--size", [&](Value text) { options.size = ParseSize(text); }},
      {"--start", [&](Value text) { options.start = ParseStart(text); }},
      {"--backend", [&](Value text) { options.backend = text; }},
      {"--pref", [&](Value text) { options.prefs.push_back(text); }},
      {"--setting", [&](Value text) { options.settings.push_back(text); }},
      {"--sweep", [&](Value text) { options.sweep = text; }},
      {"--record", [&](Value text) { options.record = text; }},
      {"--seeds", [&](Value text) { options.seeds = ParseSeeds(text); }},
      {"--kills", [&](Value text) { options.kills = ParseInt(text).value(); }},
  };
  const std::map<std::string, bool DriverOptions::*> flags{{"--table", &DriverOptions::table},
                                                           {"--window", &DriverOptions::windowed}};
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (const auto flag = flags.find(word); flag != flags.end()) {
      options.*flag->second = true;
      continue;
    }
    // Given more than once, the last script wins.
    if (!word.starts_with("--")) {
      options.script = word;
      continue;
    }
    try {
      // `word` still refers to the option after `++i`, so the error below names the option and not
      // its value. The next word is taken as the value even if it starts with dashes; at the end
      // of the list at() throws.
      readers.at(word)(words.at(++i));
    } catch (const std::exception&) {
      throw std::invalid_argument(fmt::format("cannot make sense of the option {}", word));
    }
  }
  return options;
}

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words(1);
  bool quoted = false;
  for (const char c : Trim(line)) {
    // Toggled before the blank is tested: `tap "Play now"` gives `tap` and `"Play now"`. Several
    // blanks in a row outside quotes open just one new word.
    quoted ^= c == '"';
    if (c != ' ' || quoted) {
      words.back() += c;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  // An empty line leaves only the word that the list began with, and so gives no words.
  if (words.back().empty()) words.pop_back();
  return words;
}

}  // namespace plosk
