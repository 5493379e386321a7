#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tweens/ease.hpp"

namespace plosk {

// What a track drives. Values are relative to the pose the node was built in: X, Y and Rotation are added to it,
// the scales and Opacity multiply it.
enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity };

struct KeyFrame {
  float time;
  float value;
  // How the track gets here from the key before.
  Ease ease = Ease::InOutSine;
};

struct Track {
  // The name of a node below the animator; empty for the animator's own.
  std::string target;
  Channel channel;
  // In order of time.
  std::vector<KeyFrame> keys;

  float ValueAt(float time) const;
};

// Changes the picture of a node's image.
struct Flipbook {
  struct Page {
    float time;
    std::string sprite;
  };
  std::string target;
  std::vector<Page> pages;
};

// A key-frame animation, played by an Animator.
struct Clip {
  struct Event {
    float time;
    std::function<void()> action;
  };

  std::string name;
  float length = 0;
  bool loop = false;
  // Keeps the last pose at the end, rather than going back to the default clip.
  bool hold = false;
  std::vector<Track> tracks;
  std::vector<Flipbook> flipbooks;
  std::vector<Event> events;
};

}  // namespace plosk
