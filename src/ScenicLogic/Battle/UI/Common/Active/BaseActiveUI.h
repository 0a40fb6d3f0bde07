// Interface elements shown and hidden through one contract: IsActive reads GetActive, and setting it
// calls Show or Hide. ActiveUI simply activates and deactivates its element.
#pragma once

#include <memory>

#include "Engine/Ui/Element.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::ScenicLogic::Battle::UI::Common::Active {

class BaseActiveUI : public Engine::Ui::Widget {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
  [[nodiscard]] virtual bool GetActive() const = 0;

  [[nodiscard]] bool IsActive() const { return GetActive(); }
  void SetIsActive(bool active) {
    if (active) {
      Show();
    } else {
      Hide();
    }
  }
};

class ActiveUI : public BaseActiveUI {
 public:
  static constexpr const char* kTypeName = "ActiveUI";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ActiveUI>(*this);
  }

  void Show() override { Owner().SetActive(true); }
  void Hide() override { Owner().SetActive(false); }
  // The element's own active flag.
  [[nodiscard]] bool GetActive() const override { return Owner().ActiveSelf(); }
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Common::Active
