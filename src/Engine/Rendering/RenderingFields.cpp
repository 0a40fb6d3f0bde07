// The field lists of Rendering's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Rendering/WorldBar.h"
#include "Engine/Rendering/WorldLabel.h"

namespace TW::RH::Engine::Rendering {

// Position and rotation have no key here; a SceneCamera takes them from its transform in ToCamera.
const Json::Fields<Camera>& Camera::JsonFields() {
  using namespace Common::Json;
  // A function-local static is built on the first call and lives until the program ends, so the
  // returned reference stays valid. The other lists here follow the same pattern.
  static const auto fields = MakeFields<Camera>(
      Field("orthographic", &Camera::orthographic), Field("fieldOfView", &Camera::fieldOfView),
      Field("orthographicSize", &Camera::orthographicSize), Field("nearClip", &Camera::nearClip),
      Field("farClip", &Camera::farClip), Field("background", &Camera::background));
  return fields;
}

// CollectScene draws from WorldPositions(), not from the stored positions directly, and a width of
// 0 or less gives a line one pixel wide.
const Json::Fields<LineRenderer>& LineRenderer::JsonFields() {
  using namespace Common::Json;
  static const auto fields = MakeFields<LineRenderer>(
      Field("positions", &LineRenderer::positions_), Field("useWorldSpace", &LineRenderer::useWorldSpace),
      Field("width", &LineRenderer::width), Field("startColor", &LineRenderer::startColor),
      Field("endColor", &LineRenderer::endColor), Field("material", &LineRenderer::material));
  return fields;
}

// Content names a primitive mesh by its kind ("Capsule"); a mesh of its own is written as none.
struct PrimitiveMeshConverter {
  void Write(Common::Json::JsonWriter& w, const std::shared_ptr<Mesh>& mesh) const {
    // Null stands for two cases, no mesh and a mesh without a kind, so a filter with a mesh of its
    // own reads back with none.
    if (!mesh || !mesh->Kind()) return w.Null();
    Common::Json::EnumByName<PrimitiveMesh>().Write(w, *mesh->Kind());
  }
  template <class J>
  void Read(const J& j, std::shared_ptr<Mesh>& mesh, const Common::Json::ReadOptions& options) const {
    // Null also clears a mesh the filter already had.
    if (j.is_null()) {
      mesh.reset();
      return;
    }
    PrimitiveMesh kind = PrimitiveMesh::Cube;
    // The filter's old mesh is replaced only after this returns, so an exception here leaves it in
    // place.
    Common::Json::EnumByName<PrimitiveMesh>().Read(j, kind, options);
    // Primitive runs MakeMesh, so each value read builds its own vertices: two filters that both
    // name "Sphere" get separate Mesh objects, not a shared one.
    mesh = std::make_shared<Mesh>(Mesh::Primitive(kind));
  }
};

const Json::Fields<MeshFilter>& MeshFilter::JsonFields() {
  using namespace Common::Json;
  // The converter stores the mesh as the name of its kind, so its vertices are not written to the
  // JSON.
  static const auto fields =
      MakeFields<MeshFilter>(Field("mesh", &MeshFilter::mesh_, PrimitiveMeshConverter{}));
  return fields;
}

// The link to a static batch has no key; it is set at run time through SetStaticBatch.
// SkinnedMeshRenderer inherits this function and with it the same keys.
const Json::Fields<MeshRenderer>& MeshRenderer::JsonFields() {
  using namespace Common::Json;
  static const auto fields =
      MakeFields<MeshRenderer>(Field("material", &MeshRenderer::material),
                               Field("color", &MeshRenderer::color), Field("values", &MeshRenderer::values));
  return fields;
}

const Json::Fields<QualityLevel>& QualityLevel::JsonFields() {
  using namespace Common::Json;
  // Only the name is Strict; msaa, resolutionScale and effectDensity start from the struct's 0, 1
  // and 1.
  static const auto fields = MakeFields<QualityLevel>(
      Field("name", &QualityLevel::name).Strict(), Field("msaa", &QualityLevel::msaa),
      Field("resolutionScale", &QualityLevel::resolutionScale),
      Field("effectDensity", &QualityLevel::effectDensity));
  return fields;
}

// Layers are kept as names, and CullingMask looks them up in the world's layer table when asked,
// so content does not depend on layer numbers.
const Json::Fields<SceneCamera>& SceneCamera::JsonFields() {
  using namespace Common::Json;
  static const auto fields = MakeFields<SceneCamera>(
      Field("lens", &SceneCamera::lens), Field("layers", &SceneCamera::layers),
      Field("targetTexture", &SceneCamera::targetTexture), Field("depth", &SceneCamera::depth));
  return fields;
}

const Json::Fields<MaterialFloat>& MaterialFloat::JsonFields() {
  using namespace Common::Json;
  static const auto fields = MakeFields<MaterialFloat>(Field("name", &MaterialFloat::name).Strict(),
                                                       Field("value", &MaterialFloat::value));
  return fields;
}

const Json::Fields<Material>& Material::JsonFields() {
  using namespace Common::Json;
  static const auto fields = MakeFields<Material>(
      Field("name", &Material::name), Field("lit", &Material::lit), Field("emission", &Material::emission),
      Field("fill", &Material::fill), Field("floats", &Material::floats));
  return fields;
}

// The size applies before the transform's scale: CollectScene multiplies the two, so a width of 2
// under a scale of 3 draws 6 wide.
const Json::Fields<SpriteRenderer>& SpriteRenderer::JsonFields() {
  using namespace Common::Json;
  static const auto fields = MakeFields<SpriteRenderer>(
      Field("texture", &SpriteRenderer::texture), Field("size", &SpriteRenderer::size),
      Field("color", &SpriteRenderer::color), Field("billboard", &SpriteRenderer::billboard));
  return fields;
}

// The recorded points that CollectScene reads through Points() have no key, so they are not part
// of the content.
const Json::Fields<TrailRenderer>& TrailRenderer::JsonFields() {
  using namespace Common::Json;
  static const auto fields = MakeFields<TrailRenderer>(
      Field("time", &TrailRenderer::time), Field("width", &TrailRenderer::width),
      Field("minVertexDistance", &TrailRenderer::minVertexDistance),
      Field("emitting", &TrailRenderer::emitting), Field("startColor", &TrailRenderer::startColor),
      Field("endColor", &TrailRenderer::endColor), Field("material", &TrailRenderer::material));
  return fields;
}

// CollectScene draws the fill only above 0, so a bar stored with fill 0 shows its background
// alone.
const Json::Fields<WorldBar>& WorldBar::JsonFields() {
  using namespace Common::Json;
  static const auto fields = MakeFields<WorldBar>(
      Field("fill", &WorldBar::fill_), Field("size", &WorldBar::size), Field("offset", &WorldBar::offset),
      Field("fillColor", &WorldBar::fillColor), Field("backColor", &WorldBar::backColor));
  return fields;
}

// The offset is added in world space before projection, while fontSize is used in screen pixels,
// so a label does not shrink with distance.
const Json::Fields<WorldLabel>& WorldLabel::JsonFields() {
  using namespace Common::Json;
  static const auto fields =
      MakeFields<WorldLabel>(Field("text", &WorldLabel::text), Field("font", &WorldLabel::font),
                             Field("fontSize", &WorldLabel::fontSize), Field("color", &WorldLabel::color),
                             Field("offset", &WorldLabel::offset));
  return fields;
}

}  // namespace TW::RH::Engine::Rendering
