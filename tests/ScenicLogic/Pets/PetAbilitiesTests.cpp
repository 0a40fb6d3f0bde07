// A pet's ability areas, filed by their pair of kinds when the pet is injected.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Engine/ComponentRegistry.h"
#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/SceneLoader.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Abilities/PetEffectContainer.h"
#include "ScenicLogic/Battle/Entities/Pets/PetAbilitiesController.h"
#include "TempDir.h"

namespace TW::RH::Tests::Pets {
namespace {

namespace Ab = ScenicLogic::Battle::Abilities;
using ScenicLogic::Battle::Entities::Pets::PetAbilitiesController;

// A pet with two areas: a fire circle and `second` (container kind, effect kind).
Engine::GameObject* MakePet(Engine::World& world, const Tests::TempDir& content, const std::string& second) {
  // An output stream does not make missing folders, so `Templates` must exist before the file is
  // opened.
  std::filesystem::create_directories(content / "Templates");
  // The template text is cut in two around `second`, which has to be a complete JSON object: it
  // becomes the whole "fields" value of the second area. The two refs in "containers" must match
  // the ids of the children. The stream is a temporary, closed at the end of this statement, so
  // the file is fully written before the loader reads it.
  std::ofstream(content / "Templates" / "Pet.json") << R"({"name": "Pet", "components": [
      {"type": "TW.RH.ScenicLogic.Battle.Entities.Pets.PetAbilitiesController",
       "fields": {"containers": [{"ref": "circle"}, {"ref": "second"}]}}],
    "children": [
      {"name": "Circle", "id": "circle", "components": [
        {"type": "TW.RH.ScenicLogic.Battle.Abilities.PetEffectContainer",
         "fields": {"effectKind": "Fire", "_containerKind": "Circle"}}]},
      {"name": "Second", "id": "second", "components": [
        {"type": "TW.RH.ScenicLogic.Battle.Abilities.PetEffectContainer", "fields": )"
                                                    << second << "}]}]}";
  // Built on the first call and kept for the whole run, so both pets below share it, while each
  // has its own world and content folder. A component type added to the template has to be
  // registered here too.
  static Engine::ComponentRegistry registry = [] {
    Engine::ComponentRegistry made;
    made.Register<PetAbilitiesController>();
    made.Register<Ab::PetEffectContainer>();
    return made;
  }();
  Engine::Resources resources(content);
  Engine::SceneLoader loader(world, registry, resources);
  return loader.Instantiate("Pet");
}

TEST(PetAbilities, EachAreaIsFoundByItsPairOfKindsAndTwoAreasOfOnePairAreRefused) {
  {
    Engine::World world;
    const Tests::TempDir content;
    auto* pet = MakePet(world, content, R"({"effectKind": "Fire", "_containerKind": "Swords"})");
    ASSERT_NE(pet, nullptr);
    auto* abilities = pet->GetComponent<PetAbilitiesController>();
    ASSERT_NE(abilities, nullptr);
    abilities->Inject();
    const auto* circle = abilities->Find(Ab::ActiveEffectContainerKind::Circle, Ab::ActiveEffectKind::Fire);
    // Both areas have the effect Fire, so only the container kind tells them apart: a lookup by
    // effect alone would give one area for both calls.
    const auto* swords = abilities->Find(Ab::ActiveEffectContainerKind::Swords, Ab::ActiveEffectKind::Fire);
    ASSERT_NE(circle, nullptr);
    ASSERT_NE(swords, nullptr);
    EXPECT_EQ(circle->GetGameObject().Name(), "Circle");
    EXPECT_EQ(swords->GetGameObject().Name(), "Second");
    // Half a match is not enough: there is a Circle, but its effect is Fire.
    EXPECT_EQ(abilities->Find(Ab::ActiveEffectContainerKind::Circle, Ab::ActiveEffectKind::PassiveFreeze),
              nullptr);
  }
  {
    Engine::World world;
    const Tests::TempDir content;
    // Circle and Fire again, the pair the first area already holds. The pet itself is still made,
    // and the refusal comes from Inject.
    auto* pet = MakePet(world, content, R"({"effectKind": "Fire", "_containerKind": "Circle"})");
    ASSERT_NE(pet, nullptr);
    EXPECT_THROW(pet->GetComponent<PetAbilitiesController>()->Inject(), std::invalid_argument);
  }
}

}  // namespace
}  // namespace TW::RH::Tests::Pets
