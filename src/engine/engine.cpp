#include "engine/engine.hpp"

#include <malloc.h>

#include <future>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/speaker.hpp"
#include "engine/core/random.hpp"
#include "engine/drawing/atlas.hpp"
#include "engine/drawing/renderer.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "engine/services/desktop.hpp"
#include "engine/services/http.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/profile_lock.hpp"
#include "engine/services/settings.hpp"
#include "engine/services/wall_clock.hpp"
#include "engine/text/text.hpp"

namespace plosk {

struct Engine::Services {
  explicit Services(Preferences opened)
      : art(ContentFolder() / "art"), preferences(std::move(opened)), audio(ContentFolder() / "sounds") {}

  Atlas art;
  SettingsStore settings;
  WallClock clock;
  Preferences preferences;
  HttpClient http;
  AudioMixer audio;
  TextShaper shaper;
  ScreenInfo screen;
  InputSystem input;
  SceneWalk walk;
  DrawList drawList;
  World world;
};

namespace {

// Blocks of this size and larger are mapped on their own.
constexpr int kOwnMappingBytes = 256 << 10;
// Until a window's first frame is shown, only blocks as large as this are. The first frame's pages and texts, freed
// into the heap once they are textures, leave memory already touched for the graphics driver's own copies (some 6,000
// page faults fewer), and the launch maps and unmaps less while the driver loads: the first frame comes about 20 ms
// sooner. On the graphics driver the peak in a level is as it was; on SDL's own renderer, whose textures lie in the
// heap too, it is about 2 MB higher, as the renderer gives back the heap's free pages when it lets pages go.
constexpr int kLaunchMappingBytes = 64 << 20;

Engine* currentEngine = nullptr;
Engine::Services* currentServices = nullptr;

Engine::Services& TheServices() {
  if (!currentServices) throw std::logic_error("the engine is not running");
  return *currentServices;
}

}  // namespace

const Atlas& Art() { return TheServices().art; }
SettingsStore& Settings() { return TheServices().settings; }
WallClock& Clock() { return TheServices().clock; }
Preferences& Prefs() { return TheServices().preferences; }
HttpClient& Http() { return TheServices().http; }
AudioMixer& Audio() { return TheServices().audio; }
TextShaper& Shaper() { return TheServices().shaper; }
ScreenInfo& Screen() { return TheServices().screen; }
InputSystem& Input() { return TheServices().input; }

Engine::Engine(EngineOptions given) : options(std::move(given)) {
  // Each thread that decodes pictures or paints texts would take a heap arena of its own, and every arena holds on
  // to what was freed in it: some 10 MB in all. Sharing the main one costs them some waiting on its lock instead.
  mallopt(M_ARENA_MAX, 1);
  // Pages of pictures and painted texts come and go by the megabyte. Mapped and unmapped on their own, they give their
  // memory back as they go, where the heap would keep the holes they leave among smaller blocks.
  mallopt(M_MMAP_THRESHOLD, options.windowed ? kLaunchMappingBytes : kOwnMappingBytes);
  if (options.language.empty()) options.language = desktop::Language();
  if (!options.dataFolder.empty()) profileLock = std::make_unique<ProfileLock>(options.dataFolder);
  // The window takes the graphics driver longest, so the services start and the first frame is made ready meanwhile.
  windowSize = OpenWindowAside();
  services = std::make_unique<Services>(
      Preferences(options.dataFolder.empty() ? Path() : options.dataFolder / "preferences.db"));
  if (!services->settings.Load(ContentFolder() / "settings.json")) {
    throw std::runtime_error("The game's settings are missing from " + ContentFolder().string());
  }
  if (!options.dataFolder.empty()) services->settings.Load(options.dataFolder / "settings.json");
  currentEngine = this;
  currentServices = services.get();

  SeedRandom(options.seed);
  Shaper().SetLanguage(options.language);
  Http().SetSimulatedTime(!options.windowed);
  Screen().SetShape(options.canvas);
  // The scene is built at the size asked for while SDL's video starts and finds how much of it the desktop allows.
  Screen().SetPixels(options.pixels);
  Node::Root().Add<Camera>(0);
}

Engine::~Engine() {
  librariesHeld.reset();
  services->world.Clear();
  currentServices = nullptr;
  currentEngine = nullptr;
}

Engine& Engine::Current() {
  TheServices();
  return *currentEngine;
}

void Engine::Step(float seconds) {
  if (seconds <= 0) seconds = 1.f / static_cast<float>(Time().targetFrameRate);
  World& world = services->world;
  world.AdvanceTime(seconds);
  Clock().Advance(TimeSpan(seconds));
  Http().Advance(seconds);

  // SDL cannot start its sound while it starts its window, and no frame waits for the mixer's libraries.
  if (speakerLibrary.valid() && speakerLibrary.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    speakerLibrary.get();
    Audio().OpenSpeaker();
  }
  Input().BeginFrame();
  Http().Poll();
  Audio().Update(Time().unscaledDelta);
  FitWindow();
  world.Update();
  if (options.windowed) {
    const DrawList& list = BuildDrawList();
    Renderer::ReadAhead(list, renderer.get());
    // A frame that looks as the last one did is not drawn again. One drawn before its window opens waits for it only
    // to be shown.
    if (Drawing().Render(list)) Window().Present();
  }
  world.EndFrame();
  // Loading a library holds up the loading of any other and the mapping of memory, which the window and the first
  // frame's pages need; the network's and the mixer's wait till the first frame is shown.
  if (librariesHeld && renderer && renderer->HasWindow()) {
    librariesHeld.reset();
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    speakerLibrary = std::async(std::launch::async, &Speaker::OpenLibrary);
  }
}

void Engine::RunFor(double seconds) {
  for (const double end = Time().unscaledNow + seconds - 1e-5; Time().unscaledNow < end;) Step();
}

void Engine::SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  Audio().SetSuspended(paused);
  services->world.Broadcast("OnPause", [value](Component& component) { component.OnPause(value); });
  // A phone may end an application in the background without another word.
  if (paused) Prefs().Save();
}

