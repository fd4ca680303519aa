/*
 * Mixes synthesised tones and noise into a mono buffer of doubles and writes it out as 16-bit PCM
 * WAV or Ogg Vorbis. The constructor fixes the length, note() and add() sum voices into samples_,
 * and crossfadeLoop() and normalise() then rework the whole buffer. Mixing has no upper bound and
 * the writers clip at -1 and 1, so normalise() belongs after the last voice and before writing.
 * Noise voices draw on one shared generator state, so the order in which they are added changes
 * their samples.
 */
#include "Synth.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace assetgen {

Synth::Synth(double seconds, std::uint32_t seed)
    : samples_(static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE)), 0.0),
      noiseState_(seed * 2654435761u + 12345u) {}

// Steps a linear congruential generator that relies on 32-bit wrap-around, then maps bits 8 to 23
// onto -1..1: 0 gives -1 and 65535 gives 65535 / 32767.5 - 1 = 1.
double Synth::noise() {
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    return ((noiseState_ >> 8) & 0xFFFF) / 32767.5 - 1.0;
}

// Equal temperament around note 69 at 440 Hz: twelve steps double the frequency, so 81 gives 880.
double Synth::noteFrequency(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

void Synth::add(const Voice& v) {
    const auto first = static_cast<std::size_t>(std::max(0.0, v.start) * SAMPLE_RATE);
    const auto count = static_cast<std::size_t>(v.duration * SAMPLE_RATE);
    double phase = 0;
    double filtered = 0;
    // Coefficient of the one-pole low-pass applied below. A 1000 Hz cut-off gives about 0.25, so
    // the output moves a quarter of the way towards the wave per sample; 1 passes the wave
    // unchanged.
    const double alpha = v.lowpass > 0 ? 1 - std::exp(-2 * M_PI * v.lowpass / SAMPLE_RATE) : 1.0;
    // The buffer does not grow: a voice that runs past its end is cut off there.
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double progress = t / v.duration;
        // The glide is geometric, so 400 to 100 Hz passes 200 Hz halfway. Both ends must be above
        // zero because their ratio is taken.
        double freq = v.freqStart * std::pow(v.freqEnd / v.freqStart, progress);
        if (v.vibratoDepth > 0) {
            freq *= 1 + v.vibratoDepth * std::sin(2 * M_PI * v.vibratoRate * t);
        }
        // Phase is accumulated rather than computed from t, so glides and vibrato bend the pitch
        // without a jump in the wave. Dropping the whole part keeps it within one cycle, as the
        // square, saw and triangle formulas expect.
        phase += freq / SAMPLE_RATE;
        phase -= std::floor(phase);
        double s = 0;
        switch (v.wave) {
        case Wave::Sine:
            s = std::sin(2 * M_PI * phase);
            break;
        case Wave::Square:
            s = phase < 0.5 ? 0.6 : -0.6;
            break;
        case Wave::Saw:
            s = (2 * phase - 1) * 0.6;
            break;
        case Wave::Triangle:
            s = 4 * std::abs(phase - 0.5) - 1;
            break;
        case Wave::Noise:
            s = noise();
            break;
        }
        filtered += alpha * (s - filtered);
        // The 1e-4 floor keeps a zero attack from dividing 0 by 0 on the first sample.
        double envelope = std::min(1.0, t / std::max(v.attack, 1e-4));
        const double remaining = v.duration - t;
        if (v.percussive) {
            // Decays to e^-5, under 1% of the level, by the end of the voice whatever its
            // duration.
            envelope *= std::exp(-5.0 * progress);
        }
        if (remaining < v.release) {
            envelope *= std::max(0.0, remaining / std::max(v.release, 1e-4));
        }
        if (v.tremoloRate > 0) {
            envelope *= 0.6 + 0.4 * std::sin(2 * M_PI * v.tremoloRate * t);
        }
        samples_[first + i] += filtered * envelope * v.volume;
    }
}

void Synth::note(Wave wave, double start, double duration, double freq, double volume,
                 bool percussive) {
    Voice v;
    v.wave = wave;
    v.start = start;
    v.duration = duration;
    v.freqStart = v.freqEnd = freq;
    v.volume = volume;
    v.percussive = percussive;
    // Short notes get a shorter fade: 0.09 s fades over 0.03 s instead of 0.05.
    v.release = std::min(0.05, duration / 3);
    add(v);
}

void Synth::crossfadeLoop(double seconds) {
    // Capped at half the buffer so that the blended head and the removed tail cannot overlap.
    const auto n = std::min(samples_.size() / 2, static_cast<std::size_t>(seconds * SAMPLE_RATE));
    const std::size_t size = samples_.size();
    // The tail is blended into the head and cut off, so the last sample leads into the first.
    for (std::size_t i = 0; i < n; ++i) {
        const double w = static_cast<double>(i) / n;
        // With 10 samples and n = 4, sample 0 becomes old sample 6, and the last one kept is old
        // sample 5, so the wrap continues the original sequence.
        samples_[i] = samples_[i] * w + samples_[size - n + i] * (1 - w);
    }
    samples_.resize(size - n);
}

void Synth::normalise(double peak) {
    double max = 0;
    for (double s : samples_) {
        max = std::max(max, std::abs(s));
    }
    // A silent buffer is left alone, which avoids dividing by zero.
    if (max > 0) {
        for (double& s : samples_) {
            s *= peak / max;
        }
    }
}

// WAV fields are little-endian, so the low byte goes first whatever the host's byte order.
static void put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
}

static void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

void Synth::writeWav(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of
    // data header, plus the samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, SAMPLE_RATE);
    put32(out, SAMPLE_RATE * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (double s : samples_) {
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
        put16(out, static_cast<std::uint16_t>(v));
    }
    // The stream keeps its failure state, so a file that could not be opened is also reported
    // here.
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

void Synth::writeOgg(const std::string& path, float quality) const {
    std::ofstream out(path, std::ios::binary);
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, SAMPLE_RATE, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("cannot set up the Vorbis encoder");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x464C5558);
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    auto writePage = [&out](const ogg_page& p) {
        out.write(reinterpret_cast<const char*>(p.header), p.header_len);
        out.write(reinterpret_cast<const char*>(p.body), p.body_len);
    };
    // Flushing forces the three header packets onto their own pages, so audio data starts on a
    // fresh page as Vorbis in Ogg requires.
    while (ogg_stream_flush(&stream, &page) != 0) {
        writePage(page);
    }
    const std::size_t chunk = 1024;
    // 2500 samples go in as 1024, 1024 and 452, followed by a round with n = 0. That last round
    // must still drain the encoder below before the loop ends.
    for (std::size_t at = 0;; at += chunk) {
        const std::size_t n = at < samples_.size() ? std::min(chunk, samples_.size() - at) : 0;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i) {
                buffer[0][i] = static_cast<float>(std::clamp(samples_[at + i], -1.0, 1.0));
            }
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n)); // 0 marks the end of the stream
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    writePage(page);
                }
            }
        }
        if (n == 0) {
            break;
        }
    }
    // Writes packets still waiting for a page to fill up.
    while (ogg_stream_flush(&stream, &page) != 0) {
        writePage(page);
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace assetgen
