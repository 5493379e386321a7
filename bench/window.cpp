// What the game costs in a real window, against an empty SDL window of the same size and renderer measured in the same
// run: the time from starting the game as a player does to the first frame of the lobby, and the peak memory while a
// level is played; and how the memory it holds grows over many levels. It needs a display; `./run bench` gives it one
// under Xvfb. With --growth [PASSES] it measures only the growth, over its own number of passes of levels or over so
// many; with --at-rest [LEVEL] only the scenes at rest; with --at-rest-served [LEVEL] the same with the game's server
// and without it, in turns; with --peak only the peak memory, and with --launch only the launch. A LEVEL, there or
// after --also-at-rest for the whole, is taken at rest beside level 12. With --peak-parts ROUNDS [GAME]... the peak is
// taken apart, mapping by mapping, and with --video-stall ROUNDS [GAME]... the first video of a session is timed as it
// is asked for; a GAME is a bench-window of some build, PATH[,NAME=VALUE]..., with settings of its environment.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <thread>

#include <SDL.h>
#include <fmt/ranges.h>

#include "ads/ad_network_manager.hpp"
#include "app/application.hpp"
#include "crosspromo/sdk/cross_promotion_sdk.hpp"
#include "engine/audio/speaker.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/input/input.hpp"
#include "engine/scene.hpp"
#include "engine/ui/button.hpp"
#include "mapping_parts.hpp"
#include "peak_memory.hpp"
#include "platform/platform.hpp"
#include "playtest/driver.hpp"
#include "playtest/level_reader.hpp"
#include "playtest/screen_reader.hpp"
#include "report.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "written_pixels.hpp"

namespace plosk::bench {
namespace {

// Paired starts of the launch, at each of two loads.
constexpr int kRounds = 7;
constexpr std::chrono::milliseconds kSettleAfterEnd{300};
constexpr double kMaxLaunchRatio = 1.3;
constexpr long kMaxExtraMemoryMb = 50;
constexpr double kMaxAreasAtRest = 2.5;
constexpr double kMaxCpuAtRestRatio = 6;
// A scene at rest whose frames take longer than its pace allows saves processor time by showing fewer of them, so it
// must keep nearly the rate that it asks for; the pacing loses a little to the sleeps' lateness.
constexpr double kLeastShareOfPace = .95;
// The pace of an empty window that a still program shows on a display of 60 frames a second, which the ratios against
// the scenes' own paces are also given against.
constexpr int kDisplayRate = 60;

// Scenes that are left at rest, each reached from a fresh profile by the driver's commands. A level is measured
// twice: before its hint, and over the hint, which comes 7.5 s after the board came to rest and swells and wiggles the
// hinted pieces for 2.4 s, once until the next move. Scenes of the same name make one figure, the worse of them.
struct RestScene {
  std::string name;
  std::vector<std::string> commands;
  bool isHinted = false;
};
// Level 12 is an early level with a goal, whose pieces have idle animations; the bench may name another level too, the
// shipped level that draws the most at rest, found by counting them all on the default renderer.
constexpr int kRestLevel = 12;
std::vector<RestScene> RestScenes(int alsoLevel) {
  std::vector<RestScene> scenes{
      {"the lobby with the first day's popup", {"wait 2"}},
      {"the lobby", {"level 1", "autoplay", "wait 6", "tap Skip", "wait 3", "tap Close", "wait 4"}},
  };
  std::vector<int> levels{kRestLevel};
  if (alsoLevel > 0 && alsoLevel != kRestLevel) levels.push_back(alsoLevel);
  for (const int level : levels) {
    const std::string name = fmt::format("level {}", level);
    for (const bool isHinted : {false, true})
      scenes.push_back({name, {"level " + std::to_string(level), "wait 3"}, isHinted});
  }
  return scenes;
}
// The hint's sample, from the frame that shows it, is as long as the hinted pieces move.
constexpr double kHintedSeconds = 2;
constexpr double kHintPatience = 15;
constexpr int kRestRounds = 5;
// Paired runs of the levels against an empty window, for the peak memory.
constexpr int kMemoryRounds = 3;
// Played one after another in one window, each to its result.
constexpr const char* kLevels[] = {"12", "47", "100"};
// For the growth of memory over many levels: early levels, those quickest to enter and leave first, so that SDL's own
// renderer, which takes some 8 s over one, still goes through five in a pass of its time.
constexpr int kGrowthLevels[] = {8, 16, 11, 30, 3, 5, 2, 4, 9, 13, 14, 6, 7, 10, 15, 21, 23, 22, 24, 12};
// The first pass warms up, as the game meets the levels' pieces, sounds and texts for the first time; the levels of the
// first pass are then played round again, 200 levels in all, and the heap sampled after each pass (PrintGrowth).
constexpr int kGrowthPasses = 10;
// SDL's own renderer would take an hour over 200 levels: there the first pass plays as many as it enters in its time,
// and the whole goes six times over those, some 30 levels (in 12 minutes at loads of 20 to 30).
constexpr int kSoftwareGrowthPasses = 6;
constexpr int kGrowthPassSeconds = 40;
// What the bench hands the process that plays the passes for the renderer's own number of them.
constexpr const char* kOwnPasses = "own";
constexpr size_t kMinGrowthLevels = 2;
// Moves played of each level before the player gives up on it: entering and leaving take most of its frames, and a
// whole play would take SDL's own renderer 15 to 40 s. The first play, and after the first pass one in as many plays
// as the pass has levels and one more, goes on to its result instead, so that the result's popups, texts and sounds
// are warmed up in the first pass and met again by a different level each time after it.
constexpr int kGrowthMoves = 1;
// As for the heap without a window: a cache may still take in a new text or two on another pass.
constexpr double kMaxGrowthMb = 1;
// The heap at the end against after the first pass takes in the steps that the heaviest frame drawn so far leaves, 0.3
// to 0.6 MB, which the median step leaves out; a leak confined to a few steps (some levels, a result's popups) shows
// here instead: 300 KB in each of five of the levels after the first pass breaks it, or of three beside those steps.
constexpr double kMaxHighWaterMb = 1.5;
// How long the lobby is left at the end of a pass, in seconds of real time: the sound card lets an effect go within ten
// seconds of its having been unheard for ten, the last of them heard a few frames before the rest begins, and pages
// undrawn for ten seconds of the game's time go too.
constexpr int kLobbyRestSeconds = 21;

// --- The measured processes

// A level played to its result by the automatic player.
void Play(Driver& driver, std::string_view level) {
  for (const std::string& command : {fmt::format("level {}", level), std::string("autoplay")}) {
    const Json answer = driver.Run(command);
    if (!answer["ok"]) throw std::runtime_error(command + ": " + answer.dump());
  }
}

// The session's first video, the rewarded house ad, watched in the lobby to its end and closed, as a player who asks
// for one: its decoder's libraries stay open from then on. The server hands out each placement's ads in turn to every
// game that asks, so a rewarded ad that is a picture is closed and the next one asked for, until a video has played.
void WatchVideo(Driver& driver) {
  constexpr double kLoadPatience = 30, kShowPatience = 10, kPlayPatience = 90;
  constexpr int kTries = 6;
  for (int tries = 0; tries < kTries && !IsMapped("libavcodec"); ++tries) {
    driver.WaitUntil([] { return CrossPromotionSdk::IsLoaded(AdType::Reward); }, kLoadPatience, "rewarded house ad");
    CrossPromotionSdk::Show(AdType::Reward);
    driver.WaitUntil([] { return CrossPromotionSdk::IsShowing(AdType::Reward); }, kShowPatience, "house ad shown");
    const auto closedAtItsEnd = [&] {
      const std::vector<std::string> buttons = screen_reader::TappableButtons();
      if (std::ranges::find(buttons, "CloseHouseAd") != buttons.end())
        driver.Tap(screen_reader::PointOfNode("CloseHouseAd"));
      return !CrossPromotionSdk::IsShowing(AdType::Reward);
    };
    driver.WaitUntil(closedAtItsEnd, kPlayPatience, "the ad's end");
    driver.Wait(kLoadPatience / 10);
  }
  if (!IsMapped("libavcodec")) throw std::runtime_error("no rewarded house ad was a video");
}

// Levels played by the automatic player in a window that draws every frame, with the server at that address, as the
// game is played: its first request, once its first frame is shown, opens the network library and what it links.
// Without one the driver has the network unreachable, and nothing opens it.
int PlayLevels(const std::string& server) {
  SampleResidentMemory(&Speaker::EffectBytesHeld);
  SetConsoleLogLevel(LogLevel::Fault);
  DriverOptions options{.windowed = true};
  if (!server.empty()) options.settings.push_back("backend=" + server);
  Driver driver(std::move(options));
  // Set in a GAME's environment, as `--peak-parts` takes it: the levels after a video, as a player who watched one.
  if (std::getenv("PLOSK_BENCH_VIDEO_FIRST")) WatchVideo(driver);
  for (const char* level : kLevels) Play(driver, level);
  Tell(fmt::format("network {}", IsMapped("libcurl") ? 1 : 0));
  Tell(WindowDescription(Engine::Current().RendererName()));
  Tell(PeakLine());
  Tell(HeapAtPeakLine());
  return 0;
}

// What the player taps after leaving a level: an ad's close, the close of each popup in turn, and should the level have
// ended, the skip of its bonus moves, and its result's popups, which take it back to the lobby. False once there is
// nothing to tap.
bool TapOnTowardsLobby(Driver& driver) {
  // An ad holds the game's input until it is closed; the house ads' own is skipped, or closed once it has played.
  if (Node* close = Platform::Device().Find("CloseAd")) {
    close->Require<Button>().onClick.Emit();
    return true;
  }
  const std::vector<std::string> buttons = screen_reader::TappableButtons();
  const auto tapIfShown = [&](const char* button) {
    if (std::ranges::find(buttons, button) == buttons.end()) return false;
    driver.Tap(screen_reader::PointOfNode(button));
    return true;
  };
  if (tapIfShown("SkipHouseAd") || tapIfShown("CloseHouseAd")) return true;
  if (Input().IsLocked()) return true;
  if (Popup* popup = PopupManager::Instance().CurrentPopup()) {
    popup->OnEventClose();
    return true;
  }
  return tapIfShown("Skip");
}

// Taps the button of that name once it can be tapped, as a popup with it opens.
void TapWhenShown(Driver& driver, const std::string& button) {
  constexpr double kPatience = 10;
  const auto isShown = [&] {
    const std::vector<std::string> buttons = screen_reader::TappableButtons();
    return std::ranges::find(buttons, button) != buttons.end();
  };
  driver.WaitUntil(isShown, kPatience, button);
  driver.Tap(screen_reader::PointOfNode(button));
}

// A few moves of a level, and then out through its settings, as a player who gives up: the level is built, played and
// torn down as in a whole play, in a fraction of the frames, which SDL's own renderer draws slowly. Played `whole`, it
// goes on to its result. True if the level came to its result.
bool PlaySome(Driver& driver, int level, bool whole) {
  const std::string autoplay = whole ? "autoplay" : fmt::format("autoplay {}", kGrowthMoves);
  for (const std::string& command : {fmt::format("level {}", level), autoplay}) {
    const Json answer = driver.Run(command);
    if (!answer["ok"]) throw std::runtime_error(command + ": " + answer.dump());
  }
  if (level_reader::HasResult()) return true;
  for (const char* button : {"Option", "Quit", "OK"}) TapWhenShown(driver, button);
  return false;
}

// The full-screen ads that came up on the way back to the lobby: the house ads' own of each placement, and another
// network's.
struct AdsMet {
  bool interstitial = false, rewarded = false, other = false;
};

// Taps on from wherever leaving a level led until the lobby is shown; with `waitsOutHouseAds`, until no house ad shows
// over it either.
AdsMet BackToLobby(Driver& driver, bool waitsOutHouseAds = false) {
  constexpr double kPatience = 120;
  const SceneControlManager& scenes = SceneControlManager::Instance();
  AdsMet met;
  driver.WaitUntil(
      [&] {
        const bool isHouseAdShown =
            CrossPromotionSdk::IsShowing(AdType::Interstitial) || CrossPromotionSdk::IsShowing(AdType::Reward);
        met.interstitial = met.interstitial || CrossPromotionSdk::IsShowing(AdType::Interstitial);
        met.rewarded = met.rewarded || CrossPromotionSdk::IsShowing(AdType::Reward);
        met.other = met.other || Platform::Device().Find("CloseAd");
        const bool isLobby = scenes.CurrentSceneType == SceneType::Lobby && !scenes.IsLoadingScene &&
                             !(waitsOutHouseAds && isHouseAdShown);
        return TapOnTowardsLobby(driver) ? false : isLobby;
      },
      kPatience, "the lobby");
  return met;
}

// The lobby left a while, as a player looks at it: every effect that the levels played is let go, and so are their
// pages, so that what the process holds is the lobby's own and whatever the levels left behind. At a level's result,
// or in the lobby just after, the heap in use swings by megabytes with what the deal left: effects, decoded sounds and
// pages.
void RestInLobby(Driver& driver) {
  constexpr double kGlance = .25;
  for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kLobbyRestSeconds);
       std::chrono::steady_clock::now() < end;)
    driver.Wait(kGlance);
}

