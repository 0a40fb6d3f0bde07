// A badge on a button: a shown flag (its element's activity), a colour (which tints its image) and a
// change stream raised whenever the shown flag changes on a non-silent path. With a counter limit, the
// badge hides itself for `cooldown` seconds of real time once it has been counted that many times.
// Template: {"type": "Notification", "color": "Red", "counterLimit": 0, "cooldown": 0,
//  "redColor": "#E23B3BFF", "greenColor": "#3FAF5FFF"}.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "Common/Reactive/Disposable.h"
#include "Engine/Ui/Color.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/TamberWorks/NotificationIconColor.h"

namespace TamberWorks {

class Notification final : public TW::RH::Engine::Ui::Widget {
 public:
  static constexpr const char* kTypeName = "Notification";

  Notification() = default;
  // A copy keeps the authored settings and starts uncounted.
  Notification(const Notification& other);
  Notification& operator=(const Notification&) = delete;
  [[nodiscard]] std::unique_ptr<TW::RH::Engine::Ui::Widget> Clone() const override {
    return std::make_unique<Notification>(*this);
  }
  void Read(const nlohmann::json& fields) override;

  [[nodiscard]] bool IsActive() const;
  [[nodiscard]] NotificationIconColor Color() const { return color_; }
  [[nodiscard]] TW::RH::Engine::Ui::Stream<>& HasChanges() { return hasChanges_; }

  // Shows or hides the badge (a counted-out badge stays hidden); a change of the shown flag is announced.
  void SetActive(bool active);
  void SetActiveSilently(bool active);
  void SetViewColor(NotificationIconColor color);
  void SetViewColorSilently(NotificationIconColor color);
  // Counts one use; at the limit the badge hides and stays hidden for its cooldown.
  void IncrementCounter();
  [[nodiscard]] bool IsCountedOut() const { return countedOut_; }

 private:
  void Apply(bool active, bool announce);

  NotificationIconColor color_ = NotificationIconColor::Red;
  int32_t counterLimit_ = 0;
  double cooldown_ = 0.0;
  TW::RH::Engine::Ui::Color redColor_{0.89f, 0.23f, 0.23f, 1.0f};
  TW::RH::Engine::Ui::Color greenColor_{0.25f, 0.69f, 0.37f, 1.0f};
  int32_t counter_ = 0;
  bool countedOut_ = false;
  TW::RH::Engine::Ui::Stream<> hasChanges_;
  TW::RH::Common::Reactive::Disposable cooldownTimer_;
};

}  // namespace TamberWorks
