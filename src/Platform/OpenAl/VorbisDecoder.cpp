/*
 * Decodes a whole Ogg Vorbis stream held in memory to interleaved 16-bit samples, in one call to
 * stb_vorbis.
 */
#include "Platform/OpenAl/VorbisDecoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cstdlib>
#include <memory>

namespace TW::RH::Platform::OpenAl {

std::optional<Engine::Audio::AudioClip> DecodeVorbis(std::span<const uint8_t> bytes) {
  int channels = 0;
  int rate = 0;
  short* raw = nullptr;
  const int frames =
      stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &raw);
  // stb_vorbis allocates the samples with malloc, so free must release them on both returns.
  const std::unique_ptr<short, decltype(&std::free)> owned(raw, &std::free);
  if (frames <= 0 || !raw || channels < 1 || channels > 2 || rate <= 0) return std::nullopt;
  Engine::Audio::AudioClip clip;
  clip.channels = channels;
  clip.sampleRate = rate;
  // A frame holds one sample per channel: 1000 stereo frames copy 2000 shorts.
  clip.samples.assign(raw, raw + static_cast<size_t>(frames) * static_cast<size_t>(channels));
  return clip;
}

}  // namespace TW::RH::Platform::OpenAl
