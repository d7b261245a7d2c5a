/*
 * Tests the program search overlay (ContainerClass) and its ProgramSearchModel over the 400
 * program locations. The list pairs each name with its four-digit location and sorts it without
 * regard to case. Alt-letters narrow the matches by prefix, and the arrows step through them.
 * Right loads the shown program and Return loads and closes. Shift-keys go to the computer key
 * player while note play is on. Other tests cover the key-to-text table, names of arbitrary bytes,
 * and notes ending when the search loses the keys. Each SearchRig names every slot, opens the
 * search and discards setup MIDI before a case runs.
 */
#include "NotePlayOnChannel5.h"
#include "WidgetTestSupport.h"

#include "support/SynthRig.h"
#include "synth/ComputerKeyPlayer.h"
#include "ui/frame/ProgramSearch.h"
#include "ui/frame/ProgramSearchKeys.h"

#include <gtest/gtest.h>

namespace
{
using juce::KeyPress;
using juce::ModifierKeys;

// Every slot named "Zz" + its location, then the names a case needs.
void nameAllSlots (MidiCntrState& hub, const std::vector<std::pair<int, const char*>>& names)
{
    // The names are written while the program lock is held.
    const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
    // Location l is group l / 40, slot l % 40. The "Zz" names start with a letter no case types,
    // and they sort after all of kNames.
    for (int location = 0; location < 400; ++location)
        hub.getGroup (location / 40)->setProgramName (location % 40, "Zz" + juce::String (location));
    for (const auto& [location, name] : names)
        hub.getGroup (location / 40)->setProgramName (location % 40, name);
}

// Key presses carry no text character, only the key code and modifiers.
KeyPress alt (int key) { return KeyPress (key, ModifierKeys::altModifier, 0); }
KeyPress shift (int key) { return KeyPress (key, ModifierKeys::shiftModifier, 0); }
KeyPress plain (int key) { return KeyPress (key); }

// The search over a 1000 x 644 editor, opened as the frame opens it.
struct SearchRig : ProcessorRig
{
    explicit SearchRig (const std::vector<std::pair<int, const char*>>& names)
    {
        nameAllSlots (hub, names);
        search.setBounds (0, 0, 1000, 644);
        search.open();
        // Discards what the synth got during setup, so later checks see only messages the test
        // caused.
        synth.takeReceived();
    }

    void type (const char* letters)
    {
        for (const char* c = letters; *c != 0; ++c)
            EXPECT_TRUE (search.keyPressed (alt (*c)));
    }

    juce::String text() { return search.getTextField().getText(); }
    juce::String number() { return search.getNumberField().getText(); }

    ContainerClass search { processor };
    // Counts change messages from search; the tests read it as the number of closes.
    ChangeCounter closes { search };
};

// Location 250 is group 6, slot 10, and location 77 is group 1, slot 37.
const std::vector<std::pair<int, const char*>> kNames = {
    { 12, "Bass" },       { 3, "bAnjo" },       { 250, "BALLAD" },   { 399, "Brass" },
    { 77, "bass" },       { 5, "Bass Deep" },   { 100, "Strings" },
};
} // namespace

TEST (ProgramSearch, ListHoldsEveryProgramSortedWithoutRegardToCase)
{
    ProcessorRig rig;
    nameAllSlots (rig.hub, kNames);
    const auto list = ProgramSearchModel::buildProgramList (rig.hub);
    // The list has one entry per location, the name followed by the location padded to four
    // digits.
    ASSERT_EQ (list.size(), 400);
    EXPECT_EQ (list[0], "BALLAD0250");
    EXPECT_EQ (list[1], "bAnjo0003");
    // a blank sorts before the digits; equal names in location order
    EXPECT_EQ (list[2], "Bass Deep0005");
    EXPECT_EQ (list[3], "Bass0012");
    EXPECT_EQ (list[4], "bass0077");
    EXPECT_EQ (list[5], "Brass0399");
}

