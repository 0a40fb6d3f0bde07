// The reward popup over a paused game: one popup for every bundle that arrives while it lives, the
// bundles one after another in arrival order, each after the close of the one before, its title, its
// callback and its grid padding; the popup goes once the last bundle is closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "Engine/ComponentRegistry.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"
#include "ScenicLogic/Localization/DeviceLanguage.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"
#include "ScenicLogic/Meta/Hub/HubWindowButton.h"
#include "ScenicLogic/Meta/StageReward/StageRewardPanel.h"
#include "ScenicLogic/Meta/UI/RewardPopup.h"
#include "ScenicLogic/Meta/UI/RewardPopupFactory.h"
#include "ScenicLogic/Meta/UI/RewardWindowData.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicLogic/WidgetFixture.h"
#include "TestPaths.h"

namespace TW::RH::Tests::HubWindows {
namespace {

using CoreLogic::Rewards::RewardItems;
using CoreLogic::Rewards::RewardPopupEvent;
using ScenicLogic::Meta::UI::RewardPopup;
using ScenicLogic::Meta::UI::RewardPopupFactory;

// The experience is added even when it is 0, as in the calls that leave it out. The result points
// to const, so the events that share a bundle can't change it.
std::shared_ptr<const RewardItems> Bundle(int64_t soft, int32_t experience = 0) {
  auto items = std::make_shared<RewardItems>();
  items->AddSoftCurrency(soft);
  items->AddExperience(experience);
  return items;
}

// ShowExperience and OnShownCallback stay at their defaults here; a test that needs them sets them
// on the returned event before pushing it.
RewardPopupEvent Event(std::shared_ptr<const RewardItems> items, std::string key = {}) {
  RewardPopupEvent event;
  event.Items = std::move(items);
  event.LocalizationKey = std::move(key);
  return event;
}

// Gives each test a factory and no popup: a test pushes events on the bus, moves real time forward
// through the loop, and reads the popup back through the factory.
class RewardPopupTest : public WidgetTest {
 protected:
  // One frame runs after the factory is added and before the pause, so a test's first push meets a
  // factory that has already been through a loop step.
  RewardPopupTest() {
    scenic_.AddLocalization(ScenicLogic::Localization::DeviceLanguage::English);
    Build(R"({"name": "Root"})");
    factory_ = &scenic_.world.CreateGameObject("RewardPopup").AddComponent<RewardPopupFactory>();
    scenic_.loop.Step();
    // Every test runs as under a window that pauses the game.
    scenic_.world.GetTime().SetTimeScale(0.0f);
  }
  // Asks the factory on each call instead of keeping the pointer, so it gives null once the popup
  // is gone and the new popup after the next bundle.
  RewardPopup* Popup() const { return factory_->Popup(); }
  // A popup that is hiding still exists, so existence alone is not enough: it must also be active
  // and not on its way out.
  [[nodiscard]] bool Shown() const {
    RewardPopup* popup = Popup();
    return popup != nullptr && popup->Owner().ActiveSelf() && !popup->IsHidingNow();
  }
  // A fatal assertion in a helper returns from the helper only. With no popup the failure is
  // recorded and Hide is not called on null, but the test body goes on.
  void Close() {
    ASSERT_NE(Popup(), nullptr);
    Popup()->Hide();
  }
  // Delivery happens inside the push: the tests read Popup() straight after it, with no loop step
  // between.
  void Push(RewardPopupEvent event) { scenic_.bus->PushEvent(std::move(event)); }

