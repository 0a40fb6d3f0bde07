// A scripted player for headless runs: timed stick positions and interface presses, read from a small JSON
// file and fed through the engine's input layer (the named stick axes and the interface's event system) as
// the test steps its loop.
//
//   {"steps": [
//     {"at": 1.5, "stick": [1, 0]},                    // hold the stick right from 1.5 s on
//     {"at": 3.0, "stick": [0, 0]},                    // let go
//     {"at": 4.0, "press": "BattleHud/PauseButton"}    // click the element at that path
//   ]}
//
// "at" is in seconds since the script started, never earlier than the step before; a step holds a
// "stick" (x right, y forward, each -1..1) or a "press" (a path from a root's name), not both.
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Math/Vector.h"
#include "Engine/InputAxes.h"
#include "Engine/Ui/UiTestDriver.h"

namespace TW::RH::Tests {

class InputScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct InputScriptStep {
  double at = 0.0;
  bool holdsStick = false;
  TW::RH::Common::Vector2 stick{0.0f};
  std::string press;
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
      const nlohmann::json& entry = document["steps"][i];
      const auto fail = [i](std::string_view why) {
        return InputScriptError(fmt::format("input script step {}: {}", i + 1, why));
      };
      if (!entry.is_object()) throw fail("not an object");
      for (const auto& [key, value] : entry.items())
        if (key != "at" && key != "stick" && key != "press")
          throw fail(fmt::format("unknown key \"{}\"", key));
      if (!entry.contains("at") || !entry["at"].is_number()) throw fail("\"at\" must be a number of seconds");
      InputScriptStep step;
      step.at = entry["at"].get<double>();
      if (!std::isfinite(step.at) || step.at < last) throw fail("\"at\" goes back in time");
      last = step.at;
      const bool stick = entry.contains("stick");
      const bool press = entry.contains("press");
      if (stick == press) throw fail("needs either \"stick\" or \"press\"");
      if (stick) {
        const nlohmann::json& pair = entry["stick"];
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number())
          throw fail("\"stick\" must be [x, y]");
        step.holdsStick = true;
        step.stick = {pair[0].get<float>(), pair[1].get<float>()};
        if (std::abs(step.stick.x) > 1.0f || std::abs(step.stick.y) > 1.0f)
          throw fail("\"stick\" values lie in -1..1");
      } else {
        if (!entry["press"].is_string() || entry["press"].get<std::string>().empty())
          throw fail("\"press\" must be a path");
        step.press = entry["press"].get<std::string>();
      }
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
  std::vector<InputScriptStep> steps_;
};

// Plays a script into the stick axes and the interface as time passes.
class InputScriptPlayer {
 public:
  // Neither is owned; both must outlive the player.
  InputScriptPlayer(const InputScript& script, TW::RH::Engine::InputAxes& axes,
                    TW::RH::Engine::Ui::UiTestDriver& driver)
      : script_(script), axes_(axes), driver_(driver) {}

  // Performs, in order, every step due by `seconds` since the start that has not run yet. A press that
  // finds nothing at its path, or that the interface refuses (inactive, covered, input blocked), throws
  // InputScriptError: a script that no longer fits the game must fail loudly.
  void Play(double seconds) {
    const auto& steps = script_.Steps();
    // Frame times are sums of float steps: a step due at 2.0 s runs at the frame that reaches 1.99999...
    while (next_ < steps.size() && steps[next_].at <= seconds + 1e-6) {
      const InputScriptStep& step = steps[next_++];
      if (step.holdsStick) {
        axes_.SetRaw(TW::RH::Engine::InputAxes::kStickHorizontal, step.stick.x);
        axes_.SetRaw(TW::RH::Engine::InputAxes::kStickVertical, step.stick.y);
        continue;
      }
      bool pressed = false;
      try {
        pressed = driver_.Click(step.press);
      } catch (const TW::RH::Engine::Ui::UiTestError& error) {
        throw InputScriptError(fmt::format("at {} s: {}", step.at, error.what()));
      }
      if (!pressed)
        throw InputScriptError(fmt::format("at {} s: the press on {} was refused", step.at, step.press));
    }
  }
  [[nodiscard]] bool Finished() const { return next_ == script_.Steps().size(); }

 private:
  const InputScript& script_;
  TW::RH::Engine::InputAxes& axes_;
  TW::RH::Engine::Ui::UiTestDriver& driver_;
  size_t next_ = 0;
};

}  // namespace TW::RH::Tests
