/*
 * Reads and writes the document as one whole file at path_, replacing it atomically and leaving
 * its content uninterpreted.
 */
#include "ScenicLogic/Loader/SimpleLocalSaveProvider.h"

#include "Common/Files/AtomicFile.h"

namespace TW::RH::ScenicLogic::Loader {
namespace Files = TW::RH::Common::Files;

std::optional<std::string> SimpleLocalSaveProvider::LoadData() {
  return Files::ReadFile(path_);
}

void SimpleLocalSaveProvider::SaveData(std::string_view data) {
  Files::WriteFileAtomically(path_, data);
}

}  // namespace TW::RH::ScenicLogic::Loader