// Where bench-large-blocks is preloaded and PLOSK_BENCH_BLOCKS names a file, appends to it the heap's large blocks
// still held, each with who allocated it, under `label` and the game's own counts: what lies between two rests.
void WriteLargeBlocks(const std::string& label) {
  using Writer = void (*)(const char*, const char*);
  static const auto writer = reinterpret_cast<Writer>(dlsym(RTLD_DEFAULT, "plosk_bench_large_blocks"));
  const char* path = std::getenv("PLOSK_BENCH_BLOCKS");
  if (writer == nullptr || path == nullptr) return;
  const std::string line = fmt::format("{} effects {} shown {}{}", label, Speaker::EffectBytesHeld(),
                                       CrossPromotionSdk::IsShowing(AdType::Interstitial) ? "i" : "-",
                                       CrossPromotionSdk::IsShowing(AdType::Reward) ? "r" : "-");
  writer(path, line.c_str());
}

// Levels played over and over in a window that draws every frame, each for a few moves and back to the lobby, saying
// what memory the process holds in the lobby at rest after each pass; `passes` says how many, or the renderer's own.
int PlayPasses(const std::string& passes, const std::string& server) {
  SetConsoleLogLevel(LogLevel::Fault);
  Driver driver({.windowed = true, .keepsLog = false, .settings = {"backend=" + server}});
  std::vector<int> played;
  size_t plays = 0, results = 0;
  const auto play = [&](int level) {
    results += PlaySome(driver, level, plays % (played.size() + 1) == 0);
    const AdsMet met = BackToLobby(driver);
    // Whether a full-screen ad showed, and whether the video decoder's libraries are open by now, for each play.
    std::string ads = fmt::format("{}{}{}", met.interstitial ? "i" : "", met.rewarded ? "r" : "", met.other ? "o" : "");
    Tell(fmt::format("play {} {} {} {} {}", plays + 1, level, ads.empty() ? "-" : ads, IsMapped("libavcodec") ? 1 : 0,
                     ResidentPartsNow().heapInUseKb));
    WriteLargeBlocks(fmt::format("play {} {} {}", plays + 1, level, ads.empty() ? "-" : ads));
    // The driver keeps the sounds and events for a script to read; nobody reads them here.
    driver.TakeLog();
    ++plays;
  };
  const auto rest = [&] {
    // A house ad offers nothing to tap until its skip or its close shows, and until it is closed it holds its picture,
    // or its video's frame and decoders, over the lobby: a rest taken under it would hold them too. Waiting it out
    // after every play instead would add its seconds to every play that meets one.
    BackToLobby(driver, /*waitsOutHouseAds=*/true);
    RestInLobby(driver);
    const ResidentParts parts = ResidentPartsNow();
    Tell(fmt::format("after {} {} {} {} {}", plays, ResidentMemoryKb(), parts.anonymousKb, parts.fileKb,
                     parts.heapInUseKb));
    WriteLargeBlocks(fmt::format("after {} heap {}", plays, parts.heapInUseKb));
  };
  const bool isSoftware = Engine::Current().RendererName() == "software";
  // The first pass's time runs from the end of its first play, which goes on to its result.
  std::chrono::steady_clock::time_point end;
  for (const int level : kGrowthLevels) {
    if (isSoftware && played.size() >= kMinGrowthLevels && std::chrono::steady_clock::now() >= end) break;
    play(level);
    if (played.empty()) end = std::chrono::steady_clock::now() + std::chrono::seconds(kGrowthPassSeconds);
    played.push_back(level);
  }
  rest();
  const size_t all =
      (passes == kOwnPasses ? isSoftware ? kSoftwareGrowthPasses : kGrowthPasses : std::stoul(passes)) * played.size();
  while (plays < all) {
    play(played[plays % played.size()]);
    if (plays % played.size() == 0) rest();
  }
  Tell(fmt::format("results {}", results));
  Tell(fmt::format("levels {}", fmt::join(played, " ")));
  Tell(WindowDescription(Engine::Current().RendererName()));
  Tell(PeakLine());
  return 0;
}

// A frame paced as the game's own loop paces them, at the rate that the scene asks for, `last` its start.
void PacedStep(std::chrono::steady_clock::time_point& last) {
  using Stopwatch = std::chrono::steady_clock;
  std::this_thread::sleep_until(last + std::chrono::duration_cast<Stopwatch::duration>(
                                           std::chrono::duration<double>(1. / Time().targetFrameRate)));
  const auto now = Stopwatch::now();
  Engine::Current().Step(std::chrono::duration<float>(now - last).count());
  last = now;
}

// A scene at rest in real time, at the frame rate that it asks for: the processor time that a second of it takes, and
// the areas of the window that a frame draws.
// With a server's address, the game asks that server, as a player's game does.
int Rest(const std::string& which, const std::string& alsoLevel, const std::string& server) {
  SetConsoleLogLevel(LogLevel::Fault);
  const RestScene scene = RestScenes(std::stoi(alsoLevel)).at(std::stoul(which));
  DriverOptions options{.windowed = true, .keepsLog = false};
  if (!server.empty()) options.settings.push_back("backend=" + server);
  Driver driver(std::move(options));
  for (const std::string& command : scene.commands) {
    const Json answer = driver.Run(command);
    if (!answer["ok"]) throw std::runtime_error(command + ": " + answer.dump());
  }
  using Stopwatch = std::chrono::steady_clock;
  Engine& engine = Engine::Current();
  auto last = Stopwatch::now();
  const auto frame = [&] { PacedStep(last); };
  // The first second lets what the commands began come to rest, as a player would wait.
  for (const auto end = last + std::chrono::seconds(1); last < end;) frame();
  if (scene.isHinted) {
    bool isHinted = false;
    const LogListener hint([&](LogLevel, std::string_view line) { isHinted = isHinted || line == "ShowHint"; });
    const auto end =
        last + std::chrono::duration_cast<Stopwatch::duration>(std::chrono::duration<double>(kHintPatience));
    while (!isHinted) {
      if (last > end) throw std::runtime_error(fmt::format("{} showed no hint", scene.name));
      frame();
    }
  }
  const double cpuStart = ProcessCpuSeconds();
  const auto wallStart = Stopwatch::now();
  double areas = 0;
  int frames = 0;
  const std::chrono::duration<double> sample(scene.isHinted ? kHintedSeconds : kRestSeconds);
  for (const auto end = wallStart + sample; last < end; ++frames) {
    frame();
    areas += engine.DrawnAreas();
  }
  const double wall = std::chrono::duration<double>(Stopwatch::now() - wallStart).count();
  Tell(WindowDescription(Engine::Current().RendererName()));
  Tell(fmt::format("rest {} {} {} {}", (ProcessCpuSeconds() - cpuStart) / wall, areas / frames, frames / wall,
                   Time().targetFrameRate));
  Tell(PeakLine());
  return 0;
}

