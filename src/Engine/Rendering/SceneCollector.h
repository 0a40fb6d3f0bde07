// Fills a frame's draw lists from the world: every active mesh renderer that is not part of a static batch,
// the merged meshes of the active batch roots, line and trail renderers, particle systems, sprites and
// world bars; and, for the interface, the world labels where the camera shows them.
#pragma once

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
struct UiDrawList;

// Adds to `list` (which the caller clears each frame). Renderers whose mesh is not a primitive draw
// only as part of a batch. Bars, wide lines and billboard sprites face `camera`; without one they face -z.
void CollectScene(const World& world, SceneDrawList& list, const Camera* camera = nullptr);

// Adds a text run per active world label whose point `camera` shows on a screen of `screenPixels`, centred
// there (measured with `metrics` when given).
void CollectWorldLabels(const World& world, const Camera& camera, Common::Vector2 screenPixels,
                        Ui::IFontMetrics* metrics, UiDrawList& list);

}  // namespace TW::RH::Engine::Rendering
