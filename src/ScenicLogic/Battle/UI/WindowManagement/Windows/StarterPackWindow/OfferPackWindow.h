// The pieces of the offer windows' template: a content block per kind of offer (its reward slots and
// its background) and the panel that asks before an offer is turned down.
//
// OfferPackWindow fields: "offerType" (the OfferType number), "slots" (path of the block's
// StarterPackRewardPanel below the block), "background" (path of the block's background below it).
// StarterPackCloseConfirm fields: "yesButton", "noButton" (paths of the buttons below the panel).
#pragma once

#include <functional>
#include <string>

#include "Common/Signal.h"
#include "CoreLogic/Offer/OfferType.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::Engine::Ui {
class Element;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow {

class StarterPackRewardPanel;

class OfferPackWindow final : public Engine::Ui::WidgetOf<OfferPackWindow> {
 public:
  static constexpr const char* kTypeName = "OfferPackWindow";

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<OfferPackWindow>& JsonFields();

  [[nodiscard]] CoreLogic::Offer::OfferType TypeOfOffer() const { return offerType_; }
  // None when the block has no panel at its path.
  [[nodiscard]] StarterPackRewardPanel* Slots() const;
  [[nodiscard]] Engine::Ui::Element* Background() const;

 private:
  CoreLogic::Offer::OfferType offerType_ = CoreLogic::Offer::OfferType::StarterPack;
  std::string slots_ = "slots";
  std::string background_ = "background";
};

class StarterPackCloseConfirm final : public Engine::Ui::WidgetOf<StarterPackCloseConfirm> {
 public:
  static constexpr const char* kTypeName = "StarterPackCloseConfirm";

  StarterPackCloseConfirm() = default;
  // A copy keeps the authored paths; its buttons are wired by its own Bind.
  StarterPackCloseConfirm(const StarterPackCloseConfirm&) = default;

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<StarterPackCloseConfirm>& JsonFields();
  // Wires the two buttons; the owner calls it once, when its tree is complete.
  void Bind();
  void ShowCloseConfirmWindow();
  // Yes: runs every callback of OnYesClickAction, then closes the panel. No: closes it.
  void OnYesClick();
  void OnNoClick();

  // What a yes does; each callback stays until its connection goes.
  Engine::Ui::Fresh<Signal<>> OnYesClickAction;

 private:
  std::string yesButton_ = "yesButton";
  std::string noButton_ = "noButton";
  Engine::Ui::Fresh<Engine::Ui::Subscription> yes_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> no_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow
