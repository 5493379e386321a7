#pragma once

#include <vector>

#include "engine/scene/node.hpp"

namespace plosk {

struct LayoutOptions {
  enum class Flow { Row, Column, Grid };
  Flow flow = Flow::Row;
  // For a grid, whose cells are as big as its biggest child.
  int columns = 1;
  Vec2 spacing{0};
  Vec2 padding{0};
  // Where the children sit when they do not fill the node.
  Vec2 align = Anchor::kCentre;
  // Makes the node as long as its children need: wide for a row, high otherwise.
  bool fitToChildren = false;

  bool operator==(const LayoutOptions&) const = default;
};

// Lines up the active children of its node by their sizes, left to right and top to bottom, in every frame in which
// they or the node have changed. Their scale
// is left out of account, so that one can pop without pushing its neighbours.
class Layout : public Component {
 public:
  explicit Layout(LayoutOptions options) : options(options) {}

  // For a caller that needs the positions before the frame is out.
  void Arrange();

  LayoutOptions options;

  // A list of many rows mostly stands still, and is then left as it is.
  void OnLateUpdate() override;

 private:
  // What the children's places follow from: the node's size and options, and each active child's size and pivot, and
  // the place where it was left.
  struct Arranged {
    Vec2 size, pivot, place;
    bool operator==(const Arranged&) const = default;
  };
  bool IsAsArranged() const;
  void Remember();

  // Calls `place(child, cell)` with each child's cell, measured right and down from the first; returns the extent.
  template <class Place>
  Vec2 Flow(Place place) const;

  LayoutOptions arrangedOptions;
  Vec2 arrangedSize{-1};
  std::vector<Arranged> arranged;
};

}  // namespace plosk
