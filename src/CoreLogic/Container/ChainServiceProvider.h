// Asks several providers in turn: scene objects are served from the presentation-side container first
// and the rules container second.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "CoreLogic/Container/IServiceProvider.h"

namespace TW::RH::CoreLogic::Container {

class ChainServiceProvider final : public IServiceProvider {
 public:
  // Null providers are skipped.
  explicit ChainServiceProvider(std::vector<std::shared_ptr<IServiceProvider>> providers)
      : providers_(std::move(providers)) {}

  using IServiceProvider::GetService;
  // The first answer that is not none, in the order given; none when every provider answers none.
  [[nodiscard]] std::shared_ptr<void> GetService(std::type_index type) override;

 private:
  std::vector<std::shared_ptr<IServiceProvider>> providers_;
};

}  // namespace TW::RH::CoreLogic::Container
