#include "EditorFrameFixture.h"

TEST_F (EditorFrameTest, ParameterWordsReachThePanelWithoutReportingBack)
{
    skipAboutPage();
    openEditor();
    auto& panel = panelHost().getSurface();
    const int refreshesBefore = panel.getRefreshCount();

    post (0x10000000 + 43 * 1024 + 200);
    EXPECT_EQ (panel.getShownValue (43), 200);
    post (0x10000000 + 100 * 1024 + 7);
    EXPECT_EQ (panel.getShownValue (100), 0);
    EXPECT_EQ (panel.getRefreshCount(), refreshesBefore);
}

TEST_F (EditorFrameTest, OneDrainTakesEveryWaitingCodeInOrder)
{
    skipAboutPage();
    openEditor();
    pumpPendingMessages();
    auto& panel = panelHost().getSurface();
    const int refreshesBefore = panel.getRefreshCount();

    for (int i = 0; i < 10; ++i)
        hub().postMessageCode (0x10000000 + (juce::uint32) i * 1024 + (juce::uint32) (10 + i));
    hub().postMessageCode (0x40000000);
    EXPECT_EQ (panel.getShownValue (3), 0);   // nothing before the drain

    pumpPendingMessages();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ (panel.getShownValue (i), 10 + i);
    EXPECT_EQ (panel.getRefreshCount(), refreshesBefore + 1);
    EXPECT_TRUE (hub().getMessageCodeQueue().drain().empty());
}

TEST_F (EditorFrameTest, LinkLineFollowsTheSynthesizer)
{
    skipAboutPage();
    silenceSynth();
    openEditor();
    pumpPendingMessages();
    // Opening asks for the globals; the line says so until they arrive.
    auto& keyboard = frame().getKeyboardBar();
    EXPECT_EQ (keyboard.getStatusText(), "OFF-LINE");
    post (0x41000000);
    EXPECT_EQ (keyboard.getStatusText(), "SEQUENTIAL:  PROPHET~5/10 ON-LINE");
    post (0x42000000);
    EXPECT_EQ (keyboard.getStatusText(), "OFF-LINE");
}

TEST_F (EditorFrameTest, OpeningTheEditorAsksForTheGlobalsAndGoesOnLine)
{
    skipAboutPage();
    openEditor();
    // The simulated synthesizer answers the request with its global dump.
    ASSERT_TRUE (rig.settle());
    EXPECT_TRUE (pumpMessagesUntil ([this] {
        return frame().getKeyboardBar().getStatusText() == "SEQUENTIAL:  PROPHET~5/10 ON-LINE";
    }, 3000));
}

TEST_F (EditorFrameTest, EndOfAReceiveWithoutItsProgressBarOnlyClearsTheFlags)
{
    skipAboutPage();
    openEditor();
    auto& transfer = hub().getGroupTransfer();
    transfer.active = true;
    transfer.receiving = true;
    post (0x44000000 + 6 * 256 + 13);
    EXPECT_TRUE (transfer.active.load());
    post (0x43000000);
    EXPECT_FALSE (transfer.active.load());
    EXPECT_FALSE (transfer.receiving.load());
}

TEST_F (EditorFrameTest, CodesWaitingBeforeTheEditorAreHandledAfterItsFirstRefresh)
{
    skipAboutPage();
    hub().postMessageCode (0x10000000 + 5 * 1024 + 77);
    openEditor();
    pumpPendingMessages();
    EXPECT_EQ (panelHost().getSurface().getShownValue (5), 77);
}
