/*
 * Checks how a quality level is chosen at start-up, saved, announced and offered in its popup,
 * then covers haptic presets, the back key and the click throttle. The quality tests go through
 * one fixture: Start() builds a manager over a given list of engine levels and an optional saved
 * record, runs its Setup(), and gathers what the manager announces and the engine selects. The
 * popup tests add the window from content on top and drive it by stepped frames and simulated
 * input. The remaining tests each build their own ScenicTestWorld and share no state with the
 * fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "CoreLogic/Haptic/HapticManager.h"
#include "Engine/Haptics/Haptics.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTemplate.h"
#include "Platform/Sdl/SdlInput.h"
#include "ScenicLogic/Defaults/ConstDefaults.h"
#include "ScenicLogic/Haptic/HapticController.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/UI/Windows/QualitySelectWindow/QualitySelectWindow.h"
#include "ScenicLogic/Quality/QualityManager.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace {

using namespace TW::RH;
using Engine::Rendering::QualityLevel;
using Engine::Rendering::QualitySettings;
using ScenicLogic::Defaults::ConstDefaults;
using ScenicLogic::Quality::QualityEnvironment;
using ScenicLogic::Quality::QualityManager;
using ScenicLogic::Quality::QualitySetting;

// Fills in nothing but the names; the other fields of each level keep their defaults. The order of
// the names is the engine's own index, which need not equal the QualitySetting number.
std::shared_ptr<QualitySettings> EngineLevels(const std::vector<std::string>& names) {
  std::vector<QualityLevel> levels;
  for (const auto& name : names) levels.push_back(QualityLevel{name});
  return std::make_shared<QualitySettings>(std::move(levels));
}

// Start() may run several times in one test. The members then describe the latest start, except
// announced_ and engineSelections_, which go on adding up until a test clears them or compares
// against an earlier count.
class QualityTest : public testing::Test {
 protected:
  QualityTest() : scenic_(Tests::ContentDir()) {}

  // The manager set up as at start-up, over a save holding `saved` (none: a new player).
  std::shared_ptr<QualityManager> Start(std::shared_ptr<QualitySettings> levels, bool lowRam,
                                        std::optional<int> saved) {
    // With no `saved` value the store is left as it is, so a record from an earlier start is still
    // there to be read. The save test relies on this, and a test that wants a new player again has
    // to clear `written` itself.
    if (saved)
      scenic_.saves->written[std::string(QualityManager::kFullTypeName)] =
          R"({"QualityLevel":)" + std::to_string(*saved) + "}";
    // The fixture keeps the same object that the manager gets through its environment, which is
    // how EngineLevel() sees what the manager selected.
    levels_ = std::move(levels);
    engineChanges_ = levels_->OnChanged.Connect([this](const QualityLevel&) { ++engineSelections_; });
    auto manager = std::make_shared<QualityManager>(
        scenic_.saves, nullptr, scenic_.bus,
        std::make_shared<const QualityEnvironment>(QualityEnvironment{levels_, lowRam}));
    // Connected before Setup(), because Setup() itself can announce a change: a saved Ultra on a
    // small device must leave one entry in announced_.
    changed_ =
        manager->OnQualityChanged.Connect([this](QualitySetting level) { announced_.push_back(level); });
    manager->Setup();
    return manager;
  }
  // Reads levels_, which is null until Start() has run.
  [[nodiscard]] std::string EngineLevel() const { return levels_->Current().name; }

  Tests::ScenicTestWorld scenic_;
  std::shared_ptr<QualitySettings> levels_;
  std::vector<QualitySetting> announced_;
  // Selections made during Setup() count too, so a test compares against a number taken after
  // Start(), not against zero.
  int engineSelections_ = 0;
  Common::Connection changed_;
  Common::Connection engineChanges_;
};

// One start-up and its outcome. `engine` lists the engine's level names in order, `saved` is the
// number in the record, `expected` and `engineLevel` check the manager and the engine separately,
// and `announced` tells whether Setup() reports a change.
struct StartCase {
  const char* what;
  std::vector<std::string> engine;
  bool lowRam;
  std::optional<int> saved;
  QualitySetting expected;
  const char* engineLevel;
  std::vector<QualitySetting> available;
  bool announced;
};

// A saved number stands for a QualitySetting, and the engine level is then found by that setting's
// name. Saved 0 over Very Low, Low, Normal must give "Low", which is engine index 1; using the
// number as an index would give "Very Low".
TEST_F(QualityTest, SetUpPicksTheSavedLevelByNameAndHoldsSmallDevicesAtTheFirstLevel) {
  using enum QualitySetting;
  const std::vector<std::string> all = {"Low", "Normal", "High", "Ultra"};
  const std::vector<std::string> veryLow = {"Very Low", "Low", "Normal"};
  // A saved level that the engine has no name for falls back to Normal and is announced, as with 2
  // (High) over Low, Normal, Ultra. The small device pulls a saved 3 down to Low, also announced,
  // while a new player there gets Low silently. Where the first engine level is Very Low, which
  // has no QualitySetting, the saved Normal is kept.
  const StartCase cases[] = {
      {"a new player", all, false, std::nullopt, Normal, "Normal", {Low, Normal, High, Ultra}, false},
      {"a new player on a small device",
       all,
       true,
       std::nullopt,
       Low,
       "Low",
       {Low, Normal, High, Ultra},
       false},
      {"Ultra moved to a small device", all, true, 3, Low, "Low", {Low, Normal, High, Ultra}, true},
      {"a saved High", all, false, 2, High, "High", {Low, Normal, High, Ultra}, false},
      {"Normal among Very Low, Low, Normal", veryLow, false, 1, Normal, "Normal", {Low, Normal}, false},
      {"Low among Very Low, Low, Normal", veryLow, false, 0, Low, "Low", {Low, Normal}, false},
      {"a small device whose first level is Very Low",
       veryLow,
       true,
       1,
       Normal,
       "Normal",
       {Low, Normal},
       false},
      {"a saved level the engine lacks",
       {"Low", "Normal", "Ultra"},
       false,
       2,
       Normal,
       "Normal",
       {Low, Normal, Ultra},
       true},
      {"names are case-sensitive", {"low", "Normal"}, false, 0, Normal, "Normal", {Normal}, true},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one fixture, so an announcement left from the case before would spoil the
    // count below.
    announced_.clear();
    // Otherwise a case without a saved level could start over a record that an earlier case left
    // in the store.
    scenic_.saves->written.clear();
    const auto manager = Start(EngineLevels(c.engine), c.lowRam, c.saved);
    EXPECT_EQ(manager->CurrentQuality(), c.expected);
    EXPECT_EQ(EngineLevel(), c.engineLevel);
    // Called on the class and not on the manager, yet expected to follow each case's engine
    // levels, so the list depends on state that managers share.
    EXPECT_EQ(QualityManager::AvailableQualities(), c.available);
    EXPECT_EQ(announced_.size(), c.announced ? 1u : 0u);
  }
}

TEST_F(QualityTest, TheChoiceIsSavedAsItsNumberAndOnlyAChangeIsAnnounced) {
  const auto manager = Start(EngineLevels({"Low", "Normal", "High", "Ultra"}), false, std::nullopt);
  // Taken after Start(), so selections made during Setup() do not count towards the step below.
  const int selections = engineSelections_;
  // Normal is already the new player's level, so this call picks the current level once more.
  manager->SetQuality(QualitySetting::Normal);
  EXPECT_EQ(engineSelections_, selections + 1) << "the engine level is selected again";
  EXPECT_TRUE(announced_.empty()) << "the level did not change";

  manager->SetQuality(QualitySetting::Ultra);
  EXPECT_EQ(EngineLevel(), "Ultra");
  EXPECT_EQ(announced_, (std::vector<QualitySetting>{QualitySetting::Ultra}));
  // The record is read back only after an explicit Save(). Ultra is written as its number, 3, and
  // not as its name.
  scenic_.saves->Save(false, nullptr);
  EXPECT_EQ(scenic_.saves->written.at(std::string(QualityManager::kFullTypeName)), R"({"QualityLevel":3})");

  // A second manager over the same store. Passing no saved value keeps Start() from overwriting
  // the record just written.
  const auto next = Start(EngineLevels({"Low", "Normal", "High", "Ultra"}), false, std::nullopt);
  EXPECT_EQ(next->CurrentQuality(), QualitySetting::Ultra) << "the next start reads the saved record";
}

TEST(QualitySettingsTable, TheEnginesLevelsAreReadFromContent) {
  const Engine::Resources resources(Tests::ContentDir());
  const auto settings = QualitySettings::Load(resources);
  EXPECT_EQ(settings->Names(), (std::vector<std::string>{"Low", "Normal", "High", "Ultra"}));
  // The index counts from zero in table order, and the lookup is case-sensitive: "High" is 2,
  // while "high" is not found and gives -1.
  EXPECT_EQ(settings->IndexOf("High"), 2);
  EXPECT_EQ(settings->IndexOf("high"), -1);
  // With four levels the last index is 3, so 9 is brought down to 3 instead of failing.
  settings->SetQualityLevel(9);
  EXPECT_EQ(settings->Current().name, "Ultra") << "an index past the end selects the last level";
  EXPECT_GT(settings->Levels()[3].msaa, settings->Levels()[0].msaa);
  EXPECT_LT(settings->Levels()[0].resolutionScale, 1.0f);
  // A missing settings document and an empty list of levels both throw the same error type, the
  // first on loading and the second already in the constructor.
  EXPECT_THROW((void)QualitySettings::Load(resources, "Settings/Nothing"),
               Engine::Rendering::QualitySettingsError);
  EXPECT_THROW(QualitySettings({}), Engine::Rendering::QualitySettingsError);
}

TEST(QualityKeys, EachLevelHasItsLabelAndAnyOtherValueNone) {
  // The casts of 4 and -1 make values outside the four levels; they must give an empty key instead
  // of a neighbour's label.
  const std::pair<int, std::string_view> cases[] = {{0, "Window_setting_quality_low"},
                                                    {1, "Window_setting_quality_normal"},
                                                    {2, "Window_setting_quality_high"},
                                                    {3, "Window_setting_quality_ultra"},
                                                    {4, ""},
                                                    {-1, ""}};
  for (const auto& [value, key] : cases)
    EXPECT_EQ(ConstDefaults::Settings::GetQualitySettingKey(static_cast<QualitySetting>(value)), key)
        << value;
}

// The popup from content, with the localisation and a manager over the content's engine levels.
class QualityPopupTest : public QualityTest {
 protected:
  // The order matters: localisation and manager are registered before Install() and before the
  // window is built from its template, and one frame runs before the popup is fetched. The popup_
  // pointer is borrowed from the UI tree and is not owned here.
  QualityPopupTest() {
    localization_ = scenic_.AddLocalization();
    manager_ = Start(QualitySettings::Load(*scenic_.resources), false, std::nullopt);
    scenic_.services.AddInstance(manager_);
    scenic_.Install();
    scenic_.ui->AddRoot(Engine::Ui::LoadWindowTemplate(*scenic_.resources, "QualitySelectWindow",
                                                       ScenicLogic::WidgetTypes()));
    scenic_.loop.Step();
    popup_ = scenic_.driver.Get("QualitySelectWindow")
                 .Get<ScenicLogic::Meta::UI::Windows::QualitySelectWindow::QualitySelectWindow>();
  }
  // `level` is the name of the button's element, such as "High", and the colour of its label is
  // how the tests recognise the highlight.
  [[nodiscard]] Engine::Ui::Color LabelColor(const std::string& level) const {
    return scenic_.driver.Get("QualitySelectWindow/Panel/buttons/" + level + "/label")
        .Get<Engine::Ui::Text>()
        ->GetColor();
  }

  std::shared_ptr<ScenicLogic::Localization::LocalizationManager> localization_;
  std::shared_ptr<QualityManager> manager_;
  ScenicLogic::Meta::UI::Windows::QualitySelectWindow::QualitySelectWindow* popup_ = nullptr;
};

TEST_F(QualityPopupTest, ListsTheOfferedLevelsHighlightsTheSavedOneAndSelectsOnPress) {
  ASSERT_NE(popup_, nullptr);
  EXPECT_FALSE(scenic_.driver.IsActive("QualitySelectWindow")) << "hidden once built";
  // A request only takes effect on the next frame, which is why the popup is still not shown right
  // after it.
  popup_->ShowRequest();
  EXPECT_FALSE(popup_->IsShownNow());
  scenic_.loop.Step();
  ASSERT_TRUE(popup_->IsShownNow()) << "shown one frame later";
  const auto& buttons = scenic_.driver.Get("QualitySelectWindow/Panel/buttons");
  // One child for each of the four levels in the content's table.
  ASSERT_EQ(buttons.ChildCount(), 4u);
  EXPECT_EQ(scenic_.driver.Text("QualitySelectWindow/Panel/buttons/Low/label"), "Low");
  EXPECT_EQ(scenic_.driver.Text("QualitySelectWindow/Panel/buttons/Ultra/label"), "Ultra");
  const Engine::Ui::Color highlighted = *Engine::Ui::ParseColor("#FFD54AFF");
  EXPECT_EQ(LabelColor("Normal"), highlighted);
  EXPECT_NE(LabelColor("High"), highlighted);

  scenic_.loop.Step();  // lay out, so the press lands on the button
  ASSERT_TRUE(scenic_.driver.Click("QualitySelectWindow/Panel/buttons/High"));
  // No frame is stepped after the click: the manager, the engine and the label colours must all
  // have changed by the time Click() returns.
  EXPECT_EQ(manager_->CurrentQuality(), QualitySetting::High);
  EXPECT_EQ(EngineLevel(), "High");
  EXPECT_EQ(LabelColor("High"), highlighted);
  EXPECT_NE(LabelColor("Normal"), highlighted) << "exactly the new level's button is highlighted";
}

TEST_F(QualityPopupTest, TheBackKeyAndTheCloseButtonHideItOnlyWhileShown) {
  int hidden = 0;
  const auto subscription = popup_->OnHiddenAction.Subscribe([&] { ++hidden; });
  // Pressed before the first ShowRequest(), when the popup is built but still hidden.
  scenic_.driver.PressBack();
  scenic_.loop.Step(2);
  EXPECT_EQ(hidden, 0) << "the back key does nothing to a hidden popup";

  popup_->ShowRequest();
  scenic_.loop.Step(2);
  scenic_.driver.PressBack();
  // The popup stops counting as shown as soon as the key is pressed, whereas the hidden action and
  // the inactive element are checked one frame later.
  EXPECT_FALSE(popup_->IsShownNow());
  scenic_.loop.Step();
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(scenic_.driver.IsActive("QualitySelectWindow"));
  EXPECT_FALSE(scenic_.driver.Get("QualitySelectWindow").Get<Engine::Ui::Canvas>()->Enabled());

  popup_->ShowRequest();
  scenic_.loop.Step(2);
  scenic_.driver.Press("QualitySelectWindow/Panel/closeButton");
  scenic_.loop.Step();
  // The count carries over from the back key, so 2 means that each of the two closings was
  // reported exactly once.
  EXPECT_EQ(hidden, 2);
}

TEST_F(QualityTest, APopupWithoutItsButtonTemplateMakesNoButtons) {
  const auto manager = Start(EngineLevels({"Low", "Normal"}), false, std::nullopt);
  scenic_.services.AddInstance(manager);
  scenic_.Install();
  // This takes a copy of the loaded document, so the edit below reaches only the window built
  // here.
  auto document = *scenic_.resources->LoadJson("Windows/QualitySelectWindow");
  // Picks the widget by position; if the widgets in the content file are reordered, this edit hits
  // another one and the test no longer checks the button template.
  document["widgets"][2]["buttonTemplate"] = "";
  scenic_.ui->AddRoot(Engine::Ui::BuildElement(document, ScenicLogic::WidgetTypes()));
  scenic_.loop.Step();
  EXPECT_EQ(scenic_.driver.Get("QualitySelectWindow/Panel/buttons").ChildCount(), 0u);
}

TEST(Haptics, PresetsFollowTheSwitchAtOnce) {
  Tests::ScenicTestWorld scenic(Tests::ContentDir());
  auto switches = std::make_shared<CoreLogic::Haptic::HapticManager>(scenic.saves, nullptr, scenic.bus);
  switches->Setup();
  auto haptics = std::make_shared<Engine::Haptics::RecordingHaptics>();
  // Starts switched off, so the check after the first frame can pass only if the controller's
  // start has applied the saved switch.
  haptics->SetEnabled(false);
  scenic.services.AddInstance(switches);
  scenic.services.AddInstance<Engine::Haptics::IHaptics>(haptics);
  scenic.Install();
  auto& controller =
      scenic.world.CreateGameObject("Haptics").AddComponent<ScenicLogic::Haptic::HapticController>();
  scenic.loop.Step();
  EXPECT_TRUE(haptics->Enabled()) << "a new player's switch is on, and the start applies it";

  using Engine::Haptics::HapticPreset;
  // Four presets are asked for and two are recorded: LightImpact plays, the first MediumImpact is
  // dropped while the switch is off, the second plays, and None is not recorded. No frame runs
  // between the calls, so the switch has to act immediately.
  controller.PlayPreset(HapticPreset::LightImpact);
  switches->SetHapticEnabled(false);
  controller.PlayPreset(HapticPreset::MediumImpact);
  switches->SetHapticEnabled(true);
  controller.PlayPreset(HapticPreset::MediumImpact);
  controller.PlayPreset(HapticPreset::None);
  EXPECT_EQ(haptics->Played(),
            (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::MediumImpact}));
}

// The event is zeroed first, so fields not set here have a known value. `repeat` marks the
// key-downs that SDL sends while a key is held.
SDL_Event Escape(Uint32 type, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = SDLK_ESCAPE;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

TEST(BackKey, AHeldEscapeGivesOneValueInTheFrameItWentDown) {
  Tests::ScenicTestWorld scenic(Tests::ContentDir());
  Platform::Sdl::SdlInput input(scenic.ui.get(), nullptr);
  std::vector<int64_t> frames;
  const auto subscription =
      ConstDefaults::Controls::ClickBackButton(scenic.ui->Events()).Subscribe([&](const auto&) {
        frames.push_back(scenic.world.GetTime().FrameCount());
      });
  scenic.loop.Step();
  // No frame is stepped between reading this number and the press, so the one value expected must
  // carry exactly this frame.
  const int64_t pressed = scenic.world.GetTime().FrameCount();
  input.Handle(Escape(SDL_KEYDOWN));
  scenic.ui->Events().PressBack();  // a second source in the same frame (a controller's back button)
  // Three frames with the key held down, each followed by a repeated key-down that must add
  // nothing to `frames`.
  for (int frame = 0; frame < 3; ++frame) {
    scenic.loop.Step();
    input.Handle(Escape(SDL_KEYDOWN, true));
  }
  input.Handle(Escape(SDL_KEYUP));
  scenic.loop.Step();
  EXPECT_EQ(frames, (std::vector<int64_t>{pressed}));
  // After the key-up a key-down counts as a new press. Its value arrives inside Handle(), as no
  // frame is stepped before the check.
  input.Handle(Escape(SDL_KEYDOWN));
  EXPECT_EQ(frames.size(), 2u) << "the next press counts again";
}

TEST(ClickThrottle, AThrottledButtonIgnoresClicksForOneSecondOfRealTime) {
  Tests::ScenicTestWorld scenic(Tests::ContentDir());
  Engine::Ui::Element& root = scenic.ui->CreateRoot("Hud");
  auto& button = root.AddChild("buy").Add<Engine::Ui::Button>();
  int handled = 0;
  const auto subscription =
      ConstDefaults::Throttle::Clicks(button.OnClick().AsObservable(), scenic.world.GetTime())
          .Subscribe([&](const auto&) { ++handled; });
  scenic.world.GetTime().SetTimeScale(0.0f);  // the game is paused: the throttle still counts
  scenic.loop.Step();
  struct Step {
    double after;  // seconds since the first click
    // The running total after this press, not the number it adds.
    int handled;
  };
  button.Press();
  EXPECT_EQ(handled, 1);
  const double start = scenic.world.GetTime().RealtimeSinceStartup();
  // The click at 0 s passes and blocks the one at 0.5 s. The click at 1.1 s passes and starts a
  // new second, so 1.6 s, only 0.5 s later, is blocked and the total stays 2. The 1e-9 absorbs
  // rounding in the time sum, which could otherwise cost an extra frame.
  for (const Step& step : {Step{0.5, 1}, Step{1.1, 2}, Step{1.6, 2}}) {
    while (scenic.world.GetTime().RealtimeSinceStartup() - start < step.after - 1e-9) scenic.loop.Step();
    button.Press();
    EXPECT_EQ(handled, step.handled) << "at " << step.after << " s";
  }
}

}  // namespace
