/*
 * Downloads texts, tests them and keeps them in files that later calls can answer from. Both
 * public download calls go through Fetch, which tests the address, watches the transfer, then
 * applies the size limit, the gunzip step and the UTF-8 test in that order. The cached call asks
 * ReadUsableCache first and touches the files only after a new text has passed every test. Apart
 * from the services, the cache folder is the only state shared between calls. The log, scheduler
 * and clock must be set before a download; only the network client may be null.
 */
#include "ScenicLogic/ABTesting/DownloadUtility.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <system_error>

#include <fmt/format.h>

#include "Common/Files/AtomicFile.h"
#include "ScenicLogic/Utility/CompressionUtility.h"

namespace TW::RH::ScenicLogic::ABTesting {
namespace {

namespace fs = std::filesystem;
using Utility::CompressionUtility;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 0x7F can be.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

fs::path AddressFile(const fs::path& file) {
  // The += appends to the file name without a separator: "a.json" becomes "a.json.address", beside
  // the text and not below it.
  fs::path sidecar = file;
  sidecar += DownloadUtility::kAddressSuffix;
  return sidecar;
}

}  // namespace

bool DownloadUtility::IsAllowedAddress(std::string_view url) {
  // The cast matters where char is signed: a byte such as 0xC3 would otherwise be negative and
  // count as a control character.
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  // The scheme alone is 8 characters long, so at least one more must follow.
  if (StartsWith(url, "https://")) return url.size() > 8;
  if (!StartsWith(url, "http://")) return false;
  std::string_view authority = url.substr(7);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  // A user part would let "http://localhost@elsewhere/" pass for loopback.
  if (authority.find('@') != std::string_view::npos) return false;
  std::string_view host;
  // An IPv6 host contains colons itself, so it is cut at its bracket; cutting "[::1]:80" at the
  // first colon would leave only "[".
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    host = authority.substr(0, close + 1);
    authority.remove_prefix(close + 1);
    // Only a port may follow the bracket, which refuses "[::1].example".
    if (!authority.empty() && authority.front() != ':') return false;
  } else {
    host = authority.substr(0, authority.find(':'));
  }
  const std::string lower = Lower(host);
  // The whole host is compared, so "localhost.example" does not pass, and neither does an empty
  // host.
  return lower == "127.0.0.1" || lower == "[::1]" || lower == "localhost";
}

Engine::Tasks::Task<std::optional<std::string>> DownloadUtility::GetAssetAsync(
    std::string url, double timeoutSeconds, size_t maxBytes, Engine::Tasks::CancellationToken token) const {
  co_return co_await Fetch(std::move(url), timeoutSeconds, maxBytes, std::move(token));
}

