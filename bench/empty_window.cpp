// The yardstick for the game's launch, memory and scenes at rest: an empty SDL window of the size and with the renderer
// that the game asks for, and nothing else linked in. It writes "frame" to descriptor 3 once its first frame is shown,
// then draws a second of frames and writes its peak memory.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "fmt/format.h"

#include "peak_memory.hpp"

int main(int count, char** arguments) {
  // With --rest it draws for longer, and says what processor time a second of its frames took; `--rest RATE` paces
  // them at so many a second rather than 60, as a scene of the game asks for its own.
  const bool atRest = count > 1 && std::string_view(arguments[1]) == "--rest";
  const int rate = atRest && count > 2 ? std::max(std::atoi(arguments[2]), 1) : 60;
  // With --peak its resident set is sampled, as the game's is for its peak; not for the launch or at rest, whose
  // times the sampler's reads would come into.
  if (count > 1 && std::string_view(arguments[1]) == "--peak") plosk::bench::SampleResidentMemory();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
  // As the game's window: a phone's shape, shrunk to fit the desktop.
  constexpr int kWidth = 640, kHeight = 1136;
  constexpr float kShareOfDesktop = .92f;
  SDL_Rect desktop{0, 0, kWidth, kHeight};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const float scale = std::min({desktop.w * kShareOfDesktop / kWidth, desktop.h * kShareOfDesktop / kHeight, 1.f});
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window =
      SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(kWidth * scale),
                       static_cast<int>(kHeight * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  const int frames = atRest ? rate * plosk::bench::kRestSeconds : 60;
  double cpuStart = 0;
  using Stopwatch = std::chrono::steady_clock;
  // Paced as the game's frames at rest are, at so many a second whatever a frame takes.
  const auto period = std::chrono::duration_cast<Stopwatch::duration>(std::chrono::duration<double>(1. / rate));
  auto wallStart = Stopwatch::now();
  auto next = wallStart;
  for (int frame = 0; frame < frames; ++frame) {
    if (frame == 1) {
      cpuStart = plosk::bench::ProcessCpuSeconds();
      wallStart = Stopwatch::now();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_SetRenderDrawColor(renderer, 0x1d, 0x0f, 0x3d, 0xff);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (frame == 0) plosk::bench::Tell(plosk::bench::WindowDescription());
    std::this_thread::sleep_until(next += period);
  }
  if (atRest) {
    const double wall = std::chrono::duration<double>(Stopwatch::now() - wallStart).count();
    plosk::bench::Tell(
        fmt::format("rest {} 1 {}", (plosk::bench::ProcessCpuSeconds() - cpuStart) / wall, (frames - 1) / wall));
  }
  plosk::bench::Tell(plosk::bench::PeakLine());
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
