/*
 * Assembles the service container and drives the managers' life cycle. The constructor gathers all
 * registrations in one collection, builds the provider from it and at once resolves every
 * IManager; a standard exception there ends in a flag instead of a throw, and BuildWithFallback
 * reads that flag to try again with other definitions. SetupManagers and GetTickables then draw on
 * the same provider through sequences sorted by each registration's order. PostInitPurchases comes
 * last, at the end of start-up.
 */
#include "CoreLogic/Assembly/CoreLogicManager.h"

#include <algorithm>
#include <stdexcept>
#include <typeindex>
#include <utility>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/Abilities/EffectBuilder.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectBuilder.h"
#include "CoreLogic/Shop/IIapManager.h"

namespace TW::RH::CoreLogic::Container {

namespace {
// Points at the record as the type it really is, sharing its ownership.
std::shared_ptr<void> AsMostDerived(const Common::Definitions::Record& record) {
  // A dynamic_cast to void pointer yields the address of the complete object, which can differ
  // from the IDefinition address when the record has several bases. The type is erased from here
  // on, so the address has to match the type it is registered under.
  const void* object = dynamic_cast<const void*>(record.get());
  // The aliasing constructor of shared_ptr: it points at the given address but shares the record's
  // reference count.
  return {std::const_pointer_cast<Defaults::Data::IDefinition>(record), const_cast<void*>(object)};
}
}  // namespace

CoreLogicManager::CoreLogicManager(CoreLogicSettings settings, const ServiceCollection& collection)
    : settings_(std::move(settings)) {
  // Tested before anything else because the registration loop below dereferences the definitions.
  if (!settings_.AllData) throw std::invalid_argument("the settings hold no definitions");
  // Fills the effect builders before any manager is created, so that a manager may use them while
  // it is being built.
  InitEnvironment();

  ServiceCollection services;
  services.AddRange(collection);
  services.AddInstance<const Common::Definitions>(settings_.AllData);
  for (const auto& record : settings_.AllData->Container()) {
    // A null entry has no type to register under, and dereferencing it would be undefined.
    if (!record) continue;
    const auto& definition = *record;
    // Applied to a reference to a polymorphic object, typeid gives the dynamic type, which matches
    // the address AsMostDerived returns.
    services.AddInstance(typeid(definition), AsMostDerived(record), "definition record");
  }
  services.AddInstance<const Configurations::MainConfig>(settings_.Config);
  services.AddInstance<CoreLogic::Events::EventManager>(settings_.EventManager);
  services.AddInstance<ILog>(settings_.Log);
  services.AddInstance<TimeManagement::TimeTool>(settings_.Time);
  services.AddInstance<StateLoading::IStateProvider>(settings_.StateProvider);
  if (settings_.AdsProvider)
    services.AddInstance<Advertisement::IAdvertisementProvider>(settings_.AdsProvider);
  // The list order matters: it decides registration order, which breaks ties in the set-up and
  // tick sequences.
  for (const Assembly* assembly : settings_.Assemblies) {
    if (assembly != nullptr && assembly->RegisterManagers != nullptr) assembly->RegisterManagers(services);
  }

  serviceProvider_ = ServiceProvider::Build(services);
  CheckManagersForErrors();
  // After a failed check the advertising manager is not asked for, since resolving it could fail
  // again, this time outside the try block.
  if (settings_.AdsProvider && !FailedToGetManagerServices) {
    if (const auto advertisement = serviceProvider_->GetService<Advertisement::AdvertisementManager>())
      advertisement->SetProvider(settings_.AdsProvider);
  }
}

void CoreLogicManager::PostInitPurchases(std::function<void(const std::string&)> onPurchaseSuccess) {
  if (const auto iap = serviceProvider_->GetService<Shop::IIapManager>()) {
    iap->PostInit();
    // Joined once PostInit has returned. The connection is kept in a member so that it lasts
    // beyond this call.
    if (onPurchaseSuccess) purchaseSuccess_ = iap->OnPurchaseSucceed.Connect(std::move(onPurchaseSuccess));
  }
  if (settings_.StateProvider) (void)settings_.StateProvider->Save(false);
}

void CoreLogicManager::InitEnvironment() {
  BattleLogic::Abilities::RegisterEffects();
  BattleLogic::ActiveEffects::RegisterActiveEffects();
}

std::unique_ptr<CoreLogicManager> CoreLogicManager::BuildWithFallback(
    CoreLogicSettings settings, const ServiceCollection& collection,
    const std::function<std::shared_ptr<const Common::Definitions>()>& packedDefinitions) {
  // Passes a copy of the settings, because the second attempt needs them again with only AllData
  // replaced.
  auto manager = std::make_unique<CoreLogicManager>(settings, collection);
  if (!manager->FailedToGetManagerServices) return manager;
  settings.AllData = packedDefinitions();
  // The first manager is still alive while this one is built; it is destroyed as the function
  // returns.
  return std::make_unique<CoreLogicManager>(std::move(settings), collection);
}

void CoreLogicManager::CheckManagersForErrors() {
  try {
    (void)serviceProvider_->GetServices<IManager>();
  } catch (const std::exception& e) {
    Debug::LogError(e.what());
    Debug::LogError("Make sure that CDN definitions are correct");
    FailedToGetManagerServices = true;
  }
}

void CoreLogicManager::SetupManagers() {
  for (const auto& entry : SetupSequence()) entry.Service->Setup();
}

std::vector<ServiceProvider::Entry<ISetup>> CoreLogicManager::SetupSequence() {
  auto entries = serviceProvider_->GetServiceEntries<ISetup>();
  // Descending and stable: orders 0, 10, 10 become 10, 10, 0, with the two tens still in
  // registration order.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a.Registration->SetupOrder > b.Registration->SetupOrder;
  });
  return entries;
}

std::vector<ServiceProvider::Entry<ITickable>> CoreLogicManager::TickSequence() {
  auto entries = serviceProvider_->GetServiceEntries<ITickable>();
  // Ascending, the reverse of the set-up sort: priorities 5, -1, 5 become -1, 5, 5.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a.Registration->CoreExecutionPriority < b.Registration->CoreExecutionPriority;
  });
  return entries;
}

std::vector<std::shared_ptr<ITickable>> CoreLogicManager::GetTickables() {
  std::vector<std::shared_ptr<ITickable>> tickables;
  for (auto& entry : TickSequence()) tickables.push_back(std::move(entry.Service));
  return tickables;
}

}  // namespace TW::RH::CoreLogic::Container
