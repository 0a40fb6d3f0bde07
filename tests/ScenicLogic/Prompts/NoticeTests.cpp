// The low-storage notice (shown on the first skipped save, gone for good once closed) and the update
// prompt (hidden until a newer version is required, then opening only web addresses of the last request).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/LinkOpener.h"
#include "Engine/Ui/Canvas.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/MemoryManagement/Events/MemoryManagementEvents.h"
#include "ScenicLogic/UI/UpdateGame/UpdateGameWindow.h"
#include "ScenicLogic/UI/Windows/LowStorageSpaceNotificationTrigger.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Prompts {
namespace {

namespace SL = TW::RH::ScenicLogic;
using SL::UI::UpdateGame::UpdateGameWindow;

// Keeps the addresses instead of opening them, and reports success every time, so the tests see
// exactly what would have reached the system.
struct RecordingOpener final : Engine::ILinkOpener {
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

class NoticeBed : public ::testing::Test {
 protected:
  NoticeBed() {
    tw.AddLocalization();
    // The opener is registered before Install and shared with the fixture, which lets a test read
    // the addresses the window passed on. Its member initializer has already run when this body
    // starts.
    tw.services.AddInstance<Engine::ILinkOpener>(opener);
    tw.Install();
  }
  // Wraps an address the way the update event carries it. Having no settings is a separate case,
  // tested with a null pointer.
  std::shared_ptr<const TW::RH::Settings::UpdateGameSettings> Settings(const std::string& url) {
    return std::make_shared<const TW::RH::Settings::UpdateGameSettings>(
        TW::RH::Settings::UpdateGameSettings{url});
  }

  // Runs on the real content folder, so the texts the tests expect, such as "Low storage", come
  // from the localization files there.
  ScenicTestWorld tw{ContentDir()};
  std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
};

TEST_F(NoticeBed, TheLowStorageNoticeShowsOnTheFirstSkippedSaveAndIsGoneForGoodOnceClosed) {
  const char* kNotice = "LowStorageSpaceNotificationWindow";
  // Both ways of closing get a trigger of their own, because one trigger shows its notice a single
  // time and could not serve the second pass.
  for (const bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "back key" : "close button");
    auto& trigger = tw.world.CreateGameObject("Notices")
                        .AddComponent<SL::UI::Windows::LowStorageSpaceNotificationTrigger>();
    tw.loop.Step();
    EXPECT_FALSE(tw.driver.Exists(kNotice)) << "nothing before a shortage";
    tw.bus->PushEvent(SL::MemoryManagement::Events::NotEnoughDiskSpaceToSaveState{3.0f});
    // Half a second gives the notice time to appear before the driver looks for it.
    tw.loop.Advance(0.5);
    ASSERT_TRUE(tw.driver.Exists(kNotice));
    EXPECT_TRUE(tw.driver.IsActive(kNotice));
    EXPECT_EQ(tw.driver.Text(std::string(kNotice) + "/Panel/title"), "Low storage");

    if (byBackKey) {
      tw.driver.PressBack();
    } else {
      ASSERT_TRUE(tw.driver.Click(std::string(kNotice) + "/Panel/closeButton"));
    }
    // Two frames are shorter than the exit animation and the half second below is longer, so the
    // window is seen first leaving and then gone. A longer exit would need a longer wait.
    tw.loop.Step(2);
    EXPECT_TRUE(tw.driver.Exists(kNotice)) << "the exit plays first";
    tw.loop.Advance(0.5);
    EXPECT_FALSE(tw.driver.Exists(kNotice)) << "gone once hidden";

    // Sent after the window has gone, so what holds it back is the trigger's own memory and not a
    // window that is still open.
    tw.bus->PushEvent(SL::MemoryManagement::Events::NotEnoughDiskSpaceToSaveState{1.0f});
    tw.loop.Advance(0.5);
    EXPECT_FALSE(tw.driver.Exists(kNotice)) << "a second shortage shows nothing";
    EXPECT_TRUE(trigger.Notified());
    // Takes the old trigger out before the next pass; the extra frame lets the destruction happen.
    // The reference must not be used after this.
    trigger.GetGameObject().Destroy();
    tw.loop.Step();
  }
}

TEST_F(NoticeBed, TheUpdatePromptShowsOnRequestKeepsTheLastSettingsAndOpensOnlyWebAddresses) {
  auto& prompt = tw.world.CreateGameObject("UpdateGame").AddComponent<UpdateGameWindow>();
  // The first frame builds the view. It exists from then on but stays hidden, which is why its
  // label can be read while IsShown is false.
  tw.loop.Step();
  ASSERT_NE(prompt.View(), nullptr);
  EXPECT_FALSE(prompt.IsShown());
  EXPECT_EQ(tw.driver.Text("UpdateGameWindow/Panel/openStoreButton/label"), "Update");

  // Two requests arrive with no frame between them. The prompt is already up on the next line, so
  // the event is handled inside PushEvent, and the second address replaces the first.
  tw.bus->PushEvent(SL::GameNeedsToBeUpdatedEvent{Settings("https://store.example/first")});
  tw.bus->PushEvent(SL::GameNeedsToBeUpdatedEvent{Settings("https://store.example/app?id=rh")});
  EXPECT_TRUE(prompt.IsShown());
  EXPECT_EQ(prompt.UpdateGameSettings()->updateUrl, "https://store.example/app?id=rh");
  tw.loop.Step();
  ASSERT_TRUE(tw.driver.Click("UpdateGameWindow/Panel/openStoreButton"));
  // Comparing the whole list checks two things: the address is the last one, and one click opens
  // it once.
  EXPECT_EQ(opener->opened, std::vector<std::string>{"https://store.example/app?id=rh"});
  EXPECT_TRUE(prompt.IsShown()) << "the prompt stays up";

  const struct {
    const char* url;
    bool opened;
  } cases[] = {{"HTTP://store.example/x", true},     {"javascript:alert(1)", false},
               {"file:///etc/passwd", false},        {"https://", false},
               {"https://store.example/a b", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // Cleared for every case, so the expected size is 1 or 0 and not a running total.
    opener->opened.clear();
    prompt.Show(Settings(c.url));
    prompt.OpenStoreLink();
    EXPECT_EQ(opener->opened.size(), c.opened ? 1u : 0u);
  }
  // A null replaces the settings of the last case, so the link press has no address left to work
  // with.
  prompt.Show(nullptr);
  prompt.OpenStoreLink();
  EXPECT_TRUE(opener->opened.empty()) << "no settings, nothing to open";

  // From here on the prompt reference is dead; the check goes through the driver by window name.
  prompt.GetGameObject().Destroy();
  tw.loop.Step(2);
  EXPECT_FALSE(tw.driver.Exists("UpdateGameWindow")) << "the overlay goes with its scene object";
}

}  // namespace
}  // namespace TW::RH::Tests::Prompts
