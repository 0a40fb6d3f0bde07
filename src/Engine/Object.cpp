#include "Engine/Object.h"

namespace TW::RH::Engine {

namespace {
int64_t NextInstanceId() {
  // Main thread only, like every object operation.
  static int64_t last = 0;
  return ++last;
}
}  // namespace

Object::Object(std::string name) : name_(std::move(name)), instanceId_(NextInstanceId()) {}

}  // namespace TW::RH::Engine
