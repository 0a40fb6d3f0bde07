// The shop's badge handler: the two shop-wide flags it derives from the section badges (a shown badge
// on a hidden section makes the shop red but not "on"), refreshed whenever a badge changes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Shop/ShopViewManager.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicLogic/TamberWorks/Notification.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::HudButtons {
namespace {

using ::TamberWorks::Notification;
using ::TamberWorks::NotificationIconColor;

// A badge with an entry for each colour its owners set.
nlohmann::json SectionBadge() {
  return {{"type", "Notification"},
          {"settings", {{{"color", "Red"}}, {{"color", "Green"}}, {{"color", "None"}}}}};
}

// Three sections with a badge each, summed up by the handler on the shop's root.
nlohmann::json Shop() {
  const auto section = [](const char* name) {
    return nlohmann::json{
        {"name", name},
        {"children",
         {{{"name", "Badge"}, {"active", false}, {"widgets", {{{"type", "Image"}}, SectionBadge()}}}}}};
  };
  return {{"name", "Shop"},
          {"widgets",
           {{{"type", "LootBoxesNotificationsHandler"},
             {"notifications", {"Chests/Badge", "Coins/Badge", "Crystals/Badge"}}}}},
          {"children", {section("Chests"), section("Coins"), section("Crystals")}}};
}

class ShopBadges : public ::testing::Test {
 protected:
  ShopBadges() : tw(ContentDir()) {
    tw.services.AddInstance(shopView);
    tw.Install();
    shop = &tw.ui->AddRoot(Engine::Ui::BuildElement(Shop(), ScenicLogic::WidgetTypes()));
    shopView->HasAnyNotificationEnabled.AddListener(
        [this](const bool& value) { anyWrites.push_back(value); });
    tw.loop.Step();
  }
  Notification& Badge(const std::string& section) {
    return *shop->Find(section + "/Badge")->Get<Notification>();
  }

  ScenicTestWorld tw;
  std::shared_ptr<CoreLogic::Shop::ShopViewManager> shopView =
      std::make_shared<CoreLogic::Shop::ShopViewManager>(nullptr, nullptr, tw.bus);
  Engine::Ui::Element* shop = nullptr;
  std::vector<bool> anyWrites;
};

TEST_F(ShopBadges, RedFollowsShownBadgesAndOnAlsoNeedsTheBadgeVisible) {
  EXPECT_EQ(anyWrites, std::vector<bool>{false}) << "set once at start";
  const struct {
    const char* name;
    std::vector<std::pair<std::string, NotificationIconColor>> shown;
    bool crystalsSectionVisible;
    bool red;
    bool any;
  } cases[] = {
      {"none", {}, true, false, false},
      {"one green", {{"Coins", NotificationIconColor::Green}}, true, false, true},
      {"a red and a green",
       {{"Coins", NotificationIconColor::Green}, {"Chests", NotificationIconColor::Red}},
       true,
       true,
       true},
      {"a red on a hidden section", {{"Crystals", NotificationIconColor::Red}}, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* section : {"Chests", "Coins", "Crystals"}) Badge(section).SetActiveSilently(false);
    shop->Find("Crystals")->SetActive(c.crystalsSectionVisible);
    for (const auto& [section, color] : c.shown) {
      Badge(section).SetViewColorSilently(color);
      Badge(section).SetActiveSilently(true);
    }
    // A badge change refreshes the flags.
    Badge("Coins").SetActive(!Badge("Coins").IsActive());
    Badge("Coins").SetActive(!Badge("Coins").IsActive());
    EXPECT_EQ(shopView->HasRedNotifications.Value(), c.red);
    EXPECT_EQ(shopView->HasAnyNotificationEnabled.Value(), c.any);
  }
}

}  // namespace
}  // namespace TW::RH::Tests::HudButtons
