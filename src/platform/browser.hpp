#pragma once

#include <string>

namespace plosk {

// Opens web and store pages outside the game.
class IBrowser {
 public:
  virtual ~IBrowser() = default;
  // Anything but an http(s) address is refused, with a logged error.
  virtual void OpenUrl(const std::string& address) = 0;
};

}  // namespace plosk
