// The data of one battle window. Each window has its own data class; the window manager keys windows by
// the run-time type of their data.
#pragma once

#include <string>

namespace TW::RH::ScenicLogic::Battle::Types {

class IWindowData {
 public:
  virtual ~IWindowData() = default;

  [[nodiscard]] virtual std::string WindowName() const = 0;
};

}  // namespace TW::RH::ScenicLogic::Battle::Types
