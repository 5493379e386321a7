#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/drawing/renderer.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"

namespace plosk {
namespace {

using Kind = InputEvent::Kind;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LSHIFT, Key::Shift},   {SDLK_LCTRL, Key::Control},
    {SDLK_1, Key::Digit1},       {SDLK_2, Key::Digit2},
    {SDLK_3, Key::Digit3},       {SDLK_4, Key::Digit4},
    {SDLK_5, Key::Digit5},       {SDLK_6, Key::Digit6},
};

void PushKey(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : kKeys) {
    if (code == event.keysym.sym)
      Input().Push({.kind = event.state == SDL_PRESSED ? Kind::KeyDown : Kind::KeyUp, .key = key});
  }
}

void PushButton(const SDL_MouseButtonEvent& event, Vec2 position) {
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
  Input().Push({.kind = event.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                .position = position,
                .button = event.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary});
}

void HandleWindowEvent(Engine& engine, const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: engine.SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: engine.SetPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetFocused(false); break;
    // A window made another size may have new pixels.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED: engine.RedrawWindow(); break;
    // SDL sends its quit event only once no other window of the process is open, such as a message box.
    case SDL_WINDOWEVENT_CLOSE: engine.RequestQuit(); break;
    default: break;
  }
}

}  // namespace

void Engine::PumpWindowEvents() {
  // Nothing can have happened yet to a window that is still opening.
  if (windowOpening.valid() || (renderer && !renderer->HasWindow())) return;
  Renderer& window = Window();
  const auto point = [&window](int x, int y) { return Screen().FromPixel(Vec2(x, y) * window.PixelDensity()); };
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: RequestQuit(); break;
      case SDL_WINDOWEVENT: HandleWindowEvent(*this, event.window); break;
      // What was drawn into textures is gone, or the textures themselves.
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: window.LoseTargets(); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: PushButton(event.button, point(event.button.x, event.button.y)); break;
      case SDL_MOUSEMOTION:
        Input().Push({.kind = Kind::PointerMove, .position = point(event.motion.x, event.motion.y)});
        break;
      case SDL_MOUSEWHEEL: Input().Push({.kind = Kind::Wheel, .notchesUp = event.wheel.preciseY}); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: PushKey(event.key); break;
      case SDL_TEXTINPUT: Input().Push({.kind = Kind::Text, .text = event.text.text}); break;
      default: break;
    }
  }
  Screen().SetPixels(window.Pixels());
}

void Engine::Run() {
  using Stopwatch = std::chrono::steady_clock;
  const auto period = [] { return std::chrono::duration<double>(1.0 / Time().targetFrameRate); };
  // The first frame is drawn at once, as if a frame's time had passed.
  for (auto last = Stopwatch::now() - period(); !quitRequested;) {
    std::this_thread::sleep_until(last + period());
    const auto now = Stopwatch::now();
    PumpWindowEvents();
    if (!paused) Step(std::chrono::duration<float>(now - last).count());
    last = now;
  }
  Quit();
}

}  // namespace plosk
