// The field lists of Physics's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/Physics/Rigidbody.h"

namespace TW::RH::Engine::Physics {

// Every collider shape extends this shared list. It is a function and not a global object, so the
// list is sure to exist when a shape's own list is first built.
const Json::Fields<Collider>& Collider::BaseFields() {
  using namespace Common::Json;
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const auto fields =
      MakeFields<Collider>(Field("center", &Collider::center_), Field("isTrigger", &Collider::isTrigger_));
  return fields;
}

const Json::Fields<BoxCollider>& BoxCollider::JsonFields() {
  using namespace Common::Json;
  // Calling BaseFields() inside the initializer builds the shared list first, whichever shape is
  // asked for first.
  static const auto fields = Extend<BoxCollider>(BaseFields(), Field("size", &BoxCollider::size_));
  return fields;
}

const Json::Fields<SphereCollider>& SphereCollider::JsonFields() {
  using namespace Common::Json;
  static const auto fields = Extend<SphereCollider>(BaseFields(), Field("radius", &SphereCollider::radius_));
  return fields;
}

const Json::Fields<CapsuleCollider>& CapsuleCollider::JsonFields() {
  using namespace Common::Json;
  static const auto fields = Extend<CapsuleCollider>(BaseFields(), Field("radius", &CapsuleCollider::radius_),
                                                     Field("height", &CapsuleCollider::height_));
  return fields;
}

// Maps the keys only; ApplyPhysicsSettings checks that the index lies in 0..31 and the name is not
// empty.
const Json::Fields<NamedLayer>& NamedLayer::JsonFields() {
  using namespace Common::Json;
  static const auto fields = MakeFields<NamedLayer>(Field("index", &NamedLayer::index).Strict(),
                                                    Field("name", &NamedLayer::name).Strict());
  return fields;
}

// Both keys hold layer names, not indices. ApplyPhysicsSettings looks them up once all the layers
// are named.
const Json::Fields<LayerIgnore>& LayerIgnore::JsonFields() {
  using namespace Common::Json;
  static const auto fields = MakeFields<LayerIgnore>(Field("layer", &LayerIgnore::layer).Strict(),
                                                     Field("with", &LayerIgnore::with).Strict());
  return fields;
}

const Json::Fields<PhysicsSettings>& PhysicsSettings::JsonFields() {
  using namespace Common::Json;
  static const auto fields = MakeFields<PhysicsSettings>(Field("layers", &PhysicsSettings::layers).Strict(),
                                                         Field("ignore", &PhysicsSettings::ignore).Strict());
  return fields;
}

const Json::Fields<Rigidbody>& Rigidbody::JsonFields() {
  using namespace Common::Json;
  // Only authored values are listed; velocities and pending forces are left out.
  // PhysicsWorld::Register copies drag, angularDrag and freezeRotation into the Box2D body, so
  // writing these members later does not by itself change a registered body.
  static const auto fields = MakeFields<Rigidbody>(
      Field("mass", &Rigidbody::mass_), Field("drag", &Rigidbody::drag_),
      Field("angularDrag", &Rigidbody::angularDrag_), Field("isKinematic", &Rigidbody::isKinematic_),
      Field("freezeRotation", &Rigidbody::freezeRotation_));
  return fields;
}

}  // namespace TW::RH::Engine::Physics
