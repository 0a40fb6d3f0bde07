// Something that hands out assets by name: the bundle manager, the packed content, or stacks of them.
#pragma once

#include <memory>
#include <string_view>

#include "Engine/Tasks/Cancellation.h"
#include "ResourceSystem/Asset.h"
#include "ResourceSystem/Operation.h"

namespace TW::RH::Packages::ResourceSystem {

class IResourceProvider {
 public:
  virtual ~IResourceProvider() = default;

  // The asset, or none. Never waits for a download.
  [[nodiscard]] virtual std::shared_ptr<Asset> LoadAsset(std::string_view name) = 0;
  // The asset once available, or none.
  [[nodiscard]] virtual Operation<std::shared_ptr<Asset>> LoadAssetAsync(
      std::string_view name, Engine::Tasks::CancellationToken token) = 0;
  [[nodiscard]] virtual bool Exist(std::string_view name) = 0;
  [[nodiscard]] virtual bool CanLoadSynchronously(std::string_view name) = 0;
  // Makes the asset ready for later loads. Providers without anything to prepare complete at once.
  [[nodiscard]] virtual Operation<Unit> PreLoad(std::string_view name,
                                                Engine::Tasks::CancellationToken token) {
    (void)name;
    (void)token;
    return Operation<Unit>::FromValue(Unit{});
  }

  // The asset as a T, or none when there is none or it is not a T.
  template <class T>
  [[nodiscard]] std::shared_ptr<T> Load(std::string_view name) {
    return std::dynamic_pointer_cast<T>(LoadAsset(name));
  }
  template <class T>
  [[nodiscard]] Operation<std::shared_ptr<T>> LoadAsync(std::string_view name,
                                                        Engine::Tasks::CancellationToken token = {}) {
    Operation<std::shared_ptr<T>> typed;
    LoadAssetAsync(name, std::move(token)).ForwardTo(typed, [](const std::shared_ptr<Asset>& asset) {
      return std::dynamic_pointer_cast<T>(asset);
    });
    return typed;
  }
};

}  // namespace TW::RH::Packages::ResourceSystem
