/*
 * Keeps the installed host as one process-wide value that Scope overwrites and restores by copy.
 */
#include "ScenicLogic/Injection/SingletonHost.h"

namespace TW::RH::ScenicLogic::Injection {

namespace {
SingletonHost& Installed() {
  static SingletonHost host;
  return host;
}
}  // namespace

const SingletonHost& SingletonHost::Current() {
  return Installed();
}

void SingletonHost::MarkQuitting() {
  Installed().quitting = true;
}

// Nested scopes must end in reverse order, since each puts back the copy it took.
SingletonHost::Scope::Scope(const SingletonHost& host) : previous_(Installed()) {
  Installed() = host;
}

SingletonHost::Scope::~Scope() {
  Installed() = previous_;
}

}  // namespace TW::RH::ScenicLogic::Injection
