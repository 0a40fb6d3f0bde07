// Where downloadable fallback fonts come from: the content bundles, seen by the font names they hold.
#pragma once

#include <memory>
#include <string>

#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Localization/FontAsset.h"

namespace TW::RH::ScenicLogic::Localization {

class IFontBundles {
 public:
  virtual ~IFontBundles() = default;
  // The bundle holding the font is on the device.
  [[nodiscard]] virtual bool IsDownloaded(const std::string& name) const = 0;
  // A download of the font's bundle runs now.
  [[nodiscard]] virtual bool IsDownloading(const std::string& name) const = 0;
  // Downloads the font's bundle unless it is on the device or downloading; completes without error when
  // it is done or given up.
  [[nodiscard]] virtual Engine::Tasks::Task<> PreloadAsync(std::string name) = 0;
  // The font from its downloaded bundle; none when it cannot be loaded.
  [[nodiscard]] virtual std::shared_ptr<FontAsset> Load(const std::string& name) = 0;
  // Releases the opened bundles, keeping the objects loaded from them.
  virtual void Unload() = 0;
};

}  // namespace TW::RH::ScenicLogic::Localization
