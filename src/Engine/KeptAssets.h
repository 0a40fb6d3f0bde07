// Assets read once from one content and kept with it (Resources::Kept): the first asker's reader makes
// each one, and every later asker of the same type and path shares that object, so no window's opening
// reads or parses a file again. A read that found nothing (nullptr) is kept too: the file is not tried
// again and its failure is reported once. The kept objects are shared, so only readers whose result
// nobody changes afterwards belong here (a lookup memo inside the object is fine).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Resources.h"

namespace TW::RH::Engine {

class KeptAssets {
 public:
  // The asset of type T at `path`, made by `read` on first use (nullptr when it cannot be read).
  // `read` may ask for other kept assets.
  template <class T, class Read>
  [[nodiscard]] std::shared_ptr<T> Get(std::string_view path, Read&& read) {
    const Key key{&TypeTag<T>, std::string(path)};
    if (const auto kept = assets_.find(key); kept != assets_.end())
      return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(kept->second));
    std::shared_ptr<T> asset = std::forward<Read>(read)();
    assets_.insert_or_assign(key, asset);
    return asset;
  }
  // How many assets (found or not) are kept.
  [[nodiscard]] size_t Count() const { return assets_.size(); }
  void Clear() { assets_.clear(); }

 private:
  // One address per type tells the types apart without their names.
  template <class T>
  static inline const char TypeTag = 0;

  using Key = std::pair<const void*, std::string>;
  std::map<Key, std::shared_ptr<const void>> assets_;
};

// The record at `path` read through its field list (Resources::Load) once per content and shared by
// every later caller; nullptr when it does not read.
template <class T>
[[nodiscard]] std::shared_ptr<T> LoadKept(const Resources& resources, std::string_view path) {
  return resources.Kept().Get<T>(path, [&]() -> std::shared_ptr<T> {
    auto record = resources.Load<T>(path);
    return record ? std::make_shared<T>(std::move(*record)) : nullptr;
  });
}

}  // namespace TW::RH::Engine
