// A scripted player for headless runs: timed stick positions and interface gestures, and the outside
// world's answers (the device clock, the zone, the store, the ad network), read from a small JSON file and
// played as the test steps its loop.
//
//   {"steps": [
//     {"at": 1.5, "stick": [1, 0]},                          // hold the stick right from 1.5 s on
//     {"at": 3.0, "stick": [0, 0]},                          // let go
//     {"at": 4.0, "press": "BattleHud/PauseButton"},         // a click (or, with "finger": true, a tap)
//     there
//     {"at": 5.0, "drag": "Shop/Scroll", "delta": [0, 300]}, // press there, move by delta canvas units, let
//     go
//     {"at": 6.0, "wheel": "Shop/Scroll", "turns": -2},      // mouse-wheel notches over the element
//     {"at": 7.0, "back": true},                             // the back key
//     {"at": 8.0, "clock": 86400000},                        // the device clock jumps forward (ms)
//     {"at": 8.0, "zone": 600},                              // the local zone, minutes east of UTC
//     {"at": 9.0, "store": "Error"},                         // how the store answers the next purchase
//     {"at": 9.0, "ads": "HiddenWithoutReward"}              // how the ad network ends the next ad
//   ]}
//
// "at" is in seconds since the script started, never earlier than the step before; each step holds exactly
// one action. The store and ad outcomes are names the harness knows (the store's outcomes, and
// "CompletePending" for the payment left waiting); the harness checks them when it plays them. The game
// never reads these files.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Math/Vector.h"
#include "Engine/InputAxes.h"
#include "EngineTesting/Ui/UiTestDriver.h"

namespace TW::RH::Tests {

class InputScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a step does.
enum class InputScriptAction { Stick, Press, Drag, Wheel, Back, Clock, Zone, Store, Ads };

struct InputScriptStep {
  double at = 0.0;
  InputScriptAction action = InputScriptAction::Stick;
  // Stick: x right, y forward; Drag: the move in canvas units.
  TW::RH::Common::Vector2 vector{0.0f};
  // Press, Drag, Wheel: the element's path from a root's name.
  std::string path;
  // Press, Drag: by a finger rather than the mouse (a windowed run sends touch events).
  bool finger = false;
  // Wheel: notches, positive turns away from the player; Clock: milliseconds; Zone: minutes east of UTC.
  int64_t amount = 0;
  // Store, Ads: the outcome's name.
  std::string outcome;
};

// The answers of the world outside the game, played by the harness that owns the clock, the store and the
// ad network. A script step whose hook is empty fails: the harness does not play it.
struct InputScriptHooks {
  std::function<void(int64_t milliseconds)> moveClock;
  std::function<void(int32_t minutesEastOfUtc)> setZone;
  std::function<void(const std::string& outcome)> storeAnswers;
  std::function<void(const std::string& outcome)> adsAnswer;
  // A windowed run's player: plays a stick, press, drag, wheel or back step as the window's own input
  // events (a gesture only once its element is found ready for it). Without it the steps go to the stick
  // axes and through the driver to the interface.
  std::function<void(const InputScriptStep& step)> windowInput;
};

class InputScript {
 public:
  // Throws InputScriptError naming the step at fault.
  static InputScript Parse(std::string_view text) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) throw InputScriptError("the input script is not JSON");
    if (!document.is_object() || !document.contains("steps") || !document["steps"].is_array())
      throw InputScriptError("the input script has no \"steps\" list");
    InputScript script;
    double last = 0.0;
    for (size_t i = 0; i < document["steps"].size(); ++i) {
      const auto fail = [i](std::string_view why) {
        return InputScriptError(fmt::format("input script step {}: {}", i + 1, why));
      };
      InputScriptStep step = ParseStep(document["steps"][i], fail);
      if (step.at < last) throw fail("\"at\" goes back in time");
      last = step.at;
      script.steps_.push_back(std::move(step));
    }
    return script;
  }
  static InputScript Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw InputScriptError("cannot read the input script " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
  }

  [[nodiscard]] const std::vector<InputScriptStep>& Steps() const { return steps_; }

 private:
  template <typename Fail>
  static InputScriptStep ParseStep(const nlohmann::json& entry, const Fail& fail) {
    static constexpr std::array<std::pair<std::string_view, InputScriptAction>, 9> kActions{{
        {"stick", InputScriptAction::Stick},
        {"press", InputScriptAction::Press},
        {"drag", InputScriptAction::Drag},
        {"wheel", InputScriptAction::Wheel},
        {"back", InputScriptAction::Back},
        {"clock", InputScriptAction::Clock},
        {"zone", InputScriptAction::Zone},
        {"store", InputScriptAction::Store},
        {"ads", InputScriptAction::Ads},
    }};
    if (!entry.is_object()) throw fail("not an object");
    if (!entry.contains("at") || !entry["at"].is_number()) throw fail("\"at\" must be a number of seconds");
    InputScriptStep step;
    step.at = entry["at"].get<double>();
    if (!std::isfinite(step.at)) throw fail("\"at\" goes back in time");

    std::string_view actionKey;
    for (const auto& item : entry.items()) {
      const std::string& key = item.key();
      if (key == "at" || key == "delta" || key == "turns" || key == "finger") continue;
      const auto* known = std::find_if(kActions.begin(), kActions.end(),
                                       [&key](const auto& action) { return action.first == key; });
      if (known == kActions.end()) throw fail(fmt::format("unknown key \"{}\"", key));
      if (!actionKey.empty()) throw fail("holds more than one action");
      actionKey = known->first;
      step.action = known->second;
    }
    if (actionKey.empty()) throw fail("holds no action");
    const nlohmann::json& value = entry[std::string(actionKey)];
    const auto pathOf = [&] {
      if (!value.is_string() || value.get<std::string>().empty())
        throw fail(fmt::format("\"{}\" must be a path", actionKey));
      return value.get<std::string>();
    };
    const auto pairOf = [&](const nlohmann::json& pair, std::string_view name) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number())
        throw fail(fmt::format("\"{}\" must be [x, y]", name));
      return TW::RH::Common::Vector2{pair[0].get<float>(), pair[1].get<float>()};
    };
    const auto integerOf = [&](const nlohmann::json& number, std::string_view name) {
      if (!number.is_number_integer()) throw fail(fmt::format("\"{}\" must be a whole number", name));
      return number.get<int64_t>();
    };
    const bool gesture = step.action == InputScriptAction::Press || step.action == InputScriptAction::Drag;
    if (entry.contains("delta") != (step.action == InputScriptAction::Drag))
      throw fail("\"delta\" belongs to a drag, and a drag needs it");
    if (entry.contains("turns") != (step.action == InputScriptAction::Wheel))
      throw fail("\"turns\" belongs to a wheel step, and a wheel step needs it");
    if (entry.contains("finger") && (!gesture || !entry["finger"].is_boolean()))
      throw fail("\"finger\" is true or false, on a press or a drag");
    step.finger = entry.value("finger", false);

    switch (step.action) {
      case InputScriptAction::Stick:
        step.vector = pairOf(value, "stick");
        if (std::abs(step.vector.x) > 1.0f || std::abs(step.vector.y) > 1.0f)
          throw fail("\"stick\" values lie in -1..1");
        break;
      case InputScriptAction::Press:
        step.path = pathOf();
        break;
      case InputScriptAction::Drag:
        step.path = pathOf();
        step.vector = pairOf(entry["delta"], "delta");
        break;
      case InputScriptAction::Wheel:
        step.path = pathOf();
        step.amount = integerOf(entry["turns"], "turns");
        if (step.amount == 0) throw fail("\"turns\" must not be 0");
        break;
      case InputScriptAction::Back:
        if (value != true) throw fail("\"back\" must be true");
        break;
      case InputScriptAction::Clock:
        step.amount = integerOf(value, "clock");
        if (step.amount <= 0) throw fail("\"clock\" moves forward by milliseconds");
        break;
      case InputScriptAction::Zone:
        step.amount = integerOf(value, "zone");
        if (step.amount < -12 * 60 || step.amount > 14 * 60) throw fail("\"zone\" lies in -720..840 minutes");
        break;
      case InputScriptAction::Store:
      case InputScriptAction::Ads:
        if (!value.is_string() || value.get<std::string>().empty())
          throw fail(fmt::format("\"{}\" must name an outcome", actionKey));
        step.outcome = value.get<std::string>();
        break;
    }
    return step;
  }

  std::vector<InputScriptStep> steps_;
};

