// The JSON converters of the meta tables of the definitions (advertising, progression, rewards, quests,
// links, A/B tests), compiled here once instead of in every file that reads the definitions (FieldApart in
// the containers' field lists).
#include "Common/Json/CompiledApart.h"
#include "CoreLogic/ABTesting/ABTestingData.h"
#include "CoreLogic/Account/AccountProgressionData.h"
#include "CoreLogic/Achievements/AchievementData.h"
#include "CoreLogic/Advertisement/AdvertisingCommonData.h"
#include "CoreLogic/Advertisement/AdvertisingOptionsData.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/Energy/EnergyData.h"
#include "CoreLogic/FortuneTeller/FortuneTellerData.h"
#include "CoreLogic/LinearQuests/Data/LinearQuestData.h"
#include "CoreLogic/Meta/TimeReward/TimeRewardData.h"
#include "CoreLogic/Meta/TimeReward/TimeRewardSettingsData.h"
#include "CoreLogic/ProVersion/ProVersionData.h"
#include "CoreLogic/PushNotifications/PushPriority.h"
#include "CoreLogic/RateUs/Data/RateUsData.h"
#include "CoreLogic/RestorableRewards/RestorablePackData.h"
#include "CoreLogic/ReturnReward/ReturnRewardData.h"
#include "CoreLogic/Roulette/RouletteCommonData.h"
#include "CoreLogic/Roulette/RouletteRewardData.h"
#include "CoreLogic/UI/UnlockUIButtonsData.h"
#include "CoreLogic/UI/UrlData.h"

namespace TW::RH::Common::Json {

// An explicit instantiation definition makes the compiler emit the converter's members in this
// object file, for exactly the type written. A field declared with a different type, even one that
// only lacks the optional, names another specialization that this line does not serve.
template struct CompiledApartConverter<std::optional<CoreLogic::Advertisement::AdvertisingOptionsData>>;
// The optional around the vector keeps two cases apart: no value at all, and a table that is there
// but has zero rows.
template struct CompiledApartConverter<std::optional<std::vector<CoreLogic::ProVersion::ProVersionData>>>;
template struct CompiledApartConverter<std::optional<std::vector<CoreLogic::ReturnReward::ReturnRewardData>>>;
// The row type must be complete at this point, so its header has to be included above; a forward
// declaration is not enough to instantiate a vector's members.
template struct CompiledApartConverter<
    std::optional<std::vector<CoreLogic::RestorableRewards::RestorablePackData>>>;
template struct CompiledApartConverter<
    std::optional<std::vector<CoreLogic::Account::AccountProgressionData>>>;
// A single settings record, hence no vector. The reward rows are a separate specialization with a
// line of their own, and neither line brings in the other.
template struct CompiledApartConverter<std::optional<CoreLogic::Meta::TimeReward::TimeRewardSettingsData>>;
template struct CompiledApartConverter<
    std::optional<std::vector<CoreLogic::Meta::TimeReward::TimeRewardData>>>;
template struct CompiledApartConverter<std::optional<CoreLogic::Energy::EnergyData>>;
template struct CompiledApartConverter<std::optional<CoreLogic::RateUs::Data::RateUsData>>;
template struct CompiledApartConverter<std::optional<CoreLogic::FortuneTeller::FortuneTellerData>>;
template struct CompiledApartConverter<std::optional<std::vector<CoreLogic::Roulette::RouletteRewardData>>>;
// As with the time rewards, one common record stands beside a list of rows, so the roulette needs
// two instantiations.
template struct CompiledApartConverter<std::optional<CoreLogic::Roulette::RouletteCommonData>>;
template struct CompiledApartConverter<
    std::optional<std::vector<CoreLogic::PushNotifications::PushPriority>>>;
// The order of these lines has no effect, but a program may hold only one explicit instantiation
// definition per specialization, so a type listed here must not be listed again in another source.
template struct CompiledApartConverter<std::optional<std::vector<CoreLogic::Achievements::AchievementData>>>;
template struct CompiledApartConverter<std::optional<CoreLogic::Advertisement::AdvertisingCommonData>>;
template struct CompiledApartConverter<
    std::optional<std::vector<CoreLogic::LinearQuests::Data::LinearQuestData>>>;
template struct CompiledApartConverter<std::optional<std::vector<CoreLogic::UI::UnlockUIButtonsData>>>;
template struct CompiledApartConverter<std::optional<std::vector<CoreLogic::UI::UrlData>>>;
// Spelled through RowList rather than as an optional vector, so the argument follows whatever type
// TableBuilding.h gives that name.
template struct CompiledApartConverter<
    CoreLogic::Defaults::Data::RowList<CoreLogic::ABTesting::ABTestingData>>;

}  // namespace TW::RH::Common::Json
