// The window request of the reward popup's window form, "RewardWindow": the bundle, whether its experience
// shows, and what to run once it is on screen. No window template of the game has that name, and nothing
// asks for it; the popup itself answers RewardPopupEvent.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "ScenicLogic/Battle/Types/IWindowData.h"

namespace TW::RH::CoreLogic::Rewards {
class RewardItems;
}

namespace TW::RH::ScenicLogic::Meta::UI {

class RewardWindowData final : public Battle::Types::IWindowData {
 public:
  static constexpr std::string_view kWindowName = "RewardWindow";

  // `onShownCallback` may be empty.
  RewardWindowData(std::shared_ptr<const CoreLogic::Rewards::RewardItems> items, bool showExperience,
                   std::function<void()> onShownCallback)
      : Items(std::move(items)),
        ShowExperience(showExperience),
        OnShownCallback(std::move(onShownCallback)) {}

  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }

  std::shared_ptr<const CoreLogic::Rewards::RewardItems> Items;
  bool ShowExperience;
  std::function<void()> OnShownCallback;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI
