/*
 * Supplies the entries for the mob waves and the duel's players; Definitions::Registry appends
 * them fourth, after the chapters, at positions 16 and 17 counted from zero.
 */
#include "CoreLogic/Assembly/DefinitionTypes.h"

#include "CoreLogic/FakeMultiplayer/Data/MultiplayerDataContainer.h"
#include "CoreLogic/GameModes/MobsWave/Data/MobsWavesDataContainer.h"

namespace TW::RH::CoreLogic::Common::DefinitionTypes {

Entries SideModeTypes() {
  using Registry = Json::TypeRegistry<Defaults::Data::IDefinition>;
  return {
      Registry::EntryOf<GameModes::MobsWave::Data::MobsWavesDataContainer>(),
      Registry::EntryOf<FakeMultiplayer::Data::MultiplayerDataContainer>(),
  };
}

}  // namespace TW::RH::CoreLogic::Common::DefinitionTypes
