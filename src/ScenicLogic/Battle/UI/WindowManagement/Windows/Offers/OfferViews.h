// The stat card of the offering windows: a stat's name, description and icon with a price, the hero level
// it needs and a buy button. Its buy handler is replaced on every binding, so a kept-alive window that
// binds again on each showing never piles handlers up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "CoreLogic/Currency/CurrencyType.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/GameResources/CurrencyIcons.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}  // namespace TW::RH::CoreLogic::Events
namespace TW::RH::Engine::Ui {
class Button;
class Image;
class Text;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers {

using SelectionHandler = std::function<void(const std::string&)>;

template <class W>
[[nodiscard]] W* WidgetAt(const Engine::Ui::Element* root, std::string_view path) {
  Engine::Ui::Element* element = root != nullptr ? root->Find(path) : nullptr;
  return element != nullptr ? element->Get<W>() : nullptr;
}

// The key's text; the key itself without a localisation service.
[[nodiscard]] std::string TranslateOr(const Localization::LocalizationManager* localization,
                                      std::string_view key);
// The current font's name; empty without a localisation service.
[[nodiscard]] std::string FontOf(const Localization::LocalizationManager* localization);

// Writes `value` in the current font when the label exists.
void SetLabel(Engine::Ui::Text* label, std::string value, const std::string& font);

// The currency's sprite on a stat card; empty when the icons name none for it.
[[nodiscard]] std::string CurrencySprite(const GameResources::CurrencyIcons& icons,
                                         CoreLogic::Currency::CurrencyType currency);

struct StatViewParams {
  std::string AbilityId;
  std::string Name;
  std::string Description;
  CoreLogic::Currency::CurrencyType CurrencyType = CoreLogic::Currency::CurrencyType::Soft;
  std::string Cost;
  std::string NeedLevel;
  std::string Icon;
  // The currency's sprite for this card.
  std::string CurrencyIcon;
  bool IsEnable = false;
  bool IsLocked = false;
};

// A card with "Name", "Description", "Icon", "BuyButton" (with "Cost" and "CurrencyIcon") and "Lock"
// (with "NeedLevel"), shown while the hero's level is too low.
class SelectStatView {
 public:
  explicit SelectStatView(Engine::Ui::Element& card);

  void SetParams(const StatViewParams& params, const std::string& font);
  // Only the buy state: the button can be pressed when enabled and not locked; the lock shows instead of
  // the price.
  void UpdateCostBacklight(bool enabled, bool locked);
  void SetActive(bool value) { card_->SetActive(value); }
  // Replaces the handler of the buy button; a press while it cannot be pressed says why on `bus`.
  void Bind(std::shared_ptr<CoreLogic::Events::EventManager> bus, SelectionHandler onSelected);
  // As a press of the buy button does; nothing while it cannot be pressed.
  void Select();
  [[nodiscard]] const std::string& AbilityId() const { return params_.AbilityId; }
  [[nodiscard]] const StatViewParams& Params() const { return params_; }
  [[nodiscard]] Engine::Ui::Element& Card() const { return *card_; }

 private:
  Engine::Ui::Element* card_;
  Engine::Ui::Button* buy_ = nullptr;
  Engine::Ui::Element* lock_ = nullptr;
  StatViewParams params_;
  Engine::Ui::Subscription click_;
  Engine::Ui::Subscription clickDisabled_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers
