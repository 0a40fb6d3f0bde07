#include "ScenicLogic/Battle/UI/WindowManagement/Windows/PlaceholderWindow.h"

#include "ScenicLogic/Battle/Types/WindowData.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

void RegisterPlaceholderWindows(Engine::ComponentRegistry& registry) {
  // One line per window still to be built; a window built for real takes its line out.
  registry.Register<PlaceholderWindow<Types::LevelUpWindowData, true>>();
  registry.Register<PlaceholderWindow<Types::RecurringEventsAchievementsWindowData, true>>();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
