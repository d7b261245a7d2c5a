/*
 * Turns factory program recipes into program records and joins them into one byte image between an
 * opening tag and a closing tag. Each record is built in layers: the common settings first, then
 * the kind's settings, then the recipe's own settings. A later list therefore overrides an earlier
 * one for the same byte, and the name is written last. checkRecipes checks the count, the names,
 * and every setting's byte and value against the parameter rows. buildImage does not call it, so
 * callers run the check first, as the generator's main does.
 */
#include "ImageBuilder.h"

#include "ProgramBytes.h"
#include "storage/FactoryData.h"
#include "synth/ParameterRows.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace
{
const char* const kOpenTag = "Ruziz05 Data>";
const char* const kCloseTag = "<Ruziz05 Data";

// Settings whose byte lies outside the record are skipped silently, and values are truncated to a
// byte.
void apply (ProgramRecord& record, const std::vector<Setting>& settings)
{
    for (const auto& s : settings)
        if (s.byte >= 0 && s.byte < (int) record.size())
            record[(size_t) s.byte] = (std::uint8_t) s.value;
}

bool isSettable (int byte)
{
    // The name and the category are not sound settings.
    return byte >= 0 && byte < 128 && ! (byte >= ProgramBytes::Name && byte < ProgramBytes::Name + ProgramBytes::kNameFieldLength)
           && byte != ProgramBytes::Category;
}

// Returns the first parameter row whose inclusive byte range covers the byte, or null when no row
// does.
const ParameterRows::ProgramRow* rowOf (int byte)
{
    for (int i = 0; i < ParameterRows::kNumProgramRows; ++i)
        if (byte >= ParameterRows::kProgramRows[i].firstByte && byte <= ParameterRows::kProgramRows[i].lastByte)
            return &ParameterRows::kProgramRows[i];
    return nullptr;
}

std::string checkName (const std::string& name)
{
    if (name.empty() || name.size() > (size_t) kNameLength)
        return "must have 1 to 16 characters";
    for (char c : name)
        if (c < 32 || c > 126)
            return "holds a character outside printable ASCII";
    // Blanks inside a name are accepted; only a leading or trailing blank is rejected.
    if (name.front() == ' ' || name.back() == ' ')
        return "begins or ends with a blank";
    return {};
}
} // namespace

ProgramRecord buildRecord (const Recipe& recipe)
{
    ProgramRecord record {};
    apply (record, commonSettings());
    apply (record, kindSettings (recipe.kind));
    apply (record, recipe.settings);

    // Done after the settings, so any setting that landed in the name field is overwritten. At
    // most kNameLength characters are copied, and the rest of the 20-byte field stays blank; a
    // 7-character name, for example, leaves 13 trailing blanks.
    std::memset (record.data() + ProgramBytes::Name, ' ', ProgramBytes::kNameFieldLength);
    std::memcpy (record.data() + ProgramBytes::Name, recipe.name,
                 std::min (std::strlen (recipe.name), (size_t) kNameLength));
    return record;
}

std::vector<std::string> checkRecipes (const std::vector<Recipe>& recipes)
{
    std::vector<std::string> problems;
    if (recipes.size() != (size_t) (FactoryData::kNumGroups * kSlotsPerGroup))
        problems.push_back ("expected 200 programs, found " + std::to_string (recipes.size()));

    std::set<std::string> names;
    for (const auto& recipe : recipes)
    {
        const std::string name = recipe.name;
        if (const auto nameProblem = checkName (name); ! nameProblem.empty())
            problems.push_back ("\"" + name + "\": name " + nameProblem);
        // A repeated name is reported once for each repeat after its first use.
        if (! names.insert (name).second)
            problems.push_back ("\"" + name + "\": name used twice");

        // The shared common and kind lists are checked for every recipe, so a bad base setting is
        // reported once per recipe that uses it.
        for (const auto* list : { &commonSettings(), &kindSettings (recipe.kind), &recipe.settings })
            for (const auto& s : *list)
            {
                const auto* row = rowOf (s.byte);
                const std::string where = "\"" + name + "\": byte " + std::to_string (s.byte);
                if (! isSettable (s.byte) || row == nullptr)
                    problems.push_back (where + " is not a sound setting");
                else if (s.value < row->minimum || s.value > row->maximum)
                    problems.push_back (where + " = " + std::to_string (s.value) + " is outside "
                                        + std::to_string (row->minimum) + "-" + std::to_string (row->maximum));
            }
    }
    return problems;
}

std::vector<std::uint8_t> buildImage (const std::vector<Recipe>& recipes)
{
    // The tag bytes are copied without the string terminator.
    std::vector<std::uint8_t> image (kOpenTag, kOpenTag + std::strlen (kOpenTag));
    for (const auto& recipe : recipes)
    {
        const ProgramRecord record = buildRecord (recipe);
        image.insert (image.end(), record.begin(), record.end());
    }
    image.insert (image.end(), kCloseTag, kCloseTag + std::strlen (kCloseTag));
    return image;
}
