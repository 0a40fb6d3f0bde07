/*
 * Checks how the volumes of the music, interface and battle groups follow the saved switches,
 * pause and chapter loads, and which sounds reach the audio backend. A fixture builds a scenic
 * world with two short interface clips; Start writes saved switches where needed, sets them up and
 * then initializes the controller. Tests move time by hand with Advance, then read mixer volumes
 * in decibels, where -80 is silence and 0 is full level, or the recorded backend calls. A derived
 * fixture swaps in an OpenAL loopback device and measures the rendered samples instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Common/Json/JsonIo.h"
#include "CoreLogic/Audio/AudioManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Platform/OpenAl/OpenAlAudioBackend.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Audio/ButtonSoundOnClick.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace {

using namespace TW::RH;
using CoreLogic::Audio::AudioManager;
using CoreLogic::Equipment::WeaponType;
using Engine::Audio::AudioCall;
using Engine::Audio::AudioClip;
using Engine::Audio::RecordingAudioBackend;
using ScenicLogic::Audio::AudioController;
using ScenicLogic::Audio::UISounds;

constexpr int kRate = 22050;

// Builds a mono square wave that flips sign every 25 samples, so one period is 50 samples and the
// tone is 22050 / 50 = 441 Hz. The length is truncated to whole samples: 0.05 s gives 1102.5,
// stored as 1102.
AudioClip Square(std::string path, double seconds, int16_t amplitude) {
  AudioClip clip{std::move(path), kRate, 1, {}};
  clip.samples.resize(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = (i / 25) % 2 ? amplitude : -amplitude;
  return clip;
}

// Member order matters: switches_ is built from the saves and bus of scenic_, so scenic_ has to be
// declared first. The constructor body runs after both exist, which lets it register switches_ as
// a service.
class AudioTest : public testing::Test {
 protected:
  // With no backend given, tests cast scenic_.Backend() to RecordingAudioBackend. That static cast
  // is valid only for this default, so a fixture that passes its own backend must not reuse it.
  explicit AudioTest(std::unique_ptr<Engine::Audio::IAudioBackend> backend = nullptr)
      : scenic_(Tests::FixturesDir() / "Windows", std::move(backend)) {
    scenic_.services.AddInstance(switches_);
    scenic_.Install();
    scenic_.clips.Add("Audio/UI/WindowShow", Square("Audio/UI/WindowShow", 0.2, 3000));
    scenic_.clips.Add("Audio/UI/Click", Square("Audio/UI/Click", 0.05, 3000));
  }

  // A player with these saved switches; the audio service starts as the application root starts it.
  AudioController& Start(bool music = true, bool soundFx = true) {
    // With both switches on nothing is written, so the player starts without a saved entry.
    // Start(false, true) stores {"musicEnabled":false,"soundFxEnabled":true}.
    if (!music || !soundFx) {
      scenic_.saves->written[std::string(AudioManager::kFullTypeName)] =
          std::string(R"({"musicEnabled":)") + (music ? "true" : "false") + R"(,"soundFxEnabled":)" +
          (soundFx ? "true" : "false") + "}";
    }
    // Setup comes after the saved text is in place and before the controller is initialized, so
    // the controller starts from the restored switches.
    switches_->Setup();
    auto& audio = scenic_.world.CreateGameObject("Audio").AddComponent<AudioController>();
    audio.Initialize();
    return audio;
  }
  // Takes the mixer's parameter name, such as "MusicVolume". The source groups have shorter names,
  // such as "UI".
  float Volume(std::string_view group) const { return scenic_.audio->GetMixer().GetFloat(group).value(); }
  void Advance(double seconds) { scenic_.loop.Advance(seconds); }

  Tests::ScenicTestWorld scenic_;
  std::shared_ptr<AudioManager> switches_ =
      std::make_shared<AudioManager>(scenic_.saves, nullptr, scenic_.bus);
};

TEST_F(AudioTest, ANewPlayerHearsEverythingFadeInFromSilenceOverOneSecondOfRealTime) {
  Start();
  for (auto group : {"MusicVolume", "UIVolume", "BattleVolume"}) EXPECT_EQ(Volume(group), -80.0f) << group;
  scenic_.loop.GetTime().SetTimeScale(0.0f);  // a paused game does not hold the fade back
  Advance(0.5);
  for (auto group : {"MusicVolume", "UIVolume", "BattleVolume"}) {
    EXPECT_GT(Volume(group), -80.0f) << group;
    EXPECT_LT(Volume(group), 0.0f) << group;
  }
  // 0.5 s and 0.55 s make 1.05 s, just past the one-second fade, so the exact comparison with 0 dB
  // doesn't land on the fade's last step.
  Advance(0.55);
  for (auto group : {"MusicVolume", "UIVolume", "BattleVolume"}) EXPECT_EQ(Volume(group), 0.0f) << group;
}

TEST_F(AudioTest, AGroupSwitchedOffAtStartIsSilentAtOnce) {
  Start(false, true);
  EXPECT_EQ(Volume("MusicVolume"), -80.0f);
  Advance(1.1);
  EXPECT_EQ(Volume("MusicVolume"), -80.0f) << "the mixer's own 0 dB never comes through";
  EXPECT_EQ(Volume("UIVolume"), 0.0f);
}

TEST_F(AudioTest, SwitchesFadeTheirGroupsAndAreSavedWithTheNextSaveOfAllStates) {
  Start();
  Advance(1.1);
  // Declared before the connection, so the vector outlives the handler that captures it by
  // reference.
  std::vector<bool> announced;
  const auto connection = switches_->OnSoundFxStateChanged.Connect([&](bool on) { announced.push_back(on); });

  switches_->SetSoundFxEnabled(false);
  Advance(0.1);
  EXPECT_EQ(Volume("UIVolume"), -80.0f);
  EXPECT_EQ(Volume("BattleVolume"), -80.0f);
  EXPECT_EQ(Volume("MusicVolume"), 0.0f);

  auto& audio = *AudioController::Instance();
  // Unmuting would normally bring the battle group back to 0 dB. Here the effects switch has to
  // win over the end of a pause.
  audio.MuteBattle();
  audio.UnMuteBattle();
  Advance(0.2);
  EXPECT_EQ(Volume("BattleVolume"), -80.0f) << "pause changes nothing while effects are off";

  switches_->SetSoundFxEnabled(false);
  EXPECT_EQ(announced, (std::vector<bool>{false})) << "the value already held announces nothing";
  switches_->SetSoundFxEnabled(true);
  Advance(0.1);
  EXPECT_EQ(Volume("UIVolume"), 0.0f);
  EXPECT_EQ(Volume("BattleVolume"), 0.0f);

  switches_->SetMusicEnabled(false);
  scenic_.saves->Save(true, {});
  EXPECT_EQ(scenic_.saves->written.at(std::string(AudioManager::kFullTypeName)),
            R"({"musicEnabled":false,"soundFxEnabled":true})");
}

TEST_F(AudioTest, TheLastFadeOfAGroupDecides) {
  Start();
  // Music switched off during the start fade-in ends silent.
  Advance(0.5);
  // The start fade is half done here and would reach 0 dB 0.5 s later. Reading -80 a full second
  // on shows that the older fade no longer writes to the group.
  switches_->SetMusicEnabled(false);
  Advance(1.0);
  EXPECT_EQ(Volume("MusicVolume"), -80.0f);

  // Off and on again within 0.1 s ends at full volume.
  switches_->SetMusicEnabled(true);
  Advance(0.2);
  switches_->SetMusicEnabled(false);
  // 0.05 s stops inside the switch's fade, which other tests expect to finish within 0.1 s. The
  // 0.2 s afterwards is long enough for both fades to end, so a leftover fade to silence would
  // show.
  Advance(0.05);
  switches_->SetMusicEnabled(true);
  Advance(0.2);
  EXPECT_EQ(Volume("MusicVolume"), 0.0f);
}

TEST_F(AudioTest, PauseMutesTheBattleWhileTimeStandsStillAndAChapterLoadFadesMusicOut) {
  Start();
  Advance(1.1);
  scenic_.loop.GetTime().SetTimeScale(0.0f);
  AudioController::Instance()->MuteBattle();
  Advance(0.1);
  EXPECT_EQ(Volume("BattleVolume"), -80.0f);
  EXPECT_EQ(Volume("UIVolume"), 0.0f);
  AudioController::Instance()->UnMuteBattle();
  Advance(0.1);
  EXPECT_EQ(Volume("BattleVolume"), 0.0f);

  scenic_.bus->PushEvent(ScenicLogic::StartLoadingChapterEvent{});
  // The chapter fade is slower than a switch: it is still under way after 1.5 s and has ended by
  // 3.1 s.
  Advance(1.5);
  EXPECT_LT(Volume("MusicVolume"), 0.0f);
  EXPECT_GT(Volume("MusicVolume"), -80.0f);
  Advance(1.6);
  EXPECT_EQ(Volume("MusicVolume"), -80.0f);

  // Destroyed, the service silences music at once and stops listening.
  AudioController::Instance()->SetVolume("MusicVolume", 0.0f);
  // The volume was just put back to 0 dB, so the -80 read next comes from the destruction and not
  // from the chapter fade.
  AudioController::Instance()->GetGameObject().Destroy();
  EXPECT_EQ(Volume("MusicVolume"), -80.0f);
  // Nothing is compared after these last two calls. They would reach a destroyed controller if it
  // were still connected to the bus or the switches.
  scenic_.bus->PushEvent(ScenicLogic::StartLoadingChapterEvent{});
  switches_->SetMusicEnabled(false);
}

TEST_F(AudioTest, InterfaceSoundsOverlapLoopAndStopAndButtonsClickOnPointerDown) {
  auto& audio = Start();
  auto& recording = static_cast<RecordingAudioBackend&>(scenic_.Backend());
  recording.ClearCalls();
  audio.PlaySound(UISounds::ButtonClick);
  audio.PlaySound(UISounds::ButtonClick);
  audio.PlaySound(UISounds::OpenChest);  // no clip in the table: nothing
  EXPECT_EQ(recording.LiveVoices(), 2u) << "one-shots overlap";

  audio.PlaySoundLoop(UISounds::WindowShow);
  audio.PlaySoundLoop(UISounds::WindowShow);
  // The clip lasts 0.2 s, so one second covers five lengths of it.
  Advance(1.0);
  auto* source = audio.UiSfxController()->Source();
  EXPECT_TRUE(source->IsPlaying()) << "looping past the clip's end";
  EXPECT_EQ(source->Group(), "UI");
  audio.StopSound();
  EXPECT_FALSE(source->IsPlaying());

  Engine::Ui::Element& root = scenic_.ui->CreateRoot("Hud");
  Engine::Ui::Element& button = root.AddChild("button");
  button.Add<Engine::Ui::Image>();
  button.Add<Engine::Ui::Button>();
  button.Add<ScenicLogic::Audio::ButtonSoundOnClick>();
  int clicks = 0;
  const auto subscription = button.Get<Engine::Ui::Button>()->OnClick().Subscribe([&] { ++clicks; });
  scenic_.loop.Step();
  // Cleared after the frame, so the count of one below covers just the press.
  recording.ClearCalls();
  scenic_.ui->Events().PointerDown(button.WorldCenter());
  EXPECT_EQ(recording.Calls().size(), 1u) << "the sound comes on the press, before the release";
  EXPECT_EQ(recording.Calls().front().clip, "Audio/UI/Click");
  scenic_.ui->Events().PointerUp(button.WorldCenter());
  EXPECT_EQ(clicks, 1) << "the press still reaches the button";
}

TEST_F(AudioTest, ShotsVaryTheirPitchAndEnemiesStaySilentWhenTheyShould) {
  scenic_.clips.Add("Audio/Battle/Revolver", Square("Audio/Battle/Revolver", 0.1, 2000));
  scenic_.clips.Add("Audio/Battle/Bite", Square("Audio/Battle/Bite", 0.3, 2000));
  Start();
  auto& hero = scenic_.world.CreateGameObject("Hero");
  // The object stays inactive while the component is added and filled from JSON, then it is
  // activated with its sounds in place. The monster below follows the same order.
  hero.SetActive(false);
  auto& player = hero.AddComponent<ScenicLogic::Audio::PlayerAudioController>();
  Common::Json::Read(nlohmann::ordered_json::parse(
                         R"({"weaponSounds": [{"type": "Dual_Revolvers", "clip": "Audio/Battle/Revolver"},
                                              {"type": "Dual_Revolvers", "clip": "Audio/Battle/Other"}]})"),
                     player);
  hero.SetActive(true);
  auto& recording = static_cast<RecordingAudioBackend&>(scenic_.Backend());

  // Both start values lie outside the 0.9 to 1.1 pitch range, so the first shot replaces them.
  float lowest = 2.0f;
  float highest = 0.0f;
  // The two inner limits each cut off a tenth of the range. If pitches are spread evenly, 200
  // shots all miss one such tenth with a chance of about 0.9^200, or less than one in a billion.
  for (int shot = 0; shot < 200; ++shot) {
    recording.ClearCalls();
    player.PlayShotSound(WeaponType::Dual_Revolvers);
    const float pitch = player.ShotSource()->Pitch();
    lowest = std::min(lowest, pitch);
    highest = std::max(highest, pitch);
    ASSERT_EQ(recording.Calls().back().kind, AudioCall::Kind::Play);
    EXPECT_EQ(recording.Calls().back().clip, "Audio/Battle/Revolver") << "the first sound of the type";
  }
  EXPECT_GE(lowest, 0.9f);
  EXPECT_LE(highest, 1.1f);
  EXPECT_LT(lowest, 0.92f);
  EXPECT_GT(highest, 1.08f);
  EXPECT_EQ(player.ShotSource()->Group(), "Battle");

  recording.ClearCalls();
  player.PlayShotSound(WeaponType::Chakram);
  // Looks for Play calls alone, so other backend calls made for a silent weapon don't fail the
  // test.
  EXPECT_TRUE(std::none_of(recording.Calls().begin(), recording.Calls().end(), [](const AudioCall& c) {
    return c.kind == AudioCall::Kind::Play;
  })) << "a weapon without a sound is silent";

  auto& monster = scenic_.world.CreateGameObject("Monster");
  monster.SetActive(false);
  auto& enemy = monster.AddComponent<ScenicLogic::Audio::EnemyAudioController>();
  Common::Json::Read(nlohmann::ordered_json::parse(R"({"IsCollisionSound": true, "_allSounds": [
                         {"Name": "collision", "Clip": "Audio/Battle/Bite"}, {"Name": "attack", "Clip": )"
                                                   R"("Audio/Battle/Bite"}]})"),
                     enemy);
  monster.SetActive(true);
  // Counts from the last ClearCalls, so the expected values add up: 1 after two collisions, still
  // 1 after the unmatched name, and 2 once the 0.3 s bite has ended and is played again.
  const auto plays = [&] {
    return std::count_if(recording.Calls().begin(), recording.Calls().end(),
                         [](const AudioCall& c) { return c.kind == AudioCall::Kind::Play; });
  };
  recording.ClearCalls();
  enemy.PlayCollisionSound();
  enemy.PlayCollisionSound();  // still sounding: nothing
  EXPECT_EQ(plays(), 1);
  enemy.PlaySound("Attack");  // names compare exactly
  EXPECT_EQ(plays(), 1);
  Advance(0.35);
  enemy.PlayCollisionSound();
  EXPECT_EQ(plays(), 2);
}

// The same service over OpenAL, rendered through the loopback device: what the player would hear.
class OpenAlAudioTest : public AudioTest {
 protected:
  // The device runs at the clips' own rate, so a rendered sample count converts to time with the
  // same kRate.
  OpenAlAudioTest()
      : AudioTest(std::make_unique<Platform::OpenAl::OpenAlAudioBackend>(
            Platform::OpenAl::OpenAlAudioBackend::Output::Loopback, kRate)) {}

  Platform::OpenAl::OpenAlAudioBackend& Device() {
    return static_cast<Platform::OpenAl::OpenAlAudioBackend&>(scenic_.Backend());
  }
  // The loudest sample of the next tenth of a second, after the gain ramps settle.
  int Peak() {
    (void)Device().Render(600);
    // The 600 frames discarded first are about 27 ms at this rate. The 2205 measured next span
    // some 44 periods of the tone, so both extremes are met. Widening to int before abs keeps
    // -32768 in range.
    int peak = 0;
    for (int16_t s : Device().Render(kRate / 10)) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
  }
};

TEST_F(OpenAlAudioTest, ARecordingOfTheThreeGroupsFollowsTheSwitchesAndThePause) {
  // One looping tone per group, each at its own level so the mix tells them apart.
  scenic_.clips.Add("Tones/music", Square("Tones/music", 0.5, 8000));
  // The three tones share length and period and are started together, so they stay in phase and
  // their peaks add up as 8000 + 4000 + 2000.
  scenic_.clips.Add("Tones/ui", Square("Tones/ui", 0.5, 4000));
  scenic_.clips.Add("Tones/battle", Square("Tones/battle", 0.5, 2000));
  std::vector<std::unique_ptr<Engine::Audio::AudioSource>> sources;
  for (auto [clip, group] :
       {std::pair{"Tones/music", "Music"}, {"Tones/ui", "UI"}, {"Tones/battle", "Battle"}}) {
    sources.push_back(scenic_.audio->CreateSource());
    sources.back()->SetClip(clip);
    sources.back()->SetGroup(group);
    sources.back()->SetLoop(true);
  }
  Start();
  for (auto& source : sources) source->Play();
  scenic_.loop.Step();
  EXPECT_LT(Peak(), 100) << "every group starts silent";

  // Levels relative to the full mix (a mono source is spread over both channels): 8 + 4 + 2 parts.
  Advance(1.1);
  // Taken once at full volume as the base for every later ratio, which makes the checks
  // independent of the device's absolute output level.
  const double all = Peak();
  EXPECT_GT(all, 5000) << "music, interface and battle together";
  const auto share = [&] { return Peak() / all; };

  AudioController::Instance()->MuteBattle();
  Advance(0.15);
  // 12/14 is about 0.857 and 8/14 about 0.571. The tolerance of 0.04 is well below the battle
  // tone's share of 2/14, about 0.143, so a missing or extra group can't pass.
  EXPECT_NEAR(share(), 12.0 / 14.0, 0.04) << "paused: the battle group is silent";
  AudioController::Instance()->UnMuteBattle();
  Advance(0.15);
  EXPECT_NEAR(share(), 1.0, 0.04);

  switches_->SetSoundFxEnabled(false);
  Advance(0.15);
  EXPECT_NEAR(share(), 8.0 / 14.0, 0.04) << "effects off: music alone";
  switches_->SetMusicEnabled(false);
  Advance(0.15);
  EXPECT_LT(Peak(), 100) << "everything off";
  // Releases the sources while the audio service and its device still exist.
  sources.clear();
}

}  // namespace
