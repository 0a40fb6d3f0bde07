/*
 * Makes several labels share the smallest font size that automatic sizing finds among them.
 * Enabling sets the limits and raises a flag; the next update measures, applies the result and
 * lowers the flag, so later changes of text are not measured until the component is enabled again.
 */
#include "ScenicLogic/Utility/FontSizeRegulator.h"

#include <algorithm>
#include <limits>

#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextLayout.h"

namespace TW::RH::ScenicLogic::Utility {

void FontSizeRegulator::OnEnable() {
  hasChanged_ = true;
  for (Engine::Ui::Text* text : texts) text->SetAutoSize(false, text->AutoSizeMin(), maxSize);
}

void FontSizeRegulator::Update() {
  if (!hasChanged_) return;
  float smallest = std::numeric_limits<float>::max();
  for (Engine::Ui::Text* text : texts) {
    // Automatic sizing is on only while the layout is measured; left on, it could override the
    // common size set below.
    text->SetAutoSize(true, text->AutoSizeMin(), text->AutoSizeMax());
    const float chosen =
        Engine::Ui::LayoutText(*text, text->Owner().LocalRect(), text->Font(), metrics_).fontSize;
    text->SetAutoSize(false, text->AutoSizeMin(), text->AutoSizeMax());
    smallest = std::min(smallest, chosen);
  }
  for (Engine::Ui::Text* text : texts) text->SetFontSize(smallest);
  hasChanged_ = false;
}

}  // namespace TW::RH::ScenicLogic::Utility
