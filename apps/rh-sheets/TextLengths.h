// The visible length of every keyed interface text: each text widget of the window templates that
// carries a localisation key, measured in each language's translation.
#pragma once

#include <filesystem>
#include <string>

namespace TW::RH::Apps::Sheets {

// CSV (RFC 4180, UTF-8): the header "language,key,path,length,text", then one row per language and
// keyed text, windows in file-name order. `language` empty means every language the content lists.
// Throws std::runtime_error for a language the content does not list, or content that does not load.
[[nodiscard]] std::string TextLengthsCsv(const std::filesystem::path& content, const std::string& language);

}  // namespace TW::RH::Apps::Sheets
