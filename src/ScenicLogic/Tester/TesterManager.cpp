/*
 * Decides whether this install belongs to a tester. GetData picks one source, reads and parses it,
 * and turns a failure into a warning and an empty result; the constructor then takes that result
 * and fixes the answer for the object's life. The matching helpers ignore letter case and trim the
 * install's identifier, not the list's.
 */
#include "ScenicLogic/Tester/TesterManager.h"
#include "Common/Json/JsonIo.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Files/AtomicFile.h"
#include "Common/Json/JsonRead.h"
#include "Common/Json/JsonText.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"

namespace TW::RH::ScenicLogic::Tester {

namespace {

std::string_view TrimWhite(std::string_view text) {
  const auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && white(text.front())) text.remove_prefix(1);
  while (!text.empty() && white(text.back())) text.remove_suffix(1);
  return text;
}

// Folds the letters A to Z alone, so other characters must match exactly. Sizes are compared
// first, which keeps std::equal from reading past the end of b.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::optional<TesterData> Parse(const std::string& text) {
  TesterData data;
  Json::Read(Json::ParseOrderedText(text), data);
  return data;
}

}  // namespace

bool TesterDevice::Equals(std::string_view device, std::string_view player) const {
  if (device.empty() || player.empty()) return false;
  return EqualsIgnoreCase(deviceId, TrimWhite(device)) && EqualsIgnoreCase(playerId, TrimWhite(player));
}

TesterManager::TesterManager(bool enableCheats, bool inEditor, std::string deviceUniqueIdentifier,
                             const std::optional<TesterData>& data)
    : deviceId_(std::move(deviceUniqueIdentifier)) {
  if (enableCheats || inEditor) {
    isTester_ = true;
    return;
  }
  if (!data) return;
  // The install passes the same identifier as device and player, so an entry matches when both of
  // its ids equal it: "AB1" and "ab1" match install "ab1", but an entry with an empty playerId
  // does not.
  isTester_ = std::any_of(data->Devices().begin(), data->Devices().end(), [this](const TesterDevice& device) {
    return device.Equals(GetDeviceId(), GetPlayerId());
  });
}

std::optional<TesterData> TesterManager::GetData(const Engine::Resources& resources,
                                                 const std::filesystem::path& dataFolder, Engine::Log* log) {
  std::optional<std::string> text;
  std::string source;
  const auto copy = dataFolder / kDataFolderCopy;
  // An empty folder would make the path a bare file name in the working directory, hence the first
  // test. Once a copy exists the packed list is not tried, even if the copy yields no text.
  if (!dataFolder.empty() && std::filesystem::exists(copy)) {
    text = TW::RH::Common::Files::ReadFile(copy);
    source = copy.string();
  } else {
    text = resources.LoadText(Path);
    source = std::string(Path);
  }
  if (!text) {
    if (log != nullptr)
      log->Warning(fmt::format("The tester list {} cannot be read; nobody is a tester", source));
    return std::nullopt;
  }
  try {
    return Parse(*text);
  } catch (const std::exception& error) {
    if (log != nullptr)
      log->Warning(
          fmt::format("The tester list {} is malformed ({}); nobody is a tester", source, error.what()));
    return std::nullopt;
  }
}

}  // namespace TW::RH::ScenicLogic::Tester
