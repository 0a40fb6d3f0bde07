// Badges and their saved cooldowns: the announcing and silent setters, the press limit and its
// cooldown on the game clock, the one-per-tick returns in time order, the cooldowns that outlive the
// badge and the game, and the badges hidden by their windows, the shop's following its flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Shop/ShopViewManager.h"
#include "CoreLogic/TimeManagement/SharedLogicTime.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "Engine/Ui/Graphic.h"
#include "PackedWidgets.h"
#include "RulesLogSink.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/TamberWorks/Notification.h"
#include "ScenicLogic/TamberWorks/NotificationByWindowName.h"
#include "ScenicLogic/TamberWorks/NotificationsManager.h"
#include "ScenicLogic/TamberWorks/ShopNotification.h"
#include "ScenicLogic/WidgetFixture.h"

namespace TW::RH::Tests::HubWindows {
namespace {

using ::TamberWorks::Notification;
using ::TamberWorks::NotificationIconColor;
using ::TamberWorks::NotificationPlacement;
using ::TamberWorks::NotificationsManager;
namespace TM = CoreLogic::TimeManagement;

// The clock's starting point in milliseconds. Cooldowns are given in seconds, so one of 60 started
// here ends at kStart + 60'000.
constexpr int64_t kStart = 1'767'000'000'000;

// Writes a badge with entries for Red and Green only. The limit belongs to the Red entry, and a
// limit of -1 means that presses are not counted. None is left out on purpose of the error test,
// which needs a colour without an entry.
std::string BadgeJson(const std::string& name, const std::string& placement, int limit, int cooldown) {
  return R"({"name": ")" + name +
         R"(", "widgets": [{"type": "Image"}, {"type": "Notification", "placement": ")" + placement +
         R"(", "disableCooldown": )" + std::to_string(cooldown) +
         R"(, "settings": [{"color": "Red", "tint": "#FF0000FF", "countBeforeDisable": )" +
         std::to_string(limit) + R"(}, {"color": "Green", "tint": "#00FF00FF"}]}]})";
}

// Badges run on a locked clock, with a real manager over the fixture's saves. Time moves only when
// a test locks a new value, and cooldowns end only when the manager is ticked.
class Badges : public WidgetTest {
 protected:
  // The clock is locked before the manager is made, so its Setup already runs at kStart.
  Badges() {
    time_->LockTime(kStart);
    manager_ = MakeManager();
  }
  // Managers made here share the fixture's saves. That is how a second one can read back what the
  // first one stored, as after a restart of the game.
  std::shared_ptr<NotificationsManager> MakeManager() {
    auto manager = std::make_shared<NotificationsManager>(scenic_.saves, nullptr, scenic_.bus, clock_);
    manager->Setup();
    return manager;
  }
  // Builds the badge and hands it the current manager. The saved counter and cooldown go by
  // placement and not by name: two badges with different names but one placement share a record,
  // so tests that need separate records pass different placements.
  Notification& Make(const std::string& name, const std::string& placement = "BottomPanelDailyQuestButton",
                     int limit = 3, int cooldown = 60) {
    Build(BadgeJson(name, placement, limit, cooldown));
    Notification& badge = Widget<Notification>(name);
    badge.Use(manager_);
    return badge;
  }
  // Moves the clock and then ticks once with the same time. Exactly one tick per call matters,
  // because a tick brings back at most one badge.
  void At(int64_t ms) {
    time_->LockTime(ms);
    manager_->Tick(TM::Timestamp(ms));
  }
  // Looks at the object itself, since a badge can have been asked to show and still be hidden by
  // its cooldown.
  static bool Shown(const Notification& badge) { return badge.Owner().ActiveSelf(); }

