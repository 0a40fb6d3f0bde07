// The full-screen blocker over every window while a purchase is with the store: it dims the game and
// takes every pointer press, so nothing else can be asked for until the store answers.
//
// On the template's root beside a CanvasGroup: {"type": "ModalBlockerWindow"}.
#pragma once

#include <memory>

#include "ScenicLogic/Battle/UI/WindowManagement/FlowBattleWindow.h"
#include "ScenicLogic/IAP/PurchaseScreen.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

class ModalBlockerWindow final : public Battle::UI::WindowManagement::FlowBattleWindow {
 public:
  static constexpr const char* kTypeName = "ModalBlockerWindow";
  ModalBlockerWindow() = default;
  ModalBlockerWindow(const ModalBlockerWindow&) = default;
  ModalBlockerWindow& operator=(const ModalBlockerWindow&) = delete;
  ~ModalBlockerWindow() override { UnSubscribe(); }

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ModalBlockerWindow>(*this);
  }

  void Show() { EnableView(); }
  void Hide() { DisableView(); }
  void OnModalBlockerEvent(const IAP::ModalBlockerEvent& event) { event.Shown ? Show() : Hide(); }

 protected:
  void Subscribe() override {
    if (EventManager && !EventManager->IsSubscribed<&ModalBlockerWindow::OnModalBlockerEvent>(this))
      EventManager->SubscribeTo<&ModalBlockerWindow::OnModalBlockerEvent>(this);
  }
  void UnSubscribe() override {
    if (EventManager) EventManager->UnSubscribeFrom<&ModalBlockerWindow::OnModalBlockerEvent>(this);
  }
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
