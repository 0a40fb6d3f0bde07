/*
 * Plays clips through the audio system into an OpenAL loopback device, so the mix comes back as
 * samples and no sound card is needed. Time passes only as the tests render samples or call
 * Update, which makes the order and sizes of those calls part of each check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioSystem.h"
#include "Platform/OpenAl/OpenAlAudioBackend.h"
#include "Platform/OpenAl/VorbisDecoder.h"
#include "TestPaths.h"

namespace {

using namespace TW::RH::Engine::Audio;
using TW::RH::Platform::OpenAl::DecodeVorbis;
using TW::RH::Platform::OpenAl::OpenAlAudioBackend;

constexpr int kRate = 22050;

// The sign flips every 25 samples, so a period is 50 samples, or 441 Hz at 22050. The steady level
// of 10000 makes any stretch of the clip good for measuring a peak.
AudioClip Square(double seconds) {
  AudioClip clip;
  clip.sampleRate = kRate;
  clip.samples.resize(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = (i / 25) % 2 ? 10000 : -10000;
  return clip;
}

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  // Widened to int first, because 32768, the magnitude of the lowest sample, doesn't fit in
  // int16_t.
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(OpenAlLoopback, MixesVoicesAtTheirGainAndEndsOneShots) {
  OpenAlAudioBackend backend(OpenAlAudioBackend::Output::Loopback, kRate);
  ASSERT_TRUE(backend.IsLoopback());
  ClipLoader loader(TW::RH::Tests::ContentDir());
  loader.Add("Test/square", Square(0.5));
  AudioSystem audio(backend, loader);
  auto source = audio.CreateSource();
  source->SetClip("Test/square");
  source->SetGroup("UI");

  source->Play();
  const int full = Peak(backend.Render(2000));
  EXPECT_GT(full, 3000) << "the clip is audible";

  // 10^(-6.0206 / 20) is 0.5, so the peak should halve.
  audio.GetMixer().SetFloat("UIVolume", -6.0206f);
  audio.Update(0.0);
  (void)backend.Render(500);  // gain changes ramp in over a few hundred samples
  const int half = Peak(backend.Render(2000));
  EXPECT_NEAR(static_cast<double>(half) / full, 0.5, 0.08);

  audio.GetMixer().SetFloat("UIVolume", -80);
  audio.Update(0.0);
  (void)backend.Render(2000);
  EXPECT_LT(Peak(backend.Render(1000)), full / 50) << "silent at -80 dB";

  EXPECT_TRUE(source->IsPlaying());
  // 7,500 samples have been rendered by now, about 0.34 of the clip's 0.5 seconds, so it is still
  // playing.
  EXPECT_GT(source->Time(), 0.1);
  audio.Update(1.0);  // renders a second of the mix: past the clip's end
  EXPECT_FALSE(source->IsPlaying());

  source->SetLoop(true);
  source->Play();
  audio.Update(1.0);
  EXPECT_TRUE(source->IsPlaying()) << "looping";
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}

TEST(OpenAlLoopback, ContentClipsPlayAndVorbisRejectsOtherData) {
  OpenAlAudioBackend backend(OpenAlAudioBackend::Output::Loopback, kRate);
  ClipLoader loader(TW::RH::Tests::ContentDir());
  loader.AddDecoder(".ogg", DecodeVorbis);
  AudioSystem audio(backend, loader);
  auto source = audio.CreateSource();
  source->PlayOneShot("Audio/UI/Click");
  EXPECT_GT(Peak(backend.Render(400)), 1000);

  // Valid audio in another format and empty input must both give no clip.
  const auto wav = EncodeWav(Square(0.01));
  EXPECT_FALSE(DecodeVorbis(wav));
  EXPECT_FALSE(DecodeVorbis({}));
}

}  // namespace
