/*
 * Turns the sides named in a template into one call of the derived class's ApplyOffset on the
 * first tick, and gives that class the distances through Insets. The screen size and safe area are
 * kept as functions, so they are measured when Insets runs, not when they are set. A screen
 * function given through SetScreen before the first tick is kept, because the services are asked
 * only while there is none.
 */
#include "ScenicLogic/Common/UI/SafeArea/BaseSafePosition.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Common/UI/SafeArea/DeviceSafeArea.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Common::UI::SafeArea {

namespace {

// Serves both side enums, because each numbers its near side 1 and its far side 2; the casts below
// depend on that numbering. For "horizontal", "Right" matches farName and becomes 2. Names are
// case-sensitive, and an unknown one throws.
template <class Side>
Side ReadSide(const nlohmann::json& fields, const char* key, Side current, const char* nearName,
              const char* farName) {
  if (!fields.contains(key)) return current;
  const nlohmann::json& value = fields[key];
  if (!value.is_string()) throw std::invalid_argument(std::string(key) + " must be a side's name");
  const std::string name = value.get<std::string>();
  if (name == "None") return Side::None;
  if (name == nearName) return static_cast<Side>(1);
  if (name == farName) return static_cast<Side>(2);
  throw std::invalid_argument(std::string(key) + " has no side \"" + name + "\"");
}

}  // namespace

void BaseSafePosition::Read(const nlohmann::json& fields) {
  Widget::Read(fields);
  horizontal = ReadSide(fields, "horizontal", horizontal, "Left", "Right");
  vertical = ReadSide(fields, "vertical", vertical, "Top", "Bottom");
}

void BaseSafePosition::Tick(float) {
  if (started_) return;
  // Set before the work, so an exception from the injection or the offset does not make the next
  // frame try again.
  started_ = true;
  if (!screen_) Injection::ScenicInjector::Inject(*this);
  ApplyOffset(horizontal, vertical);
}

void BaseSafePosition::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  const auto ui = provider.GetService<Engine::Ui::UiSystem>();
  const auto device = provider.GetService<const DeviceSafeArea>();
  // Without an interface there is no screen to measure: nothing moves.
  if (!ui) return;
  // Held weakly: the interface owns this widget, so a strong hold would keep both alive for ever.
  const std::weak_ptr<Engine::Ui::UiSystem> weak = ui;
  screen_ = [weak] {
    const auto held = weak.lock();
    return held ? held->ScreenPixels() : TW::RH::Common::Vector2{};
  };
  // Without a device service safeArea_ stays unset, and Insets then takes the whole screen as
  // safe.
  if (device)
    safeArea_ = [weak, device] {
      const auto held = weak.lock();
      return device->For(held ? held->ScreenPixels() : TW::RH::Common::Vector2{});
    };
}

// On a 2400 by 1080 screen with a safe area at (132, 63) sized 2136 by 1017, left is 132, right
// 2400 - 2268 = 132, top 1080 - 1080 = 0 and bottom 63.
SafeAreaInsets BaseSafePosition::Insets() const {
  if (!screen_) return {};
  const TW::RH::Common::Vector2 screen = screen_();
  return SafeAreaInsets::Of(screen, safeArea_ ? safeArea_() : ScreenRect{0.0f, 0.0f, screen.x, screen.y});
}

}  // namespace TW::RH::ScenicLogic::Common::UI::SafeArea
