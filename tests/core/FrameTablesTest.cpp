/*
 * Checks the editor frame's lookup tables and helpers against fixed expectations. The areas
 * covered are the opening size from a stored size and a work area, the toolbar rows and command
 * ids mapped to actions, key presses per window, and how a 32-bit message code word is read as a
 * kind, a wheel reading and receive progress. Each test walks a table of cases and tags every
 * failure with its inputs, so a failing row can be found without a debugger.
 */
#include "synth/EditorFrameState.h"
#include "ui/frame/FrameCommands.h"
#include "ui/frame/MessageCodeWords.h"

#include <gtest/gtest.h>

// The editor's size rules: stored, default, clamped, and with no display
// (a 1920 x 1040 work area).
TEST (EditorSize, OpeningSizeFromStoredSizeAndWorkArea)
{
    // Width and height are checked apart: openingWidth sees only the stored width and area width,
    // and openingHeight only the heights. The minimum wins over the work area, so a 250-high area
    // still gives 298. Above the minimum, the area caps the height, as 600 shows. A stored height
    // of 50 falls back to the default 644, but a stored 200 is raised to 298.
    struct Case { int storedW, storedH, areaW, areaH, w, h; };
    const Case cases[] = {
        { 0, 0, 1920, 1040, 1000, 644 },       // first opening, no display
        { 0, 0, 2560, 1400, 2426, 644 },
        { 0, 0, 1280, 600, 1000, 600 },        // never taller than the work area
        { 0, 0, 800, 250, 800, 298 },          // nor below the minimum
        { 1200, 500, 1920, 1040, 1200, 500 },  // stored: used as it is
        { 1200, 50, 1920, 1040, 1200, 644 },   // an unset height only
        { 3000, 900, 3840, 2100, 2426, 644 },  // clamped to the limits
        { 200, 200, 1920, 1040, 454, 298 },
        { 1800, 640, 1280, 600, 1280, 600 },   // and to the work area
        { -5, 644, 1920, 1040, 1000, 644 },    // a negative field reads as unset
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (EditorSize::openingWidth (c.storedW, c.areaW), c.w) << c.storedW << " in " << c.areaW;
        EXPECT_EQ (EditorSize::openingHeight (c.storedH, c.areaH), c.h) << c.storedH << " in " << c.areaH;
    }
}

TEST (ToolbarCommands, ButtonsInOrderWithTheirTooltips)
{
    struct Row { int id; const char* text; const char* tooltip; };
    // Rows are compared by index, so the order of toolbarCommands matters for the first nine. A
    // null tooltip must stay null and must not become an empty string.
    const Row expected[] = {
        { 99, "BANKS", "Program Banks  ( F6 )" },
        { 75, "FILE", nullptr },
        { 73, "EDIT", nullptr },
        { 77, "MIDI", "MIDI Settings  ( F7 )" },
        { 777, "PARAM", nullptr },
        { 701, "SEND", "Send Current Preset  (Ctrl+ T)" },
        { 71, "RECV", "Receive Current Program  (Ctrl+ R)" },
        { 969, "WRITE", "Write to Prophet  (Ctrl+ W)" },
        { 808, "MODEL", nullptr },
    };
    for (size_t i = 0; i < std::size (expected); ++i)
    {
        const auto& row = toolbarCommands[i];
        EXPECT_EQ (row.id, expected[i].id) << i;
        EXPECT_STREQ (row.text, expected[i].text) << i;
        if (expected[i].tooltip == nullptr)
            EXPECT_EQ (row.tooltip, nullptr) << i;
        else
            EXPECT_STREQ (row.tooltip, expected[i].tooltip) << i;
    }
    // Command ids need not match button ids: 70 sends the preset though the SEND button is 701,
    // while 71 is both the RECV button and receive. Any id the table does not know gives none.
    EXPECT_EQ (actionForCommand (70), FrameAction::sendCurrentPreset);
    EXPECT_EQ (actionForCommand (968), FrameAction::toggleAbout);
    EXPECT_EQ (actionForCommand (71), FrameAction::receiveEditBuffer);
    EXPECT_EQ (actionForCommand (12345), FrameAction::none);
}

