#pragma once

#include <vector>

#include "engine/scene.hpp"

namespace plosk {

struct Lesson;

// The moving picture of a tutorial card: a hand makes one swap on a little board, and the outcome is shown.
class TutorialLesson : public Component {
 public:
  explicit TutorialLesson(int index);

  void OnStart() override { Start(Play()); }

 private:
  Routine Play();
  void Deal();
  Routine Swap();
  Routine RollCandy();
  void ShowOutcome();
  void Clear(int cell);

  const Lesson& lesson;
  Node& pieces;
  Node& hand;
  // By cell, row by row from the top.
  std::vector<Ref<Node>> dealt;
};

}  // namespace plosk
