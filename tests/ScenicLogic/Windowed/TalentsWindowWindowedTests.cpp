// The packed game in its 1280 x 720 window, as a player meets the talent dealer: he walks under the keys
// into the dealer's zone, buys two upgrades by mouse, watches the marker's pick and taps each result
// away; his next run starts in the hub, where the main page's talents side button opens the same grid.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Common/EnumNames.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Talents/TalentBase.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "Engine/Ui/Text.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/UI/Triggers/TalentDealerController.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/Meta/Talents/TalentSlotView.h"
#include "ScenicLogic/Meta/Talents/TalentsUpgradeView.h"
#include "ScenicLogic/Meta/Talents/TalentsView.h"
#include "ScenicLogic/WindowedGame.h"
#include "SdlEvents.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::TalentsWindowed {
namespace {

using TW::RH::Common::Vector2;
using TW::RH::Common::Vector3;

// The paths build on one another, so their order matters: strings at namespace scope in one file
// are initialised top to bottom, and kGrid must be ready before kButton and kMarker are joined
// from it.
const std::string kWindow = Tests::WindowPaths::TalentsWindow::kWindow;
const std::string kGrid = kWindow + "/Panel/Talents";
const std::string kButton = kGrid + "/UpgradePanel/upgradeButton";
const std::string kMarker = kGrid + "/Selection/marker";
const std::string kResult = kWindow + "/Panel/UpgradeResult";

// The helpers look up the host, the views and the rules afresh on each call, so the same checks
// serve before and after the game restarts. Keeping a view or host in a field would tie it to one
// run.
class TalentsWindowWindowed : public ::testing::Test {
 protected:
  // A skip here returns before the game is made; the test body then does not run, but TearDown
  // still does, with game_ null.
  void SetUp() override {
    if (!WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
    // A replaying run: the stage's seed and a device clock that moves with the frames, so that the walk to
    // the dealer and the marker's pick go the same way however slow the machine.
    game_ = std::make_unique<WindowedGame>(
        WindowedGame::Def{.title = "RH talents",
                          .width = kGameWidth,
                          .height = kGameHeight,
                          .input = true,
                          .seed = 4242,
                          .startMilliseconds = HeadlessGame::kStartMilliseconds});
    for (const char* sheet : {"Inline", "Talents"})
      icons_.LoadSheet(ContentDir() / "Textures" / "UI" / (std::string(sheet) + ".json"), sheet);
    icons_.SetDefaultInlineAsset("Inline");
  }
  void TearDown() override { game_.reset(); }

  [[nodiscard]] ScenicLogic::GameHost& Host() const { return game_->Host(); }
  [[nodiscard]] Engine::Ui::UiTestDriver Ui() const { return Engine::Ui::UiTestDriver(Host().Ui()); }
  // False both for an element that does not exist yet and for one that is hidden, so it can be
  // polled before the window is built.
  [[nodiscard]] bool Up(const std::string& path) const {
    return Host().Ui().Find(path) != nullptr && Host().Ui().Find(path)->ActiveInHierarchy();
  }
  [[nodiscard]] std::shared_ptr<CoreLogic::Talents::TalentManager> Talents() const {
    return CoreLogic::Container::GlobalServiceProvider::GetProvider()
        ->GetService<CoreLogic::Talents::TalentManager>();
  }
  // The lookup is dereferenced directly, so the window must exist before this is called; the test
  // waits on Up(kWindow) first. The same holds for Result().
  [[nodiscard]] ScenicLogic::Meta::Talents::TalentsView& Grid() const {
    return *Host().Ui().Find(kGrid)->Get<ScenicLogic::Meta::Talents::TalentsView>();
  }
  [[nodiscard]] ScenicLogic::Meta::Talents::TalentsUpgradeView& Result() const {
    return *Host().Ui().Find(kResult)->Get<ScenicLogic::Meta::Talents::TalentsUpgradeView>();
  }
  Platform::Sdl::Pixels Shot(const std::string& name) {
    const auto* main = Engine::Rendering::SceneCamera::Main(Host().World());
    // Without a main camera a default one is used, so the interface can still be drawn and saved.
    const Engine::Rendering::Camera camera = main ? main->ToCamera() : Engine::Rendering::Camera{};
    auto pixels = DrawWorld(game_->Renderer(), Host().World(), Host().Ui(), camera, &icons_);
    EXPECT_TRUE(SaveShot(pixels, "talents-window", name));
    return pixels;
  }
  // The cast drops the fraction: 639.8 reads column 639.
  [[nodiscard]] static std::array<uint8_t, 4> PixelAt(const Platform::Sdl::Pixels& pixels, Vector2 at) {
    return pixels.At(static_cast<int>(at.x), static_cast<int>(at.y));
  }

  // Every slot reads what the rules hold: a locked slot "Not learned", a learned one its level.
  void ExpectCaptionsOfTheRules() const {
    const auto talents = Talents();
    const auto ui = Ui();
    // Without the count an empty grid would pass, as the loop would check nothing. A failed ASSERT
    // leaves only this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(Grid().Slots().size(), 13u);
    for (const auto* slot : Grid().Slots()) {
      // A slot's element is named after its talent type, so the enum's text completes the path.
      const std::string path = kGrid + "/Slots/" + std::string(TW::RH::Common::EnumToString(slot->Type()));
      SCOPED_TRACE(path);
      const int32_t level = talents->GetTalentLevel(slot->Type());
      if (level == 0) {
        EXPECT_EQ(ui.Text(path + "/name"), "Not learned");
        // The level caption is expected to be switched off at its Text component, so that
        // component is asked, not the element's active state.
        EXPECT_FALSE(ui.Get(path + "/level").Get<Engine::Ui::Text>()->Enabled());
        continue;
      }
      // The last level has its own caption: with a maximum of 5, level 4 reads "Lvl 4" and level 5
      // reads "Max".
      const bool top = level == talents->GetTalentData(slot->Type())->MaxLevel();
      EXPECT_EQ(ui.Text(path + "/level"), top ? "Max" : "Lvl " + std::to_string(level));
    }
  }

  std::unique_ptr<WindowedGame> game_;
  Engine::Ui::SpriteAtlas icons_;
};

TEST_F(TalentsWindowWindowed, TheHeroBuysTwoUpgradesAtTheDealerAndFindsThemInTheHubOnHisNextRun) {
  ASSERT_TRUE(game_->LoadStage());
  auto& loop = game_->Loop();
  // The currency goes in before the walk, so the wallet already holds it when the window opens.
  CoreLogic::Container::GlobalServiceProvider::GetProvider()
      ->GetService<CoreLogic::Currency::CurrencyManager>()
      ->AddCurrencyAmount(CoreLogic::Currency::CurrencyType::Soft, 5000);
  auto* dealer = Host().World().FindObjectOfType<ScenicLogic::Battle::UI::Triggers::TalentDealerController>();
  ASSERT_NE(dealer, nullptr);
  // Set down east of the dealer's stand, past what lies on the way there; the last steps are his own.
  Host()
      .World()
      .FindObjectOfType<ScenicLogic::Battle::BattleController>()
      ->PlayerController()
      ->GetTransform()
      .SetPosition(dealer->GetTransform().Position() + Vector3(2.6f, 0.0f, 0.0f));
  loop.Step(2);
  ASSERT_TRUE(game_->WalkTo(dealer->GetTransform().Position(), [&] { return Up(kWindow); }))
      << "the dealer's zone";
  // The window being up does not yet mean that its button takes a press, so the click waits for
  // that as well.
  ASSERT_TRUE(game_->RunUntil([&] { return Ui().Interactable(kButton); }));
  loop.Step(30);
  ASSERT_NO_FATAL_FAILURE(ExpectCaptionsOfTheRules());
  // Kept as the picture without a marker; the first pick is compared with it at the same pixel.
  const auto grid = Shot("talents-grid.png");

  for (int upgrade = 0; upgrade < 2; ++upgrade) {
    SCOPED_TRACE(upgrade);
    game_->ClickAt(game_->PixelOf(kButton));
    // No frame is stepped between the click and this check, so ClickAt itself has to see the press
    // through.
    ASSERT_TRUE(Grid().IsPicking()) << "the click bought nothing";
    ASSERT_TRUE(game_->RunUntil([&] { return Up(kMarker); }, 30)) << "the marker never showed";
    const auto* marker = Host().Ui().Find(kMarker);
    // Stays null unless the marker's centre lies within 1 unit of a slot's centre, so a marker
    // halfway between two slots fails the next check.
    const ScenicLogic::Meta::Talents::TalentSlotView* under = nullptr;
    for (const auto* slot : Grid().Slots())
      if (glm::distance(slot->Owner().WorldCenter(), marker->WorldCenter()) < 1.0f) under = slot;
    ASSERT_NE(under, nullptr) << "the marker stands beside the slots";
    if (upgrade == 0) {
      // The marker's yellow over the slot's dark ground, above the slot's name.
      const auto pick = Shot("talents-pick.png");
      // Screen y grows downwards, so -50 is above the marker's centre.
      const Vector2 probe = game_->PixelOf(kMarker) + Vector2(0, -50);
      const auto lit = PixelAt(pick, probe);
      const auto unlit = PixelAt(grid, probe);
      // The bytes are widened to int before the sum, so nothing wraps: an unlit red of 40 needs a
      // lit red of at least 101. The red against blue check then rules out a plain white
      // brightening, where both would be equal.
      EXPECT_GT(lit[0], unlit[0] + 60) << "lit " << Describe(lit) << ", unlit " << Describe(unlit);
      EXPECT_GT(lit[0], lit[2] + 50) << "a yellow marker: " << Describe(lit);
    }
    // Being shown is not enough: the tap below must come once the view can be closed.
    ASSERT_TRUE(game_->RunUntil([&] { return Result().IsShown() && Result().CanClose(); }))
        << "no result came";
    if (upgrade == 0) {
      const auto result = Shot("talents-result.png");
      // The first upgrade is due to Strength: its red icon fills the result's slot on the result's dark
      // ground.
      const auto red = PixelAt(result, game_->PixelOf(kResult + "/slot/icon"));
      EXPECT_TRUE(Near(red, {235 / 255.0f, 70 / 255.0f, 80 / 255.0f, 1.0f}, 40)) << Describe(red);
      const auto ground = PixelAt(result, game_->PixelOf(kResult) + Vector2(-400, 200));
      EXPECT_TRUE(Near(ground, {0x15 / 255.0f, 0x19 / 255.0f, 0x25 / 255.0f, 1.0f}, 14)) << Describe(ground);
    }
    game_->ClickAt(game_->PixelOf(kResult + "/title"));
    loop.Step(5);
    EXPECT_FALSE(Result().IsShown()) << "a tap takes the result away";
    ASSERT_NO_FATAL_FAILURE(ExpectCaptionsOfTheRules());
  }
  const auto talents = Talents();
  EXPECT_EQ(talents->Level(), 2);
  // Plain numbers copied out in slot order, so they outlive the restart. The comparison at the end
  // relies on the grid listing its slots in the same order in both runs.
  std::vector<int32_t> levels;
  for (const auto* slot : Grid().Slots()) levels.push_back(talents->GetTalentLevel(slot->Type()));
  // Press and release are both pushed, so the key is not left held.
  PushKey(SDLK_ESCAPE, true);
  PushKey(SDLK_ESCAPE, false);
  loop.Step(30);
  ASSERT_FALSE(Up(kWindow)) << "Escape closes it";

  // From here the loop, the host and the talent manager are fetched again; the references taken in
  // the first run are not used past this point.
  game_->Restart();
  ASSERT_TRUE(WaitForHub(Host(), [&] { game_->Loop().Step(); }));
  game_->Loop().Step(2);
  game_->ClickAt(game_->PixelOf(Tests::WindowPaths::MainScreen::kSideButtonsTalents));
  // The button is asked about only once the window is up, as && stops at the first false.
  ASSERT_TRUE(game_->RunUntil([&] { return Up(kWindow) && Ui().Interactable(kButton); }))
      << "the side button opened nothing";
  game_->Loop().Step(30);
  Shot("talents-hub.png");
  EXPECT_EQ(Talents()->Level(), 2);
  std::vector<int32_t> again;
  for (const auto* slot : Grid().Slots()) again.push_back(Talents()->GetTalentLevel(slot->Type()));
  EXPECT_EQ(again, levels) << "the levels bought in the last run";
  ASSERT_NO_FATAL_FAILURE(ExpectCaptionsOfTheRules());
}

}  // namespace
}  // namespace TW::RH::Tests::TalentsWindowed
