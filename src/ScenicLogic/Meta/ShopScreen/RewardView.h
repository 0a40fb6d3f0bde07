// The reward cards of the chest openings and the equipment wheel. RewardViewBase fills a card (pictures,
// name, description, count); RewardView adds its fly-in reveal: the card's moving part flies from a start
// point to its place, grows past full size and settles, then the placeholder gives way to the item.
// RewardPanel lays out a bundle on cards made from a template and reveals them one after another.
//
// A card's element: "unknown" (placeholder), "shine" (may be missing), "panel" (the part that flies) with
// "background", "frame", "icon", "badge" (Images) and "description", "name", "count" (Texts). All times
// are seconds of real time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Math/Vector.h"
#include "CoreLogic/Equipment/EquipmentType.h"
#include "CoreLogic/Equipment/Rarity.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Color.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::CoreLogic::Items {
class IInventoryItemData;
}
namespace TW::RH::CoreLogic::Rewards {
class RewardItems;
}
namespace TW::RH::Engine::Ui {
class Element;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

class RewardViewBase : public Engine::Ui::Widget {
 public:
  // The card's whole content; `count` above 1 shows "x{count}".
  void Set(const std::string& frame, const std::string& background, const std::string& icon,
           const std::string& badge, const std::string& description, const std::string& label,
           Engine::Ui::Color nameColor, int32_t count, const Localization::LocalizationManager* localization);
  // An item's pictures from the atlas, its translated name and description, white, count 1.
  void Set(const CoreLogic::Items::IInventoryItemData& item, GameResources::AtlasSpritesResource& atlas,
           const Localization::LocalizationManager* localization);
  void IncrementCount();
  void RefreshCountText(int32_t count);

  [[nodiscard]] int32_t Count() const { return currentCount_; }

 protected:
  [[nodiscard]] Engine::Ui::Element* Part(const char* path) const;
  void SetPartActive(const char* path, bool active) const;

  int32_t currentCount_ = 0;
  std::string font_;
};

class RewardView final : public RewardViewBase {
 public:
  static constexpr const char* kTypeName = "RewardView";
  RewardView() = default;
  RewardView(const RewardView&) = default;
  RewardView& operator=(const RewardView&) = delete;
  ~RewardView() override;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<RewardView>(*this);
  }

  // Fills the card for a reveal: the name and the moving part hidden until it shows.
  void Set(const std::string& frame, const std::string& background, const std::string& icon,
           const std::string& badge, const std::string& description, const std::string& label,
           Engine::Ui::Color nameColor, std::string id, CoreLogic::Equipment::Rarity rarity,
           const Localization::LocalizationManager* localization);
  using RewardViewBase::Set;

  void SetActive(bool active);
  void SetActiveVisual(bool active) const;
  void SetDefaultView() const;
  // At once, without animation.
  void Show(bool showShine);
  // The fly-in from `startWorld` (root units) at `startScale`, after `delay`, flying for `duration`.
  void Show(Engine::Tween::TweenManager& tweens, TW::RH::Common::Vector2 startWorld, float startScale,
            float delay, float duration);
  // Ends a running reveal at its end state.
  void CompleteReveal() { sequence_.Kill(true); }
  [[nodiscard]] bool IsRevealed() const { return revealed_; }

  std::string ID;
  CoreLogic::Equipment::Rarity Rarity = CoreLogic::Equipment::Rarity::Common;

 private:
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequence_;
  Engine::Ui::Fresh<bool> revealed_ = false;
};

class RewardPanel {
 public:
  // Cards are made from `cardTemplate` (kept inactive) under `content`; both must outlive the panel.
  RewardPanel(Engine::Ui::Element& content, Engine::Ui::Element& cardTemplate);
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas,
              std::shared_ptr<Localization::LocalizationManager> localization);

  // Lays out the bundle: its soft currency, its materials (by their kind's priority), then its equipment
  // (rings last, armour before them). Prizes drawn from random items count with the items they gave.
  void Set(const CoreLogic::Rewards::RewardItems& bundle);
  // Reveals the active cards, the i-th after i x `delay`.
  void Show(Engine::Tween::TweenManager& tweens, TW::RH::Common::Vector2 startWorld, float startScale,
            float delay, float duration);
  void Show(bool showShine);

  [[nodiscard]] int32_t ViewId() const { return viewId_; }
  [[nodiscard]] std::vector<RewardView*> ActiveCards() const;
  [[nodiscard]] static int32_t GetPriority(CoreLogic::Equipment::EquipmentType type);
  [[nodiscard]] static Engine::Ui::Color TextColor(CoreLogic::Equipment::Rarity rarity);

 private:
  // Places one card; 1 when it took a new card, 0 when an active card of the same prize counted up.
  int32_t SetView(int32_t index, const std::string& frame, const std::string& background,
                  const std::string& icon, const std::string& badge, const std::string& description,
                  const std::string& label, Engine::Ui::Color color, const std::string& id,
                  CoreLogic::Equipment::Rarity rarity);
  void SetItem(const CoreLogic::Items::IInventoryItemData& item, int32_t count);

  Engine::Ui::Element* content_;
  Engine::Ui::Element* template_;
  std::shared_ptr<GameResources::AtlasSpritesResource> resources_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::vector<RewardView*> lootViews_;
  int32_t viewId_ = 0;
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
