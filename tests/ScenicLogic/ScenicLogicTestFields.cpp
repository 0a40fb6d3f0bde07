// The field lists of the records these tests make of their own, compiled apart from the tests that use them.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/EffectsBed.h"

namespace TW::RH::Tests::DamageEffects {

const TW::RH::Common::Json::Fields<TestCharacterView>& TestCharacterView::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<TestCharacterView>(
      SL::Battle::Characters::CharacterController::JsonFields(), Field("enemy", &TestCharacterView::enemy));
  return fields;
}

}  // namespace TW::RH::Tests::DamageEffects
