/*
 * Turns the raw optional blocks of the festival's JSON into the tables and records that the game
 * reads, then checks the result.
 */
#include "CoreLogic/Festivals/Data/FestivalDataContainer.h"

namespace TW::RH::CoreLogic::Festivals::Data {

namespace {
template <class T>
FestivalDataContainer::Table<T> ToTable(const Defaults::Data::RowList<T>& rows, std::string_view key) {
  // An absent list gives an empty table, so readers need no null check.
  if (!rows) return {};
  return Defaults::Data::BuildOrderedById(rows, key);
}
}  // namespace

void FestivalDataContainer::AfterJsonRead() {
  CommonData = commonData_.value_or(FestivalCommonData{});
  Challenges = ToTable(challenges_, "challenges");
  RewardData = ToTable(rewardData_, "rewardData");
  MilestoneRewardData = ToTable(milestones_, "milestoneRewardData");
  PinataMiniGameData = pinata_.value_or(FestivalPinataMiniGameData{});
  PinataBossData = ToTable(bosses_, "bossData");
  commonData_.reset();
  challenges_.reset();
  rewardData_.reset();
  milestones_.reset();
  pinata_.reset();
  bosses_.reset();
  // The check must come last, since it examines the finished public members and not the raw ones.
  Issues = Defaults::Validation::DefinitionsValidator::Check(*this);
}

}  // namespace TW::RH::CoreLogic::Festivals::Data
