/*
 * Turns a tree of SVG templates into pictures ready to draw. SourceReader gathers a folder's
 * definitions from the files marked by a leading underscore, and only then goes into its
 * subfolders and makes its pictures, which need those definitions. ForEachVariant takes a file
 * through its steps: cut the comments, list the variants, fill in the text once for each.
 * MakePicture then adds the definitions the text refers to and takes the size from its root tag.
 */
#include "picture.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/json.hpp"
#include "engine/core/strings.hpp"

namespace plosk::art {
namespace {

using Variant = std::map<std::string, std::string>;
// The markup of each shared definition, by its id.
using Definitions = std::map<std::string, std::string>;

constexpr size_t kNone = std::string_view::npos;

std::string Read(const Path& file) {
  auto text = ReadFile(file);
  if (!text) throw std::runtime_error("cannot be read");
  return *text;
}

// Runs before the other searches, which work on plain text and would take a tag, an id or a
// {{field}} inside a comment for a real one.
std::string WithoutComments(std::string svg) {
  for (size_t start; (start = svg.find("<!--")) != kNone;) {
    const size_t end = svg.find("-->", start);
    if (end == kNone) throw std::runtime_error("a comment is never closed");
    svg.erase(start, end + 3 - start);
  }
  return svg;
}

std::string_view RootTag(std::string_view svg) {
  const size_t start = svg.find("<svg");
  const size_t end = svg.find('>', start);
  if (end == kNone) throw std::runtime_error("has no <svg> element");
  return svg.substr(start, end + 1 - start);
}

// Wants white space before the name, so that asking for id in data-id="a" id="b" passes over the
// first match and gives b.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
  const std::string opening = fmt::format("{}=\"", name);
  size_t at = tag.find(opening);
  while (at != kNone && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) at = tag.find(opening, at + 1);
  if (at == kNone) return std::nullopt;
  const size_t start = at + opening.size();
  return std::string(tag.substr(start, tag.find('"', start) - start));
}

template <size_t Count>
std::optional<std::array<double, Count>> Numbers(std::string_view tag, std::string_view name) {
  const auto text = Attribute(tag, name);
  if (!text) return std::nullopt;
  std::istringstream stream(*text);
  std::array<double, Count> numbers{};
  for (double& number : numbers) {
    if (!(stream >> number)) throw std::runtime_error(fmt::format("{} needs {} numbers", name, Count));
  }
  return numbers;
}

// "left turn=90 tint=#fff": the variant's name, then its fields.
Variant ParseInlineVariant(const std::string& row) {
  std::istringstream words(row);
  Variant variant;
  words >> variant["name"];
  for (std::string word; words >> word;) {
    const size_t equals = word.find('=');
    if (equals == kNone) throw std::runtime_error(fmt::format("variants are parted by commas: \"{}\"", row));
    variant[word.substr(0, equals)] = word.substr(equals + 1);
  }
  return variant;
}

// A table's name wins. Otherwise a comma is what tells an inline list from a misspelt table, so a
// lone variant without one is refused.
std::vector<Variant> ParseRows(const std::string& list, const Json& tables) {
  if (tables.contains(list)) return tables[list].get<std::vector<Variant>>();
  if (list.find(',') == kNone) throw std::runtime_error(fmt::format("no table of variants \"{}\"", list));
  std::vector<Variant> rows;
  for (const std::string& row : Split(list, ',')) rows.push_back(ParseInlineVariant(row));
  return rows;
}

// A file that is no family has one variant, without fields. "a * b" pairs every row of a with every row of b.
std::vector<Variant> VariantsOf(std::string_view svg, const Json& tables) {
  const auto list = Attribute(RootTag(svg), "data-variants");
  if (!list) return {Variant{}};
  const size_t times = list->find('*');
  auto rows = ParseRows(std::string(Trim(list->substr(0, times))), tables);
  if (times == kNone) return rows;

  std::vector<Variant> pairs;
  for (Variant second : ParseRows(std::string(Trim(list->substr(times + 1))), tables)) {
    // insert keeps fields that are already there, so the first list's values win, and the second's
    // name would be lost if it were not kept as name2. With "red, blue * up, down", chip makes
    // chip_red_up, chip_blue_up, chip_red_down and chip_blue_down.
    second["name2"] = second.at("name");
    for (Variant pair : rows) {
      pair.insert(second.begin(), second.end());
      pairs.push_back(std::move(pair));
    }
  }
  return pairs;
}

std::string SpriteName(std::string stem, const Variant& variant) {
  for (const char* field : {"name", "name2"}) {
    if (variant.contains(field)) stem += "_" + variant.at(field);
  }
  return stem;
}

std::string Fill(std::string svg, const Variant& variant) {
  for (const auto& [field, value] : variant) svg = ReplaceAll(std::move(svg), "{{" + field + "}}", value);
  if (const size_t left = svg.find("{{"); left != kNone) {
    throw std::runtime_error(fmt::format("no value for {}", svg.substr(left, svg.find("}}", left) + 2 - left)));
  }
  return svg;
}

// Adds each child of the file's <defs>.
void AddDefinitions(std::string_view svg, Definitions& definitions) {
  constexpr std::string_view kOpening = "<defs>";
  size_t at = svg.find(kOpening);
  if (at == kNone) throw std::runtime_error("has no <defs>");
  at += kOpening.size();
  size_t childStart = 0;
  std::string childId;
  // depth counts the elements open inside the defs. A child starts at a tag met at depth 0 and is
  // whole when depth is back at 0; the closing defs tag takes it to -1 and ends the loop. For a
  // group holding one self-closing path it runs 1, 1, 0, -1.
  for (int depth = 0; depth >= 0;) {
    const size_t start = svg.find('<', at);
    const size_t end = svg.find('>', start);
    if (end == kNone) throw std::runtime_error("<defs> is never closed");
    at = end + 1;
    const std::string_view tag = svg.substr(start, at - start);
    if (depth == 0) {
      childStart = start;
      childId = Attribute(tag, "id").value_or("");
    }
    depth += tag.starts_with("</") ? -1 : tag.ends_with("/>") ? 0 : 1;
    // A later definition replaces an earlier one of the same id, which lets a folder override what
    // it was handed.
    if (depth == 0) definitions[childId] = svg.substr(childStart, at - childStart);
  }
}

// The ids that follow `opening` anywhere in the markup.
std::set<std::string> IdsAfter(std::string_view markup, std::string_view opening) {
  std::set<std::string> ids;
  for (size_t at = markup.find(opening); at != kNone; at = markup.find(opening, at)) {
    at += opening.size();
    ids.emplace(markup.substr(at, markup.find_first_of("\")", at) - at));
  }
  return ids;
}

// Only what is referred to goes in, so that changing a definition redraws just the pictures that use it.
void CollectUsed(std::string_view markup, const Definitions& shared, std::set<std::string>& known, std::string& used) {
  // Ids in the markup itself count as known before its references are followed, so a picture's own
  // id hides a shared one, and a definition that is already in is not added twice.
  known.merge(IdsAfter(markup, " id=\""));
  auto wanted = IdsAfter(markup, "href=\"#");
  wanted.merge(IdsAfter(markup, "url(#"));
  // The set is sorted, so the same sources give the same text, and with it the same file name in
  // RasterCache.
  for (const std::string& id : wanted) {
    if (known.contains(id)) continue;
    const auto found = shared.find(id);
    if (found == shared.end()) throw std::runtime_error(fmt::format("nothing is called #{}", id));
    used += found->second;
    CollectUsed(found->second, shared, known, used);
  }
}

Picture MakePicture(std::string name, std::string svg, const Definitions& shared) {
  // A copy, because the insert and the move below would leave a view into svg dangling while root
  // is still being read.
  const std::string root(RootTag(svg));
  const auto box = Numbers<4>(root, "viewBox");
  if (!box) throw std::runtime_error("has no viewBox");

  std::set<std::string> known;
  std::string used;
  CollectUsed(svg, shared, known, used);
  svg.insert(svg.find(root) + root.size(), "<defs>" + used + "</defs>");

  Picture picture{std::move(name), std::move(svg), (*box)[2], (*box)[3]};
  if (const auto scale = Numbers<1>(root, "data-scale")) picture.scale = scale->front();
  picture.slice = Numbers<4>(root, "data-slice");
  // A viewBox of 0 0 64 32 at the default scale of 2 gives 128 by 64 pixels. A side under half a
  // pixel rounds to 0 and is refused.
  if (picture.PixelWidth() <= 0 || picture.PixelHeight() <= 0) throw std::runtime_error("has no size");
  return picture;
}

// Walks the source folders, handing each folder's definitions down to those below it.
class SourceReader {
 public:
  explicit SourceReader(const Path& root)
      : root(root), tables(Json::parse(ReadFile(root / "variants.json").value_or("{}"))) {}

