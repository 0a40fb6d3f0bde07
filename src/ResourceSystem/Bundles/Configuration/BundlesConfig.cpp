/*
 * Turns the settings text into addresses and folders, and decides which server addresses may be
 * used. FromJson fills a BundlesConfigDef and wraps reading errors in BundlesConfigError; it does
 * not judge the address. That happens when ContentServerProblem is asked, which relies on
 * IsAllowedServerUrl and the host helpers above it.
 */
#include "ResourceSystem/Bundles/Configuration/BundlesConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "Common/Json/JsonText.h"

namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The host of "scheme://[user@]host[:port][/...]", lower-cased; brackets kept for IPv6.
std::string HostOf(std::string_view url) {
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return {};
  std::string_view rest = url.substr(schemeEnd + 3);
  // The path is cut off before the search for '@', so an '@' inside a path or query is not taken
  // for the end of a user name.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  // "[::1]:8080" gives "[::1]". Without a closing bracket, find gives npos, npos + 1 wraps to 0
  // and the host comes out empty.
  if (rest.starts_with('[')) return Lower(rest.substr(0, rest.find(']') + 1));
  return Lower(rest.substr(0, rest.find(':')));
}

bool IsLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  if (!host.starts_with("127.")) return false;
  return std::all_of(host.begin(), host.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; });
}

}  // namespace

BundlesConfig::BundlesConfig(BundlesConfigDef def)
    : dataFolder_(std::move(def.dataFolder)),
      cdnUrl_(std::move(def.cdnUrl)),
      bundlesSubDir_(std::move(def.bundlesSubDir)),
      manifestSubDir_(std::move(def.manifestSubDir)),
      localGameConfigsCacheDirPath_(std::move(def.localGameConfigsCacheDirPath)),
      localCacheDir_(std::move(def.localCacheDir)) {}

BundlesConfig BundlesConfig::FromJson(std::string_view text, std::filesystem::path dataFolder) {
  namespace Json = TW::RH::Common::Json;
  try {
    const auto json = Json::ParseText(text, {.root = Json::TextRoot::Object});
    // A key that is absent falls back to empty text, so a settings object without "cdnUrl" means
    // no server rather than an error.
    auto field = [&json](const char* key) { return Json::ValueOr(json, key, std::string()); };
    return BundlesConfig({.dataFolder = std::move(dataFolder),
                          .cdnUrl = field("cdnUrl"),
                          .bundlesSubDir = field("bundlesSubDir"),
                          .manifestSubDir = field("manifestSubDir"),
                          .localGameConfigsCacheDirPath = field("localGameConfigsCacheDirPath"),
                          .localCacheDir = field("localCacheDir")});
  } catch (const Json::JsonReadError& error) {
    throw BundlesConfigError(std::string("bundles settings: ") + error.what());
  }
}

std::optional<std::string> BundlesConfig::ContentServerProblem() const {
  // Tested first because IsAllowedServerUrl also refuses empty text, and the message would then
  // ask for https where no server was set.
  if (cdnUrl_.empty()) return "no content server is set";
  if (!IsAllowedServerUrl(cdnUrl_)) return "content server " + cdnUrl_ + " must use https";
  return std::nullopt;
}

bool IsAllowedServerUrl(std::string_view url) {
  const std::string lower = Lower(url);
  if (lower.starts_with("https://")) return !HostOf(lower).empty();
  if (lower.starts_with("http://")) return IsLoopbackHost(HostOf(lower));
  return false;
}

std::string EncodeUrlPart(std::string_view part) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : part) {
    // The unsigned value matters: a negative char would be outside what isalnum accepts and would
    // give a wrong index into kHex.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      encoded += c;
    } else {
      encoded += '%';
      // High half first, then low: '/' is 0x2F, so 2 and 15 give "%2F". A character of several
      // UTF-8 bytes becomes one such group per byte.
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

}  // namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration
