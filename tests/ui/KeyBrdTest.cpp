// The keyboard bar: layout at a scale, its on-screen keys against the
// simulated synthesizer's record of what was sent, dragging the bar, and the
// notes it ends when it goes away.

#include "WidgetTestSupport.h"

#include "support/KeyboardRig.h"
#include "support/RepaintRecorder.h"
#include "ui/keyboard/KeyBrd.h"

#include <gtest/gtest.h>

namespace
{
// Each test gets a fresh rig with base note 48, velocity 100 and an editor height of 640, and a
// bar built only after those settings are in place, at scale 1, y 468, 1000 wide and 172 tall.
struct KeyBrdTest : ::testing::Test
{
    KeyBrdTest()
    {
        rig.setBaseNote (48);
        rig.setVelocity (100);
        // The drag tests' lowest position for the bar comes from this height: 640 + 18 = 658.
        rig.hub.setSettingsInt32 (SettingsBlock::kEditorHeight, 640);
        bar = std::make_unique<KeyBrd> (rig.hub);
        bar->setScaleAndBounds (1.0f, 468, 1000, 172);
    }

    // Mouse presses for the pad's keys go to this overlay rather than to the key components, so
    // every helper below sends its events here.
    KeyOverlay& overlay() { return bar->getPad().getOverlay(); }

    // The middle of key k, at height y in the pad.
    juce::Point<int> onKey (int k, int y)
    {
        // Keys are indexed from the left of the layout, so key k plays base note + k; key 0 is C.
        const auto& key = bar->getPad().getLayout().keys[(size_t) k];
        // Only x is centred on the key, so a narrow black key is still hit; y is passed through so
        // a test chooses the black or the white part of a key by its height.
        return { key.x + key.width / 2, y };
    }

    // The x is the key's centre but y is the pad height the caller gives, which is what the
    // velocity rule reads.
    void press (int k, int y) { overlay().mouseDown (mouseAt (overlay(), onKey (k, y).x, y)); }
    void drag (int k, int y) { overlay().mouseDrag (mouseAt (overlay(), onKey (k, y).x, y)); }
    // The release point is (0, 0) whichever key was pressed; the tests expect the held note to end
    // all the same.
    void release() { overlay().mouseUp (mouseAt (overlay(), 0, 0)); }

    KeyboardRig rig;
    // Held by pointer so a test can destroy the bar partway through and check the notes it ends.
    std::unique_ptr<KeyBrd> bar;
};

using Sent = std::vector<Bytes>;
} // namespace

TEST_F (KeyBrdTest, StartsOffLineWithItsChildrenInPlace)
{
    EXPECT_EQ (bar->getBounds(), juce::Rectangle<int> (0, 468, 1000, 172));
    EXPECT_EQ (bar->getStatusText(), "OFF-LINE");
    EXPECT_EQ (bar->getKeyStrip().getWindowId(), 0);
    EXPECT_EQ (bar->getPitchWheel().getWheelValue(), 64);
    EXPECT_EQ (bar->getModWheel().getWheelValue(), 0);
    EXPECT_EQ (bar->getOctaveSelector().getBaseNote(), 48);
    EXPECT_EQ (bar->getVelocitySelector().getVelocity(), 100);
    // The rig records every message sent, and building the bar must leave that record empty.
    EXPECT_TRUE (rig.sent().empty()) << "building the bar sends nothing";
}

// Two cases show every child's bounds scaling with the bar; at 0.5 the width stays 1000 and the
// pad grows to 884 so that 116 + 884 reaches the bar's right edge.
TEST_F (KeyBrdTest, ChildrenAtScaleOneAndHalf)
{
    struct Case
    {
        float scale;
        juce::Rectangle<int> bar, velocity, pitchWheel, modWheel, octave, pad, strip;
        // The x of black key 13 checks that the key layout is scaled as well as the pad's own
        // bounds: 190 at scale 1, 91 at scale 0.5.
        int blackKey13X;
    };
    const Case cases[] = {
        { 1.0f, { 0, 468, 1000, 172 }, { 35, 38, 70, 120 }, { 110, 45, 31, 112 }, { 170, 45, 31, 112 },
          { 38, 25, 188, 11 }, { 232, 20, 950, 151 }, { 400, 4, 200, 12 }, 190 },
        // the bar spans the width it is given; the pad reaches its right edge
        { 0.5f, { 0, 468, 1000, 86 }, { 17, 19, 35, 60 }, { 55, 22, 15, 56 }, { 85, 22, 15, 56 },
          { 19, 12, 94, 5 }, { 116, 10, 884, 75 }, { 200, 2, 100, 6 }, 91 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.scale);
        bar->setScaleAndBounds (c.scale, 468, 1000, 172);
        EXPECT_EQ (bar->getBounds(), c.bar);
        EXPECT_EQ (bar->getVelocitySelector().getBounds(), c.velocity);
        EXPECT_EQ (bar->getPitchWheel().getBounds(), c.pitchWheel);
        EXPECT_EQ (bar->getModWheel().getBounds(), c.modWheel);
        EXPECT_EQ (bar->getOctaveSelector().getBounds(), c.octave);
        EXPECT_EQ (bar->getPad().getBounds(), c.pad);
        EXPECT_EQ (bar->getKeyStrip().getBounds(), c.strip);
        EXPECT_EQ (bar->getPad().getKey (13).getX(), c.blackKey13X);
    }
}

