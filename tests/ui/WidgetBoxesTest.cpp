/*
 * Checks the message box and the rename box by calling their mouse and key handlers directly, then
 * reading back their bounds, their text and what their listeners were told. A message box fills
 * the editor size it is given and centres a 460 by 100 box inside it. It shows only its OK button,
 * is modal from the start, and answers its listener with request code 0 and the OK id. The rename
 * box keeps a name of at most 16 printable ASCII characters, whether the name is typed or passed
 * through its static filter.
 */
#include "WidgetTestSupport.h"

#include "ui/controls/MsgCont.h"
#include "ui/controls/RenameCnt.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Collects each answer a message box gives, as a request code and button id pair in arrival order,
// so a test can check both how many answers came and which ones.
struct BoxAnswers : msgListener
{
    void msgBoxButtonClicked (int requestCode, int buttonId) override { answers.push_back ({ requestCode, buttonId }); }
    std::vector<std::pair<int, int>> answers;
};
} // namespace

TEST (WidgetMsgCont, BoxAndButtonsAreCentredInTheEditor)
{
    struct Case { int width, height; juce::Rectangle<int> box, ok; };
    // The box is centred by integer halves. For 1000 by 700, x = (1000 - 460) / 2 = 270 and y =
    // (700 - 100) / 2 = 300. The OK button stays 368 right and 64 down from the box's corner in
    // both cases, as 638 - 270 and 366 - (-2) show.
    const Case cases[] = {
        { 1000, 700, { 270, 300, 460, 100 }, { 638, 364, 60, 24 } },
        { 455, 299, { -2, 99, 460, 100 }, { 366, 163, 60, 24 } },   // (455 - 460) / 2 truncates to -2
    };
    for (const auto& c : cases)
    {
        MsgCont box ("No MIDI output is open.", c.width, c.height);
        EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (0, 0, c.width, c.height));
        EXPECT_EQ (box.getBoxBounds(), c.box);
        EXPECT_EQ (box.getOkButton().getBounds(), c.ok);
        EXPECT_TRUE (box.getOkButton().isVisible());
        EXPECT_FALSE (box.getCancelButton().isVisible());
        EXPECT_TRUE (box.isVisible());
        // The box is modal straight after construction; no further call is needed to make it so.
        EXPECT_TRUE (box.isCurrentlyModal (false));
        EXPECT_EQ (box.getText(), "No MIDI output is open.");
    }
}

TEST (WidgetMsgCont, OnlyAReleaseInsideOkAnswers)
{
    MsgCont box ("Done", 1000, 700);
    BoxAnswers answers;
    box.addListener (&answers);
    auto& ok = box.getOkButton();

    // Pressed at x 30 but released at x 90, past the 60 pixel wide OK button, so no answer may be
    // given.
    ok.mouseDown (mouseAt (ok, 30, 12));
    ok.mouseUp (mouseAt (ok, 90, 12));
    EXPECT_TRUE (answers.answers.empty());

    ok.mouseDown (mouseAt (ok, 30, 12));
    // A press and a release both inside the button make exactly one answer.
    ok.mouseUp (mouseAt (ok, 30, 12));
    EXPECT_EQ (answers.answers, (std::vector<std::pair<int, int>> { { 0, MsgCont::kOkId } }));
}

TEST (WidgetMsgCont, ReturnAndEscapeAnswerOk)
{
    for (const int keyCode : { juce::KeyPress::returnKey, juce::KeyPress::escapeKey })
    {
        MsgCont box ("No MIDI Out Port is open", 1000, 700);
        BoxAnswers answers;
        box.addListener (&answers);
        EXPECT_TRUE (box.getWantsKeyboardFocus());
        EXPECT_TRUE (box.keyPressed (juce::KeyPress (keyCode)));
        EXPECT_EQ (answers.answers, (std::vector<std::pair<int, int>> { { 0, MsgCont::kOkId } })) << keyCode;
    }

    MsgCont box ("No MIDI Out Port is open", 1000, 700);
    BoxAnswers answers;
    box.addListener (&answers);
    // Keys other than Return and Escape are left unhandled: keyPressed returns false and no answer
    // is given.
    for (const auto& other : { juce::KeyPress (juce::KeyPress::spaceKey), juce::KeyPress ('a', 0, 'a'),
                               juce::KeyPress (juce::KeyPress::F5Key) })
        EXPECT_FALSE (box.keyPressed (other));
    EXPECT_TRUE (answers.answers.empty());
}

