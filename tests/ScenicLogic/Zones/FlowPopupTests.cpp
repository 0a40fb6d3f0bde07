/*
 * Checks the level popup and the shared popup base inside a test world built on the game content.
 * The fixture keeps one popup under a "Hud" root, and ShowFor() builds it on first use, then only
 * sets its level and shows it. Results are read back through the driver by element path, so the
 * names "Hud", "RequireLevelWindow" and "text" are part of what is tested. The second test adds
 * bare popups by hand and listens on the class-wide signals instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Battle/UI/WindowManagement/FlowBattleWindow.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicLogic/UI/Common/CommonPopup.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace {

using namespace TW::RH;
using ScenicLogic::Battle::UI::WindowManagement::RequireLevelWindow;
using ScenicLogic::Localization::DeviceLanguage;

class FlowPopupTest : public testing::Test {
 protected:
  FlowPopupTest() : scenic_(Tests::ContentDir()) {
    localization_ = scenic_.AddLocalization();
    scenic_.Install();
    hud_ = &scenic_.ui->CreateRoot("Hud");
  }
  // What the gate's popup factory does with a request to show the popup for `level`.
  RequireLevelWindow& ShowFor(int32_t level) {
    // Later calls reuse the stored popup. A test that adopts its own must store it in popup_
    // before calling this, or a second one would be added beside it.
    if (popup_ == nullptr) {
      auto& element = hud_->Adopt(Engine::Ui::LoadWindowTemplate(*scenic_.resources, "RequireLevelWindow",
                                                                 ScenicLogic::WidgetTypes()));
      popup_ = element.Get<RequireLevelWindow>();
    }
    popup_->SetView(level);
    popup_->Show();
    return *popup_;
  }
  [[nodiscard]] float Alpha() const {
    return scenic_.driver.Get("Hud/RequireLevelWindow").Get<Engine::Ui::CanvasGroup>()->Alpha();
  }

  Tests::ScenicTestWorld scenic_;
  std::shared_ptr<ScenicLogic::Localization::LocalizationManager> localization_;
  // Both pointers are borrowed from the UI tree of scenic_ and own nothing.
  Engine::Ui::Element* hud_ = nullptr;
  RequireLevelWindow* popup_ = nullptr;
};

TEST_F(FlowPopupTest, TheRequireLevelPopupNamesTheLastLevelAskedForInTheCurrentLanguage) {
  auto& element = hud_->Adopt(
      Engine::Ui::LoadWindowTemplate(*scenic_.resources, "RequireLevelWindow", ScenicLogic::WidgetTypes()));
  popup_ = element.Get<RequireLevelWindow>();
  EXPECT_FALSE(element.ActiveSelf()) << "hidden from its creation";
  EXPECT_EQ(Alpha(), 0.0f);

  // Two requests with no Hide() between them: the text must end at 7, not 5, and the root must
  // still have one child.
  ShowFor(5);
  ShowFor(7);
  EXPECT_EQ(hud_->ChildCount(), 1u) << "one popup";
  EXPECT_TRUE(scenic_.driver.IsActive("Hud/RequireLevelWindow"));
  EXPECT_EQ(Alpha(), 1.0f);
  EXPECT_EQ(scenic_.driver.Text("Hud/RequireLevelWindow/text"), "Reach level 7 to pass");

  popup_->Hide();
  EXPECT_FALSE(scenic_.driver.IsActive("Hud/RequireLevelWindow"));
  EXPECT_EQ(Alpha(), 0.0f);

  // The switch happens while the popup is hidden, so the next SetView() has to produce the Russian
  // text on an element that was built under the earlier language.
  localization_->SwitchLanguage(DeviceLanguage::Russian);
  ShowFor(12);
  const auto& label = *scenic_.driver.Get("Hud/RequireLevelWindow/text").Get<Engine::Ui::Text>();
  EXPECT_EQ(label.Value(), "Нужен уровень 12, чтобы пройти");
  EXPECT_EQ(label.Font(), localization_->CurrentFontName());
  EXPECT_EQ(label.Font(), "DejaVuSans") << "one family for every language";
}

TEST_F(FlowPopupTest, PopupsTellClassWideListenersAndTheBackgroundCatchesClicks) {
  using ScenicLogic::UI::Common::ClickableBackground;
  using ScenicLogic::UI::Common::CommonPopup;
  auto& first = hud_->AddChild("first").Add<CommonPopup>();
  auto& second = hud_->AddChild("second").Add<CommonPopup>();
  std::vector<std::string> heard;
  // Connecting on the class lets one listener hear both popups. It notes ActiveSelf() at the
  // moment of the call, which shows that the element has already been switched when listeners run.
  const auto shown = CommonPopup::Shown().Connect([&](CommonPopup& p) {
    heard.push_back("shown " + p.Owner().Name() + (p.Owner().ActiveSelf() ? " on" : " off"));
  });
  const auto hidden = CommonPopup::Hiden().Connect([&](CommonPopup& p) {
    heard.push_back("hidden " + p.Owner().Name() + (p.Owner().ActiveSelf() ? " on" : " off"));
  });
  first.Hide();
  second.Show();
  first.Show();
  EXPECT_EQ(heard, (std::vector<std::string>{"hidden first off", "shown second on", "shown first on"}));

  auto& backgroundElement = hud_->AddChild("background");
  backgroundElement.SetAnchors({0, 0}, {1, 1});
  backgroundElement.SetSizeDelta({0, 0});
  backgroundElement.Add<Engine::Ui::Image>();
  auto& background = backgroundElement.Add<ClickableBackground>();
  int clicks = 0;
  const auto click = background.Click.Subscribe([&] { ++clicks; });
  scenic_.loop.Step();
  ASSERT_TRUE(scenic_.driver.Click("Hud/background"));
  // A hidden background takes no click: the driver reports false and the count stays at 1 from the
  // click before.
  background.Hide();
  EXPECT_FALSE(scenic_.driver.Click("Hud/background"));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
