/*
 * Builds two lookup tables once from constant rows: each listed parameter's control place, size
 * and kind, and each listed panel section's frame. Control rows are written as signed ints and
 * masked to 16 bits when stored, so the unsigned reader sees -1 as 65535 and -32 as 65504. Each
 * accessor builds its table on its first call and returns a const reference. Lookups outside a
 * table return zeroed values.
 */
#include "ui/panel/PanelLayout.h"

namespace
{
struct SignedRow
{
    int parameter, x, y, width, height, kind;
};

// Short names keep the rows on one line; N is -1, which the 16-bit mask turns into
// ControlKind::none.
constexpr int K = ControlKind::knob, S = ControlKind::ledSwitch, L = ControlKind::leftHalfSwitch,
              R = ControlKind::rightHalfSwitch, T2 = ControlKind::twoLedToggle, T3 = ControlKind::threeStateSwitch,
              N = -1;

// Parameters not listed here have no place: x 0, y -16, size 0, kind none.
constexpr SignedRow placedRows[] = {
    { 0, 25, 12, 66, 60, K },     { 1, 25, 12, 66, 60, K },      { 2, 110, 12, 66, 60, K },
    { 3, 116, 29, 26, 35, S },    { 4, 164, 29, 26, 35, S },     { 5, 199, 29, 26, 35, S },
    { 6, 247, 29, 26, 35, S },    { 7, 295, 29, 26, 35, S },     { 8, 218, 12, 66, 60, K },
    { 9, 349, 12, 66, 60, K },    { 10, 308, 29, 26, 35, S },    { 11, 440, 29, 26, 35, S },
    { 12, 488, 29, 26, 35, S },   { 13, 25, 12, 66, 60, K },     { 14, 25, 12, 66, 60, K },
    { 15, 110, 12, 66, 60, K },   { 16, 195, 12, 66, 60, K },    { 17, 79, 12, 66, 60, K },
    { 18, 164, 12, 66, 60, K },   { 19, 338, 29, 26, 35, T3 },   { 20, 26, 29, 26, 35, T2 },
    { 21, 103, 12, 66, 60, K },   { 22, 20, 12, 66, 60, K },     { 23, 193, 29, 26, 35, S },
    { 24, 241, 29, 26, 35, S },   { 25, 289, 29, 26, 35, S },    { 26, 20, 12, 66, 60, K },
    { 27, 97, 29, 26, 35, S },    { 28, 145, 29, 26, 35, S },    { 29, 193, 29, 26, 35, S },
    { 30, 241, 29, 26, 35, S },   { 31, 289, 29, 26, 35, S },    { 32, 20, 12, 66, 60, K },
    { 33, 103, 12, 66, 60, K },   { 34, 193, 29, 26, 35, S },    { 35, 241, 29, 26, 35, S },
    { 36, 289, 29, 26, 35, S },   { 37, 20, 12, 66, 60, K },     { 38, 104, 29, 13, 35, L },
    { 39, 118, 29, 13, 35, R },   { 40, 248, 12, 66, 60, K },    { 41, 22, 29, 13, 35, L },
    { 42, 36, 29, 13, 35, R },    { 43, 38, 12, 66, 60, K },     { 44, 34, 12, 66, 60, K },
    { 45, 122, 12, 66, 60, K },   { 46, 118, 12, 66, 60, K },    { 47, 206, 12, 66, 60, K },
    { 48, 202, 12, 66, 60, K },   { 49, 290, 12, 66, 60, K },    { 50, 286, 12, 66, 60, K },
    { 51, 52, 29, 26, 35, S },    { 52, 17, 29, 26, 35, S },     { 53, 0, -32, 36, 36, N },
    { 54, 0, -32, 36, 36, N },    { 55, 0, -32, 36, 36, N },     { 56, 0, -32, 36, 36, N },
    { 57, 0, -32, 36, 36, N },    { 58, 0, -32, 36, 36, N },     { 59, 0, -32, 36, 36, N },
    { 60, 0, -32, 36, 36, N },    { 61, 0, -32, 36, 36, N },     { 62, 0, -32, 36, 36, N },
    { 85, 438, 29, 26, 35, S },   { 86, 0, -32, 36, 36, N },     { 87, 0, -32, 36, 36, N },
    { 89, 160, 12, 66, 60, K },   { 90, 0, -32, 36, 36, N },     { 91, 0, -32, 36, 36, N },
    { 92, 0, -32, 36, 36, N },    { 93, 0, -32, 36, 36, N },
};
// Fill for unlisted parameters; its y of -16 is stored as 65520.
constexpr SignedRow unplacedRow { 0, 0, -16, 0, 0, N };

struct SectionRow
{
    int section, x, y, width, height;
};

// Rows 0 and 17 to 29 are empty. Row 16 names no section and lies left of the panel.
constexpr SectionRow sectionRows[] = {
    { 1, 351, 26, 355, 96 },   { 2, 351, 122, 535, 96 },   { 3, 1375, 122, 365, 96 },
    { 4, 711, 26, 282, 96 },   { 5, 10, 26, 344, 96 },     { 6, 10, 218, 344, 96 },
    { 7, 10, 122, 344, 96 },   { 8, 351, 218, 101, 96 },   { 9, 457, 218, 62, 96 },
    { 10, 891, 122, 102, 96 }, { 11, 993, 26, 580, 96 },   { 12, 993, 122, 390, 96 },
    { 13, 1375, 218, 365, 96 }, { 14, 1575, 26, 165, 96 }, { 15, 519, 218, 856, 96 },
    { 16, -1375, 26, 200, 96 },
};

ControlLayoutTable::Row asStored (const SignedRow& r)
{
    // Keeps the low 16 bits: -1 becomes 65535 and -32 becomes 65504, while non-negative values
    // under 65536 are unchanged.
    const auto u16 = [] (int v) { return (std::uint16_t) (v & 0xffff); };
    return { u16 (r.x), u16 (r.y), u16 (r.width), u16 (r.height), u16 (r.kind) };
}
} // namespace

