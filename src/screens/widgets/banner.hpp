#pragma once

#include "engine/scene.hpp"

namespace plosk {

// A notice that slides down from the top of the screen, stays a moment and removes itself.
class Banner : public Component {
 public:
  Banner();

  void OnStart() override { Start(Show()); }
  void OnUpdate() override;

 protected:
  virtual void CloseBanner();

  // The strip, for the content to go on.
  Node& ObjectMainView;

 private:
  Routine Show();
  Routine HideTween();
};

// Says that the store has a newer version, and leads there.
class BannerUpdateNotification : public Banner {
 public:
  BannerUpdateNotification();

 private:
  void PressGoToMarketButton();
};

}  // namespace plosk
