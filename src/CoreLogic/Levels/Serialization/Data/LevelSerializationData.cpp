#include "Common/Json/JsonFields.h"
#include "CoreLogic/Levels/Serialization/Data/LevelSerializationData.h"

#include <exception>
#include <string>

#include "Common/Json/JsonConverters.h"
#include "Common/Json/JsonText.h"

namespace TW::RH::CoreLogic::Levels::Serialization::Data {

using TW::RH::Common::Json::JsonReadError;

LevelSerializationData LevelSerializationData::Parse(std::string_view text) {
  nlohmann::ordered_json document =
      TW::RH::Common::Json::ParseOrderedText(text, {.root = TW::RH::Common::Json::TextRoot::Object});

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
