#pragma once

#include "shell/popups/popup.hpp"

namespace plosk {

class Image;
class Slider;
class Text;

// The rules of the streak event. Nothing here has any effect while the event is off.
namespace PartyTime {

bool IsOn();
// The streak's step, from 0 to 3.
int Step();
// A new level has been cleared.
void RaiseStreak();
// A level has been lost or given up.
void EndStreak();
// The moves that each level is short of.
int GetPartyTimeMove();
// Puts one special piece on the board for each step.
Routine RunPartyEventBooster();

}  // namespace PartyTime

// The streak's three gifts along a bar, for the popups around a level.
class PartyTimeGauge : public Component {
 public:
  static constexpr Vec2 kSize{540, 170};

  // A gauge that shows the player's step; null while the event is off.
  static PartyTimeGauge* AddTo(Node& parent, Vec2 at);

  // Builds the gauge on its own node.
  PartyTimeGauge();

  // Shows a step at rest.
  void Attack(int step);
  // Moves from one step to another: a rise opens the new gift, and a drop warns.
  void Attack(int previous, int next);
  // Turns red and says that the streak is at stake.
  void ShowWarning();

 private:
  struct TimeGaugeItem {
    Ref<Node> objOpen, objClose;
  };

  void Celebrate(int step);

  std::vector<TimeGaugeItem> listGauge;
  Ref<Slider> slider;
  Ref<Image> fillImage;
  Ref<Text> textDesc;
};

// Explains the event, once a day and from its icon.
class PopupEventPartyTimeAlert : public Popup {
 public:
  PopupEventPartyTimeAlert();
  void OnUpdate() override;

 private:
  Ref<Text> txtLeftTime;
};

}  // namespace plosk
