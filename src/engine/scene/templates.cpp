/*
 * Keeps builders by name in the current world and runs them to make nodes. Loading a scene is the
 * same step under the root, followed by a wait for its start hooks.
 */
#include "engine/scene/templates.hpp"

#include "engine/routines/waits.hpp"
#include "engine/scene/world.hpp"

namespace plosk {

Templates& Templates::Current() { return World::Current().templates; }

void Templates::Add(std::string name, Builder builder) {
  // On a duplicate name the first builder stays and the new one is dropped.
  const auto [entry, isNew] = builders.emplace(std::move(name), std::move(builder));
  if (!isNew) LogFault("Two templates are named {}", entry->first);
}

const Builder* Templates::Find(std::string_view name) const {
  const auto entry = builders.find(name);
  // Adding other templates leaves this pointer valid, as map entries do not move.
  return entry == builders.end() ? nullptr : &entry->second;
}

std::vector<std::string> Templates::Names() const {
  std::vector<std::string> names;
  names.reserve(builders.size());
  for (const auto& [name, builder] : builders) names.push_back(name);
  return names;
}

Node& Instantiate(std::string_view templateName, Node& parent) {
  const Builder* builder = Templates::Current().Find(templateName);
  if (!builder) throw std::logic_error(fmt::format("there is no template named {}", templateName));
  return parent.BuildChild(std::string(templateName), *builder);
}

// The name is taken by value because the routine may outlast the caller's string.
Routine LoadSceneAdditive(std::string sceneName, SceneLoad when) {
  if (when == SceneLoad::NextFrame) co_await NextFrame();
  Instantiate(sceneName, Node::Root());
  // Lets the scene's start hooks run before its loader goes on.
  if (when == SceneLoad::AtOnce) {
    co_await AfterStarts();
  } else {
    co_await EndOfFrame();
  }
}

}  // namespace plosk
