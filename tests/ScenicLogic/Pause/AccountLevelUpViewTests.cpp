/*
 * Drives the account level-up view through its staged entrance, the wait before it may close, and
 * the hide that ends in a callback. The fixture builds the elements the view looks up by name,
 * hands it tweens, an input lock and a reward function, and stops the game clock. Tests then move
 * the loop forward by hand and read alphas, texts and the lock at chosen moments. Input stays
 * blocked from the show until the view can close or is hidden, and the closed callback comes only
 * after the hide has run. A separate test checks the title format on a view with no services at
 * all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/UI/Finish/AccountLevelUpView.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace {

using namespace TW::RH;
using ScenicLogic::Battle::UI::Finish::AccountLevelUpView;

// The view over a plain tree with three parts that come in at 0, 0.2 and 0.4 s for 0.3 s each; the game
// clock stands still throughout.
class AccountLevelUpViewTest : public testing::Test {
 protected:
  // The whole tree has to stand before Init, which gets the root and the names of the parts that
  // appear.
  AccountLevelUpViewTest() : scenic_(Tests::FixturesDir() / "Windows") {
    scenic_.Install();
    root_ = &scenic_.ui->CreateRoot("Account", 0);
    root_->Add<Engine::Ui::CanvasGroup>();
    // Each text in the part that brings it in, as the window lays them out.
    for (const auto& [part, text] :
         {std::pair{"titlePart", "title"}, {"levelPart", "level"}, {"rewardPart", "reward"}})
      root_->AddChild(part).AddChild(text).Add<Engine::Ui::Text>();
    root_->AddChild("clickToContinue").Add<Engine::Ui::Text>();
    Engine::Ui::Element& background = root_->AddChild("background");
    background.Add<Engine::Ui::Image>();
    background.Add<Engine::Ui::Button>();
    AccountLevelUpView::Settings settings;
    for (const auto& [name, delay] : {std::pair{"partA", 0.0f}, {"partB", 0.2f}, {"partC", 0.4f}}) {
      root_->AddChild(name).Add<Engine::Ui::CanvasGroup>();
      settings.appearingElements.push_back({name, 0.3f, 0.5f, delay});
    }
    settings.titleTextLocalizeKey = "Level {0} reached";
    // The last part starts at 0.4 s and takes 0.3 s, so the entrance ends at 0.7 s; with this
    // extra wait the view can close from 1.1 s on.
    settings.afterWindowAnimDelay = 0.4f;
    // The reward function gives ten per level, so level 5 has to show 50.
    view_.Init(*root_, settings,
               {scenic_.tweens, nullptr, scenic_.inputLock, [](int32_t level) { return level * 10; }});
    // With a time scale of 0 anything that ran on game time would never move, so each change seen
    // below has to come from unscaled time.
    scenic_.world.GetTime().SetTimeScale(0.0f);
  }

  [[nodiscard]] std::string Text(const char* name) const {
    return root_->Find(name)->Get<Engine::Ui::Text>()->Value();
  }
  [[nodiscard]] float PartAlpha(const char* name) const {
    return root_->Find(name)->Get<Engine::Ui::CanvasGroup>()->Alpha();
  }

  // Members are destroyed in reverse order, so the view goes before the world whose tweens and
  // input lock it was given. Keep this one declared first.
  Tests::ScenicTestWorld scenic_;
  Engine::Ui::Element* root_ = nullptr;
  AccountLevelUpView view_;
  int closed_ = 0;
};

TEST_F(AccountLevelUpViewTest,
       ThePartsComeInOneByOneAndTheViewClosesOnlyAfterTheEntranceWhateverTheTimeScale) {
  view_.Show(5, [this] { ++closed_; });
  EXPECT_EQ(Text("titlePart/title"), "Level 5 reached");
  EXPECT_EQ(Text("levelPart/level"), "5");
  EXPECT_EQ(Text("rewardPart/reward"), "<sprite name=Gold> 50");
  EXPECT_TRUE(scenic_.inputLock->IsBlocked());

  // Staged appearance: (time, alpha of A, B, C) with A 0..0.3, B 0.2..0.5, C 0.4..0.7.
  const struct {
    double at;
    bool aStarted, bStarted, cStarted, aDone;
  } stages[] = {
      {0.1, true, false, false, false}, {0.3, true, true, false, true}, {0.45, true, true, true, true}};
  double now = 0.0;
  for (const auto& stage : stages) {
    // The table holds absolute times while Advance takes a step, so the time already passed is
    // subtracted: 0.1, then 0.2, then 0.15.
    scenic_.loop.Advance(stage.at - now);
    now = stage.at;
    SCOPED_TRACE(stage.at);
    EXPECT_EQ(PartAlpha("partA") > 0.0f, stage.aStarted);
    EXPECT_EQ(PartAlpha("partB") > 0.0f, stage.bStarted);
    EXPECT_EQ(PartAlpha("partC") > 0.0f, stage.cStarted);
    EXPECT_EQ(PartAlpha("partA") >= 0.999f, stage.aDone);
  }

  // The close becomes possible 0.7 + 0.4 s after the show; back before that does nothing.
  scenic_.loop.Advance(1.05 - now);
  // 1.05 s is just short of the 1.1 s limit; the next step of 0.1 s reaches 1.15 s and passes it.
  view_.OnBack();
  EXPECT_FALSE(view_.CanClose());
  EXPECT_TRUE(scenic_.inputLock->IsBlocked());
  scenic_.loop.Advance(0.1);
  EXPECT_TRUE(view_.CanClose());
  EXPECT_FALSE(scenic_.inputLock->IsBlocked());

  view_.OnBack();
  view_.Hide();  // a second close while hiding is ignored
  EXPECT_EQ(closed_, 0) << "the hide runs first";
  scenic_.loop.Advance(0.5);
  EXPECT_EQ(closed_, 1);
  EXPECT_FALSE(view_.IsShown());
}

// At 0.2 s the first part is still fading in. Hiding then must release the input at once, still
// report the close one time, and leave nothing behind that disturbs the next show.
TEST_F(AccountLevelUpViewTest, AViewHiddenMidEntranceReleasesTheInputAndCanShowTheNextLevel) {
  view_.Show(2, [this] { ++closed_; });
  scenic_.loop.Advance(0.2);
  root_->Find("background")->Get<Engine::Ui::Button>()->SetInteractable(true);
  view_.Hide();
  EXPECT_FALSE(scenic_.inputLock->IsBlocked());
  scenic_.loop.Advance(0.5);
  EXPECT_EQ(closed_, 1);

  view_.Show(3, [this] { ++closed_; });
  EXPECT_EQ(Text("levelPart/level"), "3");
  // The alpha is read before any time passes, so the second show itself has to reset the parts to
  // transparent.
  EXPECT_EQ(PartAlpha("partC"), 0.0f) << "the entrance plays again";
  scenic_.loop.Advance(1.2);
  EXPECT_TRUE(view_.CanClose());
}

// A key without {0} cannot take the level. One that asks for a missing argument, {1}, has to come
// out as written and not fail.
TEST(AccountLevelUpTitle, AFormatThatDoesNotTakeTheLevelIsShownUnformatted) {
  for (const auto& [key, shown] :
       {std::pair{"Level {0}!", "Level 7!"}, {"Level {1}!", "Level {1}!"}, {"Level", "Level"}}) {
    AccountLevelUpView view;
    Engine::Ui::Element root("Account");
    AccountLevelUpView::Settings settings;
    settings.titleTextLocalizeKey = key;
    // The empty services and the bare root are enough here, because only the title text is asked
    // for and the view is never shown.
    view.Init(root, settings, {});
    EXPECT_EQ(view.Title(7), shown) << key;
  }
}

}  // namespace
