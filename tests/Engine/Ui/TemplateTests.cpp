/*
 * Builds element trees from JSON templates and checks the tree, the error text for bad input, the
 * copies handed out by the window cache and the draw commands painted from the tree. Several tests
 * share a fixture that loads one window into a UiSystem and reads it back through a UiTestDriver
 * by slash-separated path. The painter tests fill a UiDrawList and look at its polygons and text
 * runs in order. Positions set on elements count y upwards, while painted points count pixels down
 * from the top left.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CellPool.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiPainter.h"
#include "Engine/Ui/UiTemplate.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "TempDir.h"
#include "TestPaths.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace TW::RH::Engine::Ui;
using TW::RH::Common::Vector2;
using TW::RH::Engine::Rendering::UiPolygon;
using TW::RH::Engine::Rendering::UiTextRun;

// ui is declared before driver because members are initialised in declaration order and the driver
// is made from it. window points at the root that AddRoot hands back, so it is usable only while
// ui keeps that root.
struct WindowFixture {
  UiSystem ui;
  UiTestDriver driver{ui};
  Element* window = nullptr;

  WindowFixture() {
    // The painter test's numbers rest on this size: a 400 by 300 panel centred in 800 by 600 has
    // its corners at (200, 150) and (600, 450).
    ui.SetScreen({800, 600});
    window = &ui.AddRoot(LoadTemplate(TW::RH::Tests::FixturesDir() / "Ui" / "RewardWindow.json",
                                      WidgetRegistry::WithBuiltins()));
    ui.Tick(0.0f);
  }
};

TEST(UiTemplate, BuildsTheTreeWithWidgetFieldsAndTheDriverReadsIt) {
  WindowFixture f;
  EXPECT_EQ(f.window->Get<Canvas>()->SortOrder(), 3);
  EXPECT_EQ(f.driver.Text("RewardWindow/Panel/title"), "<color=green>+5</color> gold");
  EXPECT_EQ(f.driver.Get("RewardWindow/Panel/title").Size(), Vector2(400, 40));
  EXPECT_FALSE(f.driver.IsActive("RewardWindow/Panel/soundToggle"));
  EXPECT_TRUE(f.driver.ToggleIsOn("RewardWindow/Panel/soundToggle"));
  EXPECT_FLOAT_EQ(f.driver.SliderValue("RewardWindow/Panel/volume"), 4);
  EXPECT_FALSE(f.driver.Interactable("RewardWindow/Panel/okButton"));
  EXPECT_EQ(&f.driver.GetByName("okButton"), &f.driver.Get("RewardWindow/Panel/okButton"));

  int disabled = 0;
  // The handler writes to the local counter by reference. Locals are destroyed in reverse order,
  // so the subscription held here goes before the counter does.
  auto s = f.driver.Get("RewardWindow/Panel/okButton").Get<Button>()->OnClickDisabled().Subscribe([&] {
    ++disabled;
  });
  // Press and Click both reach a button that is not interactable, and each raises the disabled
  // click once, hence the count of 2. Click still returns true.
  f.driver.Press("RewardWindow/Panel/okButton");
  EXPECT_TRUE(f.driver.Click("RewardWindow/Panel/okButton"));
  EXPECT_EQ(disabled, 2);

  EXPECT_THROW(f.driver.Press("RewardWindow/Panel/soundToggle"), UiTestError) << "inactive";
  EXPECT_THROW(f.driver.Press("RewardWindow/Panel/title"), UiTestError) << "no control";
  EXPECT_THROW((void)f.driver.Get("RewardWindow/Panel/missing"), UiTestError);
}

TEST(UiTemplate, ErrorsNameTheFileOrTheElement) {
  const auto registry = WidgetRegistry::WithBuiltins();
  const auto dir = TW::RH::Tests::FixturesDir() / "Ui";
  struct Case {
    std::function<void()> load;
    std::string fragment;
  };
  const Case cases[] = {
      {[&] { (void)LoadTemplate(dir / "BrokenWidget.json", registry); },
       "'Broken/inner': unknown widget type 'Spinner'"},
      {[&] { (void)LoadTemplate(dir / "Missing.json", registry); }, "template not found"},
      {[&] { (void)LoadWindowTemplate(TW::RH::Engine::Resources(dir), "NoSuchWindow", registry); },
       "window template not found or not JSON: Windows/NoSuchWindow"},
      {[&] { (void)BuildElement(nlohmann::json::parse(R"({"widgets": []})"), registry); },
       "element without a name"},
      {[&] {
         (void)BuildElement(nlohmann::json::parse(R"({"name": "a", "rect": {"size": [1]}})"), registry);
       },
       "'a': rect.size must be two numbers"},
      {[&] {
         (void)BuildElement(
             nlohmann::json::parse(R"({"name": "a", "widgets": [{"type": "Text", "fontSize": "big"}]})"),
             registry);
       },
       "malformed template"},
      {[&] {
         (void)BuildElement(
             nlohmann::json::parse(R"({"name": "a", "widgets": [{"type": "Text", "fontSize": 1e300}]})"),
             registry);
       },
       "fontSize: number out of range"},
      {[&] {
         (void)BuildElement(nlohmann::json::parse(R"({"name": "a", "children": {"name": "b"}})"), registry);
       },
       "'a': children must be a list"},
      {[&] {
         (void)BuildElement(
             nlohmann::json::parse(R"({"name": "a", "widgets": [{"type": "Canvas", "layer": "Top"}]})"),
             registry);
       },
       "unknown canvas layer 'Top'"},
      // Three hundred elements, one inside the other: past the nesting a reader of outside text takes.
      {[&] { (void)LoadTemplate(dir / "Windows" / "DeepWindow.json", registry); },
       "nests deeper than 512 levels"},
      {[&] { (void)LoadWindowTemplate(TW::RH::Engine::Resources(dir), "DeepWindow", registry); },
       "window template not found or not JSON: Windows/DeepWindow"},
      {[&] {
         // Built in memory, so no text reader with its own nesting limit is involved: 300 wrappers
         // around the bottom element make 301 levels of elements, and the builder's limit of 256
         // stops them.
         nlohmann::json deep = {{"name", "bottom"}};
         for (int i = 0; i < 300; ++i) deep = {{"name", "e"}, {"children", {deep}}};
         (void)BuildElement(deep, registry);
       },
       "elements nest more than 256 deep"},
  };
  for (const auto& c : cases) {
    try {
      c.load();
      ADD_FAILURE() << "no error for " << c.fragment;
    } catch (const UiTemplateError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }
  }
}

TEST(UiTemplate, ACanvasNamesItsLayer) {
  const auto registry = WidgetRegistry::WithBuiltins();
  const auto hud = BuildElement(
      nlohmann::json::parse(R"({"name": "a", "widgets": [{"type": "Canvas", "layer": "Hud"}]})"), registry);
  EXPECT_EQ(hud->Get<Canvas>()->SortOrder(), SortOrderOf(UiLayer::Hud));
  const auto windows = BuildElement(
      nlohmann::json::parse(R"({"name": "a", "widgets": [{"type": "Canvas", "layer": "Windows"}]})"),
      registry);
  EXPECT_GT(windows->Get<Canvas>()->SortOrder(), hud->Get<Canvas>()->SortOrder());
}

TEST(UiTemplate, WindowTemplatesComeFromThePackedContent) {
  const TW::RH::Engine::Resources resources(TW::RH::Tests::ContentDir());
  UiSystem ui;
  ui.AddRoot(LoadWindowTemplate(resources, "BootWindow", WidgetRegistry::WithBuiltins()));
  UiTestDriver driver(ui);
  EXPECT_EQ(driver.Text("BootWindow/version"), "rh");
}

// Counts the widgets of its type that came to life (attached to a live tree).
class AttachCounter final : public WidgetOf<AttachCounter> {
 public:
  static constexpr const char* kTypeName = "AttachCounter";
  // One count for all instances in the process, so the test that uses it sets it to zero before
  // and after.
  static inline int attached = 0;
  void OnAttached() override { ++attached; }
};

// Writes or replaces the window file. The label goes into the JSON text as it is, so it must hold
// no quotes or backslashes. The stream is a temporary that closes at the end of its statement, so
// the file is written out before the function returns.
void WriteWindow(const std::filesystem::path& content, const std::string& label) {
  std::filesystem::create_directories(content / "Windows");
  std::ofstream(content / "Windows" / "Counted.json")
      << R"({"name": "Counted", "widgets": [{"type": "AttachCounter"}],
             "children": [{"name": "label", "widgets": [{"type": "Text", "text": ")"
      << label << R"("}]}]})";
}

TEST(TemplateCache, AWindowIsReadOnceEveryOpeningIsALiveCopyAndTheKeptTreeStaysInert) {
  TW::RH::Tests::TempDir dir;
  const auto content = dir.Path() / "content";
  WriteWindow(content, "first");
  const TW::RH::Engine::Resources resources(content);
  auto registry = WidgetRegistry::WithBuiltins();
  registry.Register<AttachCounter>();
  AttachCounter::attached = 0;

  const auto opened = LoadWindowTemplate(resources, "Counted", registry);
  WriteWindow(content, "changed on disk");
  const auto again = LoadWindowTemplate(resources, "Counted", registry);
  // Neither window was added to a UiSystem: a copy counts as live as soon as it is handed out.
  EXPECT_EQ(AttachCounter::attached, 2) << "each opening's copy comes to life, the kept tree never";
  EXPECT_NE(opened.get(), again.get());
  EXPECT_EQ(again->Find("label")->Get<Text>()->Value(), "first") << "the file is not read again";

  // A registry without AttachCounter must fail on this template. Had the tree kept for the other
  // registry been used, the load would have succeeded.
  EXPECT_THROW((void)LoadWindowTemplate(resources, "Counted", WidgetRegistry::WithBuiltins()),
               UiTemplateError)
      << "another registry builds its own tree, not the one kept for the first";
  EXPECT_EQ(LoadWindowTemplate(TW::RH::Engine::Resources(content), "Counted", registry)
                ->Find("label")
                ->Get<Text>()
                ->Value(),
            "changed on disk")
      << "new content starts with nothing kept";
  // The same Resources reads the file again only once its kept trees are dropped.
  resources.Templates().Clear();
  EXPECT_EQ(LoadWindowTemplate(resources, "Counted", registry)->Find("label")->Get<Text>()->Value(),
            "changed on disk");
  AttachCounter::attached = 0;
}

TEST(CellPool, ReusesCellsByIndexCopiesThePristineRowAndHidesTheRest) {
  WindowFixture f;
  Element& rows = f.driver.Get("RewardWindow/Panel/rows");
  auto& pool = *rows.Get<CellPool>();
  pool.Resize(3);
  EXPECT_EQ(pool.Capacity(), 3u);
  Element* first = &pool.Cell(0);
  Element* third = &pool.Cell(2);
  // Changes the labels of the first three cells. A new cell copied from one of them would carry a
  // "row" text, so "template" in cell 4 shows that the source row is untouched.
  for (size_t i = 0; i < 3; ++i)
    pool.Cell(i).Find("label")->Get<Text>()->SetValue("row " + std::to_string(i));

  pool.Resize(5);
  EXPECT_EQ(&pool.Cell(0), first) << "same objects at the same positions";
  EXPECT_EQ(&pool.Cell(2), third);
  EXPECT_EQ(pool.Cell(2).Find("label")->Get<Text>()->Value(), "row 2") << "reused cells keep their state";
  EXPECT_EQ(pool.Cell(4).Find("label")->Get<Text>()->Value(), "template")
      << "new cells copy the authored row";

  // Shrinking hides cells instead of freeing them: the capacity stays 5 and only the first child
  // is active. A hidden cell is out of range for Cell even though its object still exists.
  pool.Resize(1);
  EXPECT_EQ(pool.Capacity(), 5u);
  std::vector<bool> active;
  for (const auto& child : rows.Children()) active.push_back(child->ActiveSelf());
  EXPECT_EQ(active, (std::vector<bool>{true, false, false, false, false}));
  EXPECT_THROW((void)pool.Cell(1), std::out_of_range);

  pool.Resize(2);
  f.ui.Tick(0.0f);
  // The vertical group stacks the shown cells: 30 high with 2 spacing.
  EXPECT_NEAR(pool.Cell(0).AnchoredPosition().y - pool.Cell(1).AnchoredPosition().y, 32.0f, 1e-3f);
}

TEST(UiPainter, DrawsInLayerOrderWithGroupAlphaClipsAndRichText) {
  WindowFixture f;
  Element& hud = f.ui.CreateRoot("Hud", 0);
  Element& backdrop = hud.AddChild("backdrop");
  backdrop.SetSizeDelta({10, 10});
  backdrop.Add<Image>().SetColor({1, 0, 0, 1});
  // Hides the pooled rows so that only the title's text reaches the list; the count of two runs
  // below depends on it.
  f.driver.Get("RewardWindow/Panel/rows").SetActive(false);

  TW::RH::Engine::Rendering::UiDrawList list;
  PaintUi(f.ui, nullptr, list);
  ASSERT_GE(list.commands.size(), 5u);
  // The Hud canvas (sort 0) draws before the window (sort 3) although it was added later.
  const auto& first = std::get<UiPolygon>(list.commands[0]);
  EXPECT_EQ(first.color, (Color{1, 0, 0, 1}));
  const auto& panel = std::get<UiPolygon>(list.commands[1]);
  EXPECT_NEAR(panel.color.a, 0.5f, 1e-6f) << "the window's group alpha";
  EXPECT_EQ(panel.points[0], Vector2(200, 150)) << "top-left in pixels, y down";
  EXPECT_EQ(panel.points[2], Vector2(600, 450));
  EXPECT_FALSE(panel.clip.enabled) << "the mask clips children, not itself";

  // Pointers into list.commands, good only until the list is cleared or painted again.
  std::vector<const UiTextRun*> runs;
  for (const auto& command : list.commands)
    if (const auto* run = std::get_if<UiTextRun>(&command)) runs.push_back(run);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0]->text, "+5");
  // Green comes from the colour tag, which is gone from the text, and the alpha of 0.5 from the
  // window's canvas group.
  EXPECT_EQ(runs[0]->color, (Color{0, 1, 0, 0.5f}));
  EXPECT_EQ(runs[1]->text, "gold") << "spaces take room but draw nothing";
  // The run starts after the three glyphs of "+5 ": 365 + 3 * 10 = 395.
  EXPECT_NEAR(runs[1]->origin.x, 395.0f, 1e-3f);
  EXPECT_TRUE(runs[0]->clip.enabled);
  EXPECT_EQ(runs[0]->clip.min, Vector2(200, 150));
  EXPECT_EQ(runs[0]->clip.max, Vector2(600, 450));
  // "+5 gold" is 7 glyphs of 10 units, centred in 400: starts at 200 + 165.
  EXPECT_NEAR(runs[0]->origin.x, 365.0f, 1e-3f);
  EXPECT_NEAR(runs[0]->origin.y, 150.0f, 1e-3f);

  // What is left is the Hud backdrop, which lies outside this group.
  f.window->Get<CanvasGroup>()->SetAlpha(0.0f);
  list.Clear();
  PaintUi(f.ui, nullptr, list);
  EXPECT_EQ(list.commands.size(), 1u) << "a transparent group draws nothing";
}

// What a mask hides entirely is not drawn (no quad, no text run); what it shows in part is drawn clipped,
// and a child outside its parent's rect but inside the mask is drawn too.
TEST(UiPainter, GraphicsWhollyOutsideTheirMaskAreLeftOut) {
  UiSystem ui;
  ui.SetScreen({800, 600});
  Element& view = ui.CreateRoot("Hud").AddChild("view");
  view.SetSizeDelta({200, 200});
  view.Add<Mask>();
  // Adds a 100 by 100 image holding a label of the same size whose text is the cell's name, so a
  // cell that is drawn gives one quad and one run. It returns the new element so that cells can be
  // nested.
  const auto cell = [&](Element& parent, const std::string& name, Vector2 at) -> Element& {
    Element& e = parent.AddChild(name);
    e.SetSizeDelta({100, 100});
    e.SetAnchoredPosition(at);
    e.Add<Image>();
    Element& label = e.AddChild("label");
    label.SetSizeDelta({100, 100});
    label.Add<Text>().SetValue(name);
    return e;
  };
  // Measured from the view's centre, the mask shows x and y from -100 to 100. "inside" covers -50
  // to 50. "cut" covers x from 90 to 190, so a strip 10 wide remains.
  cell(view, "inside", {0, 0});
  cell(view, "cut", {140, 0});
  // The parent at y -400 lies wholly below the mask, but its child at +400 lands back at the
  // centre. A painter that skipped the children of a hidden parent would lose "raised".
  cell(cell(view, "below", {0, -400}), "raised", {0, 400});
  cell(view, "far", {0, 1000});

  TW::RH::Engine::Rendering::UiDrawList list;
  PaintUi(ui, nullptr, list);
  std::vector<std::string> texts;
  size_t quads = 0;
  for (const auto& command : list.commands) {
    if (const auto* run = std::get_if<UiTextRun>(&command)) texts.push_back(run->text);
    if (std::holds_alternative<UiPolygon>(command)) ++quads;
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"inside", "cut", "raised"}));
  EXPECT_EQ(quads, 3u);
}

// A label shrunk to nothing (an element tweened to scale 0) draws no text run at all.
TEST(UiPainter, ALabelScaledToNothingDrawsNoText) {
  UiSystem ui;
  ui.SetScreen({800, 600});
  Element& label = ui.CreateRoot("Hud").AddChild("label");
  label.SetSizeDelta({200, 40});
  label.Add<Text>().SetValue("New!");
  // Scale 1 is the control: it shows that this label does draw one command, so that none at scale
  // 0 means something.
  for (const float scale : {1.0f, 0.0f}) {
    label.SetLocalScale(TW::RH::Common::Vector3(scale));
    TW::RH::Engine::Rendering::UiDrawList list;
    PaintUi(ui, nullptr, list);
    EXPECT_EQ(list.commands.size(), scale > 0.0f ? 1u : 0u) << "scale " << scale;
  }
}

// A button its owner switched off draws its face greyed and darker, its label as it was, and its face in its
// colours again once it is switched on; a canvas group that holds presses back (a window fading in) greys
// nothing, nor does a switched-off button whose template keeps its colours (a tab marking the open page).
TEST(UiPainter, ASwitchedOffButtonDrawsGreyedAndDarker) {
  UiSystem ui;
  ui.SetScreen({800, 600});
  Element& root = ui.CreateRoot("Hud");
  Element& button = root.AddChild("button");
  button.SetSizeDelta({200, 60});
  button.Add<Image>().SetColor({0.95f, 0.65f, 0.1f, 1.0f});
  auto& control = button.Add<Button>();
  Element& label = button.AddChild("label");
  label.SetSizeDelta({200, 60});
  label.Add<Text>().SetValue("Merge");
  // Takes the face as command 0 and the label as command 1. at and get throw when the painter
  // gives fewer commands or another kind, so a wrong order cannot pass as a colour.
  const auto paint = [&ui] {
    TW::RH::Engine::Rendering::UiDrawList list;
    PaintUi(ui, nullptr, list);
    return std::pair{std::get<UiPolygon>(list.commands.at(0)).color,
                     std::get<UiTextRun>(list.commands.at(1)).color};
  };
  const auto [face, text] = paint();
  // Difference between the strongest and weakest channel, 0 for a pure grey. The orange here has
  // 0.95 - 0.1 = 0.85, so the greyed face must stay under half of that, 0.425.
  const auto spread = [](Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };

  control.SetInteractable(false);
  const auto [offFace, offText] = paint();
  EXPECT_LT(spread(offFace), 0.5f * spread(face)) << "greyed";
  EXPECT_LT(offFace.r + offFace.g + offFace.b, 0.75f * (face.r + face.g + face.b)) << "darker";
  EXPECT_EQ(offText, text) << "its label reads as before";
  EXPECT_EQ(offFace.a, face.a);

  control.SetInteractable(true);
  // The button itself is on again before the group stops taking input, so this checks the group
  // alone.
  root.Add<CanvasGroup>().SetInteractable(false);
  EXPECT_EQ(paint().first, face);

  ReadWidget(control, nlohmann::json{{"interactable", false}, {"greyWhenOff", false}});
  EXPECT_EQ(paint().first, face);
}

}  // namespace
