// The battle HUD's currency counter counting towards a changed balance.
#include <gtest/gtest.h>

#include <map>

#include "HudBed.h"
#include "ScenicLogic/UI/Currency/CurrencyPanel.h"

namespace TW::RH::Tests::Hud {
namespace {

using CL::Currency::CurrencyType;
using ScenicLogic::UI::Currency::BattleCurrencyPanel;

class FakeWallet final : public CL::Currency::ICurrencyProvider {
 public:
  [[nodiscard]] int64_t GetCurrencyAmount(CurrencyType type) const override {
    const auto it = amounts.find(type);
    return it == amounts.end() ? 0 : it->second;
  }
  [[nodiscard]] int64_t MaxHeroProgressCurrencyAmount() const override { return 0; }
  TW::RH::Common::Signal<>& CurrencyAmountChanged() override { return changed; }
  void Set(CurrencyType type, int64_t amount) {
    amounts[type] = amount;
    changed.Emit();
  }

  std::map<CurrencyType, int64_t> amounts;
  TW::RH::Common::Signal<> changed;
};

class CurrencyCounter : public ::testing::Test {
 protected:
  CurrencyCounter() {
    bed.tw.ui->AddRoot(
        Engine::Ui::LoadWindowTemplate(*bed.tw.resources, "BattleHud", ScenicLogic::WidgetTypes()));
    wallet->amounts[CurrencyType::Soft] = 100;
    Engine::GameObject& object = bed.tw.world.CreateGameObject("Panel");
    panel = &object.AddComponent<BattleCurrencyPanel>();
    panel->wallet = wallet;
    panel->currencyCounterText = "BattleHud/CurrencyPanel/Amount";
    bed.tw.loop.Step();
  }
  [[nodiscard]] std::string Shown() const { return panel->CounterText()->Value(); }

  HudBed bed;
  std::shared_ptr<FakeWallet> wallet = std::make_shared<FakeWallet>();
  BattleCurrencyPanel* panel = nullptr;
};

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

TEST_F(CurrencyCounter, LargeChangesTakeOneSecondAndASecondChangeCountsOnFromTheShownAmount) {
  wallet->Set(CurrencyType::Soft, 10100);
  bed.tw.loop.Advance(0.6);  // half of the one-second count
  const int64_t halfway = panel->ShownAmount();
  EXPECT_NEAR(static_cast<double>(halfway), 5100.0, 200.0);
  wallet->Set(CurrencyType::Soft, 0);
  bed.tw.loop.Advance(0.05);
  EXPECT_EQ(panel->ShownAmount(), halfway) << "the new count starts where the old one stood";
  bed.tw.loop.Advance(1.05);
  EXPECT_EQ(Shown(), "0");
  wallet->Set(CurrencyType::Hard, 5);
  bed.tw.loop.Advance(0.5);
  EXPECT_EQ(Shown(), "0") << "another currency's change does nothing";
}

}  // namespace
}  // namespace TW::RH::Tests::Hud
