/*
 * Builds the sound effects from sine waves and filtered noise and writes them as WAV files. The
 * generators fill a buffer taken from silence, addAt mixes such buffers at given times, and finish
 * fades the ends and sets the loudness, so levels inside a mix matter relative to each other and
 * not as absolute values. Noise comes from seeded objects local to each call, so nothing is shared
 * between calls; changing a seed or the order of draws changes the sound.
 */
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kSampleRate;

// Deterministic noise, so that every build makes the same files.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : mState(seed) {}
  double next() {
    mState = mState * 1664525u + 1013904223u;
    return (mState >> 8) / double(1u << 24) * 2 - 1;
  }

 private:
  std::uint32_t mState;
};

// A two-pole resonant band-pass (state-variable) filter.
class BandPass {
 public:
  BandPass(double freq, double q) { set(freq, q); }
  // Capping freq at a sixth of the sample rate, 7350 Hz, holds mF at 2 * sin(pi / 6) = 1 or less,
  // which keeps the filter stable at the q values used here. The filter memory is left alone, so
  // slide can retune it for each sample without a click. q must not be 0.
  void set(double freq, double q) {
    mF = 2 * std::sin(kPi * std::min(freq, kRate / 6) / kRate);
    mQ = 1 / q;
  }
  double process(double in) {
    mLow += mF * mBand;
    const double high = in - mLow - mQ * mBand;
    mBand += mF * high;
    return mBand;
  }

 private:
  double mF = 0, mQ = 1, mLow = 0, mBand = 0;
};

std::vector<float> silence(double seconds) {
  return std::vector<float>(static_cast<std::size_t>(seconds * kRate));
}

// Adds to what is already there and lengthens `out` with zeros when needed, so nothing is cut off.
// `at` must not be negative, since it is converted to an unsigned index. The sum may exceed 1;
// finish brings it back.
void addAt(std::vector<float>& out, const std::vector<float>& in, double at, double gain = 1) {
  const auto start = static_cast<std::size_t>(at * kRate);
  if (out.size() < start + in.size()) out.resize(start + in.size());
  for (std::size_t i = 0; i < in.size(); ++i)
    out[start + i] += static_cast<float>(in[i] * gain);
}

// A hard, short tick: a resonant noise burst with a tonal body.
std::vector<float> tick(double freq, double decay, double body, std::uint32_t seed, double length = 0.06) {
  std::vector<float> out = silence(length);
  Noise noise(seed);
  BandPass bp(freq, 6);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    const double env = std::exp(-t / decay);
    const double n = bp.process(noise.next()) * 2.5;
    // The body sounds an octave below freq and is damped twice, here and by env, so it fades
    // faster than the noise: with decay 0.008 its time constant is about 0.005 s.
    const double tone = std::sin(2 * kPi * freq * 0.5 * t) * body * std::exp(-t / (decay * 1.6));
    out[i] = static_cast<float>((n + tone) * env);
  }
  return out;
}

// A filtered noise sweep, the sound of a card sliding over cloth.
std::vector<float> slide(double length, double f0, double f1, std::uint32_t seed) {
  std::vector<float> out = silence(length);
  Noise noise(seed);
  BandPass bp(f0, 1.2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double u = double(i) / out.size();
    bp.set(f0 + (f1 - f0) * u, 1.2);
    const double env = std::sin(kPi * std::pow(u, 0.6)) * (1 - 0.4 * u);
    out[i] = static_cast<float>(bp.process(noise.next()) * env);
  }
  // The card coming to rest.
  addAt(out, tick(2600, 0.006, 0.1, seed + 7, 0.03), length * 0.82, 0.5);
  // The final tick can outlast `length`: a 0.05 s slide ends at 0.041 + 0.03 = 0.071 s.
  return out;
}

// A tone with harmonics and a short attack; `bright` sets the harmonic weight.
std::vector<float> tone(double freq, double length, double decay, double bright) {
  std::vector<float> out = silence(length);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    const double attack = std::min(1.0, t / 0.008);
    const double env = attack * std::exp(-t / decay);
    double v = 0;
    for (int h = 1; h <= 5; ++h)
      v += std::sin(2 * kPi * freq * h * t) * std::pow(bright, h - 1) / h;
    out[i] = static_cast<float>(v * env);
  }
  return out;
}

std::vector<float> bell(double freq, double length) {
  // Inharmonic partials of a small bell.
  const double ratios[] = {1, 2.32, 4.25, 6.63, 9.38};
  const double gains[] = {1, 0.6, 0.35, 0.2, 0.1};
  const double decays[] = {0.9, 0.5, 0.3, 0.18, 0.1};
  std::vector<float> out = silence(length);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    const double attack = std::min(1.0, t / 0.002);
    double v = 0;
    // The top partial of the bell used here is 9.38 * 1760 Hz, about 16.5 kHz. Above half the
    // sample rate, reached with a freq of roughly 2350 Hz, it would fold back as a false tone.
    for (int p = 0; p < 5; ++p)
      v += std::sin(2 * kPi * freq * ratios[p] * t) * gains[p] * std::exp(-t / decays[p]);
    out[i] = static_cast<float>(v * attack);
  }
  return out;
}

std::vector<float> drum(double freq, double length, double decay, std::uint32_t seed) {
  std::vector<float> out = silence(length);
  Noise noise(seed);
  BandPass bp(freq * 3, 2);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    const double f = freq * (1 + 0.6 * std::exp(-t / 0.012));
    // The pitch glides down from 1.6 times freq, so the phase is summed step by step; multiplying
    // the changing f by t would give the wrong pitch during the glide.
    phase += 2 * kPi * f / kRate;
    const double env = std::exp(-t / decay);
    out[i] = static_cast<float>((std::sin(phase) + 0.25 * bp.process(noise.next()) * std::exp(-t / 0.01)) * env);
  }
  return out;
}

// Fades both ends (no clicks) and scales the peak to `peak`.
std::vector<float> finish(std::vector<float> s, double peak, double fadeIn = 0.002, double fadeOut = 0.015) {
  // Lengths in samples: 0.002 s is 88. A fade of 0 skips its loop, and with it the division.
  const auto in = static_cast<std::size_t>(fadeIn * kRate), out = static_cast<std::size_t>(fadeOut * kRate);
  for (std::size_t i = 0; i < in && i < s.size(); ++i)
    s[i] *= static_cast<float>(double(i) / in);
  for (std::size_t i = 0; i < out && i < s.size(); ++i)
    s[s.size() - 1 - i] *= static_cast<float>(double(i) / out);
  // Measured after the fades, so the loudest remaining sample lands on `peak`. The check leaves
  // pure silence alone instead of dividing by 0.
  float max = 0;
  for (float v : s)
    max = std::max(max, std::abs(v));
  if (max > 0)
    for (float& v : s)
      v = static_cast<float>(v / max * peak);
  return s;
}

std::vector<float> chips(int count, double spread, std::uint32_t seed) {
  std::vector<float> out = silence(spread + 0.1);
  Noise jitter(seed);
  for (int i = 0; i < count; ++i) {
    // Spaced evenly over `spread`, give or take 10 ms; max avoids dividing by 0 for a single chip.
    // The jitter can push the first chip before 0, hence the clamp in the addAt call.
    const double at = spread * i / std::max(1, count - 1) + jitter.next() * 0.01;
    const double freq = 3400 + jitter.next() * 600;
    addAt(out, tick(freq, 0.012, 0.25, seed + 31 * i, 0.08), std::max(0.0, at), 0.7 + 0.3 * jitter.next());
  }
  return out;
}

}  // namespace

