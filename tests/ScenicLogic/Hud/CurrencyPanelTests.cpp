// The battle HUD's currency counter counting towards a changed balance, and a window's plain label of one
// currency.
#include <gtest/gtest.h>

#include <map>

#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "HudBed.h"
#include "ScenicLogic/UI/Currency/CurrencyAmountUI.h"
#include "ScenicLogic/UI/Currency/CurrencyPanel.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Hud {
namespace {

using CL::Currency::CurrencyType;
using ScenicLogic::UI::Currency::BattleCurrencyPanel;

// Writing to amounts directly changes a balance silently, as a starting state; Set also tells the
// listeners.
class FakeWallet final : public CL::Currency::ICurrencyProvider {
 public:
  [[nodiscard]] int64_t GetCurrencyAmount(CurrencyType type) const override {
    // A currency that was never set counts as 0, and the lookup adds no entry for it.
    const auto it = amounts.find(type);
    return it == amounts.end() ? 0 : it->second;
  }
  [[nodiscard]] int64_t MaxHeroProgressCurrencyAmount() const override { return 0; }
  TW::RH::Common::Signal<>& CurrencyAmountChanged() override { return changed; }
  void Set(CurrencyType type, int64_t amount) {
    // Stored before the signal goes out, because listeners read the balance back while it is being
    // emitted.
    amounts[type] = amount;
    changed.Emit();
  }

  std::map<CurrencyType, int64_t> amounts;
  TW::RH::Common::Signal<> changed;
};

class CurrencyCounter : public ::testing::Test {
 protected:
  // The HUD's tree, the wallet and the counter's path are all in place before the first loop step,
  // so the panel starts with everything it needs and shows the opening 100 without counting.
  CurrencyCounter() {
    bed.tw.ui->AddRoot(
        Engine::Ui::LoadWindowTemplate(*bed.tw.resources, "BattleHud", ScenicLogic::WidgetTypes()));
    wallet->amounts[CurrencyType::Soft] = 100;
    Engine::GameObject& object = bed.tw.world.CreateGameObject("Panel");
    panel = &object.AddComponent<BattleCurrencyPanel>();
    panel->wallet = wallet;
    panel->currencyCounterText = Tests::WindowPaths::BattleHud::kCurrencyPanelAmount;
    bed.tw.loop.Step();
  }
  [[nodiscard]] std::string Shown() const { return panel->CounterText()->Value(); }

