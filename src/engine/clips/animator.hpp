#pragma once

#include <deque>

#include "engine/clips/clip.hpp"
#include "engine/drawing/image.hpp"
#include "engine/scene/node.hpp"

namespace plosk {

// Plays one clip at a time on the nodes below it. When a clip is over, or the node is deactivated, they return to the
// pose they were built in; so animate a child, and leave the node that game code moves alone.
class Animator : public Component {
 public:
  // The nodes that the clip names must exist already.
  Animator& Add(Clip clip);
  // Plays whenever nothing else does, beginning when the animator is enabled.
  Animator& AddDefault(Clip clip);
  // Plays from its start whenever the trigger is set. Triggers that nothing listens to are ignored.
  Animator& AddTriggered(std::string trigger, Clip clip);
  // Takes the place of the default clip while the flag is set.
  Animator& AddFlagged(std::string flag, Clip clip);
  // Makes a trigger lead back to the default clip.
  Animator& AddStopTrigger(std::string trigger);

  void Play(std::string_view clipName);
  // Back to the built pose, without the default clip.
  void Stop();
  void SetTrigger(std::string_view trigger);
  void SetBool(std::string_view flag, bool value);

  bool Has(std::string_view clipName) const;
  float Length(std::string_view clipName);
  bool IsPlaying() const;
  bool IsPlaying(std::string_view clipName) const { return IsPlaying() && current->clip.name == clipName; }
  // Poses the nodes as at that time of a clip, for a caller that keeps the time itself.
  void Sample(std::string_view clipName, float at);

  float speed = 1;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateUpdate() override;

 private:
  struct Pose {
    Ref<Node> node;
    Vec2 position, scale;
    float rotation, opacity;
  };
  struct Picture {
    Ref<Image> image;
    Sprite built;
  };
  struct State {
    Clip clip;
    std::string trigger, flag;
    bool flagSet = false;
    std::vector<Pose> poses;
    std::vector<Picture> pictures;
  };

  State& Named(std::string_view clipName);
  State* Resting();
  void Enter(State* state);
  void Advance();
  void Apply(const State& state, float at) const;
  static void Restore(const State& state);

  std::deque<State> states;
  std::vector<std::string> stopTriggers;
  State* defaultState = nullptr;
  State* current = nullptr;
  float time = 0;
};

}  // namespace plosk
