/*
 * Renders sound recipes to samples, compresses them with ffmpeg and records the results in a
 * manifest. PackSounds collects the clips, mixes them in parallel and has ManifestOf derive an
 * entry from the finished samples. A clip whose entry equals the one in the previous manifest, and
 * whose .ogg is still there, is skipped; the others are shared out among a few encoder runs. The
 * batches hold pointers into the clip list, so that list must not grow or move until encoding is
 * over.
 */
#include "sound_pack.hpp"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "common/parallel.hpp"
#include "common/run_program.hpp"
#include "engine/core/json.hpp"
#include "mixdown.hpp"

namespace plosk::synth {
namespace {

// Starting the encoder costs more than encoding a short clip, so each run takes a share of them.
constexpr size_t kEncoderRuns = 4;

struct Clip {
  std::string group;
  Score score;
  std::vector<Frame> frames;

  std::string_view Bytes() const {
    return {reinterpret_cast<const char*>(frames.data()), frames.size() * sizeof(Frame)};
  }
  Path FileIn(const Path& folder) const { return folder / (score.name + ".ogg"); }
};

using Batch = std::vector<const Clip*>;

std::string Read(const Path& file) {
  if (auto text = ReadFile(file)) return *text;
  throw std::runtime_error("cannot read " + file.string());
}

void Write(const Path& file, std::string_view bytes) {
  if (!WriteFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

std::vector<Clip> ReadRecipes(const Path& sources) {
  std::vector<Clip> clips;
  // Going through a set sorts the paths, so the clips come in the same order whatever order the
  // file system lists them in.
  for (const Path& file : std::set<Path>(std::filesystem::recursive_directory_iterator(sources), {})) {
    if (file.extension() != ".sound") continue;
    for (Score& score : ParseRecipe(file.stem(), Read(file))) {
      clips.push_back({.group = file.parent_path().filename(), .score = std::move(score)});
    }
  }
  return clips;
}

// Needs the mixed frames, since both length and digest come from them. Its errors come before
// PackSounds has touched the output folder.
Json ManifestOf(const std::vector<Clip>& clips, const Json& caps) {
  Json manifest = Json::object();
  for (const Clip& clip : clips) {
    if (manifest.contains(clip.score.name)) throw std::runtime_error("two clips are named " + clip.score.name);
    if (!caps.contains(clip.group)) throw std::runtime_error("caps.json lacks the group " + clip.group);
    manifest[clip.score.name] = {{"group", clip.group},
                                 {"cap", caps[clip.group].get<int>()},
                                 {"seconds", static_cast<double>(clip.frames.size()) / kSampleRate},
                                 {"digest", fmt::format("{:016x}", std::hash<std::string_view>{}(clip.Bytes()))}};
  }
  return manifest;
}

// Input i belongs to output i through "-map", so both loops must walk the batch in the same order.
// The raw files are named after the clips, which works because ManifestOf has refused duplicates.
void Encode(const Batch& batch, const Path& out) {
  // With fewer changed clips than encoder runs, some batches stay empty.
  if (batch.empty()) return;
  const TemporaryFolder scratch;
  std::vector<std::string> words = {"ffmpeg", "-nostdin", "-loglevel", "error", "-y"};
  for (const Clip* clip : batch) {
    const Path raw = scratch.path / clip->score.name;
    Write(raw, clip->Bytes());
    words.insert(words.end(), {"-f", "f32le", "-ar", std::to_string(kSampleRate), "-ac", "2", "-i", raw});
  }
  for (size_t i = 0; i < batch.size(); ++i) {
    words.insert(words.end(), {"-map", std::to_string(i), "-c:a", "libvorbis", "-q:a", "4", "-fflags", "+bitexact",
                               absolute(batch[i]->FileIn(out))});
  }
  if (!RunProgram(std::move(words), "ffmpeg")) throw std::runtime_error("cannot compress the sounds");
}

}  // namespace

void PackSounds(const Path& sources, const Path& out) {
  std::vector<Clip> clips = ReadRecipes(sources);
  ForEachInParallel(clips, [](Clip& clip) { clip.frames = MixDown(clip.score); });
  const Json manifest = ManifestOf(clips, Json::parse(Read(sources / "caps.json")));

  const Path manifestFile = out / "sounds.json";
  // A missing manifest reads as an empty object, and malformed text gives a discarded value that
  // contains nothing. Either way every clip counts as changed.
  const Json before = Json::parse(ReadFile(manifestFile).value_or("{}"), nullptr, false);
  std::vector<Batch> batches(kEncoderRuns);
  size_t changed = 0;
  for (const Clip& clip : clips) {
    const std::string& name = clip.score.name;
    if (before.contains(name) && before[name] == manifest[name] && FileExists(clip.FileIn(out))) continue;
    // Deals the clips out in turn: nine changed clips make batches of 3, 2, 2 and 2.
    batches[changed++ % kEncoderRuns].push_back(&clip);
  }

  // The old manifest goes too, so that it never vouches for a file that an interrupted run left half written.
  std::filesystem::create_directories(out);
  for (const Path& file : std::set<Path>(std::filesystem::directory_iterator(out), {})) {
    if (file == manifestFile || (file.extension() == ".ogg" && !manifest.contains(file.stem()))) RemovePath(file);
  }
  ForEachInParallel(batches, [&](const Batch& batch) { Encode(batch, out); });
  Write(manifestFile, manifest.dump(1));
}

}  // namespace plosk::synth
