// The engineer's window over a real battle session, driven through the interface like a player.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/EngineerManager.h"
#include "CoreLogic/BattlePass/IBattlePassFeatures.h"
#include "CoreLogic/SessionWorld.h"
#include "ScenicLogic/Advertisement/LocalAdvertisementProvider.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/EngineerWindow.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Session {
namespace {

using ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController;
using ScenicLogic::Battle::UI::WindowManagement::Windows::Offers::EngineerWindow;

// Ends with a slash, so that Shown, Text and the clicks can append a path relative to the window's
// panel.
const std::string kEngineerPanel = "BattleWindows/EngineerWindow/Panel/";

// The session text with the engineer offering only `ability`, valued at `multiplier` times the hero's
// maximum health or damage.
std::string EngineerDefinitions(const std::string& ability, int kind, const std::string& multiplier) {
  // Works on a copy by plain text search, so the three markers below must occur in the session
  // text exactly as written, spacing included.
  std::string text(kSessionDefinitions);
  const std::string abilities = "\"commonAbilities\":[";
  // The new row goes in at the start of the array, and its trailing comma joins it to the rows
  // already there. This gives valid JSON as long as the array is not empty.
  text.insert(text.find(abilities) + abilities.size(), "{\"id\":\"" + ability + "\",\"target\":0},");
  const std::string effects = "\"effects\":[";
  // The multiplier is written as a quoted string, not a number, so a test's digits reach the
  // session unchanged.
  text.insert(text.find(effects) + effects.size(),
              "{\"ability_id\":\"" + ability + "\",\"kind\":" + std::to_string(kind) +
                  ",\"parameters\":{\"multiplier\":\"" + multiplier + "\"}},");
  // The whole offer table is replaced, not extended. With a single entry the engineer's random
  // choice can have just one result, which makes the tests repeatable.
  const std::string offered = "\"_abilitiesWithProbabilities\":{\"keen_edge\":1}";
  text.replace(text.find(offered), offered.size(), "\"_abilitiesWithProbabilities\":{\"" + ability + "\":1}");
  return text;
}

// Removes the engineer's advert, as a premium battle pass does.
class PassWithoutEngineerAdverts : public CL::BattlePass::IBattlePassFeatures {
 public:
  // Returns false and leaves the output untouched, so this pass changes nothing about energy. The
  // advert switch below is its one effect.
  bool TryGetEnergyMaxValue(int32_t&) const override { return false; }
  void TryGetAccountExperienceIncreaseProb(float&) const override {}
  [[nodiscard]] bool IsBattleMasterAdsDisabled() const override { return true; }
};

// A session at a normal stage whose hero has 256 maximum health, the engineer's rules, the advertising
// gate over the local stand-in and the window manager.
class EngineerBed {
 public:
  // The order is fixed: device and definitions, the session with its extra services, the
  // engineer's Setup, the start of the session, the advert provider, and last the scene that
  // receives these same services.
  EngineerBed(const std::string& ability, int kind, const std::string& multiplier, bool forAds = true)
      : definitions_(EngineerDefinitions(ability, kind, multiplier)) {
    CL::Chapters::StageData stage;
    stage.ID = 1;
    stage.StageType = CL::Chapters::StageType::Normal;
    // The stage has no level data, unlike the one in the characters' fixture, since these tests
    // open the window directly and place no character.
    device.chapters->stages = {{stage, nullptr}};
    // With this stat the hero comes to 256 maximum health, which the value test asserts before it
    // relies on it. 256 is a power of two, so products with short binary fractions are exact.
    device.equipment->stats[CL::Stats::Stat::HP] = 156.0f;
    session_ =
        std::make_unique<SessionWorld>(device, definitions_, [forAds](CL::Container::ServiceCollection& s) {
          // The callback adds services that the session does not get from its own set, before its
          // provider is used. The pass is registered just for the free mode; without it the window
          // asks for an advert.
          s.AddSingleton<CL::Advertisement::AdvertisementManager>(
              &CL::Advertisement::AdvertisementManager::Create);
          s.AddSingleton<CL::BattleLogic::EngineerManager>();
          if (!forAds)
            s.AddInstance<CL::BattlePass::IBattlePassFeatures>(
                std::make_shared<PassWithoutEngineerAdverts>());
        });
    engineer = session_->provider->GetRequiredService<CL::BattleLogic::EngineerManager>();
    // Setup precedes StartSession, so the engineer is ready when the battle begins.
    engineer->Setup();
    EXPECT_EQ(session_->StartSession(), nullptr);
    auto advertising = session_->provider->GetRequiredService<CL::Advertisement::AdvertisementManager>();
    // The provider is the bed's own object, shared with the test, which can therefore set its
    // outcomes after construction and read what was shown.
    advertising->SetProvider(ads);
    scenic.AddLocalization();
    // The scene gets the session's own instances, so a blessing taken in the window changes the
    // battle that the tests inspect.
    scenic.services.AddInstance(session_->battle);
    scenic.services.AddInstance(engineer);
    scenic.services.AddInstance(advertising);
    scenic.services.AddInstance(
        session_->provider->GetRequiredService<CL::BattleLogic::Abilities::AbilitiesManager>());
    scenic.Install();
    manager =
        &scenic.world.CreateGameObject("BattleWindows").AddComponent<BattleWindowManagementController>();
    scenic.loop.Step(2);
  }

  // Pushes the event directly, without a character or a touch, and steps the loop until the window
  // is up.
  void Open() {
    scenic.bus->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(
        std::make_shared<ScenicLogic::Battle::Types::EngineerWindowData>(), true));
    scenic.loop.Step(3);
  }
  // Null when no window is active or another one is, so the tests use it both to reach the window
  // and to check that it closed.
  [[nodiscard]] EngineerWindow* Window() const {
    return dynamic_cast<EngineerWindow*>(manager->ActiveWindow());
  }
  [[nodiscard]] BattleManager& Battle() const { return *session_->battle; }
  // Refers to the live list in the battle state, so it shows blessings taken after the call.
  [[nodiscard]] const std::vector<std::string>& Applied() const {
    return Battle().State()->AbilityState.AppliedAbilities;
  }
  [[nodiscard]] bool Shown(const std::string& path) const {
    return scenic.driver.IsActive(kEngineerPanel + path);
  }
  [[nodiscard]] std::string Text(const std::string& path) const {
    return scenic.driver.Text(kEngineerPanel + path);
  }

  // The public members come first, so definitions_ and session_ are built last and destroyed
  // first. The session goes while the device, the adverts and the scene still exist.
  Device device;
  std::shared_ptr<ScenicLogic::Advertisement::LocalAdvertisementProvider> ads =
      std::make_shared<ScenicLogic::Advertisement::LocalAdvertisementProvider>();
  std::shared_ptr<CL::BattleLogic::EngineerManager> engineer;
  ScenicTestWorld scenic{ContentDir()};
  BattleWindowManagementController* manager = nullptr;

 private:
  // Must stay ahead of session_, which is built from this text in the constructor's body and is
  // destroyed before it.
  std::string definitions_;
  std::unique_ptr<SessionWorld> session_;
};

// These numbers go into the "kind" field of the effect row, so they must agree with the numbering
// that the session's definitions use.
constexpr int kAddDamage = 0;
constexpr int kIncreaseMaxHp = 4;
// A std::string copy of the window's own constant, so the tests follow it if the ability's id
// changes.
const std::string kHealth(EngineerWindow::kHealthAbility);

struct ValueCase {
  const char* name;
  std::string multiplier;
  bool forAds;
  const char* shown;
};