  // shared is this folder's own copy: what is added here reaches its subfolders, but not its
  // parent or siblings.
  void ReadFolder(const Path& folder, Definitions shared) {
    // A directory is listed in no fixed order; sorting settles which of two definitions with one
    // id comes last and stays.
    const std::set<Path> entries(std::filesystem::directory_iterator(folder), {});
    for (const Path& file : entries) {
      if (file.extension() != ".svg" || !IsShared(file)) continue;
      ForEachVariant(file, [&](const std::string&, const std::string& svg) { AddDefinitions(svg, shared); });
    }
    for (const Path& entry : entries) {
      if (is_directory(entry)) ReadFolder(entry, shared);
      if (entry.extension() != ".svg" || IsShared(entry)) continue;
      ForEachVariant(entry, [&](const std::string& name, const std::string& svg) {
        // Names can meet across files: the red variant of chip.svg and a plain chip_red.svg both
        // make chip_red.
        if (!pictures.emplace(name, MakePicture(name, svg, shared)).second) {
          throw std::runtime_error(fmt::format("another file also makes {}", name));
        }
      });
    }
  }

  std::map<std::string, Picture> pictures;

 private:
  static bool IsShared(const Path& file) { return file.filename().string().starts_with('_'); }

  // take runs inside the try, so what MakePicture or AddDefinitions throws gets the file's name as
  // well.
  void ForEachVariant(const Path& file, auto take) const {
    try {
      const std::string svg = WithoutComments(Read(file));
      const std::string name = file.lexically_relative(root).replace_extension().generic_string();
      for (const Variant& variant : VariantsOf(svg, tables)) {
        take(SpriteName(name, variant), Fill(svg, variant));
      }
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
  }

  const Path root;
  const Json tables;
};

}  // namespace

int Picture::PixelWidth() const { return static_cast<int>(std::lround(width * scale)); }
int Picture::PixelHeight() const { return static_cast<int>(std::lround(height * scale)); }

std::vector<Picture> ReadPictures(const Path& root) {
  SourceReader reader(root);
  reader.ReadFolder(root, {});
  std::vector<Picture> pictures;
  pictures.reserve(reader.pictures.size());
  for (auto& [name, picture] : reader.pictures) pictures.push_back(std::move(picture));
  return pictures;
}

}  // namespace plosk::art
