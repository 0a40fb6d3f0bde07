// Ids that name folders or files of the packed content (chapter level folders, stage ids, level files).
// Definitions can be downloaded, so such an id must never climb out of its root or name an absolute path.
#pragma once

#include <string_view>

namespace TW::RH::CoreLogic::Common {

// True when `id` is non-empty, holds only [A-Za-z0-9_.-] and is not "." or "..": safe as one path component.
[[nodiscard]] constexpr bool IsValidContentId(std::string_view id) {
  if (id.empty() || id == "." || id == "..") return false;
  for (const char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

static_assert(IsValidContentId("chapter_1") && IsValidContentId("stage-1.v2"));
static_assert(!IsValidContentId("") && !IsValidContentId("..") && !IsValidContentId("a/b") &&
              !IsValidContentId("a\\b") && !IsValidContentId("c:"));

}  // namespace TW::RH::CoreLogic::Common
