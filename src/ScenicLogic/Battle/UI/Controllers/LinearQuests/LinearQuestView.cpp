/*
 * Shows the current goal and keeps its text in step with the language. Attaching injects the
 * services, connects to language changes and loads the icon table; Setup then fills the parts from
 * a quest. The description key is stored, so the same Translate serves both Setup and a language
 * change. Progress is not set here: the controller drives it through Slider().
 */
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestView.h"

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "CoreLogic/LinearQuests/Data/LinearQuestData.h"
#include "Engine/KeptAssets.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/UI/Controllers/AnimatedSlider.h"
#include "ScenicLogic/GameResources/CommonResources.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests {

void LinearQuestView::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  // The base takes the tween manager here; without it the show and hide animations would not play.
  LinearQuestViewBase::InjectServices(provider);
  localization_ = provider.GetService<Localization::LocalizationManager>();
  resources_ = provider.GetService<Engine::Resources>();
}

void LinearQuestView::OnAttached() {
  // Must come first, as the two steps below test the services it supplies.
  Injection::ScenicInjector::Inject(*this);
  if (localization_) languageChanged_ = localization_->OnLocalizationChanged.Connect([this] { Translate(); });
  if (resources_ && !iconsResources_.empty())
    icons_ = Engine::LoadKept<GameResources::IconsResources>(*resources_, iconsResources_);
}

AnimatedSlider* LinearQuestView::Slider() const {
  Engine::Ui::Element* element = Part(animatedSlider_);
  return element != nullptr ? element->Get<AnimatedSlider>() : nullptr;
}

void LinearQuestView::Setup(const CoreLogic::LinearQuests::Data::LinearQuestData& quest) {
  Engine::Ui::Element* iconElement = Part(icon_);
  std::string sprite;
  if (auto* icon = iconElement != nullptr ? iconElement->Get<Engine::Ui::Image>() : nullptr;
      icon != nullptr && icons_ && icons_->TryGetItemById(quest.IconKey, sprite))
    icon->SetSprite(sprite);
  // The slider gets only the goal's requirement here; the bar's element is switched on or off
  // separately, since the two paths can name different elements.
  if (auto* slider = Slider()) slider->Setup(static_cast<float>(quest.Requirement));
  if (auto* bar = Part(slider_)) bar->SetActive(quest.IsShowingProgress);
  descriptionKey_ = quest.DescriptionKey;
  Translate();
}

void LinearQuestView::Translate() {
  Engine::Ui::Element* element = Part(descriptionText_);
  Engine::Ui::Text* text = element != nullptr ? element->Get<Engine::Ui::Text>() : nullptr;
  // The key is empty until the first Setup, so a language change before that leaves the text
  // alone.
  if (text == nullptr || descriptionKey_.empty()) return;
  if (localization_) {
    localization_->Translate(*text, descriptionKey_);
  } else {
    // With no localization service the raw key is shown.
    text->SetValue(descriptionKey_);
  }
}

LinearQuestViewBase::SequenceSteps LinearQuestView::ShowSteps() const {
  SequenceSteps s;
  s.scales = {{main_, 0.0f}, {iconContainer_, 0.0f}, {description_, 0.0f}};
  s.rotations = {{slider_, 0.0f}};
  // Each element's steps follow on from one another while the elements overlap. The bar's rocking
  // is the longest, ending at 0.64 + 0.09 = 0.73 s, which sets when the show reports its end.
  s.steps = {{main_, false, 0.0, 1.2f, 0.22},           {main_, false, 0.22, 0.8f, 0.06},
             {main_, false, 0.28, 1.0f, 0.07},          {iconContainer_, false, 0.0, 1.3f, 0.25},
             {iconContainer_, false, 0.25, 0.8f, 0.08}, {iconContainer_, false, 0.33, 1.0f, 0.06},
             {description_, false, 0.0, 1.15f, 0.25},   {description_, false, 0.25, 0.8f, 0.08},
             {description_, false, 0.33, 1.0f, 0.07},   {slider_, true, 0.0, -2.0f, 0.34},
             {slider_, true, 0.34, 2.0f, 0.09},         {slider_, true, 0.43, -1.0f, 0.06},
             {slider_, true, 0.49, 1.0f, 0.07},         {slider_, true, 0.56, -0.5f, 0.08},
             {slider_, true, 0.64, 0.0f, 0.09}};
  return s;
}

LinearQuestViewBase::SequenceSteps LinearQuestView::HideSteps() const {
  SequenceSteps s;
  s.scales = {{main_, 1.0f}};
  // Only the main element shrinks; the other parts keep their values until ShowSteps sets them
  // again.
  s.steps = {{main_, false, 0.0, 0.0f, 0.14}};
  return s;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests
