/*
 * Checks the dates kept in the rate-us state at the edges of the years 1 to 9999. Dates go from
 * text to a moment and through JSON and back, and whatever falls outside must fail on reading or
 * writing with the field's path.
 */
#include "Common/Json/JsonIo.h"
#include "CoreLogic/RateUs/RateUsState.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "TestPaths.h"

namespace {

using TW::RH::Common::Json::JsonReadError;
using TW::RH::Common::Json::JsonWriteError;
using TW::RH::CoreLogic::RateUs::IsoDateTimeConverter;
using TW::RH::CoreLogic::RateUs::RateUsState;
using TW::RH::CoreLogic::TimeManagement::DateTime;
namespace Json = TW::RH::Common::Json;

std::string Fixture(const char* name) {
  std::ifstream in(TW::RH::Tests::FixturesDir() / "Saves" / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RateUsStateTest, EveryDateItReadsIsWrittenSoThatItReadsBack) {
  // Offsets are applied before the range is judged: 9999-12-31T23:59:59+01:00 is 22:59:59 UTC, and
  // 0001-01-01T01:00:00+01:00 is exactly the first moment allowed.
  const char* accepted[] = {
      "0001-01-01T00:00:00",       "2026-12-27T12:30:05.25Z",   "9999-12-31T23:59:59.999Z",
      "9999-12-31T23:59:59+01:00", "0001-01-01T01:00:00+01:00", "2024-02-29T00:00:00-12:30",
  };
  for (const char* text : accepted) {
    SCOPED_TRACE(text);
    RateUsState state;
    state.LastShowWindow = IsoDateTimeConverter::Parse(text);
    const std::string written = Json::Write(state);
    EXPECT_EQ(Json::ReadText<RateUsState>(written).LastShowWindow, state.LastShowWindow) << written;
  }
  // Offsets that carry the moment out of the years 1 to 9999, and digits that are not digits.
  const char* refused[] = {"9999-12-31T23:59:59-01:00", "0001-01-01T00:00:00+00:01", "-001-01-01T00:00:00",
                           "2026-+1-01T00:00:00", "2023-02-29T00:00:00"};
  for (const char* text : refused)
    EXPECT_THROW((void)IsoDateTimeConverter::Parse(text), JsonReadError) << text;
}

TEST(RateUsStateTest, ALateOffsetInASaveIsRefusedAndAFarDateIsNeverWritten) {
  // Caught by hand, as the error's path has to be checked too.
  try {
    (void)Json::ReadText<RateUsState>(Fixture("RateUsLateOffset.json"));
    ADD_FAILURE() << "read";
  } catch (const JsonReadError& error) {
    EXPECT_EQ(error.Path(), "LastShowWindow");
  }
  // One millisecond beyond either bound is already refused.
  for (const auto far : {RateUsState::kLatestDate + std::chrono::milliseconds(1),
                         RateUsState::kEmptyDate - std::chrono::milliseconds(1)}) {
    RateUsState state;
    state.LastShowWindow = far;
    try {
      (void)Json::Write(state);
      ADD_FAILURE() << "written";
    } catch (const JsonWriteError& error) {
      EXPECT_EQ(error.Path(), "LastShowWindow");
    }
  }
}

}  // namespace
