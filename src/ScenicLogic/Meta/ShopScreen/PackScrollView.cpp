/*
 * Shows the shop's list of sections and scrolls it to the one a screen request names. A request is
 * stored in showState_ and acted on at once, and OnAfterEnabled applies the same state again from
 * the top, so a request that came before the view was enabled still decides where it opens. Inject
 * has to come before SubscribeToEvents, which does nothing without a bus. At most one slide runs
 * at a time, held in slideTween_.
 */
#include "ScenicLogic/Meta/ShopScreen/PackScrollView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

using CoreLogic::Shop::ShopType;

namespace {

// A page holds every section it can fill, in the list's order.
const std::vector<ShopType>& PageSections() {
  // Built once and shared, as the list does not change; Initialize and OnAfterEnabled both hand it
  // to the sections.
  static const std::vector<ShopType> sections{
      ShopType::OffersPack, ShopType::NoAds,       ShopType::ChestPack,   ShopType::PremiumChestPack,
      ShopType::CoinPack,   ShopType::CrystalPack, ShopType::SpecialPack, ShopType::BattlePassPack};
  return sections;
}

}  // namespace

// content_ is declared before sections_, so it is already set when the sections are built on it.
// Without a content element they are built on the root, and TweenPositionByState does nothing.
PackScrollView::PackScrollView(Engine::Ui::Element& root)
    : root_(&root),
      content_(root.Find("Viewport/Content")),
      sections_(std::make_unique<Battle::UI::WindowManagement::Views::LootBoxes::LootBoxesView>(
          content_ ? *content_ : root)) {}

PackScrollView::~PackScrollView() {
  // The slide's update callback and the bus both hold this object's address, so both have to let
  // go before it is destroyed.
  slideTween_.Kill(false);
  UnSubscribeFromEvents();
}

void PackScrollView::Inject(const ChestShopServices& services,
                            std::shared_ptr<GameResources::AtlasSpritesResource> itemIcons,
                            std::shared_ptr<GameResources::AtlasSpritesResource> shopIcons) {
  services_ = services;
  sections_->Inject(services, std::move(itemIcons), std::move(shopIcons));
}

void PackScrollView::Initialize() {
  sections_->Initialize();
  sections_->SetShopTypes(PageSections());
  DisableWholeView();
}

void PackScrollView::EnableWholeView() {
  if (auto* canvas = root_->Get<Engine::Ui::Canvas>()) canvas->SetEnabled(true);
  if (auto* group = root_->Get<Engine::Ui::CanvasGroup>()) group->SetAlpha(1.0f);
}

void PackScrollView::DisableWholeView() {
  if (auto* canvas = root_->Get<Engine::Ui::Canvas>()) canvas->SetEnabled(false);
  if (auto* group = root_->Get<Engine::Ui::CanvasGroup>()) group->SetAlpha(0.0f);
}

void PackScrollView::OnAfterEnabled(Engine::Random& random) {
  EnableWholeView();
  // Every section again: one that was empty last time may have packs now.
  sections_->SetShopTypes(PageSections());
  sections_->OnAfterEnabled(random);
  // Has to follow the refresh, which decides what is empty, and precede the slide, whose target
  // depends on the room the sections take up.
  sections_->CollapseEmptySections();
  TweenPositionByState(showState_, true);
}

void PackScrollView::OnBeforeDisabled() {
  slideTween_.Kill(false);
  sections_->OnBeforeDisabled();
  DisableWholeView();
}

void PackScrollView::SubscribeToEvents() {
  // The flag keeps a repeated call from registering the handler twice. Without a bus it stays
  // false, so a call after Inject can still subscribe.
  if (subscribed_ || !services_.bus) return;
  services_.bus->SubscribeTo<&PackScrollView::HandleScreenRequestedEvent>(this);
  subscribed_ = true;
}

void PackScrollView::UnSubscribeFromEvents() {
  if (!subscribed_ || !services_.bus) return;
  services_.bus->UnSubscribeFrom<&PackScrollView::HandleScreenRequestedEvent>(this);
  subscribed_ = false;
}

void PackScrollView::HandleScreenRequestedEvent(const Meta_ScreenRequestedEvent& event) {
  // A request for another screen leaves the stored state alone; one without data passes and counts
  // as Default.
  if (event.screenData != nullptr && event.screenData->ScreenType() != ScreenType::Shop) return;
  SetupState(event.screenData);
  TweenPositionByState(showState_, false);
}

// The cast is to a reference and throws std::bad_cast on any other record type, so callers have to
// check the screen type first, as HandleScreenRequestedEvent does.
void PackScrollView::SetupState(const IMetaScreenData* data) {
  // Screen data of the shop is always the shop's own record.
  showState_ = data ? dynamic_cast<const ShopMetaScreenData&>(*data).ShowState() : ShowState::Default;
}

Engine::Ui::Element* PackScrollView::GetRectByState(ShowState state) const {
  switch (state) {
    case ShowState::SoftCurrency:
      return sections_->GetRect(ShopType::CrystalPack);
    case ShowState::HardCurrency:
      return sections_->GetRect(ShopType::CoinPack);
    case ShowState::Chests:
      return sections_->GetRect(ShopType::ChestPack);
    case ShowState::PremiumChests:
      return sections_->GetRect(ShopType::PremiumChestPack);
    case ShowState::Default:
      return nullptr;
  }
  return nullptr;
}

void PackScrollView::TweenPositionByState(ShowState state, bool reset) {
  if (content_ == nullptr) return;
  // Stops a slide still running from an earlier request; otherwise two would move the content at
  // once.
  slideTween_.Kill(false);
  const TW::RH::Common::Vector2 position = content_->AnchoredPosition();
  Engine::Ui::Element* section = GetRectByState(state);
  // No section named: the top, at once.
  if (section == nullptr) {
    content_->SetAnchoredPosition({position.x, 0.0f});
    return;
  }
  // Sections shown or filled since the last frame move the others: lay the list out before reading them.
  Engine::Ui::ForceRebuild(*content_);
  Engine::Ui::Padding padding;
  if (const auto* layout = content_->Get<Engine::Ui::LinearLayoutGroup>()) padding = layout->GetPadding();
  // The section's top edge below the content's top, whatever its pivot.
  const float sectionTop = section->AnchoredPosition().y + (1.0f - section->Pivot().y) * section->Size().y;
  // Positions below the top are negative. A section 400 high with its pivot at 0.5 and y at -1400
  // has its top at -1400 + 200 = -1200; with a top inset of 20 that gives -1180, so the content
  // moves up to 1180. The inner max keeps the upper bound from falling below 0, which std::clamp
  // does not allow.
  const float top = sectionTop + padding.top;
  const float target = std::clamp(-top, 0.0f, std::max(0.0f, content_->Size().y - padding.bottom));
  if (reset) content_->SetAnchoredPosition({0.0f, 0.0f});
  const float from = content_->AnchoredPosition().y;
  // The time follows the distance, so the speed is constant: 1180 units from the top take 1180 /
  // 1000 * 0.2 = 0.236 s. A zero distance, or no tween service, places the content directly.
  const double duration = std::abs(target - from) / SlideDistance * SlideDuration;
  if (!services_.tweens || duration <= 0.0) {
    content_->SetAnchoredPosition({position.x, target});
    return;
  }
  auto* scroll = root_->Get<Engine::Ui::ScrollArea>();
  slideTween_ = Engine::Ui::AnchorMove(*services_.tweens, *content_, {position.x, target}, duration)
                    .SetUpdate(Engine::Tween::TimeKind::Real)
                    .OnUpdate([this, scroll] {
                      // The list cannot be pulled past its end.
                      if (scroll != nullptr && scroll->NormalizedPosition().y <= 0.0f) {
                        scroll->SetVerticalNormalizedPosition(0.0f);
                        slideTween_.Kill(false);
                      }
                    });
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
