#pragma once

#include "synth/ProgramRecord.h"

// Where each program parameter lives in a 128-byte program record, and the
// pitch steps of the oscillator frequency bytes (half-semitone steps from C0).
namespace ProgramBytes
{
enum : int
{
    FreqA = 0, FreqB, FineB,
    SawA, PulseA, SawB, TriB, PulseB, PwA, PwB,
    Sync, LowFreqB, KbdB, Glide,
    MixA, MixB, Noise,
    Cutoff, Reso, FiltKbd, Rev,
    LfoRate, LfoAmt, LfoSaw, LfoTri, LfoSqr,
    WheelMix, WFreqA, WFreqB, WPwA, WPwB, WFilter,
    PmEnv, PmOscB, PmFreqA, PmPwA, PmFilter,
    Vintage, AtFilter, AtLfo,
    EnvAmt, VelFilter, VelAmp,
    FAtk, AAtk, FDec, ADec, FSus, ASus, FRel, ARel,
    RelSw, Unison, Voices, Detune,
    Note1, Note2, Note3, Note4, Note5, Note6, Note7, Note8,
    Name = kNameOffset,
    QComp = 85, BendRange, UniAssign,
    Volume = kVolumeByte,
    Category = kCategoryByte,
};

constexpr int kNameFieldLength = 20;   // bytes 81-84 are carried as blanks

// Octave footages of the frequency bytes; 96 is the highest distinct step.
constexpr int k32 = 0, k16 = 24, k8 = 48, k4 = 72, k2 = 96;
// Intervals in half-semitone steps.
constexpr int MinorThird = 6, MajorThird = 8, Fourth = 10, Fifth = 14, Octave = 24;
// Fine tune centre; filter keyboard tracking.
constexpr int FineCentre = 60;
constexpr int KbdOff = 0, KbdHalf = 1, KbdFull = 2;
// An unused chord note.
constexpr int NoNote = 127;
}
