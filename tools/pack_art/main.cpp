/*
 * Reads the sources into pictures, lets the cache draw them, then writes them as an atlas or, with
 * --sheet, as a contact sheet. It returns 2 for wrong arguments and 1 when an exception ends the
 * run.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "atlas.hpp"
#include "contact_sheet.hpp"

namespace {

using namespace plosk::art;

constexpr const char* kUsage =
    "usage: pack_art SOURCES CACHE OUT_FOLDER\n"
    "       pack_art SOURCES CACHE --sheet FILE.png NAME_PREFIX...\n";

void KeepOnly(std::vector<Picture>& pictures, std::span<const std::string> prefixes) {
  std::erase_if(pictures, [&](const Picture& picture) {
    return std::ranges::none_of(prefixes, [&](const std::string& prefix) { return picture.name.starts_with(prefix); });
  });
  if (pictures.empty()) throw std::runtime_error("no picture has such a name");
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Five arguments make sure of at least one prefix, as the prefixes start at index 4.
  const bool sheet = arguments.size() >= 5 && arguments[2] == "--sheet";
  if (!sheet && arguments.size() != 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }

  auto pictures = ReadPictures(arguments[0]);
  // Comes before Fill, so that a sheet has only the pictures it keeps drawn.
  if (sheet) KeepOnly(pictures, std::span(arguments).subspan(4));
  const RasterCache cache(arguments[1]);
  cache.Fill(pictures);
  if (sheet) {
    WriteContactSheet(pictures, cache, arguments[3]);
  } else {
    WriteAtlas(LayOut(pictures), cache, arguments[2]);
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "pack_art: {}\n", error.what());
  return 1;
}
