// Slice 2 of the walk of every bus record (CatalogueWalk.h).
#include "CatalogueWalk.h"

namespace {

TEST(EventCatalogue, EveryRecordOfSlice2TravelsTheBusUnchangedToItsOwnSubscriber) {
  EXPECT_EQ(EventCatalogueTests::WalkSlice<2>(), EventCatalogueTests::SliceSize<2>());
}

}  // namespace
