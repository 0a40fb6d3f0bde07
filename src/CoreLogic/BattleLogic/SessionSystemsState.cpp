/*
 * Packs a wheel item's parameters into one string for the save and splits it back. Nothing is
 * escaped, so the round trip needs keys and values free of ":" and ";".
 */
#include "CoreLogic/BattleLogic/SessionSystemsState.h"

namespace TW::RH::CoreLogic::BattleLogic {

std::string LuckyWheelSystemState::PackParameters(const Parameters& parameters) {
  std::string packed;
  for (const auto& [key, value] : parameters) {
    packed += key;
    packed += ':';
    packed += value;
    packed += ';';
  }
  return packed;
}

LuckyWheelSystemState::Parameters LuckyWheelSystemState::UnpackParameters(std::string_view packed) {
  Parameters parameters;
  while (!packed.empty()) {
    const size_t end = packed.find(';');
    const std::string_view piece = packed.substr(0, end);
    if (piece.empty()) break;
    const size_t colon = piece.find(':');
    std::string_view value;
    if (colon != std::string_view::npos) {
      value = piece.substr(colon + 1);
      // Cuts the value at a second colon: "type:mid:x" gives "mid".
      value = value.substr(0, value.find(':'));
    }
    // A repeated key keeps its last value.
    parameters.insert_or_assign(std::string(piece.substr(0, colon)), std::string(value));
    // A last piece without ";" still counts: "a:1;b:2" gives both pairs.
    if (end == std::string_view::npos) break;
    packed.remove_prefix(end + 1);
  }
  return parameters;
}

}  // namespace TW::RH::CoreLogic::BattleLogic
