// Images and labels: what the interface draws. A graphic takes pointer hits on its rect unless told not to.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Ui/Color.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::Engine::Rendering {
struct Material;
}

namespace TW::RH::Engine::Ui {

class Graphic : public Widget {
 public:
  static constexpr uint32_t kKind = kGraphicKind;
  [[nodiscard]] uint32_t Kinds() const override { return kKind; }
  [[nodiscard]] Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // The alpha of the colour alone, for fades that keep the tint.
  [[nodiscard]] float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  [[nodiscard]] bool PointerHits() const { return pointerHits_; }
  void SetPointerHits(bool on) { pointerHits_ = on; }

  [[nodiscard]] bool IsPointerTarget() const override { return pointerHits_; }
  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<Graphic>& JsonFields();

 private:
  Color color_ = kWhite;
  bool pointerHits_ = true;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite from an atlas (by id), tinted, optionally cut by a fill amount or kept at the sprite's aspect.
// Without a sprite it draws its texture whole (an offscreen camera's, by name), or else a plain quad of
// its colour.
class Image : public Graphic {
 public:
  static constexpr const char* kTypeName = "Image";
  [[nodiscard]] std::unique_ptr<Widget> Clone() const override { return std::make_unique<Image>(*this); }

  [[nodiscard]] const std::string& Sprite() const { return sprite_; }
  // Assigned in place, so an image given a new sprite each refresh keeps its storage.
  void SetSprite(std::string_view id) { sprite_.assign(id); }
  // "texture": drawn whole when there is no sprite; the name an offscreen camera draws into.
  [[nodiscard]] const std::string& Texture() const { return texture_; }
  void SetTexture(std::string_view name) { texture_.assign(name); }
  // 0..1; only used when the fill method is set.
  [[nodiscard]] float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  [[nodiscard]] bool Filled() const { return filled_; }
  void SetFilled(bool on) { filled_ = on; }
  [[nodiscard]] FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  [[nodiscard]] bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }
  // The material the image draws with, or none for the plain one. Copies of an image (template
  // instances, pooled cells) share it, so a value set on it shows on all of them.
  [[nodiscard]] const std::shared_ptr<Rendering::Material>& Material() const { return material_; }
  void SetMaterial(std::shared_ptr<Rendering::Material> material) { material_ = std::move(material); }

  // "material": {"name": "RotationMask", "floats": [{"name": "_MoveY", "value": 0}]} gives the image a
  // material of its own.
  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<Image>& JsonFields();
  void AfterJsonRead();
  void Read(const nlohmann::json& fields) override;

 private:
  std::string sprite_;
  std::string texture_;
  std::shared_ptr<Rendering::Material> material_;
  float fillAmount_ = 1.0f;
  bool filled_ = false;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  bool preserveAspect_ = false;
};

// The largest rect of `aspect` (width / height) centred in `rect`, as preserve-aspect images draw.
struct Rect;
[[nodiscard]] Rect FitAspect(const Rect& rect, float aspect);

}  // namespace TW::RH::Engine::Ui
