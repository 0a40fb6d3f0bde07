// The shop screen's list of sections: the shop window's sections (LootBoxesView), all it can fill and none
// left blank, in a vertical scroll area with a canvas of its own, which slides its content to the section a
// shop request names (crystals, gems, chests or premium chests) at 0.2 s per 1000 units, stopping where the
// list ends. A request for the shop with no section named (Default) goes back to the top at once, without a
// slide.
//
// Elements: the view carries a ScrollArea (with a Canvas and a CanvasGroup beside it); its content is
// "Viewport/Content" (with a VerticalLayoutGroup whose top and bottom insets count), holding the section
// rectangles of LootBoxesView.
#pragma once

#include <memory>

#include "Common/Events/Receiver.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Views/LootBoxes/LootBoxesView.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"

namespace TW::RH::ScenicLogic::Meta {
struct Meta_ScreenRequestedEvent;
}

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

class PackScrollView final : public CoreLogic::Events::Receiver {
 public:
  using ShowState = ShopMetaScreenData::ShopShowState;
  static constexpr float SlideDuration = 0.2f;
  static constexpr float SlideDistance = 1000.0f;

  explicit PackScrollView(Engine::Ui::Element& root);
  ~PackScrollView() override;
  PackScrollView(const PackScrollView&) = delete;
  PackScrollView& operator=(const PackScrollView&) = delete;

  void Inject(const ChestShopServices& services,
              std::shared_ptr<GameResources::AtlasSpritesResource> itemIcons,
              std::shared_ptr<GameResources::AtlasSpritesResource> shopIcons);
  // The sections' set-up; the view starts hidden.
  void Initialize();
  // Shows the view, refreshes the sections and goes to the current show state from the top.
  void OnAfterEnabled(Engine::Random& random);
  void OnBeforeDisabled();
  void EnableWholeView();
  void DisableWholeView();
  void SubscribeToEvents();
  void UnSubscribeFromEvents();

  void HandleScreenRequestedEvent(const Meta_ScreenRequestedEvent& event);
  // `data` none: Default.
  void SetupState(const IMetaScreenData* data);
  // The section of a show state; none for Default.
  [[nodiscard]] Engine::Ui::Element* GetRectByState(ShowState state) const;
  // Slides the content to the state's section (`reset`: from the top).
  void TweenPositionByState(ShowState state, bool reset);

  [[nodiscard]] ShowState State() const { return showState_; }
  [[nodiscard]] bool IsSliding() const { return slideTween_.IsActive(); }
  [[nodiscard]] Battle::UI::WindowManagement::Views::LootBoxes::LootBoxesView& Sections() {
    return *sections_;
  }

 private:
  Engine::Ui::Element* root_;
  Engine::Ui::Element* content_;
  std::unique_ptr<Battle::UI::WindowManagement::Views::LootBoxes::LootBoxesView> sections_;
  ChestShopServices services_;
  ShowState showState_ = ShowState::Default;
  Engine::Tween::Tween slideTween_;
  bool subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
