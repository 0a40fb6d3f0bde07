/*
 * Builds the definitions from JSON text in two stages with different strictness. Faults in the
 * document as a whole end in an exception, while each element of the list is then read through the
 * registry on its own, and one that throws is logged and left out.
 */
#include "CoreLogic/Common/Definitions.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Json/JsonText.h"
#include "CoreLogic/Debug.h"

namespace TW::RH::CoreLogic::Common {

namespace {

std::string TypeNameOf(const nlohmann::ordered_json& element) {
  if (!element.is_object()) return "?";
  const auto name = element.find(Json::kTypeKey);
  return name != element.end() && name->is_string() ? name->get<std::string>() : "?";
}

}  // namespace

Definitions Definitions::FromJson(std::string_view text) {
  nlohmann::ordered_json document;
  try {
    document = Json::ParseOrderedText(text);
  } catch (const Json::JsonReadError& error) {
    throw Json::JsonReadError(std::string("malformed definitions: ") + error.what());
  }
  if (!document.is_object()) throw Json::JsonReadError("the definitions root is not an object");
  const auto* list = Json::FindKey(document, "container", true);
  if (list == nullptr || !list->is_array())
    throw Json::JsonReadError("the definitions have no \"container\" list");

  const Json::ReadOptions options{.caseInsensitiveKeys = true, .tolerant = true};
  std::vector<Record> records;
  records.reserve(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    const auto& element = (*list)[i];
    // The try sits inside the loop so that one bad record costs only itself. If element 1 of three
    // is dropped, element 2 becomes the second record, while the log keeps the document's index.
    try {
      records.emplace_back(Registry().Read(element, options));
    } catch (const std::exception& error) {
      CoreLogic::Debug::LogError(
          fmt::format("Definitions: dropped record {} ({}): {}", i, TypeNameOf(element), error.what()));
    }
  }
  return Definitions(std::move(records));
}

}  // namespace TW::RH::CoreLogic::Common
