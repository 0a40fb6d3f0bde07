// Crash-safe file replacement for the save folder: a file is always either its old or its new content,
// and the content it had before the last replacement stays available as a last-good copy.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace TW::RH::ScenicLogic::Loader::Saves {

class AtomicFile {
 public:
  // Replaces `target` with `bytes`: writes "<target>.tmp" beside it, flushes it to the disk, renames it
  // over `target` and flushes the folder. With `keepLastGood`, the replaced content is first kept as
  // LastGoodPath(target). Throws std::system_error; `target` is then unchanged.
  static void Write(const std::filesystem::path& target, std::string_view bytes, bool keepLastGood);

  // The whole content of `path`, or none when it does not exist. Throws std::system_error on a read error.
  [[nodiscard]] static std::optional<std::string> Read(const std::filesystem::path& path);

  // Renames a damaged file to the first free "<path>.damaged", "<path>.damaged.1", ... and gives that name.
  static std::filesystem::path MoveAside(const std::filesystem::path& path);

  [[nodiscard]] static std::filesystem::path LastGoodPath(const std::filesystem::path& target);
};

}  // namespace TW::RH::ScenicLogic::Loader::Saves
