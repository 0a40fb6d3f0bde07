// The JSON converters of the meta tables of the definitions (advertising, progression, rewards, quests,
// links, A/B tests), compiled here once instead of in every file that reads the definitions (FieldApart in
// the containers' field lists).
#include "Common/Json/CompiledApart.h"
#include "CoreLogic/Defaults/Data/CommonData.h"

namespace TW::RH::Common::Json {

// Each line is an explicit instantiation definition: it emits the converter's members for one
// table's type in this object file. decltype takes that type from the member. The language allows
// one such definition per type in the whole program, so two tables of the same type need to share
// a line, and a line must not be repeated in BattleTables.cpp or ItemTables.cpp.
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::AdvertisingData)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::ProVersion)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::ReturnRewardData)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::RestorablePacksData)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::AccountProgression)>;
// The settings record and the reward rows are different types, so each needs a line of its own.
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::TimerRewardSettings)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::TimeReward)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::Energy)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::RateUsData)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::FortuneTeller)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::RouletteRewardData)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::RouletteCommonData)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::PushPriorities)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::AchievementDatas)>;
template struct CompiledApartConverter<
    decltype(CoreLogic::Defaults::Data::CommonData::AdvertisingCommonData)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::LinearQuestDatas)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::UnlockUIButtons)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::UrlData)>;
// Here the type is the raw row list rather than the finished map: AfterJsonRead later turns
// abTestingRows_ into AbTestingData, failing on a null row or an empty id.
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::abTestingRows_)>;

}  // namespace TW::RH::Common::Json
