/*
 * Looks up the OpenGL query functions through SDL at run time and drives one query object with
 * them, reused for each Begin and End pair. The context current at creation must also be current
 * for the later calls, destruction included.
 */
#include "written_pixels.hpp"

#include <SDL.h>

namespace plosk::bench {

namespace {
using GLenum = unsigned;
using GLuint = unsigned;
using GLsizei = int;
constexpr GLenum kSamplesPassed = 0x8914;
constexpr GLenum kQueryResult = 0x8866;
}  // namespace

struct WrittenPixels::Calls {
  void (*genQueries)(GLsizei, GLuint*);
  void (*deleteQueries)(GLsizei, const GLuint*);
  void (*beginQuery)(GLenum, GLuint);
  void (*endQuery)(GLenum);
  void (*getQueryObjectuiv)(GLuint, GLenum, GLuint*);
};

std::unique_ptr<WrittenPixels> WrittenPixels::OnCurrentContext() {
  if (!SDL_GL_GetCurrentContext()) return nullptr;
  // The cast takes its type from the member passed in, so each pointer gets its own signature.
  const auto find = [](const char* name, auto& function) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_GL_GetProcAddress(name));
    return function != nullptr;
  };
  auto calls = std::make_unique<Calls>();
  if (!find("glGenQueries", calls->genQueries) || !find("glDeleteQueries", calls->deleteQueries) ||
      !find("glBeginQuery", calls->beginQuery) || !find("glEndQuery", calls->endQuery) ||
      !find("glGetQueryObjectuiv", calls->getQueryObjectuiv))
    return nullptr;
  // std::make_unique cannot reach the private constructor.
  return std::unique_ptr<WrittenPixels>(new WrittenPixels(std::move(calls)));
}

WrittenPixels::WrittenPixels(std::unique_ptr<Calls> calls) : calls(std::move(calls)) {
  // The parameter hides the member and is empty after the move, hence this->calls.
  this->calls->genQueries(1, &query);
}

WrittenPixels::~WrittenPixels() { calls->deleteQueries(1, &query); }

// Restarts the count from zero. Pairs must not nest: OpenGL allows one active query per target.
void WrittenPixels::Begin() { calls->beginQuery(kSamplesPassed, query); }

uint64_t WrittenPixels::End() {
  calls->endQuery(kSamplesPassed);
  GLuint written = 0;
  calls->getQueryObjectuiv(query, kQueryResult, &written);
  return written;
}

}  // namespace plosk::bench
