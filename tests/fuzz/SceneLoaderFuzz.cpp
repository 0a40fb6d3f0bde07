// The input is a scene file, whose objects may name the fixture templates (cycles and fans among them).
#include <filesystem>

#include "Engine/FrameLoop.h"
#include "Engine/Resources.h"
#include "Engine/SceneLoader.h"
#include "Engine/Scenes/SpinnerComponents.h"
#include "FuzzSupport.h"
#include "TestPaths.h"

namespace fs = std::filesystem;
using namespace TW::RH;

namespace {

// The folder is built on the first call only, since making the symlink a second time would throw.
const fs::path& ContentRoot() {
  static const fs::path root = [] {
    const fs::path folder = Fuzz::ScratchFolder() / "content";
    fs::create_directories(folder / "Scenes");
    fs::create_directory_symlink(Tests::FixturesDir() / "Engine" / "Templates", folder / "Templates");
    return folder;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::WriteInput(ContentRoot() / "Scenes" / "Fuzz.json", Fuzz::Text(data, size));
  // The log outlives a single input, so it is emptied here rather than left to grow over the run.
  Engine::Tests::Spinner::awakeLog().clear();
  // World and registry are new for each input, so no object of one scene reaches the next. Only
  // ContentError is caught below; any other exception ends the run as a crash.
  Engine::World world;
  Engine::ComponentRegistry registry;
  Engine::Tests::RegisterSpinners(registry);
  const Engine::Resources resources(ContentRoot());
  Engine::SceneLoader loader(world, registry, resources);
  try {
    (void)loader.LoadScene("Fuzz");
  } catch (const Engine::ContentError&) {
  }
  return 0;
}