// Plays a script into the stick axes and the interface as time passes, and the world's steps into the
// harness's hooks.
class InputScriptPlayer {
 public:
  // None is owned; all must outlive the player.
  InputScriptPlayer(const InputScript& script, TW::RH::Engine::InputAxes& axes,
                    TW::RH::Engine::Ui::UiTestDriver& driver, InputScriptHooks hooks = {})
      : script_(script), axes_(axes), driver_(driver), hooks_(std::move(hooks)) {}

  // Performs, in order, every step due by `seconds` since the start that has not run yet. A gesture that
  // finds nothing at its path, or that the interface refuses (inactive, covered, input blocked), and a
  // world step the harness does not play, throw InputScriptError: a script that no longer fits the game
  // must fail loudly.
  void Play(double seconds) {
    const auto& steps = script_.Steps();
    // Frame times are sums of float steps: a step due at 2.0 s runs at the frame that reaches 1.99999...
    while (next_ < steps.size() && steps[next_].at <= seconds + 1e-6) {
      const InputScriptStep& step = steps[next_++];
      try {
        Perform(step);
      } catch (const TW::RH::Engine::Ui::UiTestError& error) {
        throw InputScriptError(fmt::format("at {} s: {}", step.at, error.what()));
      }
    }
  }
  [[nodiscard]] bool Finished() const { return next_ == script_.Steps().size(); }

 private:
  void Perform(const InputScriptStep& step) {
    const auto refused = [&step](std::string_view what) {
      return InputScriptError(fmt::format("at {} s: the {} on {} was refused", step.at, what, step.path));
    };
    const auto hook = [&step](const auto& function, std::string_view what) -> const auto& {
      if (!function)
        throw InputScriptError(fmt::format("at {} s: this run does not play {} steps", step.at, what));
      return function;
    };
    switch (step.action) {
      case InputScriptAction::Stick:
        if (hooks_.windowInput) return hooks_.windowInput(step);
        axes_.SetRaw(TW::RH::Engine::InputAxes::kStickHorizontal, step.vector.x);
        axes_.SetRaw(TW::RH::Engine::InputAxes::kStickVertical, step.vector.y);
        return;
      case InputScriptAction::Press:
        if (!driver_.TakesPointer(step.path)) throw refused("press (something else takes the pointer there)");
        if (hooks_.windowInput) return hooks_.windowInput(step);
        if (!driver_.Click(step.path)) throw refused("press");
        return;
      case InputScriptAction::Drag:
        if (!driver_.TakesPointer(step.path)) throw refused("drag (something else takes the pointer there)");
        if (hooks_.windowInput) return hooks_.windowInput(step);
        if (!driver_.Drag(step.path, step.vector)) throw refused("drag");
        return;
      case InputScriptAction::Wheel:
        if (hooks_.windowInput) {
          if (!driver_.Exists(step.path) || !driver_.IsActive(step.path)) throw refused("wheel");
          return hooks_.windowInput(step);
        }
        if (!driver_.Wheel(step.path, static_cast<int>(step.amount))) throw refused("wheel");
        return;
      case InputScriptAction::Back:
        if (hooks_.windowInput) return hooks_.windowInput(step);
        driver_.PressBack();
        return;
      case InputScriptAction::Clock:
        hook(hooks_.moveClock, "clock")(step.amount);
        return;
      case InputScriptAction::Zone:
        hook(hooks_.setZone, "zone")(static_cast<int32_t>(step.amount));
        return;
      case InputScriptAction::Store:
        hook(hooks_.storeAnswers, "store")(step.outcome);
        return;
      case InputScriptAction::Ads:
        hook(hooks_.adsAnswer, "ads")(step.outcome);
        return;
    }
  }

  const InputScript& script_;
  TW::RH::Engine::InputAxes& axes_;
  TW::RH::Engine::Ui::UiTestDriver& driver_;
  InputScriptHooks hooks_;
  size_t next_ = 0;
};

}  // namespace TW::RH::Tests
