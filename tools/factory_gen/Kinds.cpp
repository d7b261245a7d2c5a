// The base settings of each kind of factory sound. Values are knob positions
// (0-120), switches (0/1) and frequency steps (see ProgramBytes.h).
#include "ProgramBytes.h"
#include "Recipe.h"

using namespace ProgramBytes;

const std::vector<Setting>& commonSettings()
{
    // Two sawtooths at 8', B slightly sharp, a half-open filter with half
    // keyboard tracking, the wheel giving vibrato from a triangle LFO.
    static const std::vector<Setting> settings {
        { FreqA, k8 }, { FreqB, k8 }, { FineB, FineCentre + 3 },
        { SawA, 1 }, { SawB, 1 }, { PwA, 60 }, { PwB, 60 }, { KbdB, 1 },
        { MixA, 100 }, { MixB, 90 },
        { Cutoff, 64 }, { Reso, 10 }, { FiltKbd, KbdHalf }, { Rev, 1 },
        { LfoRate, 60 }, { LfoTri, 1 }, { WFreqA, 1 }, { WFreqB, 1 },
        { EnvAmt, 40 },
        { FDec, 50 }, { ADec, 50 }, { FSus, 60 }, { ASus, 110 }, { FRel, 40 }, { ARel, 40 },
        { RelSw, 1 }, { Detune, 16 }, { Vintage, 10 },
        { Note1, NoNote }, { Note2, NoNote }, { Note3, NoNote }, { Note4, NoNote },
        { Note5, NoNote }, { Note6, NoNote }, { Note7, NoNote }, { Note8, NoNote },
        { BendRange, 2 }, { Volume, 100 },
    };
    return settings;
}

