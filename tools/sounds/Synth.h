#pragma once
// Small deterministic synthesiser for the game's placeholder sounds: a mono
// track of floating-point samples and a few voices that add into it.
#include <cstdint>
#include <vector>

namespace tools {

inline constexpr int kSampleRate = 22050;

// A mono track. A wrapping track adds whatever runs past its end back at its
// start, so a loop has no seam.
class Track {
  public:
    Track(double seconds, bool wrap = false);

    void Add(long index, double value);
    double Seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
    const std::vector<double>& Samples() const { return samples_; }

    // Scales the track so its loudest sample reaches `peak` (0..1).
    void Normalise(double peak);
    // Scales the track to the given root-mean-square level, but never past `maxPeak`.
    void NormaliseRms(double rms, double maxPeak);
    // Short fades at both ends against clicks; not for loops.
    void FadeEdges(double fadeIn, double fadeOut);

  private:
    std::vector<double> samples_;
    bool wrap_;
};

// Plucked string (Karplus-Strong): bright attack, natural decay.
void Pluck(Track& track, double at, double freq, double seconds, double amp);
// Bell or chime (two-operator FM with a fading modulation index).
void Bell(Track& track, double at, double freq, double seconds, double amp, double ratio = 3.5);
// Soft tone of a few harmonics, gliding from freq to endFreq, with attack and decay.
void Tone(Track& track, double at, double freq, double endFreq, double seconds, double amp,
          double attack, int harmonics = 3);
// Sustained pad note: slow attack and release, gentle vibrato.
void Pad(Track& track, double at, double freq, double seconds, double amp);
// Noise through a low-pass whose cut-off sweeps; rises then falls in level.
void Whoosh(Track& track, double at, double seconds, double amp, double fromHz, double toHz);
// A very short noisy tick.
void Tick(Track& track, double at, double amp);

// Frequency of a note given in semitones from A4 (440 Hz).
double NoteHz(int semitonesFromA4);

}  // namespace tools
