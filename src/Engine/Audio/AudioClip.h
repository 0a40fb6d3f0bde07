// Decoded sound: 16-bit PCM samples, interleaved by channel. Clips are loaded by resource path and shared.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace TW::RH::Engine::Audio {

struct AudioClip {
  std::string path;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;

  [[nodiscard]] size_t FrameCount() const {
    return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
  }
  // Length in seconds at normal pitch.
  [[nodiscard]] double LengthSeconds() const {
    return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0;
  }
};

// Reads a RIFF/WAVE file of 8- or 16-bit integer PCM, mono or stereo; nullopt for anything else or a
// truncated file.
[[nodiscard]] std::optional<AudioClip> DecodeWav(std::span<const uint8_t> bytes);
// Writes `clip` as a 16-bit PCM WAVE file.
[[nodiscard]] std::vector<uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace TW::RH::Engine::Audio
