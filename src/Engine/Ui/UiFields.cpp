// The field lists of the interface's widgets: the keys their templates use, in order.
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Carousel.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Widget.h"
#include "Engine/Ui/WidgetFields.h"

namespace TW::RH::Engine::Ui {

// The list holds pointers to members, not to an object, so one list serves every widget of the
// type. It is a local static: built on the first call, then returned by reference for the rest of
// the program. The lists below follow the same pattern.
const Json::Fields<Widget>& Widget::JsonFields() {
  static const auto fields = Json::MakeFields<Widget>(TemplateField("enabled", &Widget::enabled_));
  return fields;
}

// Starts from the base's list, so "enabled" is accepted here too. Calling the base's function,
// rather than reading a global, makes sure that its list exists before it is extended, whatever
// the order of first use.
const Json::Fields<Selectable>& Selectable::JsonFields() {
  static const auto fields = Json::Extend<Selectable>(
      Widget::JsonFields(), TemplateField("interactable", &Selectable::interactable_));
  return fields;
}

const Json::Fields<Button>& Button::JsonFields() {
  static const auto fields =
      Json::Extend<Button>(Selectable::JsonFields(), TemplateField("greyWhenOff", &Button::greyWhenOff_));
  return fields;
}

// The key is "isOn" although the member is `on_`; templates depend on the key, so the member can
// be renamed freely but the key cannot.
const Json::Fields<Toggle>& Toggle::JsonFields() {
  static const auto fields =
      Json::Extend<Toggle>(Selectable::JsonFields(), TemplateField("isOn", &Toggle::on_));
  return fields;
}

const Json::Fields<Canvas>& Canvas::JsonFields() {
  static const auto fields =
      Json::Extend<Canvas>(Widget::JsonFields(), TemplateField("sortOrder", &Canvas::sortOrder_),
                           TemplateField("raycaster", &Canvas::raycaster_));
  return fields;
}

// This "interactable" is the group's own field. The class extends Widget's list, not Selectable's,
// so the two keys do not meet in one list.
const Json::Fields<CanvasGroup>& CanvasGroup::JsonFields() {
  static const auto fields =
      Json::Extend<CanvasGroup>(Widget::JsonFields(), TemplateField("alpha", &CanvasGroup::alpha_),
                                TemplateField("interactable", &CanvasGroup::interactable_),
                                TemplateField("blocksPointer", &CanvasGroup::blocksPointer_));
  return fields;
}

// Built on the scroll area's list, so a carousel template can also set the axes, the inertia and
// the content and viewport paths. A key added to ScrollArea reaches carousels as well, and must
// not clash with the two here.
const Json::Fields<Carousel>& Carousel::JsonFields() {
  static const auto fields =
      Json::Extend<Carousel>(ScrollArea::JsonFields(), TemplateField("swipeSpeed", &Carousel::swipeSpeed_),
                             TemplateField("snapRate", &Carousel::snapRate_));
  return fields;
}

const Json::Fields<Graphic>& Graphic::JsonFields() {
  static const auto fields =
      Json::Extend<Graphic>(Widget::JsonFields(), TemplateField("color", &Graphic::color_),
                            TemplateField("pointerHits", &Graphic::pointerHits_));
  return fields;
}

// Colour and pointer hits come from Graphic's list, and "enabled" through it from Widget's.
const Json::Fields<Image>& Image::JsonFields() {
  static const auto fields = Json::Extend<Image>(
      Graphic::JsonFields(), TemplateField("sprite", &Image::sprite_),
      TemplateField("texture", &Image::texture_), TemplateField("fillAmount", &Image::fillAmount_),
      TemplateField("filled", &Image::filled_), TemplateField("fillMethod", &Image::fillMethod_),
      TemplateField("preserveAspect", &Image::preserveAspect_));
  return fields;
}

// The auto-size switch and its two limits have no key in this list, so a change to those members
// is not covered here. An empty "font" selects the current language's font.
const Json::Fields<Text>& Text::JsonFields() {
  static const auto fields = Json::Extend<Text>(
      Graphic::JsonFields(), TemplateField("text", &Text::text_), TemplateField("font", &Text::font_),
      TemplateField("fontSize", &Text::fontSize_), TemplateField("bold", &Text::bold_),
      TemplateField("richText", &Text::richText_), TemplateField("spriteAsset", &Text::spriteAsset_),
      TemplateField("hAlign", &Text::hAlign_), TemplateField("vAlign", &Text::vAlign_));
  return fields;
}

// Extends Selectable's list, so "interactable" works on input fields as it does on buttons,
// toggles and sliders.
const Json::Fields<InputField>& InputField::JsonFields() {
  static const auto fields = Json::Extend<InputField>(
      Selectable::JsonFields(), TemplateField("textComponent", &InputField::textComponent_),
      TemplateField("placeholder", &InputField::placeholder_),
      TemplateField("characterLimit", &InputField::characterLimit_));
  return fields;
}

const Json::Fields<LayoutGroup>& LayoutGroup::JsonFields() {
  static const auto fields = Json::Extend<LayoutGroup>(
      Widget::JsonFields(), TemplateField("childAlignment", &LayoutGroup::alignment_));
  return fields;
}

// "spacing" is declared here and again for the grid, because both extend LayoutGroup directly and
// neither sees the other's keys. Moving it to the shared base would give it to every layout group.
const Json::Fields<LinearLayoutGroup>& LinearLayoutGroup::JsonFields() {
  static const auto fields = Json::Extend<LinearLayoutGroup>(
      LayoutGroup::JsonFields(), TemplateField("spacing", &LinearLayoutGroup::spacing_));
  return fields;
}

const Json::Fields<GridLayoutGroup>& GridLayoutGroup::JsonFields() {
  static const auto fields = Json::Extend<GridLayoutGroup>(
      LayoutGroup::JsonFields(), TemplateField("cellSize", &GridLayoutGroup::cellSize_),
      TemplateField("spacing", &GridLayoutGroup::spacing_));
  return fields;
}

// The members named here have no trailing underscore, unlike those in most lists above; the key is
// tied to the member only through the pointer.
const Json::Fields<LayoutElement>& LayoutElement::JsonFields() {
  static const auto fields = Json::Extend<LayoutElement>(
      Widget::JsonFields(), TemplateField("preferredSize", &LayoutElement::preferredSize),
      TemplateField("ignoreLayout", &LayoutElement::ignoreLayout));
  return fields;
}

const Json::Fields<ContentSizeFitter>& ContentSizeFitter::JsonFields() {
  static const auto fields = Json::Extend<ContentSizeFitter>(
      Widget::JsonFields(), TemplateField("fitWidth", &ContentSizeFitter::fitWidth),
      TemplateField("fitHeight", &ContentSizeFitter::fitHeight));
  return fields;
}

const Json::Fields<ScaleToFitParent>& ScaleToFitParent::JsonFields() {
  static const auto fields = Json::Extend<ScaleToFitParent>(
      Widget::JsonFields(), TemplateField("margin", &ScaleToFitParent::margin));
  return fields;
}

// Only settings are listed. Velocity, the drag state and the scroll area a drag was routed to
// belong to a running widget and have no keys. "content" and "viewport" are paths below the owner,
// not elements, and are kept as strings.
const Json::Fields<ScrollArea>& ScrollArea::JsonFields() {
  static const auto fields = Json::Extend<ScrollArea>(
      Widget::JsonFields(), TemplateField("horizontal", &ScrollArea::horizontal_),
      TemplateField("vertical", &ScrollArea::vertical_), TemplateField("inertia", &ScrollArea::inertia_),
      TemplateField("decelerationRate", &ScrollArea::decelerationRate_),
      TemplateField("content", &ScrollArea::contentPath_),
      TemplateField("viewport", &ScrollArea::viewportPath_));
  return fields;
}

// "value" depends on "min" and "max", and reading a field writes the member without SetValue's
// clamping. Slider::AfterJsonRead does that clamping once all three are known: with bounds 0 and
// 10, a value of 15 becomes 10. "fill" is a child path; when empty, no fill is stretched.
const Json::Fields<Slider>& Slider::JsonFields() {
  static const auto fields = Json::Extend<Slider>(
      Selectable::JsonFields(), TemplateField("fill", &Slider::fillPath_),
      TemplateField("min", &Slider::min_), TemplateField("max", &Slider::max_),
      TemplateField("wholeNumbers", &Slider::wholeNumbers_), TemplateField("value", &Slider::value_));
  return fields;
}

}  // namespace TW::RH::Engine::Ui
