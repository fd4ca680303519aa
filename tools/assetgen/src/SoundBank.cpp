/*
 * Builds the sounds as lists of named recipes and renders them to files. A recipe only holds a
 * function, so nothing is synthesised until write calls make. The helpers at the top turn a few
 * numbers into sound: glide and noiseBurst give single voices, while chime, loopingNoise and tune
 * give whole Synth objects. The name decides the output: one that starts with sfx_ is levelled in
 * write and saved as WAV, and the others are saved as Ogg after tune has levelled them. Times are
 * in seconds, and pitches are frequencies unless they pass through midi.
 */
#include "SoundBank.hpp"

#include <cmath>

namespace assetgen {

namespace {

using Wave = Synth::Wave;
using Voice = Synth::Voice;

// Equal from and to give a steady tone. The release is a quarter of the duration, so long voices
// get a longer one; callers that need another ending overwrite it before adding the voice.
Voice glide(Wave wave, double start, double duration, double from, double to, double volume) {
    Voice v;
    v.wave = wave;
    v.start = start;
    v.duration = duration;
    v.freqStart = from;
    v.freqEnd = to;
    v.volume = volume;
    v.release = duration / 4;
    return v;
}

// Percussive by default, for hits; sustained sounds such as the crowd pass false and may then set
// attack and release themselves. The release is a fifth of the duration.
Voice noiseBurst(double start, double duration, double lowpass, double volume,
                 bool percussive = true) {
    Voice v;
    v.wave = Wave::Noise;
    v.start = start;
    v.duration = duration;
    v.lowpass = lowpass;
    v.volume = volume;
    v.percussive = percussive;
    v.release = duration / 5;
    return v;
}

double midi(int note) {
    return Synth::noteFrequency(note);
}

// A constant hiss or rumble that loops without a seam.
Synth loopingNoise(double seconds, double lowpass, double rumble, double tremolo, unsigned seed) {
    // The sound is made 0.25 seconds longer than asked, and the same 0.25 goes to crossfadeLoop,
    // so the two must change together. The voices fill that whole length, and attack and release
    // are zero so that the level does not sag at the ends, where the loop joins.
    Synth s(seconds + 0.25, seed);
    Voice hiss = noiseBurst(0, seconds + 0.25, lowpass, 0.7, false);
    hiss.attack = 0;
    hiss.release = 0;
    hiss.tremoloRate = tremolo;
    s.add(hiss);
    if (rumble > 0) {
        Voice low = glide(Wave::Saw, 0, seconds + 0.25, rumble, rumble, 0.25);
        low.lowpass = 300;
        low.attack = 0;
        low.release = 0;
        s.add(low);
    }
    s.crossfadeLoop(0.25);
    return s;
}

Synth chime(const std::vector<int>& notes, double step, double length, double volume,
            Wave wave = Wave::Sine) {
    // The last note starts one step before step * size, so one step is left after it: four notes
    // 0.08 apart and 0.45 long take 0.77 seconds, and the last ends at 0.69.
    Synth s(step * notes.size() + length);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        s.note(wave, i * step, length, midi(notes[i]), volume);
        s.note(Wave::Sine, i * step, length, midi(notes[i] + 12), volume * 0.3);
    }
    return s;
}

// A short looping tune: bass, chords and a lead over a simple beat, bars of four beats.
Synth tune(int root, double bpm, const std::vector<int>& progression,
           const std::vector<int>& melody, unsigned seed) {
    // At 112 beats per minute a beat lasts about 0.536 seconds and a bar 2.14, so four chords make
    // 8.57 seconds. The progression alone sets the length; the melody has to supply eight entries
    // per chord to fill it.
    const double beat = 60.0 / bpm;
    const double bar = beat * 4;
    const double length = bar * progression.size();
    Synth s(length, seed);
    for (std::size_t b = 0; b < progression.size(); ++b) {
        const double barStart = b * bar;
        const int chordRoot = root + progression[b];
        // Offsets 2, 4 and 9 from the key are the degrees that carry minor chords in a major key,
        // and they take a third of 3 semitones instead of 4.
        const bool minor = progression[b] == 9 || progression[b] == 2 || progression[b] == 4;
        const int third = minor ? 3 : 4;
        for (int q = 0; q < 4; ++q) {
            const double t = barStart + q * beat;
            s.note(Wave::Triangle, t, beat * 0.9, midi(chordRoot - 12), 0.45);
            // arpeggio of the chord in eighths
            const int arp[4] = {0, third, 7, 12};
            for (int e = 0; e < 2; ++e) {
                // q * 2 + e counts the eighths of the bar from 0 to 7, and the remainder by 4
                // climbs root, third, fifth and octave twice per bar.
                s.note(Wave::Square, t + e * beat / 2, beat / 2 * 0.8,
                       midi(chordRoot + 12 + arp[(q * 2 + e) % 4]), 0.07);
            }
            // kick on 1 and 3, snare on 2 and 4, hats on the off-beats
            if (q % 2 == 0) {
                s.add(glide(Wave::Sine, t, 0.18, 150, 45, 0.6));
            } else {
                s.add(noiseBurst(t, 0.14, 5000, 0.25));
            }
            s.add(noiseBurst(t + beat / 2, 0.04, 9000, 0.06));
        }
    }
    const double step = beat / 2;
    for (std::size_t i = 0; i < melody.size(); ++i) {
        const int n = melody[i];
        // Rests are skipped here, and so are holds, whose time the note before them has already
        // taken.
        if (n < 0) {
            continue;
        }
        // Each -2 after a note adds one eighth to it. In the menu tune the third entry, 7, is
        // followed by one -2, so it lasts two eighths less five percent, about 0.51 seconds. The
        // bound stops the count at the end of the melody.
        std::size_t held = 1;
        while (i + held < melody.size() && melody[i + held] == -2) {
            ++held;
        }
        Voice lead = glide(Wave::Square, i * step, step * held * 0.95, midi(root + 24 + n),
                           midi(root + 24 + n), 0.11);
        lead.vibratoRate = 6;
        lead.vibratoDepth = 0.006;
        lead.lowpass = 3500;
        lead.release = 0.04;
        s.add(lead);
    }
    s.normalise(0.8);
    return s;
}

} // namespace

