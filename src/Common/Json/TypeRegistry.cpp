/*
 * Cuts a type name at its first comma outside square brackets and trims spaces, returning a view
 * into the caller's text.
 */
#include "Common/Json/TypeRegistry.h"

namespace TW::RH::Common::Json {

std::string_view TypeNameWithoutAssembly(std::string_view typeName) {
  int depth = 0;
  for (size_t i = 0; i < typeName.size(); ++i) {
    const char c = typeName[i];
    if (c == '[') ++depth;
    if (c == ']') --depth;
    // In "L[[A, X]], Y" the first comma is at depth 2, so the name is "L[[A, X]]".
    if (c == ',' && depth == 0) {
      typeName = typeName.substr(0, i);
      break;
    }
  }
  while (!typeName.empty() && typeName.back() == ' ') typeName.remove_suffix(1);
  while (!typeName.empty() && typeName.front() == ' ') typeName.remove_prefix(1);
  return typeName;
}

}  // namespace TW::RH::Common::Json
