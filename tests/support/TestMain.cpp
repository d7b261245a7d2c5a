#include "support/ScratchFolder.h"
#include "ui/controls/DesktopDisplay.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
// The framework's message manager for the whole run, with no display needed.
class JuceEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { initialiser = std::make_unique<juce::ScopedJuceInitialiser_GUI>(); }
    void TearDown() override { initialiser.reset(); }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> initialiser;
};

// The plug-in's folders point at a fresh scratch folder for each test, so no
// test touches $HOME and none reads the files an earlier one left behind.
class ScratchFolderPerTest : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart (const ::testing::TestInfo&) override { scratch = std::make_unique<ScratchFolder>(); }

    void OnTestEnd (const ::testing::TestInfo&) override { scratch.reset(); }

private:
    std::unique_ptr<ScratchFolder> scratch;
};
// Every test runs on a made screen: the editor's size rules read a user area
// of 1920 x 1040 (what the editor assumes with no display), whatever screen
// the machine has, if any. A test that depends on another makes its own.
class MadeUserAreaPerTest : public ::testing::EmptyTestEventListener
{
public:
    static constexpr int kWidth = 1920, kHeight = 1040;

    void OnTestStart (const ::testing::TestInfo&) override
    {
        userArea = std::make_unique<DesktopDisplay::ScopedUserArea> (juce::Rectangle<int> (0, 0, kWidth, kHeight));
    }

    void OnTestEnd (const ::testing::TestInfo&) override { userArea.reset(); }

private:
    std::unique_ptr<DesktopDisplay::ScopedUserArea> userArea;
};

// Without an application object; under a virtual display (xvfb) the
// framework otherwise ends the run on the first window it shows.
juce::JUCEApplicationBase* noApplication() { return nullptr; }
} // namespace

int main (int argc, char** argv)
{
    juce::JUCEApplicationBase::createInstance = &noApplication;
    ::testing::InitGoogleTest (&argc, argv);
    ::testing::AddGlobalTestEnvironment (new JuceEnvironment());
    ::testing::UnitTest::GetInstance()->listeners().Append (new ScratchFolderPerTest());
    ::testing::UnitTest::GetInstance()->listeners().Append (new MadeUserAreaPerTest());
    return RUN_ALL_TESTS();
}
