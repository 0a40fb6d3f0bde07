#include "Engine/Ui/Graphic.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"

namespace TW::RH::Engine::Ui {

void Graphic::Read(const nlohmann::json& fields) {
  Widget::Read(fields);
  ReadColor(fields, "color", color_);
  pointerHits_ = fields.value("pointerHits", pointerHits_);
}

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Read(const nlohmann::json& fields) {
  Graphic::Read(fields);
  sprite_ = fields.value("sprite", sprite_);
  SetFillAmount(fields.value("fillAmount", fillAmount_));
  filled_ = fields.value("filled", filled_ || fields.contains("fillAmount"));
  const std::string method = fields.value("fillMethod", std::string{});
  if (method == "Horizontal") fillMethod_ = FillMethod::Horizontal;
  if (method == "Vertical") fillMethod_ = FillMethod::Vertical;
  if (method == "Radial360") fillMethod_ = FillMethod::Radial360;
  preserveAspect_ = fields.value("preserveAspect", preserveAspect_);
  if (const auto it = fields.find("material"); it != fields.end() && it->is_object()) {
    auto material = std::make_shared<Rendering::Material>();
    Common::Json::Read(nlohmann::ordered_json(*it), *material, {});
    material_ = std::move(material);
  }
}

Rect FitAspect(const Rect& rect, float aspect) {
  const Common::Vector2 size = rect.Size();
  if (aspect <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return rect;
  Common::Vector2 fitted = size;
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
  autoMin_ = std::min(minSize, maxSize);
  autoMax_ = std::max(minSize, maxSize);
}

void Text::Read(const nlohmann::json& fields) {
  Graphic::Read(fields);
  text_ = fields.value("text", text_);
  font_ = fields.value("font", font_);
  fontSize_ = fields.value("fontSize", fontSize_);
  bold_ = fields.value("bold", bold_);
  richText_ = fields.value("richText", richText_);
  spriteAsset_ = fields.value("spriteAsset", spriteAsset_);
  const std::string h = fields.value("hAlign", std::string{});
  if (h == "Left") hAlign_ = HorizontalAlign::Left;
  if (h == "Center") hAlign_ = HorizontalAlign::Center;
  if (h == "Right") hAlign_ = HorizontalAlign::Right;
  const std::string v = fields.value("vAlign", std::string{});
  if (v == "Top") vAlign_ = VerticalAlign::Top;
  if (v == "Middle") vAlign_ = VerticalAlign::Middle;
  if (v == "Bottom") vAlign_ = VerticalAlign::Bottom;
  if (fields.contains("autoSize"))
    SetAutoSize(fields.value("autoSize", false), fields.value("autoSizeMin", autoMin_),
                fields.value("autoSizeMax", autoMax_));
}

}  // namespace TW::RH::Engine::Ui
