/*
 * Holds the parts of the ability windows that do not depend on the window's data type: cards that
 * report a tapped id, and a banner naming the chosen ability. Inject must come before Create,
 * which wraps the card elements and then loads the banner from the injected services. After that
 * each offer only rewrites the cards through FillCard, and ShowChosen feeds the banner. Destroy
 * releases both, as the banner lives outside the window's own view.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BaseAbilitySelectionWindow.h"

#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "CoreLogic/ILog.h"
#include "Engine/Resources.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/ScenicComponents.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

namespace {
constexpr std::string_view kCards = "Panel/Cards";
constexpr std::string_view kBannerTemplate = "AbilityInfo";
constexpr std::string_view kBannerRoot = "HudOverlay";

using ScenicLogic::Common::UI::WidgetAt;

}  // namespace

std::string AbilityIconPath(const std::string& abilityId) {
  return "Abilities/" + abilityId;
}

// Looks the root up by name before creating it, so later calls share one root and the raycaster is
// switched off just once.
Engine::Ui::Element& BannerRoot(Engine::Ui::UiSystem& ui) {
  if (Engine::Ui::Element* root = ui.Find(kBannerRoot)) return *root;
  Engine::Ui::Element& root =
      ui.CreateRoot(std::string(kBannerRoot), Engine::Ui::SortOrderOf(Engine::Ui::UiLayer::HudOverlay));
  root.Get<Engine::Ui::Canvas>()->SetRaycasterEnabled(false);
  return root;
}

// ---- AbilitySelectionView ----

AbilitySelectionView::AbilitySelectionView(Engine::Ui::Element& card,
                                           std::function<void(const std::string&)> onSelected)
    : card_(&card) {
  // The callback captures this card view, so the view must keep its address; the owner holds it
  // through a unique_ptr for that reason to stay true when the vector grows.
  if (auto* button = card.Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this, onSelected = std::move(onSelected)] {
      // The id is read at the click, not at subscription, so one subscription serves every later
      // offer. A hidden card has a blank id and reports nothing.
      if (!abilityId_.empty() && onSelected) onSelected(abilityId_);
    });
}

void AbilitySelectionView::SetData(const std::string& abilityId, const std::string& name,
                                   const std::string& icon) {
  abilityId_ = abilityId;
  card_->SetActive(!abilityId.empty());
  if (auto* text = WidgetAt<Engine::Ui::Text>(*card_, "Name")) text->SetValue(name);
  if (auto* image = WidgetAt<Engine::Ui::Image>(*card_, "Icon")) image->SetSprite(icon);
}

// ---- AbilitySelectionParts ----

AbilitySelectionParts::AbilitySelectionParts() = default;
AbilitySelectionParts::~AbilitySelectionParts() = default;

void AbilitySelectionParts::Inject(CoreLogic::Container::IServiceProvider& provider) {
  battleManager = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  localization = provider.GetService<Localization::LocalizationManager>();
  tweens = provider.GetService<Engine::Tween::TweenManager>();
  timers = provider.GetService<Engine::Timers::TimerService>();
  abilities_ = provider.GetService<CoreLogic::BattleLogic::Abilities::AbilitiesManager>();
  log_ = provider.GetService<CoreLogic::ILog>();
  resources_ = provider.GetService<Engine::Resources>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
}

void AbilitySelectionParts::Create(BattleWindow& window,
                                   const std::function<void(const std::string&)>& onSelected) {
  Engine::Ui::Element* view = window.View();
  if (view == nullptr) return;
  // Cards come before the banner checks, so a window without a banner can still offer abilities.
  if (Engine::Ui::Element* cards = view->Find(kCards))
    for (const auto& card : cards->Children())
      cards_.push_back(std::make_unique<AbilitySelectionView>(*card, onSelected));
  const auto& ui = ui_;
  Engine::Ui::Element* parent = view->Parent();
  if (parent == nullptr || !resources_ || !tweens) return;
  std::unique_ptr<Engine::Ui::Element> banner;
  try {
    // A template that fails to load costs only the banner: the error is logged and abilityInfo_
    // stays null, which ShowChosen and Destroy both check.
    banner = Engine::Ui::LoadWindowTemplate(*resources_, kBannerTemplate, WidgetTypes());
  } catch (const Engine::Ui::UiTemplateError& error) {
    if (log_) log_->LogWarning(std::string("No chosen-ability banner: ") + error.what());
    return;
  }
  // Adopt takes ownership of the element. Without a UI system the banner becomes a sibling of the
  // window's view instead of a child of the shared root.
  Engine::Ui::Element& adopted = (ui ? BannerRoot(*ui) : *parent).Adopt(std::move(banner));
  // The weak token tells Destroy whether the element still exists, since its parent may have gone
  // first.
  bannerLife_ = adopted.LifeToken();
  const float width = ui ? ui->ScreenToCanvas(ui->ScreenPixels()).x : 0.0f;
  abilityInfo_ = std::make_unique<AbilityInfo>(adopted, *tweens, width);
}

void AbilitySelectionParts::Destroy() {
  // The element is reached through abilityInfo_, so it has to be destroyed before that object is
  // reset; an expired token skips the call and avoids a dangling reference.
  if (abilityInfo_ && !bannerLife_.expired()) abilityInfo_->Banner().Destroy();
  abilityInfo_.reset();
  cards_.clear();
}

std::string AbilitySelectionParts::Text(std::string_view key) const {
  return localization ? localization->GetTranslation(key) : std::string(key);
}

std::string AbilitySelectionParts::NameKeyOf(const std::string& abilityId) const {
  if (!abilities_) return abilityId;
  const auto& byId = abilities_->AbilityDataById();
  const auto it = byId.find(abilityId);
  // An id that is missing from the table and one with a null entry both fall back to the id
  // itself.
  return it != byId.end() && it->second != nullptr ? it->second->Name() : abilityId;
}

void AbilitySelectionParts::WarnWhenTooMany(size_t offered) const {
  // With 4 ids and 3 cards this logs a warning; the window then fills the 3 cards and the fourth
  // id is not shown.
  if (offered > cards_.size() && log_) log_->LogWarning("Cant display all skills : Not Enough Slots");
}

void AbilitySelectionParts::FillCard(size_t index, const std::string& abilityId) {
  if (index >= cards_.size()) return;
  // A blank id skips the lookups and passes blank texts, and SetData hides the card.
  cards_[index]->SetData(abilityId, abilityId.empty() ? std::string() : Text(NameKeyOf(abilityId)),
                         abilityId.empty() ? std::string() : AbilityIconPath(abilityId));
}

void AbilitySelectionParts::ShowChosen(const std::string& abilityId) {
  if (!abilityInfo_) return;
  const std::string name = NameKeyOf(abilityId);
  // A name key "Foo" gives the title from "Foo" and the description from "Foo_info"; without
  // localisation the keys themselves appear.
  abilityInfo_->ProcessShow(Text(name), Text(name + "_info"));
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
