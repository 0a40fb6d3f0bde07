// A new player's first session in a window: the headless session's script fed as SDL events (each press a
// left click, or a finger's tap, at the centre of the element at its path; the stick the game controller's
// left stick) plays the same session, and pictures of the hub with the tutorial's arrow, the battle with
// the world arrow, the results, the hub after the return and the daily quests window show their main
// colours.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "InputScript.h"
#include "PixelChecks.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/PlayedSession.h"
#include "ScenicLogic/Tutorial/TutorialPointers.h"
#include "ScenicLogic/WindowedGame.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Scripted::Session {
namespace {

// Pixels of `colour` in the square of half side `half` around `centre`.
int PixelsNear(const Platform::Sdl::Pixels& shot, Common::Vector2 centre, int half, const char* colour) {
  // Both bounds are inclusive and centred on the truncated point, so a half side of 30 covers 61
  // by 61, or 3721 pixels. Those that fall outside the picture are skipped, so a square at the
  // edge counts fewer.
  const auto expected = Hex(colour);
  int matching = 0;
  for (int y = static_cast<int>(centre.y) - half; y <= static_cast<int>(centre.y) + half; ++y)
    for (int x = static_cast<int>(centre.x) - half; x <= static_cast<int>(centre.x) + half; ++x)
      if (x >= 0 && y >= 0 && x < shot.width && y < shot.height)
        matching += Near(shot.At(x, y), expected, 40) ? 1 : 0;
  return matching;
}

TEST(PlayedSessionWindowed, TheSessionsScriptPlaysUnderSdlInputAndItsFiveScreensShowTheirColours) {
  if (!WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
  const SessionEnvironment environment;
  const ConfigurationServer server;
  // The callbacks in def hold references to the server and these settings, so both are declared
  // before the game and outlive it.
  SessionHostSettings settings(kStartMilliseconds);
  WindowedGame::Def def;
  def.title = "RH played session";
  def.width = kGameWidth;
  def.height = kGameHeight;
  def.input = true;
  def.tutorial = true;
  def.version = kVersion;
  def.prepareDataFolder = [&server](const fs::path& dataFolder) {
    PrepareFreshInstall(dataFolder);
    server.PointAt(dataFolder);
  };
  def.configureHost = [&settings](ScenicLogic::GameHostDef& host) { settings.Apply(host); };
  WindowedGame game(def);
  auto& host = game.Host();
  Engine::Ui::SpriteAtlas icons;
  LoadEverySheet(icons);
  const Engine::Ui::UiTestDriver ui(host.Ui());
  // Existence is tested first, so an element that is not built yet counts as not shown and
  // IsActive is not asked about it.
  const auto shown = [&ui](const std::string& path) { return ui.Exists(path) && ui.IsActive(path); };
  // The offsets are added before the conversion to the screen, so dx and dy are canvas units, not
  // pixels.
  const auto at = [&](const std::string& path, float dx = 0.0f, float dy = 0.0f) {
    return host.Ui().CanvasToScreen(ui.Get(path).WorldCenter() + Common::Vector2{dx, dy});
  };
  const auto pixel = [](const Platform::Sdl::Pixels& shot, Common::Vector2 where) {
    return shot.At(static_cast<int>(where.x), static_cast<int>(where.y));
  };

  // Each picture is taken at the first frame its moment holds, before the script's next press moves on.
  std::vector<Tests::ShotMoment> moments;
  moments.push_back(
      {"session-hub.png", [&] { return HubIsReady(host) && shown(kPlayArrow); },
       [&](const Platform::Sdl::Pixels& shot) {
         // 40 of the square's 3721 pixels, about one in a hundred, are enough: the count proves
         // that the arrow is there, not its shape or exact place.
         EXPECT_GT(PixelsNear(shot, at(std::string(kPlayArrow) + "/Arrow"), 30, "#FFE233FF"), 40)
             << "the yellow arrow over Play";
         EXPECT_TRUE(
             Near(pixel(shot, at(Tests::WindowPaths::MainScreen::kPlay, 100.0f)), Hex("#F2A516FF"), 24))
             << "Play";
       }});
  // Where the world arrow's ring is drawn, while the whole ring is in the window.
  const auto ringPixel = [&]() -> std::optional<Common::Vector2> {
    auto* arrow = host.World().FindObjectOfType<ScenicLogic::Tutorial::TutorialWorldArrow>();
    const auto* camera = Engine::Rendering::SceneCamera::Main(host.World());
    if (arrow == nullptr || camera == nullptr) return std::nullopt;
    const auto ring = camera->WorldToScreenPoint(arrow->arrowRenderer->GetTransform().Position(),
                                                 game.Renderer().ScreenPixels());
    // The margin is wider than the half side of 100 searched for the ring's colour, so the
    // searched square lies wholly in the window: a ring at x = 120 is searched from 20 to 220.
    constexpr float margin = 120.0f;
    if (!ring || ring->x < margin || ring->y < margin || ring->x > kGameWidth - margin ||
        ring->y > kGameHeight - margin)
      return std::nullopt;
    return ring;
  };
  moments.push_back({"session-battle.png", [&] { return ringPixel().has_value(); },
                     [&](const Platform::Sdl::Pixels& shot) {
                       // The position is worked out again and dereferenced unchecked. This relies
                       // on the check running in the same frame as the condition that found it,
                       // with no input or step between them.
                       EXPECT_GT(PixelsNear(shot, *ringPixel(), 100, "#33FF59FF"), 200)
                           << "the green ring of the world arrow";
                     }});
  const std::string finishPanel = std::string(kFinishWindow) + "/FinishView/Panel/title";
  moments.push_back(
      {"session-results.png", [&] { return shown(kFinishArrow); },
       [&](const Platform::Sdl::Pixels& shot) {
         EXPECT_GT(PixelsNear(shot, at(std::string(kFinishArrow) + "/Arrow"), 30, "#FFE233FF"), 40)
             << "the arrow on the results' tap to continue";
         EXPECT_TRUE(Near(pixel(shot, at(finishPanel, -250.0f)), Hex("#262A36FF"), 16))
             << "the results' panel: " << Describe(pixel(shot, at(finishPanel, -250.0f)));
       }});
  moments.push_back(
      {"session-hub-return.png", [&] { return FindHub(host) != nullptr && shown(kTalentsArrow); },
       [&](const Platform::Sdl::Pixels& shot) {
         EXPECT_GT(PixelsNear(shot, at(std::string(kTalentsArrow) + "/Arrow"), 30, "#FFE233FF"), 40)
             << "the arrow on the talents";
         EXPECT_TRUE(Near(pixel(shot, at(Tests::WindowPaths::MainScreen::kSideButtonsTalentsIcon)),
                          Hex("#FF8A4CFF"), 24))
             << "the talents button, unlocked";
       }});
  moments.push_back({"session-quests.png", [&] { return shown(kQuestsWindow); },
                     [&](const Platform::Sdl::Pixels& shot) {
                       EXPECT_TRUE(Near(pixel(shot, at(std::string(kQuestsWindow) + "/Panel/title", -180.0f)),
                                        Hex("#262A36FF"), 16))
                           << "the quests' panel";
                     }});

  const InputScript script = InputScript::Load(Fixtures() / "input.json");
  SdlScriptPlayer player(script, game);
  SessionSights sights(host);
  // The script's last step gets two more seconds for its effects to appear: a last step at 60 s
  // keeps the loop running up to 62 s. The script must have at least one step.
  const double end = script.Steps().back().at + 2.0;
  for (int frame = 0; frame * game.Loop().FrameSeconds() <= end; ++frame) {
    // The sights are gathered on every frame, because the comparison at the end needs things that
    // may be on screen only briefly.
    sights.Look();
    for (auto& moment : moments) {
      // A taken moment is not asked again, so a condition that holds a second time gives no second
      // picture. The moments are independent of each other: the order of the list is not enforced,
      // and two may be taken in one frame.
      if (moment.taken || !moment.holds()) continue;
      moment.taken = true;
      const auto* camera = Engine::Rendering::SceneCamera::Main(host.World());
      // A missing camera ends the whole test here, since the next line dereferences it.
      ASSERT_NE(camera, nullptr) << moment.file;
      const auto shot = DrawWorld(game.Renderer(), host.World(), host.Ui(), camera->ToCamera(), &icons);
      // Saved before the colours are checked, so a failed check still leaves its picture to look
      // at.
      EXPECT_TRUE(SaveShot(shot, "played-session", moment.file));
      // Names the picture in failures raised inside the check, whose own messages do not mention
      // the file.
      SCOPED_TRACE(moment.file);
      moment.check(shot);
    }
    // Script time is the frame number times the frame's length, not the wall clock, so a slow
    // machine does not shift the presses. It comes after the pictures, which therefore show the
    // state before this frame's input.
    player.Play(frame * game.Loop().FrameSeconds());
    settings.Step();
  }
  // A moment that never held has run none of its colour checks, so without this the test could
  // pass with a screen missing.
  for (const auto& moment : moments) EXPECT_TRUE(moment.taken) << moment.file << " never came";
  // The same session as headless.
  const nlohmann::json seen = sights.Json();
  // The arrays are compared whole and in order: a step that is skipped, repeated or out of turn
  // fails.
  EXPECT_EQ(seen["steps"], nlohmann::json({"Step_Play", "Step_Move", "Step_Enemies", "Step_LevelUp",
                                           "Step_Finish", "Step_Talent_1", "Step_Talent_2"}));
  // Only the first level-up's offer is compared, including the order of its three choices.
  EXPECT_EQ(seen["levelUpOffers"][0], nlohmann::json({"front_arrow", "strength", "multishot"}));
  EXPECT_EQ(seen["claimedQuests"], nlohmann::json({"DailyQuest_kill_monsters_10"}));
  // A missing key reads as false, so a window that was never recorded fails the expectation
  // instead of throwing.
  EXPECT_TRUE(seen.value("battlePassWindow", false));
}

}  // namespace
}  // namespace TW::RH::Tests::Scripted::Session
