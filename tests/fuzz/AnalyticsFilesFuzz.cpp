// The input is one analytics back-end's file as a start finds it. Opening must keep every byte (the file
// goes on from a line that reads; what it sets aside is in "<name>.jsonl.damaged"), number the next line
// after the last kept one without overflow, and a line written then must be the next one a start reads.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "ScenicLogic/Analytics/AnalyticsSink.h"

namespace fs = std::filesystem;
using namespace TW::RH;
using ScenicLogic::Analytics::AnalyticsSinks;
using ScenicLogic::Analytics::AnalyticsSinksOptions;

namespace {

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int64_t OpenedSeq(const fs::path& dataFolder) {
  AnalyticsSinks sinks(AnalyticsSinksOptions{.dataFolder = dataFolder, .installId = "fuzz"});
  return sinks.Open("backend", "Backend").NextSeq();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path dataFolder = Fuzz::ScratchFolder() / "analytics-data";
  fs::remove_all(dataFolder);
  const fs::path file = dataFolder / AnalyticsSinksOptions::kFolderName / "backend.jsonl";
  const fs::path damaged = fs::path(file) += ".damaged";
  const std::string input(Fuzz::Text(data, size));
  Fuzz::WriteInput(file, input);
  int64_t next = 0;
  {
    AnalyticsSinks sinks(AnalyticsSinksOptions{.dataFolder = dataFolder, .installId = "fuzz"});
    auto& sink = sinks.Open("backend", "Backend");
    next = sink.NextSeq();
    Fuzz::Expect(next >= 1, "a sequence that does not start at 1 or more");
    const std::string kept = Read(file);
    const std::string aside = Read(damaged);
    // The set-aside lines follow the kept ones; a half line gained its newline there.
    Fuzz::Expect(input.compare(0, kept.size(), kept) == 0, "opening changed the kept lines");
    Fuzz::Expect(kept + aside == input || kept + aside == input + "\n", "opening lost bytes");
    sink.Write("event", "fuzz");
  }
  const std::string after = Read(file);
  const size_t last = after.rfind('\n', after.size() - 2);
  const auto line = nlohmann::json::parse(after.substr(last == std::string::npos ? 0 : last + 1));
  Fuzz::Expect(line.at("seq").get<int64_t>() == next, "the written line's seq is not the one announced");
  // The numbers stop at 2^63 - 2 rather than wrap.
  const int64_t following = next < INT64_MAX - 1 ? next + 1 : next;
  Fuzz::Expect(OpenedSeq(dataFolder) == following, "a start does not go on after the written line");
  return 0;
}
