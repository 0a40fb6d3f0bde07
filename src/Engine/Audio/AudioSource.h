// A sound emitter: one clip (by resource path) with loop, volume, pitch and a mixer group, played,
// paused and stopped; plus overlapping one-shots. Made by the audio system, which keeps gains in step
// with the mixer.
#pragma once

#include <string>
#include <vector>

#include "Engine/Audio/AudioBackend.h"

namespace TW::RH::Engine::Audio {

class AudioSystem;

class AudioSource {
 public:
  explicit AudioSource(AudioSystem& system);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Takes effect at the next Play.
  void SetClip(std::string path) { clip_ = std::move(path); }
  [[nodiscard]] const std::string& Clip() const { return clip_; }
  void SetLoop(bool loop);
  [[nodiscard]] bool Loop() const { return loop_; }
  // 0..1, before the group's gain.
  void SetVolume(float volume);
  [[nodiscard]] float Volume() const { return volume_; }
  // Playback speed factor (0.9..1.1 for variety); values <= 0 are ignored.
  void SetPitch(float pitch);
  [[nodiscard]] float Pitch() const { return pitch_; }
  // The mixer group by name ("Music", "UI", "Battle"); empty for none.
  void SetGroup(std::string group);
  [[nodiscard]] const std::string& Group() const { return group_; }

  // Restarts the clip from the beginning; does nothing when the clip cannot be loaded.
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  // True while the main clip sounds (not paused, not finished).
  [[nodiscard]] bool IsPlaying() const;
  // True while the main clip or any one-shot sounds.
  [[nodiscard]] bool IsPlayingAnything() const;
  // Seconds into the main clip.
  [[nodiscard]] double Time() const;
  // Length in seconds of the current clip; 0 when it cannot be loaded.
  [[nodiscard]] double ClipLength() const;
  // Plays `path` once on top of whatever plays, at `volumeScale` times the source's volume.
  void PlayOneShot(const std::string& path, float volumeScale = 1.0f);

  // Drops finished one-shots and follows mixer changes; the audio system calls it every frame.
  void Refresh();

 private:
  [[nodiscard]] float EffectiveGain(float scale) const;
  void ApplyGains();

  AudioSystem& system_;
  std::string clip_;
  std::string group_;
  bool loop_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  VoiceId voice_ = 0;
  uint64_t mixerRevision_ = 0;
  struct OneShot {
    VoiceId voice;
    float scale;
  };
  std::vector<OneShot> oneShots_;
};

}  // namespace TW::RH::Engine::Audio