std::vector<SoundRecipe> SoundBank::effects() {
    return {
        {"sfx_slide", [] { return loopingNoise(1.0, 2500, 0, 0, 3); }},
        {"sfx_fly", [] { return loopingNoise(1.0, 900, 55, 0, 4); }},
        {"sfx_boost", [] { return loopingNoise(1.0, 4000, 90, 8, 5); }},
        {"sfx_btnPress",
         [] {
             Synth s(0.1);
             s.add(glide(Wave::Sine, 0, 0.09, 900, 500, 0.8));
             return s;
         }},
        {"sfx_buttonRollover",
         [] {
             Synth s(0.06);
             s.add(glide(Wave::Triangle, 0, 0.05, 1400, 1600, 0.5));
             return s;
         }},
        {"sfx_medal",
         [] {
             return chime({72, 76, 79, 84}, 0.08, 0.45, 0.5);
         }},
        {"sfx_cannon",
         [] {
             Synth s(1.1);
             Voice motor = glide(Wave::Saw, 0, 1.0, 55, 110, 0.6);
             motor.lowpass = 600;
             motor.tremoloRate = 14;
             s.add(motor);
             s.add(noiseBurst(0, 1.0, 700, 0.3, false));
             s.add(noiseBurst(0.95, 0.12, 3000, 0.5));
             return s;
         }},
        {"sfx_setPower",
         [] {
             Synth s(0.18);
             s.add(glide(Wave::Square, 0, 0.16, 400, 1300, 0.5));
             return s;
         }},
        {"sfx_chkchk",
         [] {
             Synth s(0.3);
             s.add(noiseBurst(0, 0.06, 6000, 0.9));
             s.add(glide(Wave::Square, 0, 0.04, 300, 200, 0.3));
             s.add(noiseBurst(0.14, 0.07, 5000, 0.9));
             s.add(glide(Wave::Square, 0.14, 0.05, 280, 180, 0.3));
             return s;
         }},
        {"sfx_cannonFire",
         [] {
             Synth s(0.9);
             s.add(noiseBurst(0, 0.85, 1200, 1.0));
             s.add(glide(Wave::Sine, 0, 0.6, 140, 40, 0.9));
             return s;
         }},
        {"sfx_bigLaser",
         [] {
             Synth s(0.7);
             Voice zap = glide(Wave::Square, 0, 0.65, 1800, 180, 0.5);
             zap.vibratoRate = 30;
             zap.vibratoDepth = 0.08;
             s.add(zap);
             // Both voices fall to a tenth of their starting pitch in the same time, the saw
             // starting and ending an octave below the square.
             s.add(glide(Wave::Saw, 0, 0.65, 900, 90, 0.3));
             return s;
         }},
        {"sfx_coin",
         [] {
             Synth s(0.3);
             s.note(Wave::Square, 0, 0.07, midi(83), 0.35, false);
             s.note(Wave::Square, 0.07, 0.22, midi(88), 0.35);
             return s;
         }},
        {"sfx_fuelToken",
         [] {
             Synth s(0.35);
             Voice bubble = glide(Wave::Sine, 0, 0.32, 300, 950, 0.7);
             bubble.tremoloRate = 25;
             s.add(bubble);
             return s;
         }},
        {"sfx_unlockPet",
         [] {
             return chime({67, 72, 76, 79, 84, 88}, 0.07, 0.5, 0.4, Wave::Square);
         }},
        {"sfx_crowd",
         [] {
             Synth s(1.6, 9);
             Voice cheer = noiseBurst(0, 1.6, 1800, 0.6, false);
             cheer.attack = 0.3;
             cheer.release = 0.6;
             cheer.tremoloRate = 7;
             s.add(cheer);
             // The i % 3 term delays two claps of every three, so the gaps run 0.118, 0.118, 0.055
             // and the clapping does not sound mechanical. The last one ends at about 1.41, inside
             // the 1.6 seconds.
             for (int i = 0; i < 14; ++i) {
                 s.add(noiseBurst(0.1 + i * 0.097 + (i % 3) * 0.021, 0.03, 7000, 0.35));
             }
             // Each whoop lasts 0.35 but the next starts after 0.23, so they overlap while their
             // starting pitch creeps up from 500 to 740.
             for (int i = 0; i < 5; ++i) {
                 Voice whoo =
                     glide(Wave::Sine, 0.2 + i * 0.23, 0.35, 500 + i * 60, 800 + i * 50, 0.08);
                 whoo.vibratoRate = 9;
                 whoo.vibratoDepth = 0.03;
                 s.add(whoo);
             }
             return s;
         }},
        {"sfx_pawToken",
         [] {
             Synth s(0.4);
             Voice boing = glide(Wave::Sine, 0, 0.38, 450, 1100, 0.7);
             boing.vibratoRate = 18;
             boing.vibratoDepth = 0.05;
             s.add(boing);
             s.note(Wave::Sine, 0.12, 0.26, midi(91), 0.25);
             return s;
         }},
        {"sfx_rocketWarning",
         [] {
             Synth s(0.55);
             s.note(Wave::Square, 0, 0.18, 1000, 0.45, false);
             s.note(Wave::Square, 0.26, 0.18, 1000, 0.45, false);
             return s;
         }},
        {"sfx_pause",
         [] {
             Synth s(0.25);
             s.note(Wave::Triangle, 0, 0.1, midi(79), 0.6, false);
             s.note(Wave::Triangle, 0.1, 0.14, midi(74), 0.6);
             return s;
         }},
        {"sfx_cash",
         [] {
             Synth s(0.6);
             s.add(noiseBurst(0, 0.05, 8000, 0.7));
             s.note(Wave::Sine, 0.06, 0.5, 2093, 0.5);
             s.note(Wave::Sine, 0.06, 0.5, 2637, 0.35);
             s.note(Wave::Square, 0.06, 0.2, 1046, 0.12);
             return s;
         }},
        {"sfx_denied",
         [] {
             Synth s(0.4);
             s.note(Wave::Square, 0, 0.14, 150, 0.6, false);
             s.note(Wave::Square, 0.19, 0.18, 130, 0.6, false);
             return s;
         }},
        {"sfx_moneyDisplay",
         [] {
             Synth s(0.5, 11);
             Voice swish = noiseBurst(0, 0.4, 6000, 0.35);
             swish.attack = 0.1;
             s.add(swish);
             // Steps of 5 wrapped at 12 scatter the notes within one octave: 88, 93, 98, 91, 96,
             // 89. At 0.05 apart and 0.15 long, up to three sound together.
             for (int i = 0; i < 6; ++i) {
                 s.note(Wave::Sine, 0.05 + i * 0.05, 0.15, midi(88 + (i * 5) % 12), 0.2);
             }
             return s;
         }},
        {"sfx_scorePoint",
         [] {
             return chime({76, 79, 83}, 0.07, 0.25, 0.5, Wave::Triangle);
         }},
        {"sfx_objectiveComplete",
         [] {
             Synth s(0.8);
             // Two chords of the same three notes, the second an octave up. It starts at 0.3, 0.05
             // before the first ends, and ends with the buffer at 0.8.
             for (int n : {72, 76, 79}) {
                 s.note(Wave::Sine, 0, 0.35, midi(n), 0.3);
                 s.note(Wave::Sine, 0.3, 0.5, midi(n + 12), 0.3);
             }
             return s;
         }},
        {"sfx_fuelPickup",
         [] {
             Synth s(0.3);
             Voice glug = glide(Wave::Sine, 0, 0.12, 180, 320, 0.8);
             s.add(glug);
             s.add(glide(Wave::Sine, 0.13, 0.14, 200, 420, 0.8));
             return s;
         }},
        {"sfx_powerDown",
         [] {
             Synth s(0.9);
             Voice down = glide(Wave::Saw, 0, 0.85, 600, 70, 0.7);
             down.lowpass = 2000;
             s.add(down);
             return s;
         }},
        {"sfx_lowFuelLoop",
         [] {
             // The beeps lie at 0 and 0.5 in a sound of exactly 1 second, so they stay evenly
             // spaced when it is repeated; another length would make the rhythm uneven.
             Synth s(1.0);
             s.note(Wave::Square, 0, 0.12, 880, 0.4, false);
             s.note(Wave::Square, 0.5, 0.12, 660, 0.4, false);
             return s;
         }},
        {"sfx_noFuel",
         [] {
             Synth s(0.45, 13);
             // Odd bursts come 0.02 late, which gives uneven starts of 0, 0.105, 0.17, 0.275 and
             // 0.34, like a sputter.
             for (int i = 0; i < 5; ++i) {
                 s.add(noiseBurst(i * 0.085 + (i % 2) * 0.02, 0.05, 1500, 0.8));
             }
             s.add(glide(Wave::Square, 0, 0.4, 120, 60, 0.2));
             return s;
         }},
        {"sfx_lastPetWarning",
         [] {
             Synth s(0.75);
             s.note(Wave::Square, 0, 0.2, midi(81), 0.4, false);
             s.note(Wave::Square, 0.24, 0.2, midi(77), 0.4, false);
             s.note(Wave::Square, 0.48, 0.25, midi(74), 0.4);
             return s;
         }},
        {"sfx_rocket",
         [] {
             Synth s(1.1, 17);
             Voice roar = noiseBurst(0, 1.05, 1500, 0.8, false);
             roar.attack = 0.3;
             roar.release = 0.4;
             s.add(roar);
             s.add(glide(Wave::Saw, 0, 1.05, 200, 420, 0.15));
             return s;
         }},
        {"sfx_goohit",
         [] {
             Synth s(0.25, 19);
             s.add(noiseBurst(0, 0.2, 500, 0.9));
             s.add(glide(Wave::Sine, 0, 0.18, 220, 70, 0.6));
             return s;
         }},
        {"sfx_explosion",
         [] {
             Synth s(1.3, 23);
             s.add(noiseBurst(0, 1.25, 900, 1.0));
             s.add(noiseBurst(0, 0.3, 6000, 0.5));
             s.add(glide(Wave::Sine, 0, 0.8, 90, 30, 0.9));
             return s;
         }},
    };
}

