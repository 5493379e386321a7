#pragma once

#include <string>

namespace plosk {

// Who the player is to the publisher's services.
struct UserInformation {
  bool IsUserIdValid() const { return !UserId.empty(); }
  bool IsPUserIdValid() const { return !PUserId.empty(); }

  // The game's id for the player, and the platform's for the device.
  std::string UserId;
  std::string PUserId;
};

}  // namespace plosk
