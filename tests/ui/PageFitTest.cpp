// A page fitted into the editor never reaches past it, not by a pixel, at
// any size the editor may take: every width at the smallest and largest
// height, every height at the smallest, default and largest width.

#include "support/SynthRig.h"

#include "library/BankComp.h"
#include "library/ProgBar.h"
#include "library/WriteSnd.h"
#include "ui/controls/MsgCont.h"
#include "ui/controls/PageFit.h"
#include "ui/frame/AboutPanel.h"
#include "ui/frame/AppBar.h"
#include "ui/frame/MIDI_Setup.h"
#include "ui/frame/ProgramSearch.h"
#include "synth/EditorFrameState.h"

#include <gtest/gtest.h>

namespace
{
std::vector<juce::Point<int>> editorSizes()
{
    std::vector<juce::Point<int>> sizes;
    for (int w = EditorSize::kMinWidth; w <= EditorSize::kMaxWidth; ++w)
        for (const int h : { EditorSize::kMinHeight, EditorSize::kMaxHeight })
            sizes.push_back ({ w, h });
    for (int h = EditorSize::kMinHeight; h <= EditorSize::kMaxHeight; ++h)
        for (const int w : { EditorSize::kMinWidth, 1000, EditorSize::kMaxWidth })
            sizes.push_back ({ w, h });
    return sizes;
}

// The design sizes of every page and bar that is fitted.
std::vector<juce::Point<int>> designSizes()
{
    ProcessorRig rig;
    MIDI_Setup midiSetup (rig.hub, rig.processor.getPictures());
    const auto midiSetupSize = midiSetup.getDesignSize();
    midiSetup.toggleGlobals();
    return { midiSetupSize,          midiSetup.getDesignSize(), MsgCont::kDesignSize,    ProgBar::kDesignSize,
             AboutPanel::kDesignSize, ContainerClass::kDesignSize, WriteSnd::kDesignSize, BankComp::kDesignSize,
             AppBar::kDesignSize };
}
} // namespace

TEST (PageFit, AFittedPageNeverReachesPastItsArea)
{
    juce::Component parent, page;
    parent.addChildComponent (page);
    for (const auto design : designSizes())
        for (const auto size : editorSizes())
        {
            const juce::Rectangle<int> area (0, 0, size.x, size.y);
            parent.setBounds (area);
            PageFit::fitInto (page, area, design);
            ASSERT_TRUE (area.contains (page.getBoundsInParent()))
                << page.getBoundsInParent().toString() << " in " << area.toString() << " for a page of " << design.toString();
            // a scaled page still covers its area but for a part of a pixel
            ASSERT_GE ((float) page.getWidth() * PageFit::scaleFor (area, design), (float) size.x - 1.0f);
            ASSERT_GE ((float) page.getHeight() * PageFit::scaleFor (area, design), (float) size.y - 1.0f);
        }
}