// The window areas that a scene at rest draws a frame as the renderer keeps count of them, beside the pixels that the
// driver's rasteriser wrote in the same frames, counted by the driver itself: the check on that bookkeeping. Paced as
// the scene at rest is, over the same stretch, before the hint or from the frame after it.
int CountWrittenPixels(const std::string& which, const std::string& alsoLevel) {
  constexpr int kFrames = 60;
  SetConsoleLogLevel(LogLevel::Fault);
  const RestScene scene = RestScenes(std::stoi(alsoLevel)).at(std::stoul(which));
  Driver driver({.windowed = true, .keepsLog = false});
  for (const std::string& command : scene.commands) {
    const Json answer = driver.Run(command);
    if (!answer["ok"]) throw std::runtime_error(command + ": " + answer.dump());
  }
  Engine& engine = Engine::Current();
  auto last = std::chrono::steady_clock::now();
  for (const auto end = last + std::chrono::seconds(1); last < end;) PacedStep(last);
  if (scene.isHinted) {
    bool isHinted = false;
    const LogListener hint([&](LogLevel, std::string_view line) { isHinted = isHinted || line == "ShowHint"; });
    const auto end = last + std::chrono::seconds(static_cast<int>(kHintPatience));
    while (!isHinted) {
      if (last > end) throw std::runtime_error(fmt::format("{} showed no hint", scene.name));
      PacedStep(last);
    }
  }
  const std::unique_ptr<WrittenPixels> written = WrittenPixels::OnCurrentContext();
  if (!written) throw std::runtime_error("the renderer draws through no OpenGL context that counts samples");
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
  const double window = static_cast<double>(width) * height;
  double kept = 0, counted = 0, mostKept = 0, mostCounted = 0, mostApart = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    written->Begin();
    PacedStep(last);
    const double areas = static_cast<double>(written->End()) / window;
    kept += engine.DrawnAreas() / kFrames;
    counted += areas / kFrames;
    mostKept = std::max(mostKept, engine.DrawnAreas());
    mostCounted = std::max(mostCounted, areas);
    mostApart = std::max(mostApart, std::abs(areas - engine.DrawnAreas()));
  }
  Tell(WindowDescription(engine.RendererName()));
  Tell(fmt::format("written {} {} {} {} {} {}", kept, counted, mostKept, mostCounted, mostApart, kFrames));
  Tell(PeakLine());
  return 0;
}

// The lobby at rest in real time, at its own pace, until the house ads have loaded, and then the rewarded video asked
// for, as a tap on a button that offers one asks: how long the game's thread was held from the last frame before the
// tap to the first that shows the ad, and how long the ad took to come up.
int StallAtVideo(const std::string& server) {
  SampleResidentMemory();
  SetConsoleLogLevel(LogLevel::Fault);
  Driver driver({.windowed = true, .keepsLog = false, .settings = {"backend=" + server}});
  double preparedMs = -1;
  const LogListener preparation([&](LogLevel, std::string_view line) {
    constexpr std::string_view kPrepared = "[ZCrossPromotionUI.PrepareToShow]";
    const size_t in = line.rfind(" in ");
    if (line.starts_with(kPrepared) && in != std::string_view::npos)
      preparedMs = std::stod(std::string(line.substr(in + 4)));
  });
  using Stopwatch = std::chrono::steady_clock;
  const auto milliseconds = [](Stopwatch::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
  };
  auto last = Stopwatch::now();
  std::vector<Stopwatch::time_point> frameEnds;
  const auto frame = [&] {
    PacedStep(last);
    frameEnds.push_back(Stopwatch::now());
  };
  constexpr double kPatience = 30, kSettle = 2, kShowPatience = 5;
  const auto framesFor = [&](double seconds, const std::function<bool()>& until, std::string_view what) {
    const auto end =
        Stopwatch::now() + std::chrono::duration_cast<Stopwatch::duration>(std::chrono::duration<double>(seconds));
    while (!until()) {
      if (Stopwatch::now() > end) throw std::runtime_error(fmt::format("no {} within {} s", what, seconds));
      frame();
    }
  };
  framesFor(kPatience, [] { return CrossPromotionSdk::IsLoaded(AdType::Reward); }, "rewarded house ad");
  const auto settled = Stopwatch::now() + std::chrono::seconds(static_cast<int>(kSettle));
  framesFor(kSettle + 1, [&] { return Stopwatch::now() >= settled; }, "settling");
  std::vector<double> gaps;
  const size_t settleFrames = std::min(frameEnds.size() - 1, static_cast<size_t>(kSettle * Time().targetFrameRate));
  for (size_t index = frameEnds.size() - 1 - settleFrames; index + 1 < frameEnds.size(); ++index)
    gaps.push_back(milliseconds(frameEnds[index + 1] - frameEnds[index]));
  std::ranges::sort(gaps);
  const size_t before = frameEnds.size() - 1;
  const auto tapped = Stopwatch::now();
  AdNetworkManager::Instance().Show(AdType::Reward, [](bool) {});
  const double callMs = milliseconds(Stopwatch::now() - tapped);
  // An ad shown within the call is drawn by the next frame.
  frame();
  framesFor(kShowPatience, [] { return CrossPromotionSdk::IsShowing(AdType::Reward); }, "house ad shown");
  double longestGapMs = 0;
  for (size_t index = before; index + 1 < frameEnds.size(); ++index)
    longestGapMs = std::max(longestGapMs, milliseconds(frameEnds[index + 1] - frameEnds[index]));
  Tell(fmt::format("stall {} {} {} {} {} {}", callMs, longestGapMs, milliseconds(frameEnds.back() - tapped), preparedMs,
                   gaps[gaps.size() / 2], gaps.back()));
  Tell(WindowDescription(Engine::Current().RendererName()));
  Tell(PeakLine());
  return 0;
}

// --- The bench

// What the process held at rest after so many levels, in kilobytes.
struct AfterLevels {
  int levels = 0;
  long residentKb = 0;
  ResidentParts parts;
};

// In kilobytes: what malloc's arena took from the system, what of that is in use and free, its blocks mapped on their
// own, and of the heap, the decoded sound effects.
struct HeapNearPeak {
  long arenaKb = 0, inUseKb = 0, freeKb = 0, mappedKb = 0, soundsKb = 0;
};

struct Measured {
  double frameSeconds = 0;
  // At rest: processor seconds a second, window areas a frame, frames a second, and those that the scene asked for.
  double cpu = 0;
  double areas = 0;
  double rate = 0;
  int pace = 0;
  std::string window;
  // The peak, and the kernel's high-water mark alone, which it takes in.
  long peakKb = 0, highWaterKb = 0;
  std::vector<AfterLevels> afterLevels;
  // Of each play of the passes: the full-screen ads met on the way back to the lobby, "i", "r" and "o" for the house
  // ads' interstitial and rewarded placements and another network's, or "-" for none; whether the video decoder's
  // libraries were open at its end, and the heap in use there.
  struct Play {
    int play = 0, level = 0;
    std::string ads;
    bool isDecoderOpen = false;
    long heapInUseKb = 0;
  };
  std::vector<Play> plays;
  std::string levels;
  int results = 0;
  // At rest, window areas a frame as the renderer counts them and as the rasteriser wrote them: the means, the most
  // in a frame of each, and the most that a frame's two differed.
  struct {
    double kept = 0, counted = 0, mostKept = 0, mostCounted = 0, mostApart = 0;
    int frames = 0;
  } written;
  // The network library was open at the end of the level run.
  bool isNetworkOpen = false;
  // The heap near the peak, where the program reports it.
  HeapNearPeak heap;
  // As the first video of a session was asked for, in milliseconds: how long the call that asked took, the longest
  // time between two frames from the last before it to the first that showed the ad, the time from the call to that
  // frame, the preparation's own time as the game logged it, and the median and the longest time between frames over
  // the two seconds before the call.
  struct {
    double callMs = 0, longestGapMs = 0, upAfterMs = 0, preparedMs = 0, usualGapMs = 0, longestBeforeMs = 0;
  } stall;
};

// A program started with descriptor 3 as its report, and the end that the report is read from.
struct Started {
  pid_t pid = 0;
  int report = -1;
};

Started StartReporting(const Path& program, const std::vector<std::string>& arguments, char* const* environment) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  std::vector<char*> line{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) line.push_back(const_cast<char*>(argument.c_str()));
  line.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // Either end may already be descriptor 3; a stray write to the window system's socket would hang it.
    if (ends[1] == kReportDescriptor) {
      fcntl(ends[1], F_SETFD, 0);
    } else {
      dup2(ends[1], kReportDescriptor);
    }
    execve(program.c_str(), line.data(), environment);
    _exit(127);
  }
  close(ends[1]);
  return {child, ends[0]};
}

