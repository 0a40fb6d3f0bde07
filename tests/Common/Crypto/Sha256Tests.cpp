// SHA-256 and HMAC-SHA-256 against the published test vectors.
#include <gtest/gtest.h>

#include <string>

#include "Common/Crypto/Sha256.h"

namespace {

using TW::RH::Common::Crypto::ConstantTimeEquals;
using TW::RH::Common::Crypto::HmacSha256;
using TW::RH::Common::Crypto::Sha256;
using TW::RH::Common::Crypto::ToHex;

// The empty input hashes padding alone, while the million bytes fill exactly 15,625 blocks of 64,
// so there the padding takes a block to itself.
TEST(Sha256, MatchesThePublishedDigests) {
  const struct {
    std::string input;
    const char* digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      // 56 bytes: the length no longer fits the first padding block.
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  // Only the length goes into the failure message, since the input itself may be a million
  // characters.
  for (const auto& c : cases) EXPECT_EQ(ToHex(Sha256(c.input)), c.digest) << c.input.size();
}

TEST(HmacSha256, MatchesTheRfcVectorsShortAndLongKeys) {
  EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // A key of 131 bytes exceeds the 64-byte block, so HMAC replaces it by its 32-byte digest; the
  // four-byte key above is padded with zeros instead.
  EXPECT_EQ(
      ToHex(HmacSha256(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
      "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(ConstantTimeEquals, ComparesWholeTexts) {
  EXPECT_TRUE(ConstantTimeEquals("abc", "abc"));
  EXPECT_FALSE(ConstantTimeEquals("abc", "abd"));
  // The shorter text is a prefix of the longer, so comparing just the shared length would call
  // them equal.
  EXPECT_FALSE(ConstantTimeEquals("abc", "ab"));
}

}  // namespace
