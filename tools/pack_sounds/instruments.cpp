/*
 * Holds the table of instruments and looks them up by name. The table is constant and lives as
 * long as the program, so the pointers handed out stay valid, and one name gives the same pointer
 * each time. PlayNotes relies on that: Tone compares instruments by pointer, and equal tones are
 * rendered once.
 */
#include "instruments.hpp"

#include <algorithm>

namespace plosk::synth {
namespace {

// An overtone's numbers are ratio, gain and decay: on a 440 Hz note, marimba's second sounds at
// about 1751 Hz with gain 0.3 and falls to 37% in 45 ms. Pairs such as bell's 1 and 1.003 beat
// slowly, there about 1.3 times a second. A name must be one word, and none of family, level,
// reverb, tempo, swing or loop, which ReadLine looks for before it looks for instruments. Fields
// must be given in the order Instrument declares them.
const std::vector<Instrument> kInstruments = {
    // Struck.
    {.name = "marimba", .overtones = {{1, 1, 0.2}, {3.98, 0.3, 0.045}, {9.2, 0.07, 0.012}}},
    {.name = "kalimba", .overtones = {{1, 1, 0.36}, {2, 0.22, 0.2}, {3, 0.07, 0.1}, {5.9, 0.12, 0.025}}},
    {.name = "bell",
     .overtones = {{1, 0.7, 0.4}, {1.003, 0.3, 0.45}, {2, 0.3, 0.28}, {3.01, 0.14, 0.16}, {4.17, 0.09, 0.08}}},
    {.name = "sparkle", .overtones = {{1, 0.8, 0.1}, {1.006, 0.3, 0.13}, {2.76, 0.14, 0.035}}, .attack = 0.001},
    {.name = "coin",
     .overtones = {{1, 0.8, 0.09}, {2.01, 0.3, 0.06}, {2.42, 0.3, 0.04}, {3.87, 0.16, 0.025}},
     .attack = 0.001},
    {.name = "wood", .overtones = {{1, 1, 0.018}, {2.31, 0.45, 0.009}, {3.9, 0.18, 0.005}}, .attack = 0.0007},
    {.name = "pop", .overtones = {{1, 1, 0.03}, {2, 0.12, 0.015}}, .bend = -14, .bendTime = 0.011},
    {.name = "thump", .overtones = {{1, 1, 0.08}, {2, 0.35, 0.045}, {3, 0.14, 0.025}}, .bend = 17, .bendTime = 0.022},

    // Held for the note's length.
    {.name = "pluck",
     .overtones = {{1, 0.8, 0.4}, {2, 0.5, 0.22}, {3, 0.3, 0.12}, {4, 0.16, 0.07}, {5, 0.1, 0.045}, {7, 0.05, 0.02}},
     .release = 0.12},
    {.name = "keys",
     .overtones = {{1, 0.8, 0.9}, {1.002, 0.2, 0.9}, {2, 0.28, 0.5}, {3, 0.08, 0.25}, {7, 0.03, 0.04}},
     .attack = 0.005,
     .release = 0.15},
    {.name = "bass",
     .overtones = {{1, 1, 0.8}, {2, 0.55, 0.35}, {3, 0.25, 0.18}, {4, 0.1, 0.1}},
     .attack = 0.007,
     .release = 0.07},
    {.name = "pad",
     .overtones = {{0.998, 0.3}, {1.001, 0.6}, {1.995, 0.14}, {2.004, 0.18}, {3.003, 0.08}, {3.99, 0.03}},
     .attack = 0.3,
     .release = 0.5},
    {.name = "flute",
     .overtones = {{1, 1}, {2, 0.22}, {3, 0.09}, {4, 0.02}},
     .attack = 0.035,
     .release = 0.09,
     .bend = -0.4,
     .vibrato = 0.12},
    {.name = "horn",
     .overtones = {{1, 0.7}, {2, 0.5}, {3, 0.34, 1.2}, {4, 0.22, 0.7}, {5, 0.13, 0.5}, {6, 0.07, 0.3}, {7, 0.04, 0.2}},
     .attack = 0.022,
     .release = 0.1,
     .bend = -0.8,
     .vibrato = 0.08},
    {.name = "bubble", .overtones = {{1, 1}, {2, 0.1}}, .attack = 0.006, .release = 0.04},
    {.name = "boing",
     .overtones = {{1, 1, 0.25}, {2, 0.3, 0.15}, {3, 0.12, 0.1}},
     .attack = 0.005,
     .release = 0.08,
     .bend = -5,
     .bendTime = 0.04,
     .vibrato = 1.5},

    // Noise.
    {.name = "whoosh", .noise = {.gain = 1, .resonance = 2.5}, .release = 0.005},
    {.name = "burst", .noise = {.gain = 1, .resonance = 0.9, .decay = 0.22}, .release = 0.02},
    {.name = "crunch", .noise = {.gain = 1.6, .resonance = 1.4, .decay = 0.35, .grain = 160}, .release = 0.02},
    {.name = "shaker", .noise = {.gain = 1, .resonance = 2, .decay = 0.25}, .attack = 0.012, .release = 0.02},
};

}  // namespace

const Instrument* FindInstrument(std::string_view name) {
  // The first match wins, so a second entry of the same name is never reached.
  const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
  return found == kInstruments.end() ? nullptr : &*found;
}

}  // namespace plosk::synth
