// The walk of every bus record through the bus, in slices: record i belongs to slice i % kWalkSlices, and
// each slice is compiled in a file of its own, because instantiating the bus and the checks for every
// record in one file took a minute.
#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Events/Receiver.h"
#include "ScenicLogic/Events/EventCatalogue.h"

namespace EventCatalogueTests {

namespace SceneManagement = TW::RH::ScenicLogic::SceneManagement;

// One file per slice: CatalogueWalkTests.cpp holds slice 0, CatalogueWalkSlice1.cpp to
// CatalogueWalkSlice3.cpp the others.
inline constexpr std::size_t kWalkSlices = 4;

template <class T>
class Probe : public TW::RH::CoreLogic::Events::Receiver {
 public:
  void On(const T& record) { received.push_back(record); }
  std::vector<T> received;
};

// The records that carry a callback cannot compare by value; every other record must.
using RecordsWithCallbacks =
    TW::RH::Common::TypeList<SceneManagement::SceneShowLoaderEvent, SceneManagement::SceneHideLoaderEvent,
                             TW::RH::CoreLogic::Rewards::RewardPopupEvent,
                             TW::RH::CoreLogic::Festivals::ShowFestivalMiniGamesPanelEvent,
                             TW::RH::ScenicLogic::Meta::Meta_ShopConfirmWindowEvent>;

template <class T>
void CheckTravelsUnchanged(std::size_t index) {
  SCOPED_TRACE(testing::Message() << "record #" << index + 1);
  static_assert(std::equality_comparable<T> != RecordsWithCallbacks::Contains<T>,
                "a record compares by value unless it carries a callback");

  TW::RH::CoreLogic::Events::EventManager bus;
  Probe<T> probe;
  bus.SubscribeTo<&Probe<T>::On>(&probe);

  const T original{};
  T copy = original;
  bus.PushEvent(copy);
  bus.PushEvent<T>();
  ASSERT_EQ(probe.received.size(), 2u);
  if constexpr (std::equality_comparable<T>) {
    EXPECT_TRUE(copy == original);
    EXPECT_TRUE(probe.received[0] == original);
    EXPECT_TRUE(probe.received[1] == T{});
  }
}

// Checks every record of slice `Slice`; returns how many it checked.
template <std::size_t Slice>
std::size_t WalkSlice() {
  std::size_t walked = 0;
  [&]<class... Records, std::size_t... I>(TW::RH::Common::TypeList<Records...>, std::index_sequence<I...>) {
    (
        [&] {
          if constexpr (I % kWalkSlices == Slice) {
            ++walked;
            CheckTravelsUnchanged<Records>(I);
          }
        }(),
        ...);
  }(TW::RH::ScenicLogic::Events::AllEventRecords{},
    std::make_index_sequence<TW::RH::ScenicLogic::Events::AllEventRecords::Size>{});
  return walked;
}

// The number of records in slice `Slice`.
template <std::size_t Slice>
constexpr std::size_t SliceSize() {
  return (TW::RH::ScenicLogic::Events::kEventRecordCount + kWalkSlices - 1 - Slice) / kWalkSlices;
}

}  // namespace EventCatalogueTests
