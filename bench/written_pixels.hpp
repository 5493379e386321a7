#pragma once

#include <cstdint>
#include <memory>

namespace plosk::bench {

// Counts the pixels that the driver's rasteriser writes between Begin and End, with an occlusion query on the current
// OpenGL context: every fragment that a draw lets through, whatever the renderer's own bookkeeping says it drew.
// Clearing writes none. Only where the renderer draws through OpenGL.
class WrittenPixels {
 public:
  // Empty where there is no current OpenGL context, or it cannot count samples.
  static std::unique_ptr<WrittenPixels> OnCurrentContext();
  ~WrittenPixels();
  WrittenPixels(const WrittenPixels&) = delete;
  WrittenPixels& operator=(const WrittenPixels&) = delete;

  void Begin();
  // Waits for the driver to have drawn all that was asked since Begin.
  uint64_t End();

 private:
  struct Calls;
  explicit WrittenPixels(std::unique_ptr<Calls> calls);
  std::unique_ptr<Calls> calls;
  unsigned query = 0;
};

}  // namespace plosk::bench
