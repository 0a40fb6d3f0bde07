/*
 * Turns the raw reward rows read from JSON into the id-keyed `RatingRewards`, then drops them.
 */
#include "CoreLogic/FakeMultiplayer/Data/MultiplayerDataContainer.h"

namespace TW::RH::CoreLogic::FakeMultiplayer::Data {

void MultiplayerDataContainer::AfterJsonRead() {
  RatingRewards = Defaults::Data::BuildOrderedById(ratingRewards_, "ratingRewards");
  ratingRewards_.reset();
}

}  // namespace TW::RH::CoreLogic::FakeMultiplayer::Data
