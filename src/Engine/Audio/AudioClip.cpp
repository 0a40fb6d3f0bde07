/*
 * Converts between WAV bytes and clips of signed 16-bit samples. Decoding walks the RIFF chunks
 * until the first data chunk, accepts uncompressed mono or stereo of 8 or 16 bits, and returns
 * nothing for input it refuses. Encoding writes a fixed 44-byte header and 16-bit samples, so an
 * 8-bit source grows when written back. Numbers are put together byte by byte in little-endian
 * order, whatever the host uses.
 */
#include "Engine/Audio/AudioClip.h"

#include <cstring>
#include <string_view>

namespace TW::RH::Engine::Audio {

namespace {

// Does no bounds check, like ReadU16 and TagIs: callers must know the bytes are there. Each byte
// is widened first, so that shifting by 24 cannot reach the sign bit of an int.
uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t ReadU16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
bool TagIs(std::span<const uint8_t> b, size_t at, std::string_view tag) {
  return std::memcmp(b.data() + at, tag.data(), 4) == 0;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, std::string_view tag) {
  out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

std::optional<AudioClip> DecodeWav(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) return std::nullopt;
  AudioClip clip;
  int bits = 0;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint32_t size = ReadU32(bytes, at + 4);
    const size_t body = at + 8;
    // The loop condition keeps body within the input, so the subtraction cannot wrap, whereas
    // adding a huge size to body could where size_t has 32 bits.
    if (size > bytes.size() - body) return std::nullopt;
    if (TagIs(bytes, at, "fmt ")) {
      // The fields read below end 16 bytes into the chunk; a longer one is accepted and its extra
      // bytes skipped.
      if (size < 16) return std::nullopt;
      const uint16_t format = ReadU16(bytes, body);
      clip.channels = ReadU16(bytes, body + 2);
      clip.sampleRate = static_cast<int>(ReadU32(bytes, body + 4));
      bits = ReadU16(bytes, body + 14);
      // A rate too large for an int has turned negative by now and is refused here too.
      if (format != 1 || (bits != 8 && bits != 16) || clip.channels < 1 || clip.channels > 2 ||
          clip.sampleRate <= 0)
        return std::nullopt;
      haveFormat = true;
    } else if (TagIs(bytes, at, "data")) {
      // The data cannot be interpreted before bit depth and channels are known, so the order of
      // the chunks matters.
      if (!haveFormat) return std::nullopt;
      if (bits == 16) {
        clip.samples.resize(size / 2);
        for (size_t i = 0; i < clip.samples.size(); ++i)
          clip.samples[i] = static_cast<int16_t>(ReadU16(bytes, body + i * 2));
      } else {
        // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        clip.samples.resize(size);
        for (size_t i = 0; i < size; ++i)
          clip.samples[i] = static_cast<int16_t>((bytes[body + i] - 128) << 8);
      }
      // Drop a trailing partial frame.
      clip.samples.resize(clip.FrameCount() * static_cast<size_t>(clip.channels));
      return clip;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
  const auto dataSize = static_cast<uint32_t>(clip.samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataSize);
  PutTag(out, "RIFF");
  // Counts everything after this field: the 44 header bytes less the first 8, plus the samples.
  PutU32(out, 36 + dataSize);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);
  PutU16(out, static_cast<uint16_t>(clip.channels));
  PutU32(out, static_cast<uint32_t>(clip.sampleRate));
  // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
  PutU32(out, static_cast<uint32_t>(clip.sampleRate * clip.channels * 2));
  PutU16(out, static_cast<uint16_t>(clip.channels * 2));
  PutU16(out, 16);
  PutTag(out, "data");
  // Two bytes per sample keep this even, so no padding byte has to follow.
  PutU32(out, dataSize);
  for (int16_t s : clip.samples) PutU16(out, static_cast<uint16_t>(s));
  return out;
}

}  // namespace TW::RH::Engine::Audio
