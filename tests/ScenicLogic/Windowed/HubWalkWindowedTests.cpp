// The walk between battles played in the packed game in a window: the headless walk's save set, script and
// checks, its presses sent as SDL mouse clicks (or, where the script says so, finger taps) at the pixels of
// their buttons and its wheel turns as the mouse wheel over their lists. Where a check reads a window, the
// frame is saved and the window's main colours are checked. The window's walk ends before the hero walks
// on through the stage (the stick's steps); the game quits there and starts again from its saves, which
// hold everything it had.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../Scripted/HubWalk.h"
#include "Common/Math/Color.h"
#include "InputScript.h"
#include "PixelChecks.h"
#include "SdlEvents.h"
#include "WindowedGame.h"
#include "WindowedGameTest.h"

namespace TW::RH::Tests {
namespace {

namespace Walk = Scripted::HubWalk;
using Common::Vector2;
using Json = nlohmann::ordered_json;

// The first start's script runs to here: its next step puts the hero on the move.
constexpr double kWindowedWalkEnds = 115.0;

// A colour a window shows: at `offset` pixels from the centre of the element at `path`.
struct ShotColour {
  std::string what;
  std::string path;
  Vector2 offset;
  const char* colour;
};

// The frame saved as `file` when the check named `check` reads its window, and the colours seen in it.
struct WalkShot {
  std::string file;
  std::vector<ShotColour> colours;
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
      {"the dismantle window shows the refund", {"inventory-dismantle.png", {}}},
      {"three revolvers merged into the heavy ones", {"fusion-success.png", {}}},
      {"the hero's upgrade panel asks its price",
       {"heroes-upgrade.png",
        {{"the hero in his blue skin", std::string(Walk::kHeroes) + "/upgrade/heroView", {0, 0}, "#3373FFFF"},
         {"the green upgrade button", std::string(Walk::kHeroes) + "/upgrade/upgradeButton", {-90, 0}, "#3FA34DFF"},
         {"the blue close button", std::string(Walk::kHeroes) + "/upgrade/closeButton", {-60, 0}, "#3F6FC4FF"}}}},
      {"the gold skin is offered at the store's price", {"heroes-gold-skin.png", {}}},
      {"the frost card is worn in the deck's first place", {"tarot-deck.png", {}}},
      {"the free chest opened with its prizes", {"shop-free-chest.png", {}}},
      {"before the coin packs",
       {"shop-coin-packs.png",
        {{"the shop's dark panel", std::string(Walk::kShop) + "/Panel/title", {0, -30}, "#262A36FF"}}}},
      {"the HUD's rewarded offer opened the free currency window", {"free-currency.png", {}}},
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

  // Plays `start`'s script from the moment the hub is ready up to `until` seconds, each check due by then
  // at its moment, its shot taken where it has one.
  void PlayStart(const Walk::WalkStart& start, double until) {
    const InputScript script = InputScript::Load(Walk::Fixtures() / start.script);
    ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
    Engine::Ui::UiTestDriver driver(host_->Ui());
    InputScriptHooks hooks = Walk::HooksOf(*host_, *loop_);
    hooks.pointer = [this](const InputScriptStep& step) { Gesture(step); };
    InputScriptPlayer player(script, host_->InputAxes(), driver, std::move(hooks));
    const Walk::WalkView view{*host_, Engine::Ui::UiTestDriver(host_->Ui())};
    size_t nextCheck = 0;
    for (frame_ = 0; frame_ * loop_->FrameSeconds() < until; ++frame_) {
      const double seconds = frame_ * loop_->FrameSeconds();
      while (nextCheck < start.checks.size() && start.checks[nextCheck].at <= seconds + 1e-6) {
        const Walk::WalkCheck& check = start.checks[nextCheck++];
        SCOPED_TRACE(start.script + " at " + std::to_string(check.at) + " s: " + check.name);
        (void)check.read(view);
        LookAt(check.name);
      }
      player.Play(seconds);
      PushDue();
      loop_->Step();
    }
  }

