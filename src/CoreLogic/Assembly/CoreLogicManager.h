// Owns the rules layer's container: it registers the definitions, the shared services and every manager
// of the layers it is given, builds every manager once to check that all can be built, sets them up in
// set-up order and gives the application root the managers to tick, in tick order.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/Assembly/CoreLogicSettings.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/ISetup.h"
#include "CoreLogic/ITickable.h"

namespace TW::RH::CoreLogic::AssetBundles {
// The presentation side's content loader; the rules layer only carries it.
class AssetBundlesLoader;
}  // namespace TW::RH::CoreLogic::AssetBundles

namespace TW::RH::CoreLogic::Container {

class CoreLogicManager {
 public:
  // Registers, in this order: the caller's `collection` (copied, never changed), the definitions
  // document, each of its records under the record's own type in document order, the shared services of
  // `settings`, and the managers of every assembly in list order. Then creates every manager. When one
  // cannot be built, logs the failure and "Make sure that CDN definitions are correct" as errors and sets
  // FailedToGetManagerServices; the caller must test it. A settings record without definitions throws
  // std::invalid_argument.
  CoreLogicManager(CoreLogicSettings settings, const ServiceCollection& collection);
  CoreLogicManager(const CoreLogicManager&) = delete;
  CoreLogicManager& operator=(const CoreLogicManager&) = delete;

  // Fills the kind-keyed builders of ability effects and then of active effects from their lists of
  // classes. The constructor runs it; running it again changes nothing.
  static void InitEnvironment();

  // Builds a container; when its check fails, builds it once more over `packedDefinitions()` with the
  // same registrations and keeps that one whatever its check says.
  [[nodiscard]] static std::unique_ptr<CoreLogicManager> BuildWithFallback(
      CoreLogicSettings settings, const ServiceCollection& collection,
      const std::function<std::shared_ptr<const Common::Definitions>()>& packedDefinitions);

  // Runs Setup of every ISetup service, in descending set-up order (equal orders in registration
  // order), synchronously. The first failure ends it and passes through; the rest are not set up.
  void SetupManagers();

  // The manager registered under T (a class or an interface), or none: a failure to find or build it is
  // logged as an error, never thrown.
  template <class T>
  [[nodiscard]] std::shared_ptr<T> GetManager() {
    try {
      return serviceProvider_->GetRequiredService<T>();
    } catch (const std::exception& e) {
      Debug::LogError(e.what());
      return nullptr;
    }
  }

  // A new list of every ITickable service in tick order: ascending priority, equal priorities in
  // registration order.
  [[nodiscard]] std::vector<std::shared_ptr<ITickable>> GetTickables();
  // The set-up and tick orders with the registrations they come from (each names its class).
  [[nodiscard]] std::vector<ServiceProvider::Entry<ISetup>> SetupSequence();
  [[nodiscard]] std::vector<ServiceProvider::Entry<ITickable>> TickSequence();

  // At the end of start-up, once: the purchase service starts (and delivers what was paid and not yet
  // granted), `onPurchaseSuccess` joins its successful purchases, and every record is saved synchronously.
  void PostInitPurchases(std::function<void(const std::string&)> onPurchaseSuccess);

  // The content loader, set once the content start-up has made it (before any manager is set up).
  [[nodiscard]] const std::shared_ptr<AssetBundles::AssetBundlesLoader>& BundlesLoader() const {
    return bundlesLoader_;
  }
  void SetBundlesLoader(std::shared_ptr<AssetBundles::AssetBundlesLoader> loader) {
    bundlesLoader_ = std::move(loader);
  }

  // False until the check of construction fails.
  bool FailedToGetManagerServices = false;

  [[nodiscard]] const CoreLogicSettings& Settings() const { return settings_; }
  [[nodiscard]] const std::shared_ptr<TimeManagement::TimeTool>& Time() const { return settings_.Time; }
  [[nodiscard]] const std::shared_ptr<CoreLogic::Events::EventManager>& EventManager() const {
    return settings_.EventManager;
  }
  [[nodiscard]] const std::shared_ptr<ServiceProvider>& GetServiceProvider() const {
    return serviceProvider_;
  }

 private:
  void CheckManagersForErrors();

  CoreLogicSettings settings_;
  std::shared_ptr<ServiceProvider> serviceProvider_;
  std::shared_ptr<AssetBundles::AssetBundlesLoader> bundlesLoader_;
  Connection purchaseSuccess_;
};

}  // namespace TW::RH::CoreLogic::Container
