/*
 * Dresses a card: its background, frame and glow follow from its rareness, while the icon and
 * progress are set directly. Read fills settingsList_, which SetRareness searches, so it has to
 * run first. The setters look up their targets by path on each call and skip those not found.
 */
#include "ScenicLogic/TaroCards/TaroCardView.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/MathUtils.h"
#include "CoreLogic/Debug.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"

namespace TW::RH::ScenicLogic::TaroCards {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

// Maps bytes to the 0 to 1 range: 255 becomes 1 and 51 becomes 0.2.
TW::RH::Common::Color TaroCardSettings::GlowColor() const {
  return {glowColor[0] / 255.0f, glowColor[1] / 255.0f, glowColor[2] / 255.0f, glowColor[3] / 255.0f};
}

void TaroCardView::Read(const nlohmann::json& fields) {
  const auto list = fields.find("settingsList");
  // A missing list keeps the current looks; an empty array clears them.
  if (list == fields.end() || !list->is_array()) return;
  settingsList_.clear();
  for (const auto& entry : *list) {
    if (!entry.is_object()) continue;
    TaroCardSettings settings;
    settings.rareness = static_cast<TaroCardRareness>(entry.value("rareness", 0));
    settings.background = entry.value("background", std::string());
    settings.frame = entry.value("frame", std::string());
    // Channels are clamped, so 300 becomes 255; those absent from a short array keep their
    // defaults.
    if (const auto glow = entry.find("glowColor"); glow != entry.end() && glow->is_array())
      for (size_t i = 0; i < 4 && i < glow->size(); ++i)
        settings.glowColor[i] = static_cast<uint8_t>(std::clamp((*glow)[i].get<int>(), 0, 255));
    settingsList_.push_back(std::move(settings));
  }
}

// The first entry with this rareness wins. Without one the card keeps its previous look and the
// error is logged.
void TaroCardView::SetRareness(TaroCardRareness rareness) {
  const auto found = std::find_if(settingsList_.begin(), settingsList_.end(),
                                  [rareness](const TaroCardSettings& s) { return s.Rareness() == rareness; });
  if (found == settingsList_.end()) {
    TW::RH::CoreLogic::Debug::LogError(
        fmt::format("No tarot card look for the rareness {}", static_cast<int32_t>(rareness)));
    return;
  }
  if (auto* background = WidgetAt<Engine::Ui::Image>(Owner(), backgroundIcon_))
    background->SetSprite(found->Background());
  if (auto* frame = WidgetAt<Engine::Ui::Image>(Owner(), frameIcon_)) frame->SetSprite(found->Frame());
  if (auto* glow = WidgetAt<Engine::Ui::Image>(Owner(), glowIcon_)) glow->SetColor(found->GlowColor());
}

void TaroCardView::SetIcon(const std::string& sprite) {
  if (auto* icon = WidgetAt<Engine::Ui::Image>(Owner(), effectIcon_)) icon->SetSprite(sprite);
}

void TaroCardView::SetProgress(float value, float maximum) {
  if (Engine::Ui::Element* fill = ElementAt(Owner(), progressTransform_)) {
    // The bar's right anchor is the filled share: 3 of 4 gives 0.75, and 5 of 4 is capped at 1
    // although the text still reads "5/4". A maximum of zero or less counts as full, which also
    // avoids the division.
    const float share = maximum > 0.0f ? std::min(value / maximum, 1.0f) : 1.0f;
    Engine::Ui::Element& bar = *fill;
    bar.SetAnchors(bar.AnchorMin(), {share, bar.AnchorMax().y});
  }
  if (auto* text = WidgetAt<Engine::Ui::Text>(Owner(), progressText_))
    text->SetValue(
        fmt::format("{}/{}", TW::RH::Common::RoundToEvenInt(value), TW::RH::Common::RoundToEvenInt(maximum)));
}

// The progress text and the maximum label exclude each other.
void TaroCardView::ToggleProgressText(bool on) {
  if (Engine::Ui::Element* text = ElementAt(Owner(), progressText_)) text->SetActive(on);
  if (Engine::Ui::Element* max = ElementAt(Owner(), maxText_)) max->SetActive(!on);
}

}  // namespace TW::RH::ScenicLogic::TaroCards
