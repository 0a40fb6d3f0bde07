/*
 * Turns a source's settings into back-end calls for one main voice and a list of overlapping
 * one-shot voices. A main voice id of 0 means there is none, so setters store the new value and
 * reach the back-end only for voices held now. The source enters itself in the system's list on
 * construction and leaves it on destruction. In between, the system's update calls Refresh, which
 * compares mixer revisions to decide whether gains must be sent again.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>

#include "Engine/Audio/AudioSystem.h"

namespace TW::RH::Engine::Audio {

AudioSource::AudioSource(AudioSystem& system) : system_(system) {
  system_.sources_.push_back(this);
}

AudioSource::~AudioSource() {
  Stop();
  for (const auto& shot : oneShots_) system_.backend_.Stop(shot.voice);
  std::erase(system_.sources_, this);
}

float AudioSource::EffectiveGain(float scale) const {
  // The clamp covers the source's own part only: volume 0.5 at scale 3 gives 1.5, cut to 1, and a
  // group at -20 dB then makes it 0.1. A group above 0 dB can lift the result past 1.
  return std::clamp(volume_ * scale, 0.0f, 1.0f) * system_.mixer_.GroupGain(group_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (voice_) system_.backend_.SetLoop(voice_, loop);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyGains();
}

void AudioSource::SetPitch(float pitch) {
  if (pitch <= 0.0f) return;
  pitch_ = pitch;
  if (voice_) system_.backend_.SetPitch(voice_, pitch_);
  for (const auto& shot : oneShots_) system_.backend_.SetPitch(shot.voice, pitch_);
}

void AudioSource::SetGroup(std::string group) {
  group_ = std::move(group);
  ApplyGains();
}

void AudioSource::Play() {
  // Stopping comes before loading, so a clip that fails to load still silences the previous one.
  Stop();
  auto clip = system_.loader_.Load(clip_);
  if (!clip) return;
  voice_ = system_.backend_.Play(std::move(clip), {EffectiveGain(1.0f), pitch_, loop_});
}

void AudioSource::Pause() {
  if (voice_) system_.backend_.Pause(voice_);
}

void AudioSource::UnPause() {
  if (voice_) system_.backend_.Resume(voice_);
}

void AudioSource::Stop() {
  if (!voice_) return;
  system_.backend_.Stop(voice_);
  voice_ = 0;
}

bool AudioSource::IsPlaying() const {
  // A voice that ran to its end keeps its id until Stop or Play, hence the question to the
  // back-end.
  return voice_ && system_.backend_.IsPlaying(voice_);
}

bool AudioSource::IsPlayingAnything() const {
  return IsPlaying() || std::any_of(oneShots_.begin(), oneShots_.end(), [this](const OneShot& shot) {
           return system_.backend_.IsPlaying(shot.voice);
         });
}

double AudioSource::Time() const {
  return voice_ ? system_.backend_.Position(voice_) : 0.0;
}

double AudioSource::ClipLength() const {
  const auto clip = system_.loader_.Load(clip_);
  return clip ? clip->LengthSeconds() : 0.0;
}

void AudioSource::PlayOneShot(const std::string& path, float volumeScale) {
  auto clip = system_.loader_.Load(path);
  if (!clip) return;
  const VoiceId voice = system_.backend_.Play(std::move(clip), {EffectiveGain(volumeScale), pitch_, false});
  // The scale is kept so that later volume or mixer changes can recompute this shot's gain.
  oneShots_.push_back({voice, volumeScale});
}

void AudioSource::ApplyGains() {
  mixerRevision_ = system_.mixer_.Revision();
  if (voice_) system_.backend_.SetGain(voice_, EffectiveGain(1.0f));
  for (const auto& shot : oneShots_) system_.backend_.SetGain(shot.voice, EffectiveGain(shot.scale));
}

void AudioSource::Refresh() {
  std::erase_if(oneShots_, [this](const OneShot& shot) {
    if (system_.backend_.IsPlaying(shot.voice)) return false;
    // A finished voice may still be held by the back-end, and Stop lets it go.
    system_.backend_.Stop(shot.voice);
    return true;
  });
  if (mixerRevision_ != system_.mixer_.Revision()) ApplyGains();
}

}  // namespace TW::RH::Engine::Audio
