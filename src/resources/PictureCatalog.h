#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

// Every picture of the program is drawn by its own code, once, and kept in
// the framework's image cache under a key of its own, so that every user of
// a picture shares one image.
struct PictureEntry
{
    const char* name;                 // what the picture is, for the sheet and the tests
    juce::Image (*get)();             // the cached picture
};

using PicturePainter = std::function<void (juce::Graphics&, int width, int height)>;

// Draws `paint` into a new image of the given size the first time, then
// returns the cached one. `key` must be unique per picture.
juce::Image cachedPicture (const juce::String& key, int width, int height, const PicturePainter& paint);

// The same picture drawn for a scale: an image of width x height times
// `scale` (rounded), `paint` drawing in unscaled units. Each scale is cached
// apart; scale 1 is the picture cachedPicture gives.
juce::Image cachedPicture (const juce::String& key, int width, int height, float scale, const PicturePainter& paint);

// All pictures, for the picture sheet and the tests.
std::vector<PictureEntry> allPictures();

// The catalogue's parts, one per group of pictures (each in its own file).
std::vector<PictureEntry> panelAndKeyboardPictureEntries();   // resources/
std::vector<PictureEntry> widgetPictureEntries();             // ui/controls/