void Engine::SetFocused(bool value) {
  if (std::exchange(focused, value) == value) return;
  services->world.Broadcast("OnFocus", [value](Component& component) { component.OnFocus(value); });
}

void Engine::Quit() {
  if (!std::exchange(hasQuit, true)) services->world.Broadcast("OnQuit", &Component::OnQuit);
}

std::future<glm::ivec2> Engine::OpenWindowAside() {
  if (!options.windowed) return {};
  Renderer::SettleBeforeThreads();
  librariesHeld.emplace();
  // The size is known, and a missing display found, soon enough for the first frame to be laid out for the window.
  std::promise<glm::ivec2> size;
  std::future<glm::ivec2> sizeKnown = size.get_future();
  auto fit = [size = std::move(size), wanted = options.pixels]() mutable {
    try {
      const glm::ivec2 fitted = Renderer::StartWindowSystem(wanted);
      size.set_value(fitted);
      return fitted;
    } catch (...) {
      size.set_exception(std::current_exception());
      throw;
    }
  };
  // SDL's own rasteriser needs no window to draw the first frame into, only to show it.
  if (Renderer::DrawsBeforeWindow()) {
    renderer = Renderer::OpenBeforeWindow(
        options.pixels, std::packaged_task<SDL_Window*()>([fit = std::move(fit), title = options.title]() mutable {
          return Renderer::OpenBareWindow(title, fit());
        }));
  } else {
    windowOpening = std::async(std::launch::async, [fit = std::move(fit), title = options.title]() mutable {
      return Renderer::OpenWindow(title, fit());
    });
  }
  return sizeKnown;
}

void Engine::FitWindow() {
  if (!windowSize.valid()) return;
  // Not before the first update: where there is no display, nothing is to be recorded for the next start, and the
  // first update records the session. Once the size is known SDL's video has started, and this thread and those that
  // read pictures may call SDL again. A window that then opens at another size still, as one of more pixels to the
  // point, sets it before it is drawn.
  Screen().SetPixels(windowSize.get());
}

Renderer& Engine::Drawing() { return renderer ? *renderer : Window(); }

Renderer& Engine::Window() {
  if (windowOpening.valid()) {
    renderer = windowOpening.get();
    Screen().SetPixels(renderer->Pixels());
  }
  if (!renderer) throw std::logic_error("The window did not open");
  return *renderer;
}

const DrawList& Engine::BuildDrawList() {
  services->walk.Draw(services->drawList);
  return services->drawList;
}

double Engine::DrawnAreas() const { return renderer ? renderer->DrawnAreas() : 0; }

std::string Engine::RendererName() const { return renderer ? renderer->Name() : ""; }

void Engine::RedrawWindow() {
  if (renderer) renderer->RedrawAll();
}

bool Engine::SavePicture(const Path& file) {
  if (options.windowed) Window();
  if (!renderer) renderer = Renderer::OpenOffscreen(Screen().Pixels());
  renderer->RedrawAll();
  renderer->Render(BuildDrawList());
  return renderer->SavePicture(file);
}

}  // namespace plosk
