/*
 * Builds one popup from JSON, steps it through the fixture's loop and draws it with the SDL and
 * OpenGL back-end, then checks both the widgets' state and the pixels read back. The window and
 * renderer come first, since the interface takes its font metrics and screen size from the
 * renderer. The tree is then built and laid out, scrolled and shown, and only after that drawn.
 * The pixel checks depend on the window's size and on the sizes and colours in the JSON, so these
 * have to change together.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <stb/stb_image_write.h>

#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/UiPainter.h"
#include "Platform/Sdl/GlRenderer.h"
#include "Platform/Sdl/SdlWindow.h"
#include "ScenicLogic/Battle/UI/Common/Tabs/Implementation/TabsWithButtonsController.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/UI/Common/CommonPopup.h"
#include "ScenicLogic/WidgetFixture.h"

namespace {

using namespace TW::RH;
using WidgetTest = Tests::WidgetTest;

// A popup with a tab bar over pages, the first page a list scrolled part-way, drawn by the window
// back-end; the frame is written as a PNG to a folder of the test's own.
TEST_F(WidgetTest, APopupWithATabBarAndAScrolledListIsDrawn) {
  // DISPLAY is tested first, so without it the window back-end is not asked at all. The skip
  // returns from the test body, and nothing below runs.
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(Platform::Sdl::WindowDef{"RH widgets", 640, 480, true, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());
  // Metrics and size are set before the tree is built, so no step lays the popup out with other
  // values.
  scenic_.ui->SetFontMetrics(&renderer.Ui());
  scenic_.ui->SetScreen(renderer.ScreenPixels());
  scenic_.AddLocalization();

  // Each row after the first brings its own leading comma, which keeps the joined list a valid
  // JSON array. Odd rows have a blue of 0x60 and even rows 0x52; both must stay above the 0x48
  // that the pixel count below looks for.
  std::string rows;
  for (int i = 1; i <= 12; ++i)
    rows += std::string(i > 1 ? "," : "") + R"({"name": "row)" + std::to_string(i) +
            R"(", "widgets": [{"type": "Image", "color": ")" + (i % 2 ? "#3A4560FF" : "#323B52FF") +
            R"("}, {"type": "LayoutElement", "preferredSize": [360, 48]}],
              "children": [{"name": "label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": )"
            R"([-24, 0]},
                            "widgets": [{"type": "Text", "text": "Reward )" +
            std::to_string(i) + R"(", "fontSize": 22, "vAlign": "Middle", "color": "#F0F0F0FF"}]}]})";
  // The tabs start at x = 20, 150 and 280 and are 120 wide, so the last ends at 400 inside the 420
  // panel. Every underline starts inactive, so one that is active later was switched on at run
  // time.
  std::string tabs;
  for (int i = 0; i < 3; ++i)
    tabs += std::string(i ? "," : "") + R"({"name": "tab)" + std::to_string(i) +
            R"(", "rect": {"anchorMin": [0, 1],
            "anchorMax": [0, 1], "pivot": [0, 1], "position": [)" +
            std::to_string(20 + 130 * i) +
            R"(, -70], "size": [120, 44]}, "widgets": [{"type": "Image", "color": "#4A7BD0FF"}],
            "children": [{"name": "underline", "active": false, "rect": {"anchorMin": [0, 0], )"
            R"("anchorMax": [1, 0],
                                                                          "pivot": [0.5, 0], "size": [0, 6]},
                          "widgets": [{"type": "Image", "color": "#FFD54AFF"}, {"type": "ActiveUI"}]},
                         {"name": "label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
              "widgets": [{"type": "Text", "text": "Tab )" +
            std::to_string(i + 1) + R"(", "fontSize": 20, "hAlign": "Center", "vAlign": "Middle"}]}]})";
  // The controller's paths are relative to the popup, and its tabs and indicators are listed in
  // the same order. The left and right buttons have no size: they are there to be found by name
  // and cover none of the tabs.
  BuildInScreen(R"({"name": "Popup", "rect": {"size": [420, 420]},
    "widgets": [{"type": "Image", "color": "#20242EFF"}, {"type": "CommonPopup"},
      {"type": "TabsWithButtonsWithIndicatorController", "tabs": ["Pages/list", "Pages/info", "Pages/more"],
       "left": "left", "right": "right",
       "tabsIndicator": ["Bar/tab0/underline", "Bar/tab1/underline", "Bar/tab2/underline"]}],
    "children": [
      {"name": "title", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": )"
                R"([0, -14],
                                 "size": [-40, 40]},
       "widgets": [{"type": "Text", "fontSize": 28, "hAlign": "Center", "vAlign": "Middle"},
                   {"type": "LocalizationText", "key": "Window_talents_title"}]},
      {"name": "Bar", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "children": [)" +
                tabs +
                R"(]},
      {"name": "left", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "position": )"
                R"([20, -70],
                                "size": [0, 0]}, "widgets": [{"type": "Button"}]},
      {"name": "right", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "position": )"
                R"([-20, -70],
                                 "size": [0, 0]}, "widgets": [{"type": "Button"}]},
      {"name": "Pages", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, -40], "size": )"
                R"([-40, -160]},
       "children": [
        {"name": "list", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
         "widgets": [{"type": "TabView"}, {"type": "Image", "color": "#15181FFF"}, {"type": "Mask"},
                     {"type": "NestedScrollView", "horizontal": false, "vertical": true}],
         "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": )"
                R"([0.5, 1], "size": [0, 0]},
           "widgets": [{"type": "VerticalLayoutGroup", "spacing": 6, "padding": [10, 10, 10, 10], )"
                R"("controlWidth": true,
                        "controlHeight": true, "expandWidth": true},
                       {"type": "ContentSizeFitter", "fitHeight": true}],
           "children": [)" +
                rows + R"(]}]},
        {"name": "info", "active": false, "widgets": [{"type": "TabView"}]},
        {"name": "more", "active": false, "widgets": [{"type": "TabView"}]}]}]})");
  // Content is authored with no height and gets it from its rows, so the layout has to run before
  // a scroll position can mean anything.
  scenic_.loop.Step(2);
  // Twelve rows of 48, eleven gaps of 6 and 20 of padding make 662; the view is 420 - 160 = 260
  // high. Half of the 402 left over is about 201, well past the 100 asked for below.
  Widget<Engine::Ui::ScrollArea>("Screen/Popup/Pages/list").SetVerticalNormalizedPosition(0.5f);
  Widget<ScenicLogic::UI::Common::CommonPopup>("Screen/Popup").Show();
  scenic_.loop.Step();
  EXPECT_EQ(
      Widget<ScenicLogic::Battle::UI::Common::Tabs::Implementation::TabsWithButtonsController>("Screen/Popup")
          .CurrentTab(),
      0);
  EXPECT_TRUE(scenic_.driver.IsActive("Screen/Popup/Bar/tab0/underline")) << "the current tab is marked";
  EXPECT_FALSE(scenic_.driver.IsActive("Screen/Popup/Bar/tab1/underline"));
  const float scrolled = scenic_.driver.Get("Screen/Popup/Pages/list/Content").AnchoredPosition().y;
  EXPECT_GT(scrolled, 100.0f) << "the list is scrolled part-way down";

  // mkdtemp writes the folder's final name over the six X's, so this has to be a writable array,
  // and the path is taken from it only after the call.
  char folderTemplate[] = "/tmp/rh-widgets-XXXXXX";
  ASSERT_NE(mkdtemp(folderTemplate), nullptr);
  const std::filesystem::path folder = folderTemplate;
  // Draws the interface alone, with no camera or scene, and reads the frame back while its draw
  // list is still alive.
  const auto draw = [&] {
    Engine::Rendering::UiDrawList frame;
    Engine::Ui::PaintUi(*scenic_.ui, nullptr, frame);
    renderer.Draw({nullptr, nullptr, &frame});
    return renderer.ReadPixels();
  };
  (void)draw();  // fonts requested in a frame are loaded for the next one
  const auto pixels = draw();
  ASSERT_TRUE(stbi_write_png((folder / "Popup.png").c_str(), pixels.width, pixels.height, 4,
                             pixels.rgba.data(), pixels.width * 4));
  // The panel's colour near its top-left corner (y counts down from the top); the list's rows fill its
  // middle, cut by its mask.
  const int cx = pixels.width / 2;
  const int cy = pixels.height / 2;
  // In a 640 x 480 window the centred popup spans x 110 to 530 and y 30 to 450. This samples (120,
  // 45), inside the corner and left of the title, which starts at x = 130.
  const auto panel = pixels.At(cx - 200, cy - 195);
  EXPECT_NEAR(panel[0], 0x20, 3);
  EXPECT_NEAR(panel[2], 0x2E, 3);
  // The area is 300 x 100, or 30000 pixels, and rows fill 48 of every 54 in height, so a third is
  // a loose bound that leaves room for gaps. The list's ground (blue 0x1F) and the panel (0x2E) do
  // not count.
  int rowPixels = 0;
  for (int x = cx - 150; x < cx + 150; ++x)
    for (int y = cy - 40; y < cy + 60; ++y) rowPixels += pixels.At(x, y)[2] > 0x48 ? 1 : 0;
  EXPECT_GT(rowPixels, 10000) << "rows of the list are drawn";
  EXPECT_LT(pixels.At(cx - 300, cy)[2], 0x30) << "outside the popup the screen is dark";
  // Only the variable's presence counts, not its value. A failed EXPECT above does not stop the
  // removal, so set it before the run to look at a failing frame.
  if (std::getenv("RH_KEEP_FRAMES")) {
    std::cout << "frames in " << folder << "\n";
  } else {
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
