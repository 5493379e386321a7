/*
 * Poses nodes by adding a track's value to the built pose, or multiplying by it, never by changing
 * the last frame's result. Add records the built pose of what a clip drives. Enter alone changes
 * the current clip, putting the old one's nodes back first. Advance moves the time, runs events
 * and applies the clip. Resting picks what follows a clip: a flagged one, else the default, else
 * nothing.
 */
#include "engine/clips/animator.hpp"

#include <algorithm>

namespace plosk {
namespace {

Node& Target(Node& root, const std::string& name) {
  Node* target = name.empty() ? &root : root.Find(name);
  if (!target) throw std::logic_error("a clip names " + name + ", which " + root.name + " does not have");
  return *target;
}

// The value that leaves a node as built: 0 where Drive adds, 1 where it multiplies. It relies on
// X, Y and Rotation coming first in Channel.
float Neutral(Channel channel) { return channel <= Channel::Rotation ? 0 : 1; }

template <class Pose>
void Drive(const Pose& pose, Channel channel, float value) {
  if (!pose.node) return;
  Node& node = *pose.node;
  switch (channel) {
    case Channel::X: node.SetLocalX(pose.position.x + value); break;
    case Channel::Y: node.SetLocalY(pose.position.y + value); break;
    case Channel::Rotation: node.SetRotation(pose.rotation + value); break;
    case Channel::Scale: node.SetScale(pose.scale * value); break;
    // The other axis is read from the node as it is now, so that ScaleX and ScaleY tracks in one
    // clip do not undo each other.
    case Channel::ScaleX: node.SetScale({pose.scale.x * value, node.Scale().y}); break;
    case Channel::ScaleY: node.SetScale({node.Scale().x, pose.scale.y * value}); break;
    case Channel::Opacity: node.SetOpacity(pose.opacity * value); break;
  }
}

}  // namespace

Animator& Animator::Add(Clip clip) {
  // Otherwise the pose of the clip in play would be recorded below as the built one.
  if (current) Restore(*current);
  // A deque does not move its elements when it grows at the end, so current and defaultState stay
  // valid.
  State& state = states.emplace_back(State{.clip = std::move(clip)});
  for (const Track& track : state.clip.tracks) {
    Node& target = Target(node, track.target);
    // One pose per track, in the same order: Apply and Restore pair them by index.
    state.poses.push_back({target, target.LocalPosition(), target.Scale(), target.Rotation(), target.Opacity()});
  }
  for (const Flipbook& flipbook : state.clip.flipbooks) {
    Image& image = Target(node, flipbook.target).Require<Image>();
    state.pictures.push_back({image, image.GetSprite()});
  }
  return *this;
}

Animator& Animator::AddDefault(Clip clip) {
  defaultState = &Add(std::move(clip)).states.back();
  if (IsActiveAndEnabled()) Enter(defaultState);
  return *this;
}

Animator& Animator::AddTriggered(std::string trigger, Clip clip) {
  Add(std::move(clip)).states.back().trigger = std::move(trigger);
  return *this;
}

Animator& Animator::AddFlagged(std::string flag, Clip clip) {
  Add(std::move(clip)).states.back().flag = std::move(flag);
  return *this;
}

Animator& Animator::AddStopTrigger(std::string trigger) {
  stopTriggers.push_back(std::move(trigger));
  return *this;
}

Animator::State& Animator::Named(std::string_view clipName) {
  for (State& state : states) {
    if (state.clip.name == clipName) return state;
  }
  throw std::logic_error(fmt::format("{} has no clip named {}", node.name, clipName));
}

Animator::State* Animator::Resting() {
  const auto flagged = std::ranges::find(states, true, &State::flagSet);
  return flagged == states.end() ? defaultState : &*flagged;
}

void Animator::Play(std::string_view clipName) { Enter(&Named(clipName)); }

void Animator::Stop() { Enter(nullptr); }

void Animator::SetTrigger(std::string_view trigger) {
  if (std::ranges::count(stopTriggers, trigger) > 0) return Enter(Resting());
  const auto state = std::ranges::find(states, trigger, &State::trigger);
  if (state != states.end()) Enter(&*state);
}

void Animator::SetBool(std::string_view flag, bool value) {
  const auto state = std::ranges::find(states, flag, &State::flag);
  // Setting a flag to the value it has does not restart its clip.
  if (state == states.end() || std::exchange(state->flagSet, value) == value) return;
  // Clearing a flag changes nothing while another clip plays.
  if (value || current == &*state) Enter(Resting());
}

bool Animator::Has(std::string_view clipName) const {
  return std::ranges::any_of(states, [&](const State& state) { return state.clip.name == clipName; });
}

float Animator::Length(std::string_view clipName) { return Named(clipName).clip.length; }

bool Animator::IsPlaying() const { return current && (current->clip.loop || time < current->clip.length); }

void Animator::Sample(std::string_view clipName, float at) { Apply(Named(clipName), at); }

void Animator::OnEnabled() {
  if (!current) Enter(Resting());
}

void Animator::OnDisabled() {
  for (State& state : states) state.flagSet = false;
  Stop();
}

void Animator::OnLateUpdate() {
  Advance();
  WantFrameHooks(IsPlaying());
}

void Animator::Advance() {
  if (!IsPlaying()) return;
  State* const playing = current;
  const Clip& clip = playing->clip;
  const float before = time;
  const float after = time += Time().delta * speed;
  for (const Clip::Event& event : clip.events) {
    // An event on the border of two frames runs in the later one: at 0.5, not in the frame from 0
    // to 0.5 but in the next. An action may enter another clip, and the events left are then
    // dropped.
    if (current == playing && event.time >= before && event.time < after) Invoke(event.action);
  }
  if (current != playing) return;

  if (clip.loop) {
    // Keeps the overshoot: a clip of 1 second that reaches 1.25 goes on from 0.25.
    if (time >= clip.length) time = std::fmod(time, clip.length);
  } else if (time >= clip.length && !clip.hold && playing != Resting()) {
    // The resting clip does not come here at its own end, since entering it again would start it
    // over; it keeps its last pose.
    return Enter(Resting());
  }
  Apply(*playing, time);
}

void Animator::Enter(State* state) {
  if (current) Restore(*current);
  current = state;
  time = 0;
  if (current) Apply(*current, 0);
  // Most pieces stand still most of the time, and their animators are not visited then.
  WantFrameHooks(IsPlaying());
}

void Animator::Apply(const State& state, float at) const {
  for (size_t i = 0; i < state.poses.size(); ++i) {
    const Track& track = state.clip.tracks[i];
    Drive(state.poses[i], track.channel, track.ValueAt(at));
  }
  for (size_t i = 0; i < state.pictures.size(); ++i) {
    const auto& pages = state.clip.flipbooks[i].pages;
    // Finds the first page later than the time, and the one before it shows: of pages at 0, 0.1
    // and 0.2, a time of 0.15 shows the second. Pages must be in order of time.
    const auto next = std::ranges::upper_bound(pages, at, {}, &Flipbook::Page::time);
    if (next != pages.begin() && state.pictures[i].image) state.pictures[i].image->SetSprite(next[-1].sprite);
  }
}

void Animator::Restore(const State& state) {
  for (size_t i = 0; i < state.poses.size(); ++i) {
    const Channel channel = state.clip.tracks[i].channel;
    Drive(state.poses[i], channel, Neutral(channel));
  }
  for (const Picture& picture : state.pictures) {
    if (picture.image) picture.image->SetSprite(picture.built);
  }
}

}  // namespace plosk