// The strings are taken by value because the coroutine outlives the calling expression and still
// uses them after each wait.
Engine::Tasks::Task<std::optional<std::string>> DownloadUtility::Fetch(
    std::string url, double timeoutSeconds, size_t maxBytes, Engine::Tasks::CancellationToken token) const {
  Engine::Log& log = *services_.log;
  if (!IsAllowedAddress(url)) {
    log.Error("Refused to download from an address that is neither https nor loopback: " + url);
    co_return std::nullopt;
  }
  if (services_.http == nullptr) {
    log.Error("Failed to get asset from url: " + url + " (no network client)");
    co_return std::nullopt;
  }
  try {
    Engine::Http::HttpRequestDef def = Engine::Http::HttpRequestDef::ToMemory(url, timeoutSeconds);
    def.maxBodyBytes = static_cast<int64_t>(maxBytes);
    const std::shared_ptr<Engine::Http::HttpRequest> request = services_.http->Get(std::move(def), {});
    const Engine::Time* time = services_.time;
    float cachedProgress = request->DownloadProgress();
    int32_t downloadCheckAttempt = 0;
    double checkAt = time->GameTime() + DownloadProgressCheckDelay / 1000.0;
    // Seen ending at the earliest in the next frame: how fast the transfer ran never moves the frame
    // the game goes on in.
    co_await services_.scheduler->NextFrame(token);
    // With no progress at all, checks come at least 2 s apart and the 11th one aborts, after about
    // 22 s of game time.
    while (!request->IsDone()) {
      // Woken on the frame the transfer ends; otherwise at the next progress check.
      std::function<bool()> due = [request, time, checkAt] {
        return request->IsDone() || time->GameTime() >= checkAt - 1e-6;
      };
      // The condition holds its own share of the request, so the request stays alive as long as
      // the scheduler keeps the condition.
      co_await services_.scheduler->WaitUntil(std::move(due), token);
      if (request->IsDone()) break;
      // The next check is counted from now, not from the missed moment: if a frame jumps from 2 s
      // to 9 s, the next check is due at 11 s, and the jump costs one attempt instead of several.
      checkAt = time->GameTime() + DownloadProgressCheckDelay / 1000.0;
      const float progress = request->DownloadProgress();
      // The reference value moves only when the threshold is passed, so slow progress adds up: at
      // 0.0004 per check, the third check sees 0.0012 and starts the count again.
      if (std::abs(progress - cachedProgress) > DownloadProgressCheckThreshold) {
        cachedProgress = progress;
        downloadCheckAttempt = 0;
        continue;
      }
      if (++downloadCheckAttempt > AttemptsToContinueDownload) {
        log.Error(fmt::format("Aborting request to URL: {} after {} attempts", url, downloadCheckAttempt));
        request->Abort();
        // The aborted request ends on the client's side; nothing of it is used.
        log.Error("Failed to get asset from url: " + url);
        co_return std::nullopt;
      }
    }
    log.Info("Download completed from URL: " + url);
    const Engine::Http::HttpResponse& response = request->Response();
    if (!response.success) {
      log.Error("Failed to get asset from url: " + url);
      co_return std::nullopt;
    }
    // A client that does not enforce the limit itself is held to it here.
    if (response.body.size() > maxBytes) {
      log.Error(
          fmt::format("Failed to get asset from url: {} (the body is larger than {} bytes)", url, maxBytes));
      co_return std::nullopt;
    }
    std::string text;
    // The address decides whether to inflate, not the content. The limit is passed on again
    // because a body within it can inflate to far more.
    if (CompressionUtility::IsCompressedFile(url)) {
      const auto* bytes = reinterpret_cast<const uint8_t*>(response.body.data());
      text = CompressionUtility::InflateBytes(std::span(bytes, response.body.size()), maxBytes);
    } else {
      text = response.body;
    }
    if (!CompressionUtility::IsValidUtf8(text)) {
      log.Error("Failed to get asset from url: " + url + " (the text is not UTF-8)");
      co_return std::nullopt;
    }
    co_return text;
  } catch (const Engine::Tasks::TaskCanceled&) {
    // Cancellation goes on to the caller instead of becoming an empty result, so it is not
    // mistaken for a failed download. Handlers are tried in order, so this one stands before the
    // general one.
    throw;
  } catch (const std::exception& error) {
    log.Error("Exception: Try to download by url: " + url + " \n Error: " + error.what());
    co_return std::nullopt;
  }
}

// The content is tested before the address: a damaged file is deleted whichever address it came
// from, while a usable one from another address is refused but kept. A null url skips the address
// test.
std::optional<std::string> DownloadUtility::ReadUsableCache(const fs::path& file, const std::string* url,
                                                            const Check& check) const {
  if (!SerializeUtility::HasSerialized(file)) return std::nullopt;
  const std::optional<std::string> text = SerializeUtility::Deserialize(file);
  // The caller's check runs last, so it sees only non-empty, valid UTF-8 text.
  if (!text || text->empty() || !CompressionUtility::IsValidUtf8(*text) || (check && !check(*text))) {
    services_.log->Warning("The cached file " + file.filename().string() +
                           " is empty or damaged; it is deleted");
    std::error_code ignored;
    fs::remove(file, ignored);
    fs::remove(AddressFile(file), ignored);
    return std::nullopt;
  }
  // A missing sidecar reads as an empty optional, which differs from every address, so an expired
  // file is refused here too.
  if (url != nullptr && SerializeUtility::Deserialize(AddressFile(file)) != *url) return std::nullopt;
  return text;
}

std::optional<std::string> DownloadUtility::ReadCachedAsset(std::string_view fileName, const std::string& url,
                                                            const Check& check) const {
  return ReadUsableCache(GetDownloadCachePath() / fs::path(fileName), &url, check);
}

std::optional<std::string> DownloadUtility::ReadLastGoodAsset(std::string_view fileName,
                                                              const Check& check) const {
  return ReadUsableCache(GetDownloadCachePath() / fs::path(fileName), nullptr, check);
}

Engine::Tasks::Task<std::optional<std::string>> DownloadUtility::GetCachedAssetAsync(
    std::string fileName, std::string url, Check check, size_t maxBytes,
    Engine::Tasks::CancellationToken token) const {
  if (auto cached = ReadCachedAsset(fileName, url, check)) co_return cached;
  std::optional<std::string> text =
      co_await Fetch(url, kCachedAssetTimeoutSeconds, maxBytes, std::move(token));
  if (!text) co_return std::nullopt;
  // A rejected text returns before any file is touched, which keeps the last good text in place.
  if (text->empty() || (check && !check(*text))) {
    services_.log->Error("The text downloaded from url: " + url +
                         " is empty or does not read; it is not used");
    co_return std::nullopt;
  }
  const fs::path file = GetDownloadCachePath() / fileName;
  try {
    // The old sidecar goes first and the new one last: a text without one is only ever the last good text.
    std::error_code ignored;
    fs::remove(AddressFile(file), ignored);
    // If the program stops after this write, the new text has no sidecar: ReadLastGoodAsset can
    // give it, but ReadCachedAsset refuses it and a download follows.
    SerializeUtility::Serialize(*text, file);
    SerializeUtility::Serialize(url, AddressFile(file));
  } catch (const std::exception& error) {
    services_.log->Error("The download cache cannot be written: " + std::string(error.what()));
  }
  co_return text;
}

void DownloadUtility::ClearCache() const {
  std::error_code error;
  fs::remove_all(GetDownloadCachePath(), error);
  if (error) services_.log->Error("The download cache cannot be deleted: " + error.message());
}

// Only sidecars are removed, so the texts remain for ReadLastGoodAsset.
void DownloadUtility::ExpireCache() const {
  std::error_code error;
  for (fs::directory_iterator it(GetDownloadCachePath(), error), end; !error && it != end;
       it.increment(error))
    if (it->path().extension() == kAddressSuffix) fs::remove(it->path(), error);
  // A missing folder is no error, since nothing has been cached yet.
  if (error && error != std::errc::no_such_file_or_directory)
    services_.log->Error("The download cache cannot be marked out of date: " + error.message());
}

// Unlike expiry, this removes the text as well, so no last good text is left under that name.
void DownloadUtility::DeleteCachedFile(std::string_view fileName) const {
  const fs::path file = GetDownloadCachePath() / fs::path(fileName);
  std::error_code ignored;
  fs::remove(file, ignored);
  fs::remove(AddressFile(file), ignored);
}

bool SerializeUtility::HasSerialized(const fs::path& path) {
  std::error_code ignored;
  // A folder of that name, or a path that cannot be queried, counts as no file.
  return fs::is_regular_file(path, ignored);
}

// Read errors become an empty result, so callers handle a missing and an unreadable file alike.
std::optional<std::string> SerializeUtility::Deserialize(const fs::path& path) {
  try {
    return TW::RH::Common::Files::ReadFile(path);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void SerializeUtility::Serialize(std::string_view text, const fs::path& path) {
  TW::RH::Common::Files::WriteFileAtomically(path, text);
}

}  // namespace TW::RH::ScenicLogic::ABTesting