// A scale above 1 is clamped to 1, so the bar keeps its full 172 height.
TEST_F (KeyBrdTest, ScaleAboveOneIsOne)
{
    bar->setScaleAndBounds (1.5f, 0, 1000, 172);
    EXPECT_EQ (bar->getScale(), 1.0f);
    EXPECT_EQ (bar->getBounds(), juce::Rectangle<int> (0, 0, 1000, 172));
}

// With setting 0 a white key's velocity grows with how low it is pressed, 5 at y 52 up to 127 at y
// 152, and y 153 is below the key and sends nothing; setting 100 sends 100 on white and black keys
// alike.
TEST_F (KeyBrdTest, VelocityByHeightOrFixed)
{
    struct Case
    {
        int setting, key, y;
        // Bytes follow MIDI: 0x94 is a note-on and 0x84 a note-off on the fifth channel, and the
        // note-off always carries velocity 0.
        Sent sent;   // key 0 is white (C), key 1 black (C#)
    };
    const Case cases[] = {
        { 0, 0, 52, { { 0x94, 48, 5 }, { 0x84, 48, 0 } } },
        { 0, 0, 152, { { 0x94, 48, 127 }, { 0x84, 48, 0 } } },
        { 0, 0, 153, {} },
        { 0, 1, 50, { { 0x94, 49, 63 }, { 0x84, 49, 0 } } },
        { 5, 0, 100, { { 0x94, 48, 60 }, { 0x84, 48, 0 } } },
        { 100, 0, 52, { { 0x94, 48, 100 }, { 0x84, 48, 0 } } },
        { 100, 1, 10, { { 0x94, 49, 100 }, { 0x84, 49, 0 } } },
    };
    // rig.sent() returns only what was sent since its last call, so each case sees just its own
    // press and release.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.setting) + " key " + juce::String (c.key) + " y " + juce::String (c.y));
        rig.setVelocity (c.setting);
        press (c.key, c.y);
        release();
        EXPECT_EQ (rig.sent(), c.sent);
    }
}

// At half size y 76 is the bottom of a white key; the height rule counts it as 152 unscaled
// pixels, the same as at full size, so the velocity is 127.
TEST_F (KeyBrdTest, HeightRuleCountsUnscaledPixelsAtHalfScale)
{
    rig.setVelocity (0);
    bar->setScaleAndBounds (0.5f, 0, 1000, 172);
    press (0, 76);   // the bottom of a white key at half size
    release();
    EXPECT_EQ (rig.sent(), Sent ({ { 0x94, 48, 127 }, { 0x84, 48, 0 } }));
}

// Key 55 at base 72 is note 72 + 55 = 127, the highest MIDI note; keys 56 to 64 would be 128 to
// 136, so they must send nothing.
TEST_F (KeyBrdTest, BaseNote72PlaysUpTo127AndNoFurther)
{
    rig.setBaseNote (72);
    press (55, 140);
    release();
    EXPECT_EQ (rig.sent(), Sent ({ { 0x94, 127, 100 }, { 0x84, 127, 0 } }));

    for (int k = 56; k < 65; ++k)
    {
        press (k, 60);   // above the black keys' bottom, so black keys too
        release();
    }
    EXPECT_TRUE (rig.sent().empty());
}

// Past the five octaves the keyboard is only drawn: a press on those keys,
// above or below the black keys' bottom, reaches nothing that plays.
TEST_F (KeyBrdTest, APressOnTheDimmedKeysPlaysNothing)
{
    bar->setVisible (true);   // a hidden component is under no point
    bar->setScaleAndBounds (0.5f, 468, 1000, 172);
    auto& pad = bar->getPad();
    // Makes sure the point tested lies inside the pad but 100 pixels past the width the playable
    // keys use.
    ASSERT_GT (pad.getWidth(), pad.getLayout().padWidth + 100);
    for (const int y : { 20, 70 })
    {
        const juce::Point<int> point (pad.getX() + pad.getLayout().padWidth + 100, pad.getY() + y);
        // The test asks the bar which component is under the point rather than assuming one, so it
        // covers whatever child receives presses there.
        auto* under = bar->getComponentAt (point);
        ASSERT_NE (under, nullptr);
        const auto local = under->getLocalPoint (bar.get(), point);
        under->mouseDown (mouseAt (*under, local.x, local.y));
        under->mouseUp (mouseAt (*under, local.x, local.y));
        EXPECT_TRUE (rig.sent().empty()) << y;
    }
}

