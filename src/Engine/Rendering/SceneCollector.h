// Fills a frame's draw lists from the world: every active mesh renderer that is not part of a static batch,
// the merged meshes of the active batch roots, line and trail renderers, particle systems, sprites and
// world bars; and, for the interface, the world labels where the camera shows them.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Math/Vector.h"

namespace TW::RH::Engine {
class World;
namespace Ui {
class IFontMetrics;
}
}  // namespace TW::RH::Engine

namespace TW::RH::Engine::Rendering {

struct Camera;
class SceneDrawList;
struct ShowcaseView;
struct UiDrawList;

// Adds to `list` (which the caller clears each frame) what lies on the layers of `layerMask`. Renderers
// whose mesh is not a primitive draw only as part of a batch. Bars, wide lines and billboard sprites face
// `camera`; without one they face -z.
void CollectScene(const World& world, SceneDrawList& list, const Camera* camera = nullptr,
                  uint32_t layerMask = ~0u);

// Fills `views` with one entry per live showcase camera (a scene camera with a target texture), each
// with what its layers show; entries are reused from frame to frame.
void CollectShowcases(const World& world, std::vector<ShowcaseView>& views);

// Adds a text run per active world label whose point `camera` shows on a screen of `screenPixels`, centred
// there (measured with `metrics` when given).
void CollectWorldLabels(const World& world, const Camera& camera, Common::Vector2 screenPixels,
                        Ui::IFontMetrics* metrics, UiDrawList& list);

}  // namespace TW::RH::Engine::Rendering
