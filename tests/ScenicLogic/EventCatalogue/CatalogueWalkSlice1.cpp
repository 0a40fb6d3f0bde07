// Slice 1 of the walk of every bus record (CatalogueWalk.h).
#include "CatalogueWalk.h"

namespace {

TEST(EventCatalogue, EveryRecordOfSlice1TravelsTheBusUnchangedToItsOwnSubscriber) {
  EXPECT_EQ(EventCatalogueTests::WalkSlice<1>(), EventCatalogueTests::SliceSize<1>());
}

}  // namespace
