// links: ScenicLogic
// What a start costs for a 10 MB definitions download: the gunzip of the ".bytes" body, the UTF-8 check
// and the read that decides whether the text is kept, against a bare parse of the same text by
// nlohmann-json for comparison.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScenicLogic/ABTesting/ABTesting.h"
#include "ScenicLogic/Utility/CompressionUtility.h"

namespace {

using TW::RH::ScenicLogic::ABTesting::ABTesting;
using TW::RH::ScenicLogic::Utility::CompressionUtility;

// The packed definitions with their records repeated until the document passes 10 MB.
const std::string& TenMegabyteDefinitions() {
  static const std::string text = [] {
    std::ifstream in(std::string(RH_BENCH_CONTENT_DIR) + "/Definitions/Definitions.json");
    std::stringstream buffer;
    buffer << in.rdbuf();
    const nlohmann::ordered_json packed = nlohmann::ordered_json::parse(buffer.str());
    nlohmann::ordered_json big = packed;
    auto& list = big["container"];
    std::string out = big.dump();
    while (out.size() < size_t{10} << 20) {
      for (const auto& record : packed["container"]) list.push_back(record);
      out = big.dump();
    }
    return out;
  }();
  return text;
}

const std::vector<uint8_t>& Gzipped() {
  static const std::vector<uint8_t> bytes = CompressionUtility::CompressBytes(std::span(
      reinterpret_cast<const uint8_t*>(TenMegabyteDefinitions().data()), TenMegabyteDefinitions().size()));
  return bytes;
}

void GunzipCheckAndRead(benchmark::State& state) {
  const auto& bytes = Gzipped();
  for (auto _ : state) {
    const std::string text = CompressionUtility::InflateBytes(bytes, size_t{32} << 20);
    const bool kept = CompressionUtility::IsValidUtf8(text) && ABTesting::ReadsAsDefinitions(text);
    benchmark::DoNotOptimize(kept);
  }
  state.counters["MB"] = static_cast<double>(TenMegabyteDefinitions().size()) / (1 << 20);
  state.counters["gz_MB"] = static_cast<double>(bytes.size()) / (1 << 20);
}

void GunzipOnly(benchmark::State& state) {
  const auto& bytes = Gzipped();
  for (auto _ : state) benchmark::DoNotOptimize(CompressionUtility::InflateBytes(bytes, size_t{32} << 20));
}

void DefinitionsReadOnly(benchmark::State& state) {
  const std::string& text = TenMegabyteDefinitions();
  for (auto _ : state) benchmark::DoNotOptimize(ABTesting::ReadsAsDefinitions(text));
}

void NlohmannParseOnly(benchmark::State& state) {
  const std::string& text = TenMegabyteDefinitions();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}

}  // namespace

BENCHMARK(GunzipCheckAndRead)->Unit(benchmark::kMillisecond);
BENCHMARK(GunzipOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(DefinitionsReadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(NlohmannParseOnly)->Unit(benchmark::kMillisecond);
