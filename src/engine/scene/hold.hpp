#pragma once

#include <memory>

namespace plosk {

// One claim on a HoldCount, given back when it is destroyed or reset.
using Hold = std::shared_ptr<const void>;

// Counts overlapping claims, such as everything that wants input switched off just now.
class HoldCount {
 public:
  [[nodiscard]] Hold Take() const { return token; }
  bool IsHeld() const { return token.use_count() > 1; }

 private:
  Hold token = std::make_shared<char>();
};

}  // namespace plosk
