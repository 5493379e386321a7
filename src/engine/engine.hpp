#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/files.hpp"
#include "engine/core/library_loader.hpp"
#include "engine/drawing/screen.hpp"

namespace plosk {

class DrawList;
class ProfileLock;
class Renderer;

struct EngineOptions {
  // Where everything that outlasts the run is kept. Empty keeps the preferences in memory.
  Path dataFolder;
  // Without a window there is no sound either, and time passes only as frames are stepped.
  bool windowed = false;
  // Lets links open the user's browser and texts reach the clipboard: only the game itself, never a test or the
  // driver, which may have a window too.
  bool reachesDesktop = false;
  std::string title;
  CanvasShape canvas = kPortraitCanvas;
  glm::ivec2 pixels{640, 1136};
  uint64_t seed = 1;
  // A tag such as "de" or "zh-TW"; empty for the system's.
  std::string language;
};

// Owns the world and the services behind Prefs(), Http(), Audio() and the like, and runs frames. One at a time.
class Engine {
 public:
  // Throws, with one line for the player, when the content is missing, and ProfileInUse when another copy of the game
  // plays on the data folder. Where there is no display, the first frame throws so, before it is laid out.
  explicit Engine(EngineOptions options);
  ~Engine();
  static Engine& Current();

  const Path& DataFolder() const { return options.dataFolder; }
  const std::string& Language() const { return options.language; }
  bool IsWindowed() const { return options.windowed; }
  bool ReachesDesktop() const { return options.reachesDesktop; }

  // Runs frames in real time until the window is closed or the game quits.
  void Run();
  // One frame of so many seconds; by default, of the target frame rate.
  void Step(float seconds = 0);
  // Steps frames until so many seconds have passed.
  void RunFor(double seconds);

  // The application goes to the background, or comes back.
  void SetPaused(bool value);
  void SetFocused(bool value);
  bool HasFocus() const { return focused; }
  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }
  // Tells every component that the run is over. Only the first call counts.
  void Quit();

  // The triangles of the scene as it stands.
  const DrawList& BuildDrawList();
  bool SavePicture(const Path& file);
  // What the window's last frame filled, in areas of the window: none for a frame that looked as the one before.
  double DrawnAreas() const;
  // SDL's name for the renderer that draws the frames, which may not be the window's own.
  std::string RendererName() const;
  // The window system lost the window's pixels, as when it was covered: the next frame draws all of it.
  void RedrawWindow();

  struct Services;

 private:
  void PumpWindowEvents();
  // Starts opening the window of a windowed engine, and hands back its size.
  std::future<glm::ivec2> OpenWindowAside();
  // Before the first frame is laid out, waits for the size that the window will have; throws where there is none.
  void FitWindow();
  // Waits for the window, if it is still opening.
  Renderer& Window();
  // The renderer, which may draw before its window has opened.
  Renderer& Drawing();

  EngineOptions options;
  // Held until the preferences have been closed.
  std::unique_ptr<ProfileLock> profileLock;
  std::unique_ptr<Renderer> renderer;
  // The window opens on a thread of its own while the first frame is made ready, and the frame waits for it only to
  // be drawn.
  std::future<std::unique_ptr<Renderer>> windowOpening;
  // The size the window will have, as the desktop allows, known once SDL's video has started.
  std::future<glm::ivec2> windowSize;
  // Loaded once the window is open; the speaker opens once its first frame is shown.
  std::future<void> speakerLibrary;
  std::unique_ptr<Services> services;
  // Libraries opened by the game's own threads wait for the window. Let go before the services, whose threads may be
  // waiting for it.
  std::optional<LibraryHold> librariesHeld;
  bool paused = false;
  bool focused = true;
  bool quitRequested = false;
  bool hasQuit = false;
};

}  // namespace plosk
