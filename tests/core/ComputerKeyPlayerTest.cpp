// The computer-key player: Shift + letter plays notes, octave and velocity
// keys, and every note ends exactly as it was sent.

#include "support/KeyboardRig.h"
#include "synth/MessageCode.h"

#include <gtest/gtest.h>

namespace
{
struct PlayerTest : ::testing::Test
{
    PlayerTest()
    {
        // Each test starts with computer keys on, base note 48 and velocity 100, so Z sends note
        // 48 and each note on carries velocity 100.
        rig.setComputerKeys (true);
        rig.setBaseNote (48);
        rig.setVelocity (100);
    }

    KeyboardRig rig;
};
} // namespace

TEST_F (PlayerTest, ShiftZAtBase48PlaysC4OnTheHubsChannel)
{
    EXPECT_TRUE (rig.hub.playComputerKey ('z'));
    // 0x94 is a MIDI note on for channel 5 (0x90 plus channel index 4), which the text shows as
    // Chn: 5; note 48 is named C4.
    EXPECT_EQ (rig.sent(), std::vector<Bytes> ({ { 0x94, 48, 100 } }));
    EXPECT_EQ (rig.player().getPlayerText(), "Play Chn: 5 Key: C4 Vel: 100");
}

TEST_F (PlayerTest, EachNoteKeyPlaysItsStepAboveTheBaseNote)
{
    // Z to M cover the twelve semitones above the base, with the sharps on S, D, G, H and J.
    const std::pair<char, int> keys[] = { { 'z', 48 }, { 's', 49 }, { 'x', 50 }, { 'd', 51 }, { 'c', 52 }, { 'v', 53 },
                                          { 'g', 54 }, { 'b', 55 }, { 'h', 56 }, { 'n', 57 }, { 'j', 58 }, { 'm', 59 } };
    for (const auto& [letter, note] : keys)
    {
        SCOPED_TRACE (letter);
        rig.keyDown (letter);
        // While the letter is held, a second call is still handled (true) but sends no second note
        // on.
        EXPECT_TRUE (rig.hub.playComputerKey (letter));
        EXPECT_TRUE (rig.hub.playComputerKey (letter)) << "a key held down repeats";
        EXPECT_EQ (rig.sent(), std::vector<Bytes> ({ { 0x94, (juce::uint8) note, 100 } })) << "no second note on";

        rig.keyUp (letter);
        // After keyUp the release sends a note off (0x84, channel 5) with velocity 0 for the note
        // that key started.
        EXPECT_TRUE (rig.hub.releaseComputerKeys());
        EXPECT_EQ (rig.sent(), std::vector<Bytes> ({ { 0x84, (juce::uint8) note, 0 } }));
    }
}

TEST_F (PlayerTest, UpperCaseLettersPlayLikeLowerCase)
{
    EXPECT_TRUE (rig.hub.playComputerKey ('V'));
    EXPECT_EQ (rig.sent(), std::vector<Bytes> ({ { 0x94, 53, 100 } }));
}

TEST_F (PlayerTest, AKeyEndsTheNoteItSentWhateverBaseAndChannelDidSince)
{
    rig.keyDown ('z');
    rig.hub.playComputerKey ('z');
    rig.hub.playComputerKey ('p');   // octave up: base 60
    rig.hub.setMidiChannel (3);
    // Calling sent() empties the record, so the check below sees only what the release sends.
    rig.sent();

    rig.keyUp ('z');
    EXPECT_TRUE (rig.hub.releaseComputerKeys());
    // The note off goes to channel 5 and note 48, as the note on did, not to channel 3 or base 60.
    EXPECT_EQ (rig.sent(), std::vector<Bytes> ({ { 0x84, 48, 0 } }));
}

TEST_F (PlayerTest, KeysReleasedTogetherEndTogether)
{
    for (auto letter : { 'z', 'c', 'b' })
    {
        rig.keyDown (letter);
        rig.hub.playComputerKey (letter);
    }
    rig.sent();
    // Clearing down lets all three keys go at once; the note offs come in the order played, and a
    // second release finds nothing and returns false.
    rig.down.clear();
    EXPECT_TRUE (rig.hub.releaseComputerKeys());
    EXPECT_EQ (rig.sent(), std::vector<Bytes> ({ { 0x84, 48, 0 }, { 0x84, 52, 0 }, { 0x84, 55, 0 } }));
    EXPECT_FALSE (rig.hub.releaseComputerKeys());
}

// The option switched off while a note key is held: the key still ends
// its note when it goes up.
TEST_F (PlayerTest, ANotePlayedBeforeTheOptionWentOffEndsWithItsKey)
{
    rig.keyDown ('z');
    rig.hub.playComputerKey ('z');
    rig.sent();
    rig.setComputerKeys (false);
    // With the option off, a release while Z is still held returns false and sends nothing.
    EXPECT_FALSE (rig.hub.releaseComputerKeys()) << "Z is still down";
    EXPECT_TRUE (rig.sent().empty());

    rig.keyUp ('z');
    EXPECT_TRUE (rig.hub.releaseComputerKeys());
    EXPECT_EQ (rig.sent(), std::vector<Bytes> ({ { 0x84, 48, 0 } }));
    EXPECT_FALSE (rig.hub.releaseComputerKeys());
}

