/*
 * Splits a level file's text into its version number and its "data" value. The data stays
 * unconverted JSON, because which class can read it depends on the version.
 */
#include "CoreLogic/Levels/Serialization/Data/LevelSerializationData.h"
#include "Common/Json/JsonIo.h"

#include <exception>
#include <string>

#include "Common/Json/JsonConverters.h"
#include "Common/Json/JsonText.h"

namespace TW::RH::CoreLogic::Levels::Serialization::Data {

using Json::JsonReadError;

LevelSerializationData LevelSerializationData::Parse(std::string_view text) {
  nlohmann::ordered_json document = Json::ParseOrderedText(text, {.root = Json::TextRoot::Object});

  LevelSerializationData envelope;
  for (auto it = document.begin(); it != document.end(); ++it) {
    if (Json::EqualsIgnoreCase(it.key(), "version")) {
      try {
        Json::Converter<int32_t>{}.Read(*it, envelope.version, {});
      } catch (const JsonReadError& error) {
        throw error.WithinKey(it.key());
      }
    } else if (Json::EqualsIgnoreCase(it.key(), "data")) {
      // Moved out of the local document to avoid copying a whole level; if the key is repeated,
      // the last value stays.
      envelope.data = std::move(*it);
    }
  }
  return envelope;
}

}  // namespace TW::RH::CoreLogic::Levels::Serialization::Data
