/*
 * Adds a computed "ProgressValue" to the account record of an older save document. Migrate passes
 * a row of checks (readable JSON, version, states, both records, convertible numbers), and the
 * first that fails returns the input text byte for byte. The document is changed only after the
 * last check, so no half-made upgrade comes out.
 */
#include "ScenicLogic/Loader/Saves/Migration/RawSaveMigration.h"
#include "Common/Json/JsonIo.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonText.h"
#include "CoreLogic/CommonUtils/HashHelper.h"

namespace TW::RH::ScenicLogic::Loader::Saves::Migration {
namespace {

using Json = nlohmann::ordered_json;

// Accepts the version as a number or as a string: 1 and "1" both give 1. For 1.5 the parse stops
// at the point, short of the end of the text, and the result is none.
std::optional<int32_t> TryGetSaveVersion(const Json& document) {
  const auto version = document.find("Version");
  if (version == document.end()) return std::nullopt;
  const std::string text = version->is_string() ? version->get<std::string>() : version->dump();
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Records are stored under the decimal hash of the manager's full type name. The pointer given
// back points into `states`.
const Json* TryGetRawState(const Json& states, std::string_view managerType) {
  const auto key = std::to_string(CoreLogic::CommonUtils::HashHelper::ComputeHash(managerType));
  const auto state = states.find(key);
  return state != states.end() && state->is_object() ? &*state : nullptr;
}

// Purchase counts of the shop record plus the account experience; none when either does not convert.
std::optional<float> CalculateSaveProgressValue(const Json& shop, const Json& account) {
  try {
    // A missing experience or product list counts as zero. Experience 120.5 with purchase counts 2
    // and 3 gives 125.5.
    float value = 0.0f;
    if (const auto progression = account.find("ProgressionState");
        progression != account.end() && !progression->is_null()) {
      if (const auto experience = progression->find("experience"); experience != progression->end())
        value = TW::RH::Common::Json::GetInRange<float>(*experience);
    }
    if (const auto products = shop.find("PurchasedProducts");
        products != shop.end() && !products->is_null()) {
      for (const auto& [id, count] : products->items())
        value += static_cast<float>(TW::RH::Common::Json::GetInRange<int32_t>(count));
    }
    return value;
  } catch (const Json::exception&) {
    return std::nullopt;
  } catch (const TW::RH::Common::Json::JsonReadError&) {
    return std::nullopt;
  }
}

}  // namespace

std::string RawSaveMigration::Migrate(std::string_view jsonData) {
  // The ordered JSON type keeps the keys in the order of the input when the document is written
  // out again.
  Json document;
  try {
    document = TW::RH::Common::Json::ParseOrderedText(jsonData);
  } catch (const TW::RH::Common::Json::JsonReadError&) {
    return std::string(jsonData);
  }
  if (!document.is_object()) return std::string(jsonData);
  const auto version = TryGetSaveVersion(document);
  if (!version || *version >= ProgressValueVer) return std::string(jsonData);
  const auto states = document.find("States");
  if (states == document.end() || !states->is_object()) return std::string(jsonData);
  // A single state that is not an object leaves the whole document as it was.
  for (const auto& state : *states)
    if (!state.is_object()) return std::string(jsonData);
  const Json* shop = TryGetRawState(*states, kShopManager);
  const Json* account = TryGetRawState(*states, kAccountManager);
  if (!shop || !account) return std::string(jsonData);
  // The sum is finished before the document is touched, since `shop` and `account` point into it.
  // It is stored as text, such as "125.5", not as a JSON number.
  const auto value = CalculateSaveProgressValue(*shop, *account);
  if (!value) return std::string(jsonData);
  (*states)[std::to_string(CoreLogic::CommonUtils::HashHelper::ComputeHash(kAccountManager))]
           ["ProgressValue"] = fmt::format("{}", *value);
  return document.dump(2);
}

}  // namespace TW::RH::ScenicLogic::Loader::Saves::Migration
