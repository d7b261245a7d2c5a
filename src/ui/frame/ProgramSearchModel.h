#pragma once

#include <juce_core/juce_core.h>

class MidiCntrState;

// What the program search knows, without anything on screen: the list of
// all programs, the text typed so far, the programs that begin with it and
// which of them is current.
//
// An entry is a program's name (trailing blanks removed) followed at once by
// its location group * 40 + slot in four digits: "Bass0012". Its name part is
// all but the last four characters, its number the last three.
class ProgramSearchModel
{
public:
    ProgramSearchModel() = default;

    // One entry per program of the ten groups, sorted without regard to case.
    static juce::StringArray buildProgramList (const MidiCntrState& hub);
    static juce::String entryFor (const juce::String& name, int location);
    static juce::String namePartOf (const juce::String& entry);
    static juce::String numberOf (const juce::String& entry);

    void setPrograms (juce::StringArray sortedEntries);

    // Typing: the text grows or shrinks by one character and is matched again.
    void type (const juce::String& text);
    void removeLastCharacter();

    // Up (-1) and Down (+1) through the matches.
    void move (int delta);

    const juce::String& getTypedText() const { return typedText; }
    const juce::String& getNumberText() const { return numberText; }
    const juce::StringArray& getMatches() const { return matches; }
    int getCurrentMatch() const { return currentMatch; }

    // The location the number field names; -1 while it is empty.
    int getShownLocation() const;

private:
    void match();

    juce::StringArray programs;
    juce::StringArray matches;
    juce::String typedText;
    juce::String numberText;
    int currentMatch = 0;
};
