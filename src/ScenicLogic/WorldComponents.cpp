// The component types of the chapter world that content may name: gates, home base, quest givers with
// their clips and defence waves, the enemies' quest-target look, the recurring-events character and its
// icon service, merchant spots and breakable objects.
#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/Battle/Festivals/RecurringEventController.h"
#include "ScenicLogic/Battle/RecurringEvents/RecurringEventsNPC.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectAnimation.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectController.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectSpawner.h"
#include "ScenicLogic/FeatureComponents.h"
#include "ScenicLogic/Gate.h"
#include "ScenicLogic/GateRoot.h"
#include "ScenicLogic/HomeExchangeZone.h"
#include "ScenicLogic/LocalQuests/Entities/LocalQuestSender.h"
#include "ScenicLogic/LocalQuests/Entities/LocalQuestUI.h"
#include "ScenicLogic/LocalQuests/Entities/QuestSenderAnimationController.h"
#include "ScenicLogic/LocalQuests/Entities/WaveSpawnerForLocalQuestToProtect.h"
#include "ScenicLogic/LocalQuests/LocalQuestTarget/LocalQuestTarget.h"
#include "ScenicLogic/LocalQuests/LocalQuestsController.h"
#include "ScenicLogic/ShopSpawn/ObjectSpawnAnimatorController.h"
#include "ScenicLogic/ShopSpawn/ShopSpawnController.h"
#include "ScenicLogic/ShopSpawn/ShopSpawnsController.h"

namespace TW::RH::ScenicLogic {

// Each call passes a type as template argument and no object, so the header that defines the type
// has to be included above. The function keeps nothing itself: the result is whatever the passed
// registry holds afterwards.
void RegisterWorldComponents(Engine::ComponentRegistry& registry) {
  // This controller sits in the Festivals namespace and the character on the next line in
  // RecurringEvents, so the two qualifiers differ although both belong to recurring events.
  registry.Register<Battle::Festivals::RecurringEventController>();
  registry.Register<Battle::RecurringEvents::RecurringEventsNPC>();
  registry.Register<BreakableObjects::BreakableObjectAnimation>();
  registry.Register<BreakableObjects::BreakableObjectController>();
  registry.Register<BreakableObjects::BreakableObjectSpawner>();
  registry.Register<Gate>();
  registry.Register<GateRoot>();
  registry.Register<HomeExchangeZone>();
  registry.Register<LocalQuests::LocalQuestsController>();
  registry.Register<LocalQuests::Entities::LocalQuestSender>();
  registry.Register<LocalQuests::Entities::LocalQuestUI>();
  registry.Register<LocalQuests::Entities::QuestSenderAnimationController>();
  // No include above is named after this type; it arrives through one of the other headers, so
  // removing an include that looks unrelated can break this line.
  registry.Register<LocalQuests::Entities::ExtraQuestSenderAnimationController>();
  // The name appears twice because the innermost namespace and the class share it; with one of
  // them left out, the argument would name a namespace instead of a type.
  registry.Register<LocalQuests::LocalQuestTarget::LocalQuestTarget>();
  registry.Register<LocalQuests::Entities::WaveSpawnerForLocalQuestToProtect>();
  registry.Register<ShopSpawn::ObjectSpawnAnimatorController>();
  registry.Register<ShopSpawn::ShopSpawnController>();
  registry.Register<ShopSpawn::ShopSpawnsController>();
}

}  // namespace TW::RH::ScenicLogic
