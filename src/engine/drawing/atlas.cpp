/*
 * Reads the index of the packed art into a table of sprites that share their page textures. The
 * pages are built first, because each sprite entry refers to its page by position; after
 * construction the table is only read.
 */
#include "engine/drawing/atlas.hpp"

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"

namespace plosk {
namespace {

Vec2 Pair(const nlohmann::json& x, const nlohmann::json& y) { return {x.get<float>(), y.get<float>()}; }

// The texel rectangle x, y, w, h on the page gives only the uv; the sprite's size comes separately
// from width and height, so the two may differ.
Sprite ReadSprite(const nlohmann::json& entry, const std::shared_ptr<Texture>& page) {
  const Vec2 corner = Pair(entry.at("x"), entry.at("y"));
  Sprite sprite{
      .texture = page,
      .uv = {TexelFractions(corner, *page), TexelFractions(corner + Pair(entry.at("w"), entry.at("h")), *page)},
      .size = Pair(entry.at("width"), entry.at("height"))};
  if (const auto slice = entry.find("slice"); slice != entry.end()) {
    // A slice of [1, 2, 3, 4] gives a borderMin of (1, 4) and a borderMax of (3, 2).
    sprite.borderMin = Pair(slice->at(0), slice->at(3));
    sprite.borderMax = Pair(slice->at(2), slice->at(1));
  }
  return sprite;
}

}  // namespace

Atlas::Atlas(const Path& folder) {
  // With exceptions turned off, broken JSON comes back as a discarded value, which is no object
  // and so reaches the same throw as a missing file.
  const auto index = nlohmann::json::parse(ReadFile(folder / "atlas.json").value_or(""), nullptr, false);
  if (!index.is_object()) throw std::runtime_error("The game's pictures are missing from " + folder.string());
  std::vector<std::shared_ptr<Texture>> pages;
  for (const auto& page : index.at("pages")) {
    pages.push_back(std::make_shared<Texture>(page.at("width"), page.at("height"),
                                              folder / page.at("file").get<std::string>(),
                                              folder / page.at("half").get<std::string>()));
  }
  for (const auto& [name, entry] : index.at("sprites").items()) {
    auto& [key, sprite] = *sprites.emplace(name, ReadSprite(entry, pages.at(entry.at("page")))).first;
    // Taken from the map's own key, since the name in the JSON goes away with `index`.
    sprite.name = key;
  }
}

const Sprite* Atlas::Find(std::string_view name) const {
  const auto entry = sprites.find(name);
  return entry == sprites.end() ? nullptr : &entry->second;
}

const Sprite& Atlas::Get(std::string_view name) const {
  // Static, so that the reference handed out stays valid after the call.
  static const Sprite kNone;
  const Sprite* sprite = Find(name);
  if (!sprite) LogFault("There is no picture named {}", name);
  return sprite ? *sprite : kNone;
}

}  // namespace plosk
