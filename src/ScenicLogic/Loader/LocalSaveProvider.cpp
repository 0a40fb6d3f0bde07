#include "ScenicLogic/Loader/LocalSaveProvider.h"

#include "ScenicLogic/Loader/Base64.h"
#include "ScenicLogic/Loader/Saves/AtomicFile.h"

namespace TW::RH::ScenicLogic::Loader {
using Saves::AtomicFile;

std::optional<std::string> LocalSaveProvider::Invalid() const {
  services_.Error("Failed to validate save");
  return std::nullopt;
}

std::optional<std::string> LocalSaveProvider::LoadData() {
  const auto file = AtomicFile::Read(path_);
  if (!file) return std::nullopt;
  std::optional<std::string> text;
  if (encryptionDisabled_) {
    text = Base64::Decode(*file);
  } else {
    if (file->empty()) return std::nullopt;
    std::string payload;
    if (DecryptData(*file, payload)) text = std::move(payload);
  }
  if (!text) return Invalid();
  auto document = Base64::Decode(*text);
  if (!document) return Invalid();
  return document;
}

void LocalSaveProvider::SaveData(std::string_view data) {
  const std::string text = Base64::Encode(data);
  AtomicFile::Write(path_, encryptionDisabled_ ? Base64::Encode(text) : EncryptData(text), false);
}

}  // namespace TW::RH::ScenicLogic::Loader
