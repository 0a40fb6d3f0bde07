#include "ScenicLogic/Loader/SimpleLocalSaveProvider.h"

#include "ScenicLogic/Loader/Saves/AtomicFile.h"

namespace TW::RH::ScenicLogic::Loader {
using Saves::AtomicFile;

std::optional<std::string> SimpleLocalSaveProvider::LoadData() { return AtomicFile::Read(path_); }

void SimpleLocalSaveProvider::SaveData(std::string_view data) { AtomicFile::Write(path_, data, false); }

}  // namespace TW::RH::ScenicLogic::Loader
