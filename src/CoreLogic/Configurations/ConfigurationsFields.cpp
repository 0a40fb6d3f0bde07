// The field lists of Configurations's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Configurations/StoreUrlOption.h"

namespace TW::RH::CoreLogic::Configurations {

// A member of MainConfig takes part in JSON only through its entry here; one added to the struct
// without a Field keeps its default whatever the text says. Renaming a member breaks the build at
// its pointer, but the key string has to be changed by hand.
const Json::Fields<MainConfig>& MainConfig::JsonFields() {
  using namespace Json;
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const auto fields = MakeFields<MainConfig>(
      Field("EnableCheats", &MainConfig::EnableCheats), Field("VersionCheck", &MainConfig::VersionCheck),
      Field("FrameRate", &MainConfig::FrameRate), Field("UseServerSave", &MainConfig::UseServerSave),
      Field("StoreUrl", &MainConfig::StoreUrl), Field("EnableTutorial", &MainConfig::EnableTutorial),
      Field("OneMobMode", &MainConfig::OneMobMode),
      Field("Authentication", &MainConfig::Authentication, EnumByNumber<AuthMode>()),
      Field("AdditionalAds", &MainConfig::AdditionalAds),
      Field("EnableMigration", &MainConfig::EnableMigration),
      Field("LocalEncryptionDisabled", &MainConfig::LocalEncryptionDisabled),
      Field("LocalUtcOffsetMinutes", &MainConfig::LocalUtcOffsetMinutes));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Configurations

namespace TW::RH::CoreLogic::RateUs {

// MainConfig's StoreUrl entry nests this record. The list only maps the key; the placeholder check
// is in AfterJsonRead.
const Json::Fields<StoreUrlOption>& StoreUrlOption::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<StoreUrlOption>(Field("UrlFormat", &StoreUrlOption::UrlFormat));
  return fields;
}

}  // namespace TW::RH::CoreLogic::RateUs
