/*
 * Wraps the document in Base64 and then in a second layer chosen by encryptionDisabled_; LoadData
 * takes the layers off in reverse order. Both directions must use the same switch setting.
 */
#include "ScenicLogic/Loader/LocalSaveProvider.h"

#include "Common/Files/AtomicFile.h"
#include "ScenicLogic/Loader/Base64.h"

namespace TW::RH::ScenicLogic::Loader {
namespace Files = TW::RH::Common::Files;

std::optional<std::string> LocalSaveProvider::Invalid() const {
  services_.Error("Failed to validate save");
  return std::nullopt;
}

std::optional<std::string> LocalSaveProvider::LoadData() {
  const auto file = Files::ReadFile(path_);
  if (!file) return std::nullopt;
  std::optional<std::string> text;
  if (encryptionDisabled_) {
    text = Base64::Decode(*file);
  } else {
    // A protected empty file counts as no save and logs nothing. With protection off, an empty
    // file decodes to an empty document instead.
    if (file->empty()) return std::nullopt;
    std::string payload;
    if (DecryptData(*file, payload)) text = std::move(payload);
  }
  if (!text) return Invalid();
  // The inner Base64 layer is there in both modes.
  auto document = Base64::Decode(*text);
  if (!document) return Invalid();
  return document;
}

void LocalSaveProvider::SaveData(std::string_view data) {
  const std::string text = Base64::Encode(data);
  Files::WriteFileAtomically(path_, encryptionDisabled_ ? Base64::Encode(text) : EncryptData(text));
}

}  // namespace TW::RH::ScenicLogic::Loader
