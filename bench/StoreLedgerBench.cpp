// links: CoreLogic
// The local store's start-up replay of its ledger: 10,000 transactions read from the data folder and the
// deliveries found (goal: under 5 ms), against parsing the same entries as one JSON array document.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "CoreLogic/Shop/LocalStore.h"
#include "CoreLogic/Shop/StoreReceipt.h"

namespace {

namespace Shop = TW::RH::CoreLogic::Shop;

// Generates a signed ledger and times two ways of loading it. `LedgerFile` writes the entries into
// a temporary folder for as long as a benchmark needs them, and `LedgerReplayAtStart` constructs a
// fresh store over that file in every iteration. `LedgerAsOneJsonDocument` turns the entries into
// one JSON text beforehand and times only the parse.
std::vector<Shop::LedgerEntry> Entries(int count) {
  std::vector<Shop::LedgerEntry> entries;
  for (int i = 0; i < count; ++i) {
    Shop::LedgerEntry e;
    e.TransactionId = "local-1798372800000-" + std::to_string(i + 1);
    e.ProductId = "com.tamberworks.roguehero.coins_small";
    // Only the last entry is Paid: with 10,000 entries that is `i` = 9999, so a replay passes
    // 9,999 acknowledged ones before reaching it.
    e.State = i + 1 == count ? Shop::TransactionState::Paid : Shop::TransactionState::Acknowledged;
    e.PurchaseTime = 1798372800000 + i;
    e.OriginalTransactionId = e.TransactionId;
    e.CurrencyCode = "USD";
    // The key has to equal the `SigningKey` that `LedgerReplayAtStart` puts into its settings,
    // since the receipts are signed with it.
    e.Receipt = Shop::StoreReceipt::Sign("bench-key", e.TransactionId, e.ProductId, e.PurchaseTime);
    entries.push_back(std::move(e));
  }
  return entries;
}

struct LedgerFile {
  LedgerFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ledger-bench-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    path = folder / "LocalStoreLedger.jsonl";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before a store opens it.
    std::ofstream(path, std::ios::binary) << Shop::LocalStore::WriteLedger(Entries(10000));
  }
  ~LedgerFile() { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
  std::filesystem::path path;
};

void LedgerReplayAtStart(benchmark::State& state) {
  const LedgerFile file;
  Shop::LocalStoreSettings settings;
  settings.SigningKey = "bench-key";
  for (auto _ : state) {
    // The clock is fixed at the first entry's purchase time, which makes every iteration see the
    // same moment.
    Shop::LocalStore store(settings, file.path, [] { return int64_t{1798372800000}; });
    auto deliveries = store.Deliveries();
    benchmark::DoNotOptimize(deliveries);
  }
}
BENCHMARK(LedgerReplayAtStart)->Unit(benchmark::kMillisecond);

void LedgerAsOneJsonDocument(benchmark::State& state) {
  nlohmann::json array = nlohmann::json::array();
  std::optional<std::string> problem;
  // Each array element carries three of the entry's fields: the transaction id, the product id and
  // the receipt.
  for (const auto& line :
       Shop::LocalStore::ReadLedger(Shop::LocalStore::WriteLedger(Entries(10000)), problem))
    array.push_back(
        {{"TransactionId", line.TransactionId}, {"ProductId", line.ProductId}, {"Receipt", line.Receipt}});
  const std::string text = array.dump();
  for (auto _ : state) {
    auto parsed = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(parsed);
  }
}
BENCHMARK(LedgerAsOneJsonDocument)->Unit(benchmark::kMillisecond);

}  // namespace
