/*
 * Words the changes another instance overtook: none gives empty text, several give only their
 * count, and one names the program, what was tried here and what the other instance did first.
 */
#include "library/NotMadeMessage.h"

namespace
{
juce::String nameOf (const ProgramRecord& record)
{
    const ProgramRecordBlock block (record.data(), record.size());
    return recordBlockGetName (block, 0).trimEnd();
}
} // namespace

juce::String notMadeMessage (const std::vector<ChangeNotMade>& notMade)
{
    if (notMade.empty())
        return {};
    if (notMade.size() > 1)
        return "Not changed: " + juce::String ((int) notMade.size()) + " programs another instance renamed or deleted first.";

    const auto& change = notMade.front();
    // removedHere picks the change tried here; a negative renamedTo means the other instance
    // deleted the program.
    return (change.removedHere ? "Not deleted: another instance " : "Not renamed: another instance ")
           + juce::String (change.renamedTo < 0 ? "deleted " : "renamed ") + nameOf (change.record) + " first.";
}
