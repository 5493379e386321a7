#include "recipe.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>
#include <tuple>

#include "engine/core/strings.hpp"

namespace plosk::synth {
namespace {

using Words = std::span<const std::string>;

constexpr std::string_view kLetters = "CDEFGAB";
constexpr int kSemitonesOfLetter[] = {0, 2, 4, 5, 7, 9, 11};
// A family member moves up the scale by at most the ten octaves that notes are written in.
constexpr int kMostScaleSteps = 70;
// The music is about seventy seconds long: a clip that lasts longer is a mistake in its times, and would take the
// memory of minutes of sound to mix.
constexpr double kLongestSeconds = 120;
// Far more than a phrase needs, and few enough that its steps stay a short list.
constexpr int kMostRepeats = 1000;
// The music has fewer than a thousand; a phrase's starts times its repeats times its steps could ask for millions.
constexpr size_t kMostNotes = 10000;
// A gain or a fade is heard beside the other phrases, as the mix is brought to the clip's level. A thousand times
// louder or softer already drowns one phrase or the other; far beyond that, a note's samples overflow into noise or
// round to silence.
constexpr double kMostFactor = 1000;
// A clip's loudness in decibels below full scale. Above full scale every level is held to the same peak; far below
// it, a clip rounds to silence.
constexpr double kQuietestLevel = -60;
// How much of the room is heard beside the notes themselves. Past an equal share the notes drown in their echo, and
// far past it the echo overflows into noise.
constexpr double kMostReverb = 1;

[[noreturn]] void Refuse(std::string_view what, std::string_view word) {
  throw std::runtime_error(fmt::format("{} \"{}\"", what, word));
}

double Number(std::string_view word) {
  if (const auto value = ParseDouble(word); value && std::isfinite(*value)) return *value;
  Refuse("not a number:", word);
}

double Positive(std::string_view word) {
  if (Number(word) <= 0) Refuse("must be above zero:", word);
  return Number(word);
}

// `what` says what the number is, as in "level takes decibels".
double Within(std::string_view what, std::string_view word, double least, double most) {
  const double value = Number(word);
  if (!(value >= least && value <= most)) Refuse(fmt::format("{} from {} to {}:", what, least, most), word);
  return value;
}

double Factor(std::string_view key, std::string_view word) {
  return Within(fmt::format("{} takes a factor", key), word, 1 / kMostFactor, kMostFactor);
}

// "C4", "F#5" or "Bb3", moved up the scale of C major by so many steps.
double Pitch(std::string_view word, int scaleSteps) {
  const bool sharp = word.size() == 3 && word[1] == '#';
  const bool flat = word.size() == 3 && word[1] == 'b';
  if ((word.size() != 2 && !sharp && !flat) || kLetters.find(word[0]) == kLetters.npos || !std::isdigit(word.back())) {
    Refuse("not a note:", word);
  }
  const int degree = (word.back() - '0' + 1) * 7 + static_cast<int>(kLetters.find(word[0])) + scaleSteps;
  const int octave = degree / 7;
  return octave * 12 + kSemitonesOfLetter[degree % 7] + sharp - flat;
}

std::vector<std::string> WordsOf(std::string_view line) {
  std::vector<std::string> words = Split(Trim(line), ' ');
  std::erase_if(words, [](const std::string& word) { return word.empty() || word == "|"; });
  words.erase(std::ranges::find(words, "#"), words.end());
  return words;
}

// One instrument's line. Times are in beats.
struct Phrase {
  const Instrument* instrument = nullptr;
  std::vector<double> starts{0};
  std::vector<std::string> steps;
  double step = 0.1, hold = 1, gain = 1, fade = 1, pan = 0, curve = 1;
  int repeat = 1;
};

void SetOption(Phrase& phrase, std::string_view key, std::string_view value) {
  // A gain or a fade is a factor; the other numbers need only be above zero.
  constexpr std::tuple<std::string_view, double Phrase::*, bool> kNumbers[] = {{"step", &Phrase::step, false},
                                                                               {"hold", &Phrase::hold, false},
                                                                               {"gain", &Phrase::gain, true},
                                                                               {"fade", &Phrase::fade, true},
                                                                               {"curve", &Phrase::curve, false}};
  for (const auto& [name, member, factor] : kNumbers) {
    if (name != key) continue;
    phrase.*member = factor ? Factor(name, value) : Positive(value);
    return;
  }
  if (key == "repeat") {
    const std::optional<int> times = ParseInt(value);
    if (!times || *times < 1 || *times > kMostRepeats)
      Refuse(fmt::format("repeat takes a whole number from 1 to {}:", kMostRepeats), value);
    phrase.repeat = *times;
  } else if (key == "pan") {
    phrase.pan = std::clamp(Number(value), -1.0, 1.0);
  } else if (key == "at") {
    phrase.starts.clear();
    for (const std::string& start : Split(value, ',')) phrase.starts.push_back(start == "0" ? 0 : Positive(start));
  } else {
    Refuse("unknown option", key);
  }
}

Phrase ReadPhrase(Words words) {
  Phrase phrase{.instrument = FindInstrument(words[0])};
  if (!phrase.instrument) Refuse("unknown instrument", words[0]);
  std::vector<std::string> once;
  for (const std::string& word : words.subspan(1)) {
    if (const size_t equals = word.find('='); equals != word.npos) {
      SetOption(phrase, word.substr(0, equals), word.substr(equals + 1));
    } else {
      once.push_back(word);
    }
  }
  for (int i = 0; i < phrase.repeat; ++i) phrase.steps.insert(phrase.steps.end(), once.begin(), once.end());
  return phrase;
}

// Turns the lines of a recipe into the score of one clip.
class ScoreWriter {
 public:
  ScoreWriter(std::string name, int scaleSteps) : score{.name = std::move(name)}, scaleSteps(scaleSteps) {}