// A press on a key that is already held sends no second note-on, and the key stays held.
TEST_F (KeyBrdTest, ASecondPressOnAHeldKeySendsNothing)
{
    press (4, 120);
    press (4, 120);
    EXPECT_EQ (rig.sent(), Sent ({ { 0x94, 52, 100 } }));
    EXPECT_TRUE (bar->getPad().getKey (4).isHeld());
}

// A drag onto a new key first only ends the old note; the next drag on that key starts the new
// note, and a move within the key sends nothing.
TEST_F (KeyBrdTest, GlidingEndsTheOldNoteThenStartsTheNewOne)
{
    press (0, 120);
    drag (0, 120);
    drag (2, 120);   // ends C
    drag (2, 120);   // starts D
    drag (2, 121);
    release();
    EXPECT_EQ (rig.sent(), Sent ({ { 0x94, 48, 100 }, { 0x84, 48, 0 }, { 0x94, 50, 100 }, { 0x84, 50, 0 } }));
}

// The first movement after the press already lands on the next key: the
// pressed key's note ends there, before the next one starts.
TEST_F (KeyBrdTest, AGlideStraightFromThePressedKeyEndsItsNote)
{
    press (0, 120);
    drag (2, 120);
    EXPECT_EQ (rig.sent(), Sent ({ { 0x94, 48, 100 }, { 0x84, 48, 0 } }));
    EXPECT_FALSE (bar->getPad().getKey (0).isHeld());
    drag (2, 121);
    EXPECT_EQ (rig.sent(), Sent ({ { 0x94, 50, 100 } }));
    release();
    EXPECT_EQ (rig.sent(), Sent ({ { 0x84, 50, 0 } }));
}

// The note-off goes out as note 55 (48 + 7) on the fifth channel, even though base note and
// channel both changed while the key was held.
TEST_F (KeyBrdTest, AKeyEndsTheNoteItSentWhateverBaseAndChannelDidSince)
{
    press (7, 120);
    bar->getOctaveSelector().setBaseNote (60);
    rig.setBaseNote (60);
    rig.hub.setMidiChannel (3);
    release();
    EXPECT_EQ (rig.sent(), Sent ({ { 0x94, 55, 100 }, { 0x84, 55, 0 } }));
}

// One note comes from the computer keys (Shift + C, 48 + 4 = 52) and one from the mouse (48);
// destroying the bar ends both, the mouse note first.
TEST_F (KeyBrdTest, DeletingTheBarEndsEveryNoteItHolds)
{
    rig.setComputerKeys (true);
    rig.keyDown ('c');
    press (0, 120);
    bar->getKeyStrip().keyPressed (juce::KeyPress ('C', juce::ModifierKeys::shiftModifier, 'C'));
    EXPECT_EQ (rig.sent(), Sent ({ { 0x94, 48, 100 }, { 0x94, 52, 100 } }));

    // The bar's destructor is what sends these note-offs.
    bar.reset();
    EXPECT_EQ (rig.sent(), Sent ({ { 0x84, 48, 0 }, { 0x84, 52, 0 } }));
}

// A press at y 10 lies in the top strip; dragging up 150 gives 468 - 150 = 318, and the bar is
// clamped to between 24 and 658.
TEST_F (KeyBrdTest, DraggingTheTopEdgeMovesTheBar)
{
    ChangeCounter changes (*bar);

    bar->mouseDown (mouseAt (*bar, 100, 10));
    bar->mouseDrag (mouseAt (*bar, 100, 10 - 150));
    EXPECT_EQ (bar->getY(), 318);
    bar->mouseDrag (mouseAt (*bar, 100, 10 - 1000));
    EXPECT_EQ (bar->getY(), 24) << "never over the tool bar";
    bar->mouseDrag (mouseAt (*bar, 100, 10 + 1000));
    EXPECT_EQ (bar->getY(), 658) << "(editor height + 18) at most";
    bar->mouseUp (mouseAt (*bar, 100, 10));
    // The whole gesture reports a single change, not one for each move.
    EXPECT_EQ (changes.count(), 1);
}

