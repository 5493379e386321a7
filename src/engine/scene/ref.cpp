#include "engine/scene/ref.hpp"

#include <stdexcept>

#include "engine/scene/type_name.hpp"

namespace plosk {

// A free place holds the next free one.
union LifeToken::Place {
  Life life;
  Place* nextFree;
};

// Chunks are never handed back: the count of objects rises to what the busiest scene holds and stays near it. The
// newest chunk leads to the others, which keeps them reachable.
struct LifeToken::Chunk {
  static constexpr size_t kPlaces = 1024;
  Chunk* previous;
  Place places[kPlaces];
};

thread_local LifeToken::Place* LifeToken::firstFree = nullptr;
thread_local LifeToken::Chunk* LifeToken::newestChunk = nullptr;

LifeToken::Life* LifeToken::Make() {
  if (!firstFree) {
    newestChunk = new Chunk{.previous = newestChunk, .places = {}};
    // Handed out from the front, so that lives made one after another lie together.
    for (size_t i = Chunk::kPlaces; i-- > 0;)
      newestChunk->places[i].nextFree = std::exchange(firstFree, &newestChunk->places[i]);
  }
  Place* place = std::exchange(firstFree, firstFree->nextFree);
  return new (&place->life) Life;
}

void LifeToken::Free(Life* life) noexcept {
  auto* place = reinterpret_cast<Place*>(life);
  place->nextFree = std::exchange(firstFree, place);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
  throw std::logic_error("used an empty reference (" + TypeName(pointerType) + ")");
}

}  // namespace plosk
