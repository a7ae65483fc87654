#pragma once

#include <cstddef>

#include "engine/PcmBuffer.h"

namespace services {

// Small building blocks for sounds made in code (no asset files): tones with envelopes and
// soft noise, mixed into a mono PcmBuffer. Times in seconds, frequencies in Hz.
namespace SoundSynth {

inline constexpr int SampleRate = 44100;

// A silent mono buffer of `seconds`.
engine::PcmBuffer Silence(double seconds, int sampleRate = SampleRate);

// A tone's colour: partials as (multiple of the fundamental, level), up to four.
struct Timbre {
    float partials[4][2] = {{1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
    // A second copy of every partial this many cents sharp, mixed in equally (0: none);
    // the slow beating warms pads.
    float detuneCents = 0.0f;
};

// How a tone swells and fades: linear attack to `level`, then exponential decay at `decay`
// per second (0: held), then from `length` on a linear release over `release`.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double length = 1.0;
    double release = 0.05;
    float level = 0.5f;
};

// Adds a tone starting at `start`. With `wrap`, whatever runs past the buffer's end
// continues at its start, so a loop made of such tones has no seam.
void AddTone(engine::PcmBuffer& pcm, double start, double frequency, const Timbre& timbre, const Envelope& envelope,
             bool wrap = false);
// A tone whose pitch glides exponentially from `fromHz` to `toHz` over its length.
void AddGlide(engine::PcmBuffer& pcm, double start, double fromHz, double toHz, const Timbre& timbre,
              const Envelope& envelope);
// Noise through a one-pole low-pass whose cut-off glides from `fromHz` to `toHz`.
void AddFilteredNoise(engine::PcmBuffer& pcm, double start, double fromHz, double toHz, const Envelope& envelope,
                      unsigned seed);

// Scales so the loudest sample is `peak` (nothing for silence).
void Normalise(engine::PcmBuffer& pcm, float peak);
// Short linear fades at both ends, so a one-shot never starts or stops with a click.
void FadeEnds(engine::PcmBuffer& pcm, double seconds = 0.004);

// The frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(int midiNote);

}  // namespace SoundSynth

}  // namespace services
