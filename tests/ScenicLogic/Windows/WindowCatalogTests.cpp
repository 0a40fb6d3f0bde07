// The window catalog of the tests: each registered window names its template's window class, and its
// request opens it on a played game, in the hub or in the chapter's world as the catalog says.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HeadlessGame.h"
#include "HubPlay.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "WindowCatalog.h"

namespace TW::RH::Tests {
namespace {

TEST(WindowCatalog, ListsEveryRegisteredWindowOnceWithTheWindowClassOfItsTemplate) {
  std::set<std::string> names;
  for (const CatalogWindow& window : WindowCatalog()) {
    SCOPED_TRACE(window.name);
    EXPECT_TRUE(names.insert(window.name).second);
    EXPECT_EQ(window.templatePath, "Windows/" + window.name);
    EXPECT_FALSE(window.windowType.empty()) << "its template names no window class";
    EXPECT_TRUE(window.request);
  }
  EXPECT_EQ(names.size(), ScenicLogic::Battle::Types::kWindowNames.size());
}

// Opens each window of `scene` in turn and closes it again.
void OpenEach(HeadlessGame& game, WindowScene scene) {
  auto& host = game.Host();
  for (const CatalogWindow& window : WindowCatalog()) {
    if (window.scene != scene) continue;
    SCOPED_TRACE(window.name);
    host.Bus()->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(window.request(host), true));
    EXPECT_TRUE(game.RunUntil([&] { return WindowIsUp(host, window); }, 120));
    host.Bus()->PushEvent(ScenicLogic::Battle::HideActiveBattleWindowEvent{});
    EXPECT_TRUE(game.RunUntil([&] { return !WindowIsUp(host, window); }, 120)) << "it never closed";
    game.Run(5);
  }
}

TEST(WindowCatalog, EachRequestOpensItsWindowInItsScene) {
  HeadlessGame game;
  ASSERT_TRUE(WaitForHub(game.Host(), [&] { game.Run(1); }));
  game.Run(30);
  OpenEach(game, WindowScene::Hub);
  game.WaitForStage(true, true);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  game.Run(60);
  OpenEach(game, WindowScene::Battle);
}

}  // namespace
}  // namespace TW::RH::Tests