TEST (ProgramSearch, TypingMatchesByPrefixInEitherCaseAndTakesTheStoredCapitals)
{
    struct Case
    {
        const char* typed;
        const char* text;       // the text field afterwards
        const char* number;     // the number field
        int matches;
    };
    const Case cases[] = {
        { "ba", "BA", "250", 5 },          // BALLAD, bAnjo, Bass Deep, Bass, bass; not Brass
        { "bas", "Bas", "005", 3 },
        { "bass001", "Bass001", "012", 1 },   // the four digits follow the name
        { "bass ", "Bass", "005", 3 },      // the space bar types nothing
        { "STR", "Str", "100", 1 },
        { "q", "", "", 0 },                 // no match clears both fields
        { "bax", "", "", 0 },
    };
    for (const auto& c : cases)
    {
        SearchRig rig (kNames);
        rig.type (c.typed);
        EXPECT_EQ (rig.text(), c.text) << c.typed;
        EXPECT_EQ (rig.number(), c.number) << c.typed;
        EXPECT_EQ (rig.search.getModel().getMatches().size(), c.matches) << c.typed;
    }
}

TEST (ProgramSearch, AfterANoMatchTypingStartsAfresh)
{
    SearchRig rig (kNames);
    // After q matched nothing, the typed text is empty again, so "s" alone matches Strings.
    rig.type ("bq");
    EXPECT_EQ (rig.text(), "");
    rig.type ("s");
    EXPECT_EQ (rig.text(), "S");
    EXPECT_EQ (rig.number(), "100");
}

TEST (ProgramSearch, ArrowsMoveThroughTheMatchesAndTypingContinuesFromTheName)
{
    SearchRig rig (kNames);
    // The three matches are in list order: Bass Deep, Bass, bass.
    rig.type ("bas");   // Bass Deep 005, Bass 012, bass 077

    EXPECT_TRUE (rig.search.keyPressed (plain (KeyPress::downKey)));
    EXPECT_EQ (rig.text(), "Bass");
    EXPECT_EQ (rig.number(), "012");
    rig.search.keyPressed (plain (KeyPress::downKey));
    // Down at the last match stays at index 2.
    rig.search.keyPressed (plain (KeyPress::downKey));   // past the last: stays
    EXPECT_EQ (rig.text(), "bass");
    EXPECT_EQ (rig.number(), "077");
    EXPECT_EQ (rig.search.getModel().getCurrentMatch(), 2);
    rig.search.keyPressed (plain (KeyPress::upKey));
    EXPECT_EQ (rig.text(), "Bass");
    EXPECT_EQ (rig.search.getModel().getCurrentMatch(), 1);

    // a letter goes on from the whole name
    rig.type ("0");
    EXPECT_EQ (rig.text(), "Bass0");
    EXPECT_EQ (rig.number(), "012");
    EXPECT_EQ (rig.search.getModel().getMatches().size(), 2);
    EXPECT_EQ (rig.search.getModel().getCurrentMatch(), 0);

    // Backspace takes the last letter away and matches again
    EXPECT_TRUE (rig.search.keyPressed (plain (KeyPress::backspaceKey)));
    EXPECT_EQ (rig.text(), "Bass");
    EXPECT_EQ (rig.number(), "005");
}

TEST (ProgramSearch, UpAndDownWithASingleMatchDoNothing)
{
    SearchRig rig (kNames);
    rig.type ("str");
    for (const int key : { KeyPress::downKey, KeyPress::upKey })
    {
        // Both keys are consumed even though there is no other match to move to.
        EXPECT_TRUE (rig.search.keyPressed (plain (key)));
        EXPECT_EQ (rig.text(), "Str");
        EXPECT_EQ (rig.number(), "100");
    }
}