void ControlLayoutTable::build()
{
    // Every row starts unplaced, then each listed parameter overwrites its own row; 63 to 84, 88
    // and 94 to 127 keep the unplaced row. Each listed parameter must be below kRows.
    rows.assign ((size_t) kRows, asStored (unplacedRow));
    for (const auto& r : placedRows)
        rows[(size_t) r.parameter] = asStored (r);
}

ControlLayoutTable::Row ControlLayoutTable::row (int parameter) const
{
    // A negative index or one past the end gives Row {} with every column 0, which differs from
    // the stored unplaced row.
    return juce::isPositiveAndBelow (parameter, size()) ? rows[(size_t) parameter] : Row {};
}

void SectionFrameTable::build()
{
    // Unlisted sections stay empty rectangles. Frames keep signed coordinates, so section 16 stays
    // at x -1375.
    frames.assign ((size_t) kRows, {});
    for (const auto& r : sectionRows)
        frames[(size_t) r.section] = { r.x, r.y, r.width, r.height };
}

juce::Rectangle<int> SectionFrameTable::frame (int section) const
{
    // A negative section also reads as an empty rectangle.
    return juce::isPositiveAndBelow (section, size()) ? frames[(size_t) section] : juce::Rectangle<int>();
}

const ControlLayoutTable& controlLayoutTable()
{
    // Built by the lambda on the first call; C++ runs that initialisation once, even with
    // concurrent callers.
    static const ControlLayoutTable table = [] { ControlLayoutTable t; t.build(); return t; }();
    return table;
}

const SectionFrameTable& sectionFrameTable()
{
    static const SectionFrameTable table = [] { SectionFrameTable t; t.build(); return t; }();
    return table;
}
