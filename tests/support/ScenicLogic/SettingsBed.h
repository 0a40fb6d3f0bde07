// The settings window's template as an interface root over in-memory audio, haptics and quality
// settings, English and Russian texts, a recording clipboard and a given player id.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Audio/AudioManager.h"
#include "CoreLogic/Haptic/HapticManager.h"
#include "Engine/Clipboard.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Ui/UiTemplate.h"
#include "EventRecorder.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Quality/QualityManager.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicLogic/Settings/InstallInfo.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::SettingsWindow {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using SL::AudioSettingsChangedEvent;
using SL::HapticSettingsChangedEvent;

// Text, On and Click put this before the path they are given, so "Title" is looked up as
// "SettingsWindow/Panel/Title". It ends in a slash, so paths start without one.
inline constexpr const char* kPanel = "SettingsWindow/Panel/";

// Accepts any text, an empty one too, and keeps copies in the order they came, repeats included.
struct RecordingClipboard final : Engine::IClipboard {
  bool SetText(const std::string& text) override {
    copied.push_back(text);
    return true;
  }
  std::vector<std::string> copied;
};

class SettingsBed : public ::testing::Test {
 public:
  // The order matters: managers are set up, then added to the services, then Install publishes the
  // provider, and last the window is built, so its widgets start with the services in place.
  explicit SettingsBed(std::string playerId = "3f2a9c0d11aa4b6e8d0c1e2f3a4b5c6d") {
    audio->Setup();
    haptics->Setup();
    quality = std::make_shared<SL::Quality::QualityManager>(
        tw.saves, nullptr, tw.bus,
        std::make_shared<const SL::Quality::QualityEnvironment>(
            SL::Quality::QualityEnvironment{Engine::Rendering::QualitySettings::Load(*tw.resources), false}));
    quality->Setup();
    localization = tw.AddLocalization();
    tw.services.AddInstance(audio);
    tw.services.AddInstance(haptics);
    tw.services.AddInstance(quality);
    // The same object is shared under its interface type, so what the window copies can be read
    // from `clipboard->copied`.
    tw.services.AddInstance<Engine::IClipboard>(clipboard);
    tw.services.AddInstance(std::make_shared<const SL::Settings::InstallInfo>(
        SL::Settings::InstallInfo{std::move(playerId), "1.4.2", "default"}));
    tw.Install();
    tw.ui->AddRoot(Engine::Ui::LoadWindowTemplate(*tw.resources, "SettingsWindow", SL::WidgetTypes()));
    tw.loop.Step(2);
  }
  [[nodiscard]] std::string Text(const std::string& path) const { return tw.driver.Text(kPanel + path); }
  // Reads the toggle from its two children, "On" and "Off", of which exactly one should be active.
  // With both active it records a test failure and still returns true; with neither, a failure and
  // false.
  [[nodiscard]] bool On(const std::string& toggle) const {
    const bool on = tw.driver.IsActive(kPanel + toggle + "/On");
    EXPECT_NE(on, tw.driver.IsActive(kPanel + toggle + "/Off")) << toggle << " shows one state";
    return on;
  }
  bool Click(const std::string& path) { return tw.driver.Click(kPanel + path); }

  // Declared first, so it is built before the members that take its saves and bus, and destroyed
  // after them.
  ScenicTestWorld tw{ContentDir()};
  std::shared_ptr<CL::Audio::AudioManager> audio =
      std::make_shared<CL::Audio::AudioManager>(tw.saves, nullptr, tw.bus);
  std::shared_ptr<CL::Haptic::HapticManager> haptics =
      std::make_shared<CL::Haptic::HapticManager>(tw.saves, nullptr, tw.bus);
  // Empty until the constructor's body fills it, as is `localization`.
  std::shared_ptr<SL::Quality::QualityManager> quality;
  std::shared_ptr<SL::Localization::LocalizationManager> localization;
  std::shared_ptr<RecordingClipboard> clipboard = std::make_shared<RecordingClipboard>();
  // Built before the constructor's body runs, so it is already there when the managers are set up
  // and the window plays its first frames.
  EventRecorder<AudioSettingsChangedEvent, HapticSettingsChangedEvent> events{*tw.bus};
};

}  // namespace TW::RH::Tests::SettingsWindow