std::vector<SoundRecipe> SoundBank::music() {
    // Melodies in eighth notes relative to the key: -1 rest, -2 hold the previous note.
    return {
        {"menuMusic",
         [] {
             // 32 entries for four chords, eight to a bar, so the melody and the chords end
             // together; the tunes with eight chords have 64.
             return tune(48, 112, {0, 9, 5, 7},
                         {0, 4, 7,  -2, 9,  7,  4, -2, 9, 12, 9,  -2, 7,  4,  2,  -2,
                          5, 9, 12, -2, 14, 12, 9, -2, 7, 11, 14, -2, 12, -2, -1, -1},
                         31);
         }},
        {"music0",
         [] {
             return tune(50, 140, {0, 5, 9, 7, 0, 5, 7, 7},
                         {12, -2, 11, 12, 14, -2, 12, -1, 9,  -2, 12, 14, 17, -2, 16, -1,
                          16, -2, 14, 12, 11, -2, 7,  -1, 14, -2, 12, 11, 12, -2, -1, -1,
                          12, 14, 16, -2, 17, 16, 14, -2, 17, 16, 14, 12, 14, -2, -1, -1,
                          11, 12, 14, -2, 19, -2, 17, 16, 14, -2, 12, 11, 12, -2, -1, -1},
                         37);
         }},
        {"music1",
         [] {
             return tune(45, 128, {0, 8, 3, 10},
                         {0, 3, 7,  10, 12, -2, 10, 7,  8,  -2, 7,  3,  5,  -2, 3,  -1,
                          3, 7, 10, 12, 15, -2, 12, 10, 10, -2, 12, 14, 15, -2, -1, -1},
                         41);
         }},
        {"music2",
         [] {
             return tune(53, 150, {0, 7, 9, 5, 0, 7, 5, 7},
                         {7, 7,  9,  7,  12, -2, 11, -1, 7,  7,  9,  7,  14, -2, 12, -1,
                          7, 7,  19, 16, 12, 11, 9,  -1, 17, 17, 16, 12, 14, 12, -2, -1,
                          7, 9,  11, 12, 14, 12, 11, 9,  12, -2, 16, -2, 14, -2, -1, -1,
                          9, 11, 12, 14, 16, 14, 12, 11, 12, -2, -2, -2, -1, -1, -1, -1},
                         43);
         }},
    };
}

void SoundBank::write(const std::filesystem::path& dir) const {
    std::filesystem::create_directories(dir);
    std::vector<SoundRecipe> all = effects();
    for (SoundRecipe& track : music()) {
        all.push_back(std::move(track));
    }
    // The jobs refer to all and dir by reference, so run has to finish them before it returns.
    // Each job makes its own Synth and writes its own file, and the painter it is handed goes
    // unused.
    pool_.run(all.size(), [&](std::size_t i, const TextPainter&) {
        Synth sound = all[i].make();
        // rfind with position 0 tests only the start of the name. A track whose name began with
        // sfx_ would be saved as WAV.
        if (all[i].name.rfind("sfx_", 0) == 0) {
            // effects stay PCM: they start at once and are short
            sound.normalise(0.85);
            sound.writeWav((dir / (all[i].name + ".wav")).string());
        } else {
            sound.writeOgg((dir / (all[i].name + ".ogg")).string(), 0.3f);
        }
    });
}

} // namespace assetgen
