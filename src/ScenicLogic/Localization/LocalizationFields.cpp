// The field lists of Localization's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Localization/LocalizationConfig.h"
#include "ScenicLogic/Localization/State/LocalizationManagerState.h"

namespace TW::RH::ScenicLogic::Localization {

// The list is a function-local static, built on the first call and returned by reference
// afterwards, so callers may keep the reference. The other JsonFields functions here work the same
// way.
const Json::Fields<LocalizationLanguageNameSpriteInfo>& LocalizationLanguageNameSpriteInfo::JsonFields() {
  using namespace Json;
  using S = LocalizationLanguageNameSpriteInfo;
  // The strings are the keys in the stored JSON, so renaming one means changing the data with it,
  // while the C++ members can be renamed freely.
  static const auto fields = MakeFields<S>(Field("DefaultSprite", &S::DefaultSprite),
                                           Field("HighlightedSprite", &S::HighlightedSprite));
  return fields;
}

const Json::Fields<LocalizationAssetInfo>& LocalizationAssetInfo::JsonFields() {
  using namespace Json;
  using A = LocalizationAssetInfo;
  // Language goes by enumerator name here, unlike the saved record below, which stores a number.
  static const auto fields =
      MakeFields<A>(Field("Language", &A::Language, EnumByName<DeviceLanguage>()), Field("File", &A::File),
                    Field("BaseFont", &A::BaseFont), Field("RequiredFallbackFont", &A::RequiredFallbackFont),
                    Field("SpritesInfo", &A::SpritesInfo));
  return fields;
}

const Json::Fields<LocalizationConfig>& LocalizationConfig::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<LocalizationConfig>(Field("_localizations", &LocalizationConfig::localizations_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Localization

namespace TW::RH::ScenicLogic::Localization::State {

const Json::Fields<LocalizationManagerState>& LocalizationManagerState::JsonFields() {
  using namespace Json;
  // Stored as a number, so renumbering DeviceLanguage would make existing records mean another
  // language.
  static const auto fields = MakeFields<LocalizationManagerState>(
      Field("_currentLanguage", &LocalizationManagerState::currentLanguage_, EnumByNumber<DeviceLanguage>()));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Localization::State