  HudBed bed;
  std::shared_ptr<FakeWallet> wallet = std::make_shared<FakeWallet>();
  BattleCurrencyPanel* panel = nullptr;
};

// From 100 to 350 is 250, half a second at 500 a second, after a wait of 0.1 s. At 0.08 s nothing
// has moved; at 0.35 s the count has run 0.25 s and stands near 100 + 125 = 225; at 0.62 s it is
// done. The margin of 15 is 0.03 s of counting, room for whole frames.
TEST_F(CurrencyCounter, CountsFiveHundredASecondAfterATenthOfASecondEvenWhilePaused) {
  ASSERT_EQ(Shown(), "100");
  bed.tw.world.GetTime().SetTimeScale(0.0f);
  wallet->Set(CurrencyType::Soft, 350);
  bed.tw.loop.Advance(0.08);
  EXPECT_EQ(panel->ShownAmount(), 100);
  bed.tw.loop.Advance(0.27);  // 0.25 s into the count
  EXPECT_NEAR(static_cast<double>(panel->ShownAmount()), 225.0, 15.0);
  bed.tw.loop.Advance(0.27);
  EXPECT_EQ(Shown(), "350");
}

// At 500 a second a change of 10000 would take 20 s, so the one-second limit applies. After 0.6 s,
// less the 0.1 s wait, half is counted: 100 + 5000 = 5100.
TEST_F(CurrencyCounter, LargeChangesTakeOneSecondAndASecondChangeCountsOnFromTheShownAmount) {
  wallet->Set(CurrencyType::Soft, 10100);
  bed.tw.loop.Advance(0.6);  // half of the one-second count
  const int64_t halfway = panel->ShownAmount();
  EXPECT_NEAR(static_cast<double>(halfway), 5100.0, 200.0);
  wallet->Set(CurrencyType::Soft, 0);
  // Still within the new count's own wait, so the number must stand exactly where the change
  // caught it.
  bed.tw.loop.Advance(0.05);
  EXPECT_EQ(panel->ShownAmount(), halfway) << "the new count starts where the old one stood";
  // Completes 1.1 s since the change: the wait and the longest count.
  bed.tw.loop.Advance(1.05);
  EXPECT_EQ(Shown(), "0");
  wallet->Set(CurrencyType::Hard, 5);
  bed.tw.loop.Advance(0.5);
  EXPECT_EQ(Shown(), "0") << "another currency's change does nothing";
}

// A view with the label's two parts, as a window's template gives them.
struct LabelView {
  // The "authored" values mark what the template gave, so a test can tell a part the label left
  // alone from one it wrote.
  LabelView() {
    amount = &root.AddChild("Amount").Add<Engine::Ui::Text>();
    amount->SetValue("authored");
    icon = &root.AddChild("Icon").Add<Engine::Ui::Image>();
    icon->SetSprite("authored");
  }
  Engine::Ui::Element root{"View"};
  Engine::Ui::Text* amount = nullptr;
  Engine::Ui::Image* icon = nullptr;
};

ScenicLogic::UI::Currency::CurrencyAmountUI::Fields LabelFields(CurrencyType type) {
  return {type, "Amount", "Icon"};
}

TEST(CurrencyAmountLabel, ShowsTheWholeAmountAndFollowsTheWalletOnlyWhileEnabled) {
  LabelView view;
  auto wallet = std::make_shared<FakeWallet>();
  // Far beyond 32 bits, so a narrowing anywhere on the way to the text would show.
  wallet->amounts[CurrencyType::BloodEssence] = 9000000000000;
  ScenicLogic::UI::Currency::CurrencyAmountUI label(view.root, LabelFields(CurrencyType::BloodEssence), {},
                                                    wallet, nullptr);
  EXPECT_EQ(view.amount->Value(), "authored") << "nothing before it is enabled";
  label.OnEnable();
  EXPECT_EQ(view.amount->Value(), "9000000000000") << "every digit of the 64-bit amount";
  wallet->Set(CurrencyType::BloodEssence, 12);
  EXPECT_EQ(view.amount->Value(), "12");
  // Enabling twice must not listen twice: one OnDisable has to end it, or the 13 below would reach
  // the text.
  label.OnEnable();
  label.OnDisable();
  wallet->Set(CurrencyType::BloodEssence, 13);
  EXPECT_EQ(view.amount->Value(), "12") << "disabled, even after being enabled twice";
  // Enabling reads the wallet again, so the change missed while disabled appears without a new
  // signal.
  label.OnEnable();
  EXPECT_EQ(view.amount->Value(), "13");
}

TEST(CurrencyAmountLabel, TakesItsCurrencysDefaultIconOrKeepsTheAuthoredOne) {
  using ScenicLogic::GameResources::CurrencyIcons;
  using ScenicLogic::GameResources::CurrencyViewPlacement;
  // Soft lists another placement before Default, so the icon must be chosen by placement and not
  // by position. BloodEssence has no entry and keeps the template's icon.
  CurrencyIcons atlas;
  atlas.currencyResources = {{CurrencyType::Hard, {{CurrencyViewPlacement::Default, "Shop/Hard"}}},
                             {CurrencyType::Soft,
                              {{CurrencyViewPlacement::SelectStatView, "Shop/SoftCard"},
                               {CurrencyViewPlacement::Default, "Shop/Soft"}}}};
  const struct {
    CurrencyType currency;
    const char* icon;
  } cases[] = {{CurrencyType::Hard, "Shop/Hard"},
               {CurrencyType::Soft, "Shop/Soft"},
               {CurrencyType::BloodEssence, "authored"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.currency));
    LabelView view;
    // The label is never enabled here: the icon is set on construction, unlike the amount.
    ScenicLogic::UI::Currency::CurrencyAmountUI label(view.root, LabelFields(c.currency), atlas,
                                                      std::make_shared<FakeWallet>(), nullptr);
    EXPECT_EQ(view.icon->Sprite(), c.icon);
  }
}

}  // namespace
}  // namespace TW::RH::Tests::Hud