// A press at y 30 is below the strip that starts a drag; a drag that reaches x 950 is abandoned,
// and moving back to x 100 does not resume it.
TEST_F (KeyBrdTest, APressBelowTheTopStripOrADragIntoTheRightMarginMovesNothing)
{
    ChangeCounter changes (*bar);

    bar->mouseDown (mouseAt (*bar, 100, 30));
    bar->mouseDrag (mouseAt (*bar, 100, -100));
    bar->mouseUp (mouseAt (*bar, 100, -100));
    EXPECT_EQ (bar->getY(), 468);

    bar->mouseDown (mouseAt (*bar, 100, 10));
    bar->mouseDrag (mouseAt (*bar, 950, -100));
    bar->mouseDrag (mouseAt (*bar, 100, -100));
    bar->mouseUp (mouseAt (*bar, 100, -100));
    EXPECT_EQ (bar->getY(), 468);
    EXPECT_EQ (changes.count(), 0);
}

// A drag on the key strip moves the bar as the top edge does: up 200 gives 468 - 200 = 268.
TEST_F (KeyBrdTest, TheKeyStripIsADragHandle)
{
    ChangeCounter changes (*bar);
    auto& strip = bar->getKeyStrip();
    strip.mouseDown (mouseAt (strip, 5, 5));
    strip.mouseDrag (mouseAt (strip, 5, 5 - 200));
    strip.mouseUp (mouseAt (strip, 5, 5 - 200));
    EXPECT_EQ (bar->getY(), 268);
    EXPECT_EQ (changes.count(), 1);
}

TEST_F (KeyBrdTest, StatusTextIsShown)
{
    bar->setStatusText ("SEQUENTIAL:  PROPHET~5/10 ON-LINE");
    EXPECT_EQ (bar->getStatusText(), "SEQUENTIAL:  PROPHET~5/10 ON-LINE");
}

// Changing the link line repaints every pixel the old and the new text
// cover, at full and at half scale: the on-line text's last letter is not
// clipped and going off-line leaves nothing of it behind.
TEST_F (KeyBrdTest, TheLinkLineRepaintsWhatItsTextsCover)
{
    // The on-line text is the longer one, so its last letter is where clipping would show.
    const juce::String onLine ("SEQUENTIAL:  PROPHET~5/10 ON-LINE"), offLine ("OFF-LINE");
    bar->setVisible (true);   // a hidden component asks for no repaint
    for (const float scale : { 1.0f, 0.5f })
    {
        SCOPED_TRACE (scale);
        bar->setScaleAndBounds (scale, 468, 1000, 172);
        // The status line is 20 unscaled pixels tall: 20 at scale 1, 10 at scale 0.5.
        const auto strip = juce::Rectangle<int> (0, 0, bar->getWidth(), (int) (20.0f * scale));
        // the columns and rows where a text's pixels differ from an empty line
        const auto inkOf = [&] (const juce::String& text) {
            // Snapshots with and without the text differ only where it is drawn, so the union of
            // differing pixels is the text's bounding box.
            bar->setStatusText ({});
            const auto empty = bar->createComponentSnapshot (strip, false);
            bar->setStatusText (text);
            const auto shown = bar->createComponentSnapshot (strip, false);
            juce::Rectangle<int> ink;
            for (int y = 0; y < strip.getHeight(); ++y)
                for (int x = 0; x < strip.getWidth(); ++x)
                    if (shown.getPixelAt (x, y) != empty.getPixelAt (x, y))
                        ink = ink.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : ink.getUnion ({ x, y, 1, 1 });
            return ink;
        };
        const auto onLineInk = inkOf (onLine), offLineInk = inkOf (offLine);
        // The on-line text's ink must reach further right than the off-line text's, or the check
        // on its last letter would prove nothing.
        ASSERT_GT (onLineInk.getRight(), offLineInk.getRight());

        for (const auto& [from, to] : { std::pair (offLine, onLine), std::pair (onLine, offLine) })
        {
            bar->setStatusText (from);
            // The recorder is made after the first text is set, so it records only the repaints
            // caused by the change to the second.
            RepaintRecorder repaints (*bar);
            bar->setStatusText (to);
            juce::RectangleList<int> repainted;
            for (const auto& area : repaints.areas)
                repainted.add (area);
            // Both directions must cover both texts' ink: the new text has to be drawn and the old
            // text fully erased.
            EXPECT_TRUE (repaints.wholeComponent || repainted.containsRectangle (onLineInk)) << from << " to " << to;
            EXPECT_TRUE (repaints.wholeComponent || repainted.containsRectangle (offLineInk)) << from << " to " << to;
            EXPECT_FALSE (repaints.wholeComponent) << "the line alone";
        }
    }
}
