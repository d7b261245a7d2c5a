// The plug-in's view opened the way a host opens it: through VST3, in a real
// window on the virtual display.

#include "HostSession.h"
#include "display/NeedsDisplay.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
juce::File bundleUnderTest()
{
    return juce::File (juce::SystemStats::getEnvironmentVariable ("KORVEX_BUNDLE", {}));
}

// The hosted editor in a window of the host's, as a DAW shows it.
struct HostWindow
{
    explicit HostWindow (juce::AudioPluginInstance& plugin) : editor (plugin.createEditorIfNeeded())
    {
        if (editor == nullptr)
            return;
        editor->setTopLeftPosition (40, 40);
        editor->addToDesktop (0);
        editor->setVisible (true);
        pumpMessagesFor (300);
    }

    ~HostWindow()
    {
        editor.reset();
        pumpMessagesFor (100);
    }

    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
} // namespace

TEST (HostedEditor, OpensAtTheStoredSizeResizesAndCloses)
{
    SKIP_WITHOUT_DISPLAY();

    // A first run: no settings file yet.
    juce::TemporaryFile home;
    ASSERT_TRUE (home.getFile().createDirectory());
    setenv ("XDG_CONFIG_HOME", home.getFile().getFullPathName().toRawUTF8(), 1);

    HostSession session (bundleUnderTest());
    ASSERT_TRUE (session.isLoaded()) << session.getError();
    auto& plugin = session.getInstance();
    EXPECT_TRUE (plugin.hasEditor());

    {
        HostWindow window (plugin);
        ASSERT_NE (window.editor, nullptr);
        ASSERT_NE (window.editor->getPeer(), nullptr);
        // The default size on a display taller than 644.
        EXPECT_EQ (window.editor->getWidth(), 1000);
        EXPECT_EQ (window.editor->getHeight(), 644);

        // The host resizes the view; the plug-in takes the new size.
        window.editor->setSize (800, 600);
        pumpMessagesFor (300);
        EXPECT_EQ (window.editor->getWidth(), 800);
        EXPECT_EQ (window.editor->getHeight(), 600);
    }

    // Opened again, the view comes back at the size it was left at.
    HostWindow again (plugin);
    ASSERT_NE (again.editor, nullptr);
    EXPECT_EQ (again.editor->getWidth(), 800);
    EXPECT_EQ (again.editor->getHeight(), 600);
}
