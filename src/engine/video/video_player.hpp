#pragma once

#include "engine/drawing/texture.hpp"

struct SwsContext;

namespace plosk {

class MediaStream;
class Soundtrack;

// Plays an MP4 or WebM file into a texture, with its sound. Its owner hands it the time.
class VideoPlayer {
 public:
  VideoPlayer();
  ~VideoPlayer();

  // Opens the file, paused on its first picture. One that does not decode leaves the player unprepared.
  void Prepare(const Path& file);
  bool IsPrepared() const { return pictures != nullptr; }
  void Play() { SetPlaying(true); }
  void Pause() { SetPlaying(false); }
  void Seek(double seconds);
  // Lets go of the file.
  void Stop();
  void Advance(double seconds);

  double Position() const { return position; }
  double Length() const;
  // Null while unprepared.
  const std::shared_ptr<Texture>& Picture() const { return picture; }

  bool muted = false;

 private:
  void SetPlaying(bool value);
  void ShowDuePicture();

  std::unique_ptr<MediaStream> pictures;
  std::unique_ptr<Soundtrack> sound;
  SwsContext* converter = nullptr;
  std::shared_ptr<Texture> picture;
  double position = 0;
  bool playing = false;
};

}  // namespace plosk
