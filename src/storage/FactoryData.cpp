/*
 * Gives access to the factory image linked into the module, whole or by group.
 */
#include "storage/FactoryData.h"

#include "synth/ProgramRecord.h"

extern "C" const unsigned char korvexFactoryImage[];
extern "C" const int korvexFactoryImageSize;

static_assert (FactoryData::kImageSize == 2 * FactoryData::kTagBytes + FactoryData::kNumGroups * kGroupBytes);

namespace FactoryData
{
const std::uint8_t* image()
{
    return korvexFactoryImage;
}

const std::uint8_t* group (int k)
{
    // An index outside 0-4 gives group 0, never a pointer past the image.
    if (k < 0 || k >= kNumGroups)
        k = 0;
    return korvexFactoryImage + kTagBytes + k * kGroupBytes;
}
}
