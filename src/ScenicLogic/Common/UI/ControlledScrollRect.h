// A scroll view that hub windows can freeze: Meta_BlockPageScrollEvent switches it off (no dragging,
// no coasting) until Meta_UnblockPageScrollEvent; blocks are not counted. Its drag steps can be handed
// to a Controller, which decides whether and when the standard handling of each step runs.
//   {"type": "ControlledScrollRect", "horizontal": true, "vertical": false, "content": "Content"}
#pragma once

#include <functional>
#include <memory>

#include "Common/Events/EventManager.h"
#include "Common/Events/Receiver.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/ScrollArea.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Common::UI {

class ControlledScrollRect final : public Engine::Ui::ScrollArea,
                                   public CoreLogic::Events::Receiver,
                                   public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "ControlledScrollRect";
  // Each step gets the pointer data and the standard handling of that step for it.
  class IScrollRectController {
   public:
    virtual ~IScrollRectController() = default;
    virtual void OnBeginDrag(const Engine::Ui::PointerEvent& e, const std::function<void()>& standard) = 0;
    virtual void OnDrag(const Engine::Ui::PointerEvent& e, const std::function<void()>& standard) = 0;
    virtual void OnEndDrag(const Engine::Ui::PointerEvent& e, const std::function<void()>& standard) = 0;
  };

  ControlledScrollRect() = default;
  // A copy listens to the bus on its own.
  ControlledScrollRect(const ControlledScrollRect&) = default;
  ~ControlledScrollRect() override;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ControlledScrollRect>(*this);
  }

  [[nodiscard]] const std::shared_ptr<IScrollRectController>& Controller() const { return controller_; }
  void SetController(std::shared_ptr<IScrollRectController> controller) {
    controller_ = std::move(controller);
  }

  // Takes the bus from the injector and listens for blocks.
  void OnAttached() override { Injection::ScenicInjector::Inject(*this); }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void BlockScroll(const Meta::Meta_BlockPageScrollEvent&) { SetEnabled(false); }
  void UnblockScroll(const Meta::Meta_UnblockPageScrollEvent&) { SetEnabled(true); }

  bool OnBeginDrag(Engine::Ui::PointerEvent& e) override;
  bool OnDrag(Engine::Ui::PointerEvent& e) override;
  bool OnEndDrag(Engine::Ui::PointerEvent& e) override;

 private:
  std::shared_ptr<IScrollRectController> controller_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
};

}  // namespace TW::RH::ScenicLogic::Common::UI
