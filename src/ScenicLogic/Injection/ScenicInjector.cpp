#include "ScenicLogic/Injection/ScenicInjector.h"

#include "CoreLogic/Container/GlobalServiceProvider.h"

namespace TW::RH::ScenicLogic::Injection {

namespace {
// Answers none for everything: what scene objects get before the application has set a provider.
class EmptyServiceProvider final : public CoreLogic::Container::IServiceProvider {
 public:
  using IServiceProvider::GetService;
  std::shared_ptr<void> GetService(std::type_index /*type*/) override { return nullptr; }
};

// Asks whichever provider the application has set when the lookup is made.
class InForceServiceProvider final : public CoreLogic::Container::IServiceProvider {
 public:
  using IServiceProvider::GetService;
  std::shared_ptr<void> GetService(std::type_index type) override {
    const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
    return provider ? provider->GetService(type) : nullptr;
  }
};
}  // namespace

void ScenicInjector::Inject(IInjectableComponent& target) {
  if (const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider())
    InjectComponent(*provider, target);
}

std::shared_ptr<CoreLogic::Container::IServiceProvider> ScenicInjector::SceneProvider() {
  if (auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider()) return provider;
  return std::make_shared<EmptyServiceProvider>();
}

CoreLogic::Container::IServiceProvider& ScenicInjector::ProviderInForce() {
  static InForceServiceProvider provider;
  return provider;
}

}  // namespace TW::RH::ScenicLogic::Injection
