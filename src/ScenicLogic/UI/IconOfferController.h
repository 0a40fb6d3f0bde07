// The HUD's offer icon: shows the offer the offer rules put up as an icon, with its two artwork layers
// and, for an offer with a timer, its countdown; a tap opens the offer's window. It follows the offer
// rules' announcements (shown, taken down) and asks them to take the icon down when its offer is bought.
// The icon is an interface element of its own, so that hiding it leaves this controller listening.
//
// Scene fields: "iconsResources", "shopResources" (icon tables searched in that order for the artwork),
// "_iconOfferButton" (interface path of the icon, a Button), and below it "_timerText" (a Text),
// "_offerBackImage" and "_offerFrontImage" (Images).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Offer {
class OfferManager;
namespace Events {
struct ShowOfferIconEvent;
struct HideOfferIconEvent;
}  // namespace Events
}  // namespace TW::RH::CoreLogic::Offer
namespace TW::RH::CoreLogic::Shop::Events {
struct OfferBoughtEvent;
}
namespace TW::RH::Engine::Ui {
class Element;
class Image;
class UiSystem;
}  // namespace TW::RH::Engine::Ui
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}

namespace TW::RH::ScenicLogic::UI {

class IconOfferController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "ScenicLogic.UI.IconOfferController";

  // Keys: ScenicLogic/UI/UIFields.cpp
  static const Json::Fields<IconOfferController>& JsonFields();

  std::string iconsResources = "Settings/ShopIcons";
  std::string shopResources = "Settings/ItemIcons";
  std::string iconOfferButton = "BattleHud/OfferIcon";
  std::string timerText = "Timer";
  std::string offerBackImage = "Back";
  std::string offerFrontImage = "Front";

  // The countdown as hours, minutes and seconds, the hours whole (26 hours read 26:00:00); a time
  // below zero reads 00:00:00.
  [[nodiscard]] static std::string FormatTimeLeft(int64_t milliseconds);

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Construct(std::shared_ptr<CoreLogic::Offer::OfferManager> offerManager,
                 std::shared_ptr<CoreLogic::Events::EventManager> eventManager);

  // The icon as the offer rules have it now.
  void InitState();
  void ShowIconOffer(const CoreLogic::Offer::Events::ShowOfferIconEvent& e);
  void HideIconOffer(const CoreLogic::Offer::Events::HideOfferIconEvent& e);
  void TryHideIconOfferOnBought(const CoreLogic::Shop::Events::OfferBoughtEvent& e);
  void SetButtonActivity(bool active);
  // Sets the artwork of the shown offer; std::logic_error "Try init not initialized offer" without one.
  void InitButtonVisual();
  // Opens the shown offer's window over whatever window is up.
  void OnIconClicked();

  [[nodiscard]] const std::string& CurrentShowingOfferId() const { return currentShowingOfferId_; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 protected:
  void OnAwake() override;

 private:
  // Finds the icon in the interface once it is there, wires its tap and brings it to the state held.
  void Bind();
  [[nodiscard]] Engine::Ui::Element* Button() const;
  [[nodiscard]] Engine::Ui::Element* Part(const std::string& path) const;
  void SetTimerActivity(bool active);
  void SetArtwork(const std::string& imagePath, const std::string& spriteId);

  std::shared_ptr<CoreLogic::Offer::OfferManager> offerManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<GameResources::AtlasSpritesResource> icons_;
  std::shared_ptr<GameResources::AtlasSpritesResource> shopIcons_;
  std::string currentShowingOfferId_;
  bool buttonActive_ = false;
  bool timerActive_ = false;
  bool subscribed_ = false;
  std::weak_ptr<const void> boundTo_;
  Engine::Ui::Subscription click_;
};

}  // namespace TW::RH::ScenicLogic::UI
