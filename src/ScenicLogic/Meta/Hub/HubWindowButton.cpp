#include "ScenicLogic/Meta/Hub/HubWindowButton.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "ScenicLogic/Battle/UI/WindowManagement/Windows/PlaceholderWindow.h"

namespace TW::RH::ScenicLogic::Meta::Hub {

namespace {

constexpr std::array<std::pair<std::string_view, ScreenType>, 5> kScreenNames{{
    {"Shop", ScreenType::Shop},
    {"Inventory", ScreenType::Inventory},
    {"Main", ScreenType::Main},
    {"Talents", ScreenType::Talents},
    {"Dummy", ScreenType::Dummy},
}};

}  // namespace

void HubWindowButton::Read(const nlohmann::json& fields) {
  if (const auto window = fields.find("window"); window != fields.end() && window->is_string())
    window_ = window->get<std::string>();
  if (const auto screen = fields.find("screen"); screen != fields.end() && screen->is_string()) {
    const auto name = screen->get<std::string>();
    bool known = false;
    for (const auto& [text, value] : kScreenNames) {
      if (text != name) continue;
      screen_ = value;
      known = true;
    }
    if (!known) throw std::runtime_error("HubWindowButton: \"" + name + "\" is not a hub screen");
  }
}

bool HubWindowButton::IsWindowBuilt(const Engine::Resources& resources, std::string_view window) {
  if (window.empty()) return false;
  const auto text = resources.LoadText("Windows/" + std::string(window));
  if (!text) return false;
  const auto document = nlohmann::json::parse(*text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return false;
  const auto found = document.find("window");
  if (found == document.end() || !found->is_object()) return false;
  const auto type = found->find("type");
  if (type == found->end() || !type->is_string()) return false;
  return !type->get<std::string>().starts_with(
      Battle::UI::WindowManagement::Windows::Detail::kPlaceholderPrefix);
}

}  // namespace TW::RH::ScenicLogic::Meta::Hub
