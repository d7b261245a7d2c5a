/*
 * Names a group for the buttons and menus with one numbering rule and three pairs of words.
 */
#include "library/GroupNames.h"

#include "synth/ProgramRecord.h"

namespace
{
constexpr int kUserGroups = 5;

// "<user word> n" or "<factory word> n", n counting from 1 in each half.
juce::String numbered (int group, const char* userWord, const char* factoryWord)
{
    // A group out of range gives an empty string instead of a number.
    if (! juce::isPositiveAndBelow (group, kNumGroups))
        return {};
    // Factory groups count again from 1: group 7 gives 7 - 5 + 1 = 3, so the button reads "GROUP F
    // 3".
    return group < kUserGroups ? juce::String (userWord) + juce::String (group + 1)
                               : juce::String (factoryWord) + juce::String (group - kUserGroups + 1);
}
} // namespace

namespace GroupNames
{
juce::String buttonText (int group) { return numbered (group, "GROUP U ", "GROUP F "); }
juce::String fileMenuName (int group) { return numbered (group, " User ", " Factory "); }
juce::String transferMenuName (int group) { return numbered (group, "User Group ", "Factory Group "); }
}
