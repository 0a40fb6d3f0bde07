// The shop badge's colour from what the shop offers for nothing: the groups' order (a red special pack or
// safe wins, then crystals, safes, special packs), the tests of each group, the recompute on level-ups,
// an unknown pack id, and the packed tables naming only packs the shop knows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/Debug.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Shop/State/PackTimerData.h"
#include "CoreLogic/StoreWorld.h"
#include "PackedWidgets.h"
#include "RulesLogSink.h"
#include "ScenicLogic/GatedButtonsBed.h"
#include "ScenicLogic/TamberWorks/Notification.h"
#include "ScenicLogic/TamberWorks/ShopNotificationsCollector.h"
#include "ScenicLogic/WidgetFixture.h"
#include "TestPaths.h"

namespace TW::RH::Tests::HubWindows {
namespace {

using Store::CL::Shop::ChestKeyType;
using Store::CL::Shop::ShopManager;
using ::TamberWorks::Notification;
using ::TamberWorks::NotificationIconColor;
using ::TamberWorks::ShopNotificationsCollector;

// The packed shop with its special pack opened for free (the packed one asks for an advert): chest_1
// (free, Old key) and chest_2 (advert, Rich key) from level 2, daily_special from level 3, the crystal
// pack's first band from level 10.
std::string FreeSpecialPackDefinitions() {
  // Parsed with key order kept, so the dumped text has the same content in the same order apart
  // from the one field changed below.
  auto doc = nlohmann::ordered_json::parse(Store::StoreDefinitions());
  for (auto& record : doc["container"])
    if (record.contains("specialPacks"))
      for (auto& pack : record["specialPacks"]) pack["first_open_from_ads"] = 2;
  return doc.dump();
}

// The colours for a free and an advertised opening in each group, "" for no entry.
struct Colours {
  // The cases fill this by position, in free and advert pairs: {"Green", "", "Red", "", "", ""} is
  // green for a free special pack and red for a free safe.
  std::string specialFree, specialAds, safesFree, safesAds, crystalsFree, crystalsAds;
};

// Starts from an explicit array, because a default JSON value would print as null when neither
// colour is given, and the collector's table needs a list. Settings("Red", "Green") gives a Free
// entry in red, then an Ads entry in green.
std::string Settings(const std::string& free, const std::string& ads) {
  nlohmann::json list = nlohmann::json::array();
  if (!free.empty()) list.push_back({{"buyType", "Free"}, {"color", free}});
  if (!ads.empty()) list.push_back({{"buyType", "Ads"}, {"color", ads}});
  return list.dump();
}

// The safe ids are spliced in as raw JSON, so the caller passes a whole array with its brackets.
// The groups are listed as special packs, safes, crystals, which is not the order in which they
// win, so a result can't simply follow the list. The badge is authored inactive and has to be
// switched on by a colour.
std::string BadgeJson(const Colours& c, const std::string& safeIds) {
  return R"({"name": "Badge", "active": false, "widgets": [{"type": "Image"},
    {"type": "Notification", "settings": [{"color": "Red", "tint": "#FF0000FF"}, {"color": "Green", )"
         R"("tint": "#00FF00FF"},
                                         {"color": "None", "tint": "#00000000"}]},
    {"type": "ShopNotificationsCollector", "notification": "", "packs": [
      {"packType": "SpecialPacks", "packIds": ["daily_special"], "notificationsSettings": )" +
         Settings(c.specialFree, c.specialAds) + R"(},
      {"packType": "Safes", "packIds": )" +
         safeIds + R"(, "notificationsSettings": )" + Settings(c.safesFree, c.safesAds) + R"(},
      {"packType": "Crystals", "packIds": ["crystal_pack"], "notificationsSettings": )" +
         Settings(c.crystalsFree, c.crystalsAds) + R"(}]}]})";
}

// A badge with its collector named `name`, over the colours of `colours` and the given safes.
std::string NamedBadgeJson(const std::string& name, const Colours& colours,
                           const std::string& safeIds = R"(["chest_1", "chest_2"])") {
  // Replaces the first quoted "Badge", which is the root's name; the 7 counts its two quotes. The
  // widget types don't match, as none of them is that word alone in quotes.
  std::string json = BadgeJson(colours, safeIds);
  json.replace(json.find("\"Badge\""), 7, "\"" + name + "\"");
  return json;
}

// A shop with both chests waiting for their next opening, no keys and nothing opened yet.
std::shared_ptr<ShopManager> WaitingShop(const Store::StoreWorld& world) {
  // Both chests open an hour after the test's start time, so neither is ready until a case moves
  // its time to 0 or adds a key.
  auto shop = world.Get<ShopManager>();
  for (const char* chest : {"chest_1", "chest_2"}) shop->SetTimeToOpen(chest, Store::kStart + Store::kHour);
  return shop;
}

// The world is built from the device, so the device must stay declared before it. The first test
// makes its own device, world and progression for each case and leaves these to the others.
class ShopBadgeColour : public WidgetTest {
 protected:
  Store::StoreDevice device_;
  Store::StoreWorld world_{device_};
  std::shared_ptr<HudButtons::ScriptedProgression> progression_ =
      std::make_shared<HudButtons::ScriptedProgression>();
};

// Each case sets the shop up through its offer, then raises the level, which decides what is
// unlocked. The badge must take the colour of the winning group, or go dark when nothing
// qualifies.
TEST_F(ShopBadgeColour, ARedSpecialPackOrSafeWinsThenCrystalsThenSafesThenSpecialPacks) {
  const struct {
    const char* name;
    Colours colours;
    int level;
    std::function<void(ShopManager&)> offer;
    NotificationIconColor expected;
  } cases[] = {
      {"a free special pack in green and a ready safe in red",
       {"Green", "", "Red", "", "", ""},
       3,
       [](ShopManager& shop) { shop.SetTimeToOpen("chest_1", 0); },
       NotificationIconColor::Red},
      {"every qualifying pack in green",
       {"Green", "Green", "Green", "Green", "Green", "Green"},
       10,
       [](ShopManager& shop) { shop.SetTimeToOpen("chest_1", 0); },
       NotificationIconColor::Green},
      {"nothing unlocked yet",
       {"Red", "Red", "Red", "Red", "Red", "Red"},
       1,
       [](ShopManager& shop) { shop.SetTimeToOpen("chest_1", 0); },
       NotificationIconColor::None},
      {"a safe opened with a key and offered for an advert takes the advert's colour",
       {"", "", "Red", "Green", "", ""},
       2,
       [](ShopManager& shop) {
         // The key would make chest_2 openable for nothing, in red, but the chest is also ready
         // for an advert, and then the advert's green is expected. At level 2 chest_1 is unlocked
         // too, but it is still waiting and its key is missing.
         shop.AddChestKey(ChestKeyType::Rich, 1);
         shop.SetTimeToOpen("chest_2", 0);
       },
       NotificationIconColor::Green},
      {"a key alone counts as free",
       {"", "", "Red", "Green", "", ""},
       2,
       [](ShopManager& shop) { shop.AddChestKey(ChestKeyType::Old, 1); },
       NotificationIconColor::Red},
      {"a special pack opened this period does not count",
       {"Red", "Red", "", "", "", ""},
       3,
       [](ShopManager& shop) {
         // Level 3 has unlocked the pack, so its spent opening is what keeps the badge dark, even
         // with red set for both ways of buying.
         shop.IncreaseSpecialPackOpenCount(shop.SpecialPacks().GetData("daily_special"));
       },
       NotificationIconColor::None},
      {"crystals before safes before special packs",
       {"Red", "", "Green", "", "Green", ""},
       10,
       [](ShopManager& shop) {
         shop.SetTimeToOpen("chest_1", 0);
         // Uses up the red special pack, which would otherwise win over the other groups; what is
         // left to offer is green.
         shop.IncreaseSpecialPackOpenCount(shop.SpecialPacks().GetData("daily_special"));
       },
       NotificationIconColor::Green},
      {"a used-up crystal pack does not count",
       {"", "", "", "", "Green", "Green"},
       10,
       [](ShopManager& shop) {
         // A crystal pack has several rows, one for each band of progress. The timer belongs to
         // the current row, so that row is looked up first.
         const auto& rows = shop.CrystalPacks().Packs().at("crystal_pack");
         // Writes into the shop's own timer through the returned reference; setting a copy to zero
         // would leave the pack on offer.
         shop.GetCrystalPackTimer(shop.CrystalPacks().GetCurrentProgressionData(rows)).AvailableCount = 0;
       },
       NotificationIconColor::None},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh device and world for each case, so keys, open counts and timers from one case can't
    // colour the next.
    Store::StoreDevice device;
    device.definitions = FreeSpecialPackDefinitions();
    Store::StoreWorld world(device);
    auto shop = WaitingShop(world);
    // The offer is in place before the collector gets the shop, so its first recompute already
    // sees it.
    c.offer(*shop);
    // The badges of earlier cases are not destroyed, and widgets are found by name, so each case
    // needs a name of its own.
    const std::string name = "Badge" + std::to_string(index++);
    Build(NamedBadgeJson(name, c.colours));
    auto& collector = Widget<ShopNotificationsCollector>(name);
    auto progression = std::make_shared<HudButtons::ScriptedProgression>();
    // Hands over the shop and recomputes once at the starting level; the rise below triggers the
    // recompute that the checks read.
    collector.Use(shop, progression);
    progression->RiseTo(c.level);  // a level-up recomputes
    const Notification& badge = Widget<Notification>(name);
    EXPECT_EQ(badge.Color(), c.expected);
    // No colour means the object is switched off, not drawn in a clear tint.
    EXPECT_EQ(badge.Owner().ActiveSelf(), c.expected != NotificationIconColor::None);
    EXPECT_FALSE(badge.IsActive() != badge.Owner().ActiveSelf()) << "applied silently, both together";
  }
}

TEST_F(ShopBadgeColour, APackTheShopDoesNotKnowFailsTheRecomputeAndLeavesTheBadgeAsItWas) {
  std::vector<std::string> errors;
  // The unknown id stands before a good one. With its key chest_1 would turn the badge red, so a
  // dark badge shows that the failure ends the whole recompute and doesn't just skip the bad id.
  Build(NamedBadgeJson("Badge", {"", "", "Red", "", "", ""}, R"(["no_such_chest", "chest_1"])"));
  auto& collector = Widget<ShopNotificationsCollector>("Badge");
  auto shop = WaitingShop(world_);
  {
    // The sink lives for this block only, so it hears the recomputes made by Use and by the
    // level-up, and not the direct call after it.
    const RulesLogSink sink([&](Store::CL::LogType type, std::string_view text) {
      if (type == Store::CL::LogType::Error) errors.emplace_back(text);
    });
    shop->AddChestKey(ChestKeyType::Old, 1);
    collector.Use(shop, progression_);
    progression_->RiseTo(2);
  }
  // Called directly, the recompute lets the exception out to its caller; the two above end as
  // logged errors instead.
  EXPECT_THROW(collector.UpdateRootNotification(), std::out_of_range);
  EXPECT_EQ(errors.size(), 2u) << "the first recompute and the level-up's";
  EXPECT_FALSE(Widget<Notification>("Badge").Owner().ActiveSelf());
}

TEST_F(ShopBadgeColour, ThePackedTablesNameOnlyPacksTheShopKnows) {
  const auto shop = world_.Get<ShopManager>();
  // Counts the tables visited. Without it the test would pass when no collector is found and no id
  // is checked.
  int tables = 0;
  for (const char* window : {"MainScreen", "BattleHud"}) {
    SCOPED_TRACE(window);
    ForEachPackedWidget(
        window, [](const std::string& type) { return type == ShopNotificationsCollector::kTypeName; },
        [&](const nlohmann::json& collector) {
          for (const auto& table : collector.at("packs")) {
            ++tables;
            const std::string type = table.at("packType");
            for (const std::string id : table.at("packIds")) {
              // A type that is neither SpecialPacks nor Safes is looked up among the crystal
              // packs, so a new group needs its own branch here.
              const bool known = type == "SpecialPacks" ? shop->SpecialPacks().Packs().contains(id)
                                 : type == "Safes"      ? shop->ChestPacks().Packs().contains(id)
                                                        : shop->CrystalPacks().Packs().contains(id);
              EXPECT_TRUE(known) << type << " " << id;
            }
          }
        });
  }
  // Two windows with three groups each make 6; adding a group or another collector to either
  // window changes this number.
  EXPECT_EQ(tables, 6) << "three groups on the hub's bar and on the HUD";
}

}  // namespace
}  // namespace TW::RH::Tests::HubWindows
