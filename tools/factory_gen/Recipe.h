#pragma once

#include <vector>

// A factory program as a recipe: a kind of sound whose base settings the
// entry's own settings change, and the program's name.
struct Setting
{
    int byte;
    int value;
};

enum class Kind
{
    Bass, Lead, Pad, Brass, Keys, Strings, Organ, Sync, Bell, Pluck, Fx, Chord,
};

struct Recipe
{
    const char* name;
    Kind kind;
    std::vector<Setting> settings;
};

// Settings every program starts from.
const std::vector<Setting>& commonSettings();
// What a kind changes on top of the common settings.
const std::vector<Setting>& kindSettings (Kind kind);
// The 200 factory programs, group 0 first, forty to a group.
const std::vector<Recipe>& factoryRecipes();