  std::shared_ptr<TM::SharedLogicTime> time_ = std::make_shared<TM::SharedLogicTime>();
  // Built from time_, so it has to be declared after it: members are initialised in the order of
  // their declaration.
  std::shared_ptr<TM::TimeTool> clock_ = std::make_shared<TM::TimeTool>(
      time_, std::make_shared<CoreLogic::Configurations::MainConfig>(), nullptr);
  std::shared_ptr<NotificationsManager> manager_;
};

// Counts announcements across both kinds of setter. The first SetActive(true) counts as a change
// because the badge starts inactive, and the repeated call adds nothing.
TEST_F(Badges, OnlyARealChangeOnAnAnnouncingSetterIsAnnounced) {
  Notification& badge = Make("Badge");
  int changes = 0;
  auto listen = badge.HasChanges().Subscribe([&changes] { ++changes; });
  badge.SetActive(true);
  badge.SetActive(true);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Shown(badge));
  // Off and on again are two real changes, so a silent setter that announced would bring the count
  // to 3.
  badge.SetActiveSilently(false);
  badge.SetActiveSilently(true);
  EXPECT_EQ(changes, 1) << "the silent setter announces nothing";
  badge.SetViewColor(NotificationIconColor::Green);
  badge.SetViewColor(NotificationIconColor::Green);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(badge.Color(), NotificationIconColor::Green);
  EXPECT_EQ(badge.Owner().Get<Engine::Ui::Image>()->GetColor().g, 1.0f) << "the colour's picture";
  // Silent concerns only the announcement: the colour itself still changes.
  badge.SetViewColorSilently(NotificationIconColor::Red);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(badge.Color(), NotificationIconColor::Red);
}

TEST_F(Badges, AColourWithoutAnEntryIsReportedOnceAndLeavesTheBadgeAsItWas) {
  Notification& badge = Make("Badge");
  std::vector<std::string> errors;
  {
    // The sink lives only inside this block, so the errors collected are those of the two setter
    // calls.
    const RulesLogSink sink([&](CoreLogic::LogType type, std::string_view text) {
      if (type == CoreLogic::LogType::Error) errors.emplace_back(text);
    });
    // Both setters are tried with the same missing colour and one error is expected in total, so
    // the report is shared between them and not kept once per setter.
    badge.SetViewColor(NotificationIconColor::None);
    badge.SetViewColorSilently(NotificationIconColor::None);
  }
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(badge.Color(), NotificationIconColor::Red);
  EXPECT_EQ(badge.Owner().Get<Engine::Ui::Image>()->GetColor().r, 1.0f);
}

// Follows one badge through a whole cooldown: counted down by presses, hidden at the limit, asked
// for while hidden and brought back by the tick at its deadline.
TEST_F(Badges, APressLimitHidesTheBadgeForItsCooldownAndARequestMadeMeanwhileIsHonouredAtItsEnd) {
  Notification& badge = Make("Badge", "BottomPanelDailyQuestButton", 3, 60);
  badge.SetActive(true);
  badge.IncrementCounter();
  badge.IncrementCounter();
  EXPECT_TRUE(Shown(badge)) << "two presses of three";
  badge.IncrementCounter();
  EXPECT_FALSE(Shown(badge));
  EXPECT_FALSE(badge.IsActive());
  ASSERT_EQ(manager_->DisabledNotifications().size(), 1u);
  // The register is keyed by the moment the cooldown ends, here 60 seconds times 1000 after the
  // start.
  EXPECT_EQ(manager_->DisabledNotifications().begin()->first, kStart + 60'000);
  ASSERT_EQ(manager_->State().NotificationStates.size(), 1u);
  EXPECT_EQ(manager_->State().NotificationStates[0].Counter, 3);

  // The request is remembered and not dropped, although nothing becomes visible yet.
  badge.SetActive(true);
  EXPECT_FALSE(Shown(badge)) << "held back by its cooldown";
  // One millisecond before the deadline nothing happens. The tick at exactly 60'000 already ends
  // the cooldown, so the bound is inclusive.
  At(kStart + 59'999);
  EXPECT_FALSE(Shown(badge));
  At(kStart + 60'000);
  EXPECT_TRUE(Shown(badge)) << "the request made during the cooldown";
  // The return also resets the counter and removes the saved record, so the badge gets its full
  // three presses again.
  EXPECT_EQ(badge.Counter(), 0);
  EXPECT_TRUE(manager_->State().NotificationStates.empty());

  // A placement of its own keeps this badge apart from the record of the first one.
  Notification& unlimited = Make("Unlimited", "SubMenuButton", -1, 60);
  unlimited.SetActive(true);
  for (int i = 0; i < 5; ++i) unlimited.IncrementCounter();
  EXPECT_TRUE(Shown(unlimited));
  EXPECT_EQ(unlimited.Counter(), 0) << "no limit, no count";
}

// With a limit of 1 a single press starts the cooldown, so the keys and the order of return can be
// checked without counting.
TEST_F(Badges, CooldownsEndOnePerTickInTimeOrder) {
  Notification& a = Make("A", "BottomPanelDailyQuestButton", 1, 30);
  Notification& b = Make("B", "BottomPanelAchievementsButton", 1, 30);
  Notification& now = Make("Now", "SubMenuButton", 1, 0);
  for (Notification* badge : {&a, &b}) {
    badge->SetActive(true);
    badge->IncrementCounter();
    // Asking again after the press leaves a request for the tick to honour when the cooldown ends.
    badge->SetActive(true);
  }
  std::vector<int64_t> keys;
  for (const auto& [key, badge] : manager_->DisabledNotifications()) keys.push_back(key);
  // Both cooldowns would end at kStart + 30'000. The register holds one badge per key, so the
  // second moves on by a millisecond and neither is lost.
  EXPECT_EQ(keys, (std::vector<int64_t>{kStart + 30'000, kStart + 30'001})) << "the same millisecond";
  manager_->DisableNotification(a);
  EXPECT_EQ(manager_->DisabledNotifications().size(), 2u) << "a second disable changes nothing";
  EXPECT_EQ(manager_->State().NotificationStates.size(), 2u);

  now.SetActive(true);
  now.IncrementCounter();
  now.SetActive(true);
  // The deadline is kStart + 0, which this tick has already reached, while the other two are still
  // 30 seconds away.
  At(kStart);
  EXPECT_TRUE(Shown(now)) << "a cooldown of 0 ends at the next tick";
  // Both deadlines, 30'000 and 30'001, have passed, but only the earlier one is served. The second
  // call at the same time is there for its tick, not for its clock.
  At(kStart + 40'000);
  EXPECT_TRUE(Shown(a));
  EXPECT_FALSE(Shown(b)) << "one badge a tick";
  At(kStart + 40'000);
  EXPECT_TRUE(Shown(b));
}

// Separates the two places that hold a cooldown: the register of live badges, which a destroyed
// badge leaves, and the saved record, which stays until the cooldown ends.
TEST_F(Badges, ACooldownOutlivesItsBadgeAndTheGame) {
  {
    Notification& badge = Make("Badge", "BottomPanelDailyQuestButton", 3, 60);
    badge.SetActive(true);
    for (int i = 0; i < 3; ++i) badge.IncrementCounter();
    badge.Owner().Destroy();
  }
  // The register is read only after a loop step has followed the destroy.
  scenic_.loop.Step();
  EXPECT_TRUE(manager_->DisabledNotifications().empty()) << "the destroyed badge left the register";
  // A new object with the same placement finds the saved record, so it starts with the counter at
  // 3 and not at 0.
  Notification& again = Make("Again", "BottomPanelDailyQuestButton", 3, 60);
  EXPECT_EQ(again.Counter(), 3) << "the saved counter";
  again.SetActive(true);
  EXPECT_FALSE(Shown(again)) << "it takes the cooldown up again";
  At(kStart + 60'000);
  EXPECT_TRUE(Shown(again)) << "at the saved time";

  // A restart: the record read back by a new manager, the time passed while the game was closed.
  Notification& before = Make("Before", "BottomPanelShopButton", 3, 60);
  before.SetActive(true);
  for (int i = 0; i < 3; ++i) before.IncrementCounter();
  // The record has to be written out before the next manager is made, since that one learns of it
  // from the saves.
  scenic_.saves->Save(false, nullptr);
  manager_ = MakeManager();
  ASSERT_EQ(manager_->State().NotificationStates.size(), 1u);
  // The clock stood at kStart + 60'000 when this badge reached its limit, and its own 60 seconds
  // come on top. The earlier badge's record is gone, which leaves this one alone in the list.
  EXPECT_EQ(manager_->State().NotificationStates[0].RespawnTime, kStart + 120'000);
  // Only the clock moves here, ten seconds past the deadline. Without a tick the badge stays
  // hidden, because setting it up does not itself check whether the time has passed.
  time_->LockTime(kStart + 130'000);
  Notification& reborn = Make("Reborn", "BottomPanelShopButton", 3, 60);
  reborn.SetActive(true);
  EXPECT_FALSE(Shown(reborn)) << "hidden until the first tick";
  EXPECT_EQ(reborn.Counter(), 3);
  At(kStart + 130'000);
  EXPECT_TRUE(Shown(reborn)) << "its time passed while the game was closed";
  EXPECT_EQ(reborn.Counter(), 0);
}

// Pushes the request to show a window onto the bus. The badges are meant to react to the request
// itself, so the tests need no window to open.
void AskFor(CoreLogic::Events::EventManager& bus,
            std::shared_ptr<ScenicLogic::Battle::Types::IWindowData> data) {
  bus.PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(std::move(data), true));
}

// This badge is hidden by an event and has no cooldown, so it is built without being handed the
// manager.
TEST_F(Badges, AWindowNameBadgeHidesWhenItsWindowIsAskedForAndOnlyItsOwnerShowsItAgain) {
  Build(R"({"name": "ByName", "widgets": [{"type": "Image"}, {"type": "NotificationByWindowName",
            "windowNames": ["DailyQuestsWindow"], "settings": [{"color": "Red"}]}]})");
  auto& badge = Widget<::TamberWorks::NotificationByWindowName>("ByName");
  badge.SetActive(true);
  AskFor(*scenic_.bus, std::make_shared<ScenicLogic::Battle::Types::AchievementsWindowData>());
  EXPECT_TRUE(Shown(badge)) << "another window";
  AskFor(*scenic_.bus, std::make_shared<ScenicLogic::Battle::Types::DailyQuestsWindowData>());
  EXPECT_FALSE(Shown(badge));
  EXPECT_FALSE(badge.IsActive());
  AskFor(*scenic_.bus, std::make_shared<ScenicLogic::Battle::Types::AchievementsWindowData>());
  EXPECT_FALSE(Shown(badge)) << "nothing shows it again by itself";
}

TEST_F(Badges, TheShopBadgeFollowsTheShopsFlagsAndComesBackInTheSameStepWhileTheShopHasSomethingToShow) {
  auto shopView = std::make_shared<CoreLogic::Shop::ShopViewManager>(nullptr, nullptr, scenic_.bus);
  // Registered before the layout is built, because the badge takes the shop view from the services
  // and is not handed it by the test.
  scenic_.services.AddInstance(shopView);
  // Set before the build as well, so the first check covers a flag that was already on when the
  // badge appeared.
  shopView->HasAnyNotificationEnabled.SetValue(true);
  shopView->HasRedNotifications.SetValue(false);
  Build(R"({"name": "Shop", "widgets": [{"type": "Image"}, {"type": "ShopNotification",
            "windowNames": ["LootBoxShopWindow"], "startUpColor": "Red",
            "settings": [{"color": "Red", "tint": "#FF0000FF"}, {"color": "Green", "tint": )"
        R"("#00FF00FF"}]}]})");
  auto& badge = Widget<::TamberWorks::ShopNotification>("Shop");
  EXPECT_TRUE(Shown(badge)) << "the flag at once";

  int changes = 0;
  auto listen = badge.HasChanges().Subscribe([&changes] { ++changes; });
  AskFor(*scenic_.bus, std::make_shared<ScenicLogic::Battle::Types::LootBoxWindowData>());
  // Both steps are announced, which is why the count is 2 although the badge ends as it began.
  EXPECT_EQ(changes, 2) << "hidden, then shown again by its own listener";
  EXPECT_TRUE(Shown(badge));
  EXPECT_TRUE(badge.IsActive());

  shopView->HasRedNotifications.SetValue(false);
  // The red flag chooses between two colours, Green when it is off and Red when it is on.
  EXPECT_EQ(badge.Color(), NotificationIconColor::Green);
  shopView->HasRedNotifications.SetValue(true);
  EXPECT_EQ(badge.Color(), NotificationIconColor::Red);
  EXPECT_EQ(changes, 2) << "the colour is applied silently";
  shopView->HasAnyNotificationEnabled.SetValue(false);
  EXPECT_FALSE(Shown(badge));
  // The same request that brought the badge back earlier now leaves it hidden, so the return
  // depends on the flag and not on the event alone.
  AskFor(*scenic_.bus, std::make_shared<ScenicLogic::Battle::Types::LootBoxWindowData>());
  EXPECT_FALSE(Shown(badge)) << "with the flag off it stays hidden";
}

// Runs over the packed layouts instead of a built one, so a badge added there without a full set
// of colours fails here.
TEST(PackedBadges, EveryBadgeHasAnEntryForEachColourItsOwnersSet) {
  const std::vector<std::string> kinds = {"Notification", "NotificationByWindowName", "ShopNotification",
                                          "AchievementsNotification", "DailyQuestNotification"};
  int badges = 0;
  for (const char* window : {"MainScreen", "BattleHud", "LootBoxShopWindow"}) {
    SCOPED_TRACE(window);
    ForEachPackedWidget(
        window,
        [&](const std::string& type) { return std::find(kinds.begin(), kinds.end(), type) != kinds.end(); },
        [&](const nlohmann::json& badge) {
          ++badges;
          std::vector<std::string> colours;
          // A badge without settings yields an empty list and fails the comparison below with its
          // JSON printed.
          for (const auto& entry : badge.value("settings", nlohmann::json::array()))
            colours.push_back(entry.at("color"));
          // Sorting makes the order in the layout irrelevant, while the exact comparison still
          // rejects a missing, repeated or extra colour.
          std::sort(colours.begin(), colours.end());
          EXPECT_EQ(colours, (std::vector<std::string>{"Green", "None", "Red"})) << badge.dump();
        });
  }
  // Guards against a filter that matches nothing, in which case the loop would check no badge and
  // still pass.
  EXPECT_GE(badges, 10);
}

}  // namespace
}  // namespace TW::RH::Tests::HubWindows
