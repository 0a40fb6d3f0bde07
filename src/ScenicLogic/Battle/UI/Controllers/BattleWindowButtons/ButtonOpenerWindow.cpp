/*
 * Reads the button's window type from its template, given either as a number or as a name.
 */
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/ButtonOpenerWindow.h"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Common/EnumNames.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons {

// A missing key or a value of another kind keeps the current type, while a name that matches no
// window type sets None.
void ButtonOpenerWindow::Read(const nlohmann::json& fields) {
  const auto it = fields.find("battleWindowType");
  if (it == fields.end()) return;
  if (it->is_number_integer()) battleWindowType_ = static_cast<BattleWindowType>(it->get<int32_t>());
  if (it->is_string())
    battleWindowType_ = TW::RH::Common::EnumFromString<BattleWindowType>(it->get<std::string>())
                            .value_or(BattleWindowType::None);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons
