/*
 * Runs the definitions validator over the container after its JSON read and keeps the findings.
 */
#include "CoreLogic/GameModes/MobsWave/Data/MobsWavesDataContainer.h"

namespace TW::RH::CoreLogic::GameModes::MobsWave::Data {

void MobsWavesDataContainer::AfterJsonRead() {
  Issues = Defaults::Validation::DefinitionsValidator::Check(*this);
}

}  // namespace TW::RH::CoreLogic::GameModes::MobsWave::Data
