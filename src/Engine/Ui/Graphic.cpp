#include "Engine/Ui/Graphic.h"
#include "Common/Json/JsonIo.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Common/Json/JsonRead.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"

namespace TW::RH::Engine::Ui {

void Graphic::Read(const nlohmann::json& fields) {
  Widget::Read(fields);
  ReadColor(fields, "color", color_);
  pointerHits_ = Common::Json::ValueOr(fields, "pointerHits", pointerHits_);
}

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Read(const nlohmann::json& fields) {
  Graphic::Read(fields);
  sprite_ = Common::Json::ValueOr(fields, "sprite", sprite_);
  texture_ = Common::Json::ValueOr(fields, "texture", texture_);
  SetFillAmount(Common::Json::ValueOr(fields, "fillAmount", fillAmount_));
  filled_ = Common::Json::ValueOr(fields, "filled", filled_ || fields.contains("fillAmount"));
  const std::string method = Common::Json::ValueOr(fields, "fillMethod", std::string{});
  if (method == "Horizontal") fillMethod_ = FillMethod::Horizontal;
  if (method == "Vertical") fillMethod_ = FillMethod::Vertical;
  if (method == "Radial360") fillMethod_ = FillMethod::Radial360;
  preserveAspect_ = Common::Json::ValueOr(fields, "preserveAspect", preserveAspect_);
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
  text_ = Common::Json::ValueOr(fields, "text", text_);
  font_ = Common::Json::ValueOr(fields, "font", font_);
  fontSize_ = Common::Json::ValueOr(fields, "fontSize", fontSize_);
  bold_ = Common::Json::ValueOr(fields, "bold", bold_);
  richText_ = Common::Json::ValueOr(fields, "richText", richText_);
  spriteAsset_ = Common::Json::ValueOr(fields, "spriteAsset", spriteAsset_);
  const std::string h = Common::Json::ValueOr(fields, "hAlign", std::string{});
  if (h == "Left") hAlign_ = HorizontalAlign::Left;
  if (h == "Center") hAlign_ = HorizontalAlign::Center;
  if (h == "Right") hAlign_ = HorizontalAlign::Right;
  const std::string v = Common::Json::ValueOr(fields, "vAlign", std::string{});
  if (v == "Top") vAlign_ = VerticalAlign::Top;
  if (v == "Middle") vAlign_ = VerticalAlign::Middle;
  if (v == "Bottom") vAlign_ = VerticalAlign::Bottom;
  if (fields.contains("autoSize"))
    SetAutoSize(Common::Json::ValueOr(fields, "autoSize", false),
                Common::Json::ValueOr(fields, "autoSizeMin", autoMin_),
                Common::Json::ValueOr(fields, "autoSizeMax", autoMax_));
}

}  // namespace TW::RH::Engine::Ui