TEST (ProgramSearch, RightLoadsTheShownProgramAndStaysOpenReturnLoadsAndCloses)
{
    SearchRig rig (kNames);
    rig.type ("bal");
    EXPECT_TRUE (rig.search.keyPressed (plain (KeyPress::rightKey)));
    ASSERT_TRUE (rig.settle());
    // BALLAD sits at location 250, which is group 6, slot 10.
    EXPECT_EQ (rig.hub.getCurrentGroup(), 6);
    EXPECT_EQ (rig.hub.getCurrentSlot(), 10);
    EXPECT_EQ (rig.hub.getEditBuffer(), rig.hub.getGroupSlot (6, 10));
    // bank select 6, then program change 10, on channel 1
    EXPECT_EQ (rig.synth.takeReceived(), (std::vector<Bytes> { { 0xB0, 32, 6 }, { 0xC0, 10 } }));
    EXPECT_EQ (rig.closes.count(), 0);

    SearchRig other (kNames);
    other.type ("bas");
    other.search.keyPressed (plain (KeyPress::downKey));
    other.search.keyPressed (plain (KeyPress::downKey));
    EXPECT_TRUE (other.search.keyPressed (plain (KeyPress::returnKey)));
    ASSERT_TRUE (other.settle());
    // After two downs from "bas" the shown match is bass at location 77.
    EXPECT_EQ (other.hub.getCurrentLocation(), 77);
    EXPECT_EQ (other.closes.count(), 1);
}

TEST (ProgramSearch, ReturnOrRightWithNothingTypedSelectsNothing)
{
    SearchRig rig (kNames);
    // 2 * 40 + 3 = 83. The queue is drained so that only codes caused by the keys would remain.
    rig.hub.setCurrentLocation (2, 3);
    rig.hub.getMessageCodeQueue().drain();
    EXPECT_TRUE (rig.search.keyPressed (plain (KeyPress::rightKey)));
    EXPECT_TRUE (rig.search.keyPressed (plain (KeyPress::returnKey)));
    ASSERT_TRUE (rig.settle());
    EXPECT_EQ (rig.hub.getCurrentLocation(), 83);
    EXPECT_TRUE (rig.synth.takeReceived().empty());
    EXPECT_TRUE (rig.hub.getMessageCodeQueue().drain().empty());
    EXPECT_EQ (rig.closes.count(), 1);   // Return still closes
}

TEST (ProgramSearch, KeysThatCloseAndKeysThatGoOnToTheEditor)
{
    struct Case
    {
        KeyPress key;
        bool used;
        int closes;
    };
    const Case cases[] = {
        { plain (KeyPress::escapeKey), true, 1 },
        { plain (KeyPress::tabKey), true, 0 },
        { plain (KeyPress::leftKey), true, 0 },
        { plain (KeyPress::insertKey), false, 0 },
        { plain ('B'), false, 0 },                               // a letter without Alt
        { KeyPress ('B', ModifierKeys::ctrlModifier, 0), false, 0 },
        { shift ('B'), false, 0 },                               // note play is off
        { plain (KeyPress::F5Key), false, 0 },
    };
    for (const auto& c : cases)
    {
        SearchRig rig (kNames);
        EXPECT_EQ (rig.search.keyPressed (c.key), c.used) << c.key.getTextDescription();
        EXPECT_EQ (rig.closes.count(), c.closes) << c.key.getTextDescription();
        EXPECT_EQ (rig.text(), "");
    }
}

TEST (ProgramSearch, AClickOnTheOverlayClosesWithoutLoading)
{
    SearchRig rig (kNames);
    rig.type ("bal");
    // (40, 600) lies on the overlay. The click closes it, and the current location stays at 0 with
    // no MIDI sent.
    rig.search.mouseDown (mouseAt (rig.search, 40, 600));
    EXPECT_EQ (rig.closes.count(), 1);
    ASSERT_TRUE (rig.settle());
    EXPECT_EQ (rig.hub.getCurrentLocation(), 0);
    EXPECT_TRUE (rig.synth.takeReceived().empty());
}

