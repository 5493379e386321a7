#pragma once

#include "engine/ui.hpp"
#include "platform/ad_type.hpp"

namespace plosk {

// The smallest use of the cross-promotion SDK: a button for each call, and a line for the latest callback.
class SampleCode : public Component {
 public:
  SampleCode();

 private:
  void AddPlacement(Node& page, AdType placement, float y);
  void Report(const std::string& status);

  Ref<Text> log;
  Ref<Node> loadingUI;
};

}  // namespace plosk