// The next line of a report, false at its end.
bool ReadLine(int report, std::string& line) {
  line.clear();
  for (char c; read(report, &c, 1) == 1;) {
    if (c == '\n') return true;
    line += c;
  }
  return !line.empty();
}

// Starts the program with descriptor 3 as its report, and reads the report to its end; `watched`, if given, is what a
// watcher from outside saw at its peak.
Measured Measure(const Path& program, const std::vector<std::string>& arguments, char* const* environment = environ,
                 AtPeak* watched = nullptr) {
  const auto [child, report] = StartReporting(program, arguments, environment);
  std::optional<PeakWatcher> watcher;
  if (watched) watcher.emplace(child);
  Measured measured;
  for (std::string line; ReadLine(report, line);) {
    if (line.starts_with("frame")) {
      measured.window = line.substr(6);
    } else if (line.starts_with("rest")) {
      std::istringstream(line.substr(5)) >> measured.cpu >> measured.areas >> measured.rate >> measured.pace;
    } else if (line.starts_with("after")) {
      AfterLevels& after = measured.afterLevels.emplace_back();
      std::istringstream(line.substr(6)) >> after.levels >> after.residentKb >> after.parts.anonymousKb >>
          after.parts.fileKb >> after.parts.heapInUseKb;
    } else if (line.starts_with("play")) {
      Measured::Play& play = measured.plays.emplace_back();
      std::istringstream(line.substr(5)) >> play.play >> play.level >> play.ads >> play.isDecoderOpen >>
          play.heapInUseKb;
    } else if (line.starts_with("results")) {
      measured.results = std::stoi(line.substr(8));
    } else if (line.starts_with("levels")) {
      measured.levels = line.substr(7);
    } else if (line.starts_with("network")) {
      measured.isNetworkOpen = line.substr(8) == "1";
    } else if (line.starts_with("peak")) {
      std::istringstream(line.substr(5)) >> measured.peakKb >> measured.highWaterKb;
    } else if (line.starts_with("heap")) {
      std::istringstream(line.substr(5)) >> measured.heap.arenaKb >> measured.heap.inUseKb >> measured.heap.freeKb >>
          measured.heap.mappedKb >> measured.heap.soundsKb;
    } else if (line.starts_with("written")) {
      std::istringstream(line.substr(8)) >> measured.written.kept >> measured.written.counted >>
          measured.written.mostKept >> measured.written.mostCounted >> measured.written.mostApart >>
          measured.written.frames;
    } else if (line.starts_with("stall")) {
      std::istringstream(line.substr(6)) >> measured.stall.callMs >> measured.stall.longestGapMs >>
          measured.stall.upAfterMs >> measured.stall.preparedMs >> measured.stall.usualGapMs >>
          measured.stall.longestBeforeMs;
    }
  }
  if (watcher) *watched = watcher->Stop();
  close(report);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || measured.peakKb == 0)
    throw std::runtime_error(
        fmt::format("{} {} did not finish its run", program.filename().string(), fmt::join(arguments, " ")));
  return measured;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// How busy the machine is, as /proc/loadavg tells it.
struct Load {
  double average = 0;
  // Threads running or ready to run at this moment, on all the cores.
  int runnable = 0;
};

Load LoadNow() {
  std::ifstream file("/proc/loadavg");
  Load load;
  double longer = 0;
  file >> load.average >> longer >> longer >> load.runnable;
  return load;
}

// Each scene at rest against the empty window, in turns; the figures are medians of the rounds, and each ratio is
// taken against the empty window of its own round, paced as the scene is: the mark is on what the scene draws and
// updates beyond a bare present, which a slower pace would otherwise meet by showing fewer frames. The ratio against
// an empty window at 60 frames a second, as a still program shows it, is given beside it. The rasteriser's threads
// share the machine with whatever else runs, so the note gives the ratios' spread and the load.
void CompareRest(const Path& empty, const Path& self, int alsoLevel) {
  const std::vector<RestScene> restScenes = RestScenes(alsoLevel);
  struct Scene {
    std::vector<double> ratios, displayRatios, areas, rates;
    int pace = 0;
  };
  std::vector<Scene> scenes(restScenes.size());
  std::map<int, std::vector<double>> emptyCpu;
  const Load before = LoadNow();
  for (int round = 0; round < kRestRounds; ++round) {
    // The empty window at each pace once a round, the first time a scene of the round asks for it.
    std::map<int, double> emptyThisRound;
    const auto emptyAt = [&](int rate) {
      if (!emptyThisRound.contains(rate)) {
        emptyThisRound[rate] = Measure(empty, {"--rest", std::to_string(rate)}).cpu;
        emptyCpu[rate].push_back(emptyThisRound[rate]);
      }
      return emptyThisRound[rate];
    };
    emptyAt(kDisplayRate);
    for (size_t index = 0; index < restScenes.size(); ++index) {
      const Measured measured = Measure(self, {"--rest", std::to_string(index), std::to_string(alsoLevel)});
      Scene& scene = scenes[index];
      scene.pace = measured.pace;
      scene.ratios.push_back(measured.cpu / emptyAt(measured.pace));
      scene.displayRatios.push_back(measured.cpu / emptyAt(kDisplayRate));
      scene.areas.push_back(measured.areas);
      scene.rates.push_back(measured.rate);
    }
  }
  const Load after = LoadNow();
  const auto label = [&](size_t index) {
    return fmt::format("{}{}", restScenes[index].name, restScenes[index].isHinted ? " with its hint" : "");
  };
  std::vector<std::string> spreads, displayRatios, emptyShares;
  for (size_t index = 0; index < restScenes.size(); ++index) {
    const Scene& scene = scenes[index];
    const auto [least, most] = std::ranges::minmax(scene.ratios);
    spreads.push_back(fmt::format("{} {:.1f} to {:.1f}", label(index), least, most));
    displayRatios.push_back(fmt::format("{} {:.1f}", label(index), Median(scene.displayRatios)));
  }
  for (size_t first = 0; first < restScenes.size(); ++first) {
    const std::string_view name = restScenes[first].name;
    const auto earlier = std::span(restScenes).first(first);
    if (std::ranges::any_of(earlier, [&](const RestScene& other) { return other.name == name; })) continue;
    // The worse of the scene's samples, each the median of its rounds.
    double drawn = 0, ratio = 0, rate = std::numeric_limits<double>::max();
    std::vector<std::string> each;
    for (size_t index = first; index < restScenes.size(); ++index) {
      if (restScenes[index].name != name) continue;
      const Scene& scene = scenes[index];
      const double sceneDrawn = Median(scene.areas), sceneRatio = Median(scene.ratios), sceneRate = Median(scene.rates);
      drawn = std::max(drawn, sceneDrawn);
      ratio = std::max(ratio, sceneRatio);
      rate = std::min(rate, sceneRate);
      each.push_back(fmt::format("{} {:.2f} areas, {:.1f} x, {:.1f} frames a second",
                                 restScenes[index].isHinted ? "over its hint" : "before its hint", sceneDrawn,
                                 sceneRatio, sceneRate));
    }
    const int pace = scenes[first].pace;
    PrintFigure(fmt::format("{} at rest: areas a frame", name), fmt::format("{:.2f}", drawn),
                fmt::format("<= {}", kMaxAreasAtRest), drawn <= kMaxAreasAtRest);
    PrintFigure("  its processor time, against an empty window", fmt::format("{:.1f} x", ratio),
                fmt::format("<= {} x", kMaxCpuAtRestRatio), ratio <= kMaxCpuAtRestRatio);
    const double leastRate = kLeastShareOfPace * pace;
    PrintFigure(fmt::format("  its frames a second, at a pace of {}", pace), fmt::format("{:.1f}", rate),
                fmt::format(">= {:.1f}", leastRate), rate >= leastRate);
    if (each.size() > 1)
      PrintNote(fmt::format("the worse of {}; {} s over the hint from the frame after it shows, {} s before it",
                            fmt::join(each, "; "), kHintedSeconds, kRestSeconds));
  }
  for (const auto& [rate, cpu] : emptyCpu)
    emptyShares.push_back(fmt::format("{:.1f} % of a core at {} frames a second", Median(cpu) * 100, rate));
  PrintNote(
      fmt::format("each against an empty window at the scene's own pace, which takes {}; medians of {} rounds of {} s",
                  fmt::join(emptyShares, ", "), kRestRounds, kRestSeconds));
  PrintNote(fmt::format("against the empty window at {} frames a second, as a still program shows it: {} times",
                        kDisplayRate, fmt::join(displayRatios, ", ")));
  PrintNote(
      fmt::format("the rounds' processor time against the empty window's: {}; load average {:.1f} as they "
                  "began and {:.1f} at their end, {} and {} threads running",
                  fmt::join(spreads, ", "), before.average, after.average, before.runnable, after.runnable));
}

// --- The launch

// Keeps so many threads spinning at normal priority while it lives, as other programs would on a busy machine.
class BusyThreads {
 public:
  explicit BusyThreads(unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
      spinners.emplace_back([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
        }
      });
    }
  }

 private:
  std::vector<std::jthread> spinners;
};

struct Launches {
  // Of each round: the game's time to its first frame over the empty window's.
  std::vector<double> ratios, emptySeconds, gameSeconds;
  // Threads running on the machine as each round began.
  std::vector<double> runnable;
  Measured emptyWindow, game;
};

Path Program(std::string_view name);

