/*
 * Registers the presentation layer's managers as singletons and wraps that registration in an
 * assembly that a container can run. Get only hands out a name and a function pointer; nothing is
 * registered until RegisterManagers is called with a service collection. The factories given there
 * run later still, with a provider, and collect each manager's constructor arguments from it. In
 * them GetRequiredService marks what the manager cannot be built without, while GetService marks
 * what may be absent.
 */
#include "ScenicLogic/ScenicLogicAssembly.h"

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/TamberWorks/TutorialDefinition.h"
#include "CoreLogic/TimeManagement/TimeManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "ScenicLogic/Analytics/AnalyticsManager.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Quality/QualityManager.h"
#include "ScenicLogic/SceneManagement/GameSceneManager.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnStateManager.h"
#include "ScenicLogic/TamberWorks/NotificationsManager.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"

namespace TW::RH::ScenicLogic {

namespace {

// One line per presentation manager, in the layer's declaration order; a new manager goes in at its place.
void RegisterManagers(CoreLogic::Container::ServiceCollection& services) {
  // Types registered without a factory leave their construction to the container; those below with
  // a lambda choose their own arguments.
  services.AddSingleton<EnemySpawnStateManager>();
  services.AddSingleton<SceneManagement::GameSceneManager>(
      [](CoreLogic::Container::ServiceProvider& provider) {
        // The battle progression is the one optional argument here. The scene services are
        // dereferenced on the spot, so they have to come from GetRequiredService.
        return std::make_shared<SceneManagement::GameSceneManager>(
            provider.GetRequiredService<CoreLogic::StateLoading::IStateProvider>(),
            provider.GetRequiredService<CoreLogic::ILog>(),
            provider.GetRequiredService<CoreLogic::Events::EventManager>(),
            provider.GetRequiredService<CoreLogic::Chapters::ChaptersManager>(),
            provider.GetService<CoreLogic::BattleLogic::IBattleProgression>(),
            *provider.GetRequiredService<const SceneManagement::GameSceneServices>());
      });
  services.AddSingleton<Localization::LocalizationManager>();
  services.AddSingleton<Analytics::AnalyticsManager, Analytics::IAnalyticsProvider,
                        CoreLogic::Analytics::IAnalyticsManager>(
      [](CoreLogic::Container::ServiceProvider& provider) {
        // A container built without the running game's analytics (tests of the rules) sends nothing.
        const auto environment = provider.GetService<const Analytics::AnalyticsManagerEnvironment>();
        // The battle, time, currency, mercenary and configuration services are optional, so a
        // container with only the state provider, log and events can still reach this constructor.
        // A missing environment becomes a default-constructed one.
        return std::make_shared<Analytics::AnalyticsManager>(
            provider.GetRequiredService<CoreLogic::StateLoading::IStateProvider>(),
            provider.GetRequiredService<CoreLogic::ILog>(),
            provider.GetRequiredService<CoreLogic::Events::EventManager>(),
            provider.GetService<CoreLogic::BattleLogic::BattleManager>(),
            provider.GetService<CoreLogic::TimeManagement::TimeManager>(),
            provider.GetService<CoreLogic::Currency::CurrencyManager>(),
            provider.GetService<const CoreLogic::TimeManagement::TimeTool>(),
            provider.GetService<CoreLogic::BattleLogic::Mercenary::MercenaryManager>(),
            provider.GetService<const CoreLogic::Configurations::MainConfig>(),
            environment ? *environment : Analytics::AnalyticsManagerEnvironment{});
      });
  services.AddSingleton<Quality::QualityManager>();
  services.AddSingleton<Tutorial::TutorialManager, CoreLogic::Tutorial::ITutorialManager>(
      [](CoreLogic::Container::ServiceProvider& provider) {
        // The battle manager is named as a lazy dependency and is not resolved in this factory.
        // Both uses of weak_from_this give pointers that do not own the provider, so a singleton
        // held by the provider adds no ownership cycle. They are usable only while a shared_ptr
        // owns the provider.
        return std::make_shared<Tutorial::TutorialManager>(
            provider.GetRequiredService<CoreLogic::StateLoading::IStateProvider>(),
            provider.GetRequiredService<CoreLogic::ILog>(),
            provider.GetRequiredService<CoreLogic::Events::EventManager>(),
            CoreLogic::Container::LazyDependency<CoreLogic::BattleLogic::IBattleManager>(
                provider.weak_from_this()),
            provider.weak_from_this(), provider.GetService<const CoreLogic::Configurations::MainConfig>(),
            provider.GetService<const TamberWorks::TutorialDefinition>());
      });
  // The leading :: starts the lookup at the global namespace, so a nested TamberWorks namespace
  // cannot be picked instead.
  services.AddSingleton<::TamberWorks::NotificationsManager>();
}

}  // namespace

const CoreLogic::Container::Assembly& ScenicLogicAssembly::Get() {
  // Built on the first call and kept until the program ends, so each caller gets the same object,
  // even one that runs during static initialization.
  static const CoreLogic::Container::Assembly assembly{"ScenicLogic", &RegisterManagers};
  return assembly;
}

}  // namespace TW::RH::ScenicLogic
