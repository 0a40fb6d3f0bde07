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
}  // namespace

void ScenicInjector::InjectWidget(IInjectableComponent& widget) {
  if (const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider())
    InjectComponent(*provider, widget);
}

std::shared_ptr<CoreLogic::Container::IServiceProvider> ScenicInjector::SceneProvider() {
  if (auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider()) return provider;
  return std::make_shared<EmptyServiceProvider>();
}

}  // namespace TW::RH::ScenicLogic::Injection
