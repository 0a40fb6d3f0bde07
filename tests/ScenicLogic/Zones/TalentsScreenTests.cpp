/*
 * Checks how the talents screen picks slot sprites and how it drives its two child views. The
 * colour tests call the settings directly, first the rule from talent to colour, then the lookup
 * in the real window template. The window test registers two fake widgets, opens the screen
 * through the event bus and reads what the fakes recorded. It then follows a talent update from
 * the grid's stream to the result view, closes the screen and opens it again to see what is kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Json/JsonIo.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/TalentsScreen.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;
using CoreLogic::Talents::TalentType;
using ScenicLogic::Battle::UI::WindowManagement::Windows::ITalentsUpgradeView;
using ScenicLogic::Battle::UI::WindowManagement::Windows::ITalentsView;
using ScenicLogic::Battle::UI::WindowManagement::Windows::TalentsScreen;
using SlotColorType = TalentsScreen::SlotColorType;

// Stand-ins for the talents feature's grid and result views.
class FakeTalentsView final : public ITalentsView {
 public:
  static constexpr const char* kTypeName = "Tests.FakeTalentsView";
  // The copy constructor makes the clone, so each field added here, the stream included, must stay
  // copyable.
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<FakeTalentsView>(*this);
  }
  void Initialize(const std::string& sprites, const TalentsScreen& screen) override {
    initializedWith = sprites;
    // The setting is used without a null check, so the fixture must hold a blue entry. Reading it
    // here also proves that the screen's colour settings are filled in before it initialises its
    // views.
    blueSprite = screen.ColorSettings().GetSetting(TalentType::Glory)->Background();
  }
  void UpdateViews() override { ++updates; }
  void OnHidden() override { ++hides; }
  Engine::Ui::Stream<TalentType>& OnTalentUpdated() override { return updated; }

  std::string initializedWith;
  std::string blueSprite;
  int updates = 0;
  int hides = 0;
  Engine::Ui::Stream<TalentType> updated;
};

class FakeUpgradeView final : public ITalentsUpgradeView {
 public:
  static constexpr const char* kTypeName = "Tests.FakeUpgradeView";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<FakeUpgradeView>(*this);
  }
  void Initialize(const std::string& sprites, const TalentsScreen&) override { initializedWith = sprites; }
  void Show(TalentType type, std::function<void()> completed) override {
    shown.push_back(type);
    withCallback = static_cast<bool>(completed);
  }

  std::string initializedWith;
  std::vector<TalentType> shown;
  // Starts as true so that the later check for false can pass only if Show() ran with an empty
  // callback.
  bool withCallback = true;
};

TEST(TalentSlotColours, EquipmentTimeAndGloryTalentsAreBlueAndTheRestGrey) {
  for (int32_t type = 0; type <= 12; ++type) {
    // The blue talents are given by number, so renumbering the enum breaks this test even if the
    // names keep their colours. All 13 values from 0 to 12 are tried; 5 and 9, on either side of
    // the blue run, must be grey.
    const bool blue = type == 6 || type == 7 || type == 8;
    EXPECT_EQ(TalentsScreen::SlotColorSettings::GetColorType(static_cast<TalentType>(type)),
              blue ? SlotColorType::Blue : SlotColorType::Grey)
        << type;
  }
}

TEST(TalentSlotColours, TheSettingsOfTheTemplateGiveEachSlotItsSprites) {
  const Engine::Resources resources(Tests::ContentDir());
  const auto document = resources.LoadJson("Windows/TalentsWindow");
  ASSERT_TRUE(document);
  TalentsScreen::SlotColorSettings settings;
  // Reads the settings straight from the template's JSON, so no window has to be built for the
  // lookup to be checked.
  Common::Json::Read((*document)["window"]["fields"]["colorSettings"], settings, {});
  ASSERT_NE(settings.GetSetting(TalentType::Glory), nullptr);
  EXPECT_EQ(settings.GetSetting(TalentType::Glory)->Background(), "Talents/slot_blue");
  EXPECT_EQ(settings.GetSetting(TalentType::Glory)->BackgroundSmall(), "Talents/slot_blue_small");
  EXPECT_EQ(settings.GetSetting(TalentType::Strength)->Background(), "Talents/slot_grey");
  EXPECT_EQ(settings.GetSetting(SlotColorType::Violet)->ColorType(), SlotColorType::Violet)
      << "a violet entry may be authored, though no talent uses it";

  // With the blue entry gone, the three blue talents find no setting and get null rather than
  // falling back to grey. Range still finds its own entry.
  std::erase_if(settings.settings, [](const auto& s) { return s.type == SlotColorType::Blue; });
  for (const TalentType type : {TalentType::EnhanceEquipment, TalentType::TimeReward, TalentType::Glory})
    EXPECT_EQ(settings.GetSetting(type), nullptr);
  EXPECT_NE(settings.GetSetting(TalentType::Range), nullptr);
}

TEST(TalentsScreenWindow, HandsItsViewsTheirSettingsRefreshesOnEveryShowAndShowsUpgrades) {
  Tests::ScenicTestWorld scenic(Tests::FixturesDir() / "Talents");
  // A registry of its own, started from the game's widget types, takes the fakes as well. It has
  // to be among the services before the window is opened, as the template's views are built from
  // it.
  auto widgets = std::make_shared<Engine::Ui::WidgetRegistry>(ScenicLogic::WidgetTypes());
  widgets->Register<FakeTalentsView>();
  widgets->Register<FakeUpgradeView>();
  scenic.services.AddInstance(widgets);
  scenic.ui->SetScreen({1280, 720});
  scenic.Install();
  auto& manager =
      scenic.world.CreateGameObject("BattleWindows")
          .AddComponent<ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController>();
  scenic.loop.Step();
  // Pushes the request and runs three frames, so callers can look at the opened window straight
  // away. It serves both the first opening and the reopening.
  const auto open = [&] {
    scenic.bus->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(
        std::make_shared<ScenicLogic::Battle::Types::TalentsWindowData>(), true));
    scenic.loop.Step(3);
  };
  open();
  ASSERT_NE(manager.ActiveWindow(), nullptr);
  auto* grid = scenic.driver.Get(Tests::WindowPaths::TalentsWindow::kPanelGrid).Get<FakeTalentsView>();
  auto* result =
      scenic.driver.Get(Tests::WindowPaths::TalentsWindow::kPanelUpgradeResult).Get<FakeUpgradeView>();
  EXPECT_EQ(grid->initializedWith, "Talents/TalentIcons");
  EXPECT_EQ(grid->blueSprite, "Talents/slot_blue");
  EXPECT_EQ(result->initializedWith, "Talents/TalentIcons");
  EXPECT_EQ(grid->updates, 1);
  EXPECT_EQ(scenic.driver.Get(Tests::WindowPaths::TalentsWindow::kWindow)
                .Get<Engine::Ui::LayoutElement>()
                ->preferredSize,
            (Common::Vector2{1280, 720}))
      << "sized to the screen";
  EXPECT_FALSE(scenic.pause->IsPaused());

  // Emitting on the fake's own stream plays the part of an upgrade in the grid; the screen must
  // pass the talent on to the result view.
  grid->updated.Emit(TalentType::Glory);
  EXPECT_EQ(result->shown, (std::vector<TalentType>{TalentType::Glory}));
  EXPECT_FALSE(result->withCallback);

  // Counted from here because the grid may have heard a hide before this click; just the one added
  // by closing matters.
  const int hidesWhileShown = grid->hides;
  ASSERT_TRUE(scenic.driver.Click(Tests::WindowPaths::TalentsWindow::kPanelCloseButton));
  EXPECT_EQ(grid->hides, hidesWhileShown + 1) << "the grid hears that the screen hid";
  grid->updated.Emit(TalentType::Power);
  EXPECT_EQ(result->shown.size(), 1u) << "a hidden screen does not listen";
  // The same grid pointer is read after reopening. Its count going from 1 to 2 shows that the
  // screen was kept, since a rebuilt one would have a new grid with its own count.
  open();
  EXPECT_EQ(grid->updates, 2) << "the kept screen refreshes its grid on every show";
}

}  // namespace
