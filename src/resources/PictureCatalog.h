#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// Every picture of the program is drawn by its own code, once, and kept in
// the framework's image cache under a key of its own, so that every user of
// a picture shares one image.
struct PictureEntry
{
    const char* name;                 // what the picture is, for the sheet and the tests
    int width;
    int height;
    juce::Image (*get)();             // the cached picture
};

// Draws `paint` into a new image of the given size the first time, then
// returns the cached one. `key` must be unique per picture.
juce::Image cachedPicture (const char* key, int width, int height, void (*paint) (juce::Graphics&, int width, int height));

// All pictures, for the picture sheet and the size test.
std::vector<PictureEntry> allPictures();

// The catalogue's parts, one per group of pictures (each in its own file).
std::vector<PictureEntry> panelAndKeyboardPictureEntries();   // resources/
std::vector<PictureEntry> widgetPictureEntries();             // ui/controls/
