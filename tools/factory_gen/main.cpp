// Writes the built-in factory programs as a C++ source file:
// "Ruziz05 Data>", five groups of forty 128-byte programs, "<Ruziz05 Data".
// Fails, and so fails the build, when a program is out of range or misnamed.
#include "ImageBuilder.h"
#include "SourceWriter.h"

#include <cstdio>

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: factory_gen OUTPUT.cpp\n");
        return 2;
    }

    const auto& recipes = factoryRecipes();
    const auto problems = checkRecipes (recipes);
    for (const auto& problem : problems)
        std::fprintf (stderr, "factory_gen: %s\n", problem.c_str());
    if (! problems.empty())
        return 1;

    if (! writeImageSource (argv[1], buildImage (recipes)))
    {
        std::fprintf (stderr, "factory_gen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
