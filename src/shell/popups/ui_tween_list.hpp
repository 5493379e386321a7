#pragma once

#include <vector>

#include "shell/widgets/tweener.hpp"

namespace plosk {

// The tweeners that a popup plays as it opens and as it closes.
class UITweenList : public Component {
 public:
  void PlayTweenListOpen() { Play(m_listTweenOpen); }
  void PlayTweenListClose() { Play(m_listTweenClose); }

  std::vector<Ref<Tweener>> m_listTweenOpen;
  std::vector<Ref<Tweener>> m_listTweenClose;

  // Rewound last to first, so that the earliest tweener of a node decides how it looks before anything plays.
  void OnCreated() override {
    for (auto* list : {&m_listTweenClose, &m_listTweenOpen}) {
      std::ranges::stable_sort(*list, std::greater{}, [](const Ref<Tweener>& tweener) { return tweener->delay; });
      for (const Ref<Tweener>& tweener : *list) {
        tweener->SetEnabled(false);
        tweener->ResetToBeginning();
      }
    }
  }

 private:
  static void Play(const std::vector<Ref<Tweener>>& list) {
    for (const Ref<Tweener>& tweener : list) {
      tweener->ResetToBeginning();
      tweener->SetEnabled(true);
    }
  }
};

// Plays several lists together.
class UITweenListPlayer : public Component {
 public:
  void PlayTweenListOpen() {
    for (const auto& list : arrUITweenList) list->PlayTweenListOpen();
  }
  void PlayTweenListClose() {
    for (const auto& list : arrUITweenList) list->PlayTweenListClose();
  }

  std::vector<Ref<UITweenList>> arrUITweenList;
};

}  // namespace plosk
