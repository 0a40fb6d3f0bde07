// Copies of the game's widgets, as a template's instances are made: a copy keeps every field its template
// read (its bases' too) and nothing the original made once live (services, injection, running waits).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "CoreLogic/Container/ServiceProvider.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerTab.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Implementation/SubscriptionWindowButton.h"
#include "ScenicLogic/Battle/UI/PauseButtonsUIController.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Meta/Inventory/EquipmentLayoutController.h"
#include "ScenicLogic/Meta/Talents/TalentUpgradeAnimation.h"
#include "ScenicLogic/Meta/UI/TimerText.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicLogic/TamberWorks/Notification.h"
#include "ScenicLogic/WidgetFixture.h"

namespace TW::RH::Tests::Widgets {
namespace {

namespace SL = TW::RH::ScenicLogic;
using Engine::Ui::Element;

// The caller owns the whole tree, so a widget reached through it lives only as long as the
// returned pointer. Text that is not valid JSON throws here, before a tree exists.
std::unique_ptr<Element> FromTemplate(const std::string& json) {
  return Engine::Ui::BuildElement(nlohmann::json::parse(json), SL::WidgetTypes());
}

// Gives lookups of different widget types one signature, so a single table can hold them; the
// result is seen through the shared base, which is where Enabled() is read.
template <class T>
Engine::Ui::Widget* Find(Element& element) {
  return element.Get<T>();
}

TEST(GameWidgetCopies, ACopyKeepsTheFieldsItsBasesReadFromTheTemplate) {
  const struct {
    const char* type;
    std::function<Engine::Ui::Widget*(Element&)> find;
  } cases[] = {
      {"FakeMultiplayerTab", Find<SL::Battle::GameModes::FakeMultiplayer::UI::FakeMultiplayerTab>},
      {"SubscriptionWindowButton",
       Find<SL::Battle::UI::Controllers::BattleWindowButtons::Implementation::SubscriptionWindowButton>},
      {"Notification", Find<TamberWorks::Notification>},
      {"PauseButtonsUIController", Find<SL::Battle::UI::PauseButtonsUIController>},
      {"EquipmentLayoutController", Find<SL::Meta::Inventory::EquipmentLayoutController>},
      {"TalentUpgradeAnimation", Find<SL::Meta::Talents::TalentUpgradeAnimation>},
      {"TimerText", Find<SL::Meta::UI::TimerText>},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // For TimerText the joined text is {"name": "T", "widgets": [{"type": "TimerText", "enabled":
    // false}]}.
    const auto authored = FromTemplate(std::string(R"({"name": "T", "widgets": [{"type": ")") + c.type +
                                       R"(", "enabled": false}]})");
    // Both must hold before the copy is judged: had the template not read the field, the copy's
    // value would show nothing. They are fatal, so a failing row also ends the loop and leaves the
    // later rows unchecked.
    ASSERT_NE(c.find(*authored), nullptr);
    ASSERT_FALSE(c.find(*authored)->Enabled());
    const auto copy = authored->Clone();
    ASSERT_NE(c.find(*copy), nullptr);
    EXPECT_FALSE(c.find(*copy)->Enabled()) << "the copy lost the base's \"enabled\"";
  }
}

class GameWidgetCopy : public WidgetTest {};

TEST_F(GameWidgetCopy, ACopyOfAnInjectedWidgetIsInjectedAnewWithItsOwnServices) {
  using SL::Battle::UI::Controllers::BattleWindowButtons::Implementation::SubscriptionWindowButton;
  const auto authored = FromTemplate(R"({"name": "T", "widgets": [{"type": "SubscriptionWindowButton"}]})");
  auto& button = *authored->Get<SubscriptionWindowButton>();
  const auto provider = CoreLogic::Container::ServiceProvider::Build(scenic_.services);
  // The original is injected before it is cloned, because a copy of a widget that was never
  // injected would prove nothing by being uninjected.
  SL::Injection::ScenicInjector::InjectComponent(*provider, button);
  ASSERT_TRUE(button.IsInjected());

  const auto copy = authored->Clone();
  auto& copied = *copy->Get<SubscriptionWindowButton>();
  EXPECT_FALSE(copied.IsInjected());
  SL::Injection::ScenicInjector::InjectComponent(*provider, copied);
  EXPECT_TRUE(copied.IsInjected());
}

TEST_F(GameWidgetCopy, ACopiedUpgradePickRunsOnWhenItsTemplateStops) {
  using SL::Meta::Talents::TalentUpgradeAnimation;
  Element& root = BuildInScreen(R"({"name": "Pick", "widgets": [{"type": "TalentUpgradeAnimation"}]})");
  Element& authored = *root.Find("Pick");
  // The clone is taken before either animation is initialized and is handed to the screen's root,
  // so both run on the same loop while each has its own Initialize and callback.
  Element& copied = root.Adopt(authored.Clone());
  auto& original = *authored.Get<TalentUpgradeAnimation>();
  auto& copy = *copied.Get<TalentUpgradeAnimation>();
  original.Initialize({}, scenic_.scheduler, nullptr);
  copy.Initialize({}, scenic_.scheduler, nullptr);
  int originalFinished = 0;
  int copyFinished = 0;
  original.Play({}, CoreLogic::Talents::TalentType::Strength, [&] { ++originalFinished; });
  copy.Play({}, CoreLogic::Talents::TalentType::Strength, [&] { ++copyFinished; });
  scenic_.loop.Step();
  // Stopped only once both picks are under way: if the copy shared the original's wait, it would
  // end here too and copyFinished would stay 0.
  original.Stop();
  // Three blinks of 0.7 s each.
  for (int frame = 0; frame < 300 && copyFinished == 0; ++frame) scenic_.loop.Advance(0.05);
  // The three blinks take 2.1 s, about 42 frames of 0.05 s, while the loop allows 300 (15 s). It
  // leaves at the copy's first callback, so a pick that never finishes fails here instead of
  // hanging.
  EXPECT_EQ(copyFinished, 1);
  EXPECT_EQ(originalFinished, 0);
}

}  // namespace
}  // namespace TW::RH::Tests::Widgets
