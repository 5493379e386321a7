/*
 * Draws pictures into the cache folder by running rsvg-convert. Fill asks FileOf for each
 * picture's PNG and skips those that exist, so a PNG under its final name must be complete.
 */
#include "raster_cache.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "common/parallel.hpp"
#include "common/run_program.hpp"

namespace plosk::art {

void Rasterise(const Path& svg, const Path& png, int width, int height) {
  const std::string unfinished = png.string() + ".part";
  std::vector<std::string> words = {"rsvg-convert", fmt::format("--width={}", width),
                                    fmt::format("--height={}", height), "--output=" + unfinished, absolute(svg)};
  if (!RunProgram(std::move(words), "librsvg2-bin")) throw std::runtime_error("cannot draw " + svg.string());
  // The PNG takes its real name only once it is drawn, so a run cut short leaves nothing that Fill
  // would take for finished.
  std::filesystem::rename(unfinished, png);
}

Path RasterCache::FileOf(const Picture& picture) const {
  // The size needs no place in the name, as MakePicture takes it from the hashed text.
  return folder / fmt::format("{}-{:016x}.png", picture.name, std::hash<std::string>{}(picture.svg));
}

void RasterCache::Fill(std::span<const Picture> pictures) const {
  // Every core already gets a picture; threads within rsvg-convert would only contend.
  setenv("RAYON_NUM_THREADS", "1", 0);
  ForEachInParallel(pictures, [this](const Picture& picture) {
    const Path png = FileOf(picture);
    if (FileExists(png)) return;
    const Path svg = folder / (picture.name + ".svg");
    if (!WriteFile(svg, picture.svg)) throw std::runtime_error("cannot write " + svg.string());
    Rasterise(svg, png, picture.PixelWidth(), picture.PixelHeight());
  });
}

}  // namespace plosk::art