  RewardPopupFactory* factory_ = nullptr;
};

TEST_F(RewardPopupTest, ThreeBundlesInOneFrameShowOneAfterAnotherInOnePopupThatGoesAfterTheLast) {
  std::vector<int> shown;
  for (int i = 1; i <= 3; ++i) {
    RewardPopupEvent event = Event(Bundle(100 * i));
    // The number is captured by value because the loop variable is gone when the callback runs;
    // the list is captured by reference and outlives the callbacks.
    event.OnShownCallback = [&shown, i] { shown.push_back(i); };
    Push(std::move(event));
  }
  RewardPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  for (int bundle = 1; bundle <= 3; ++bundle) {
    SCOPED_TRACE(bundle);
    scenic_.loop.Advance(0.6);  // its wait and its appearance, on real time
    // Fatal, because the next lines call through the saved pointer, which would dangle if the
    // factory had replaced the popup.
    ASSERT_EQ(Popup(), popup) << "the same popup";
    EXPECT_TRUE(Shown());
    EXPECT_EQ(shown.size(), static_cast<size_t>(bundle)) << "one bundle at a time";
    // The bundle on show no longer counts as queued: with the first of three up, 3 - 1 = 2 are
    // left.
    EXPECT_EQ(popup->QueuedCount(), static_cast<size_t>(3 - bundle));
    scenic_.loop.Advance(2.0);
    EXPECT_EQ(shown.size(), static_cast<size_t>(bundle)) << "the next waits for a close";
    Close();
    // Gives the hiding a head start; the next round's 0.6 s covers the rest of it, the wait and
    // the appearance. After the last bundle there is nothing to wait for, so the checks follow at
    // once.
    if (bundle < 3) scenic_.loop.Advance(0.3);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
  scenic_.loop.Advance(0.5);
  EXPECT_EQ(Popup(), nullptr) << "destroyed once every bundle was closed";
  // Only the existence of the new popup is checked. Its address says nothing, since the allocator
  // may reuse that of the destroyed one.
  Push(Event(Bundle(5)));
  EXPECT_NE(Popup(), nullptr) << "the next bundle makes a new popup";
}

TEST_F(RewardPopupTest, ABundleThatComesWhileThePopupHidesIsShownByTheSamePopup) {
  int shown = 0;
  RewardPopupEvent first = Event(Bundle(10));
  first.OnShownCallback = [&shown] { ++shown; };
  Push(std::move(first));
  RewardPopup* popup = Popup();
  scenic_.loop.Advance(0.6);
  Close();
  // One frame starts the hiding without finishing it, and the assertion below makes sure that the
  // second bundle really arrives in that state.
  scenic_.loop.Step();
  ASSERT_TRUE(popup->IsHidingNow());
  Close();  // a second press while it hides is ignored
  RewardPopupEvent second = Event(Bundle(20));
  second.OnShownCallback = [&shown] { ++shown; };
  Push(std::move(second));
  // Long enough for the rest of the hiding, the wait and the second appearance together.
  scenic_.loop.Advance(1.0);
  EXPECT_EQ(Popup(), popup);
  EXPECT_TRUE(Shown());
  // One call for each bundle: the press during the hiding neither dropped the second bundle nor
  // closed it.
  EXPECT_EQ(shown, 2);
}

TEST_F(RewardPopupTest, TheCallbackRunsAfterTheWaitBeforeTheAppearance) {
  // The negative start value means "not called yet", which the check after 0.15 s relies on.
  double calledAt = -1.0;
  float alphaThen = -1.0f;
  // Real time, since scaled time stands still in the paused game.
  const double start = scenic_.world.GetTime().RealtimeSinceStartup();
  RewardPopupEvent event = Event(Bundle(10));
  event.OnShownCallback = [&] {
    calledAt = scenic_.world.GetTime().RealtimeSinceStartup() - start;
    // Records the opacity at the moment of the call; read after the loop has moved on, it would
    // already belong to the appearance.
    alphaThen = Popup()->Owner().Get<Engine::Ui::CanvasGroup>()->Alpha();
  };
  Push(std::move(event));
  scenic_.loop.Advance(0.15);
  EXPECT_LT(calledAt, 0.0) << "not before the popup's 0.2 s wait";
  // Brings the total to 0.25 s, just past the wait. The small tolerance below absorbs rounding in
  // the summed frame times.
  scenic_.loop.Advance(0.1);
  EXPECT_GE(calledAt, 0.2 - 1e-6);
  EXPECT_LT(alphaThen, 0.5f) << "the popup had not appeared yet";
  // At 0.55 s in total the appearance is over, so the opacity must be full.
  scenic_.loop.Advance(0.3);
  EXPECT_FLOAT_EQ(Popup()->Owner().Get<Engine::Ui::CanvasGroup>()->Alpha(), 1.0f);
}

TEST_F(RewardPopupTest, ATitleKeyShowsForItsBundleAndABundleWithoutOneShowsTheTemplatesTitle) {
  // The bundle with a key goes first on purpose: the second must bring back the template's own
  // title and not keep the one left by its predecessor.
  Push(Event(Bundle(10), "Window_daily_quests_title"));
  Push(Event(Bundle(20)));
  // Looks the title up anew on each call, so it holds no pointer into a popup that may have gone.
  auto title = [this] {
    return Popup()
        ->Owner()
        .Find("Content/Header/title")
        ->Get<ScenicLogic::Localization::UI::LocalizationText>()
        ->Key();
  };
  scenic_.loop.Advance(0.6);
  EXPECT_EQ(title(), "Window_daily_quests_title");
  Close();
  scenic_.loop.Advance(0.8);
  EXPECT_EQ(title(), "Window_reward_popup_title");
}

TEST_F(RewardPopupTest, ExperienceShowsOnlyWhenTheBundleAsksForIt) {
  RewardPopupEvent plain = Event(Bundle(10, 40));
  // Pushes a copy, so the same event can be sent again below with just the flag changed.
  Push(plain);
  scenic_.loop.Advance(0.6);
  // The bundle holds 40 experience, yet it gets no view until the event asks for it.
  EXPECT_EQ(Popup()->RewardPanel()->ViewCount(), 1) << "gold only";
  Close();
  scenic_.loop.Advance(0.3);
  plain.ShowExperience = true;
  Push(plain);
  scenic_.loop.Advance(0.6);
  EXPECT_EQ(Popup()->RewardPanel()->ViewCount(), 2) << "experience and gold";
}

TEST_F(RewardPopupTest, TheGridTakesThePaddingOfItsRowCountOrItsOwnWithoutAnEntry) {
  // PADDING is a placeholder that each case replaces with its own list. The grid's own top padding
  // is 7, the third number of its padding list.
  const std::string panel =
      R"({"name": "Panel", "widgets": [{"type": "StageRewardPanel", "lootViewTemplate": "template",
      "parentContent": "grid"}], "children": [
    {"name": "grid", "widgets": [{"type": "GridLayoutGroup", "padding": [0, 0, 7, 0], "constraint": )"
      R"("FixedColumnCount",
      "constraintCount": 3}, {"type": "RewardWindowScrollPanelOffset",
      "topPaddingOffset": PADDING}]},
    {"name": "template", "active": false, "widgets": [{"type": "LootView"}], "children": [
      {"name": "frameIcon", "children": [{"name": "background", "widgets": [{"type": "Image"}]},
        {"name": "icon", "widgets": [{"type": "Image"}]}, {"name": "frame", "widgets": [{"type": "Image"}]},
        {"name": "badge", "widgets": [{"type": "Image"}]}, {"name": "text", "widgets": [{"type": )"
      R"("Text"}]}]}]}]})";
  // Seven kinds of reward, one view each. In three columns they fill 3 rows (3 + 3 + 1), so the
  // third padding entry is the one that applies.
  auto seven = std::make_shared<RewardItems>();
  seven->AddExperience(1);
  seven->AddFreeResurrection(1);
  seven->AddSoftCurrency(1);
  seven->AddHardCurrency(1);
  seven->AddAmethystCurrency(1);
  seven->AddFestivalCurrency(1);
  seven->AddEnergy(1);
  // Four entries give the third, 30. Two entries have none for three rows, so the grid keeps its
  // own 7.
  const struct {
    const char* padding;
    float top;
  } cases[] = {{"[10, 20, 30, 40]", 30.0f}, {"[10, 20]", 7.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.padding);
    std::string json = panel;
    // The 7 is the length of the placeholder word, not a padding.
    json.replace(json.find("PADDING"), 7, c.padding);
    auto& root = Build(R"({"name": "Grid", "children": [)" + json + "]}");
    auto& rewards = *root.Find("Panel")->Get<ScenicLogic::Meta::StageReward::StageRewardPanel>();
    rewards.Initialize(nullptr);
    rewards.ShowReward(seven, true);
    // Fatal, because the row count, and with it the expected padding, depends on all seven views
    // being there.
    ASSERT_EQ(rewards.ViewCount(), 7);
    auto& offset = *root.Find("Panel/grid")->Get<ScenicLogic::Meta::UI::RewardWindowScrollPanelOffset>();
    offset.ChangeTopPaddingOffset();
    EXPECT_EQ(root.Find("Panel/grid")->Get<Engine::Ui::GridLayoutGroup>()->GetPadding().top, c.top);
    // Takes the tree down before the next case builds another with the same names.
    root.Destroy();
  }
}

// The popup's window form names a window the game does not build: a request for it could open nothing,
// and the popup answers the bundles instead.
TEST(RewardWindowData, NamesTheRewardWindowWhichTheContentDoesNotBuildAndKeepsTheBundle) {
  bool shown = false;
  const auto items = Bundle(10);
  const ScenicLogic::Meta::UI::RewardWindowData data(items, true, [&] { shown = true; });
  EXPECT_EQ(data.WindowName(), "RewardWindow");
  // Compares the pointers, so the data must hold the very same bundle and not an equal copy.
  EXPECT_EQ(data.Items, items);
  EXPECT_TRUE(data.ShowExperience);
  data.OnShownCallback();
  EXPECT_TRUE(shown);
  const Engine::Resources packed(ContentDir());
  Engine::ComponentRegistry components;
  // The component types are registered before the lookup, so the answer is not "not built" merely
  // because the registry is empty.
  ScenicLogic::RegisterComponents(components);
  EXPECT_FALSE(ScenicLogic::Meta::Hub::HubWindowButton::IsWindowBuilt(packed, components, data.WindowName()));
}

}  // namespace
}  // namespace TW::RH::Tests::HubWindows
