// The field lists of GameModes's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/GameModes/MobsWave/Data/MobsWavesDataContainer.h"
#include "CoreLogic/GameModes/MobsWave/MobsWavesManagerState.h"

namespace TW::RH::CoreLogic::GameModes::MobsWave {

// The list is built on the first call and the same object is returned from then on, so the
// reference stays valid for callers.
const Json::Fields<MobsWavesManagerState>& MobsWavesManagerState::JsonFields() {
  using namespace Json;
  using S = MobsWavesManagerState;
  // These strings are the keys of saved progress: renaming one cuts off the value already stored
  // under it, while renaming the member alone does not.
  static const auto fields = MakeFields<S>(Field("MaxAchievedLevel", &S::MaxAchievedLevel),
                                           Field("AlreadyPlayed", &S::AlreadyPlayed),
                                           Field("LastResultSuccessful", &S::LastResultSuccessful));
  return fields;
}

}  // namespace TW::RH::CoreLogic::GameModes::MobsWave

namespace TW::RH::CoreLogic::GameModes::MobsWave::Data {

const Json::Fields<MobsWaveData>& MobsWaveData::JsonFields() {
  using namespace Json;
  using D = MobsWaveData;
  // The keys here begin with a capital, unlike those of the common data below; each must match the
  // definitions as written.
  static const auto fields =
      MakeFields<D>(Field("ArenaName", &D::ArenaName), Field("Level", &D::Level),
                    Field("WaveNumber", &D::WaveNumber), Field("Mobs", &D::Mobs), Field("Reward", &D::Reward),
                    Field("EnemiesMultiplier", &D::EnemiesMultiplier));
  return fields;
}

const Json::Fields<MobsWavesCommonData>& MobsWavesCommonData::JsonFields() {
  using namespace Json;
  using D = MobsWavesCommonData;
  // EnumByNumber ties both currency fields to the numbers of CurrencyType, so renumbering that
  // enum would change what existing data means.
  static const auto fields = MakeFields<D>(
      Field("formulaConst", &D::FormulaConst),
      Field("loserOfferCurrency", &D::LoserOfferCurrency, EnumByNumber<Currency::CurrencyType>()),
      Field("loserOfferCost", &D::LoserOfferCost), Field("loserOfferReward", &D::LoserOfferReward),
      Field("winnerOfferCurrency", &D::WinnerOfferCurrency, EnumByNumber<Currency::CurrencyType>()),
      Field("winnerOfferCost", &D::WinnerOfferCost), Field("winnerOfferReward", &D::WinnerOfferReward));
  return fields;
}

const Json::Fields<MobsWavesDataContainer>& MobsWavesDataContainer::JsonFields() {
  using namespace Json;
  using C = MobsWavesDataContainer;
  // Issues has no key: AfterJsonRead computes it from the fields listed here.
  static const auto fields =
      MakeFields<C>(Field("commonData", &C::CommonData), Field("wavesData", &C::WavesData));
  return fields;
}

}  // namespace TW::RH::CoreLogic::GameModes::MobsWave::Data
