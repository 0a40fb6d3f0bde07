// The input is the older single-document save: its protected file "gsf.bin" (both protection modes,
// and the plain Base64 underneath), the document it holds with its records, and the upgrade of its text.
// A document that reads is written again and must read back.
#include <memory>

#include "CoreLogic/QuickSave/QuickSaveManager.h"
#include "FuzzSupport.h"
#include "ScenicLogic/Loader/Base64.h"
#include "ScenicLogic/Loader/LocalSaveProvider.h"
#include "ScenicLogic/Loader/Saves/Migration/RawSaveMigration.h"
#include "ScenicLogic/Loader/StateProvider.h"

using namespace TW::RH;
using ScenicLogic::Loader::StateProvider;

namespace {

ScenicLogic::Loader::Saves::SaveServices Quiet() {
  return {[](const std::string&) {}, [](auto, std::string_view) {}};
}

void ReadDocument(std::string_view text) {
  std::optional<StateProvider::SaveData> document;
  try {
    document = StateProvider::FromByteArrayToRawStates(text);
  } catch (const std::exception&) {
    return;
  }
  if (!document) return;
  // Every record as the quick-save record, which is how a manager would ask for it.
  for (const auto& [key, raw] : document->RawStatesData) {
    try {
      auto record = std::make_shared<CoreLogic::QuickSave::QuickSaveManagerState>();
      record->ReadOrderedJson(raw);
      document->States.emplace_back(key, std::move(record));
    } catch (const std::exception&) {
    }
  }
  const std::string written = StateProvider::FromStatesToByteArray(*document);
  try {
    const auto again = StateProvider::FromByteArrayToRawStates(written);
    Fuzz::Expect(again && again->RawStatesData.size() == document->States.size(),
                 "a written document reads back", written);
  } catch (const std::exception& error) {
    Fuzz::Expect(false, "a written document reads back", error.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto text = Fuzz::Text(data, size);
  ReadDocument(text);

  const std::string migrated = ScenicLogic::Loader::Saves::Migration::RawSaveMigration::Migrate(text);
  if (migrated != text) ReadDocument(migrated);

  (void)ScenicLogic::Loader::Base64::Decode(text);
  Fuzz::WriteInput(Fuzz::ScratchFolder() / ScenicLogic::Loader::LocalSaveProvider::kFileName, text);
  for (const bool encryptionDisabled : {false, true}) {
    ScenicLogic::Loader::LocalSaveProvider file(Fuzz::ScratchFolder(), encryptionDisabled, "device", Quiet());
    if (const auto loaded = file.LoadData()) ReadDocument(*loaded);
  }
  return 0;
}
