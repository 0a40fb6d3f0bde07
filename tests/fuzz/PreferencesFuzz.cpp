// The input is the preferences file. What it reads is saved; that file must read back and save to the
// same bytes.
#include "Common/Files/AtomicFile.h"
#include "Engine/Preferences.h"
#include "FuzzSupport.h"

using namespace TW::RH;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = Fuzz::ScratchFolder() / "Preferences.json";
  Fuzz::WriteInput(file, Fuzz::Text(data, size));
  Fuzz::Expect(Engine::Preferences(file).Save(), "preferences that read are saved");
  const auto first = Common::Files::ReadFile(file);
  Fuzz::Expect(Engine::Preferences(file).Save(), "saved preferences save again");
  const auto second = Common::Files::ReadFile(file);
  Fuzz::Expect(first == second, "saved preferences read back the same", second.value_or(""));
  return 0;
}
