// The walk between battles played in the packed game in a window, from the headless walk's save set, seed,
// clock, script and checks: its presses go in as SDL mouse clicks (or, where the script says so, finger
// taps) at the pixels of their buttons, its wheel turns as the mouse wheel over their lists, its stick as
// the game controller's stick and its back steps as the Escape key. The events reach the game between two
// frames, where the headless driver presses, and the display's own focus and pointer events (another test's
// window taking the focus on a shared display) are kept from it, so the window plays the very frames of the
// headless walk: its bus records and checks must be the golden file's. Where a check reads a window, the
// frame is saved and the window's main colours are checked. The game quits with its saves written and
// starts again from them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Math/Color.h"
#include "Golden.h"
#include "InputScript.h"
#include "PixelChecks.h"
#include "ScenicLogic/HubWalk.h"
#include "ScenicLogic/WindowedGame.h"
#include "WindowPaths.h"
#include "WindowedGameTest.h"

namespace TW::RH::Tests {
namespace {

namespace Walk = Scripted::HubWalk;
using Common::Vector2;
using Json = nlohmann::ordered_json;

// A colour a window shows: at `offset` pixels from the centre of the element at `path`.
struct WalkShotColour {
  std::string what;
  std::string path;
  Vector2 offset;
  const char* colour;
};

// The frame saved as `file` when the check named `check` reads its window, and the colours seen in it.
struct WalkShot {
  std::string file;
  std::vector<WalkShotColour> colours;
};

const std::string kInventoryPanel = std::string(Walk::kInventory) + "/Panel";
const std::string kHeroView = kInventoryPanel + "/equipmentLayout/heroView";
const std::string kInventoryClose = kInventoryPanel + "/closeButton";

const std::map<std::string, WalkShot>& WalkShots() {
  static const std::map<std::string, WalkShot> shots = {
      // The choice of a place veils the window but for the rings' places.
      {"a third ring asks which place to take",
       {"inventory-ring-choice.png",
        {{"the hero in his blue skin, veiled", kHeroView, {0, 0}, "#234FAFFF"},
         {"the veiled close button", kInventoryClose, {-60, 0}, "#2B4C87FF"}}}},
      {"the weapon went up a level for crystals and a scroll", {"inventory-weapon-upgraded.png", {}}},
      {"the dismantle window shows the refund",
       {"inventory-dismantle.png",
        {{"the red dismantle button",
          std::string(Walk::kInfoBox) + "/deconstructWindow/deconstructButton",
          {-70, 0},
          "#A8452FFF"}}}},
      {"three revolvers merged into the heavy ones",
       {"fusion-success.png",
        {{"the rare item's blue tile above its name",
          Tests::WindowPaths::FusionWindow::kPanelSuccessItemName,
          {-50, -100},
          "#346DCCFF"}}}},
      {"the hero's upgrade panel asks its price",
       {"heroes-upgrade.png",
        {{"the hero in his blue skin", std::string(Walk::kHeroes) + "/upgrade/heroView", {0, 0}, "#3373FFFF"},
         {"the green upgrade button",
          std::string(Walk::kHeroes) + "/upgrade/upgradeButton",
          {-90, 0},
          "#3FA34DFF"},
         {"the blue close button",
          std::string(Walk::kHeroes) + "/upgrade/closeButton",
          {-60, 0},
          "#3F6FC4FF"}}}},
      {"the gold skin is offered at the store's price", {"heroes-gold-skin.png", {}}},
      {"the frost card is worn in the deck's first place", {"tarot-deck.png", {}}},
      {"the free chest opened with its prizes", {"shop-free-chest.png", {}}},
      {"before the coin packs, the free chest waits its four hours again",
       {"shop-coin-packs.png",
        {{"the shop's dark panel", std::string(Walk::kShop) + "/Panel/title", {0, -30}, "#262A36FF"}}}},
      {"the HUD's rewarded offer opened the free currency window",
       {"free-currency.png",
        {{"the green advert button",
          Tests::WindowPaths::FreeHardCurrencyWindow::kPanelAdsButton,
          {-70, 0},
          "#2E9A4CFF"}}}},
      {"walked past the mercenary to the talent dealer, whose window offers a talent",
       {"talents.png",
        {{"the green upgrade button",
          Tests::WindowPaths::TalentsWindow::kPanelTalentsUpgradePanelUpgradeButton,
          {-90, 0},
          "#3FA35BFF"}}}},
      {"walked on to the wheel, which asks its price",
       {"wheel.png",
        {{"the green spin for crystals",
          Tests::WindowPaths::EquipmentRouletteWindow::kPanelBottomSoftButton,
          {-110, 0},
          "#3FA35BFF"}}}},
      {"the spin was paid, its prize shown and the next one dearer", {"wheel-prize.png", {}}},
      {"the hero stood in the row of saws and died under them", {"chainsaws.png", {}}},
      {"the HUD's offer icon opened the offer at the store's price",
       {"offer-from-icon.png",
        {{"the green buy button", std::string(Walk::kOffer) + "/Panel/buyButton", {-100, 0}, "#2E9E5BFF"},
         {"the red discount", std::string(Walk::kOffer) + "/Panel/discountGo", {-45, 0}, "#E23B3BFF"},
         {"the hero pack's wine-red band",
          std::string(Walk::kOffer) + "/Panel/vampiressPack/background",
          {-300, 0},
          "#4A2F3AFF"}}}},
      {"the start window offers day 1",
       {"daily-rewards-day-1.png",
        {{"day 1's row lit green", std::string(Walk::kDaily) + "1", {0, -35}, "#429D4CFF"},
         {"day 2's row still grey", std::string(Walk::kDaily) + "2", {0, -35}, "#3B3F50FF"}}}},
      {"the energy counter opened its offer at the definitions' price",
       {"energy-offer.png",
        {{"the blue gems' button",
          Tests::WindowPaths::MainScreen::kUpperPanelEnergyOfferPanelHard,
          {-80, -15},
          "#4270C8FF"},
         {"the white advert's button",
          Tests::WindowPaths::MainScreen::kUpperPanelEnergyOfferPanelAds,
          {-80, 12},
          "#F2F2F2FF"}}}},
      {"twenty energy bought for fifty gems fly in to the counter", {"energy-fly-in.png", {}}},
      {"a day later day 2 is due and the free chest's wait is over",
       {"daily-rewards-day-2.png",
        {{"day 2's row lit green", std::string(Walk::kDaily) + "2", {0, -35}, "#429D4CFF"}}}},
  };
  return shots;
}

class HubWalkWindowed : public WindowedGameTest {
 protected:
  HubWalkWindowed() : WindowedGameTest("HubWalkWindowed") {}
  void SetUp() override {
    OpenGame({.title = "RH walk",
              .width = kGameWidth,
              .height = kGameHeight,
              .input = true,
              .seed = Walk::kSeed,
              .startMilliseconds = Walk::kStartMilliseconds,
              .prepareDataFolder = Walk::LayStartingSaves},
             {"Inline", "Items", "Chests"});
  }

