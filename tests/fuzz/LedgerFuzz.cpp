// The input is the local store's ledger file. Each line read by the fast reader must read the same with
// the full JSON reader; what ReadLedger keeps is written again, and that text must read back to the same
// transactions, with no line set aside, and write to the same text.
#include <string>
#include <string_view>

#include "CoreLogic/Shop/LocalStore.h"
#include "FuzzSupport.h"

using namespace TW::RH;
using CoreLogic::Shop::LocalStore;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(Fuzz::Text(data, size));
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    start = end + 1;
    const auto fast = LocalStore::ReadLedgerLine(line, LocalStore::LineReader::Fast);
    if (!fast) continue;
    const auto full = LocalStore::ReadLedgerLine(line, LocalStore::LineReader::Full);
    Fuzz::Expect(full.has_value() && *full == *fast, "the ledger's two readers disagree on", line);
  }
  std::optional<std::string> problem;
  const auto entries = LocalStore::ReadLedger(text, problem);
  const std::string written = LocalStore::WriteLedger(entries);
  std::optional<std::string> again;
  const auto reread = LocalStore::ReadLedger(written, again);
  Fuzz::Expect(!again.has_value(), "a written ledger has a line set aside:", again.value_or(""));
  Fuzz::Expect(reread == entries, "a written ledger reads back otherwise", written);
  Fuzz::Expect(LocalStore::WriteLedger(reread) == written, "a ledger read back writes otherwise", written);
  return 0;
}
