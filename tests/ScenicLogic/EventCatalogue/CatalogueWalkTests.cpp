/*
 * Checks how typed records travel over the event bus: a probe subscribes to one record type, the
 * test pushes records, and the copies the probe stored are compared with what was sent. The first
 * test runs slice 0 of the catalogue walk; the other two pick records whose type identity or inner
 * references matter and build a bus of their own. Delivery has to be complete when the push
 * returns, because the results are read straight afterwards.
 */
#include <gtest/gtest.h>

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CatalogueWalk.h"
#include "Common/Events/EventManager.h"
#include "Common/Events/Receiver.h"
#include "ScenicLogic/Events/EventCatalogue.h"

namespace {

using EventCatalogueTests::Probe;
using EventCatalogueTests::SliceSize;
using EventCatalogueTests::WalkSlice;
using TW::RH::CoreLogic::Events::EventManager;

namespace SceneManagement = TW::RH::ScenicLogic::SceneManagement;
namespace Battle = TW::RH::ScenicLogic::Battle;

TEST(EventCatalogue, EveryRecordOfSlice0TravelsTheBusUnchangedToItsOwnSubscriber) {
  // With 10 records, slice 0 would hold (10 + 3) / 4 = 3 of them: 0, 4 and 8. A mismatch means the
  // type list and the record count disagree.
  EXPECT_EQ(WalkSlice<0>(), SliceSize<0>());
}

// Records of the same simple name in different namespaces are different bus types.
TEST(EventCatalogue, SameNamedRecordsAreSeparateTypesOnTheBus) {
  EventManager bus;
  Probe<TW::RH::CoreLogic::ItemUpgradedEvent> rulesItem;
  Probe<TW::RH::CoreLogic::Equipment::Events::ItemUpgradedEvent> equipmentItem;
  Probe<TW::RH::CoreLogic::StageLoadedEvent> rulesStage;
  Probe<TW::RH::ScenicLogic::StageLoadedEvent> sceneStage;
  bus.SubscribeTo<&decltype(rulesItem)::On>(&rulesItem);
  bus.SubscribeTo<&decltype(equipmentItem)::On>(&equipmentItem);
  bus.SubscribeTo<&decltype(rulesStage)::On>(&rulesStage);
  bus.SubscribeTo<&decltype(sceneStage)::On>(&sceneStage);

  // One side of each same-named pair is pushed, so the probe on the other side has to stay empty.
  bus.PushEvent(TW::RH::CoreLogic::ItemUpgradedEvent{.ItemID = "sword", .UpgradeLevel = 4});
  bus.PushEvent<TW::RH::ScenicLogic::StageLoadedEvent>();

  ASSERT_EQ(rulesItem.received.size(), 1u);
  EXPECT_EQ(rulesItem.received[0].ItemID, "sword");
  EXPECT_EQ(rulesItem.received[0].UpgradeLevel, 4);
  EXPECT_TRUE(equipmentItem.received.empty());
  EXPECT_TRUE(rulesStage.received.empty());
  EXPECT_EQ(sceneStage.received.size(), 1u);
}

class TestWindowData : public Battle::Types::IWindowData {
 public:
  [[nodiscard]] std::string WindowName() const override { return "TestWindow"; }
};

// A field that refers to an object still refers to that object after delivery: callbacks run the
// publisher's code, shared data is the publisher's instance.
TEST(EventCatalogue, ReferencesInRecordsReachHandlersAsTheSameObjects) {
  EventManager bus;
  Probe<SceneManagement::SceneShowLoaderEvent> loader;
  Probe<Battle::BattleShowWindowEvent> window;
  bus.SubscribeTo<&decltype(loader)::On>(&loader);
  bus.SubscribeTo<&decltype(window)::On>(&window);

  int shownCalls = 0;
  bus.PushEvent(SceneManagement::SceneShowLoaderEvent(
      [&shownCalls] { ++shownCalls; }, SceneManagement::LoadingScreen::LoadingScreenType::Progress, true));
  auto data = std::make_shared<TestWindowData>();
  bus.PushEvent(Battle::BattleShowWindowEvent(data));

  ASSERT_EQ(loader.received.size(), 1u);
  // A lost callback ends the test here, before the next line would call it.
  ASSERT_TRUE(loader.received[0].CompleteCallback);
  loader.received[0].CompleteCallback();
  EXPECT_EQ(shownCalls, 1);
  ASSERT_EQ(window.received.size(), 1u);
  // Compares addresses, so an equal but separately built object would fail.
  EXPECT_EQ(window.received[0].windowData.get(), data.get());
  EXPECT_EQ(window.received[0].windowData->WindowName(), "TestWindow");
}

}  // namespace
