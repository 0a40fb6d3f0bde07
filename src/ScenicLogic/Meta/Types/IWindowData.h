// The hub's own window data, apart from the window system's: a window named by its template. It is what
// Meta_ShowWindowEvent and Meta_HideWindowEvent carry.
#pragma once

#include <string_view>

namespace TW::RH::ScenicLogic::Meta::Types {

class IWindowData {
 public:
  virtual ~IWindowData() = default;
  [[nodiscard]] virtual std::string_view WindowName() const = 0;
};

class StarterPackWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "StarterPackWindow";
  [[nodiscard]] std::string_view WindowName() const override { return kWindowName; }

  // The one shared instance, made on first use and never changed.
  [[nodiscard]] static const StarterPackWindowData& Default() {
    static const StarterPackWindowData instance;
    return instance;
  }
};

}  // namespace TW::RH::ScenicLogic::Meta::Types
