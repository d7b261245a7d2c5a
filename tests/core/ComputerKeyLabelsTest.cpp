// The MIDI setup page's picture of the computer keys says what each key
// really does: U lowers the velocity, I raises it, O lowers the octave and
// P raises it.

#include "resources/PanelPictures.h"
#include "synth/ComputerKeyMap.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

TEST (ComputerKeyLabels, EachPictureKeyShowsItsRealAction)
{
    const std::map<char, std::string> expected {
        { 'Z', "C" }, { 'S', "C#" }, { 'X', "D" }, { 'D', "D#" }, { 'C', "E" }, { 'V', "F" },
        { 'G', "F#" }, { 'B', "G" }, { 'H', "G#" }, { 'N', "A" }, { 'J', "A#" }, { 'M', "B" },
        { 'U', "Vel-" }, { 'I', "Vel+" }, { 'O', "Oct-" }, { 'P', "Oct+" },
    };

    std::map<char, std::string> shown;
    for (const auto& box : PictureLayout::computerKeys)
    {
        const auto* key = ComputerKeyMap::findPlayerKey (box.key);
        ASSERT_NE (key, nullptr) << box.key;
        EXPECT_EQ (ComputerKeyMap::capLetter (*key), box.key);
        shown[box.key] = key->label;
    }
    EXPECT_EQ (shown, expected);
}
