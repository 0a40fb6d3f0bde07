/*
 * Parses text into a key-ordered document that lives only for the duration of the callback.
 */
#include "Common/Json/JsonIo.h"

#include <nlohmann/json.hpp>

namespace TW::RH::Common::Json {

void ReadParsed(std::string_view text, const std::function<void(const nlohmann::ordered_json&)>& read) {
  const nlohmann::ordered_json document = ParseOrderedText(text);
  read(document);
}

}  // namespace TW::RH::Common::Json
