#pragma once

#include <juce_graphics/juce_graphics.h>

// Where the sheets for a person to look at go: $KORVEX_SHEETS_DIR, or
// sheets/ in the working directory (the build folder under ctest).
inline juce::File sheetsFolder()
{
    const auto fromEnvironment = juce::SystemStats::getEnvironmentVariable ("KORVEX_SHEETS_DIR", {});
    auto folder = fromEnvironment.isNotEmpty() ? juce::File (fromEnvironment)
                                               : juce::File::getCurrentWorkingDirectory().getChildFile ("sheets");
    folder.createDirectory();
    return folder;
}

// Writes image as a PNG over file; false when it could not.
inline bool writePng (const juce::Image& image, const juce::File& file)
{
    file.deleteFile();
    juce::FileOutputStream out (file);
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream (image, out);
}
