// Short names for the types of Common that feature code writes most: `Vector3`, `Signal`,
// `Connection`, `OrderedMap` and `Json`. Each feature namespace takes them through one using-directive,
// so code there need not write `TW::RH::Common::` (a bare `Common::` would find the nested namespaces of
// that name). The headers that declare the types add them here.
#pragma once

namespace TW::RH::Common::Json {}

namespace TW::RH::Common::FeatureNames {
namespace Json = TW::RH::Common::Json;
}  // namespace TW::RH::Common::FeatureNames

namespace TW::RH::CommonModules {
using namespace TW::RH::Common::FeatureNames;
}  // namespace TW::RH::CommonModules

namespace TW::RH::CoreLogic {
using namespace TW::RH::Common::FeatureNames;
}  // namespace TW::RH::CoreLogic

namespace TW::RH::Engine {
using namespace TW::RH::Common::FeatureNames;
}  // namespace TW::RH::Engine

namespace TW::RH::ExportLib {
using namespace TW::RH::Common::FeatureNames;
}  // namespace TW::RH::ExportLib

namespace TW::RH::Packages {
using namespace TW::RH::Common::FeatureNames;
}  // namespace TW::RH::Packages

namespace TW::RH::Platform {
using namespace TW::RH::Common::FeatureNames;
}  // namespace TW::RH::Platform

namespace TW::RH::Project {
using namespace TW::RH::Common::FeatureNames;
}  // namespace TW::RH::Project

namespace TW::RH::ScenicLogic {
using namespace TW::RH::Common::FeatureNames;
}  // namespace TW::RH::ScenicLogic

namespace TW::RH::Settings {
using namespace TW::RH::Common::FeatureNames;
}  // namespace TW::RH::Settings

namespace TW::RH::Utils {
using namespace TW::RH::Common::FeatureNames;
}  // namespace TW::RH::Utils
