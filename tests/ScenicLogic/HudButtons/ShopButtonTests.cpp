// Badge groups and the HUD's shop button: which badges count, the group's colour, the shop button's
// sections by level, its badge and the shop window's own copy of the sections.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Ui/UiTemplate.h"
#include "EventRecorder.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Notifications/NotificationGroup.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Notifications/NotificationsEvents.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GatedButtonsBed.h"
#include "ScenicLogic/TamberWorks/Notification.h"
#include "ScenicLogic/UI/HUD/Advertising/LootBoxWindowOpenerByLevelWithNotification.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::HudButtons {
namespace {

using CL::Shop::ShopType;
using ScenicLogic::Battle::BattleShowWindowEvent;
using ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications::NotificationGroup;
using ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications::ShopButtonNotificationEvent;
using ScenicLogic::UI::HUD::Advertising::LootBoxWindowOpenerByLevelWithNotification;
using ::TamberWorks::Notification;
using ::TamberWorks::NotificationIconColor;

// A badge with an entry for each colour its owners set.
nlohmann::json MenuBadge() {
  // In this brace form a list of pairs that begin with a string becomes one object. The extra
  // braces around each colour keep settings an array of three objects; without them they would
  // merge into one object with a repeated key.
  return {{"type", "Notification"},
          {"settings", {{{"color", "Red"}}, {{"color", "Green"}}, {{"color", "None"}}}}};
}

// A menu of three window buttons with badges, summed up by a group raising the shop's event.
nlohmann::json GroupedMenu() {
  // Builds one menu button with an inactive badge below it. The kind is what ties the button to an
  // unlock level, so it has to be a window kind the unlock table knows.
  const auto member = [](const char* name, const char* kind) {
    return nlohmann::json{
        {"name", name},
        {"widgets", {{{"type", "ButtonOpenerWindow"}, {"battleWindowType", kind}}}},
        {"children",
         {{{"name", "Badge"}, {"active", false}, {"widgets", {{{"type", "Image"}}, MenuBadge()}}}}}};
  };
  // The button and badge paths in the group are relative to this root, so they have to match the
  // names given to the children below.
  return {{"name", "Menu"},
          {"widgets",
           {{{"type", "NotificationGroup"},
             {"useSceneNodeNotification", false},
             {"levelsToUnlockIcons", "Settings/LevelsToUnlockIcons"},
             {"notifications",
              {{{"button", "Quests"}, {"badge", "Quests/Badge"}},
               {{"button", "Achievements"}, {"badge", "Achievements/Badge"}},
               {{"button", "Pass"}, {"badge", "Pass/Badge"}}}}}}},
          {"children",
           {member("Quests", "DailyQuest"), member("Achievements", "Achievements"),
            member("Pass", "BattlePass")}}};
}

// Fixture for a group over three buttons, two of them unlocked. The recorder is a member
// initialised from the bed's bus, so bed has to be declared before it. It is listening before the
// constructor body builds the menu and catches what the group raises at its start.
class BadgeGroup : public ::testing::Test {
 protected:
  BadgeGroup() {
    bed.progression->level = 4;  // quests (3) and achievements (4) open, the pass (6) not
    menu = &bed.tw.ui->AddRoot(Engine::Ui::BuildElement(GroupedMenu(), ScenicLogic::WidgetTypes()));
    bed.tw.loop.Step();
  }
  Notification& Badge(const std::string& button) {
    return *menu->Find(button + "/Badge")->Get<Notification>();
  }
  // The colour is set silently and first, so the change raised by SetActive is the single one and
  // the group already reads the right colour when it refreshes.
  void Show(const std::string& button, NotificationIconColor color) {
    Badge(button).SetViewColorSilently(color);
    Badge(button).SetActive(true);
  }

