/*
 * Tests sound without a device: decibel arithmetic and mixer groups, WAV encoding and decoding,
 * and sources that play through a backend which records its calls. The shared fixture joins
 * backend, clip loader and audio system and advances time by hand in small steps. A source
 * combines its own volume with the gain of its group and passes the result to a backend voice;
 * updates carry later mixer changes there. The tests read the source for playing state and
 * position, and the backend for live voices, gains and the calls made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "TestPaths.h"

namespace {

using namespace TW::RH::Engine::Audio;

// Makes a mono sine clip of seconds * rate samples, for instance 80 for 0.01 s at 8000 per second.
// The peak of 8000 stays well inside the 16-bit range.
AudioClip Tone(double seconds, int rate = 8000) {
  AudioClip clip;
  clip.sampleRate = rate;
  clip.samples.resize(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < clip.samples.size(); ++i)
    clip.samples[i] = static_cast<int16_t>(8000 * std::sin(0.1 * i));
  return clip;
}

TEST(Mixer, DecibelsToGain) {
  struct Case {
    float db, gain;
  };
  // The gain is 10^(dB / 20), so -20 gives 0.1 and -6.0206 gives 0.5. At -80 and below the gain is
  // exactly 0 rather than the tiny value of the formula.
  const Case cases[] = {{0, 1.0f},       {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f},
                        {6.0206f, 2.0f}, {-80, 0.0f},      {-200, 0.0f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(DecibelsToGain(c.db), c.gain, 1e-4f) << c.db;
    // Silence has no way back to its original level: -200 and -80 both give 0, which converts to
    // -80, so the reverse check leaves these cases out.
    if (c.gain > 0.0f) {
      EXPECT_NEAR(GainToDecibels(c.gain), c.db, 1e-3f) << c.db;
    }
  }
  EXPECT_EQ(GainToDecibels(0.0f), -80.0f);

  Mixer mixer;
  for (const char* name : {"MusicVolume", "UIVolume", "BattleVolume"})
    EXPECT_EQ(mixer.GetFloat(name), 0.0f) << name;
  EXPECT_TRUE(mixer.SetFloat("MusicVolume", -200));
  EXPECT_EQ(mixer.GetFloat("MusicVolume"), -80.0f) << "clamped";
  EXPECT_EQ(mixer.GroupGain("Music"), 0.0f);
  // An unknown parameter is refused and not created, so reading it afterwards still gives no
  // value.
  EXPECT_FALSE(mixer.SetFloat("Nope", 0));
  EXPECT_EQ(mixer.GetFloat("Nope"), std::nullopt);
  EXPECT_EQ(mixer.GroupGain(""), 1.0f);
}

TEST(WavClips, RoundTripAndRejectMalformedFiles) {
  AudioClip stereo = Tone(0.01);
  // The 80 samples are now read as 40 interleaved pairs; the count must stay even for whole stereo
  // frames.
  stereo.channels = 2;
  const auto bytes = EncodeWav(stereo);
  const auto decoded = DecodeWav(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->channels, 2);
  EXPECT_EQ(decoded->sampleRate, 8000);
  EXPECT_EQ(decoded->samples, stereo.samples);

  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  // The offsets follow the plain 44-byte WAV header: byte 0 starts the RIFF mark, byte 20 holds
  // the format tag, where 3 means float samples, and byte 34 holds the bits per sample. Cutting to
  // 12 bytes keeps the RIFF and WAVE marks but no chunk.
  const Case cases[] = {
      {"not RIFF", [](auto& b) { b[0] = 'X'; }},
      {"truncated data", [](auto& b) { b.resize(b.size() - 10); }},
      {"float format", [](auto& b) { b[20] = 3; }},
      {"24-bit", [](auto& b) { b[34] = 24; }},
      {"header only", [](auto& b) { b.resize(12); }},
  };
  for (const auto& c : cases) {
    auto damaged = bytes;
    c.damage(damaged);
    EXPECT_FALSE(DecodeWav(damaged)) << c.name;
  }

  for (const char* clip : {"Audio/UI/Click", "Audio/UI/WindowShow"}) {
    ClipLoader loader(TW::RH::Tests::ContentDir());
    const auto loaded = loader.Load(clip);
    ASSERT_NE(loaded, nullptr) << clip;
    EXPECT_GT(loaded->LengthSeconds(), 0.02) << clip;
    EXPECT_LT(loaded->LengthSeconds(), 0.5) << clip;
    EXPECT_EQ(loader.Load(clip), loaded) << "decoded once";
  }
}

// The audio system is built from the backend and the loader, so it is declared last and destroyed
// first.
struct AudioFixture {
  RecordingAudioBackend backend;
  ClipLoader loader{TW::RH::Tests::ContentDir()};
  AudioSystem audio{backend, loader};

  AudioFixture() {
    loader.Add("Test/second", Tone(1.0));
    loader.Add("Test/tenth", Tone(0.1));
  }
  void Run(double seconds) {
    // Subtracting 1e-9 keeps rounding in the summed time from adding a step: 0.25 s is five
    // updates of 0.05 s, not six.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) audio.Update(0.05);
  }
};

TEST(AudioSources, PlayPauseStopLoopPitchAndOneShotsOnTheRecordingBackend) {
  AudioFixture f;
  auto source = f.audio.CreateSource();
  source->SetClip("Test/second");
  source->SetGroup("Battle");
  source->SetPitch(2.0f);
  EXPECT_DOUBLE_EQ(source->ClipLength(), 1.0);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  f.Run(0.25);
  EXPECT_NEAR(source->Time(), 0.5, 1e-9) << "twice as fast";
  source->Pause();
  f.Run(1.0);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.5, 1e-9);
  source->UnPause();
  // At pitch 2 this adds 0.6 s to the 0.5 s already played, which passes the end of the one-second
  // clip.
  f.Run(0.3);
  EXPECT_FALSE(source->IsPlaying()) << "finished after one second of clip";

  source->SetLoop(true);
  source->Play();
  // Plays 1.5 s of clip from the start; looping leaves the position at 0.5.
  f.Run(0.75);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.5, 1e-9) << "wrapped round";
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());

  source->PlayOneShot("Test/tenth");
  source->PlayOneShot("Test/tenth", 0.5f);
  EXPECT_EQ(f.backend.LiveVoices(), 2u) << "one-shots overlap";
  f.Run(0.1);
  EXPECT_EQ(f.backend.LiveVoices(), 0u) << "finished one-shots are released";

  source->SetClip("Test/missing");
  // Forgets the calls made so far, so the empty list below speaks for this one attempt to play.
  f.backend.ClearCalls();
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(f.backend.Calls().empty()) << "a missing clip plays nothing";
}

TEST(AudioSources, GainIsVolumeTimesTheGroupAndFollowsTheMixer) {
  AudioFixture f;
  auto music = f.audio.CreateSource();
  music->SetClip("Test/second");
  music->SetGroup("Music");
  music->SetLoop(true);
  music->SetVolume(0.5f);
  auto ui = f.audio.CreateSource();
  ui->SetClip("Test/second");
  ui->SetGroup("UI");
  f.audio.GetMixer().SetFloat("MusicVolume", -6.0206f);
  music->Play();
  ui->Play();
  // Finds the voice given to the nth Play call, counting from 0, in the order the calls were made.
  // The counter rises on Play calls alone, because the kind is tested first. Voice 0 is returned
  // if there were fewer.
  const auto voiceOf = [&](size_t playIndex) {
    size_t seen = 0;
    for (const auto& call : f.backend.Calls())
      if (call.kind == AudioCall::Kind::Play && seen++ == playIndex) return call.voice;
    return VoiceId{0};
  };
  const VoiceId musicVoice = voiceOf(0);
  const VoiceId uiVoice = voiceOf(1);
  // The source volume of 0.5 times the group gain of 0.5 from -6.0206 dB gives 0.25; the other
  // source has full volume in an untouched group.
  EXPECT_NEAR(f.backend.Gain(musicVoice), 0.25f, 1e-4f);
  EXPECT_NEAR(f.backend.Gain(uiVoice), 1.0f, 1e-6f);

  f.audio.GetMixer().SetFloat("UIVolume", -80);
  f.audio.GetMixer().SetFloat("MusicVolume", 0);
  // An update of zero length applies the new mixer levels to playing voices without moving them
  // on.
  f.audio.Update(0.0);
  EXPECT_NEAR(f.backend.Gain(musicVoice), 0.5f, 1e-4f);
  EXPECT_EQ(f.backend.Gain(uiVoice), 0.0f);

  // An unchanged mixer sends no gain updates.
  f.backend.ClearCalls();
  f.audio.Update(0.05);
  EXPECT_TRUE(f.backend.Calls().empty());

  // A destroyed source stops its voices.
  music.reset();
  ASSERT_FALSE(f.backend.Calls().empty());
  EXPECT_EQ(f.backend.Calls().back().kind, AudioCall::Kind::Stop);
  EXPECT_EQ(f.backend.Calls().back().voice, musicVoice);
}

}  // namespace
