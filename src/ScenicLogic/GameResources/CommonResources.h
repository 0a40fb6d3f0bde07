// Id-to-asset tables authored as content: icons by id (sprite ids), the battle's asset templates, the
// battle pass's icons and chest rewards. Each table is a list of entries; its lookup map is built on the
// first lookup and kept.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"

namespace TW::RH::ScenicLogic::GameResources {

// One entry: an id and its asset.
template <class T>
struct ResourceItem {
  std::string id;
  T item{};

  [[nodiscard]] const std::string& Id() const { return id; }
  void SetId(std::string value) { id = std::move(value); }
  [[nodiscard]] const T& Item() const { return item; }

  // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp (made there for the tables below)
  static const Json::Fields<ResourceItem>& JsonFields();
};

template <class TItem, class T>
class CommonResources {
 public:
  virtual ~CommonResources() = default;
  CommonResources() = default;
  CommonResources(const CommonResources&) = default;
  CommonResources& operator=(const CommonResources&) = default;

  // The asset of the id. The first lookup builds the map and throws std::logic_error when two entries
  // share an id.
  bool TryGetItemById(const std::string& id, T& item) {
    item = T{};
    if (!built_) Build();
    const auto found = itemsById_.find(id);
    if (found == itemsById_.end()) return false;
    item = found->second;
    InitResource(id, item);
    return true;
  }

  std::vector<TItem> items;

  // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp (made there for the tables below)
  static const Json::Fields<CommonResources>& JsonFields();

 protected:
  // Runs on every found item.
  virtual void InitResource(const std::string& /*id*/, T& /*item*/) {}

 private:
  void Build() {
    for (const auto& entry : items) {
      if (!itemsById_.emplace(entry.Id(), entry.Item()).second)
        throw std::logic_error("The resource table holds the id " + entry.Id() + " twice");
    }
    built_ = true;
  }

  std::unordered_map<std::string, T> itemsById_;
  bool built_ = false;
};

// Sprite ids of the interface by id.
using SpriteResource = ResourceItem<std::string>;
class IconsResources final : public CommonResources<SpriteResource, std::string> {};
using BattlePassIconResource = ResourceItem<std::string>;
class BattlePassIconResources final : public CommonResources<BattlePassIconResource, std::string> {};
// Chest reward templates of the battle-pass windows, by template path.
using BattlePassObjectResource = ResourceItem<std::string>;
class BattlePassObjectResources final : public CommonResources<BattlePassObjectResource, std::string> {};

// A battle asset: the template that copies are made from, and the id its copies carry.
struct BattleAssetTemplate {
  std::string templatePath;
  std::string Id;

  // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
  static const Json::Fields<BattleAssetTemplate>& JsonFields();
};
using BattleResourcesItem = ResourceItem<BattleAssetTemplate>;

// The battle's effect visuals, projectiles and loot by id. A lookup gives the template the id it was
// looked up under, so every copy carries it.
class BattleCommonResources final : public CommonResources<BattleResourcesItem, BattleAssetTemplate> {
 protected:
  void InitResource(const std::string& id, BattleAssetTemplate& item) override { item.Id = id; }
};

}  // namespace TW::RH::ScenicLogic::GameResources
