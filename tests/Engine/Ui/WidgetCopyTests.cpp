/*
 * Checks what a cloned widget takes along: settings read from a template are copied, while values
 * wrapped in Fresh go back to their starting value and subscriptions stay with the original. Badge
 * is a small widget with both kinds of member, and its GoLive fills the live ones before a test
 * clones or clears. The last tests cover moving a Fresh value and registering a widget type by its
 * name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Signal.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Subscriptions.h"
#include "Engine/Ui/UiTemplate.h"
#include "Engine/Ui/Widget.h"

namespace {

using namespace TW::RH::Engine::Ui;

// A widget as the game writes them: template settings copied, what it makes once live left behind.
class Badge final : public WidgetOf<Badge> {
 public:
  static constexpr const char* kTypeName = "Badge";

  void Read(const nlohmann::json& fields) override {
    Widget::Read(fields);
    // The current label is the fallback, so a template without the key keeps it.
    label_ = fields.value("label", label_);
  }
  // Moves every Fresh member off its starting value, so that one wrongly copied shows in LooksLive
  // or Selected. Both callbacks capture this, so they count on the widget that went live.
  void GoLive(Stream<>& clicks, TW::RH::Common::Signal<>& changes) {
    service_ = std::make_shared<int>(7);
    shown_ = true;
    owner_ = &Owner();
    presses_ += 2;
    selected_ = 4;
    names_.push_back("live");
    subscriptions_.Add(clicks.Subscribe([this] { ++heard; }));
    subscriptions_.Add(changes.Connect([this] { ++heard; }));
  }
  void Forget() { subscriptions_.Clear(); }

  [[nodiscard]] const std::string& Label() const { return label_; }
  [[nodiscard]] bool LooksLive() const {
    return service_ != nullptr || shown_ || owner_ != nullptr || presses_ != 0 || !names_.empty();
  }
  [[nodiscard]] int Selected() const { return selected_; }
  // A plain member, which a copy does take; it is still 0 when the test clones.
  int heard = 0;

 private:
  std::string label_ = "none";
  Fresh<std::shared_ptr<int>> service_;
  Fresh<bool> shown_ = false;
  Fresh<Element*> owner_;
  Fresh<int> presses_;
  // A copy starts from the member's own starting value, not from zero.
  Fresh<int> selected_ = -1;
  Fresh<std::vector<std::string>> names_;
  Subscriptions subscriptions_;
};

TEST(WidgetCopies, ACopyKeepsTheTemplateSettingsAndStartsWithoutTheLiveState) {
  Element root("root");
  auto& badge = root.Add<Badge>();
  badge.Read(nlohmann::json{{"label", "gold"}});
  Stream<> clicks;
  TW::RH::Common::Signal<> changes;
  badge.GoLive(clicks, changes);

  const auto copy = root.Clone();
  auto* copied = copy->Get<Badge>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->Label(), "gold");
  EXPECT_FALSE(copied->LooksLive());
  EXPECT_EQ(copied->Selected(), -1);
  EXPECT_TRUE(badge.LooksLive());
  EXPECT_EQ(badge.Selected(), 4);

  // The original's subscriptions stay with it alone.
  clicks.Emit();
  changes.Emit();
  // One from the stream and one from the signal. Had the copy taken over the callbacks, they would
  // still point at the original and raise this count above 2.
  EXPECT_EQ(badge.heard, 2);
  EXPECT_EQ(copied->heard, 0);
}

TEST(WidgetCopies, ClearingTheHolderEndsConnectionsAndSubscriptionsAlike) {
  Element root("root");
  auto& badge = root.Add<Badge>();
  Stream<> clicks;
  TW::RH::Common::Signal<> changes;
  badge.GoLive(clicks, changes);
  badge.Forget();
  clicks.Emit();
  changes.Emit();
  EXPECT_EQ(badge.heard, 0);
  EXPECT_EQ(changes.ListenerCount(), 0u);
}

TEST(WidgetCopies, AMovedFreshValueKeepsItsValue) {
  Fresh<std::shared_ptr<int>> shared = std::make_shared<int>(3);
  Fresh<int> count = 4;
  const Fresh<std::shared_ptr<int>> movedShared(std::move(shared));
  const Fresh<int> movedCount(std::move(count));
  ASSERT_NE(movedShared, nullptr);
  EXPECT_EQ(*movedShared, 3);
  EXPECT_EQ(movedCount, 4);
}

TEST(WidgetRegistry, ATypeIsRegisteredUnderItsOwnName) {
  auto registry = WidgetRegistry::WithBuiltins();
  // An unknown name gives a null pointer, not an exception.
  EXPECT_EQ(registry.Create(Badge::kTypeName), nullptr);
  registry.Register<Badge>();
  EXPECT_NE(dynamic_cast<Badge*>(registry.Create("Badge").get()), nullptr);
  EXPECT_NE(dynamic_cast<Image*>(registry.Create("Image").get()), nullptr);
}

}  // namespace