TEST (FrameKeys, KeyTableByWindow)
{
    struct Case { int windowId, key; bool ctrl, handled; FrameAction action; };
    // Ctrl letters are matched without regard to case. Handled true with action none means the
    // window takes the key and does nothing, so it is not passed on. Handled false leaves the key
    // to other handlers.
    const Case cases[] = {
        // Ctrl keys only in the front panel (window id 0).
        { 0, 'T', true, true, FrameAction::sendCurrentPreset },
        { 0, 't', true, true, FrameAction::sendCurrentPreset },
        { 0, 'r', true, true, FrameAction::receiveEditBuffer },
        { 0, 'W', true, true, FrameAction::toggleWriteWindow },
        { 0, 'h', true, true, FrameAction::modelMenu },
        { 0, 'F', true, true, FrameAction::openProgramSearch },
        { 0, 'n', true, true, FrameAction::openProgramSearch },
        { 103, 'T', true, false, FrameAction::none },
        { 108, 'R', true, false, FrameAction::none },
        { 0, 'Q', true, false, FrameAction::none },
        // Keys handled everywhere, some doing nothing.
        { 0, 13, false, true, FrameAction::none },
        { 103, 28, false, true, FrameAction::none },
        { 0, 29, false, true, FrameAction::none },
        { 105, 207, false, true, FrameAction::none },
        { 0, 27, false, true, FrameAction::closeWindowWithKeys },
        { 108, 27, false, true, FrameAction::closeWindowWithKeys },
        { 103, 30, false, true, FrameAction::stepBack },
        { 111, 31, false, true, FrameAction::stepForward },
        // F1-F4 move the panel, in the front panel only.
        { 0, 200, false, true, FrameAction::scrollToStart },
        { 0, 201, false, true, FrameAction::jumpToOscillators },
        { 0, 202, false, true, FrameAction::jumpToMixer },
        { 0, 203, false, true, FrameAction::jumpToFilter },
        { 103, 202, false, true, FrameAction::none },
        { 110, 200, false, true, FrameAction::none },
        // F5-F7 everywhere.
        { 103, 204, false, true, FrameAction::openPresetManager },
        { 103, 205, false, true, FrameAction::toggleBanks },
        { 0, 206, false, true, FrameAction::toggleMidiSetup },
        // Anything else is left to others.
        { 0, 'T', false, false, FrameAction::none },
        { 0, 208, false, false, FrameAction::none },
        { 0, 32, false, false, FrameAction::none },
    };
    for (const auto& c : cases)
    {
        const auto answer = actionForKey (c.windowId, c.key, c.ctrl);
        EXPECT_EQ (answer.handled, c.handled) << "window " << c.windowId << " key " << c.key << " ctrl " << c.ctrl;
        EXPECT_EQ (answer.action, c.action) << "window " << c.windowId << " key " << c.key << " ctrl " << c.ctrl;
    }
}

TEST (MessageCodeWords, ClassesOfCodes)
{
    using K = MessageCodeWords::Kind;
    struct Case { MessageCode::Word code; K kind; int id, value; };
    // The cases mark the range edges. Below 0x0FF00000 is a MIDI event and 0x10000000 up to
    // 0x100FFFFF is a parameter. The rest up to 0x3FFFFFFF is ignored, and 0x40000000 up is
    // status. Within a parameter, the expected id and value fit bits 10 to 19 and the low eight
    // bits: 0x100FFFFF gives 1023 and 255.
    const Case cases[] = {
        { 0x0FEFFFFF, K::midiEvent, 0, 0 },
        { 0x0FF00000, K::ignored, 0, 0 },
        { 0x1000ACC8, K::parameter, 43, 200 },   // 0x10000000 + 43 * 1024 + 200
        { 0x10019000, K::parameter, 100, 0 },
        { 0x100FFFFF, K::parameter, 1023, 255 },
        { 0x10100000, K::ignored, 0, 0 },
        { 0x3FFFFFFF, K::ignored, 0, 0 },
        { 0x40000000, K::status, 0, 0 },
        { 0x52300000, K::status, 0, 0 },
    };
    for (const auto& c : cases)
    {
        const auto word = MessageCodeWords::read (c.code);
        EXPECT_EQ (word.kind, c.kind) << std::hex << c.code;
        EXPECT_EQ (word.id, c.id) << std::hex << c.code;
        EXPECT_EQ (word.value, c.value) << std::hex << c.code;
    }
}

TEST (MessageCodeWords, ReceivedWheelsShowTheirValues)
{
    using W = MessageCodeWords::Wheel;
    struct Case { MessageCode::Word code; W wheel; int channel, received; };
    // Each code is a status byte shifted left by 20, with data bytes at bits 7 and 0. Pitch bend
    // keeps its whole value, up to 16383, in the low bits. Channels are shown from 1, so 0xE3
    // gives 4. Only pitch bend and controller 1 move a wheel; other controllers and notes give
    // none, channel 0 and 0.
    const Case cases[] = {
        { (0xE0u << 20) + 8192, W::pitch, 1, 8192 },      // centre
        { (0xE3u << 20) + 16383, W::pitch, 4, 16383 },    // any channel
        { (0xE0u << 20) + 0, W::pitch, 1, 0 },
        { (0xB0u << 20) + (1 << 7) + 90, W::modulation, 1, 90 },
        { (0xB0u << 20) + (7 << 7) + 90, W::none, 0, 0 },   // volume moves no wheel
        { (0x90u << 20) + (60 << 7) + 100, W::none, 0, 0 },
        { (0x80u << 20) + (60 << 7), W::none, 0, 0 },
    };
    for (const auto& c : cases)
    {
        const auto shown = MessageCodeWords::wheelShown (c.code);
        EXPECT_EQ (shown.wheel, c.wheel) << std::hex << c.code;
        EXPECT_EQ (shown.channel, c.channel) << std::hex << c.code;
        EXPECT_EQ (shown.received, c.received) << std::hex << c.code;
    }
}

TEST (MessageCodeWords, GroupReceiveProgress)
{
    // In 6 * 256 + 13, the second byte gives the group and the low byte gives the value. The
    // filled width is nine per value, so 13 gives 117 and 39 gives 351. A low byte of 200 reads as
    // value 40.
    const auto p = MessageCodeWords::progressOf (0x44000000 + 6 * 256 + 13);
    EXPECT_EQ (p.group, 6);
    EXPECT_EQ (p.value, 13);
    EXPECT_EQ (p.filledWidth, 117);
    EXPECT_EQ (p.text, "Factory: Gr 2 Bn 2 Prg 6");
    EXPECT_EQ (MessageCodeWords::progressOf (0x44000000 + 6 * 256 + 39).filledWidth, 351);
    EXPECT_EQ (MessageCodeWords::progressOf (0x44000000 + 200).value, 40);
}