std::vector<SoundEffect> makeSoundEffects() {
  std::vector<SoundEffect> fx;
  fx.push_back({"silent", silence(0.25)});
  // Interface clicks.
  fx.push_back({"kachi03", finish(tick(2200, 0.008, 0.6, 11, 0.07), 0.6)});
  {
    std::vector<float> s = tick(1200, 0.012, 1.0, 12, 0.1);
    addAt(s, tick(2800, 0.005, 0.2, 13, 0.04), 0.004, 0.4);
    fx.push_back({"kachi38", finish(s, 0.65)});
  }
  // Dealing: a riffle of many short card flicks.
  {
    std::vector<float> s = silence(0.1);
    Noise jitter(21);
    for (int i = 0; i < 18; ++i) {
      const double at = 0.02 + i * 0.028 + jitter.next() * 0.004;
      addAt(s, slide(0.05, 1800, 4200, 100 + i), at, 0.55 + 0.2 * std::sin(i * 0.4));
    }
    fx.push_back({"cardFan1", finish(s, 0.6, 0.002, 0.04)});
  }
  fx.push_back({"cardSlide5", finish(slide(0.26, 1200, 5200, 31), 0.6, 0.003, 0.03)});
  fx.push_back({"small-bell02", finish(bell(1760, 1.2), 0.5, 0.001, 0.1)});
  fx.push_back({"chipsHandle1", finish(chips(6, 0.32, 41), 0.6, 0.002, 0.03)});
  fx.push_back({"chipLay2", finish(chips(2, 0.07, 51), 0.6, 0.002, 0.03)});
  // Round won: a rising major arpeggio. Round lost: a falling minor pair.
  {
    std::vector<float> s = silence(0.1);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i)
      addAt(s, tone(notes[i], i == 3 ? 0.7 : 0.35, i == 3 ? 0.3 : 0.15, 0.45), i * 0.09);
    fx.push_back({"button25", finish(s, 0.55, 0.002, 0.06)});
  }
  {
    std::vector<float> s = silence(0.1);
    addAt(s, tone(392.0, 0.3, 0.16, 0.5), 0);
    addAt(s, tone(311.13, 0.6, 0.28, 0.5), 0.18);
    fx.push_back({"button62", finish(s, 0.5, 0.002, 0.08)});
  }
  // Game result: congas under a short fanfare.
  {
    std::vector<float> s = silence(0.1);
    // Start time and frequency. The seed below mixes both, so repeated 330 Hz hits differ in their
    // noise: 342 for the one at 0.12 s, 354 at 0.24 s.
    const double hits[][2] = {{0, 220}, {0.12, 330}, {0.24, 330}, {0.36, 220}, {0.48, 330}};
    for (const auto& h : hits)
      addAt(s, drum(h[1], 0.25, 0.09, static_cast<std::uint32_t>(h[1] + h[0] * 100)), h[0]);
    const double fanfare[][3] = {{0.0, 523.25, 0.12}, {0.12, 523.25, 0.12}, {0.24, 523.25, 0.12}, {0.36, 659.25, 0.12},
                                 {0.48, 783.99, 0.5}, {0.48, 659.25, 0.5},  {0.48, 523.25, 0.5}};
    for (const auto& n : fanfare)
      addAt(s, tone(n[1], n[2] + 0.3, n[2] + 0.15, 0.7), n[0], 0.5);
    fx.push_back({"conga01", finish(s, 0.6, 0.002, 0.1)});
  }
  return fx;
}

void writeWav(const std::string& path, const std::vector<float>& samples) {
  std::ofstream out(path, std::ios::binary);
  // WAV is little-endian; writing byte by byte makes the result independent of the machine's byte
  // order.
  auto u32 = [&](std::uint32_t v) {
    const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
    out.write(b, 4);
  };
  auto u16 = [&](std::uint16_t v) {
    const char b[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
    out.write(b, 2);
  };
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSampleRate);
  u32(kSampleRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (float v : samples) {
    // Clamped before rounding so that the 16-bit cast cannot overflow: 1 becomes 32767 and -0.5
    // becomes -16384, stored as 0xC000.
    const auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
    u16(static_cast<std::uint16_t>(s));
  }
  // A failed open or write leaves the stream in an error state, so this one check covers both.
  // Flushing first matters because the destructor would hide a late error.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
