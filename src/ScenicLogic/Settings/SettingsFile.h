// A settings record that a file of the data folder replaces: the file "<data folder>/<fileName>" when there
// is one, else the packed resource. A file that cannot be read is logged and the packed one taken; a text
// that does not read is logged with `refusal` (given the reason as "{}") and the defaults are taken.
#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Common/Files/AtomicFile.h"
#include "Common/Json/JsonIo.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"

namespace TW::RH::ScenicLogic::Settings {

template <class T>
[[nodiscard]] T LoadSettingsFile(const Engine::Resources& resources, const std::filesystem::path& dataFolder,
                                 std::string_view fileName, std::string_view packedPath, Engine::Log& log,
                                 std::string_view refusal) {
  std::optional<std::string> text;
  try {
    text = TW::RH::Common::Files::ReadFile(dataFolder / fileName);
  } catch (const std::exception& error) {
    log.Error(fmt::format("{} cannot be read: {}", fileName, error.what()));
  }
  if (!text) text = resources.LoadText(packedPath);
  if (!text) return {};
  try {
    return Json::ReadText<T>(*text);
  } catch (const std::exception& error) {
    log.Error(fmt::format(fmt::runtime(refusal), error.what()));
    return {};
  }
}

}  // namespace TW::RH::ScenicLogic::Settings
