/*
 * Sends text through gzip and back, and pins down which input the unpacker must refuse. The two
 * helpers unwrap the tasks that Compress and Decompress return, so a failed task throws from
 * Result inside the calling test. The refusal cases skip the helper and keep the task, because
 * they check its failed state as well as the exception type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenicLogic/Utility/CompressionUtility.h"

namespace TW::RH::ScenicLogic::Utility {
namespace {

std::vector<uint8_t> Gzip(const std::string& text) {
  return CompressionUtility::Compress(text).Result();
}

std::string Gunzip(std::vector<uint8_t> bytes,
                   size_t cap = CompressionUtility::kDefaultMaxDecompressedBytes) {
  return CompressionUtility::Decompress(std::move(bytes), cap).Result();
}

TEST(Compression, TextSurvivesARoundTrip) {
  const std::string texts[] = {
      "",
      "{\"defs\": [1, 2, 3]}",
      "Привет, мир — 世界 ☃ 🙂 Ünïcödé",
      std::string(300000, 'a') + "tail",
  };
  for (const auto& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    const auto packed = Gzip(text);
    // Holds for the empty text too: it still packs to a gzip header and trailer, not to zero
    // bytes.
    ASSERT_TRUE(CompressionUtility::HasGzipMagic(packed));
    EXPECT_EQ(Gunzip(packed), text);
  }
  // Two members one after the other read as one text.
  auto both = Gzip("first ");
  const auto second = Gzip("second");
  both.insert(both.end(), second.begin(), second.end());
  EXPECT_EQ(Gunzip(both), "first second");
}

TEST(Compression, OnlyWholeValidGzipWithinTheCapIsUnpacked) {
  const auto good = Gzip("some definitions text that is long enough");
  auto badCrc = good;
  // A gzip stream ends with four CRC bytes and then four length bytes, so size - 6 is the third
  // CRC byte and the length stays right.
  badCrc[badCrc.size() - 6] ^= 0xFF;
  auto truncated = good;
  // Drops just the length field; the data and the CRC before it stay whole.
  truncated.resize(truncated.size() - 4);
  auto trailing = good;
  trailing.push_back('x');
  const std::string plain = "{\"not\": \"gzip\"}";

  const struct {
    const char* label;
    std::vector<uint8_t> bytes;
    size_t cap;
  } refused[] = {
      {"plain text", std::vector<uint8_t>(plain.begin(), plain.end()),
       CompressionUtility::kDefaultMaxDecompressedBytes},
      {"empty", {}, CompressionUtility::kDefaultMaxDecompressedBytes},
      {"damaged checksum", badCrc, CompressionUtility::kDefaultMaxDecompressedBytes},
      {"cut short", truncated, CompressionUtility::kDefaultMaxDecompressedBytes},
      {"garbage after the stream", trailing, CompressionUtility::kDefaultMaxDecompressedBytes},
      {"one byte over a small cap", Gzip(std::string(1001, 'z')), 1000},
      {"a bomb over the default cap",
       Gzip(std::string(CompressionUtility::kDefaultMaxDecompressedBytes + 1, '\0')),
       CompressionUtility::kDefaultMaxDecompressedBytes},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.label);
    auto task = CompressionUtility::Decompress(c.bytes, c.cap);
    ASSERT_TRUE(task.IsFailed());
    EXPECT_THROW(task.Result(), InvalidDataError);
  }
  // The cap is inclusive: 1000 bytes pass at a cap of 1000, while the 1001 in the table above are
  // refused.
  EXPECT_EQ(Gunzip(Gzip(std::string(1000, 'z')), 1000), std::string(1000, 'z'));
}

TEST(Compression, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  // 0xFF gives one replacement character, C3 A9 is a valid pair and stays, and the unfinished E2
  // 82 gives two, one for each byte.
  const std::vector<uint8_t> raw = {'a', 0xFF, 'b', 0xC3, 0xA9, 0xE2, 0x82};
  const auto packed = CompressionUtility::Compress(std::span<const uint8_t>(raw)).Result();
  // The literal is split before b because the hex escape would otherwise read b as another digit.
  EXPECT_EQ(Gunzip(packed),
            "a\xEF\xBF\xBD"
            "b\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Compression, CompressedFilesAreNamedByTheMarkAnywhereInTheAddress) {
  // The mark is matched by case, so .BYTES does not count, while a query after it or a directory
  // name holding it does.
  const struct {
    const char* url;
    bool compressed;
  } cases[] = {
      {"https://cdn.example/defs/Definitions.bytes", true},
      {"https://cdn.example/defs.bytes?v=12", true},
      {"https://cdn.example/x.bytes.d/defs.json", true},
      {"https://cdn.example/defs.BYTES", false},
      {"https://cdn.example/defs.json", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(CompressionUtility::IsCompressedFile(c.url), c.compressed) << c.url;
}

}  // namespace
}  // namespace TW::RH::ScenicLogic::Utility
