// The energy counter's offer on the hub's upper panel: the counter, a button marked with a "+", opens a
// small box under it that buys the definitions' energy for gems or, while the day has views left, for an
// advert; a tap beside the box closes it, and so does a purchase. A press that the wallet or the day
// cannot pay is greyed and says why in a toast. What is bought flies to the counter through
// EnergyManager's purchase notifications, which the hub follows.
//
// Paths inside the counter: "" (the counter itself, a button), "Offer" (hidden at first),
// "Offer/Backdrop" (button, closes), "Offer/Panel/Hard" (button) with "Amount" and "Price",
// "Offer/Panel/Ads" (button) with "Amount" and "Label", "Offer/Panel/Views".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Stream.h"

namespace TW::RH::CoreLogic::Energy {
class EnergyManager;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::Hub {

class EnergyOffer {
 public:
  // What a press says when no view is left today.
  static constexpr std::string_view kNoViewsKey = "Window_energy_no_views";
  // What it says when no advert came.
  static constexpr std::string_view kNoAdvertKey = "Window_shop_system_connection";

  // `panel` is the energy counter's element; the offer lives as long as it does.
  EnergyOffer(Engine::Ui::Element& panel, std::shared_ptr<CoreLogic::Energy::EnergyManager> energy,
              std::shared_ptr<CoreLogic::Events::EventManager> bus,
              std::shared_ptr<Localization::LocalizationManager> localization);

  [[nodiscard]] bool IsOpen() const;
  void SetOpen(bool open);
  // The prices, amounts and views left, and which purchase can be pressed now.
  void Refresh();

 private:
  [[nodiscard]] Engine::Ui::Element* At(std::string_view path) const;
  void Subscribe(std::string_view path, std::function<void()> onClick,
                 std::function<std::string()> whyNot = {});
  void SetText(std::string_view path, const std::string& value) const;
  [[nodiscard]] std::string Translate(std::string_view key) const;
  void Say(std::string_view key) const;
  void BuyForHard();
  void BuyForAds();

  Engine::Ui::Element& panel_;
  std::weak_ptr<const void> panelLife_;
  std::shared_ptr<CoreLogic::Energy::EnergyManager> energy_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::vector<Engine::Ui::Subscription> clicks_;
  // An advert was asked for and has not answered yet.
  bool watching_ = false;
  // Cleared with the offer, so an advert answering later touches nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace TW::RH::ScenicLogic::Meta::Hub
