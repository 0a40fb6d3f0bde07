/*
 * Maps window events to slots of the bar and animates the selection from one slot to the next.
 * Start collects the buttons and hands them the bus, and Init files them by slot; the layout and
 * the click lock work from that map, so they have nothing to act on before Init.
 * SelectButtonInTime opens a change, Tick advances it, and StepChange turns elapsed time into two
 * selection degrees. Widths are derived from the degrees at each repaint, so a degree set without
 * a repaint leaves the cells where they were.
 */
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelController.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <typeinfo>

#include "Common/EnumNames.h"
#include "Common/Events/EventManager.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelButton.h"

namespace TW::RH::ScenicLogic::Meta::ScrollPanel {

namespace {

// The slot a bar window's data maps to; none for data the bar does not know or whose condition fails.
std::optional<ScreenType> SlotOf(const Battle::Types::IWindowData* data) {
  using namespace Battle::Types;
  if (data == nullptr) return std::nullopt;
  // A shop window counts only when it offers at least two shop types; with one or none it gives no
  // slot and the bar stays as it is.
  if (const auto* shop = dynamic_cast<const LootBoxWindowData*>(data))
    return shop->ShopTypes.size() >= 2 ? std::optional(ScreenType::Shop) : std::nullopt;
  if (dynamic_cast<const AchievementsWindowData*>(data) != nullptr) return ScreenType::Talents;
  // Only both flags together rule the pass out; with just one of them set it still maps to Dummy.
  if (const auto* pass = dynamic_cast<const BattlePassWindowData*>(data))
    return pass->FromPromo && pass->StartPromoWindow ? std::nullopt : std::optional(ScreenType::Dummy);
  if (dynamic_cast<const DailyQuestsWindowData*>(data) != nullptr) return ScreenType::Inventory;
  // The exact type is compared here, so a class derived from either of these gets no slot, while
  // the casts above accept derived classes too.
  if (typeid(*data) == typeid(DailyRewardsRegularWindowData) ||
      typeid(*data) == typeid(DailyRewardsStartWindowData))
    return ScreenType::Main;
  return std::nullopt;
}

}  // namespace

ScrollPanelController::~ScrollPanelController() {
  // bus_ may be null when Start never subscribed, so the flag guards the two calls below.
  if (!subscribed_) return;
  bus_->UnSubscribeFrom<&ScrollPanelController::OnShowBottomScrollPanel>(this);
  bus_->UnSubscribeFrom<&ScrollPanelController::OnCloseAllWindows>(this);
}

void ScrollPanelController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void ScrollPanelController::Start(std::shared_ptr<CoreLogic::Events::EventManager> bus) {
  if (started_) return;
  // Set before the work, so a throw from Init is not followed by another attempt on the next tick.
  started_ = true;
  bus_ = std::move(bus);
  if (!bus_) Injection::ScenicInjector::Inject(*this);
  buttons_.clear();
  // A path that yields no ScrollPanelButton is skipped, and its slot then cannot be selected.
  for (const std::string& path : buttonPaths_)
    if (auto* button = ScenicLogic::Common::UI::WidgetAt<ScrollPanelButton>(Owner(), path))
      buttons_.push_back(button);
  for (ScrollPanelButton* button : buttons_) button->Inject(bus_);
  Init(defaultScreenType_);
  if (bus_) {
    bus_->SubscribeTo<&ScrollPanelController::OnShowBottomScrollPanel>(this);
    bus_->SubscribeTo<&ScrollPanelController::OnCloseAllWindows>(this);
    subscribed_ = true;
  }
  Owner().SetActive(false);
}

std::pair<float, float> ScrollPanelController::CalculateButtonWidthsForDifferentStates() {
  // Four plain cells plus one of double width make 6 units: 1/6 for a plain cell and 2/6 for the
  // selected one, which together fill the bar.
  const float cells = static_cast<float>(ScreensCount - 1) + WidthWhenSelectedMultiplier;
  return {1.0f / cells, WidthWhenSelectedMultiplier / cells};
}

void ScrollPanelController::Init(ScreenType screen) {
  std::tie(unSelectedButtonWidthNorm_, selectedButtonWidthNorm_) = CalculateButtonWidthsForDifferentStates();
  buttonsByScreen_.clear();
  for (ScrollPanelButton* button : buttons_) {
    button->Init();
    if (!buttonsByScreen_.emplace(button->RepresentingScreen(), button).second)
      throw std::runtime_error("ScrollPanelController: two buttons for one screen");
  }
  SetButtonsLockedForUser(false);
  selected_ = screen;
  for (auto& [slot, button] : buttonsByScreen_)
    button->SetBeingSelectedNormalized(slot == screen ? 1.0f : 0.0f);
  // Must follow the loop that runs each button's Init, since that makes the button interactable
  // again.
  if (ScrollPanelButton* initial = ButtonOf(screen)) initial->ToggleInteractable(false);
  RepaintButtonsAccordingToTheirSelectionState();
}

ScrollPanelButton* ScrollPanelController::ButtonOf(ScreenType screen) const {
  const auto it = buttonsByScreen_.find(screen);
  return it != buttonsByScreen_.end() ? it->second : nullptr;
}

void ScrollPanelController::Tick(float seconds) {
  if (!started_) {
    Start();
    // The first tick only starts the bar; its seconds count towards no change.
    return;
  }
  if (!isSelectingButtonNow_) return;
  elapsed_ += seconds;
  StepChange();
}

void ScrollPanelController::Hide() {
  Owner().SetActive(false);
  // The change cannot run on while the bar is hidden: it lands where it was going.
  if (isSelectingButtonNow_) {
    // Makes the next step take its final branch, whatever time was left.
    elapsed_ = changeSeconds_;
    StepChange();
  }
}

bool ScrollPanelController::CanSelectButtonForScreen(ScreenType screen) const {
  return !isSelectingButtonNow_ && ButtonOf(screen) != nullptr;
}

void ScrollPanelController::SelectButtonInTime(ScreenType screen) {
  SelectButtonInTime(screen, timeToChangeButton_);
}

void ScrollPanelController::SelectButtonInTime(ScreenType screen, float seconds) {
  Owner().SetActive(true);
  if (!CanSelectButtonForScreen(screen) || screen == selected_) return;
  isSelectingButtonNow_ = true;
  // Order matters: this frees the button of the old slot, and the target's is switched off further
  // down. The other way round the target would stay clickable.
  SetAllButtonInteractive();
  SetButtonsLockedForUser(true);
  target_ = screen;
  // A negative time becomes 0, and the step below then finishes the change at once, before any
  // division by changeSeconds_.
  changeSeconds_ = std::max(0.0f, seconds);
  elapsed_ = 0.0f;
  if (ScrollPanelButton* next = ButtonOf(screen)) next->ToggleInteractable(false);
  StepChange();
}

// selected_ keeps the old slot until the last step, so it names the shrinking cell throughout.
// With 0.25 seconds and 0.1 elapsed the fraction is 0.4: the old cell has degree 0.6 and the new
// one 0.4. The degrees add up to 1, so the total width does not change on the way.
void ScrollPanelController::StepChange() {
  ScrollPanelButton* previous = ButtonOf(selected_);
  ScrollPanelButton* next = ButtonOf(target_);
  if (elapsed_ >= changeSeconds_) {
    if (previous != nullptr) previous->SetBeingSelectedNormalized(0.0f);
    if (next != nullptr) next->SetBeingSelectedNormalized(1.0f);
    RepaintButtonsAccordingToTheirSelectionState();
    selected_ = target_;
    EndChange();
    return;
  }
  if (previous != nullptr && next != nullptr)
    RepaintDuringTransition(*previous, *next, elapsed_ / changeSeconds_);
}

void ScrollPanelController::EndChange() {
  SetButtonsLockedForUser(false);
  isSelectingButtonNow_ = false;
}

void ScrollPanelController::RepaintDuringTransition(ScrollPanelButton& previous, ScrollPanelButton& next,
                                                    float fraction) {
  previous.SetBeingSelectedNormalized(1.0f - fraction);
  next.SetBeingSelectedNormalized(fraction);
  RepaintButtonsAccordingToTheirSelectionState();
}

void ScrollPanelController::SetAllButtonInteractive() {
  for (ScrollPanelButton* button : buttons_) button->ToggleInteractable(true);
}

void ScrollPanelController::SetButtonsLockedForUser(bool locked) {
  for (auto& [slot, button] : buttonsByScreen_) button->SetMayInteractWithUser(!locked);
}

// Walks the enum's order rather than the template's, which fixes the places from left to right. A
// slot without a button takes no width, so the next cell closes the gap. With all five present and
// Main selected, the cells start at 0, 1/6, 2/6, 4/6 and 5/6.
void ScrollPanelController::RepaintButtonsAccordingToTheirSelectionState() {
  float x = 0.0f;
  for (const auto& [screen, name] : TW::RH::Common::kEnumNames<ScreenType>) {
    ScrollPanelButton* button = ButtonOf(screen);
    if (button == nullptr) continue;
    const float width = unSelectedButtonWidthNorm_ + (selectedButtonWidthNorm_ - unSelectedButtonWidthNorm_) *
                                                         button->BeingSelectedNormalized();
    Engine::Ui::Element& cell = button->RectTransform();
    cell.SetAnchors({x, 0.0f}, {x + width, 1.0f});
    // With zero offset and zero size delta the cell fills exactly the span between its anchors.
    cell.SetAnchoredPosition({0.0f, 0.0f});
    cell.SetSizeDelta({0.0f, 0.0f});
    x += width;
    // Icons and titles follow the degree too, during a change and after it.
    button->Repaint();
  }
}

void ScrollPanelController::OnShowBottomScrollPanel(const Battle::BattleShowBottomScrollPanelEvent& event) {
  if (const auto slot = SlotOf(event.WindowData.get())) SelectButtonInTime(*slot);
}

void ScrollPanelController::OnCloseAllWindows(const Battle::BattleCloseAllWindowsEvent& /*event*/) {
  Hide();
}

void ScrollPanelTumb::SetNormScrollPosition(float value) {
  normScrollPosition_ = std::clamp(value, 0.0f, 1.0f);
  // With a range of 0.8 and a width of 0.2, position 0.5 spans 0.4 to 0.6 and position 1 ends at
  // the bar's right edge.
  const float start = normScrollPosition_ * scrollRange_;
  Owner().SetAnchors({start, 0.0f}, {start + widthNormalized_, 1.0f});
  Owner().SetAnchoredPosition({0.0f, 0.0f});
  Owner().SetSizeDelta({0.0f, 0.0f});
}

}  // namespace TW::RH::ScenicLogic::Meta::ScrollPanel
