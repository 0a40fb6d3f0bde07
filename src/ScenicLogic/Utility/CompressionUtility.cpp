/*
 * Converts between bytes and gzip data in memory with zlib, and turns decompressed bytes into
 * valid UTF-8. Compression and inflation both feed input in slices and collect output through a
 * fixed buffer. The task-returning methods wrap the synchronous ones, and DecompressText passes
 * the result of InflateBytes through ReplaceInvalidUtf8. Bad gzip input is reported by throwing
 * InvalidDataError.
 */
#include "ScenicLogic/Utility/CompressionUtility.h"

#include <zlib.h>

#include <array>
#include <memory>

#include <fmt/format.h>

namespace TW::RH::ScenicLogic::Utility {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int kGzipWindowBits = 16 + MAX_WBITS;
constexpr size_t kChunk = 64 * 1024;

// Copies valid UTF-8 and puts U+FFFD for every byte that does not start a valid sequence.
std::string ReplaceInvalidUtf8(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  size_t i = 0;
  while (i < in.size()) {
    const auto lead = static_cast<uint8_t>(in[i]);
    size_t length = 0;
    uint32_t min = 0;
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    // Continuation bytes (80 to BF), C0, C1 and F5 upwards match no branch; their length stays 0,
    // which marks them invalid.
    if (lead >= 0xC2 && lead <= 0xDF)
      length = 2, min = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
      length = 3, min = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
      length = 4, min = 0x10000;
    bool valid = length != 0 && i + length <= in.size();
    // Keeps the lead's payload bits; each continuation byte adds six more. E2 82 AC starts as 2,
    // becomes 0x82 and ends as 0x20AC.
    uint32_t code = length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
    for (size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<uint8_t>(in[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      code = (code << 6) | (next & 0x3Fu);
    }
    // Refuses overlong forms, surrogates and codes past the Unicode range: E0 80 AF decodes to
    // 0x2F, below the 0x800 a three-byte sequence must reach.
    if (valid && (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) valid = false;
    if (!valid) {
      out += "\xEF\xBF\xBD";
      // Steps over one byte only, so the following bytes are judged afresh: E2 82 41 gives two
      // replacement characters and then "A".
      ++i;
      continue;
    }
    out.append(in.substr(i, length));
    i += length;
  }
  return out;
}

// Ties inflateEnd to scope, so the exceptions thrown while inflating still release zlib's state.
struct Inflater {
  z_stream stream{};
  Inflater() {
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw InvalidDataError("gzip reader could not start");
  }
  ~Inflater() { inflateEnd(&stream); }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
};

struct Deflater {
  z_stream stream{};
  Deflater() {
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
      throw std::runtime_error("gzip writer could not start");
  }
  ~Deflater() { deflateEnd(&stream); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
};

}  // namespace

bool CompressionUtility::IsCompressedFile(std::string_view url) {
  // Matches the extension anywhere in the address, not only at its end.
  return url.find(CompressionExtension) != std::string_view::npos;
}

bool CompressionUtility::HasGzipMagic(std::span<const uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

std::vector<uint8_t> CompressionUtility::CompressBytes(std::span<const uint8_t> bytes) {
  Deflater deflater;
  z_stream& z = deflater.stream;
  std::vector<uint8_t> out;
  std::array<uint8_t, kChunk> buffer;
  size_t offset = 0;
  int status = Z_OK;
  do {
    // zlib counts in 32 bits: feed large inputs a slice at a time.
    const size_t slice = std::min(bytes.size() - offset, size_t{1} << 30);
    z.next_in = const_cast<Bytef*>(bytes.data() + offset);
    z.avail_in = static_cast<uInt>(slice);
    offset += slice;
    // Only the last slice may finish the stream. Empty input finishes on the first pass and still
    // gives a complete gzip stream.
    const int flush = offset == bytes.size() ? Z_FINISH : Z_NO_FLUSH;
    // A full buffer may mean that more output is waiting, so deflate is called again until it
    // leaves room. Z_BUF_ERROR from such an extra call only means there was nothing to do.
    do {
      z.next_out = buffer.data();
      z.avail_out = static_cast<uInt>(buffer.size());
      status = deflate(&z, flush);
      if (status == Z_STREAM_ERROR) throw std::runtime_error("gzip writer failed");
      out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - z.avail_out));
    } while (z.avail_out == 0);
  } while (status != Z_STREAM_END);
  return out;
}

std::string CompressionUtility::DecompressText(std::span<const uint8_t> bytes, size_t maxBytes) {
  return ReplaceInvalidUtf8(InflateBytes(bytes, maxBytes));
}

// Applies the same lead, length and range tests as ReplaceInvalidUtf8, so a change to one belongs
// in both. Empty text is valid.
bool CompressionUtility::IsValidUtf8(std::string_view text) {
  // The replacing copy changes nothing exactly when every sequence is valid; a plain scan is cheaper.
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<uint8_t>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    size_t length = 0;
    uint32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
      length = 2, min = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
      length = 3, min = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
      length = 4, min = 0x10000;
    if (length == 0 || i + length > text.size()) return false;
    uint32_t code = length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::string CompressionUtility::InflateBytes(std::span<const uint8_t> bytes, size_t maxBytes) {
  if (!HasGzipMagic(bytes))
    throw InvalidDataError(
        "The magic number in GZip header is not correct. Make sure you are passing in a GZip stream.");
  Inflater inflater;
  z_stream& z = inflater.stream;
  std::string out;
  std::array<uint8_t, kChunk> buffer;
  size_t offset = 0;
  for (;;) {
    // Refills only once zlib has used up the previous slice; replacing it earlier would lose
    // unread input.
    if (z.avail_in == 0 && offset < bytes.size()) {
      const size_t slice = std::min(bytes.size() - offset, size_t{1} << 30);
      z.next_in = const_cast<Bytef*>(bytes.data() + offset);
      z.avail_in = static_cast<uInt>(slice);
      offset += slice;
    }
    z.next_out = buffer.data();
    z.avail_out = static_cast<uInt>(buffer.size());
    const int status = inflate(&z, Z_NO_FLUSH);
    const size_t produced = buffer.size() - z.avail_out;
    // Checked before appending, so the result never grows past maxBytes, however far the input
    // expands; exactly maxBytes is accepted.
    if (out.size() + produced > maxBytes)
      throw InvalidDataError(fmt::format("Decompressed data exceeds the limit of {} bytes", maxBytes));
    out.append(reinterpret_cast<const char*>(buffer.data()), produced);
    if (status == Z_STREAM_END) {
      // Another member may follow; anything else after a member is damage.
      if (z.avail_in == 0 && offset == bytes.size()) break;
      // Index of the first unread byte: with 100 bytes fed and 30 left over, the next member must
      // start at 70.
      const size_t next = offset - z.avail_in;
      if (!HasGzipMagic(bytes.subspan(next)))
        throw InvalidDataError("Unexpected data after the end of the gzip stream");
      // The reset keeps the input position, so the next member is read from the same slice and its
      // text is appended to out.
      inflateReset(&z);
      continue;
    }
    // A stream cut short can use its last byte with Z_OK; the next call then makes no progress and
    // ends here instead of looping forever.
    if (status == Z_BUF_ERROR && z.avail_in == 0 && offset == bytes.size())
      throw InvalidDataError("Unexpected end of the gzip stream");
    if (status != Z_OK && status != Z_BUF_ERROR)
      throw InvalidDataError(fmt::format("The gzip data is damaged: {}", z.msg ? z.msg : "unknown error"));
  }
  return out;
}

// The task holds only a view, so the caller must keep the characters alive until it has run; the
// span overload needs the same.
Engine::Tasks::Task<std::vector<uint8_t>> CompressionUtility::Compress(std::string_view str) {
  co_return CompressBytes(std::span(reinterpret_cast<const uint8_t*>(str.data()), str.size()));
}

Engine::Tasks::Task<std::vector<uint8_t>> CompressionUtility::Compress(std::span<const uint8_t> bytes) {
  co_return CompressBytes(bytes);
}

// Takes the vector by value, so the task owns its input.
Engine::Tasks::Task<std::string> CompressionUtility::Decompress(std::vector<uint8_t> bytes, size_t maxBytes) {
  co_return DecompressText(bytes, maxBytes);
}

}  // namespace TW::RH::ScenicLogic::Utility