  GatedButtonsBed bed;
  Engine::Ui::Element* menu = nullptr;
  EventRecorder<ShopButtonNotificationEvent> events{*bed.tw.bus};
};

TEST_F(BadgeGroup, CountsOnlyUnlockedBadgesAndReportsRedBeforeGreen) {
  NotificationGroup& group = *menu->Get<NotificationGroup>();
  const struct {
    const char* name;
    std::vector<std::pair<std::string, NotificationIconColor>> shown;
    // With nothing to count the colour is still compared: the group reports green together with
    // false, not the colour of a badge it left out.
    ShopButtonNotificationEvent expected;
  } cases[] = {
      {"none", {}, {false, NotificationIconColor::Green}},
      {"a red badge still locked",
       {{"Pass", NotificationIconColor::Red}},
       {false, NotificationIconColor::Green}},
      {"greens only",
       {{"Quests", NotificationIconColor::Green}, {"Pass", NotificationIconColor::Red}},
       {true, NotificationIconColor::Green}},
      {"a red and a green",
       {{"Quests", NotificationIconColor::Green}, {"Achievements", NotificationIconColor::Red}},
       {true, NotificationIconColor::Red}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared silently, so the badges of the previous case go out without raising events of their
    // own.
    for (const char* button : {"Quests", "Achievements", "Pass"}) Badge(button).SetActiveSilently(false);
    // In "greens only" the level is 4: the quests open at 3 and count, the pass opens at 6 and
    // does not, so its red must not colour the result.
    for (const auto& [button, color] : c.shown) Show(button, color);
    // Called directly because the "none" case shows no badge, and without a badge change the group
    // would not refresh by itself.
    group.ToggleNotification();
    ASSERT_FALSE(events.Of<ShopButtonNotificationEvent>().empty());
    EXPECT_EQ(events.Of<ShopButtonNotificationEvent>().back(), c.expected);
  }
}

TEST_F(BadgeGroup, ABadgeChangeRefreshesTheGroupButALevelUpAloneDoesNot) {
  // A baseline, since the group may already have raised events when it started; the checks below
  // count from here.
  const size_t before = events.Of<ShopButtonNotificationEvent>().size();
  Show("Pass", NotificationIconColor::Red);
  // One event for one shown badge, although the pass is locked and the answer is still false: the
  // group reports at a badge change even when the outcome stays the same.
  ASSERT_EQ(events.Of<ShopButtonNotificationEvent>().size(), before + 1);
  EXPECT_FALSE(events.Of<ShopButtonNotificationEvent>().back().HasNotification);
  bed.progression->RiseTo(6);
  EXPECT_EQ(events.Of<ShopButtonNotificationEvent>().size(), before + 1);
  // This green badge triggers the refresh, yet the result is red: the group reads all its badges
  // against the current level, and at 6 the red pass, shown earlier, counts too.
  Show("Quests", NotificationIconColor::Green);
  EXPECT_EQ(events.Of<ShopButtonNotificationEvent>().back(),
            (ShopButtonNotificationEvent{true, NotificationIconColor::Red}))
      << "the pass now counts";
}

// Fixture for the shop button in the full HUD. The table holds rows for the four sections and none
// for the shop button itself, so its visibility has to come from the sections.
class ShopButton : public ::testing::Test {
 protected:
  ShopButton()
      : bed({{"shop_section_chests", 2},
             {"shop_section_coins", 3},
             {"shop_section_crystals", 5},
             {"shop_section_no_ads", 3}}) {
    hud = &bed.AddHud();
    bed.tw.loop.Step();
  }
  // Looked up afresh on each call. The lookup also has to reach the button while it is hidden, as
  // the first check at level 1 needs.
  [[nodiscard]] Engine::Ui::Element& Button() const { return *hud->Find("Menu/ShopButton"); }
  [[nodiscard]] LootBoxWindowOpenerByLevelWithNotification& Opener() const {
    return *Button().Get<LootBoxWindowOpenerByLevelWithNotification>();
  }
  [[nodiscard]] Notification& Badge() const { return *Button().Find("Badge")->Get<Notification>(); }

  GatedButtonsBed bed;
  Engine::Ui::Element* hud = nullptr;
  EventRecorder<BattleShowWindowEvent> windows{*bed.tw.bus};
};

TEST_F(ShopButton, AppearsWithItsFirstSectionAndOpensTheShopWithACopyOfTheUnlockedSections) {
  // The shop has badges of its own on: asking for the shop window does not put the badge out.
  bed.shopView->HasAnyNotificationEnabled.SetValue(true);
  EXPECT_FALSE(Button().ActiveSelf()) << "no section is open at level 1";
  bed.progression->RiseTo(2);
  ASSERT_TRUE(Button().ActiveSelf());
  // The sections at 3 and 5 are still closed. The list names shop types and not table rows: the
  // rise to 3 opens two more rows but takes it from one type to six.
  EXPECT_EQ(Opener().ActiveShopTypes(), std::vector<ShopType>{ShopType::ChestPack});
  EXPECT_TRUE(Badge().IsActive()) << "a level-up shows the badge";

  bed.progression->RiseTo(3);
  bed.tw.loop.Step();  // laid out with the button in the menu
  ASSERT_TRUE(bed.tw.driver.Click(Tests::WindowPaths::BattleHud::kMenuShopButton));
  // The request is there right after the click, with no step between them.
  ASSERT_EQ(windows.Of<BattleShowWindowEvent>().size(), 1u);
  const auto& request = windows.Of<BattleShowWindowEvent>().back();
  EXPECT_TRUE(request.CloseActive);
  const auto data =
      std::dynamic_pointer_cast<ScenicLogic::Battle::Types::LootBoxWindowData>(request.windowData);
  // The cast gives null when the request carries the data of another window, so the test stops
  // before reading the sections.
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->ShopTypes,
            (std::vector<ShopType>{ShopType::ChestPack, ShopType::PremiumChestPack, ShopType::CoinPack,
                                   ShopType::SpecialPack, ShopType::OffersPack, ShopType::NoAds}));
  EXPECT_TRUE(Badge().IsActive()) << "one press of its three";
  // Presses two and three. The badge outlasts the first press and goes out with the third, so the
  // limit is counted over presses and not over level-ups.
  ASSERT_TRUE(bed.tw.driver.Click(Tests::WindowPaths::BattleHud::kMenuShopButton));
  ASSERT_TRUE(bed.tw.driver.Click(Tests::WindowPaths::BattleHud::kMenuShopButton));
  EXPECT_FALSE(Badge().IsActive()) << "its press limit of three is reached";

  // Opens the crystals, the seventh type. The opener's own list grows while the data already sent
  // keeps six, so the request has to hold a copy and not refer to the live list.
  bed.progression->RiseTo(5);
  EXPECT_EQ(Opener().ActiveShopTypes().size(), 7u);
  EXPECT_EQ(data->ShopTypes.size(), 6u) << "an open shop keeps the sections it was opened with";
  EXPECT_FALSE(Badge().IsActive()) << "counted out: hidden for its cooldown";
}

}  // namespace
}  // namespace TW::RH::Tests::HudButtons