  void ReadLine(Words words) {
    if (words.empty() || words[0] == "family") return;
    if (words.size() == 2 && ReadSetting(words[0], words[1])) return;
    const Phrase phrase = ReadPhrase(words);
    for (const double start : phrase.starts) AddPhrase(phrase, start);
  }

  Score score;

 private:
  bool ReadSetting(std::string_view key, std::string_view value) {
    if (key == "level") {
      score.level = Within("level takes decibels", value, kQuietestLevel, 0);
    } else if (key == "reverb") {
      score.reverb = Within("reverb takes a share", value, 0, kMostReverb);
    } else if (key == "tempo") {
      beatSeconds = 60 / Positive(value);
    } else if (key == "swing") {
      offBeat = Positive(value);
    } else if (key == "loop") {
      score.loopSeconds = Positive(value) * beatSeconds;
      if (score.loopSeconds > kLongestSeconds)
        Refuse(fmt::format("a loop lasts more than the {} seconds that a clip may last:", kLongestSeconds), value);
    } else {
      return false;
    }
    return true;
  }

  double SecondsAt(double beats) const {
    const double whole = std::floor(beats), halves = 2 * (beats - whole);
    return (whole + (halves < 1 ? halves * offBeat : std::lerp(offBeat, 1.0, halves - 1))) * beatSeconds;
  }

  void AddPhrase(const Phrase& phrase, double start) {
    const size_t count = phrase.steps.size();
    const auto share = [&](size_t index) { return static_cast<double>(index) / static_cast<double>(count); };
    const auto timeOf = [&](size_t index) {
      return SecondsAt(start + std::pow(share(index), phrase.curve) * static_cast<double>(count) * phrase.step);
    };
    for (size_t first = 0, end = 0; first < count; first = end) {
      for (end = first + 1; end < count && phrase.steps[end] == "-";) ++end;
      if (phrase.steps[first] == ".") continue;
      AddChord(phrase.steps[first],
               {.tone = {.instrument = phrase.instrument, .seconds = (timeOf(end) - timeOf(first)) * phrase.hold},
                .start = timeOf(first),
                .gain = phrase.gain * std::pow(phrase.fade, share(first)),
                .pan = phrase.pan});
    }
  }

  void AddChord(std::string_view chord, Note note) {
    // Times out of all measure come to infinity or to no number at all, which no comparison holds for.
    if (!(note.start + note.tone.seconds <= kLongestSeconds))
      Refuse(fmt::format("a note ends after the {} seconds that a clip may last:", kLongestSeconds), chord);
    // Whole milliseconds, so that notes of one written length are the same tone and are rendered once.
    note.tone.seconds = std::max(std::round(note.tone.seconds * 1000), 1.0) / 1000;
    for (const std::string& word : Split(chord, '+')) {
      const std::vector<std::string> glide = Split(word, '>');
      note.tone.pitch = Pitch(glide.front(), scaleSteps);
      note.tone.endPitch = Pitch(glide.back(), scaleSteps);
      if (score.notes.size() == kMostNotes) Refuse(fmt::format("a clip has more than {} notes, at", kMostNotes), word);
      score.notes.push_back(note);
    }
  }

  int scaleSteps;
  double beatSeconds = 1;
  double offBeat = 0.5;
};

// One for each member of the family, or just the one.
std::vector<ScoreWriter> WritersFor(const std::string& name, const std::vector<std::string>& lines) {
  std::vector<ScoreWriter> writers;
  for (const std::string& line : lines) {
    const std::vector<std::string> words = WordsOf(line);
    if (words.empty() || words[0] != "family") continue;
    for (const std::string& member : Words(words).subspan(1)) {
      const std::vector<std::string> halves = Split(member, '=');
      const int scaleSteps = halves.size() == 2 ? ParseInt(halves[1]).value_or(-1) : -1;
      if (scaleSteps < 0) Refuse(name + ": not a family member:", member);
      if (scaleSteps > kMostScaleSteps)
        Refuse(fmt::format("{}: a family member moves more than {} steps up the scale:", name, kMostScaleSteps),
               member);
      writers.emplace_back(name + halves[0], scaleSteps);
    }
  }
  if (writers.empty()) writers.emplace_back(name, 0);
  return writers;
}

}  // namespace

std::vector<Score> ParseRecipe(const std::string& name, std::string_view text) {
  const std::vector<std::string> lines = Split(text, '\n');
  std::vector<Score> scores;
  for (ScoreWriter& writer : WritersFor(name, lines)) {
    for (size_t i = 0; i < lines.size(); ++i) {
      try {
        writer.ReadLine(WordsOf(lines[i]));
      } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}, line {}: {}", name, i + 1, error.what()));
      }
    }
    if (writer.score.notes.empty()) throw std::runtime_error(name + " has no notes");
    scores.push_back(std::move(writer.score));
  }
  return scores;
}

}  // namespace plosk::synth
