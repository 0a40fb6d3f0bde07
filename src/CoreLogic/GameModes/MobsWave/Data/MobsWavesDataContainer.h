// The mob-wave arena's definitions: the waves in the order they are played, each with its arena, its
// level (the progress marker), its enemies and its reward, and the common data (the result formula's
// constant and the two currency offers of the entry window).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Defaults/Validation/DefinitionsValidator.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::GameModes::MobsWave::Data {

// The keys of a wave's reward; a name that is none of these is ignored.
enum class WaveRewardType : int32_t { Hard = 0, Soft = 1, Souls = 2, Amethyst = 3 };

struct MobsWaveData {
  // Id of the arena template the run is played in.
  std::string ArenaName;
  int32_t Level = 0;
  // The wave's number as the designers count it.
  int32_t WaveNumber = 0;
  // Enemy id to the number spawned, in the order written.
  OrderedMap<std::string, int32_t> Mobs;
  // WaveRewardType name to amount.
  OrderedMap<std::string, int32_t> Reward;
  float EnemiesMultiplier = 1.0f;

  // Keys: CoreLogic/GameModes/GameModesFields.cpp
  static const Json::Fields<MobsWaveData>& JsonFields();
};

struct MobsWavesCommonData {
  float FormulaConst = 0.0f;
  Currency::CurrencyType LoserOfferCurrency = Currency::CurrencyType::Hard;
  int32_t LoserOfferCost = 0;
  OrderedMap<std::string, int32_t> LoserOfferReward;
  Currency::CurrencyType WinnerOfferCurrency = Currency::CurrencyType::Hard;
  int32_t WinnerOfferCost = 0;
  OrderedMap<std::string, int32_t> WinnerOfferReward;

  // Keys: CoreLogic/GameModes/GameModesFields.cpp
  static const Json::Fields<MobsWavesCommonData>& JsonFields();
};

class MobsWavesDataContainer : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::MobsWavesDataContainer;

  MobsWavesCommonData CommonData;
  // In the order written: the order they are played.
  std::vector<MobsWaveData> WavesData;
  std::vector<Defaults::Validation::DefinitionIssue> Issues;

  void AfterJsonRead();

  // Keys: CoreLogic/GameModes/GameModesFields.cpp
  static const Json::Fields<MobsWavesDataContainer>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::GameModes::MobsWave::Data

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::GameModes::MobsWave::Data::WaveRewardType> = true;

}  // namespace TW::RH::Common
