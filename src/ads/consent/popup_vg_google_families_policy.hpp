#pragma once

#include <string>

#include "engine/scene.hpp"

namespace plosk {

class Button;
struct HttpResponse;

// The age gate. At each start it asks the maker's service whether to put the question, puts it to a player who has
// never answered, and then fires `acceptEvent` and removes itself. Without an answer from the service it just finishes.
class PopupVGGoogleFamiliesPolicy : public Component {
 public:
  static constexpr int kMaxAge = 999;

  PopupVGGoogleFamiliesPolicy() { ShowPopup = ShutDown = false; }
  void OnStart() override;

  // 0 while it is unknown. It grows with the calendar years since it was given.
  static int Age() { return age; }
  // What the service has asked for in this run.
  static inline bool ShowPopup = false;
  static inline bool ShutDown = false;

  Signal<> acceptEvent;

 private:
  void OnServiceAnswer(const HttpResponse& response);
  void BuildView();
  void OnInputAgeChanged(const std::string& text);
  void OnPressAccept();

  static inline int age = 0;
  Ref<Button> ButtonAccept;
};

}  // namespace plosk
