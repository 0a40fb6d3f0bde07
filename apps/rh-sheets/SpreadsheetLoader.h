// Downloads a workbook into memory through the engine's HTTP client, with nothing cached on the way:
// https, or plain http to this machine only (a local test server).
#pragma once

#include <string>

namespace TW::RH::Apps::Sheets {

// Whether the address may be fetched; the reason when not.
[[nodiscard]] std::string WhyNotSheetUrl(const std::string& url);

// The body of a 2xx answer. Throws std::runtime_error with the transfer's reason otherwise.
[[nodiscard]] std::string LoadSpreadsheet(const std::string& url);

}  // namespace TW::RH::Apps::Sheets
