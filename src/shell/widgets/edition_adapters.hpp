#pragma once

#include <vector>

#include "engine/drawing/image.hpp"
#include "shell/settings/global_setting.hpp"

namespace plosk {

// Changes a view that the product family shares, in the editions that it lists by their codes.
class EditionAdapter : public Component {
 public:
  std::vector<std::string> ploskType;

  void OnStart() final {
    if (std::ranges::count(ploskType, PloskGameSettings::VGCrossPromotionAppID) > 0) Adapt();
  }

 private:
  virtual void Adapt() = 0;
};

class UIHider : public EditionAdapter {
 public:
  std::vector<Ref<Image>> hideTargetObj;

 private:
  void Adapt() override {
    for (const Ref<Image>& image : hideTargetObj) image->SetEnabled(false);
  }
};

class UIRepositioner : public EditionAdapter {
 public:
  struct Shift {
    Ref<Node> target;
    Vec2 diff;
  };
  std::vector<Shift> shifts;

 private:
  void Adapt() override {
    for (const auto& [target, diff] : shifts) target->SetLocalPosition(target->LocalPosition() + diff);
  }
};

}  // namespace plosk
