#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/routines/routine.hpp"

namespace plosk {

class Node;

// Fills in a fresh node, which already carries the template's name.
using Builder = std::function<void(Node&)>;

// The builders of every object and scene that is asked for by name.
class Templates {
 public:
  static Templates& Current();

  // A name may be given only once.
  void Add(std::string name, Builder builder);
  // Null when there is no such template.
  const Builder* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Builder, std::less<>> builders;
};

// Builds a template under `parent`. Throws when there is no such template.
Node& Instantiate(std::string_view templateName, Node& parent);

// A scene is a template built at the top of the tree, beside those already there. It is built a frame later, when
// what the caller let go of this frame is gone, and its loader goes on after that frame; unless nothing was let go,
// when it is built and its loader goes on within the frame, so that the frame shows what the loader then adds.
enum class SceneLoad { NextFrame, AtOnce };
Routine LoadSceneAdditive(std::string sceneName, SceneLoad when = SceneLoad::NextFrame);

}  // namespace plosk
