#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes the image as a C++ source defining korvexFactoryImage and
// korvexFactoryImageSize. False when the file cannot be written.
bool writeImageSource (const std::string& path, const std::vector<std::uint8_t>& image);
