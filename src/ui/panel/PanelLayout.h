#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <vector>

// How a panel control looks and answers the mouse.
namespace ControlKind
{
constexpr int knob = 3;
constexpr int leftHalfSwitch = 102;
constexpr int ledSwitch = 103;
constexpr int rightHalfSwitch = 104;
constexpr int twoLedToggle = 110;
constexpr int threeStateSwitch = 111;
constexpr int none = 65535;

constexpr bool isSwitch (int kind)
{
    return kind == leftHalfSwitch || kind == ledSwitch || kind == rightHalfSwitch || kind == twoLedToggle
        || kind == threeStateSwitch;
}
}

// Why a panel control or an envelope graph sent its change message.
namespace PanelChangeCode
{
constexpr int unmarked = 0;
constexpr int envelopeEdited = 1;
constexpr int envelopeReleased = 66;
constexpr int envelopeGrabbed = 67;
constexpr int contextClick = 100;
}

// The front panel's geometry at scale 1.0 (the whole panel is 1764 x 330).
namespace PanelGeometry
{
constexpr int width = 1764, height = 330;
constexpr int firstControlledSection = 1, lastControlledSection = 15;
}

// Every program parameter's control place relative to the frame of its
// panel section, its size and its kind. The rows are kept as the signed
// numbers they were drawn up with; a reader takes every column as an
// unsigned 16-bit number, so a kind of -1 reads as ControlKind::none and a
// y of -32 as 65504 (far below the visible panel).
class ControlLayoutTable
{
public:
    struct Row
    {
        std::uint16_t x, y, width, height, kind;
    };

    static constexpr int kRows = 128;

    // Empties the table and appends the 128 rows.
    void build();
    int size() const { return (int) rows.size(); }
    // An index outside the table reads as a row of zeros.
    Row row (int parameter) const;

private:
    std::vector<Row> rows;
};

// The frame of every panel section in panel pixels at scale 1.0.
class SectionFrameTable
{
public:
    static constexpr int kRows = 30;

    // Empties the table and fills its 30 rows.
    void build();
    int size() const { return (int) frames.size(); }
    // A section past the table's end reads as (0, 0, 0, 0).
    juce::Rectangle<int> frame (int section) const;

private:
    std::vector<juce::Rectangle<int>> frames;
};

// The panel's tables, built once and read-only afterwards.
const ControlLayoutTable& controlLayoutTable();
const SectionFrameTable& sectionFrameTable();

namespace PanelSectionFrame
{
// The sections the section keys (F2, F3, F4) scroll to.
constexpr int oscillatorA = 1, mixer = 4, filter = 11;
}
