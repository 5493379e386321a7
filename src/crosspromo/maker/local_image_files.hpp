#pragma once

#include <string>

#include "engine/core/files.hpp"

namespace plosk {

enum class VGXPMSource { Icon, Banner, Popup };

// The promotion's pictures in the persistent-data folder, and the stored list by which old ones are cleared away.
namespace LocalImageFiles {

// None unless it is the bare name of a picture: the folder holds the player's files too.
std::optional<Path> PathOf(const std::string& name);
// Writes the file and lists it, deleting the source's oldest once there are ten.
void Store(VGXPMSource source, const std::string& name, std::string_view bytes);

}  // namespace LocalImageFiles
}  // namespace plosk
