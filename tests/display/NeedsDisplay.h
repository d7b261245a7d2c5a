#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cstdlib>

// The tests here show windows. The suite runs them under a virtual display
// (xvfb-run sets DISPLAY); run where no display is named at all, they skip.
// A display that was named but did not come up is a failure, never a skip:
// the tests would prove nothing.
namespace NeedsDisplay
{
inline bool isNamed()
{
    const char* name = std::getenv ("DISPLAY");
    return name != nullptr && *name != '\0';
}

inline bool isUp()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}
} // namespace NeedsDisplay

// At the start of a test's body or of its fixture's SetUp (a SetUp that
// builds on another's checks IsSkipped() after it).
#define SKIP_WITHOUT_DISPLAY()                                                                  \
    do                                                                                          \
    {                                                                                           \
        if (! NeedsDisplay::isNamed())                                                          \
            GTEST_SKIP() << "no display is named (DISPLAY): this test shows windows";           \
        ASSERT_TRUE (NeedsDisplay::isUp()) << "DISPLAY is named but no display came up";        \
    } while (false)
