/*
 * Synthesises sound by plain arithmetic on one buffer of samples. A voice function turns its start
 * and length into sample indexes, computes its wave sample by sample and mixes it in through
 * Track::Add, so overlapping voices sum and may exceed 1 until Normalise or NormaliseRms scales
 * the track. Noise is seeded from the voice's own arguments, which makes a clip repeatable.
 * Lengths and frequencies must be above zero, as the voices divide by them or take their ratio.
 */
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace tools {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Deterministic white noise in [-1, 1] (xorshift32).
class Noise {
  public:
    // Xorshift never leaves a state of zero, so a zero seed is replaced.
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }

  private:
    std::uint32_t state_;
};

long ToIndex(double seconds) {
    return std::lround(seconds * kSampleRate);
}

std::uint32_t SeedFrom(double a, double b) {
    return static_cast<std::uint32_t>(std::lround(a * 1000.0)) * 2654435761u ^
           static_cast<std::uint32_t>(std::lround(b * 1000.0));
}

}  // namespace

// At least one sample is kept, or Add would take a remainder by zero on a wrapping track.
Track::Track(double seconds, bool wrap)
    : samples_(static_cast<std::size_t>(std::max(1L, ToIndex(seconds)))), wrap_(wrap) {}

void Track::Add(long index, double value) {
    const long size = static_cast<long>(samples_.size());
    // With 100 samples, index 105 lands on 5 and -3 on 97; size is added because % keeps the minus
    // sign.
    if (wrap_) index = ((index % size) + size) % size;
    if (index < 0 || index >= size) return;
    samples_[static_cast<std::size_t>(index)] += value;
}

void Track::Normalise(double peak) {
    double loudest = 0;
    for (double s : samples_)
        loudest = std::max(loudest, std::abs(s));
    // A silent track stays as it is, since there is no peak to divide by.
    if (loudest <= 0) return;
    for (double& s : samples_)
        s *= peak / loudest;
}

void Track::NormaliseRms(double rms, double maxPeak) {
    double sum = 0;
    double loudest = 0;
    for (double s : samples_) {
        sum += s * s;
        loudest = std::max(loudest, std::abs(s));
    }
    if (sum <= 0) return;
    double gain = rms / std::sqrt(sum / static_cast<double>(samples_.size()));
    // The peak limit wins over the loudness. At an RMS of 0.05 and a peak of 0.5, asking for 0.1
    // and 0.9 wants a gain of 2 but gets 1.8, which leaves the RMS at 0.09.
    gain = std::min(gain, maxPeak / loudest);
    for (double& s : samples_)
        s *= gain;
}

void Track::FadeEdges(double fadeIn, double fadeOut) {
    // Each fade is held to half the track so the two cannot overlap. The outermost samples are
    // multiplied by 0, so the clip starts and ends at silence.
    const long half = static_cast<long>(samples_.size()) / 2;
    const long in = std::min(ToIndex(fadeIn), half);
    const long out = std::min(ToIndex(fadeOut), half);
    for (long i = 0; i < in; ++i) {
        samples_[static_cast<std::size_t>(i)] *= static_cast<double>(i) / in;
    }
    for (long i = 0; i < out; ++i) {
        samples_[samples_.size() - 1 - static_cast<std::size_t>(i)] *= static_cast<double>(i) / out;
    }
}

void Pluck(Track& track, double at, double freq, double seconds, double amp) {
    // One period is a whole number of samples, so the pitch is rounded to the nearest that fits.
    // Two is the least that gives the averaging below a distinct neighbour.
    const long period = std::max(2L, std::lround(kSampleRate / freq));
    std::vector<double> line(static_cast<std::size_t>(period));
    Noise noise(SeedFrom(at, freq));
    // Excite the string with one triangle cycle (a clear fundamental, the same
    // timbre on every pitch) and a little smoothed noise for the pluck.
    double smooth = 0;
    for (std::size_t k = 0; k < line.size(); ++k) {
        double phase = static_cast<double>(k) / static_cast<double>(line.size());
        double triangle = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        smooth = 0.6 * smooth + 0.4 * noise.Next();
        line[k] = 0.8 * triangle + 0.3 * smooth;
    }
    // Zero mean (no offset that would ring on) and unit peak, so every pitch
    // starts equally loud.
    double mean = 0;
    for (double s : line)
        mean += s;
    mean /= static_cast<double>(line.size());
    double peak = 0;
    for (double& s : line) {
        s -= mean;
        peak = std::max(peak, std::abs(s));
    }
    if (peak > 0) {
        for (double& s : line)
            s /= peak;
    }
    // Decay so the string falls by about 60 dB over `seconds`.
    const double decay = std::pow(0.001, 1.0 / (seconds * freq));
    const long start = ToIndex(at);
    const long count = ToIndex(seconds);
    for (long i = 0; i < count; ++i) {
        auto k = static_cast<std::size_t>(i % period);
        auto next = static_cast<std::size_t>((i + 1) % period);
        double out = line[k];
        // Averaging with the next sample is a low-pass that runs again on each pass round the
        // line, so high partials die first, as on a real string.
        line[k] = decay * 0.5 * (line[k] + line[next]);
        double fadeOut = std::min(1.0, static_cast<double>(count - i) / (0.01 * kSampleRate));
        track.Add(start + i, amp * out * fadeOut);
    }
}