namespace
{
// Mono (unison, one voice) at 16' with a plucky filter envelope.
const std::vector<Setting> kBass {
    { FreqA, k16 }, { FreqB, k16 }, { FineB, FineCentre - 2 }, { SawB, 0 }, { PulseB, 1 }, { PwB, 40 },
    { MixA, 110 }, { MixB, 90 }, { Cutoff, 30 }, { Reso, 28 }, { EnvAmt, 62 },
    { FDec, 42 }, { FSus, 12 }, { FRel, 20 }, { ADec, 60 }, { ASus, 110 }, { ARel, 14 },
    { VelFilter, 1 }, { Unison, 1 }, { Voices, 0 }, { Detune, 10 }, { Volume, 108 },
};

// Two unison voices, glide, aftertouch vibrato.
const std::vector<Setting> kLead {
    { FineB, FineCentre + 4 }, { Cutoff, 58 }, { Reso, 34 }, { EnvAmt, 48 },
    { FDec, 55 }, { FSus, 50 }, { ADec, 60 }, { ASus, 115 }, { ARel, 30 },
    { Glide, 18 }, { LfoRate, 68 }, { AtLfo, 1 },
    { Unison, 1 }, { Voices, 1 }, { Detune, 22 }, { Volume, 98 },
};

// Slow envelopes, wider detune, aftertouch opens the filter.
const std::vector<Setting> kPad {
    { FineB, FineCentre + 6 }, { Cutoff, 46 }, { Reso, 12 }, { EnvAmt, 26 },
    { FAtk, 70 }, { FDec, 80 }, { FSus, 70 }, { FRel, 76 },
    { AAtk, 68 }, { ADec, 80 }, { ASus, 120 }, { ARel, 80 },
    { LfoRate, 34 }, { AtFilter, 1 }, { Vintage, 20 }, { Volume, 96 },
};

// The filter opens a little after the note for the brass "blat".
const std::vector<Setting> kBrass {
    { Cutoff, 36 }, { Reso, 8 }, { EnvAmt, 66 },
    { FAtk, 26 }, { FDec, 56 }, { FSus, 56 }, { FRel, 40 },
    { AAtk, 12 }, { ADec, 60 }, { ASus, 110 }, { ARel, 36 },
    { VelFilter, 1 }, { AtFilter, 1 }, { Volume, 104 },
};

// Narrow pulse and a triangle an octave up, decaying like struck keys.
const std::vector<Setting> kKeys {
    { SawA, 0 }, { PulseA, 1 }, { PwA, 40 }, { SawB, 0 }, { TriB, 1 }, { FreqB, k4 }, { MixB, 70 },
    { Cutoff, 44 }, { Reso, 6 }, { EnvAmt, 58 }, { FiltKbd, KbdFull },
    { FDec, 62 }, { FSus, 18 }, { FRel, 46 }, { ADec, 78 }, { ASus, 20 }, { ARel, 46 },
    { VelFilter, 1 }, { VelAmp, 1 }, { Volume, 104 },
};

// Pulse-width modulation from the LFO instead of vibrato.
const std::vector<Setting> kStrings {
    { SawA, 0 }, { PulseA, 1 }, { PwA, 34 }, { FineB, FineCentre + 5 },
    { Cutoff, 56 }, { Reso, 4 }, { EnvAmt, 18 },
    { FAtk, 40 }, { FDec, 70 }, { FSus, 80 }, { FRel, 70 },
    { AAtk, 44 }, { ADec, 70 }, { ASus, 118 }, { ARel, 64 },
    { LfoRate, 40 }, { LfoAmt, 18 }, { WFreqA, 0 }, { WFreqB, 0 }, { WPwA, 1 }, { Volume, 98 },
};

// Square waves in tune, the filter wide open and tracking, gate envelopes.
const std::vector<Setting> kOrgan {
    { SawA, 0 }, { PulseA, 1 }, { SawB, 0 }, { PulseB, 1 }, { FreqB, k4 }, { FineB, FineCentre },
    { MixA, 100 }, { MixB, 80 }, { Cutoff, 88 }, { Reso, 0 }, { EnvAmt, 0 }, { FiltKbd, KbdFull },
    { FDec, 0 }, { FSus, 120 }, { FRel, 8 }, { ADec, 0 }, { ASus, 120 }, { ARel, 8 },
    { LfoRate, 72 }, { Vintage, 4 }, { Volume, 96 },
};

// Oscillator A synced to B, its pitch swept by the filter envelope.
const std::vector<Setting> kSync {
    { Sync, 1 }, { FreqA, k8 + Octave / 2 }, { SawB, 0 }, { TriB, 1 }, { MixA, 110 }, { MixB, 0 },
    { PmEnv, 50 }, { PmFreqA, 1 }, { Cutoff, 62 }, { Reso, 20 }, { EnvAmt, 40 },
    { FDec, 60 }, { FSus, 20 }, { Glide, 10 }, { Unison, 1 }, { Voices, 0 }, { Volume, 98 },
};

// Oscillator B modulating A's pitch (poly-mod) for clangy partials.
const std::vector<Setting> kBell {
    { SawA, 0 }, { PulseA, 1 }, { PwA, 60 }, { SawB, 0 }, { TriB, 1 }, { FreqB, k8 + Octave + 14 },
    { MixA, 110 }, { MixB, 0 }, { PmOscB, 50 }, { PmFreqA, 1 },
    { Cutoff, 70 }, { EnvAmt, 40 }, { FiltKbd, KbdFull },
    { FDec, 70 }, { FSus, 0 }, { FRel, 70 }, { ADec, 86 }, { ASus, 0 }, { ARel, 80 },
    { VelAmp, 1 }, { Volume, 102 },
};

// Short filter and amplifier decays with velocity.
const std::vector<Setting> kPluck {
    { Cutoff, 30 }, { Reso, 22 }, { EnvAmt, 72 }, { FiltKbd, KbdFull },
    { FDec, 34 }, { FSus, 0 }, { FRel, 30 }, { ADec, 52 }, { ASus, 0 }, { ARel, 34 },
    { VelFilter, 1 }, { VelAmp, 1 }, { Volume, 104 },
};

// Noise, a free-running low-frequency B on the filter, long tails.
const std::vector<Setting> kFx {
    { Noise, 60 }, { LowFreqB, 1 }, { KbdB, 0 }, { PmOscB, 60 }, { PmFilter, 1 },
    { LfoRate, 30 }, { LfoAmt, 60 }, { WFilter, 1 },
    { Cutoff, 50 }, { Reso, 70 }, { EnvAmt, 40 },
    { FAtk, 50 }, { FRel, 90 }, { AAtk, 30 }, { ARel, 90 },
    { BendRange, 12 }, { Volume, 92 },
};

// A minor-seventh chord memory on a short stab.
const std::vector<Setting> kChord {
    { Unison, 1 }, { Voices, 6 }, { Detune, 8 },
    { Note1, 60 }, { Note2, 63 }, { Note3, 67 }, { Note4, 70 },
    { Cutoff, 40 }, { Reso, 16 }, { EnvAmt, 60 }, { FiltKbd, KbdFull },
    { FDec, 44 }, { FSus, 10 }, { FRel, 40 }, { ADec, 60 }, { ASus, 0 }, { ARel, 40 },
    { VelFilter, 1 }, { Volume, 96 },
};
} // namespace

const std::vector<Setting>& kindSettings (Kind kind)
{
    switch (kind)
    {
        case Kind::Bass:    return kBass;
        case Kind::Lead:    return kLead;
        case Kind::Pad:     return kPad;
        case Kind::Brass:   return kBrass;
        case Kind::Keys:    return kKeys;
        case Kind::Strings: return kStrings;
        case Kind::Organ:   return kOrgan;
        case Kind::Sync:    return kSync;
        case Kind::Bell:    return kBell;
        case Kind::Pluck:   return kPluck;
        case Kind::Fx:      return kFx;
        case Kind::Chord:   return kChord;
    }
    return kLead;
}