TEST (ProgramSearch, ShiftKeysPlayNotesWhileNotePlayIsOn)
{
    SearchRig rig (kNames);
    playNotesOnChannel5 (rig.hub);
    bool zDown = true;
    // Only z reports as held, and only while zDown is true.
    rig.hub.getComputerKeyPlayer().setKeyDownQuery ([&] (char letter) { return letter == 'z' && zDown; });

    EXPECT_TRUE (rig.search.keyPressed (shift ('Z')));
    EXPECT_FALSE (rig.search.keyPressed (shift ('1')));   // not a key of the player
    ASSERT_TRUE (rig.settle());
    // This is a note-on on channel 5, note 48, velocity 100. Shift+1 is not a player key and is
    // not consumed.
    EXPECT_EQ (rig.synth.takeReceived(), (std::vector<Bytes> { { 0x94, 48, 100 } }));
    EXPECT_EQ (rig.text(), "");   // nothing typed

    // the key goes up: its note ends
    EXPECT_FALSE (rig.search.keyStateChanged (false));
    zDown = false;
    EXPECT_TRUE (rig.search.keyStateChanged (false));
    ASSERT_TRUE (rig.settle());
    ASSERT_EQ (rig.synth.takeReceived().size(), 1u);

    // Shift+Space reaches the player as its all-notes-off key
    EXPECT_TRUE (rig.search.keyPressed (shift (KeyPress::spaceKey)));
    ASSERT_TRUE (rig.settle());
    // Shift+Space sends 128 messages.
    EXPECT_EQ (rig.synth.takeReceived().size(), 128u);

    // with note play off the same keys go on to the editor
    rig.hub.setSettingsByte (220, 0);
    EXPECT_FALSE (rig.search.keyPressed (shift ('Z')));
    ASSERT_TRUE (rig.settle());
    EXPECT_TRUE (rig.synth.takeReceived().empty());
}

