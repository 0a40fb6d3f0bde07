/*
 * Draws the console anew each frame in immediate mode: current values are read from the options,
 * and a widget the developer uses calls the matching setter at once. DebugConsole ties this to the
 * application by registering a callback with the debug windows that passes in its options, its
 * mover and the current game time. The window keeps no copy of an option's value, so a change made
 * elsewhere shows in the next frame.
 */
#include "DebugModule/DebugConsoleWindow.h"

#include <functional>
#include <string>
#include <utility>

#include <imgui.h>

#include "Common/EnumNames.h"

namespace TW::RH::Project::Scripts::Debug {

namespace {

using CoreLogic::Currency::CurrencyType;

// A number option: shows its reading; a value entered (or stepped) is written to the option.
void NumberOption(const char* label, int32_t reading, int32_t step,
                  const std::function<void(int32_t)>& write) {
  // A fresh copy each frame; typed text stays inside ImGui until Enter, so half-entered numbers
  // never reach the option.
  int value = reading;
  ImGui::SetNextItemWidth(160.0f);
  // A step of 0 hides the buttons. With a step of 1 and a reading of 7, plus writes 8, or 17 with
  // Ctrl held, as the fast step is ten times larger.
  if (ImGui::InputInt(label, &value, step, step * 10, ImGuiInputTextFlags_EnterReturnsTrue)) write(value);
}

}  // namespace

void DrawDebugConsole(DebugConsoleOptions& options, const DebugConsoleRootMover& mover, double gameSeconds) {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  if (mover.IsPinned(gameSeconds)) {
    const auto pivot = mover.Pivot();
    // The same pivot places the point on the screen and within the window, keeping the window on
    // screen: on a 1920 x 1080 display, pivot (1, 0) puts its top right corner at (1920, 0). Being
    // set every frame, it also overrides dragging.
    ImGui::SetNextWindowPos({display.x * pivot.x, display.y * pivot.y}, ImGuiCond_Always, {pivot.x, pivot.y});
  }
  // Folded to its title bar until the developer opens it: open, it covers the HUD beside it.
  ImGui::SetNextWindowCollapsed(true, ImGuiCond_Once);
  if (!ImGui::Begin("Debug console", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
    // ImGui requires End after every Begin, even when Begin returns false for a folded window.
    ImGui::End();
    return;
  }
  for (const std::string_view category : DebugConsoleOptions::kCategories) {
    const std::string name(category);
    if (!ImGui::CollapsingHeader(name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
    if (category == "Experience") {
      NumberOption("AddExperience", options.AddExperience(), 0,
                   [&](int32_t v) { options.SetAddExperience(v); });
      NumberOption("SetLevel", options.SetLevel(), DebugConsoleOptions::kSetLevelStep,
                   [&](int32_t v) { options.SetSetLevel(v); });
    } else if (category == "Currency") {
      const std::string current(Common::EnumToString(options.CurrencyType()));
      ImGui::SetNextItemWidth(160.0f);
      if (ImGui::BeginCombo("CurrencyType", current.c_str())) {
        // Offers the values from 0 to HomewardBone; a currency numbered above it would not appear
        // in the list.
        for (int32_t i = 0; i <= static_cast<int32_t>(CurrencyType::HomewardBone); ++i) {
          const auto type = static_cast<CurrencyType>(i);
          const std::string label(Common::EnumToString(type));
          if (ImGui::Selectable(label.c_str(), type == options.CurrencyType())) options.SetCurrencyType(type);
        }
        ImGui::EndCombo();
      }
      NumberOption("CurrencyValue", options.CurrencyValue(), 0,
                   [&](int32_t v) { options.SetCurrencyValue(v); });
    } else if (category == "Inventory") {
      if (ImGui::Button("AddAllItems")) options.AddAllItems();
      ImGui::SameLine();
      if (ImGui::Button("ItemsForOffers")) options.ItemsForOffers();
    } else if (category == "Time") {
      NumberOption("AddHours", options.AddHours(), 0, [&](int32_t v) { options.SetAddHours(v); });
      if (ImGui::Button("ResetTime")) options.ResetTime();
    } else {
      // This branch takes any category not named above, so a new entry in kCategories shows these
      // buttons until it gets a branch of its own.
      if (ImGui::Button("Hesoyam")) options.Hesoyam();
      ImGui::SameLine();
      if (ImGui::Button("ResetAllCurrency")) options.ResetAllCurrency();
      if (ImGui::Button("MaxHealth")) options.MaxHealth();
      ImGui::SameLine();
      if (ImGui::Button("MaxDamage")) options.MaxDamage();
    }
  }
  ImGui::End();
}

// Members are initialised in declaration order, so the options and mover exist before the drawing
// callback is registered, and the connection is destroyed before them. The callback captures this,
// which is why the class cannot be copied.
DebugConsole::DebugConsole(std::shared_ptr<CoreLogic::Container::IServiceProvider> rules,
                           Engine::Rendering::DebugWindows& windows, const Engine::Time& time,
                           Common::Vector2 pivot)
    : options_(std::move(rules)),
      mover_(pivot, time.GameTime()),
      window_(windows.Add([this, &time] { DrawDebugConsole(options_, mover_, time.GameTime()); })) {}

}  // namespace TW::RH::Project::Scripts::Debug