 private:
  // The script's pointer step as SDL events: pushed now, its later moves and release on the frames after.
  void Gesture(const InputScriptStep& step) {
    const Vector2 pixel = PixelOf(step.path);
    const Vector2 screen{static_cast<float>(kGameWidth), static_cast<float>(kGameHeight)};
    const auto touch = [step, screen](Uint32 finger, Uint32 mouse, Vector2 at) {
      if (step.finger)
        PushFinger(finger, 1, at, screen);
      else
        PushMouse(mouse, at);
    };
    switch (step.action) {
      case InputScriptAction::Press:
        if (!step.finger) PushMouse(SDL_MOUSEMOTION, pixel);
        touch(SDL_FINGERDOWN, SDL_MOUSEBUTTONDOWN, pixel);
        Later(1, [touch, pixel] { touch(SDL_FINGERUP, SDL_MOUSEBUTTONUP, pixel); });
        return;
      case InputScriptAction::Drag: {
        const auto& element = *host_->Ui().Find(step.path);
        const Vector2 to = host_->Ui().CanvasToScreen(element.WorldCenter() + step.vector);
        if (!step.finger) PushMouse(SDL_MOUSEMOTION, pixel);
        touch(SDL_FINGERDOWN, SDL_MOUSEBUTTONDOWN, pixel);
        for (int move = 1; move <= 8; ++move)
          Later(move, [touch, at = pixel + (to - pixel) * (static_cast<float>(move) / 8.0f)] {
            touch(SDL_FINGERMOTION, SDL_MOUSEMOTION, at);
          });
        Later(9, [touch, to] { touch(SDL_FINGERUP, SDL_MOUSEBUTTONUP, to); });
        return;
      }
      case InputScriptAction::Wheel:
        PushMouse(SDL_MOUSEMOTION, pixel);
        PushWheel(static_cast<int>(step.amount));
        return;
      default:
        FAIL() << "not a pointer step at " << step.at << " s";
    }
  }
  void Later(int frames, std::function<void()> push) { pending_.emplace_back(frame_ + frames, std::move(push)); }
  void PushDue() {
    std::vector<std::pair<int, std::function<void()>>> waiting;
    for (auto& [due, push] : pending_) {
      if (due <= frame_)
        push();
      else
        waiting.emplace_back(due, std::move(push));
    }
    pending_ = std::move(waiting);
  }

  // The shot of the window the check read, and its colours.
  void LookAt(const std::string& check) {
    const auto shot = WalkShots().find(check);
    if (shot == WalkShots().end()) return;
    const auto pixels = Shot(shot->second.file);
    for (const ShotColour& colour : shot->second.colours) {
      ASSERT_TRUE(Up(colour.path)) << colour.what << ": nothing shown at " << colour.path;
      const auto seen = PixelAt(pixels, PixelOf(colour.path) + colour.offset);
      EXPECT_TRUE(Near(seen, Hex(colour.colour), 16)) << colour.what << " in " << shot->second.file << ": " << Describe(seen);
    }
  }

  int frame_ = 0;
  std::vector<std::pair<int, std::function<void()>>> pending_;
};

TEST_F(HubWalkWindowed, ThePlayersClicksTapsAndWheelWalkTheHubsWindowsAndASecondStartFindsAllAgain) {
  if (!game_) return;
  const auto leftBehind = std::make_shared<Json>();
  const std::vector<Walk::WalkStart> starts = Walk::TheWalk(leftBehind);
  ASSERT_NO_FATAL_FAILURE(PlayStart(starts[0], kWindowedWalkEnds));
  const Json held = Walk::Holdings(Walk::WalkView{*host_, Engine::Ui::UiTestDriver(host_->Ui())});

  game_->Restart();
  host_ = &game_->Host();
  loop_ = &game_->Loop();
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(30);
  const Json found = Walk::Holdings(Walk::WalkView{*host_, Engine::Ui::UiTestDriver(host_->Ui())});
  EXPECT_EQ(found.dump(1), held.dump(1)) << "the saves the quit wrote";
}

}  // namespace
}  // namespace TW::RH::Tests
