/*
 * Checks how a widget's listed JSON fields are read, both inside a template and through ReadWidget
 * alone. Meter and LabelledMeter show a field list extended by a derived class, with a check after
 * reading and a key read by hand; Dial shows enums by number or name, fields that pass over a
 * wrong kind, and lists of objects. The test tables pair a piece of JSON with either the changes
 * expected on a fresh widget or a part of the error message. A template failure names the
 * element's path, and a direct read names the key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiTemplate.h"
#include "Engine/Ui/WidgetFields.h"

namespace {

using namespace TW::RH::Engine::Ui;
namespace Json = TW::RH::Common::Json;
using TW::RH::Common::Vector2;

// TemplateField reads these by exact name: "Right" sets the side, "right" leaves it alone and a
// number is an error.
enum class Side { Left, Right };

// A base widget with a clamped field and a key it reads by hand.
class Meter : public Widget {
 public:
  static const Json::Fields<Meter>& JsonFields() {
    // Built once, on the first call, and shared by all instances. The base's list goes in first,
    // which fixes the order in which fields are visited.
    static const auto fields = Json::Extend<Meter>(
        Widget::JsonFields(), TemplateField("level", &Meter::level), TemplateField("side", &Meter::side),
        TemplateField("tint", &Meter::tint), TemplateField("offset", &Meter::offset));
    return fields;
  }
  void AfterJsonRead() { level = std::clamp(level, 0.0f, 1.0f); }
  // "percent" is no member: it gives the level when present.
  void Read(const nlohmann::json& fields) override {
    // Runs after the listed fields, so it wins over "level" when both are given: 0.9 with a
    // percent of 40 gives 0.4.
    if (const auto it = fields.find("percent"); it != fields.end()) level = it->get<float>() / 100.0f;
  }
  [[nodiscard]] std::unique_ptr<Widget> Clone() const override { return std::make_unique<Meter>(*this); }

  float level = 0.5f;
  Side side = Side::Left;
  Color tint = kWhite;
  Vector2 offset{3.0f, 4.0f};
};

class LabelledMeter final : public Meter {
 public:
  static constexpr const char* kTypeName = "LabelledMeter";
  static const Json::Fields<LabelledMeter>& JsonFields() {
    static const auto fields = Json::Extend<LabelledMeter>(
        Meter::JsonFields(), TemplateField("label", &LabelledMeter::label),
        TemplateField("digits", &LabelledMeter::digits), TemplateField("tags", &LabelledMeter::tags));
    return fields;
  }
  // Sees its base's fields read and checked.
  void AfterJsonRead() {
    // This method hides the base's one, which must be called by name, and first, so that full is
    // worked out from the clamped level.
    Meter::AfterJsonRead();
    full = level >= 1.0f;
  }
  // Without its own override a copy would be a plain Meter and lose the label, digits and tags.
  [[nodiscard]] std::unique_ptr<Widget> Clone() const override {
    return std::make_unique<LabelledMeter>(*this);
  }

  std::string label = "none";
  int digits = 2;
  std::vector<std::string> tags;
  bool full = false;
};

WidgetRegistry MeterRegistry() {
  WidgetRegistry registry;
  registry.Register<LabelledMeter>();
  return registry;
}

// Takes the widget by value, so adding the type leaves the caller's JSON alone. The widget sits on
// a child, which is why the errors below name 'root/gauge'.
nlohmann::json Template(nlohmann::json widget) {
  widget["type"] = "LabelledMeter";
  // The extra braces matter: a pair starting with a string becomes an object member, while a
  // single braced value becomes a list of one, as children and widgets need.
  return {{"name", "root"}, {"children", {{{"name", "gauge"}, {"widgets", {widget}}}}}};
}

const LabelledMeter& MeterOf(const Element& root) {
  return *root.Find("gauge")->Get<LabelledMeter>();
}

TEST(WidgetFields, ADerivedWidgetListsItsBasesFieldsFirst) {
  struct Keys final : Json::FieldVisitor<LabelledMeter> {
    void Visit(const Json::FieldView<LabelledMeter>& field) override { keys.emplace_back(field.key); }
    std::vector<std::string> keys;
  } visitor;
  LabelledMeter::JsonFields().ForEachField(visitor);
  EXPECT_EQ(visitor.keys, (std::vector<std::string>{"enabled", "level", "side", "tint", "offset", "label",
                                                    "digits", "tags"}));
}

TEST(WidgetFields, ATemplateSetsWhatItNamesAndKeepsTheRest) {
  struct Case {
    const char* name;
    const char* fields;
    // What the template changes from a widget as constructed.
    std::function<void(LabelledMeter&)> expect;
  };
  const Color red{1.0f, 0.0f, 0.0f, 1.0f};
  const Case cases[] = {
      {"nothing named", "{}", [](LabelledMeter&) {}},
      {"unknown keys", R"({"colour": "red", "size": [1, 2]})", [](LabelledMeter&) {}},
      {"base and own fields", R"({"enabled": false, "level": 0.25, "label": "hp", "side": "Right"})",
       [](LabelledMeter& m) {
         m.SetEnabled(false);
         m.level = 0.25f;
         m.label = "hp";
         m.side = Side::Right;
       }},
      {"clamped by the base's check, seen by the derived one", R"({"level": 7})",
       [](LabelledMeter& m) {
         m.level = 1.0f;
         m.full = true;
       }},
      {"a key read by hand comes after the list", R"({"level": 0.9, "percent": 40})",
       [](LabelledMeter& m) { m.level = 0.4f; }},
      {"colour by name, vector as a pair", R"({"tint": "red", "offset": [5, 6.5]})",
       [&](LabelledMeter& m) {
         m.tint = red;
         m.offset = {5.0f, 6.5f};
       }},
      {"colour as numbers", R"({"tint": [1, 0, 0]})", [&](LabelledMeter& m) { m.tint = red; }},
      {"forms templates do not write keep the member", R"({"tint": "#12", "offset": [1], "side": "right"})",
       [](LabelledMeter&) {}},
  };
  const WidgetRegistry registry = MeterRegistry();
  for (const Case& c : cases) {
    // Both sides start from the same defaults, so a field compared below but not changed by the
    // case must have kept its value.
    LabelledMeter expected;
    c.expect(expected);
    const auto fields = nlohmann::json::parse(c.fields);
    const auto plain = BuildElement(Template(fields), registry);
    // Repeats the build from ordered_json, a different type that keeps keys in insertion order,
    // since the reader must give the same result for both.
    const auto ordered = BuildElement(nlohmann::ordered_json(Template(fields)), registry);
    for (const Element* root : {plain.get(), ordered.get()}) {
      const LabelledMeter& meter = MeterOf(*root);
      EXPECT_EQ(meter.Enabled(), expected.Enabled()) << c.name;
      EXPECT_FLOAT_EQ(meter.level, expected.level) << c.name;
      EXPECT_EQ(meter.side, expected.side) << c.name;
      EXPECT_EQ(meter.tint, expected.tint) << c.name;
      EXPECT_EQ(meter.offset, expected.offset) << c.name;
      EXPECT_EQ(meter.label, expected.label) << c.name;
      EXPECT_EQ(meter.digits, expected.digits) << c.name;
      EXPECT_EQ(meter.full, expected.full) << c.name;
    }
  }
}

// A value of the wrong JSON type stops the build. That differs from the cases above where the type
// fits but the content does not, such as "right" for a side, and the member is kept.
TEST(WidgetFields, AValueOfTheWrongKindFailsTheTemplateNamingTheElement) {
  struct Case {
    const char* fields;
    const char* message;
  };
  const Case cases[] = {
      {R"({"level": "full"})", "malformed template: 'root/gauge': LabelledMeter: level: expected a number"},
      {R"({"enabled": 1})", "'root/gauge': LabelledMeter: enabled: expected true or false"},
      {R"({"label": 5})", "'root/gauge': LabelledMeter: label: expected text"},
      {R"({"side": 1})", "'root/gauge': LabelledMeter: side: expected text"},
      {R"({"digits": 1e300})", "'root/gauge': LabelledMeter: digits: number out of range"},
      {R"({"offset": [1, "a"]})", "'root/gauge': LabelledMeter: offset: expected a number"},
      {R"({"tags": "a"})", "'root/gauge': LabelledMeter: tags: expected a list"},
      {R"({"tags": ["a", 1]})", "'root/gauge': LabelledMeter: tags[1]: expected text"},
  };
  const WidgetRegistry registry = MeterRegistry();
  for (const Case& c : cases) {
    const auto fields = Template(nlohmann::json::parse(c.fields));
    for (const bool ordered : {false, true}) {
      try {
        (void)(ordered ? BuildElement(nlohmann::ordered_json(fields), registry)
                       : BuildElement(fields, registry));
        ADD_FAILURE() << c.fields << " built";
      } catch (const UiTemplateError& error) {
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
      }
    }
  }
}

TEST(WidgetFields, ReadWidgetReadsAWidgetOutsideATemplate) {
  LabelledMeter meter;
  // -2 is clamped to 0, then the percent of 30 sets 0.3. No "type" key is needed, because the
  // widget already exists.
  ReadWidget(meter, nlohmann::json{{"level", -2}, {"label", "mp"}, {"percent", 30}, {"tags", {"a", "b"}}});
  EXPECT_FLOAT_EQ(meter.level, 0.3f);
  EXPECT_EQ(meter.label, "mp");
  EXPECT_EQ(meter.tags, (std::vector<std::string>{"a", "b"}));
  // Fields must come as an object. The error is a JsonReadError here, as no template is being
  // built that would turn it into a UiTemplateError.
  EXPECT_THROW(ReadWidget(meter, nlohmann::json::array()), Json::JsonReadError);
}

// TemplateNumber goes by these values, so 0, 1 and 2 mean Off, Slow and Fast, and reordering them
// changes what numbers in a template mean.
enum class Speed : int32_t { Off, Slow, Fast };

// A settings object of a list.
struct Notch {
  static const Json::Fields<Notch>& JsonFields() {
    static const auto fields =
        Json::MakeFields<Notch>(TemplateField("at", &Notch::at), TemplateField("label", &Notch::label));
    return fields;
  }
  bool operator==(const Notch&) const = default;

  int at = 0;
  std::string label;
};

// The field kinds beyond TemplateField: by number, by a name it must know, passed over when of another
// kind, and lists of settings objects.
class Dial final : public WidgetOf<Dial> {
 public:
  static constexpr const char* kTypeName = "Dial";
  static const Json::Fields<Dial>& JsonFields() {
    // Quietly passes over a value of another JSON kind, but does not silence TemplateKnownName:
    // quietKnown ignores the number 2 and still fails on "Medium". Under TemplateField an unknown
    // name such as "fast" just leaves quietName as it is.
    static const auto fields = Json::Extend<Dial>(
        Widget::JsonFields(), TemplateNumber("numbered", &Dial::numbered),
        TemplateNumber("steps", &Dial::steps), TemplateKnownName("known", &Dial::known),
        Quietly(TemplateKnownName("quietKnown", &Dial::quietKnown)),
        Quietly(TemplateField("quietName", &Dial::quietName)), Quietly(TemplateField("path", &Dial::path)),
        Quietly(TemplateField("count", &Dial::count)), TemplateRecords("notches", &Dial::notches));
    return fields;
  }

  Speed numbered = Speed::Off;
  // Not empty by default, so a null that clears the list can be told from a key that was skipped.
  std::vector<Speed> steps{Speed::Slow};
  Speed known = Speed::Off;
  Speed quietKnown = Speed::Off;
  Speed quietName = Speed::Off;
  std::string path = "p";
  int count = 1;
  std::vector<Notch> notches{Notch{1, "one"}};
};

// Lets a JsonReadError through to the caller, which the failure test relies on.
Dial ReadDial(const char* fields) {
  Dial dial;
  ReadWidget(dial, nlohmann::json::parse(fields));
  return dial;
}

TEST(WidgetFields, NumbersKnownNamesAndQuietFieldsSetWhatTheyRead) {
  struct Case {
    const char* fields;
    std::function<void(Dial&)> expect;
  };
  const Case cases[] = {
      {R"({"numbered": 2, "steps": [1, 0, 2]})",
       [](Dial& d) {
         d.numbered = Speed::Fast;
         d.steps = {Speed::Slow, Speed::Off, Speed::Fast};
       }},
      {R"({"known": "Slow", "quietKnown": "Fast", "quietName": "Slow", "path": "q", "count": 3})",
       [](Dial& d) {
         d.known = Speed::Slow;
         d.quietKnown = Speed::Fast;
         d.quietName = Speed::Slow;
         d.path = "q";
         d.count = 3;
       }},
      {R"({"quietKnown": 2, "quietName": "fast", "path": ["q"], "count": "3"})", [](Dial&) {}},
      {R"({"steps": null})", [](Dial& d) { d.steps.clear(); }},
      {R"({"notches": [{"at": 2}, 5, {"label": "x"}]})",
       [](Dial& d) {
         // The list read replaces the default notch. Each object starts from a fresh Notch, so
         // "at": 2 comes with an empty label; the 5 is no object and is dropped without leaving a
         // gap.
         d.notches = {Notch{2, ""}, Notch{0, "x"}};
       }},
      {R"({"notches": {"at": 2}})", [](Dial&) {}},
  };
  for (const Case& c : cases) {
    Dial expected;
    c.expect(expected);
    const Dial dial = ReadDial(c.fields);
    EXPECT_EQ(dial.numbered, expected.numbered) << c.fields;
    EXPECT_EQ(dial.steps, expected.steps) << c.fields;
    EXPECT_EQ(dial.known, expected.known) << c.fields;
    EXPECT_EQ(dial.quietKnown, expected.quietKnown) << c.fields;
    EXPECT_EQ(dial.quietName, expected.quietName) << c.fields;
    EXPECT_EQ(dial.path, expected.path) << c.fields;
    EXPECT_EQ(dial.count, expected.count) << c.fields;
    EXPECT_EQ(dial.notches, expected.notches) << c.fields;
  }
}

TEST(WidgetFields, ANumberOrNameThatDoesNotFitFailsNamingItsKey) {
  struct Case {
    const char* fields;
    const char* message;
  };
  // An index in a message counts from 0 and leads on to the field: in the last case the empty
  // first notch is valid, and the second one's text "2" fails as notches[1].at.
  const Case cases[] = {
      {R"({"numbered": "Fast"})", "numbered: expected a number"},
      {R"({"numbered": true})", "numbered: expected a number"},
      {R"({"steps": 2})", "steps: expected an array"},
      {R"({"steps": [1, "Slow"]})", "steps[1]: expected a number"},
      {R"({"known": "Medium"})", "known: unknown name \"Medium\""},
      {R"({"known": 1})", "known: expected text"},
      {R"({"quietKnown": "Medium"})", "quietKnown: unknown name \"Medium\""},
      {R"({"notches": [{}, {"at": "2"}]})", "notches[1].at: expected a number"},
  };
  for (const Case& c : cases) {
    try {
      (void)ReadDial(c.fields);
      ADD_FAILURE() << c.fields << " was read";
    } catch (const Json::JsonReadError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
