/*
 * Holds the sorted program entries and narrows them to those whose beginning equals the typed
 * text, ignoring case. type and removeLastCharacter change the text and call match, which
 * recomputes the matches and resets the current one. move steps through the matches, showing the
 * current one's whole name and number. Until setPrograms is called, nothing matches.
 */
#include "ui/frame/ProgramSearchModel.h"

#include "synth/MidiCntrState.h"

namespace
{
constexpr int kDigits = 4;
constexpr int kNumberDigits = 3;
} // namespace

juce::String ProgramSearchModel::entryFor (const juce::String& name, int location)
{
    return name + juce::String (location).paddedLeft ('0', kDigits);
}

juce::String ProgramSearchModel::namePartOf (const juce::String& entry)
{
    return entry.dropLastCharacters (kDigits);
}

juce::String ProgramSearchModel::numberOf (const juce::String& entry)
{
    // Three of the four digits: "0012" gives "012", which getShownLocation reads as 12.
    return entry.getLastCharacters (kNumberDigits);
}

juce::StringArray ProgramSearchModel::buildProgramList (const MidiCntrState& hub)
{
    juce::StringArray list;
    list.ensureStorageAllocated (kNumLocations);
    // The lock is held over every read, so all the names come from one state of the groups.
    const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
    for (int location = 0; location < kNumLocations; ++location)
    {
        const auto* group = hub.getGroup (location / kSlotsPerGroup);
        // A missing group gives its programs an empty name, so their entries are just the digits.
        const auto name = group != nullptr ? group->getProgramName (location % kSlotsPerGroup) : juce::String();
        list.add (entryFor (name, location));
    }
    list.sort (true);
    return list;
}

void ProgramSearchModel::setPrograms (juce::StringArray sortedEntries)
{
    programs = std::move (sortedEntries);
    match();
}

void ProgramSearchModel::type (const juce::String& text)
{
    typedText += text;
    match();
}

void ProgramSearchModel::removeLastCharacter()
{
    typedText = typedText.dropLastCharacters (1);
    match();
}

void ProgramSearchModel::match()
{
    currentMatch = 0;
    matches.clear();
    if (typedText.isNotEmpty())
    {
        const auto wanted = typedText.toLowerCase();
        const int length = typedText.length();
        for (const auto& entry : programs)
            if (entry.substring (0, length).toLowerCase() == wanted)
                matches.add (entry);
    }

    if (matches.isEmpty())
    {
        // No match clears everything typed, not just the last character: a key that matches
        // nothing empties the search.
        typedText.clear();
        numberText.clear();
        return;
    }

    // The typed beginning takes the capitals of the first name it matches.
    typedText = matches[0].substring (0, typedText.length());
    numberText = numberOf (matches[0]);
}

void ProgramSearchModel::move (int delta)
{
    const int wanted = currentMatch + delta;
    // With fewer than two matches, or Up from the first, the current match goes back to the first
    // without changing the shown text.
    if (matches.size() < 2 || wanted < 0)
    {
        currentMatch = 0;
        return;
    }
    if (wanted >= matches.size())
    {
        currentMatch = matches.size() - 1;
        return;
    }

    currentMatch = wanted;
    typedText = namePartOf (matches[currentMatch]);
    numberText = numberOf (matches[currentMatch]);
}

int ProgramSearchModel::getShownLocation() const
{
    return numberText.isEmpty() ? -1 : numberText.getIntValue();
}
