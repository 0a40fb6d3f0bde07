/*
 * Tests link buttons and the exit confirmation by pressing real buttons inside a test world. For
 * links, a press looks up the button's key in a table, the address is checked, and only a web
 * address reaches the opener and the event bus; a recording opener and an event recorder capture
 * both ends. For the exit question, the panel's visibility and the exit event are checked while
 * the time scale is 0, so the fades have to run on unscaled time. Each fixture finishes its setup
 * in its constructor, and time passes only when a test steps the loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/UI/UrlData.h"
#include "Engine/LinkOpener.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiTemplate.h"
#include "EventRecorder.h"
#include "ScenicLogic/Battle/ApplicationEvents.h"
#include "ScenicLogic/Battle/UI/Controllers/RedirectButton.h"
#include "ScenicLogic/Battle/UI/PauseButtonsUIController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace {

using namespace TW::RH;
using ScenicLogic::Battle::UrlRedirectedEvent;
using ScenicLogic::Battle::UI::Controllers::RedirectButton;

TEST(RedirectButtonLinks, OnlyAbsoluteHttpAndHttpsAddressesAreOpened) {
  const struct {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://example.com", true},
      {"http://example.com/page?q=1#top", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"", false},
      {"https://", false},
      {"https:///path", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"market://details?id=game", false},
      {"ftp://example.com", false},
      {"example.com", false},
      {"https://exa mple.com", false},
      {"https://example.com/\n--flag", false},
      {" https://example.com", false},
  };
  for (const auto& c : cases) EXPECT_EQ(RedirectButton::IsWebLink(c.url), c.opens) << '"' << c.url << '"';
}

class RecordingOpener final : public Engine::ILinkOpener {
 public:
  // Reports success without opening anything, so a test can compare the full list of addresses in
  // the order they came.
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

// Link buttons over a link table: "site" is a web address, "script" is not, "missing" has no row.
class RedirectButtonTest : public testing::Test {
 protected:
  RedirectButtonTest() : scenic_(Tests::FixturesDir() / "Windows") {
    auto common = std::make_shared<CoreLogic::Defaults::Data::CommonData>();
    common->UrlData() = std::vector<CoreLogic::UI::UrlData>{{"site", "https://example.com/community"},
                                                            {"script", "javascript:alert(1)"}};
    // The link table is the only data these tests supply; the other sources are null. Both
    // services are registered before Install, so they are already there for whatever it sets up.
    scenic_.services.AddInstance(std::make_shared<CoreLogic::Defaults::DefsManager>(
        scenic_.saves, nullptr, scenic_.bus, common, nullptr, nullptr, nullptr, nullptr));
    scenic_.services.AddInstance<Engine::ILinkOpener>(opener_);
    scenic_.Install();
    root_ = &scenic_.ui->CreateRoot("Hud", 0);
  }

  // The key is read from JSON, the same way a template would supply it, after the Button has been
  // added to the same element.
  Engine::Ui::Button& AddLink(const std::string& key) {
    Engine::Ui::Element& element = root_->AddChild(key);
    auto& button = element.Add<Engine::Ui::Button>();
    Engine::Ui::ReadWidget(element.Add<RedirectButton>(), nlohmann::json{{"urlKey", key}});
    return button;
  }

  Tests::ScenicTestWorld scenic_;
  std::shared_ptr<RecordingOpener> opener_ = std::make_shared<RecordingOpener>();
  Engine::Ui::Element* root_ = nullptr;
};

TEST_F(RedirectButtonTest, AClickAnnouncesAndOpensTheLinkOfItsKeyAndNothingElse) {
  Tests::EventRecorder<UrlRedirectedEvent> redirected(*scenic_.bus);
  auto& site = AddLink("site");
  auto& script = AddLink("script");
  auto& missing = AddLink("missing");
  // One frame passes between adding the buttons and pressing them.
  scenic_.loop.Step();
  site.Press();
  script.Press();
  missing.Press();
  EXPECT_EQ(opener_->opened, std::vector<std::string>{"https://example.com/community"});
  // Three presses give one event: an address that is refused, or a key without a row, is not
  // announced either.
  ASSERT_EQ(redirected.Count(), 1u);
  EXPECT_EQ(redirected.Of<UrlRedirectedEvent>()[0].Url, "https://example.com/community");
}

// The exit button and its confirmation panel, as the pause window's template lays them out.
class ExitConfirmationTest : public testing::Test {
 protected:
  ExitConfirmationTest() : scenic_(Tests::FixturesDir() / "Windows") {
    scenic_.Install();
    Engine::Ui::Element& root = scenic_.ui->CreateRoot("Pause", 0);
    for (const char* name : {"exitButton"}) root.AddChild(name).Add<Engine::Ui::Button>();
    Engine::Ui::Element& panel = root.AddChild("ExitPanel");
    panel.Add<Engine::Ui::CanvasGroup>();
    for (const char* name : {"cancelButton", "okButton", "closeButton"})
      panel.AddChild(name).Add<Engine::Ui::Button>();
    Engine::Ui::ReadWidget(root.Add<ScenicLogic::Battle::UI::PauseButtonsUIController>(),
                           nlohmann::json{{"fade", {{"duration", 0.2}, {"startScale", 0.5}}}});
    // The game is paused before the first frame, so all that follows, including the panel's
    // initial hiding, happens at time scale 0.
    scenic_.world.GetTime().SetTimeScale(0.0f);
    scenic_.loop.Step();
  }
  bool PanelShown() const { return scenic_.driver.IsActive("Pause/ExitPanel"); }
  void Press(const char* path) { scenic_.driver.Press(path); }

  Tests::ScenicTestWorld scenic_;
};

TEST_F(ExitConfirmationTest, ThePanelComesWithTheExitButtonAndOnlyItsOkButtonExits) {
  Tests::EventRecorder<ScenicLogic::Battle::BattleExitEvent> exits(*scenic_.bus);
  EXPECT_FALSE(PanelShown()) << "hidden from the start";
  for (const char* dismiss : {"Pause/ExitPanel/cancelButton", "Pause/ExitPanel/closeButton"}) {
    SCOPED_TRACE(dismiss);
    Press("Pause/exitButton");
    EXPECT_TRUE(PanelShown());
    // The fade lasts 0.2 s, so 0.3 s is enough to finish it in either direction before the next
    // press.
    scenic_.loop.Advance(0.3);
    Press(dismiss);
    // Dismissing only starts the fade: the panel stays active until it ends, hence the two checks
    // on either side of the wait.
    EXPECT_TRUE(PanelShown()) << "fading out";
    scenic_.loop.Advance(0.3);
    EXPECT_FALSE(PanelShown()) << "on real time, with the game paused";
  }
  EXPECT_EQ(exits.Count(), 0u);

  Press("Pause/exitButton");
  scenic_.loop.Advance(0.3);
  Press("Pause/ExitPanel/okButton");
  // The exit is announced by the press itself, before the panel has faded out.
  EXPECT_EQ(exits.Count(), 1u);
  scenic_.loop.Advance(0.3);
  EXPECT_FALSE(PanelShown());
}

}  // namespace