// A program started as a player starts it, on a fresh profile and with the first frame's teller preloaded, timed from
// its start to its first frame shown, and then ended, as nothing more of it is measured. The game's first frame is the
// lobby's.
Measured TimeFirstFrame(const Path& program) {
  const TemporaryFolder profile;
  std::vector<std::string> settings{"LD_PRELOAD=" + Program("libbench-first-frame.so").string(),
                                    "XDG_DATA_HOME=" + profile.path.string()};
  std::vector<char*> environment;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view name(*variable, std::strcspn(*variable, "="));
    if (name != "LD_PRELOAD" && name != "XDG_DATA_HOME") environment.push_back(*variable);
  }
  for (std::string& setting : settings) environment.push_back(setting.data());
  environment.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const auto [child, report] = StartReporting(program, {}, environment.data());
  Measured measured;
  for (std::string line; measured.window.empty() && ReadLine(report, line);) {
    if (!line.starts_with("frame")) continue;
    measured.frameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    measured.window = line.substr(6);
  }
  kill(child, SIGKILL);
  close(report);
  waitpid(child, nullptr, 0);
  // A start right after a program was ended came some 35 ms later than one after a pause.
  std::this_thread::sleep_for(kSettleAfterEnd);
  if (measured.window.empty()) throw std::runtime_error(fmt::format("{} showed no frame", program.filename().string()));
  return measured;
}

// An empty window and the game started back to back in each round, which of them goes first turning each round, so
// that a change in the machine's load falls on both alike.
Launches TimeLaunches(const Path& empty, const Path& game) {
  Launches launches;
  for (int round = 0; round < kRounds; ++round) {
    launches.runnable.push_back(LoadNow().runnable);
    if (round % 2 == 0) launches.emptyWindow = TimeFirstFrame(empty);
    launches.game = TimeFirstFrame(game);
    if (round % 2 == 1) launches.emptyWindow = TimeFirstFrame(empty);
    launches.emptySeconds.push_back(launches.emptyWindow.frameSeconds);
    launches.gameSeconds.push_back(launches.game.frameSeconds);
    launches.ratios.push_back(launches.game.frameSeconds / launches.emptyWindow.frameSeconds);
  }
  return launches;
}

void PrintLaunch(std::string_view figure, const Launches& launches, std::string_view load) {
  const double ratio = Median(launches.ratios);
  PrintFigure(figure, fmt::format("{:.2f} x", ratio), fmt::format("<= {} x", kMaxLaunchRatio),
              ratio <= kMaxLaunchRatio);
  PrintNote(fmt::format("{:.3f} s against {:.3f} s for the empty window; {}, {:.0f} threads running",
                        Median(launches.gameSeconds), Median(launches.emptySeconds), load, Median(launches.runnable)));
  // In the order the rounds ran, so that a reader sees the spread and whether it drifted with the load.
  std::vector<std::string> rounds;
  for (const double each : launches.ratios) rounds.push_back(fmt::format("{:.2f}", each));
  const auto [least, most] = std::ranges::minmax(launches.ratios);
  PrintNote(fmt::format("the rounds' ratios {} x, {:.2f} to {:.2f}", fmt::join(rounds, ", "), least, most));
}

// The game's server, run as a player's game meets it, in a process of its own so that its memory is not the game's;
// ended with this object.
class Server {
 public:
  explicit Server(const Path& program, const Path& contentFolder = PLOSK_BENCH_CONTENT) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string content = contentFolder.string(), folder = state.path.string();
    child = fork();
    if (child == 0) {
      dup2(ends[1], STDOUT_FILENO);
      execl(program.c_str(), program.c_str(), content.c_str(), folder.c_str(), "0", nullptr);
      _exit(127);
    }
    close(ends[1]);
    std::string line;
    while (ReadLine(ends[0], line) && !line.starts_with("listening on ")) {
    }
    close(ends[0]);
    if (!line.starts_with("listening on ")) {
      Stop();
      throw std::runtime_error("the backend did not start");
    }
    url = line.substr(std::strlen("listening on "));
  }
  ~Server() { Stop(); }
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  const std::string& Url() const { return url; }

 private:
  void Stop() {
    if (child <= 0) return;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    child = 0;
  }

  const TemporaryFolder state;
  pid_t child = 0;
  std::string url;
};

struct Peaks {
  // Of each round, in megabytes: the game's peak while it plays the levels, the empty window's, and the difference.
  std::vector<double> game, emptyWindow, extra;
  // The same of the kernel's high-water marks alone.
  std::vector<double> gameHighWater, emptyHighWater;
  // Rounds whose level run had the network library open by its end.
  int networked = 0;
  Measured level;
};

// The levels and an empty window run back to back in each round, which of them goes first turning each round, as the
// launch's are.
Peaks ComparePeaks(const Path& empty, const Path& self) {
  const auto megabytes = [](long kilobytes) { return static_cast<double>(kilobytes) / 1024; };
  const Server server(Program("quendle-plosk-backend"));
  Peaks peaks;
  for (int round = 0; round < kMemoryRounds; ++round) {
    Measured emptyWindow;
    if (round % 2 == 0) emptyWindow = Measure(empty, {"--peak"});
    peaks.level = Measure(self, {"--levels", server.Url()});
    if (round % 2 == 1) emptyWindow = Measure(empty, {"--peak"});
    peaks.networked += peaks.level.isNetworkOpen;
    peaks.game.push_back(megabytes(peaks.level.peakKb));
    peaks.emptyWindow.push_back(megabytes(emptyWindow.peakKb));
    peaks.gameHighWater.push_back(megabytes(peaks.level.highWaterKb));
    peaks.emptyHighWater.push_back(megabytes(emptyWindow.highWaterKb));
    peaks.extra.push_back(peaks.game.back() - peaks.emptyWindow.back());
  }
  return peaks;
}

void PrintPeaks(const Peaks& peaks) {
  const double extra = Median(peaks.extra);
  PrintValue("peak memory in a level", fmt::format("{:.1f} MB", Median(peaks.game)));
  PrintValue("  an empty window", fmt::format("{:.1f} MB", Median(peaks.emptyWindow)));
  PrintFigure("  the difference", fmt::format("{:.1f} MB", extra), fmt::format("<= {} MB", kMaxExtraMemoryMb),
              extra <= kMaxExtraMemoryMb);
  PrintNote(fmt::format(
      "levels {}, {} and {} played to their results in one window; medians of {} rounds, each the "
      "levels and an empty window run back to back, the difference taken within each round; from "
      "{:.1f} to {:.1f} MB",
      kLevels[0], kLevels[1], kLevels[2], kMemoryRounds, std::ranges::min(peaks.extra), std::ranges::max(peaks.extra)));
  PrintNote(fmt::format(
      "the game asking its server, run in a process of its own, as a player's game does; the network library open in "
      "{} of the {} rounds' level runs",
      peaks.networked, kMemoryRounds));
  PrintNote(fmt::format(
      "each peak the higher of the resident set sampled every few milliseconds and the kernel's high-water mark at the "
      "end, which alone gave {:.1f} MB and {:.1f} MB for the empty window",
      Median(peaks.gameHighWater), Median(peaks.emptyHighWater)));
}

// How much more the process held at rest after one pass than after an earlier one, in MB.
struct Growth {
  double resident = 0, anonymous = 0, heapInUse = 0, files = 0;
};

Growth GrowthBetween(const AfterLevels& from, const AfterLevels& to) {
  const auto megabytes = [](long kilobytes) { return static_cast<double>(kilobytes) / 1024; };
  return {.resident = megabytes(to.residentKb - from.residentKb),
          .anonymous = megabytes(to.parts.anonymousKb - from.parts.anonymousKb),
          .heapInUse = megabytes(to.parts.heapInUseKb - from.parts.heapInUseKb),
          .files = megabytes(to.parts.fileKb - from.parts.fileKb)};
}

// The full-screen ads that the passes met, each with the heap in use after the play before it and after its own, not at
// rest; and the play by which the video decoder's libraries were first open.
void PrintAdsMet(const std::vector<Measured::Play>& plays) {
  const std::map<char, std::string_view> names{
      {'i', "the house interstitial"}, {'r', "the house rewarded video"}, {'o', "another network's"}};
  const auto heapMb = [](const Measured::Play& play) { return static_cast<double>(play.heapInUseKb) / 1024; };
  // The first few, as a long run may meet an ad after nearly every play.
  constexpr size_t kMostAdsListed = 8;
  std::vector<std::string> met;
  size_t unlisted = 0;
  for (size_t index = 0; index < plays.size(); ++index) {
    const Measured::Play& play = plays[index];
    if (play.ads == "-") continue;
    if (met.size() == kMostAdsListed) {
      ++unlisted;
      continue;
    }
    std::vector<std::string_view> ads;
    for (const char ad : play.ads) ads.push_back(names.at(ad));
    met.push_back(fmt::format("after play {} (level {}) {}, the heap {:.2f} to {:.2f} MB", play.play, play.level,
                              fmt::join(ads, " and "), index > 0 ? heapMb(plays[index - 1]) : 0, heapMb(play)));
  }
  // A short run's plays one by one, where a step between two rests can be laid on the plays within it.
  constexpr size_t kMostPlaysListed = 40;
  if (plays.size() <= kMostPlaysListed) {
    std::vector<std::string> heap;
    for (const Measured::Play& play : plays) heap.push_back(fmt::format("{:.2f}", heapMb(play)));
    PrintNote(fmt::format("the heap in use at the end of each play, not at rest: {} MB", fmt::join(heap, ", ")));
  }
  const auto opened = std::ranges::find_if(plays, &Measured::Play::isDecoderOpen);
  PrintNote(fmt::format(
      "full-screen ads on the way back to the lobby: {}; the video decoder's libraries {}",
      met.empty() ? std::string("none")
                  : fmt::format("{}{}", fmt::join(met, "; "),
                                unlisted > 0 ? fmt::format("; and after {} plays more", unlisted) : ""),
      opened == plays.end() ? std::string("never opened") : fmt::format("open from play {} on", opened->play)));
}

