// Marks the root object of a chapter's world: a chapter scene whose roots carry it needs no world object
// from the content bundles.
#pragma once

#include <string_view>

#include "Engine/Component.h"

namespace TW::RH::ScenicLogic::GameResources {

class ChapterObject final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.GameResources.ChapterObject";
};

}  // namespace TW::RH::ScenicLogic::GameResources
