// The base of everything attached to an interface element: graphics, controls, layout and grouping.
// The event system calls the pointer hooks; the interface system calls Tick once per frame.
#pragma once

#include <cstdint>
#include <memory>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"

namespace TW::RH::Engine::Ui {

class Element;
class Widget;

enum class PointerButton : uint8_t { Left, Right, Middle };

// One pointer's state as the event system passes it to the hooks. Positions are in canvas units.
struct PointerEvent {
  Common::Vector2 position{0.0f};
  Common::Vector2 pressPosition{0.0f};
  // Movement since the previous event of this press.
  Common::Vector2 delta{0.0f};
  // The element the press started on (the raycast hit), if any.
  Element* pressed = nullptr;
  // The button of the press; clicks and drags come from the left (primary) button only.
  PointerButton button = PointerButton::Left;
};

// Kinds the tree asks about on every frame; an element keeps the union of its widgets' kinds, so that
// asking an element for a kind it lacks costs no search.
enum WidgetKind : uint32_t {
  kCanvasKind = 1u << 0,
  kCanvasGroupKind = 1u << 1,
  kMaskKind = 1u << 2,
  kLayoutGroupKind = 1u << 3,
  kContentSizeFitterKind = 1u << 4,
  kLayoutElementKind = 1u << 5,
  kGraphicKind = 1u << 6,
};

class Widget {
 public:
  virtual ~Widget() = default;
  // The WidgetKind bits this widget answers to (0 for the rest).
  [[nodiscard]] virtual uint32_t Kinds() const { return 0; }

  [[nodiscard]] Element& Owner() const { return *owner_; }
  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  [[nodiscard]] virtual std::unique_ptr<Widget> Clone() const = 0;
  // A widget type's template fields are its field list: `static const Json::Fields<T>& JsonFields()`,
  // which Extends its base's list; ReadWidget (UiTemplate.h) reads it, then AfterJsonRead, then Read.
  // Keys: Engine/Ui/UiFields.cpp ("enabled")
  static const Json::Fields<Widget>& JsonFields();
  // What a template object gives beyond the field list: a key read into something that is not a member,
  // or chosen by another key. Unknown keys are ignored.
  virtual void Read(const nlohmann::json& /*fields*/) {}

  // True when pointer hits on the owner's rect stop here (images and texts with hits enabled).
  [[nodiscard]] virtual bool IsPointerTarget() const { return false; }

  // True for controls that take clicks (the event system sends the click to the nearest one above a hit).
  [[nodiscard]] virtual bool WantsClick() const { return false; }
  // True for widgets that take drags (scroll areas, sliders).
  [[nodiscard]] virtual bool WantsDrag() const { return false; }

  // Pointer hooks; a hook returns true when the widget handled the event, which stops it from
  // bubbling further up the tree.
  virtual bool OnPointerDown(PointerEvent&) { return false; }
  virtual bool OnPointerUp(PointerEvent&) { return false; }
  virtual bool OnPointerClick(PointerEvent&) { return false; }
  virtual bool OnPointerEnter(PointerEvent&) { return false; }
  virtual bool OnPointerExit(PointerEvent&) { return false; }
  virtual bool OnBeginDrag(PointerEvent&) { return false; }
  virtual bool OnDrag(PointerEvent&) { return false; }
  virtual bool OnEndDrag(PointerEvent&) { return false; }

  // Once per frame while the owner is active in the hierarchy; `seconds` is unscaled time.
  virtual void Tick(float /*seconds*/) {}

  // Once the widget is on its element (also a copy on the copied element). Widgets listed after it and
  // the element's children may not be there yet; a template's fields have been read.
  virtual void OnAttached() {}

 private:
  friend class Element;
  Element* owner_ = nullptr;
  bool enabled_ = true;
};

// Gives a widget type its copy-based Clone.
template <class Derived>
class WidgetOf : public Widget {
 public:
  [[nodiscard]] std::unique_ptr<Widget> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace TW::RH::Engine::Ui
