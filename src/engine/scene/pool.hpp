#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.hpp"

namespace plosk {

// Hands out instances of templates and takes them back for reuse. They sit under the pool's node until moved, so
// they are drawn by the pool's camera.
class Pool : public Component {
 public:
  explicit Pool(std::string name);

  // The live pool of that name, or null.
  static Pool* Find(std::string_view name);

  // An active instance with its template's scale, rotation and tint. It is in place before it hears OnSpawned.
  // Throws when there is no such template.
  Node& Spawn(std::string_view templateName, Vec2 position = {});
  template <class T>
  T& Spawn(std::string_view templateName, Vec2 position = {}) {
    return Spawn(templateName, position).Require<T>();
  }
  // Spawns something that goes back by itself.
  Node& SpawnFor(float seconds, std::string_view templateName, Vec2 position = {});

  // Counts a node made elsewhere as spawned from this pool.
  void Adopt(Node& instance, std::string templateName);

  // Sends an instance back to whichever pool it came from, with any spawned instances attached below it, ending its
  // routines and tweens. Does nothing to a node that is not spawned.
  static void Despawn(Node& instance);
  // Does nothing if the instance has gone back in the meantime, even if it is out again.
  static void DespawnAfter(Node& instance, float seconds);
  static bool IsSpawned(const Node& instance);
  void DespawnAll();
  // Destroys the spares of each template beyond the most that were out at once since the last call. A scene calls it
  // as it closes, so that what one crowded moment needed is not held for the rest of the run, while what the scene
  // needed all along is ready for the next one.
  void ReleaseSpares();

  const std::string name;

 private:
  static Routine DespawnLater(Ref<Node> instance, int life, float seconds);
  static void Unwind(Node& below);
  void IssueTicket(Node& instance, std::string templateName);
  // The instances of one template.
  struct Shelf {
    std::vector<Ref<Node>> spares;
    // Counted as they go and come back; an instance destroyed while out is only uncounted by ReleaseSpares.
    int out = 0;
    int mostOut = 0;

    Node* TakeSpare();
    void CountOut(int change);
  };
  Shelf& ShelfFor(std::string_view templateName);

  std::vector<Ref<Node>> instances;
  std::map<std::string, Shelf, std::less<>> shelves;
};

}  // namespace plosk
