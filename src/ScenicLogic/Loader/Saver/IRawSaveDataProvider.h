// A byte store for the older single-document save: one stored copy that can be loaded, replaced or
// removed. Bytes are held in std::string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TW::RH::ScenicLogic::Loader::Saver {

class IRawSaveDataProvider {
 public:
  virtual ~IRawSaveDataProvider() = default;

  // The stored bytes, or none when nothing is stored or the stored copy fails its check. Throws
  // std::system_error on a read error.
  [[nodiscard]] virtual std::optional<std::string> LoadData() = 0;
  // Replaces the stored copy with `data`.
  virtual void SaveData(std::string_view data) = 0;
  // Deletes the stored copy.
  virtual void RemoveData() = 0;
  // Whether a stored copy exists, readable or not.
  [[nodiscard]] virtual bool HasData() const = 0;
  // A second copy to try when the bytes of LoadData do not hold a document; none by default.
  [[nodiscard]] virtual std::optional<std::string> LoadBackupData() { return std::nullopt; }
};

}  // namespace TW::RH::ScenicLogic::Loader::Saver
