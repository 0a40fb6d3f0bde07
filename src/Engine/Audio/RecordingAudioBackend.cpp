/*
 * Simulates playback without sound: each control call is logged and then applied to a table of
 * voices, whose positions only Update moves. A voice stays in the table after it finishes, still
 * answering Position and Gain, until Stop erases it. IsPlaying therefore checks the paused and
 * finished flags as well as presence.
 */
#include "Engine/Audio/RecordingAudioBackend.h"

#include <cmath>

namespace TW::RH::Engine::Audio {

void RecordingAudioBackend::Record(AudioCall::Kind kind, VoiceId voice, float value, std::string clip) {
  calls_.push_back({kind, voice, std::move(clip), value});
}

VoiceId RecordingAudioBackend::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
  const VoiceId id = next_++;
  // Logged before the table entry is made, because the next line moves the clip away and its path
  // could no longer be read.
  Record(AudioCall::Kind::Play, id, settings.gain, clip ? clip->path : std::string{});
  voices_[id] = Voice{std::move(clip), settings};
  return id;
}

void RecordingAudioBackend::Pause(VoiceId voice) {
  // Calls on unknown voices are logged too, though they change nothing in the table.
  Record(AudioCall::Kind::Pause, voice);
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void RecordingAudioBackend::Resume(VoiceId voice) {
  Record(AudioCall::Kind::Resume, voice);
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
  Record(AudioCall::Kind::Stop, voice);
  voices_.erase(voice);
}

void RecordingAudioBackend::SetGain(VoiceId voice, float gain) {
  Record(AudioCall::Kind::SetGain, voice, gain);
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings.gain = gain;
}

void RecordingAudioBackend::SetPitch(VoiceId voice, float pitch) {
  Record(AudioCall::Kind::SetPitch, voice, pitch);
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings.pitch = pitch;
}

void RecordingAudioBackend::SetLoop(VoiceId voice, bool loop) {
  Record(AudioCall::Kind::SetLoop, voice, loop ? 1.0f : 0.0f);
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings.loop = loop;
}

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const {
  const auto it = voices_.find(voice);
  return it != voices_.end() && !it->second.paused && !it->second.finished;
}

double RecordingAudioBackend::Position(VoiceId voice) const {
  const auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0 : it->second.position;
}

float RecordingAudioBackend::Gain(VoiceId voice) const {
  const auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.settings.gain;
}

void RecordingAudioBackend::Update(double seconds) {
  for (auto& [id, voice] : voices_) {
    if (voice.paused || voice.finished) continue;
    const double length = voice.clip ? voice.clip->LengthSeconds() : 0.0;
    // Pitch scales the clock: 0.5 seconds at pitch 2 moves the position by 1 second.
    voice.position += seconds * voice.settings.pitch;
    if (voice.position < length) continue;
    // A looping voice with no clip or an empty one has length 0 and ends at its first update, as
    // fmod by zero would give NaN.
    if (voice.settings.loop && length > 0.0) {
      // Keeps the overshoot: with a 2 second clip, position 2.4 wraps to 0.4, and a step longer
      // than several rounds still lands inside the clip.
      voice.position = std::fmod(voice.position, length);
    } else {
      voice.position = length;
      voice.finished = true;
    }
  }
}

}  // namespace TW::RH::Engine::Audio