void Bell(Track& track, double at, double freq, double seconds, double amp, double ratio) {
    const long start = ToIndex(at);
    const long count = ToIndex(seconds);
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // Falls to e^-5, under 1 %, by the end, after a 2 ms rise that avoids a click; fadeOut
        // takes the rest to nearly nothing over the last 10 ms.
        double env = std::exp(-5.0 * t / seconds) * std::min(1.0, t / 0.002);
        // The modulation dies faster than the loudness, so the strike is bright and the tail close
        // to a pure sine.
        double index = 2.2 * std::exp(-8.0 * t / seconds);
        double mod = index * std::sin(2 * kPi * freq * ratio * t);
        double fadeOut = std::min(1.0, static_cast<double>(count - i) / (0.01 * kSampleRate));
        track.Add(start + i, amp * env * fadeOut * std::sin(2 * kPi * freq * t + mod));
    }
}

void Tone(Track& track, double at, double freq, double endFreq, double seconds, double amp,
          double attack, int harmonics) {
    const long start = ToIndex(at);
    const long count = ToIndex(seconds);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double progress = t / seconds;
        // The glide is even in semitones, not in hertz: from 600 to 1500 Hz it passes about 949 Hz
        // halfway.
        double f = freq * std::pow(endFreq / freq, progress);
        // The phase is summed step by step, because sin(2 * kPi * f * t) with a moving f would
        // give the wrong pitch.
        phase += 2 * kPi * f / kSampleRate;
        double env = std::min(1.0, t / std::max(attack, 0.001)) * std::pow(1.0 - progress, 2.0);
        double sum = 0;
        for (int h = 1; h <= harmonics; ++h)
            sum += std::sin(phase * h) / (h * h);
        track.Add(start + i, amp * env * sum);
    }
}

void Pad(Track& track, double at, double freq, double seconds, double amp) {
    const long start = ToIndex(at);
    const long count = ToIndex(seconds);
    // Attack and release together take at most 70 % of the length, so even a short pad reaches
    // full level. A 0.95 s pad rises for 0.285 s and falls for 0.38 s.
    const double attack = std::min(0.35, seconds * 0.3);
    const double release = std::min(0.6, seconds * 0.4);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double env = std::min({1.0, t / attack, (seconds - t) / release});
        // A vibrato of five swings a second, 0.3 % or about 5 cents either way.
        double f = freq * (1.0 + 0.003 * std::sin(2 * kPi * 5.0 * t));
        phase += 2 * kPi * f / kSampleRate;
        double v = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
        track.Add(start + i, amp * std::max(0.0, env) * v);
    }
}

void Whoosh(Track& track, double at, double seconds, double amp, double fromHz, double toHz) {
    const long start = ToIndex(at);
    const long count = ToIndex(seconds);
    Noise noise(SeedFrom(at, fromHz + toHz));
    double low = 0;
    double low2 = 0;
    for (long i = 0; i < count; ++i) {
        double progress = static_cast<double>(i) / count;
        double cutoff = fromHz * std::pow(toHz / fromHz, progress);
        // The coefficient of a one-pole low-pass at this cutoff, recomputed for each sample as the
        // cutoff moves; running two in a row steepens the slope.
        double a = 1.0 - std::exp(-2 * kPi * cutoff / kSampleRate);
        low += a * (noise.Next() - low);
        low2 += a * (low - low2);
        // Squared below, this is zero at the start, full in the middle and close to zero at the
        // end, so the noise needs no separate fade.
        double env = std::sin(kPi * progress);
        track.Add(start + i, amp * env * env * low2 * 2.5);
    }
}

void Tick(Track& track, double at, double amp) {
    const long start = ToIndex(at);
    const long count = ToIndex(0.025);
    Noise noise(SeedFrom(at, amp));
    double previous = 0;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double n = noise.Next();
        double high = n - previous;  // crude high-pass: a crisp edge
        previous = n;
        double env = std::exp(-t / 0.003);
        double body = std::sin(2 * kPi * 2300.0 * t) * std::exp(-t / 0.008);
        track.Add(start + i, amp * (0.35 * high * env + 0.8 * body));
    }
}

// Twelve semitones double the frequency: 12 gives 880 Hz, -12 gives 220 Hz and 3 about 523 Hz.
double NoteHz(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

}  // namespace tools
