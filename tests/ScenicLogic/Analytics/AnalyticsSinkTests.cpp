// The local sinks: what a line holds, a half-written or damaged last line set aside at the next start with
// `seq` going on, the one older generation kept past the size limit, and a folder that cannot be written.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Files/AtomicFile.h"
#include "ScenicLogic/Analytics/AnalyticsSink.h"
#include "TempDir.h"

namespace SinkTests {

using namespace TW::RH;
using ScenicLogic::Analytics::AnalyticsSinks;
using ScenicLogic::Analytics::AnalyticsSinksOptions;
using ScenicLogic::Analytics::SinkValue;
namespace fs = std::filesystem;

// Returns raw text, because some of these files hold lines that do not parse. A last line without
// its newline is returned as well.
std::vector<std::string> FileLines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

AnalyticsSinksOptions Options(const fs::path& folder,
                              int64_t maxBytes = AnalyticsSinksOptions::kDefaultMaxFileBytes) {
  // The last flag is off here; the one test in this file that reads Records() turns it on.
  return {folder, "inst", maxBytes, false};
}

TEST(AnalyticsSink, ALineHoldsTheIdSeqBackendOpKeyAndOrderedParameters) {
  const Tests::TempDir temp;
  {
    // The block destroys the sinks before the file is read, which is why no Flush is needed.
    AnalyticsSinks sinks(Options(temp.Path()));
    auto& sink = sinks.Open("devtodev", "DevToDev");
    // The key "a" is given twice on purpose. Parameters are written as an array of pairs, since a
    // JSON object would not reliably keep both, nor their order.
    sink.Write("event", "quest",
               {{"b", SinkValue::Plain("x\"y")},
                {"a", SinkValue::Int(12)},
                {"a", SinkValue::Double(2.5)},
                {"t", SinkValue::Text("abc")}});
    sink.Write("init", "");
  }
  const auto lines = FileLines(temp.Path() / "analytics" / "devtodev.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  // A plain value is a bare string, while the others are wrapped to keep their type: "i" for an
  // integer, "d" for a double, "s" for text.
  EXPECT_EQ(
      lines[0],
      R"({"id":"inst:1","seq":1,"backend":"DevToDev","op":"event","key":"quest","params":[["b","x\"y"],)"
      R"(["a",{"i":12}],["a",{"d":2.5}],["t",{"s":"abc"}]]})");
  EXPECT_EQ(lines[1], R"({"id":"inst:2","seq":2,"backend":"DevToDev","op":"init","params":[]})");
  for (const auto& line : lines) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

// A half line a kill left, or a last line its writer could not have written, is set aside beside the file,
// and seq goes on from the line before.
TEST(AnalyticsSink, ALastLineThatDoesNotReadIsSetAsideAndSeqGoesOnFromTheLineBefore) {
  struct Case {
    const char* name;
    std::string line;
    bool whole = true;  // ends with its newline
  };
  // Each line is one that seq cannot go on from, or that is not valid JSON. The largest int64 has
  // no successor, so counting on from it would overflow. NaN is not JSON, and the byte 0xff does
  // not occur in UTF-8.
  const std::vector<Case> cases = {
      {"a half line a kill left", R"({"id":"inst:4","seq":4,"backend":"AppMe)", false},
      {"seq at the largest int64",
       R"({"id":"inst:9223372036854775807","seq":9223372036854775807,"op":"event"})"},
      {"seq above int64", R"({"seq":18446744073709551616,"op":"event"})"},
      {"seq out of range as a number", R"({"seq":1e300,"op":"event"})"},
      {"seq below one", R"({"seq":-5,"op":"event"})"},
      {"seq as a fraction", R"({"seq":4.5,"op":"event"})"},
      {"invalid UTF-8", "{\"seq\":4,\"op\":\"ev\xff\"}"},
      {"a NaN", R"({"seq":4,"op":"event","params":[["d",{"d":NaN}]]})"},
      {"not JSON", "garbage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Tests::TempDir temp;
    const fs::path file = temp.Path() / "analytics" / "appmetrica.jsonl";
    {
      AnalyticsSinks sinks(Options(temp.Path()));
      auto& sink = sinks.Open("appmetrica", "AppMetrica");
      for (int i = 0; i < 3; ++i) sink.Write("event", "e");
    }
    // Opened for appending, so the three good lines, seq 1 to 3, stay in front of the damaged one.
    std::ofstream(file, std::ios::app) << c.line << (c.whole ? "\n" : "");
    {
      AnalyticsSinks sinks(Options(temp.Path()));
      auto& sink = sinks.Open("appmetrica", "AppMetrica");
      // The damaged line's own seq is ignored, and the count goes on from 3.
      EXPECT_EQ(sink.NextSeq(), 4);
      sink.Write("session_resume", "");
    }
    const auto lines = FileLines(file);
    // Three old lines and the new one: the damaged line has left the file, so the new line does
    // not run into a half-written one.
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(nlohmann::json::parse(lines[i]).at("seq"), static_cast<int>(i) + 1);
    EXPECT_EQ(nlohmann::json::parse(lines[3]).at("op"), "session_resume");
    // += adds to the file name, giving appmetrica.jsonl.damaged, where / would make a subfolder.
    // FileLines drops the newline, so whole and half lines compare alike.
    EXPECT_EQ(FileLines(fs::path(file) += ".damaged"), std::vector{c.line}) << "kept beside the file";
  }
}

TEST(AnalyticsSink, AFileWithNoWholeLineStartsEmptyAndAnEmptyFileAtOne) {
  const Tests::TempDir temp;
  fs::create_directories(temp.Path() / "analytics");
  {
    std::ofstream out(temp.Path() / "analytics" / "firebase.jsonl");
    // The 9 in this half line must not be used: with no whole line before it, the count begins at
    // 1.
    out << R"({"id":"inst:9","se)";
  }
  AnalyticsSinks sinks(Options(temp.Path()));
  EXPECT_EQ(sinks.Open("firebase", "Firebase").NextSeq(), 1);
  EXPECT_EQ(fs::file_size(temp.Path() / "analytics" / "firebase.jsonl"), 0u);
  EXPECT_EQ(sinks.Open("facebook", "Facebook").NextSeq(), 1);
}

TEST(AnalyticsSink, AFileAboveTheLimitIsKeptAsOneOlderGenerationAndSeqGoesOn) {
  const Tests::TempDir temp;
  const fs::path folder = temp.Path() / "analytics";
  {
    // A line here takes about 90 bytes, so three fit within 300 and twelve are enough to pass the
    // limit.
    AnalyticsSinks sinks(Options(temp.Path(), 300));
    auto& sink = sinks.Open("appsflyer", "AppsFlyer");
    for (int i = 0; i < 12; ++i) sink.Write("event", "e", {{"i", SinkValue::Plain(std::to_string(i))}});
    sinks.Flush();
    EXPECT_TRUE(fs::exists(folder / "appsflyer.1.jsonl"));
    // The extra 100 bytes leave room for one line that goes over the limit.
    EXPECT_LE(fs::file_size(folder / "appsflyer.jsonl"), 300u + 100u);
  }
  const auto older = FileLines(folder / "appsflyer.1.jsonl");
  const auto current = FileLines(folder / "appsflyer.jsonl");
  ASSERT_FALSE(older.empty());
  const int64_t lastOlder = nlohmann::json::parse(older.back()).at("seq");
  // The current file is empty when the last write caused the rotation; then the older file holds
  // the newest line.
  if (!current.empty()) {
    EXPECT_EQ(nlohmann::json::parse(current.front()).at("seq"), lastOlder + 1);
  }
  const int64_t last = current.empty() ? lastOlder : int64_t{nlohmann::json::parse(current.back()).at("seq")};
  EXPECT_EQ(last, 12);
  EXPECT_FALSE(fs::exists(folder / "appsflyer.2.jsonl")) << "one generation only";

  // A start right after a rotation, with an empty current file, goes on from the older one.
  fs::resize_file(folder / "appsflyer.jsonl", 0);
  AnalyticsSinks sinks(Options(temp.Path(), 300));
  // With the current file emptied, the older one is the only source left, so the count follows its
  // last line and not 12.
  EXPECT_EQ(sinks.Open("appsflyer", "AppsFlyer").NextSeq(), lastOlder + 1);
}

TEST(AnalyticsSink, AFolderThatCannotBeUsedLosesTheLinesButNotTheRecords) {
  const Tests::TempDir temp;
  // A plain file stands where the folder should be, so no folder can be made beneath it, whatever
  // rights the user has.
  const fs::path notAFolder = temp.Path() / "file";
  { std::ofstream(notAFolder) << "x"; }
  AnalyticsSinksOptions options{notAFolder, "inst", AnalyticsSinksOptions::kDefaultMaxFileBytes, true};
  AnalyticsSinks sinks(options);
  auto& sink = sinks.Open("appmetrica", "AppMetrica");
  EXPECT_NO_THROW(sink.Write("event", "e"));
  sinks.Flush();
  // The record is kept in memory although its line could not be written.
  EXPECT_EQ(sink.Records().size(), 1u);
}

}  // namespace SinkTests
