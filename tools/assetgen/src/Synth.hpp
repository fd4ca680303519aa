#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Small additive synthesiser: every voice is mixed into one mono buffer.
class Synth {
public:
    static constexpr int SAMPLE_RATE = 22050;

    enum class Wave { Sine, Square, Saw, Triangle, Noise };

    struct Voice {
        Wave wave = Wave::Sine;
        double start = 0; // seconds
        double duration = 0.2;
        double freqStart = 440;
        double freqEnd = 440; // exponential glide
        double volume = 0.5;
        double attack = 0.005;
        double release = 0.1; // fade at the end of the duration
        double vibratoRate = 0;
        double vibratoDepth = 0; // fraction of the frequency
        double tremoloRate = 0;
        double lowpass = 0;      // cut-off in Hz, 0 for none
        bool percussive = false; // exponential decay over the duration instead of a sustain
    };

    explicit Synth(double seconds, std::uint32_t seed = 1);

    void add(const Voice& voice);
    void note(Wave wave, double start, double duration, double freq, double volume,
              bool percussive = true);
    // Keeps the level the same at both ends so a looping sound does not click.
    void crossfadeLoop(double seconds);
    void normalise(double peak);
    void writeWav(const std::string& path) const;
    // Vorbis in Ogg, for the long tracks; the stream serial is fixed so the file is stable.
    void writeOgg(const std::string& path, float quality) const;

    static double noteFrequency(int midi);
    std::size_t size() const { return samples_.size(); }

private:
    double noise();
    std::vector<double> samples_;
    std::uint32_t noiseState_;
};

} // namespace assetgen
