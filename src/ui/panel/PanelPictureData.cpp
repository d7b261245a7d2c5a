/*
 * Holds the constant shapes and texts that the front panel background is drawn from, all in panel
 * units at scale 1.0. They are colours, section outlines, the gaps cut into them for captions,
 * lettering groups, guide lines, waveform symbols, knob scales, printed buttons and the parameters
 * whose switches get bezels. PanelPicture reads these tables in drawing order. Every table is
 * const, so nothing changes after static initialisation.
 */
#include "ui/panel/PanelPictureData.h"

namespace PanelPictureData
{
// Passed to juce::Colour; the panel colour also fills the caption gaps.
const juce::uint32 panelColour = 0xff202124;
const juce::uint32 outlineColour = 0xffbbbbbb;
const juce::uint32 guideLineColour = 0xffe6e2e2;
const juce::uint32 waveformColour = 0xffe0e0e0;

// Drawn as rounded rectangles with radius 10 and a 2-unit line; rows step 96 units, and the filter
// box spans two rows, 184 = 2 x 88 + 8.
const std::vector<Box> sectionOutlines = {
    { 20, 31, 316, 88 },     // poly mod
    { 20, 127, 316, 88 },    // LFO
    { 20, 223, 316, 88 },    // wheel mod
    { 368, 31, 327, 88 },    // oscillator A
    { 368, 127, 508, 88 },   // oscillator B
    { 727, 31, 251, 88 },    // mixer
    { 1010, 31, 358, 184 },  // filter, two rows
    { 1400, 127, 333, 88 },  // amplifier
    { 548, 223, 819, 88 },   // programmer
};

// Each gap straddles the top edge of an outline so its caption sits in the break. The poly mode
// outline's top is at y 31 and its gap covers y 24 to 34 and x 149 to 207. That centres it at 178,
// next to the caption box's centre at 21 + 313/2 = 177.5.
const std::vector<Box> captionGaps = {
    { 149, 24, 58, 10 }, { 160, 122, 35, 10 }, { 148, 216, 61, 10 }, { 494, 24, 74, 10 },  { 586, 122, 71, 10 },
    { 832, 24, 42, 10 }, { 1168, 24, 41, 10 }, { 1539, 122, 54, 10 }, { 918, 216, 75, 10 },
};

namespace
{
// For legends that sit against a neighbour; a text with no alignment is centred.
constexpr auto L = Align::left;
constexpr auto R = Align::right;
constexpr juce::uint32 white = 0xffffffff, grey = 0xffbbbbbb;
} // namespace

// Each group sets colour, font height and bold once for all its texts. A text gives its string,
// box position and width, and optionally an alignment; the box height is always textHeight.
const std::vector<TextGroup> lettering = {
    // section captions
    { white, 11.0f, true,
      { { "POLY MODE", 21, 22, 313 }, { "L F O", 21, 118, 313 }, { "WHEEL MOD", 21, 214, 313 },
        { "OSCILLATOR A", 368, 22, 326 }, { "OSCILLATOR B", 368, 118, 506 }, { "MIXER", 727, 22, 249 },
        { "PROGRAMMER", 548, 214, 816 }, { "FILTER", 1010, 22, 356 }, { "AMPLIFIER", 1400, 118, 331 } } },
    // control legends
    { white, 9.0f, true,
      { { "FREQ A", 199, 38, 34 },          { "PW A", 248, 38, 34 },           { "FILTER", 297, 38, 34 },
        { "FLT", 1654, 41, 34, R },         { "LFO", 1696, 41, 34, L },        { "FLT", 1571, 41, 34, R },
        { "LFO", 1611, 41, 34, L },         { "FILT ENV", 83, 91, 41, L },     { "OSC A", 167, 91, 41, L },
        { "SOURCE AMOUNT", 70, 101, 67 },   { "FREQUENCY", 379, 101, 59 },     { "FREQUENCY", 378, 197, 59 },
        { "SHAPE", 483, 91, 41 },           { "PULSE WIDTH", 571, 101, 59 },   { "SYNC", 653, 91, 41 },
        { "OSC A", 739, 101, 59 },          { "OSC B", 823, 101, 59 },         { "NOISE", 907, 101, 59 },
        { "REV", 1012, 91, 41 },            { "HALF", 1307, 41, 34, R },       { "FULL", 1347, 41, 34, L },
        { "1/2", 995, 41, 34, R },          { "3", 1039, 41, 34, L },          { "KEYBOARD", 1324, 91, 41 },
        { "FREQUENCY", 115, 197, 59 },      { "INITIAL AMOUNT", 26, 197, 69 }, { "SHAPE", 244, 187, 41 },
        { "FINE", 463, 197, 59 },           { "SHAPE", 592, 187, 41 },         { "PULSE WIDTH", 703, 197, 59 },
        { "LO FREQ", 784, 187, 41 },        { "KEYBOARD", 830, 187, 41 },      { "VINTAGE", 913, 197, 59 },
        { "CUTOFF", 1074, 101, 59 },        { "ATTACH", 1033, 197, 59 },       { "DECAY", 1117, 197, 59 },
        { "RESONANCE", 1159, 101, 59 },     { "SUSTAIN", 1201, 197, 59 },      { "RELEASE", 1285, 197, 59 },
        { "ENVELOPE AMOUNT", 1234, 101, 79 }, { "ATTACH", 1411, 197, 59 },     { "DECAY", 1495, 197, 59 },
        { "SUSTAIN", 1579, 197, 59 },       { "RELEASE", 1663, 197, 59 },      { "VELOCITY", 1587, 91, 41 },
        { "AFTERTOUCH", 1661, 91, 63 },     { "SOURCE MIX", 25, 293, 69 },     { "LFO", 24, 283, 41, L },
        { "NOISE", 83, 283, 41, L },        { "DESTINATION", 189, 283, 55 },   { "FREQ A", 103, 230, 34 },
        { "FREQ B", 151, 230, 34 },         { "PW B", 248, 230, 34 },          { "FILTER", 295, 230, 34 },
        { "PW A", 200, 230, 34 },           { "GLIDE RATE", 380, 293, 57 },    { "UNISON", 460, 283, 57 },
        { "PRESET", 540, 283, 57 },         { "RECORD", 613, 283, 57 },        { "FACTORY", 684, 283, 57 },
        { "GROUP", 730, 283, 57 },          { "BANK", 776, 283, 57 },          { "SELECT", 730, 293, 57 },
        { "SELECT", 776, 293, 57 },         { "GROUP|BANK|PRGM", 829, 283, 95 }, { "PROGRAM SELECT", 1070, 293, 79 },
        { "GLOBALS", 1323, 283, 43 },       { "RELEASE", 1419, 283, 43 },      { "VOLUME", 1545, 293, 43 } } },
    // program-select numbers
    { white, 9.0f, true,
      { { "1", 939, 283, 20 }, { "2", 985, 283, 20 }, { "3", 1032, 283, 20 }, { "4", 1077, 283, 20 },
        { "5", 1124, 283, 20 }, { "6", 1170, 283, 20 }, { "7", 1217, 283, 20 }, { "8", 1263, 283, 20 } } },
    // global functions, first row: the MIDI ones in grey
    { grey, 8.0f, false,
      { { "MIDI Out", 1205, 222, 43 }, { "Local Cntr", 1250, 222, 43 }, { "MIDI SysEx", 1159, 222, 43 },
        { "MIDI Control", 1112, 222, 43 } } },
    { white, 8.0f, false,
      { { "Param Rec", 1066, 222, 43 }, { "Param Xmit", 1020, 222, 43 }, { "MIDI Channel", 973, 222, 43 },
        { "Transpose", 928, 222, 43 },
        // second row
        { "Prg Dump", 1206, 232, 43 }, { "AT Responce", 1158, 232, 43 }, { "Vel Responce", 1111, 232, 43 },
        { "Alt Tuning", 1065, 232, 43 }, { "Pedal Mode", 1019, 232, 43 }, { "Sustain/Release", 967, 232, 54 },
        { "Pot Mode", 927, 232, 43 }, { "Dec/ -", 738, 232, 43 }, { "Inc/ +", 782, 232, 43 } } },
};

// Drawn with drawRect as one-unit frames, so a box 1 high reads as a horizontal line and one 1
// wide as a vertical line.
const std::vector<Box> guideLines = {
    { 218, 195, 30, 1 }, { 122, 291, 67, 1 }, { 244, 291, 67, 1 }, { 281, 195, 30, 1 }, { 31, 108, 34, 1 },
    { 140, 108, 34, 1 }, { 478, 99, 10, 1 },  { 521, 99, 8, 1 },    { 566, 195, 29, 1 }, { 630, 195, 29, 1 },
    { 931, 235, 358, 1 }, { 950, 300, 118, 1 }, { 1151, 300, 118, 1 },
    { 351, 31, 1, 282 },   // the vertical divider
};

// Polylines stroked by drawLines from their first point, so none may be empty; sawtooth and
// triangle take three points, square and pulse six.
const std::vector<Polyline> waveforms = {
    // LFO shape switches: sawtooth, triangle, square
    { { { 213, 144 }, { 221, 135 }, { 221, 144 } } },
    { { { 257, 144 }, { 265, 135 }, { 272, 144 } } },
    { { { 305, 144 }, { 308, 144 }, { 308, 135 }, { 317, 135 }, { 317, 144 }, { 320, 144 } } },
    // oscillator B shape switches: sawtooth, triangle, pulse
    { { { 561, 144 }, { 569, 135 }, { 569, 144 } } },
    { { { 605, 144 }, { 613, 135 }, { 620, 144 } } },
    { { { 653, 144 }, { 656, 144 }, { 656, 135 }, { 665, 135 }, { 665, 144 }, { 668, 144 } } },
    // oscillator A shape switches: sawtooth, pulse
    { { { 477, 48 }, { 485, 39 }, { 485, 48 } } },
    { { { 521, 48 }, { 524, 48 }, { 524, 39 }, { 533, 39 }, { 533, 48 }, { 536, 48 } } },
};

// Positions for the first knob's scale; other knobs reuse it through knobScaleOrigins, so origin
// (84, 0) puts the "5" at (139, 34).
const std::vector<Text> knobScale = {
    { "0", 40, 90, 11 },  { "1", 29, 79, 11 }, { "2", 25, 64, 11 }, { "3", 29, 49, 11 },
    { "4", 40, 37, 11 },  { "5", 55, 34, 11 }, { "6", 71, 38, 11 }, { "7", 81, 49, 11 },
    { "8", 85, 64, 11 },  { "9", 81, 79, 11 }, { "10", 70, 90, 11 },
};

// Every knob but the vintage and the volume knob.
const std::vector<juce::Point<float>> knobScaleOrigins = {
    { 0, 0 },     { 84, 0 },     { 348, 0 },    { 540, 0 },    { 708, 0 },    { 792, 0 },    { 876, 0 },
    { 1044, 0 },  { 1128, 0 },   { 1212, 0 },   { 0, 96 },     { 84, 96 },    { 348, 96 },   { 432, 96 },
    { 672, 96 },  { 1002, 96 },  { 1086, 96 },  { 1170, 96 },  { 1254, 96 },  { 1380, 96 },  { 1464, 96 },
    { 1548, 96 }, { 1632, 96 },  { 0, 192 },    { 348, 192 },
};

// Drawn at these panel coordinates with no offset, in a smaller font than the knob scales.
const std::vector<Text> vintagePositions = {
    { "1", 952, 186, 11 }, { "2", 960, 141, 11 }, { "3", 914, 141, 11 }, { "4", 922, 186, 11 },
};

// Each picture is drawn 26 units wide at its x, with its bezel at fixedButtonBezelY. The program
// select buttons step 46 units, so the one at 937 is centred at 950, under the "1" box centred at
// 939 + 10 = 949.
const std::vector<FixedButton> fixedButtons = {
    { 556, 246, 35, ButtonLook::body },   // PRESET
    { 628, 246, 36, ButtonLook::red },    // RECORD
    { 700, 246, 35, ButtonLook::grey },   // FACTORY
    { 746, 246, 35, ButtonLook::grey },   // GROUP
    { 792, 246, 35, ButtonLook::grey },   // BANK
    { 937, 246, 35, ButtonLook::grey },   { 983, 246, 35, ButtonLook::grey },  { 1029, 246, 35, ButtonLook::grey },
    { 1075, 246, 35, ButtonLook::grey },  { 1121, 246, 35, ButtonLook::grey }, { 1167, 246, 35, ButtonLook::grey },
    { 1213, 246, 35, ButtonLook::grey },  { 1259, 246, 35, ButtonLook::grey },   // program select 1 to 8
    { 1329, 248, 35, ButtonLook::grey },  // GLOBALS
};

// Each pair of half switches has one bezel, at its left half.
const std::vector<int> bezelParameters = { 3,  4,  5,  6,  7,  10, 11, 12, 19, 20, 23, 24, 25,
                                           27, 28, 29, 30, 31, 34, 35, 36, 51, 52, 38, 41 };
} // namespace PanelPictureData
