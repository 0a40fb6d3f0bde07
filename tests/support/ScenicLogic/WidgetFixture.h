// A presentation world whose interface trees are built from JSON with the game's widget types.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests {

class WidgetTest : public testing::Test {
 protected:
  WidgetTest() : scenic_(ContentDir()) {}

  // Adds the tree as a root (installing the services first) and lays it out.
  Engine::Ui::Element& Build(const std::string& json) {
    if (!installed_) {
      scenic_.Install();
      installed_ = true;
    }
    Engine::Ui::Element& root = scenic_.ui->AddRoot(
        Engine::Ui::BuildElement(nlohmann::json::parse(json), ScenicLogic::WidgetTypes()));
    scenic_.loop.Step();
    return root;
  }
  // The tree under a root named "Screen", so that it keeps its own rect (a root covers the screen).
  Engine::Ui::Element& BuildInScreen(const std::string& json) {
    return Build(R"({"name": "Screen", "children": [)" + json + "]}");
  }
  template <class T>
  T& Widget(const std::string& path) {
    T* widget = scenic_.driver.Get(path).Get<T>();
    if (widget == nullptr) throw std::runtime_error("no widget at " + path);
    return *widget;
  }
  [[nodiscard]] Common::Vector2 Center(const std::string& path) const {
    return scenic_.driver.Get(path).WorldCenter();
  }

  ScenicTestWorld scenic_;
  bool installed_ = false;
};

}  // namespace TW::RH::Tests
