#pragma once

#include "Recipe.h"

#include "synth/ProgramRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// The record a recipe describes: common settings, then the kind's, then the
// entry's own; the name padded with blanks; everything else 0.
ProgramRecord buildRecord (const Recipe& recipe);

// Problems that would make the image unusable (wrong count, a value outside
// its parameter's range, a bad or repeated name); empty when all is well.
std::vector<std::string> checkRecipes (const std::vector<Recipe>& recipes);

// "Ruziz05 Data>", the records in order, "<Ruziz05 Data".
std::vector<std::uint8_t> buildImage (const std::vector<Recipe>& recipes);