// The frame deletes the box from inside the listener call.
TEST (WidgetMsgCont, OwnerMayDeleteTheBoxWhileItAnswers)
{
    struct Deleter : msgListener
    {
        // Destroys the box while it is still inside its own click handling; the test passes only
        // if the box touches nothing of itself after calling its listeners.
        void msgBoxButtonClicked (int, int) override { box.reset(); }
        std::unique_ptr<MsgCont> box;
    } owner;
    owner.box = std::make_unique<MsgCont> ("Done", 1000, 700);
    owner.box->addListener (&owner);
    auto& ok = owner.box->getOkButton();
    ok.mouseDown (mouseAt (ok, 30, 12));
    ok.mouseUp (mouseAt (ok, 30, 12));
    EXPECT_EQ (owner.box, nullptr);
    // Deleting the box also takes it off the modal stack, leaving no modal component behind.
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
}

TEST (WidgetRenameCnt, FieldTakesPrintableAsciiUpToSixteenCharacters)
{
    struct Case { const char* typed; const char* kept; };
    // Each string goes both through the field and through the static filter, and both must keep
    // the same characters. The bytes of the accented letter and the tab are dropped, not replaced.
    const Case cases[] = {
        { "Warm Pad", "Warm Pad" },
        { "0123456789ABCDEFG", "0123456789ABCDEF" },   // a 17th character is refused
        { "Caf\xc3\xa9 Lead", "Caf Lead" },             // not ASCII
        { "Tab\there", "Tabhere" },                     // control character
        { "~ !\"#", "~ !\"#" },                          // 126 and 32 are fine
    };
    for (const auto& c : cases)
    {
        RenameCnt box (10, 20, {});
        box.getField().insertTextAtCaret (juce::String::fromUTF8 (c.typed));
        EXPECT_EQ (box.getText(), juce::String::fromUTF8 (c.kept)) << c.typed;
        EXPECT_EQ (RenameCnt::nameCharactersOnly (juce::String::fromUTF8 (c.typed)), juce::String::fromUTF8 (c.kept));
    }
}

TEST (WidgetRenameCnt, StartsWithTheNameAndRefusesMoreThanSixteen)
{
    RenameCnt box (10, 20, "Basic Program   ");
    // Placed at 10, 20, the box is 180 by 50. Both buttons sit 26 down from its top: Cancel at the
    // left edge and OK flush right, since 130 + 50 = 180.
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (10, 20, 180, 50));
    EXPECT_EQ (box.getText(), "Basic Program   ");
    // The starting name already holds 16 characters, trailing spaces included, so an X typed at
    // its end is refused.
    box.getField().moveCaretToEnd();
    box.getField().insertTextAtCaret ("X");
    EXPECT_EQ (box.getText(), "Basic Program   ");
    EXPECT_EQ (box.getOkButton().getBounds(), juce::Rectangle<int> (130, 26, 50, 18));
    EXPECT_EQ (box.getCancelButton().getBounds(), juce::Rectangle<int> (0, 26, 50, 18));
}

TEST (WidgetRenameCnt, ButtonsReportTheirIds)
{
    ClickLog log;
    RenameCnt box (0, 0, "Name");
    box.addButtonListener (&log);
    // OK is clicked before Cancel, so the log must list their ids in that order.
    for (auto* button : { &box.getOkButton(), &box.getCancelButton() })
    {
        button->mouseDown (mouseAt (*button, 5, 5));
        button->mouseUp (mouseAt (*button, 5, 5));
    }
    EXPECT_EQ (log.ids, std::vector<int> ({ RenameCnt::kOkId, RenameCnt::kCancelId }));
}