// The heap in use from the first pass on, each sample taken in the lobby at rest after a pass. It holds the
// renderer's textures, the driver's buffers and the decoded sounds too, and some of those buffers keep the room of
// the heaviest frame drawn so far, so the heap rises in a step or two wherever a frame heavier than any before it
// falls, and then holds; the resident set moves by a megabyte or more from one rest to the next with the heap's free
// pages, as they are given back or touched again. A leak shows in every step instead, as each pass plays each of its
// levels once, so the figure is the median step between samples, times the steps: what grows with the levels,
// whichever passes the heaviest frames fall in. The slope fitted to every sample, which takes in those steps, is given
// beside it, and the last and the highest sample against the lowest; the last sample against the first has a mark of
// its own, for a leak that only a few steps meet.
void PrintGrowth(const Measured& passes, double seconds) {
  const std::vector<AfterLevels>& samples = passes.afterLevels;
  const AfterLevels &first = samples.front(), &last = samples.back();
  const auto heapMb = [](const AfterLevels& after) { return static_cast<double>(after.parts.heapInUseKb) / 1024; };
  double meanLevels = 0, meanHeap = 0;
  for (const AfterLevels& after : samples) {
    meanLevels += after.levels / static_cast<double>(samples.size());
    meanHeap += heapMb(after) / static_cast<double>(samples.size());
  }
  double covariance = 0, variance = 0;
  for (const AfterLevels& after : samples) {
    covariance += (after.levels - meanLevels) * (heapMb(after) - meanHeap);
    variance += (after.levels - meanLevels) * (after.levels - meanLevels);
  }
  const int span = last.levels - first.levels;
  const double fitted = variance > 0 ? covariance / variance * span : 0;
  std::vector<double> steps;
  for (size_t index = 1; index < samples.size(); ++index)
    steps.push_back(heapMb(samples[index]) - heapMb(samples[index - 1]));
  // Of an even number of steps, as of a short run's, the mean of the middle two.
  std::ranges::sort(steps);
  const size_t middle = steps.size() / 2;
  const double medianStep = steps.empty()      ? 0
                            : steps.size() % 2 ? steps[middle]
                                               : (steps[middle - 1] + steps[middle]) / 2;
  const double growth = medianStep * static_cast<double>(steps.size());
  PrintFigure(fmt::format("heap in use's growth over {} levels", last.levels), fmt::format("{:+.2f} MB", growth),
              fmt::format("<= {} MB", kMaxGrowthMb), growth <= kMaxGrowthMb);
  // A run whose samples jump between two levels passes the median step; the spread of the samples shows it.
  const auto [lowest, highest] = std::ranges::minmax(samples, {}, heapMb);
  PrintNote(
      fmt::format("the median step of the heap in use between samples after every {} levels, times the {} step{} "
                  "of the {} levels after the first {}; the slope fitted to the samples over them {:+.2f} MB; the "
                  "last sample {:+.2f} MB and the highest {:+.2f} against the lowest",
                  first.levels, steps.size(), steps.size() == 1 ? "" : "s", span, first.levels, fitted,
                  heapMb(last) - heapMb(lowest), heapMb(highest) - heapMb(lowest)));
  const Growth between = GrowthBetween(first, last);
  PrintFigure("  the heap at the end against after the first pass", fmt::format("{:+.2f} MB", between.heapInUse),
              fmt::format("<= {} MB", kMaxHighWaterMb), between.heapInUse <= kMaxHighWaterMb);
  std::vector<std::string> levels, heap;
  for (const AfterLevels& after : samples) {
    levels.push_back(std::to_string(after.levels));
    heap.push_back(fmt::format("{:.2f}", heapMb(after)));
  }
  PrintNote(fmt::format("the heap in use after {} levels: {} MB", fmt::join(levels, ", "), fmt::join(heap, ", ")));
  const int wholeSeconds = static_cast<int>(seconds);
  PrintNote(fmt::format(
      "levels {} played in turn, {} in all, in one window that draws every frame, each for {} move{} and then left "
      "for the lobby, but {} played to their results, in {} min {} s with the rests",
      passes.levels, last.levels, kGrowthMoves, kGrowthMoves == 1 ? "" : "s", passes.results, wholeSeconds / 60,
      wholeSeconds % 60));
  PrintNote(
      fmt::format("the resident set {:+.2f} MB, its anonymous pages {:+.2f} MB and mapped files {:+.2f} MB, the last "
                  "against the first; {:.1f} MB resident at the end",
                  between.resident, between.anonymous, between.files, static_cast<double>(last.residentKb) / 1024));
  PrintAdsMet(passes.plays);
}

