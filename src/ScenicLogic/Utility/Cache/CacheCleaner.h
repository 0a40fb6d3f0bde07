// Empties the game's own cache folder of its sub-folders, sparing the renderer's compiled shaders and any
// file lying directly in it.
#pragma once

#include <filesystem>
#include <string_view>

namespace TW::RH::Engine {
class Application;
class Log;
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Utility::Cache {

class CacheCleaner {
 public:
  CacheCleaner() = delete;

  // The sub-folder the renderer keeps its compiled shaders in.
  static constexpr std::string_view kShaderCacheFolderName = "ShaderCache";

  // Deletes every sub-folder of the application's cache folder ($XDG_CACHE_HOME/<game>/), never
  // anything outside it: links are removed as links and never followed, a link standing in the cache
  // folder is left alone, and a cache folder that is itself a link is refused. The first sub-folder that
  // cannot be deleted is logged as an error to `log` and ends the pass.
  static void ClearAllCacheFolders(Engine::Application& application, Engine::Log& log);
};

}  // namespace TW::RH::ScenicLogic::Utility::Cache
