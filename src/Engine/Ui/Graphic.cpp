/*
 * Bounds image and label settings, reads the JSON keys that need more than a plain assignment, and
 * shrinks a rect to a given aspect.
 */
#include "Engine/Ui/Graphic.h"
#include "Common/Json/JsonFields.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Common/Json/JsonRead.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"

namespace TW::RH::Engine::Ui {

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

// Passes the stored amount back through the setter, so a value of 1.5 put straight into the field
// ends up as 1.
void Image::AfterJsonRead() {
  SetFillAmount(fillAmount_);
}

void Image::Read(const nlohmann::json& fields) {
  // A fill amount fills the image unless "filled" says otherwise.
  if (fields.contains("fillAmount") && !fields.contains("filled")) filled_ = true;
  if (const auto it = fields.find("material"); it != fields.end() && it->is_object()) {
    // A new material is built instead of editing the current one, which copies of this image may
    // share.
    auto material = std::make_shared<Rendering::Material>();
    Common::Json::Read(nlohmann::ordered_json(*it), *material, {});
    material_ = std::move(material);
  }
}

Rect FitAspect(const Rect& rect, float aspect) {
  const Common::Vector2 size = rect.Size();
  if (aspect <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return rect;
  Common::Vector2 fitted = size;
  // For a 200 x 100 rect, aspect 1 cuts the width to 100 and aspect 4 cuts the height to 50.
  if (size.x / size.y > aspect) {
    fitted.x = size.y * aspect;
  } else {
    fitted.y = size.x / aspect;
  }
  const Common::Vector2 center = rect.Center();
  return {center - fitted * 0.5f, center + fitted * 0.5f};
}

void Text::SetAutoSize(bool on, float minSize, float maxSize) {
  autoSize_ = on;
  // Bounds given in the wrong order are swapped.
  autoMin_ = std::min(minSize, maxSize);
  autoMax_ = std::max(minSize, maxSize);
}

void Text::Read(const nlohmann::json& fields) {
  if (fields.contains("autoSize"))
    SetAutoSize(Common::Json::ValueOr(fields, "autoSize", false),
                Common::Json::ValueOr(fields, "autoSizeMin", autoMin_),
                Common::Json::ValueOr(fields, "autoSizeMax", autoMax_));
}

}  // namespace TW::RH::Engine::Ui