// The shown value is the blessing's value raised to the next whole number, in both modes, and each mode
// shows only its own button and caption.
TEST(EngineerWindowTest, TheBlessingShowsItsValueRaisedToTheNextWholeNumberInBothModes) {
  // 256 x 0.04726563 is about 12.1 and rises to 13. 0.046875 is 3/64, exact in binary, so 256 x
  // 3/64 is 12 with no rounding error and must not be raised to 13.
  const ValueCase cases[] = {
      {"256 x 0.04726563 = 12.1 shows 13, free", "0.04726563", false, "+13 max health"},
      {"12.1 shows 13, for an advert", "0.04726563", true, "+13 max health"},
      {"256 x 0.046875 = 12 exactly shows 12", "0.046875", true, "+12 max health"},
      {"256 x 0.046875 = 12 exactly shows 12, free", "0.046875", false, "+12 max health"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EngineerBed bed(kHealth, kIncreaseMaxHp, c.multiplier, c.forAds);
    // Checked first, because the expected texts hold for 256 maximum health alone.
    ASSERT_FLOAT_EQ(bed.Battle().Player()->MaxHP(), 256.0f);
    bed.Open();
    ASSERT_NE(bed.Window(), nullptr);
    EXPECT_EQ(bed.Window()->OfferedAbility(), kHealth);
    EXPECT_TRUE(bed.scenic.pause->IsPaused());
    EXPECT_EQ(bed.Text("description"), c.shown);
    // The free button and caption and the advert button and caption are checked separately, so a
    // window that shows both modes or neither fails.
    EXPECT_EQ(bed.Shown("Offer/freeButton"), !c.forAds);
    EXPECT_EQ(bed.Shown("freeDescription"), !c.forAds);
    EXPECT_EQ(bed.Shown("adsButton"), c.forAds);
    EXPECT_EQ(bed.Shown("adsDescription"), c.forAds);
  }
}

// The attack text is checked for its ending alone, since the amount depends on the hero's damage,
// which this test does not fix.
TEST(EngineerWindowTest, TheAttackBlessingReadsTheHerosDamageAndAnUnknownAbilityLeavesTheDescription) {
  EngineerBed attack(std::string(EngineerWindow::kAttackAbility), kAddDamage, "0.5");
  attack.Open();
  ASSERT_NE(attack.Window(), nullptr);
  EXPECT_NE(attack.Text("description").find(" attack"), std::string::npos) << attack.Text("description");

  // This id is in the offer table but has no description key in the window. The window must still
  // open and report the ability, with its text left empty.
  EngineerBed other("keen_edge_plus", kAddDamage, "0.5");
  other.Open();
  ASSERT_NE(other.Window(), nullptr);
  EXPECT_EQ(other.Window()->OfferedAbility(), "keen_edge_plus");
  EXPECT_EQ(other.Text("description"), "") << "no description key: untouched";
}

// The pass without adverts makes the offer itself the button. The blessing must be applied once,
// the game resumed and no rewarded advert shown.
TEST(EngineerWindowTest, AFreeBlessingIsTakenByATapOnTheOffer) {
  EngineerBed bed(kHealth, kIncreaseMaxHp, "0.1", false);
  bed.Open();
  ASSERT_TRUE(bed.scenic.driver.Click(std::string(kEngineerPanel) + "Offer/freeButton"));
  bed.scenic.loop.Step(2);
  EXPECT_EQ(bed.Window(), nullptr);
  EXPECT_EQ(std::count(bed.Applied().begin(), bed.Applied().end(), kHealth), 1);
  EXPECT_FALSE(bed.scenic.pause->IsPaused());
  EXPECT_TRUE(bed.ads->ShownRewarded().empty());
}

// available says whether there is an advert to show, earned whether it was watched to its end, and
// applied is the result expected from the two.
struct AdvertCase {
  const char* name;
  bool available;
  bool earned;
  bool applied;
};

// A watched advert takes the blessing; an advert not shown or not watched to its end declines it, and
// both close the window.
TEST(EngineerWindowTest, AnAdvertTakesTheBlessingAndAFailedOneDeclinesIt) {
  const AdvertCase cases[] = {
      {"watched", true, true, true},
      {"left before its end", true, false, false},
      {"none to show", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EngineerBed bed(kHealth, kIncreaseMaxHp, "0.1");
    // The outcomes are set before the click, which is what asks for the advert.
    bed.ads->SetOutcomes({.RewardedAvailable = c.available, .RewardedEarned = c.earned});
    bed.Open();
    ASSERT_TRUE(bed.scenic.driver.Click(std::string(kEngineerPanel) + "adsButton"));
    bed.scenic.loop.Step(2);
    EXPECT_EQ(bed.Window(), nullptr);
    // Counting the entries instead of searching for one also catches a blessing that is applied
    // twice.
    EXPECT_EQ(std::count(bed.Applied().begin(), bed.Applied().end(), kHealth), c.applied ? 1 : 0);
    // The game must resume after a failed advert too, or the player would be left in a paused
    // battle with no window.
    EXPECT_FALSE(bed.scenic.pause->IsPaused());
  }
}

// Runs in the advert mode, so the empty list of rewarded adverts shows that declining does not
// play one on the way out.
TEST(EngineerWindowTest, DecliningClosesWithoutABlessing) {
  EngineerBed bed(kHealth, kIncreaseMaxHp, "0.1");
  bed.Open();
  ASSERT_TRUE(bed.scenic.driver.Click(std::string(kEngineerPanel) + "declineButton"));
  bed.scenic.loop.Step(2);
  EXPECT_EQ(bed.Window(), nullptr);
  EXPECT_EQ(std::count(bed.Applied().begin(), bed.Applied().end(), kHealth), 0);
  EXPECT_TRUE(bed.ads->ShownRewarded().empty());
}

// The game's own engineer offers exactly his window's two blessings, and the content carries what the
// window and the chosen-ability banner show for each: the ability row, its name and "_info" texts and the
// window's description in both languages, and its icon on the abilities' sheet.
TEST(EngineerWindowTest, TheGamesEngineerOffersTheWindowsBlessingsWithTheirTextsAndIcons) {
  // A missing file gives an unreadable stream, on which parse throws, so the test fails here
  // instead of going on with empty data.
  const auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
  };
  const auto definitions = read(ContentDir() / "Definitions" / "Definitions.json");
  const auto icons = read(ContentDir() / "Textures" / "UI" / "Abilities.json");
  const nlohmann::json languages[] = {read(ContentDir() / "Localization" / "English.json"),
                                      read(ContentDir() / "Localization" / "Russian.json")};
  // The window is made without a scene, because just its table of abilities and description keys
  // is read.
  const EngineerWindow window;
  // Stays null if no record has engineer data. The size of a null value is 0, so the size check
  // below then fails instead of passing by accident.
  nlohmann::json offered;
  std::map<std::string, std::string> nameKeys;
  for (const auto& record : definitions["container"]) {
    if (record.contains("engineerData")) offered = record["engineerData"]["_abilitiesWithProbabilities"];
    // Records without this array yield an empty one and are skipped. An ability row without a name
    // is stored with an empty one, which is reported later for the window's two blessings.
    for (const auto& ability : record.value("commonAbilities", nlohmann::json::array()))
      nameKeys[ability["id"]] = ability.value("name", "");
  }
  // Equal sizes, together with each of the window's ids being found among the offered ones, mean
  // that the two sets are the same, with nothing extra on either side.
  ASSERT_EQ(offered.size(), window.LocalizationKeysByAbilities.size());
  for (const auto& [id, descriptionKey] : window.LocalizationKeysByAbilities) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(offered.contains(id)) << "the engineer offers it";
    // This has to stop the test before the next line, because operator[] on the map would add an
    // empty name for a missing id.
    ASSERT_TRUE(nameKeys.contains(id)) << "an ability row";
    const std::string& name = nameKeys[id];
    ASSERT_FALSE(name.empty());
    for (const auto& texts : languages) {
      EXPECT_TRUE(texts.contains(name));
      EXPECT_TRUE(texts.contains(name + "_info"));
      EXPECT_TRUE(texts.contains(descriptionKey));
    }
    EXPECT_TRUE(icons["sprites"].contains(id)) << "an icon";
  }
}

}  // namespace
}  // namespace TW::RH::Tests::Session
