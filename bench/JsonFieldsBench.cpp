// links: CoreLogic
// A save set of 85 records of about 2 KB each, written by the field lists' direct writer and, for
// comparison, by building an nlohmann document and dumping it.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "Common/Json/JsonDocument.h"
#include "Common/Json/JsonIo.h"
#include "SaveSetRecords.h"

namespace Json = TW::RH::Common::Json;

namespace {

void FieldListsWriter(benchmark::State& state) {
  std::vector<std::shared_ptr<SaveSet::ManagerState>> set;
  for (int n = 0; n < SaveSet::kRecords; ++n) set.push_back(SaveSet::MakeRecord(n));
  std::string out;
  for (auto _ : state) {
    size_t bytes = 0;
    for (const auto& record : set) {
      out.clear();
      Json::WriteTo(out, *record);
      bytes += out.size();
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["bytes"] = static_cast<double>(bytes);
  }
}
BENCHMARK(FieldListsWriter)->Unit(benchmark::kMicrosecond);

void NlohmannDocumentAndDump(benchmark::State& state) {
  std::vector<std::shared_ptr<SaveSet::ManagerState>> set;
  for (int n = 0; n < SaveSet::kRecords; ++n) set.push_back(SaveSet::MakeRecord(n));
  for (auto _ : state) {
    size_t bytes = 0;
    for (const auto& record : set) bytes += SaveSet::ToDocument(*record).dump().size();
    benchmark::DoNotOptimize(bytes);
    state.counters["bytes"] = static_cast<double>(bytes);
  }
}
BENCHMARK(NlohmannDocumentAndDump)->Unit(benchmark::kMicrosecond);

}  // namespace
