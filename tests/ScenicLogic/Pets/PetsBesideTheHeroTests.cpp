/*
 * Checks that a worn pet is shown exactly once, in the battle beside the hero and in the hub as a
 * still figure. The tests change the worn items through the bed's Equip and Unequip, which emit
 * the equipment events, then step the loop so that models can load, and count the views.
 * RecordingEffect shows which pets the battle's pet system has applied an effect to. HubHero
 * builds a second hero model in the same world, so one change of equipment reaches both the
 * battle's placement and the hub's view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/BattleLogic/Abilities/Effect.h"
#include "Engine/SceneLoader.h"
#include "PetBed.h"
#include "ScenicLogic/Battle/Player/Equipment/EquipmentPetController.h"

namespace TW::RH::Tests::Pets {
namespace {

// An ability effect that writes down what it was applied to.
class RecordingEffect final : public CL::BattleLogic::Abilities::Effect {
 public:
  [[nodiscard]] CL::BattleLogic::Abilities::EffectKind Kind() const override {
    return CL::BattleLogic::Abilities::EffectKind::AddDamage;
  }
  [[nodiscard]] std::shared_ptr<Effect> CreateInstance(
      const CL::BattleLogic::Abilities::AbilityEffectData&) const override {
    return nullptr;
  }
  // Accepts everyone, so a pet missing from the list was not reached, rather than filtered out.
  [[nodiscard]] bool IsApplicableTo(const CL::Characters::Character&) const override { return true; }
  // A holder is added on each application, even if it is listed already, so an effect applied
  // twice to one pet shows as a count of 2.
  void ApplyTo(CL::Characteristics::ICharacteristicHolder& holder) override { holders.push_back(&holder); }
  [[nodiscard]] int CountOn(const Pet::PetController* pet) const {
    int count = 0;
    for (auto* holder : holders) count += dynamic_cast<const Pet::PetController*>(holder) == pet ? 1 : 0;
    return count;
  }
  std::vector<CL::Characteristics::ICharacteristicHolder*> holders;
};

TEST(PetsBesideTheHero, AWornPetStandsAtItsAnchorAtBattleScaleAndStartsItsIdlePattern) {
  for (const bool worn : {true, false}) {
    SCOPED_TRACE(worn);
    PetBed bed(worn);
    ASSERT_NE(bed.placement, nullptr);
    EXPECT_EQ(bed.PetViews(), worn ? 1u : 0u);
    EXPECT_EQ(bed.placement->IsUseNavigation(), worn) << "the wolf follows by navigation";
    if (!worn) {
      EXPECT_EQ(bed.Left(), nullptr);
      // With nothing worn there is no pet to look at, and the checks below would use a null
      // pointer.
      continue;
    }
    Pet::PetController* pet = bed.Left();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(bed.placement->RightPet(), nullptr);
    auto* scale = pet->GetComponentInChildren<PlayerEquipment::PetScaleController>(true);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->GetTransform().LocalScale(), Vector3(1.3f));
    ASSERT_NE(pet->CurrentPattern(), nullptr);
    EXPECT_EQ(pet->CurrentPattern()->Name(), "AI/Pets/Patterns/FollowHero") << "idle first, enemies or not";
    // Carried along by his drop, it is back on the ground by its next walk.
    bed.scene.loop.Advance(2.0);
    const Vector3 anchor = bed.LeftAnchor()->Position();
    const Vector3 at = pet->GetTransform().Position();
    // It roams within 3 units of its anchor (the packed walk radius).
    EXPECT_LT(glm::length(Vector3(at.x - anchor.x, 0, at.z - anchor.z)), 3.5f);
    EXPECT_FLOAT_EQ(at.y, 0.0f) << "on the ground";
    EXPECT_EQ(pet->Data()->PlayerCharacter(), bed.view);
    EXPECT_EQ(pet->Character().get(),
              bed.session.battle->PetsSystem()->GetPet(EquipmentPlace::PetLeft).get());
  }
}

TEST(PetsBesideTheHero, TheModelsScaleIsTheHubsOrTheBattles) {
  PetBed bed;
  auto* scale = bed.Left()->GetComponentInChildren<PlayerEquipment::PetScaleController>(true);
  ASSERT_NE(scale, nullptr);
  // The hub comes first on purpose of order: the model already stands at the battle's 1.3, so
  // going to 0.8 and back makes both calls change something.
  const struct {
    bool hub;
    float expected;
  } cases[] = {{true, 0.8f}, {false, 1.3f}};
  for (const auto& c : cases) {
    scale->UpdateScale(c.hub);
    EXPECT_EQ(scale->GetTransform().LocalScale(), Vector3(c.expected)) << c.hub;
  }
}

TEST(PetsBesideTheHero, ASwapLeavesExactlyOnePetAndTheNewPetReceivesTheCurrentEffects) {
  PetBed bed;
  auto effect = std::make_shared<RecordingEffect>();
  auto& pets = *bed.session.battle->PetsSystem();
  // Added while the first pet is already present. The second pet is made later and must get the
  // effect from what the system holds.
  pets.AddEffects({effect});
  Pet::PetController* first = bed.Left();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(effect->CountOn(first), 1) << "a later effect reaches the pet present";

  bed.Unequip(EquipmentPlace::PetLeft);
  // Read without a step in between: the view has to go during the event itself, not on the next
  // frame.
  EXPECT_EQ(bed.Left(), nullptr) << "its view goes at once";
  bed.Equip(EquipmentPlace::PetLeft, WolfItem());
  // Equipped twice more before the model loads: one pet still.
  bed.Unequip(EquipmentPlace::PetLeft);
  bed.Equip(EquipmentPlace::PetLeft, WolfItem());
  // Two equips are waiting for their model by now, and the first of them was undone before it
  // loaded. If it still made its view, the count below would be 2.
  bed.scene.loop.Step(5);
  Pet::PetController* second = bed.Left();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(bed.PetViews(), 1u);
  EXPECT_EQ(effect->CountOn(second), 1) << "the effects held when it was made";

  // Another item snaps the pet back to its anchor and restarts its patterns.
  second->GetTransform().SetPosition(bed.LeftAnchor()->Position() + Vector3(2.5f, 0, 0));
  // Saved before the equip, because the patterns restart inside that call.
  const int before = second->BehaviorIndex();
  // The place is a ring's, so the pet's own item is untouched and the same view stays. Only the
  // change of equipment is felt.
  bed.Equip(EquipmentPlace::RingLeft, WolfItem());
  // Read at once: a restarted follow whose random walk point lies within a unit of the anchor ends on its
  // first frame, and the pattern's next behaviour may bring the index back to where it was.
  EXPECT_NE(second->BehaviorIndex(), before) << "the next behaviour runs";
  bed.scene.loop.Step(1);
  const Vector3 anchor = bed.LeftAnchor()->Position();
  const Vector3 at = second->GetTransform().Position();
  // The pet was put 2.5 units away and has had a single step, far too little to walk back, so a
  // distance below 0.5 means it was moved there.
  EXPECT_LT(glm::length(Vector3(at.x - anchor.x, 0, at.z - anchor.z)), 0.5f);
  EXPECT_EQ(bed.PetViews(), 1u);
}

// The hub's still figures, on a hero model of their own beside the battle.
class HubHero {
 public:
  // The steps at the end give the worn pet's model time to load, so `view` can be asked for its
  // figures right after. The bed must outlive this object, which keeps a reference to it and a
  // pointer to a model in its world.
  explicit HubHero(PetBed& bed) : bed_(bed) {
    const TW::RH::Engine::Template model{"HubHero", nlohmann::ordered_json::parse(R"({"name": "HubHero",
      "components": [
        {"type": "TW.RH.ScenicLogic.Battle.Player.Equipment.PetPositionController", "id": "anchors",
         "fields": {"_leftParent": {"ref": "left"}, "_rightParent": {"ref": "right"}}},
        {"type": "TW.RH.ScenicLogic.Battle.Player.Equipment.EquipmentPetController",
         "fields": {"battleCommonResources": "GameResources/BattleCommonResources",
                    "positionController": {"ref": "anchors"}}}],
      "children": [{"name": "Left", "id": "left", "position": {"x": -1, "y": 0, "z": 0}},
                   {"name": "Right", "id": "right", "position": {"x": 1, "y": 0, "z": 0}}]})")};
    // The template is built in memory, not read from a file. Its refs point at ids within the same
    // text: "anchors" is the position controller, "left" and "right" are the two children.
    object_ = &bed.loader->Instantiate(model);
    // Set well apart from the battle's hero, who shares this world.
    object_->GetTransform().SetPosition(Vector3(40, 0, 40));
    view = object_->GetComponent<PlayerEquipment::EquipmentPetController>();
    bed.scene.loop.Step(5);
  }
  [[nodiscard]] TW::RH::Engine::Transform* Anchor(bool left) const {
    auto* anchors = object_->GetComponent<PlayerEquipment::PetPositionController>();
    return left ? anchors->LeftParent() : anchors->RightParent();
  }
  // The wolf models shown under this hero.
  [[nodiscard]] size_t Shown() const {
    std::vector<PlayerEquipment::PetScaleController*> models;
    bed_.scene.world.FindObjectsOfType(models);
    return static_cast<size_t>(std::count_if(models.begin(), models.end(), [this](auto* model) {
      // Climbs from the model through its parents until it meets this hero or runs out. The search
      // above covers the whole scene, so the battle's own wolf turns up too and is left out here.
      for (auto* at = &model->GetTransform(); at != nullptr; at = at->Parent())
        if (at == &object_->GetTransform()) return true;
      return false;
    }));
  }
  void SetActive(bool value) { object_->SetActive(value); }
  PlayerEquipment::EquipmentPetController* view = nullptr;

 private:
  PetBed& bed_;
  TW::RH::Engine::GameObject* object_ = nullptr;
};

TEST(PetsBesideTheHeroInTheHub, AWornPetStandsStillOnItsAnchorAtTheHubsScale) {
  PetBed bed;
  HubHero hub(bed);
  ASSERT_NE(hub.view, nullptr);
  auto* shown = hub.view->LeftAsset();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(hub.view->RightAsset(), nullptr) << "nothing worn on the right";
  EXPECT_EQ(shown->GetTransform().Parent(), hub.Anchor(true));
  bed.scene.loop.Advance(1.0);
  // A second of play is enough for a pet with running patterns to wander off. The position is
  // local, so zero means exactly on the anchor.
  EXPECT_EQ(shown->GetTransform().LocalPosition(), Vector3(0.0f)) << "it stays where it was put";
  auto* scale = shown->GetComponentInChildren<PlayerEquipment::PetScaleController>(true);
  ASSERT_NE(scale, nullptr);
  EXPECT_EQ(scale->GetTransform().LocalScale(), Vector3(0.8f)) << "the hub's scale";
  // Both models show the same worn item in one world, so a scale shared between them would show up
  // here.
  EXPECT_EQ(bed.Left()
                ->GetComponentInChildren<PlayerEquipment::PetScaleController>(true)
                ->GetTransform()
                .LocalScale(),
            Vector3(1.3f))
      << "while the battle's pet keeps the battle's";
}

TEST(PetsBesideTheHeroInTheHub, SwapsWhileShownOrHiddenLeaveExactlyOneModelPerPlace) {
  PetBed bed;
  HubHero hub(bed);
  ASSERT_EQ(hub.Shown(), 1u);
  // Taken off, put on twice over before the model loads, and moved to the right.
  bed.Unequip(EquipmentPlace::PetLeft);
  EXPECT_EQ(hub.view->LeftAsset(), nullptr) << "gone at once";
  bed.Equip(EquipmentPlace::PetLeft, WolfItem());
  // Put on again without being taken off, so the bed's list now has two entries for the left
  // place. The single Unequip further down removes both, as it erases by place.
  bed.Equip(EquipmentPlace::PetLeft, WolfItem());
  bed.scene.loop.Step(5);
  EXPECT_EQ(hub.Shown(), 1u);
  ASSERT_NE(hub.view->LeftAsset(), nullptr);
  EXPECT_EQ(hub.view->LeftAsset()->GetTransform().Parent(), hub.Anchor(true));

  // Changes while the view is hidden show when it opens again.
  hub.SetActive(false);
  bed.Unequip(EquipmentPlace::PetLeft);
  bed.Equip(EquipmentPlace::PetRight, WolfItem());
  bed.scene.loop.Step(5);
  hub.SetActive(true);
  bed.scene.loop.Step(5);
  EXPECT_EQ(hub.view->LeftAsset(), nullptr);
  ASSERT_NE(hub.view->RightAsset(), nullptr);
  EXPECT_EQ(hub.view->RightAsset()->GetTransform().Parent(), hub.Anchor(false));
  // One in all: the figure on the right, with none of the left place's earlier models remaining
  // under this hero.
  EXPECT_EQ(hub.Shown(), 1u);
}

}  // namespace
}  // namespace TW::RH::Tests::Pets
