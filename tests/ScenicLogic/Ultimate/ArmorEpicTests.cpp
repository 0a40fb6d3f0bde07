// The pulses of the epic armours on the hero of the played first stage.
#include <gtest/gtest.h>

#include "ScenicLogic/Battle/DamageEffect/ArmorEpicEffects.h"
#include "ScenicLogic/Battle/DamageEffect/EffectsBuilder.h"
#include "UltimateBed.h"

namespace TW::RH::Tests::Ultimate {
namespace {

namespace DE = SL::Battle::DamageEffect;
using CL::BattleLogic::ActiveEffects::ActiveEffectData;
using CL::BattleLogic::ActiveEffects::ActiveEffectKind;

class ArmorPulses : public ::testing::Test {
 protected:
  void SetUp() override {
    bed.LoadBattle();
    bed.StepUntilLoaded();
  }
  // The fourth armour's effect with `frequency`, started on `carrier`; its radius reaches nobody.
  std::shared_ptr<DE::ItemFourthArmorEpicEffect> Fourth(SL::Battle::Characters::CharacterController& carrier,
                                                        const char* frequency) {
    ActiveEffectData data;
    data.id_ = "fourth_armor";
    data.kind_ = ActiveEffectKind::ItemFourthArmorEpic;
    data.parameters_ =
        CL::Common::Data::ParameteredData::ParameterMap{{"radius", "0.01"}, {"frequency", frequency}};
    auto model = std::make_shared<CL::BattleLogic::ActiveEffects::ItemFourthArmorEpic>(data);
    auto effect = std::dynamic_pointer_cast<DE::ItemFourthArmorEpicEffect>(
        DE::EffectsBuilder::CreateInstance({model, &carrier}));
    effect->Run({}, {});
    return effect;
  }

  UltimateBed bed;
};

TEST_F(ArmorPulses, TheFirstPulseComesOnePeriodAfterTheStartAndFinishingStopsThem) {
  const auto effect = Fourth(*bed.view, "2");
  bed.scene.loop.Advance(1.9);
  EXPECT_EQ(effect->Pulses(), 0);
  bed.scene.loop.Advance(0.15);
  EXPECT_EQ(effect->Pulses(), 1);
  bed.scene.loop.Advance(2.0);
  EXPECT_EQ(effect->Pulses(), 2);
  effect->Finish();
  bed.scene.loop.Advance(4.0);
  EXPECT_EQ(effect->Pulses(), 2);
}

TEST_F(ArmorPulses, APeriodOfZeroPulsesOncePerFrameAndAnotherCarrierStaysInert) {
  const auto everyFrame = Fourth(*bed.view, "0");
  bed.scene.loop.Step(10);
  EXPECT_GE(everyFrame->Pulses(), 9);
  everyFrame->Finish();

  SL::Battle::Entities::Enemies::EnemyController& enemy =
      bed.Spawn(bed.Position() + TW::RH::Common::Vector3(0, 0, 30));
  const auto inert = Fourth(enemy, "1");
  bed.scene.loop.Advance(3.0);
  EXPECT_EQ(inert->Pulses(), 0);
}

}  // namespace
}  // namespace TW::RH::Tests::Ultimate