// The message tells the velocity the synthesizer gets, also for a stored
// velocity no note on can carry.
TEST_F (PlayerTest, TheMessageShowsTheVelocitySent)
{
    // A stored 0 is sent as 1, since a MIDI note on with velocity 0 acts as a note off; other
    // values pass unchanged.
    const std::pair<int, int> cases[] = { { 0, 1 }, { 1, 1 }, { 5, 5 }, { 100, 100 }, { 127, 127 } };
    for (const auto& [stored, sent] : cases)
    {
        SCOPED_TRACE (stored);
        rig.setVelocity (stored);
        rig.hub.playComputerKey ('z');
        EXPECT_EQ (rig.sent(), std::vector<Bytes> ({ { 0x94, 48, (juce::uint8) sent } }));
        EXPECT_EQ (rig.player().getPlayerText(), "Play Chn: 5 Key: C4 Vel: " + juce::String (sent));
        // Ending the note and draining the record keeps each case's check to its own note on.
        rig.player().releaseAll();
        rig.sent();
    }
}

TEST_F (PlayerTest, ReleaseAllEndsEveryHeldNote)
{
    rig.keyDown ('z');
    rig.keyDown ('m');
    rig.hub.playComputerKey ('z');
    rig.hub.playComputerKey ('m');
    rig.sent();

    rig.player().releaseAll();
    EXPECT_EQ (rig.sent(), std::vector<Bytes> ({ { 0x84, 48, 0 }, { 0x84, 59, 0 } }));
    // A second releaseAll has nothing left to end.
    rig.player().releaseAll();
    EXPECT_TRUE (rig.sent().empty());
}

TEST_F (PlayerTest, OctaveKeys)
{
    struct Case
    {
        int base;
        char key;
        int baseAfter;
        const char* text;
    };
    // Octave keys step by 12 and stop at 0 and 120. The text shows the new base / 12 - 2, so 60
    // gives Octave 3 and 0 gives Octave -2.
    const Case cases[] = {
        { 48, 'p', 60, "Octave 3" }, { 108, 'p', 120, "Octave 8" }, { 120, 'p', 120, "Octave 8" },
        { 48, 'o', 36, "Octave 1" }, { 0, 'o', 0, "Octave -2" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.base) + c.key);
        rig.setBaseNote (c.base);
        EXPECT_TRUE (rig.hub.playComputerKey (c.key));
        EXPECT_EQ (rig.hub.getSettingsByte (221), c.baseAfter);
        EXPECT_EQ (rig.player().getPlayerText(), c.text);
        // Each octave key, even one that changes nothing at a limit, yields the single code
        // 0x52200000.
        EXPECT_EQ (rig.codes(), std::vector<MessageCode::Word> ({ 0x52200000 }));
    }
}

TEST_F (PlayerTest, VelocityKeys)
{
    struct Case
    {
        int velocity;
        char key;
        int velocityAfter;
    };
    // Velocity keys step by 5, and a step that would go below 0 or above 126 is not taken: 3 stays
    // at 3 and 5 reaches 0, while 121 reaches 126 and 122 stays.
    const Case cases[] = { { 100, 'u', 95 }, { 100, 'i', 105 }, { 3, 'u', 3 }, { 5, 'u', 0 }, { 121, 'i', 126 }, { 122, 'i', 122 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.velocity) + c.key);
        rig.setVelocity (c.velocity);
        EXPECT_TRUE (rig.hub.playComputerKey (c.key));
        EXPECT_EQ (rig.hub.getSettingsByte (222), c.velocityAfter);
        EXPECT_EQ (rig.player().getPlayerText(), "Note Velocity: " + juce::String (c.velocityAfter));
        EXPECT_EQ (rig.codes(), std::vector<MessageCode::Word> ({ 0x52100000 }));
    }
}

TEST_F (PlayerTest, NoNoteAbove127IsSent)
{
    rig.setBaseNote (120);
    // From base 120, B is 127, H would be 128 and M would be 131; H and M are still handled but
    // send nothing.
    EXPECT_TRUE (rig.hub.playComputerKey ('b'));   // 127
    EXPECT_TRUE (rig.hub.playComputerKey ('h'));   // 128: a player key that plays nothing
    EXPECT_TRUE (rig.hub.playComputerKey ('m'));
    EXPECT_EQ (rig.sent(), std::vector<Bytes> ({ { 0x94, 127, 100 } }));
}

TEST_F (PlayerTest, TheAtSignEndsEveryNote)
{
    rig.hub.setMidiChannel (2);
    EXPECT_TRUE (rig.hub.playComputerKey ('@'));
    const auto sent = rig.sent();
    // On channel 2 the @ key sends note off 0x81 for every note from 0 to 127 in turn.
    ASSERT_EQ (sent.size(), 128u);
    EXPECT_EQ (sent.front(), Bytes ({ 0x81, 0, 0 }));
    EXPECT_EQ (sent.back(), Bytes ({ 0x81, 127, 0 }));
}

TEST_F (PlayerTest, OtherCharactersAreNotPlayerKeys)
{
    // None of these values is a player key, so none may send a message or a code.
    for (int c : std::initializer_list<int> { 'a', 'q', ' ', '1', 'z' + 32, 0 })
        EXPECT_FALSE (rig.hub.playComputerKey (c)) << c;
    EXPECT_TRUE (rig.sent().empty());
    EXPECT_TRUE (rig.codes().empty());
}

TEST (NoteName, IsTheNameAndTheOctaveNumber)
{
    // The octave number is note / 12, so note 11 is B0 and note 127 is G10.
    EXPECT_EQ (noteNameWithOctave (60), "C5");
    EXPECT_EQ (noteNameWithOctave (48), "C4");
    EXPECT_EQ (noteNameWithOctave (61), "C#5");
    EXPECT_EQ (noteNameWithOctave (11), "B0");
    EXPECT_EQ (noteNameWithOctave (127), "G10");
}
