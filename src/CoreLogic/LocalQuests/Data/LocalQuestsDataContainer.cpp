/*
 * Turns the row lists filled from JSON into tables by id, drops the lists and then checks the
 * result.
 */
#include "CoreLogic/LocalQuests/Data/LocalQuestsDataContainer.h"

namespace TW::RH::CoreLogic::LocalQuests::Data {

void LocalQuestsDataContainer::AfterJsonRead() {
  QuestsData = Defaults::Data::BuildOrderedById(questsData_, "questsData");
  ProtectPlacesMap = Defaults::Data::BuildOrderedById(questsToProtectPlaces_, "questsToProtectPlaces");
  QuestsRewards = Defaults::Data::BuildOrderedById(questsRewards_, "questsRewards");
  WaveSpawnerData = Defaults::Data::BuildOrderedById(waveSpawnerData_, "waveSpawnerData");
  questsData_.reset();
  questsToProtectPlaces_.reset();
  questsRewards_.reset();
  waveSpawnerData_.reset();
  // Runs last, because the check is handed the whole container and needs its tables built.
  Issues = Defaults::Validation::DefinitionsValidator::Check(*this);
}

}  // namespace TW::RH::CoreLogic::LocalQuests::Data
