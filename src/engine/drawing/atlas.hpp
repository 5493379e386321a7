#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/strings.hpp"
#include "engine/drawing/texture.hpp"

namespace plosk {

// Every picture of content/art, by its path without the ending: "ui/star".
class Atlas {
 public:
  // Throws when the folder holds no packed art.
  explicit Atlas(const Path& folder);

  // Null when there is no such picture.
  const Sprite* Find(std::string_view name) const;
  // A missing picture is a fault, and gives an empty sprite.
  const Sprite& Get(std::string_view name) const;

 private:
  std::unordered_map<std::string, Sprite, StringHash, std::equal_to<>> sprites;
};

const Atlas& Art();

}  // namespace plosk
