/*
 * Keeps which skins are bought and which have been seen, one entry per skin in state_, next to the
 * fixed definitions in skinsData_. Store purchases and rewards both end in TryClaimSkin, which
 * marks the entry and saves; only the purchase path raises SkinBoughtEvent. HeroesManager is asked
 * whether a skin is a default one and whether its hero is owned. The skin a hero wears is not kept
 * here but in HeroesManager's state. OnStateLoaded adds the missing entries, and a skin without an
 * entry can be neither claimed nor marked as seen.
 */
#include "CoreLogic/Heroes/HeroesSkinsManager.h"

#include <fmt/format.h>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Heroes/Events/HeroesEvents.h"
#include "CoreLogic/Heroes/HeroesManager.h"

namespace TW::RH::CoreLogic::Heroes {

// The hero manager and the store are only stored here and looked up when a method calls Value().
HeroesSkinsManager::HeroesSkinsManager(std::shared_ptr<StateLoading::IStateProvider> state,
                                       std::shared_ptr<ILog> log,
                                       std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                       std::shared_ptr<const Data::SkinsCommonData> skinsData,
                                       Container::LazyDependency<HeroesManager> heroes,
                                       Container::LazyDependency<Shop::IIapManager> store)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      skinsData_(std::move(skinsData)),
      heroes_(std::move(heroes)),
      store_(std::move(store)) {}

HeroesSkinsManager::~HeroesSkinsManager() = default;

void HeroesSkinsManager::OnStateLoaded() {
  const auto heroes = heroes_.Value();
  for (const auto& [id, skin] : skinsData_->HeroesSkins()) {
    // Existing entries keep their flags, so loading never takes back a purchase.
    if (state_->SkinStatesById.contains(id)) continue;
    // A default skin starts with both flags true, so it needs no purchase. Without a hero manager
    // a new entry starts with both false.
    const bool isDefault = heroes && heroes->IsDefaultSkin(skin);
    state_->SkinStatesById.insert_or_assign(id, SkinState{id, isDefault, isDefault});
  }
}

const SkinState* HeroesSkinsManager::FindState(const std::string& id) const {
  const auto it = state_->SkinStatesById.find(id);
  return it == state_->SkinStatesById.end() ? nullptr : &it->second;
}

// An unknown skin, or one whose hero is not owned, ends the call silently. Once these checks pass,
// a missing store is answered with SkinBoughtEvent and false.
void HeroesSkinsManager::BuySkin(const std::string& id) {
  const auto* skin = GetSkinData(id);
  if (!skin) return;
  const auto heroes = heroes_.Value();
  const auto* hero = heroes ? heroes->GetHeroState(skin->TargetHeroId) : nullptr;
  if (!hero || !hero->IsBought) return;
  const auto store = store_.Value();
  if (!store) {
    Debug::LogError(fmt::format("No store: skin {0} cannot be bought", id));
    PushEvent(Events::SkinBoughtEvent{skin->TargetHeroId, id, false});
    return;
  }
  // The callback keeps a pointer to the definition, which skinsData_ holds for as long as the
  // manager lives; alive is therefore checked before skin or this is used.
  store->Purchase(*skin, [this, alive = std::weak_ptr<int>(alive_), skin](const Shop::IapResult& result) {
    if (alive.expired()) return;
    // The claim is tried only after a successful payment, and the event reports true only if the
    // entry was also found and marked.
    const bool claimed = result.IsSuccess() && TryClaimSkin(skin->ID());
    PushEvent(Events::SkinBoughtEvent{skin->TargetHeroId, skin->ID(), claimed});
  });
}

// Returns true for a skin already bought as well, and saves again; false means only that the skin
// has no entry.
bool HeroesSkinsManager::TryClaimSkin(const std::string& id) {
  const auto it = state_->SkinStatesById.find(id);
  if (it == state_->SkinStatesById.end()) return false;
  it->second.IsBought = true;
  Save();
  return true;
}

void HeroesSkinsManager::ApplyReward(const std::vector<std::string>& skinsId) {
  // Ids without an entry are skipped, and each claimed skin makes its own Save call.
  for (const auto& id : skinsId) TryClaimSkin(id);
}

bool HeroesSkinsManager::IsBought(const std::string& id) const {
  const auto* skin = FindState(id);
  // A skin without an entry reads as not bought.
  return skin && skin->IsBought;
}

bool HeroesSkinsManager::IsDiscovered(const std::string& id) const {
  const auto* skin = FindState(id);
  return skin && skin->IsDiscovered;
}

// Repeated calls for the same skin save and raise the event again, since the old flag is not
// checked.
void HeroesSkinsManager::OnSkinDiscovered(const std::string& id) {
  const auto it = state_->SkinStatesById.find(id);
  if (it == state_->SkinStatesById.end()) return;
  it->second.IsDiscovered = true;
  Save();
  PushEvent(Events::SkinDiscoveredEvent{id});
}

bool HeroesSkinsManager::AreNewSkinsAvailableForHero(const std::string& heroId) const {
  const auto* skins = GetSkinsByHeroId(heroId);
  if (!skins) return false;
  for (const auto& id : *skins) {
    const auto* skin = FindState(id);
    // A skin without an entry does not count as new; one unseen skin is enough, bought or not.
    if (skin && !skin->IsDiscovered) return true;
  }
  return false;
}

bool HeroesSkinsManager::AreAnyNewSkinsAvailableForHeroes() const {
  for (const auto& [heroId, skins] : skinsData_->SkinsByHeroId()) {
    if (AreNewSkinsAvailableForHero(heroId)) return true;
  }
  return false;
}

// Null means the hero has no skin list in the definitions, so callers must test it before use.
const std::vector<std::string>* HeroesSkinsManager::GetSkinsByHeroId(const std::string& heroId) const {
  const auto it = skinsData_->SkinsByHeroId().find(heroId);
  return it == skinsData_->SkinsByHeroId().end() ? nullptr : &it->second;
}

// Counts the configured skins, whether or not they are bought.
int32_t HeroesSkinsManager::GetHeroSkinsCount(const std::string& heroId) const {
  const auto* skins = GetSkinsByHeroId(heroId);
  return skins ? static_cast<int32_t>(skins->size()) : 0;
}

const Data::SkinData* HeroesSkinsManager::GetSkinData(const std::string& skinId) const {
  const auto it = skinsData_->HeroesSkins().find(skinId);
  return it == skinsData_->HeroesSkins().end() ? nullptr : &it->second;
}

std::vector<std::string> HeroesSkinsManager::GetSkinsId() const {
  std::vector<std::string> ids;
  for (const auto& [id, skin] : skinsData_->HeroesSkins()) ids.push_back(id);
  return ids;
}

// The pointers refer to the definitions themselves and must not outlive the skin data.
std::vector<const Data::SkinData*> HeroesSkinsManager::GetStoreEntities() const {
  std::vector<const Data::SkinData*> entities;
  for (const auto& [id, skin] : skinsData_->HeroesSkins()) entities.push_back(&skin);
  return entities;
}

}  // namespace TW::RH::CoreLogic::Heroes

namespace TW::RH::CoreLogic::Container {

void RegisterHeroesSkinsManager(ServiceCollection& services) {
  services.AddSingleton<Heroes::HeroesSkinsManager, Heroes::IHeroesSkinsManager>();
}

}  // namespace TW::RH::CoreLogic::Container