// The passes of levels, with the game's server as for the peak, and how long they took in all.
void MeasurePasses(const Path& self, const std::string& passes) {
  const Server server(Program("quendle-plosk-backend"));
  const auto start = std::chrono::steady_clock::now();
  const Measured measured = Measure(self, {"--passes", passes.empty() ? kOwnPasses : passes, server.Url()});
  PrintGrowth(measured, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// This program, which measures itself in the processes it starts.
Path Self() { return std::filesystem::read_symlink("/proc/self/exe"); }

// The programs beside this one.
Path Program(std::string_view name) { return Self().parent_path() / name; }

// Xvfb has no sound card; a device that plays to nowhere still runs the game's mixer as a real one would.
void PlayToNowhere() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

int MeasureGrowth(const std::string& passes) {
  PlayToNowhere();
  MeasurePasses(Self(), passes);
  return 0;
}

int CompareAtRest(int alsoLevel) {
  PlayToNowhere();
  CompareRest(Program("bench-empty-window"), Self(), alsoLevel);
  return 0;
}

// Each scene at rest once, its window areas as the renderer counts them beside the pixels that the rasteriser wrote.
int CompareWrittenPixels(int alsoLevel) {
  PlayToNowhere();
  const std::vector<RestScene> scenes = RestScenes(alsoLevel);
  const Load before = LoadNow();
  std::string window;
  for (size_t index = 0; index < scenes.size(); ++index) {
    const Measured measured = Measure(Self(), {"--written", std::to_string(index), std::to_string(alsoLevel)});
    const auto& written = measured.written;
    window = measured.window;
    PrintNote(fmt::format(
        "{}{} at rest, window areas a frame: {:.3f} as the renderer counts them, {:.3f} as the rasteriser wrote "
        "them; the most in a frame {:.3f} and {:.3f}, the two apart by {:.3f} at the most",
        scenes[index].name, scenes[index].isHinted ? " with its hint" : "", written.kept, written.counted,
        written.mostKept, written.mostCounted, written.mostApart));
  }
  PrintNote(
      fmt::format("the pixels written counted by the driver, an occlusion query around each of {} frames, "
                  "window {}; load average {:.1f} as they began and {:.1f} at their end",
                  60, window, before.average, LoadNow().average));
  return 0;
}

// Each scene at rest with the game's server and without it, in turns within each round, each against the empty window
// of its round at the scene's pace: whether the server's being there changes what a scene at rest costs.
// `only` names the scenes to take by their places in RestScenes, as "0,1,2", or takes them all when empty.
int CompareServedAtRest(int alsoLevel, const std::string& only) {
  PlayToNowhere();
  const Path empty = Program("bench-empty-window"), self = Self();
  const Server server(Program("quendle-plosk-backend"));
  const std::vector<RestScene> restScenes = RestScenes(alsoLevel);
  std::vector<size_t> taken;
  for (size_t index = 0; index < restScenes.size(); ++index) {
    if (only.empty() || std::ranges::count(Split(only, ','), std::to_string(index)) > 0) taken.push_back(index);
  }
  struct Side {
    std::vector<double> ratios, areas, rates;
  };
  // Without the server, then with it, for each scene; and the rounds' ratios of its processor time with to without.
  std::vector<std::array<Side, 2>> scenes(restScenes.size());
  std::vector<std::vector<double>> withAgainstWithout(restScenes.size());
  const Load before = LoadNow();
  for (int round = 0; round < kRestRounds; ++round) {
    std::map<int, double> emptyAt;
    for (const int pace : {30, 50}) emptyAt[pace] = Measure(empty, {"--rest", std::to_string(pace)}).cpu;
    for (const size_t index : taken) {
      std::array<double, 2> cpu{};
      for (const int turn : {0, 1}) {
        const bool served = (turn + round) % 2 == 1;
        std::vector<std::string> arguments{"--rest", std::to_string(index), std::to_string(alsoLevel)};
        if (served) arguments.push_back(server.Url());
        const Measured measured = Measure(self, arguments);
        Side& side = scenes[index][served];
        side.ratios.push_back(measured.cpu / emptyAt.at(measured.pace));
        side.areas.push_back(measured.areas);
        side.rates.push_back(measured.rate);
        cpu[served] = measured.cpu;
      }
      withAgainstWithout[index].push_back(cpu[1] / cpu[0]);
    }
  }
  const Load after = LoadNow();
  for (const size_t index : taken) {
    const auto side = [&](const Side& measured) {
      const auto [least, most] = std::ranges::minmax(measured.ratios);
      return fmt::format("{:.2f} areas, {:.1f} x ({:.1f} to {:.1f}), {:.1f} frames a second", Median(measured.areas),
                         Median(measured.ratios), least, most, Median(measured.rates));
    };
    const auto [least, most] = std::ranges::minmax(withAgainstWithout[index]);
    PrintNote(
        fmt::format("{}{}: without the server {}; with it {}; its processor time with the server {:.2f} times "
                    "that without, the median of the rounds ({:.2f} to {:.2f})",
                    restScenes[index].name, restScenes[index].isHinted ? " over its hint" : "", side(scenes[index][0]),
                    side(scenes[index][1]), Median(withAgainstWithout[index]), least, most));
  }
  PrintNote(
      fmt::format("{} rounds, each scene without the server and with it in turns, the first turning each round, "
                  "against the empty window of its round at its pace; load average {:.1f} as they began and "
                  "{:.1f} at their end",
                  kRestRounds, before.average, after.average));
  return 0;
}

int ComparePeakOnly() {
  PlayToNowhere();
  PrintPeaks(ComparePeaks(Program("bench-empty-window"), Self()));
  return 0;
}

// The launch's paired starts at the load as found and with every idle core kept busy, printed by `print`.
struct LaunchPair {
  Launches asFound, loaded;
  double loadFound = 0, heldAt = 0;
  int cores = 0, spinning = 0;

  void Print() const {
    PrintLaunch("launch to the first lobby frame, load as found", asFound,
                fmt::format("load average {:.1f} as they began", loadFound));
    PrintLaunch(fmt::format("  the same, {} cores kept busy", cores), loaded,
                fmt::format("{} threads spinning, load average {:.1f} at their end", spinning, heldAt));
    PrintNote(fmt::format(
        "medians of {} rounds, each an empty window and the game as a player starts it, back to back; window {}",
        kRounds, asFound.emptyWindow.window));
  }
};

LaunchPair TimeLaunchPair(const Path& empty, const Path& game) {
  LaunchPair pair;
  pair.loadFound = LoadNow().average;
  pair.asFound = TimeLaunches(empty, game);
  // As many threads spin as there are cores that nothing else keeps busy, this process's own thread aside.
  pair.cores = static_cast<int>(std::thread::hardware_concurrency());
  pair.spinning = std::max(pair.cores - (LoadNow().runnable - 1), 0);
  const BusyThreads busy(static_cast<unsigned>(pair.spinning));
  pair.loaded = TimeLaunches(empty, game);
  pair.heldAt = LoadNow().average;
  return pair;
}

int CompareLaunchOnly() {
  PlayToNowhere();
  TimeLaunchPair(Program("bench-empty-window"), Program("quendle-plosk")).Print();
  return 0;
}

int Compare(int alsoLevel) {
  PlayToNowhere();
  const Path self = Self(), empty = Program("bench-empty-window");
  const LaunchPair launches = TimeLaunchPair(empty, Program("quendle-plosk"));
  const Peaks peaks = ComparePeaks(empty, self);
  const Measured& emptyWindow = launches.asFound.emptyWindow;
  if (launches.asFound.game.window != emptyWindow.window || peaks.level.window != emptyWindow.window)
    PrintNote(fmt::format("the windows differ: {} and {} against {}", launches.asFound.game.window, peaks.level.window,
                          emptyWindow.window));

  CompareRest(empty, self, alsoLevel);

  launches.Print();
  PrintPeaks(peaks);
  MeasurePasses(self, "");
  return 0;
}

// --- The peak taken apart, and the first video's stall

// A game to measure: a bench-window of some build, and settings of the environment to run it with, given as
// PATH[,NAME=VALUE]...
struct Variant {
  Path program;
  std::vector<std::string> settings;
  std::string label;
};

std::vector<Variant> ReadVariants(std::span<char*> given) {
  std::vector<Variant> variants;
  for (const std::string text : given) {
    Variant& variant = variants.emplace_back(Variant{.label = text});
    std::istringstream parts(text);
    std::string part;
    std::getline(parts, part, ',');
    variant.program = part;
    while (std::getline(parts, part, ',')) variant.settings.push_back(part);
  }
  if (variants.empty()) variants.push_back({.program = Self(), .label = "this build"});
  return variants;
}

// This process's environment with some settings put in.
class Environment {
 public:
  explicit Environment(const std::vector<std::string>& given) : settings(given) {
    for (char** variable = environ; *variable; ++variable) {
      const std::string name(*variable, std::strcspn(*variable, "="));
      const auto isSet = [&](const std::string& setting) { return setting.starts_with(name + "="); };
      if (std::ranges::none_of(settings, isSet)) pointers.push_back(*variable);
    }
    for (std::string& setting : settings) pointers.push_back(setting.data());
    pointers.push_back(nullptr);
  }
  char* const* Get() const { return pointers.data(); }

 private:
  std::vector<std::string> settings;
  std::vector<char*> pointers;
};

// The sizes of malloc's own mappings, the largest first, those under half a megabyte in one sum.
std::string MallocBlocks(const AtPeak& peak) {
  constexpr long kListedKb = 512;
  std::vector<std::string> sizes;
  long smallKb = 0;
  int small = 0;
  for (auto size = peak.mallocBlocks.rbegin(); size != peak.mallocBlocks.rend(); ++size) {
    if (size->first < kListedKb) {
      smallKb += size->first * size->second;
      small += size->second;
    } else {
      sizes.push_back(fmt::format("{} KB x {}", size->first, size->second));
    }
  }
  sizes.push_back(fmt::format("{} under {} KB, {} KB in all", small, kListedKb, smallKb));
  return fmt::format("{}", fmt::join(sizes, ", "));
}

// Each round an empty window and the levels with each game in turn, the mappings of each read at its peak: the parts'
// medians side by side, with the difference of the first game's from the empty window's.
int ComparePeakParts(int rounds, std::span<char*> given) {
  PlayToNowhere();
  const std::vector<Variant> variants = ReadVariants(given);
  const Server server(Program("quendle-plosk-backend"));
  const auto megabytes = [](long kilobytes) { return static_cast<double>(kilobytes) / 1024; };
  // Of each round: the parts at the empty window's peak and at each game's, and the peaks as the bench takes them.
  std::vector<AtPeak> emptyPeaks;
  std::vector<std::vector<AtPeak>> gamePeaks(variants.size());
  std::vector<std::vector<double>> benchPeaks(variants.size()), extra(variants.size()), againstFirst(variants.size());
  std::vector<double> emptyBench;
  std::vector<std::vector<HeapNearPeak>> heaps(variants.size());
  const Load before = LoadNow();
  for (int round = 0; round < rounds; ++round) {
    const auto measureEmpty = [&] {
      emptyBench.push_back(
          megabytes(Measure(Program("bench-empty-window"), {"--peak"}, environ, &emptyPeaks.emplace_back()).peakKb));
    };
    if (round % 2 == 0) measureEmpty();
    for (size_t turn = 0; turn < variants.size(); ++turn) {
      const size_t index = (turn + static_cast<size_t>(round)) % variants.size();
      const Environment environment(variants[index].settings);
      const Measured measured = Measure(variants[index].program, {"--levels", server.Url()}, environment.Get(),
                                        &gamePeaks[index].emplace_back());
      benchPeaks[index].push_back(megabytes(measured.peakKb));
      heaps[index].push_back(measured.heap);
    }
    if (round % 2 == 1) measureEmpty();
    for (size_t index = 0; index < variants.size(); ++index) {
      extra[index].push_back(benchPeaks[index].back() - emptyBench.back());
      againstFirst[index].push_back(benchPeaks[index].back() - benchPeaks[0].back());
    }
  }
  const Load after = LoadNow();
  PrintNote(
      fmt::format("the peak taken apart: {} rounds, each an empty window and levels {}, {} and {} with the "
                  "server by each game in turn; load average {:.1f} as they began and {:.1f} at their end",
                  rounds, kLevels[0], kLevels[1], kLevels[2], before.average, after.average));
  const auto rounded = [](const std::vector<double>& values) {
    std::vector<std::string> texts;
    for (const double value : values) texts.push_back(fmt::format("{:.1f}", value));
    return fmt::format("{}", fmt::join(texts, ", "));
  };
  const auto readAt = [&](const std::vector<AtPeak>& peaks) {
    std::vector<double> read, most;
    for (const AtPeak& peak : peaks) {
      read.push_back(megabytes(peak.readAtKb));
      most.push_back(megabytes(peak.mostKb));
    }
    return fmt::format("mappings read at {:.1f} MB, the most sampled from outside {:.1f} (medians)", Median(read),
                       Median(most));
  };
  PrintNote(
      fmt::format("the empty window: {:.1f} MB as the bench takes it; {}", Median(emptyBench), readAt(emptyPeaks)));
  PrintNote(fmt::format("  malloc's blocks mapped on their own at the last round's peak: {}",
                        MallocBlocks(emptyPeaks.back())));
  for (size_t index = 0; index < variants.size(); ++index) {
    PrintNote(fmt::format("game {}, {}: {:.1f} MB, {:.1f} above the empty window ({}); {}", index,
                          variants[index].label, Median(benchPeaks[index]), Median(extra[index]), rounded(extra[index]),
                          readAt(gamePeaks[index])));
    const auto heapMedian = [&](long HeapNearPeak::* field) {
      std::vector<double> values;
      for (const HeapNearPeak& heap : heaps[index]) values.push_back(megabytes(heap.*field));
      return Median(values);
    };
    PrintNote(fmt::format(
        "  its heap as the resident set last rose a megabyte: the arena {:.1f} MB, {:.1f} of it in "
        "use and {:.1f} free; {:.1f} MB of blocks mapped on their own; the sound effects decoded "
        "{:.1f} MB (medians)",
        heapMedian(&HeapNearPeak::arenaKb), heapMedian(&HeapNearPeak::inUseKb), heapMedian(&HeapNearPeak::freeKb),
        heapMedian(&HeapNearPeak::mappedKb), heapMedian(&HeapNearPeak::soundsKb)));
    if (index > 0)
      PrintNote(
          fmt::format("  against game 0: {:+.1f} MB ({})", Median(againstFirst[index]), rounded(againstFirst[index])));
    PrintNote(fmt::format("  malloc's blocks mapped on their own at the last round's peak: {}",
                          MallocBlocks(gamePeaks[index].back())));
  }
  // Each part's median over the rounds, in megabytes.
  const auto partsOf = [&](const std::vector<AtPeak>& peaks) {
    std::set<std::string> names;
    for (const AtPeak& peak : peaks)
      for (const auto& [name, kilobytes] : peak.parts) names.insert(name);
    std::map<std::string, double> medians;
    for (const std::string& name : names) {
      std::vector<double> values;
      for (const AtPeak& peak : peaks) values.push_back(megabytes(peak.parts.contains(name) ? peak.parts.at(name) : 0));
      medians[name] = Median(values);
    }
    return medians;
  };
  std::vector<std::map<std::string, double>> columns{partsOf(emptyPeaks)};
  for (const std::vector<AtPeak>& peaks : gamePeaks) columns.push_back(partsOf(peaks));
  std::set<std::string> names;
  for (const auto& column : columns)
    for (const auto& [name, size] : column) names.insert(name);
  const auto value = [&](size_t column, const std::string& name) {
    return columns[column].contains(name) ? columns[column].at(name) : 0.;
  };
  std::vector<std::string> ordered(names.begin(), names.end());
  std::ranges::sort(ordered, std::greater{}, [&](const std::string& name) { return value(1, name) - value(0, name); });
  constexpr double kShownMb = .1;
  std::string header = fmt::format("  {:<52} {:>8}", "resident at the peak, MB (medians)", "empty");
  for (size_t index = 0; index < variants.size(); ++index)
    header += fmt::format(" {:>8}", fmt::format("game {}", index));
  fmt::print("{} {:>8}\n", header, "0-empty");
  std::vector<double> others(columns.size()), totals(columns.size());
  std::map<std::string, std::vector<double>> kinds;
  int hidden = 0;
  for (const std::string& name : ordered) {
    bool shown = false;
    const std::string kind = name.substr(0, name.find(':'));
    kinds[kind].resize(columns.size());
    for (size_t column = 0; column < columns.size(); ++column) {
      shown = shown || std::abs(value(column, name) - value(0, name)) >= kShownMb;
      totals[column] += value(column, name);
      kinds[kind][column] += value(column, name);
    }
    if (!shown) {
      ++hidden;
      for (size_t column = 0; column < columns.size(); ++column) others[column] += value(column, name);
      continue;
    }
    std::string row = fmt::format("  {:<52}", name.substr(0, 52));
    for (size_t column = 0; column < columns.size(); ++column) row += fmt::format(" {:>8.2f}", value(column, name));
    fmt::print("{} {:>+8.2f}\n", row, value(1, name) - value(0, name));
  }
  const auto printRow = [&](const std::string& name, const std::vector<double>& values) {
    std::string row = fmt::format("  {:<52}", name);
    for (const double size : values) row += fmt::format(" {:>8.2f}", size);
    fmt::print("{} {:>+8.2f}\n", row, values[1] - values[0]);
  };
  printRow(fmt::format("{} parts within {} MB of the empty window's", hidden, kShownMb), others);
  for (const auto& [kind, values] : kinds) printRow("all " + kind, values);
  printRow("the sum of the medians", totals);
  std::fflush(stdout);
  return 0;
}

// The game's content with the house ads shown whenever they are asked for, so that the rewarded video is the house
// ads' in every round rather than in 30 of a hundred.
class AlwaysHouseAds {
 public:
  AlwaysHouseAds() {
    std::filesystem::copy(PLOSK_BENCH_CONTENT, folder.path, std::filesystem::copy_options::recursive);
    const Path catalogue = folder.path / "promo/catalogue.json";
    Json promotions = Json::parse(std::ifstream(catalogue));
    promotions["ratios"]["reward"] = 100;
    std::ofstream(catalogue) << promotions.dump(2);
  }
  const Path& Content() const { return folder.path; }

 private:
  const TemporaryFolder folder;
};

// Each round each game in turn, from a fresh start to its first video: the medians and each round's figures.
int CompareVideoStall(int rounds, std::span<char*> given) {
  PlayToNowhere();
  const std::vector<Variant> variants = ReadVariants(given);
  const AlwaysHouseAds content;
  struct Figures {
    std::vector<double> call, gap, up, prepared, usual, longestBefore, peak;
  };
  std::vector<Figures> figures(variants.size());
  const Load before = LoadNow();
  std::string window;
  for (int round = 0; round < rounds; ++round) {
    for (size_t turn = 0; turn < variants.size(); ++turn) {
      const size_t index = (turn + static_cast<size_t>(round)) % variants.size();
      const Environment environment(variants[index].settings);
      // A server of its own, as the server hands out each placement's ads in turn, and the first rewarded one is the
      // video.
      const Server server(Program("quendle-plosk-backend"), content.Content());
      const Measured measured = Measure(variants[index].program, {"--stall", server.Url()}, environment.Get());
      Figures& each = figures[index];
      each.call.push_back(measured.stall.callMs);
      each.gap.push_back(measured.stall.longestGapMs);
      each.up.push_back(measured.stall.upAfterMs);
      each.prepared.push_back(measured.stall.preparedMs);
      each.usual.push_back(measured.stall.usualGapMs);
      each.longestBefore.push_back(measured.stall.longestBeforeMs);
      each.peak.push_back(static_cast<double>(measured.peakKb) / 1024);
      window = measured.window;
    }
  }
  const Load after = LoadNow();
  PrintNote(
      fmt::format("the first video of a session asked for from the lobby, {} rounds of each game in turn, "
                  "window {}; load average {:.1f} as they began and {:.1f} at their end",
                  rounds, window, before.average, after.average));
  const auto line = [](const std::vector<double>& values) {
    std::vector<std::string> texts;
    for (const double value : values) texts.push_back(fmt::format("{:.1f}", value));
    return fmt::format("{:.1f} ({})", Median(values), fmt::join(texts, ", "));
  };
  for (size_t index = 0; index < variants.size(); ++index) {
    const Figures& each = figures[index];
    PrintNote(fmt::format("game {}, {}:", index, variants[index].label));
    PrintNote(
        fmt::format("  the call that asks for it {} ms; the longest time between two frames, from the last "
                    "before it to the first that shows the ad, {} ms",
                    line(each.call), line(each.gap)));
    PrintNote(
        fmt::format("  the ad shown {} ms after the call; its preparation {} ms as the game logged it; peak {} MB",
                    line(each.up), line(each.prepared), line(each.peak)));
    PrintNote(fmt::format("  over the 2 s before the call, frames {} ms apart, {} ms at the most", line(each.usual),
                          line(each.longestBefore)));
  }
  return 0;
}

}  // namespace
}  // namespace plosk::bench