TEST (ProgramSearch, KeyTexts)
{
    struct Case
    {
        int key;
        bool shift;
        const char* text;
    };
    // Letters give lower case with or without Shift. Shifted digits and punctuation give the
    // symbols listed here. Space and F3 give no text.
    const Case cases[] = {
        { 'A', false, "a" }, { 'A', true, "a" }, { 'q', false, "q" }, { '1', false, "1" }, { '1', true, "!" },
        { '0', true, ")" }, { '9', true, "(" }, { KeyPress::numberPad7, false, "7" }, { '`', true, "~" },
        { ',', true, "<" }, { '.', false, "." }, { '/', true, "?" }, { '[', true, "{" }, { ']', false, "]" },
        { '\\', false, "" }, { '\\', true, "|" }, { '=', false, "=" }, { '=', true, "+" }, { ';', true, ":" },
        { '\'', false, "'" }, { '\'', true, "\"" }, { '-', true, "-" }, { KeyPress::spaceKey, false, "" },
        { KeyPress::F3Key, false, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (searchKeyText (c.key, c.shift), c.text) << c.key << (c.shift ? " shift" : "");
}

// Names of any bytes: unprintable, empty, all blanks, duplicates, high bytes.
TEST (ProgramSearch, FourHundredNamesOfAnyBytes)
{
    ProcessorRig rig;
    // A fixed seed makes the random names the same on every run.
    juce::Random random (11);
    {
        const MidiCntrState::ProgramLock::ScopedLockType sl (rig.hub.getProgramLock());
        for (int location = 0; location < 400; ++location)
        {
            auto record = rig.hub.getGroup (location / 40)->getSlot (location % 40);
            for (int i = 0; i < 16; ++i)
            {
                // Name bytes are 65 to 80 of a record. Location % 4 picks random bytes, blanks,
                // zeros or a repeated "Dup".
                const int kind = location % 4;
                record[(size_t) (65 + i)] = (juce::uint8) (kind == 0 ? random.nextInt (256)   // anything
                                                           : kind == 1 ? 32                    // all blanks
                                                           : kind == 2 ? 0                     // empty
                                                                       : "Dup"[i % 3]);        // duplicates
            }
            rig.hub.getGroup (location / 40)->writeSlot (location % 40, record);
        }
    }

    ContainerClass search (rig.processor);
    search.setBounds (0, 0, 1000, 644);
    search.open();
    const auto list = ProgramSearchModel::buildProgramList (rig.hub);
    ASSERT_EQ (list.size(), 400);
    for (const auto& entry : list)
        EXPECT_GE (ProgramSearchModel::numberOf (entry).getIntValue(), 0);

    // every key the search can type, with and without Shift, each followed
    // by an arrow; the matches are always those a plain scan finds
    const auto& model = search.getModel();
    for (int key = 32; key < 128; ++key)
        for (const bool withShift : { false, true })
        {
            // The expected text is the typed text before this key plus the key's text, in lower
            // case, so it can be compared with the model.
            const auto wanted = (model.getTypedText() + searchKeyText (key, withShift)).toLowerCase();
            search.keyPressed (KeyPress (key, withShift ? (ModifierKeys::altModifier | ModifierKeys::shiftModifier)
                                                        : ModifierKeys::altModifier, 0));
            juce::StringArray expected;
            for (const auto& entry : list)
                if (wanted.isNotEmpty() && entry.substring (0, wanted.length()).toLowerCase() == wanted)
                    expected.add (entry);
            EXPECT_EQ (model.getMatches(), expected) << key;
            // The model's typed text is empty exactly when nothing matches, as after a miss.
            EXPECT_EQ (model.getTypedText().isEmpty(), expected.isEmpty()) << key;

            // The arrow alternates by key parity. The snapshot paints the overlay with whatever
            // names the matches now show.
            search.keyPressed (plain (key % 2 == 0 ? KeyPress::downKey : KeyPress::upKey));
            search.createComponentSnapshot (search.getLocalBounds());
        }
    search.keyPressed (plain (KeyPress::returnKey));
    ASSERT_TRUE (rig.settle());
    // Return loads a location in range even after the random names.
    EXPECT_TRUE (juce::isPositiveAndBelow (rig.hub.getCurrentLocation(), 400));
}

// Key releases go to whoever has the keys: a note played in the search ends
// when the search loses them, or closes, with its key still down.
TEST (ProgramSearch, ANotePlayedHereEndsWhenTheSearchLosesTheKeysOrCloses)
{
    SearchRig rig (kNames);
    playNotesOnChannel5 (rig.hub);
    // Every key reports as held, so only focus loss or closing can end the note.
    rig.hub.getComputerKeyPlayer().setKeyDownQuery ([] (char) { return true; });

    EXPECT_TRUE (rig.search.keyPressed (shift ('Z')));
    ASSERT_TRUE (rig.settle());
    EXPECT_EQ (rig.synth.takeReceived(), (std::vector<Bytes> { { 0x94, 48, 100 } }));
    rig.search.focusLost (juce::Component::focusChangedDirectly);
    ASSERT_TRUE (rig.settle());
    // Losing focus sends the note-off (0x84) for note 48, although the key is still held.
    EXPECT_EQ (rig.synth.takeReceived(), (std::vector<Bytes> { { 0x84, 48, 0 } }));

    auto closing = std::make_unique<ContainerClass> (rig.processor);
    closing->setBounds (0, 0, 1000, 644);
    closing->open();
    EXPECT_TRUE (closing->keyPressed (shift ('X')));
    // Destroying the open search ends note 50, which it had started.
    closing.reset();
    ASSERT_TRUE (rig.settle());
    EXPECT_EQ (rig.synth.takeReceived(), (std::vector<Bytes> { { 0x94, 50, 100 }, { 0x84, 50, 0 } }));
}
