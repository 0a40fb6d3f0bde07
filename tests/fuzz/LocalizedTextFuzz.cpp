// The input is a language's table of texts (content/Localization/English.json), read by the localisation
// tool the game uses; then every text is formatted with arguments as the windows format them, and so is
// the whole input as one text. Only the tool's own refusal of a table may come out; formatting never
// throws, and a field that asks for a huge width or precision must not be obeyed (the fuzzer's memory
// limit catches one that is).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/Debug.h"
#include "Engine/Resources.h"
#include "FuzzSupport.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Localization/LocalizationTool.h"
#include "TestPaths.h"

namespace fs = std::filesystem;
using namespace TW::RH;
using ScenicLogic::Localization::DeviceLanguage;
using ScenicLogic::Localization::LocalizationManager;

namespace {

const fs::path& ContentRoot() {
  static const fs::path root = [] {
    const fs::path folder = Fuzz::ScratchFolder() / "content";
    fs::create_directories(folder / "Localization");
    fs::copy_file(Tests::ContentDir() / "Localization" / "LocalizationConfig.json",
                  folder / "Localization" / "LocalizationConfig.json");
    // The warnings of texts that do not format would fill the log.
    CoreLogic::Debug::SetSink([](CoreLogic::LogType, std::string_view) {});
    return folder;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(Fuzz::Text(data, size));
  Fuzz::WriteInput(ContentRoot() / "Localization" / "English.json", text);
  const std::vector<std::string> args = {"12", "Lvl", "-3.5", ""};
  volatile size_t sink = LocalizationManager::Format(text, args).size();
  const auto resources = std::make_shared<const Engine::Resources>(ContentRoot());
  ScenicLogic::Localization::LocalizationTool tool(resources, nullptr);
  try {
    tool.Initialize(DeviceLanguage::English);
  } catch (const std::runtime_error&) {
    return 0;
  }
  const auto table = resources->LoadJson("Localization/English");
  Fuzz::Expect(table.has_value() && table->is_object(), "an accepted table reads as an object");
  for (const auto& [key, value] : table->items()) {
    const std::string translated = tool.GetTranslation(key);
    Fuzz::Expect(translated == value.get<std::string>(), "a key gives its own text", key);
    sink = sink + LocalizationManager::Format(translated, args).size() +
           LocalizationManager::Format(translated, {}).size();
  }
  (void)sink;
  return 0;
}
