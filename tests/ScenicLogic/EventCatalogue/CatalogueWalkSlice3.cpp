// Slice 3 of the walk of every bus record (CatalogueWalk.h).
#include "CatalogueWalk.h"

namespace {

TEST(EventCatalogue, EveryRecordOfSlice3TravelsTheBusUnchangedToItsOwnSubscriber) {
  EXPECT_EQ(EventCatalogueTests::WalkSlice<3>(), EventCatalogueTests::SliceSize<3>());
}

}  // namespace
