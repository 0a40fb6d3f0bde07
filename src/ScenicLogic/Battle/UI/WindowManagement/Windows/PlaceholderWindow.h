// A plain stand-in for a battle window whose own screen is not built yet: its template shows the
// window's title and a close button, so that every window request opens a window. It pauses the game
// as the real window will. Each is replaced by the real window class and template when that is built.
#pragma once

#include <array>
#include <string_view>

#include "Engine/Ui/Button.h"
#include "ScenicLogic/Battle/BattleWindow.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

namespace Detail {

inline constexpr std::string_view kPlaceholderPrefix =
    "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.PlaceholderWindow.";

// "<prefix><window name>" as a constant, the type name content uses.
template <const std::string_view& Name>
struct PlaceholderTypeName {
  static constexpr auto storage = [] {
    std::array<char, kPlaceholderPrefix.size() + Name.size()> chars{};
    size_t i = 0;
    for (const char c : kPlaceholderPrefix) chars[i++] = c;
    for (const char c : Name) chars[i++] = c;
    return chars;
  }();
  static constexpr std::string_view value{storage.data(), storage.size()};
};

}  // namespace Detail

template <class TData, bool Pauses>
class PlaceholderWindow final : public BattleWindowOf<TData> {
 public:
  static constexpr std::string_view kFullTypeName = Detail::PlaceholderTypeName<TData::kWindowName>::value;
  // The close button in the window's view.
  static constexpr std::string_view kCloseButton = "Panel/closeButton";

  [[nodiscard]] bool IsNeedToPauseGame() const override { return Pauses; }

 protected:
  void OnCreated() override {
    Engine::Ui::Element* close = this->View() ? this->View()->Find(kCloseButton) : nullptr;
    if (auto* button = close ? close->template Get<Engine::Ui::Button>() : nullptr)
      close_ = button->OnClick().Subscribe([this] { this->HideRequest(); });
  }

 private:
  Engine::Ui::Subscription close_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
