#include "CoreLogic/Common/Definitions.h"

#include <fmt/format.h>

#include "CoreLogic/AdaptiveRV/Data/AdaptiveRVDataContainer.h"
#include "CoreLogic/AdaptiveRV/Data/SimpleAdvertisingRewardSettingsData.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsDataContainer.h"
#include "CoreLogic/Chapters/ChaptersCommonData.h"
#include "CoreLogic/Chapters/ChaptersData.h"
#include "CoreLogic/Characters/Data/ProgressionData.h"
#include "CoreLogic/Data/DungeonsDataContainer.h"
#include "CoreLogic/Data/IapDataContainer.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Heroes/Data/HeroesData.h"
#include "CoreLogic/Heroes/Data/SkinsCommonData.h"
#include "CoreLogic/LocationMap/LocationMapDataContainer.h"
#include "CoreLogic/Mercenary/Data/MercenaryDataContainer.h"
#include "CoreLogic/ShopSpawn/Data/SpecialPacksDataContainer.h"

namespace TW::RH::CoreLogic::Common {

namespace {

namespace Json = TW::RH::Common::Json;

std::string TypeNameOf(const nlohmann::ordered_json& element) {
  if (!element.is_object()) return "?";
  const auto name = element.find(Json::kTypeKey);
  return name != element.end() && name->is_string() ? name->get<std::string>() : "?";
}

}  // namespace

const Json::TypeRegistry<Defaults::Data::IDefinition>& Definitions::Registry() {
  static const auto registry = Json::TypeRegistry<Defaults::Data::IDefinition>::Of<
      Defaults::Data::CommonData, CoreLogic::Data::IapDataContainer, CoreLogic::Data::DungeonsDataContainer,
      ShopSpawn::Data::SpecialPacksDataContainer, AdaptiveRV::Data::AdaptiveRVDataContainer,
      LocationMap::LocationMapDataContainer, Chapters::ChaptersCommonData, Chapters::ChaptersData,
      // The progression.
      BattleLogic::UpgradeStats::UpgradeStatsDataContainer, Mercenary::Data::MercenaryDataContainer,
      Characters::Data::ProgressionData,
      // The heroes.
      Heroes::Data::HeroesData, Heroes::Data::SkinsCommonData,
      // The battle HUD's rewarded offers.
      AdaptiveRV::Data::SimpleAdvertisingRewardSettingsData>();
  return registry;
}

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
