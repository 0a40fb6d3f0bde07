// The input is a window template file, read the way windows read theirs.
#include "Engine/Ui/UiTemplate.h"
#include "FuzzSupport.h"

using namespace TW::RH;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto registry = Engine::Ui::WidgetRegistry::WithBuiltins();
  const auto file = Fuzz::ScratchFolder() / "Window.json";
  Fuzz::WriteInput(file, Fuzz::Text(data, size));
  try {
    (void)Engine::Ui::LoadTemplate(file, registry);
  } catch (const Engine::Ui::UiTemplateError&) {
  }
  return 0;
}
