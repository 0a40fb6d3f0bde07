// A press on a button that cannot be pressed now says why: the toast shows the translation of the reason's
// localisation key, so a player who taps a price he cannot pay, or an entrance still recovering, learns
// why nothing happens. An empty reason says nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "Engine/Ui/Button.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Common::UI {

// `reasonKey` is asked at each such press; the toast goes out on `bus` (none says nothing).
[[nodiscard]] inline Engine::Ui::Subscription SayWhyWhenDisabled(
    Engine::Ui::Button& button, std::shared_ptr<CoreLogic::Events::EventManager> bus,
    std::function<std::string()> reasonKey) {
  return button.OnClickDisabled().Subscribe([bus = std::move(bus), reasonKey = std::move(reasonKey)] {
    if (!bus || !reasonKey) return;
    if (std::string key = reasonKey(); !key.empty())
      bus->PushEvent(Meta::Meta_SystemMessageEvent{std::move(key)});
  });
}

// What a press on a price says when the wallet holds too little of `currency`.
[[nodiscard]] inline std::string NotEnoughKey(CoreLogic::Currency::CurrencyType currency) {
  using CoreLogic::Currency::CurrencyType;
  switch (currency) {
    case CurrencyType::Soft:
      return "Window_shop_system_soft";
    case CurrencyType::Hard:
      return "Window_shop_system_gold";
    case CurrencyType::FestivalCurrency:
      return "Window_festival_not_enough_tokens";
    default:
      return "Window_shop_system_currency";
  }
}

}  // namespace TW::RH::ScenicLogic::Common::UI
