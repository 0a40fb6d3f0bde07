/*
 * Pins text hashes to fixed numbers, because saved files are named by them and a changed hash
 * would no longer find its file. The second test shows which bytes are hashed, by comparing texts
 * with hand-written byte arrays.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "CoreLogic/CommonUtils/HashHelper.h"
#include "CoreLogic/HashHelper.h"

namespace {

using TW::RH::CoreLogic::HashHelper;
namespace CommonUtils = TW::RH::CoreLogic::CommonUtils;

struct HashCase {
  std::string_view text;
  int32_t hash;
  int32_t commonUtilsHash;
};

TEST(HashHelper, TextHashesMatchTheFileNamesOnDisk) {
  // The two helpers agree on the non-empty texts but not on the empty one, where the second gives
  // 0, so they are not interchangeable.
  const HashCase cases[] = {
      {"abc", -642067115, -642067115},
      {"CoreLogic.QuickSave.QuickSaveManager", -1635479026, -1635479026},
      {"", -1494218850, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(HashHelper::ComputeHash(c.text), c.hash);
    EXPECT_EQ(CommonUtils::HashHelper::ComputeHash(c.text), c.commonUtilsHash);
  }
}

TEST(HashHelper, TextIsHashedAsUtf16BigEndianCodeUnits) {
  // "é" is one UTF-16 unit (00 E9), "😀" two (D8 3D DE 00): the text hash equals the byte hash of them.
  const std::array<uint8_t, 6> abcBytes{0x00, 0x61, 0x00, 0x62, 0x00, 0x63};
  EXPECT_EQ(HashHelper::ComputeHash(abcBytes), -642067115);
  const std::array<uint8_t, 2> eAcute{0x00, 0xE9};
  EXPECT_EQ(HashHelper::ComputeHash("\u00e9"), HashHelper::ComputeHash(eAcute));
  const std::array<uint8_t, 4> grin{0xD8, 0x3D, 0xDE, 0x00};
  EXPECT_EQ(HashHelper::ComputeHash("\U0001F600"), HashHelper::ComputeHash(grin));
}

}  // namespace