int main(int count, char** arguments) try {
  const std::string_view mode = count > 1 ? arguments[1] : "";
  const std::string argument = count > 2 ? arguments[2] : "", second = count > 3 ? arguments[3] : "";
  if (mode == "--levels") return plosk::bench::PlayLevels(argument);
  if (mode == "--stall") return plosk::bench::StallAtVideo(argument);
  // `--peak-parts ROUNDS [GAME]...` and `--video-stall ROUNDS [GAME]...`, each GAME PATH[,NAME=VALUE]...
  const std::span<char*> games(arguments + std::min(count, 3), arguments + count);
  if (mode == "--peak-parts") return plosk::bench::ComparePeakParts(std::stoi(argument), games);
  if (mode == "--video-stall") return plosk::bench::CompareVideoStall(std::stoi(argument), games);
  // `--growth PASSES` takes the growth over so many passes rather than the renderer's own number, as for a short run.
  const std::string& passes = argument;
  if (mode == "--passes") return plosk::bench::PlayPasses(passes, second);
  if (mode == "--growth") return plosk::bench::MeasureGrowth(passes);
  // `--at-rest LEVEL`, and `--also-at-rest LEVEL` for the whole, take that level at rest as well as level 12.
  const int alsoLevel = argument.empty() ? 0 : std::stoi(argument);
  if (mode == "--at-rest") return plosk::bench::CompareAtRest(alsoLevel);
  // `--written-pixels LEVEL` checks the renderer's count of the areas it draws at rest against the rasteriser's.
  if (mode == "--written-pixels") return plosk::bench::CompareWrittenPixels(alsoLevel);
  if (mode == "--written") return plosk::bench::CountWrittenPixels(argument, second.empty() ? "0" : second);
  if (mode == "--peak") return plosk::bench::ComparePeakOnly();
  if (mode == "--launch") return plosk::bench::CompareLaunchOnly();
  if (mode == "--rest")
    return plosk::bench::Rest(argument, second.empty() ? "0" : second, count > 4 ? arguments[4] : "");
  // `--at-rest-served LEVEL [SCENES]` takes the scenes at rest, or those named, with the game's server and without it.
  if (mode == "--at-rest-served") return plosk::bench::CompareServedAtRest(alsoLevel, second);
  if (mode == "--also-at-rest" || mode.empty()) return plosk::bench::Compare(alsoLevel);
  throw std::runtime_error(fmt::format("no such mode: {}", mode));
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench-window: %s\n", error.what());
  return 1;
}
