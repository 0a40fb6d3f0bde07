/*
 * Plays clips through OpenAL, either on the default device or on a loopback device that mixes into
 * memory. The constructor picks the output and falls back to loopback when no device or context
 * opens. Play gives each voice its own source, while voices of the same clip share one cached
 * buffer; the other voice methods look the source up by id and do nothing for an unknown one. On
 * loopback, time passes only as frames are rendered, so Update must be called for sounds to
 * advance and end.
 */
#include "Platform/OpenAl/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <stdexcept>

namespace TW::RH::Platform::OpenAl {

using Engine::Audio::AudioClip;
using Engine::Audio::VoiceId;
using Engine::Audio::VoiceSettings;

namespace {

struct LoopbackFunctions {
  LPALCLOOPBACKOPENDEVICESOFT open = nullptr;
  LPALCISRENDERFORMATSUPPORTEDSOFT supported = nullptr;
  LPALCRENDERSAMPLESSOFT render = nullptr;
};

LoopbackFunctions Loopback() {
  LoopbackFunctions f;
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return f;
  f.open =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  f.supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
      alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  f.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  return f;
}

}  // namespace

OpenAlAudioBackend::OpenAlAudioBackend(Output output, int loopbackRate) : rate_(loopbackRate) {
  if (output == Output::Device) {
    device_ = alcOpenDevice(nullptr);
    if (device_) context_ = alcCreateContext(device_, nullptr);
  }
  if (!context_) {
    // The device may have opened without giving a context; it is closed before device_ is reused
    // for the loopback.
    if (device_) alcCloseDevice(device_);
    const auto loopback = Loopback();
    if (!loopback.open || !loopback.render)
      throw std::runtime_error("no audio device and no OpenAL loopback");
    device_ = loopback.open(nullptr);
    if (!device_) throw std::runtime_error("OpenAL loopback device did not open");
    // Stereo 16-bit must match the sample layout that Render allocates. The list ends with 0.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 rate_,
                                 0};
    context_ = alcCreateContext(device_, attributes);
    if (!context_) {
      // The destructor does not run when the constructor throws, so the device is closed here.
      alcCloseDevice(device_);
      throw std::runtime_error("OpenAL loopback context did not open");
    }
    loopback_ = true;
  }
  alcMakeContextCurrent(context_);
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
  alcMakeContextCurrent(context_);
  // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
  // source. Both need the context to be current.
  for (const auto& [voice, source] : sources_) alDeleteSources(1, &source);
  for (const auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.second);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

// Uploads a clip on first use and returns the same buffer afterwards. Clips are told apart by
// address, not by content, and stay cached until the destructor.
unsigned OpenAlAudioBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  if (const auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.second;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples.data(),
               static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)), clip->sampleRate);
  buffers_[clip.get()] = {clip, buffer};  // holding the clip keeps the key's address unique
  return buffer;
}

// Returns 0 for an unknown or stopped voice, which callers take as no source.
unsigned OpenAlAudioBackend::SourceOf(VoiceId voice) const {
  const auto it = sources_.find(voice);
  return it == sources_.end() ? 0 : it->second;
}

VoiceId OpenAlAudioBackend::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
  // The id 0 tells the caller that nothing was started.
  if (!clip || clip->samples.empty()) return 0;
  ALuint source = 0;
  alGenSources(1, &source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
  alSourcef(source, AL_GAIN, settings.gain);
  alSourcef(source, AL_PITCH, settings.pitch);
  alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);  // interface and music sounds sit at the listener
  alSourcePlay(source);
  const VoiceId id = next_++;
  sources_[id] = source;
  return id;
}

void OpenAlAudioBackend::Pause(VoiceId voice) {
  if (const unsigned s = SourceOf(voice)) alSourcePause(s);
}

void OpenAlAudioBackend::Resume(VoiceId voice) {
  const unsigned s = SourceOf(voice);
  if (!s) return;
  ALint state = 0;
  alGetSourcei(s, AL_SOURCE_STATE, &state);
  // Only a paused source is resumed: alSourcePlay would restart a playing or finished one from the
  // beginning.
  if (state == AL_PAUSED) alSourcePlay(s);
}

void OpenAlAudioBackend::Stop(VoiceId voice) {
  const auto it = sources_.find(voice);
  if (it == sources_.end()) return;
  alSourceStop(it->second);
  alDeleteSources(1, &it->second);
  sources_.erase(it);
}

void OpenAlAudioBackend::SetGain(VoiceId voice, float gain) {
  if (const unsigned s = SourceOf(voice)) alSourcef(s, AL_GAIN, gain);
}

void OpenAlAudioBackend::SetPitch(VoiceId voice, float pitch) {
  if (const unsigned s = SourceOf(voice)) alSourcef(s, AL_PITCH, pitch);
}

void OpenAlAudioBackend::SetLoop(VoiceId voice, bool loop) {
  if (const unsigned s = SourceOf(voice)) alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

// A paused voice counts as not playing.
bool OpenAlAudioBackend::IsPlaying(VoiceId voice) const {
  const unsigned s = SourceOf(voice);
  if (!s) return false;
  ALint state = 0;
  alGetSourcei(s, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

double OpenAlAudioBackend::Position(VoiceId voice) const {
  const unsigned s = SourceOf(voice);
  if (!s) return 0.0;
  ALfloat seconds = 0.0f;
  alGetSourcef(s, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenAlAudioBackend::Update(double seconds) {
  if (!loopback_) return;
  // The fraction of a frame is carried over, so rounding does not slow playback down. At a rate of
  // 44100 and steps of 0.0167 s, each step adds 736.47 frames: the first two render 736 each and
  // the third 737, leaving 0.41.
  pendingFrames_ += seconds * rate_;
  const int frames = static_cast<int>(pendingFrames_);
  if (frames <= 0) return;
  pendingFrames_ -= frames;
  (void)Render(frames);
}

// Mixes the next frames and advances the loopback's playback by them, in addition to what Update
// renders. Each frame has a left and a right sample, so 100 frames return 200 values. On a real
// device the result is silence of that length, and a negative count gives an empty vector.
std::vector<int16_t> OpenAlAudioBackend::Render(int frames) {
  std::vector<int16_t> samples(static_cast<size_t>(std::max(frames, 0)) * 2);
  if (!loopback_ || frames <= 0) return samples;
  // Looked up once and then reused. It is not null here, since the constructor sets loopback_ only
  // after finding this function.
  static const auto render = Loopback().render;
  render(device_, samples.data(), frames);
  return samples;
}

}  // namespace TW::RH::Platform::OpenAl
