#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
// The framework's message manager for the whole run, with no display needed;
// the plug-in's folders point at a scratch folder so no test touches $HOME.
class JuceEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        initialiser = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
        scratch = std::make_unique<ScratchFolder>();
        scratch->pointPlatformFoldersHere();
    }

    void TearDown() override
    {
        scratch.reset();
        initialiser.reset();
    }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> initialiser;
    std::unique_ptr<ScratchFolder> scratch;
};
} // namespace

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    ::testing::AddGlobalTestEnvironment (new JuceEnvironment());
    return RUN_ALL_TESTS();
}
