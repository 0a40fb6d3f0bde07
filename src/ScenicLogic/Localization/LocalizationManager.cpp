#include "ScenicLogic/Localization/LocalizationManager.h"

#include <algorithm>
#include <cstdint>

#include <fmt/args.h>

#include "CoreLogic/Debug.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Localization/LocalizationKeys.h"
#include "ScenicLogic/Localization/State/LocalizationManagerState.h"

namespace TW::RH::CoreLogic {
template class StateManager<ScenicLogic::Localization::State::LocalizationManagerState>;
}

namespace TW::RH::ScenicLogic::Localization {

LocalizationManager::LocalizationManager(std::shared_ptr<CoreLogic::StateLoading::IStateProvider> state,
                                         std::shared_ptr<CoreLogic::ILog> log,
                                         std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                         std::shared_ptr<const LocalizationEnvironment> environment)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      environment_(environment ? std::move(environment) : std::make_shared<const LocalizationEnvironment>()),
      tool_(environment_->Resources, environment_->Bundles) {}

void LocalizationManager::CreateNewState() {
  state_ = std::make_shared<State::LocalizationManagerState>();
  state_->SetCurrentLanguage(ValidateLanguage(environment_->SystemLanguage));
}

void LocalizationManager::OnStateLoaded() {
  const DeviceLanguage target = ValidateLanguage(state_->CurrentLanguage());
  requestedLanguage_ = target;
  const uint64_t generation = ++requestGeneration_;
  // The fallback to English is shown only: the record keeps the player's language.
  Initialize(tool_.CheckIfFontAssetDownloaded(target) ? target : DefaultLanguage, false);
  const std::weak_ptr<const bool> alive = alive_;
  Engine::Tasks::Forget(tool_.DownloadAndSetFontAssetsAsync(
      target,
      [this, target] {
        if (target != DefaultLanguage) Initialize(target, false);
      },
      [this, alive, generation] { return alive.expired() || generation != requestGeneration_; }));
}

void LocalizationManager::SwitchLanguage(DeviceLanguage language) {
  if (language == requestedLanguage_ || !tool_.IsLanguageAvailable(language)) return;
  requestedLanguage_ = language;
  const uint64_t generation = ++requestGeneration_;
  const std::weak_ptr<const bool> alive = alive_;
  Engine::Tasks::Forget(tool_.DownloadAndSetFontAssetsAsync(
      language,
      [this, language] {
        Initialize(language, true);
        Save();
      },
      // A later request supersedes this one, whichever download ends first.
      [this, alive, generation] { return alive.expired() || generation != requestGeneration_; }));
}

void LocalizationManager::Initialize(DeviceLanguage language, bool save) {
  tool_.Initialize(language);
  if (save) state_->SetCurrentLanguage(language);
  shownLanguage_ = language;
  ++revision_;
  OnLocalizationChanged.Emit();
}

void LocalizationManager::Dispose() {
  alive_.reset();
}

DeviceLanguage LocalizationManager::SavedLanguage() const {
  return state_->CurrentLanguage();
}

std::string LocalizationManager::CurrentFontName() const {
  const auto font = CurrentFontAsset();
  return font ? font->name : std::string();
}

std::string LocalizationManager::GetTranslation(CoreLogic::Equipment::Rarity rarity) const {
  return GetTranslation(LocalizationKeys::Meta::Inventory::RarityKey(rarity));
}

namespace {

// Whether a replacement field's options after the colon ("{0:>12.3}") write a number above `limit`: a
// width, a precision, or the zero flag with a width. The fill is one character and the type a letter, so
// every run of digits there is one of those (or the index of a nested argument, which is never that big).
// Text that fmt will refuse anyway (a field never closed) is left for fmt to report.
bool HasOversizedField(std::string_view format, int32_t limit) {
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '{') continue;
    if (i + 1 < format.size() && format[i + 1] == '{') {
      ++i;
      continue;
    }
    int depth = 1;
    bool inSpec = false;
    int64_t run = -1;  // the digits read so far after the colon, -1 outside a run
    for (++i; i < format.size() && depth > 0; ++i) {
      const char c = format[i];
      if (inSpec && c >= '0' && c <= '9') {
        run = std::min<int64_t>((run < 0 ? 0 : run * 10) + (c - '0'), int64_t{limit} + 1);
        if (run > limit) return true;
        continue;
      }
      run = -1;
      if (c == ':' && depth == 1) inSpec = true;
      if (c == '{') ++depth;
      if (c == '}') --depth;
    }
    --i;
  }
  return false;
}

}  // namespace

std::string LocalizationManager::Format(const std::string& format, const std::vector<std::string>& args) {
  // A translation is outside data: "{0:2000000000}" in a few bytes would ask for gigabytes of padding.
  if (HasOversizedField(format, kMaxFieldSize)) {
    CoreLogic::Debug::LogWarning(
        fmt::format("[LocalizationManager]: cannot format '{}': a field's width or precision is above {}",
                    format, kMaxFieldSize));
    return format;
  }
  try {
    // The usual one to three arguments are passed in place; a dynamic store allocates for each.
    switch (args.size()) {
      case 0:
        return fmt::vformat(format, fmt::make_format_args());
      case 1:
        return fmt::vformat(format, fmt::make_format_args(args[0]));
      case 2:
        return fmt::vformat(format, fmt::make_format_args(args[0], args[1]));
      case 3:
        return fmt::vformat(format, fmt::make_format_args(args[0], args[1], args[2]));
      default: {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        for (const auto& arg : args) store.push_back(arg);
        return fmt::vformat(format, store);
      }
    }
  } catch (const fmt::format_error& error) {
    CoreLogic::Debug::LogWarning(
        fmt::format("[LocalizationManager]: cannot format '{}': {}", format, error.what()));
    return format;
  }
}

void LocalizationManager::InternalTranslate(Engine::Ui::Text& label, std::string text) const {
  label.SetValue(std::move(text));
  label.SetFont(CurrentFontName());
}

void LocalizationManager::Translate(Engine::Ui::Text& label, std::string_view key) const {
  InternalTranslate(label, GetTranslation(key));
}

void LocalizationManager::Translate(Engine::Ui::Text& label, std::string_view key,
                                    const std::string& arg) const {
  InternalTranslate(label, Format(GetTranslation(key), {arg}));
}

void LocalizationManager::Translate(Engine::Ui::Text& label, std::string_view key,
                                    const std::vector<std::string>& args) const {
  InternalTranslate(label, args.empty() ? GetTranslation(key) : Format(GetTranslation(key), args));
}

void LocalizationManager::Translate(Engine::Ui::Text& label, CoreLogic::Equipment::Rarity rarity) const {
  InternalTranslate(label, GetTranslation(rarity));
}

}  // namespace TW::RH::ScenicLogic::Localization
