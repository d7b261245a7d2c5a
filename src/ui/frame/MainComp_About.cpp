#include "ui/frame/MainComp.h"

#include "plugin/KorvexAudioProcessor.h"
#include "ui/controls/PageFit.h"
#include "ui/frame/AboutPanel.h"

// The about page: opened by the FILE menu and, for two seconds, on the first
// opening of the editor in a processor's life.

namespace
{
constexpr const char* kVersionText = "1.4.1";
}

void MainComp::toggleAbout (int displayMs)
{
    aboutDisplayMs = displayMs;
    toggleWindow (FrameWindow::about);
}

MainComp::WindowRow MainComp::aboutWindowRow()
{
    WindowRow row;
    row.kind = FrameWindow::about;
    row.takesKeyId = WindowId::about;
    row.answersKeyIds = { WindowId::about };

    row.create = [] (MainComp& frame) -> std::unique_ptr<juce::Component> {
        const int model = frame.hub.getSettingsInt32 (SettingsBlock::kModel);
        return std::make_unique<AboutPanel> (kVersionText, frame.aboutDisplayMs, model);
    };

    row.opened = [] (MainComp& frame, juce::Component& window) {
        auto& page = static_cast<AboutPanel&> (window);
        page.setAlwaysOnTop (true);
        frame.addAndMakeVisible (page);
        PageFit::coverParent (page, AboutPanel::kDesignSize);
        page.addChangeListener (&frame);
        // Opened with the editor, the page is not on screen yet: as the top
        // modal component it gets the keys once the host shows the window.
        page.enterModalState (page.isShowing());
    };

    row.layout = [] (MainComp&, juce::Component& window, int, int) {
        if (! window.isVisible())
            return;
        PageFit::coverParent (window, AboutPanel::kDesignSize);
        window.toFront (false);
    };

    // A click, Escape or the end of the display time.
    row.changed = [] (MainComp& frame, juce::Component&) { frame.closeAbout(); };

    row.closing = [] (MainComp& frame, juce::Component& window) {
        auto& page = static_cast<AboutPanel&> (window);
        // The first opening's page has been seen once it closes on its own
        // or on the user's word; an editor closed under it shows it again.
        if (frame.aboutDisplayMs > 0)
            frame.hub.getFrameState().firstOpeningDone = true;
        page.stopDisplayTime();
        page.setVisible (false);
        if (page.isCurrentlyModal (false))
            page.exitModalState (0);
    };
    return row;
}
