#include "CoreLogic/Levels/Serialization/Data/LevelSerializationData.h"

#include <exception>
#include <string>

#include "Common/Json/JsonConverters.h"

namespace TW::RH::CoreLogic::Levels::Serialization::Data {

using TW::RH::Common::Json::JsonReadError;

LevelSerializationData LevelSerializationData::Parse(std::string_view text) {
  if (!TW::RH::Common::Json::NestsWithinLimit(text)) {
    throw JsonReadError("the level nests deeper than " +
                        std::to_string(TW::RH::Common::Json::kMaxNestingDepth) + " levels");
  }
  nlohmann::ordered_json document;
  try {
    document = nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    throw JsonReadError(std::string("malformed JSON: ") + error.what());
  }
  if (!document.is_object()) throw JsonReadError("a level file must be a JSON object");

  LevelSerializationData envelope;
  for (auto it = document.begin(); it != document.end(); ++it) {
    if (TW::RH::Common::Json::EqualsIgnoreCase(it.key(), "version")) {
      try {
        TW::RH::Common::Json::Converter<int32_t>{}.Read(*it, envelope.version, {});
      } catch (const JsonReadError& error) {
        throw error.WithinKey(it.key());
      }
    } else if (TW::RH::Common::Json::EqualsIgnoreCase(it.key(), "data")) {
      envelope.data = std::move(*it);
    }
  }
  return envelope;
}

}  // namespace TW::RH::CoreLogic::Levels::Serialization::Data