  // The shot of the window the check read, and its colours.
  void LookAt(const std::string& check) {
    const auto shot = WalkShots().find(check);
    if (shot == WalkShots().end()) return;
    const auto pixels = Shot(shot->second.file);
    for (const WalkShotColour& colour : shot->second.colours) {
      ASSERT_TRUE(Up(colour.path)) << colour.what << ": nothing shown at " << colour.path;
      const auto seen = PixelAt(pixels, PixelOf(colour.path) + colour.offset);
      EXPECT_TRUE(Near(seen, Hex(colour.colour), 16))
          << colour.what << " in " << shot->second.file << ": " << Describe(seen);
    }
  }
};

TEST_F(HubWalkWindowed, ThePlayersClicksTapsWheelAndStickPlayTheHeadlessWalkAndASecondStartFindsAllAgain) {
  if (!game_) return;
  const std::vector<Walk::WalkStart> starts = Walk::TheWalk(std::make_shared<Json>());
  for (const auto& [check, shot] : WalkShots()) {
    bool named = false;
    for (const Walk::WalkStart& start : starts)
      for (const Walk::WalkCheck& walkCheck : start.checks) named = named || walkCheck.name == check;
    EXPECT_TRUE(named) << shot.file << " is taken at a check the walk no longer has: " << check;
  }
  std::string events;
  for (size_t i = 0; i < starts.size(); ++i) {
    // The next start goes on from the quit on the device clock, as the headless walk's does.
    if (i > 0) game_->Restart(loop_->WallClock().NowMilliseconds());
    host_ = &game_->Host();
    loop_ = &game_->Loop();
    Walk::HubWalkLog log(*host_->Bus(), loop_->GetTime());
    log.Note({{"start", starts[i].script}});
    Walk::PlayScript(
        *host_, *loop_, starts[i], log, [this](const InputScriptStep& step) { game_->PlayGesture(step); },
        [this](const Walk::WalkCheck& check) { LookAt(check.name); });
    events += log.Text();
  }
  // A rewrite of the golden files is the headless walk's to make, and may not have run yet.
  if (UpdatingGoldens()) return;
  const std::string difference = FirstDifference(ReadText(Walk::Fixtures() / "events.jsonl"), events);
  EXPECT_TRUE(difference.empty()) << "the window's walk against the headless one's records: " << difference;
}

}  // namespace
}  // namespace TW::RH::Tests
