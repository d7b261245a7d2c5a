/*
 * Exercises the library page's dialogs, category panel and buttons by calling their mouse handlers
 * directly and reading back layout and listener calls. Each test builds a component, gives it
 * bounds, registers an Answers recorder and compares the recorded strings with an expected
 * sequence. Answers implements every listener interface involved and turns each callback into one
 * text line, so both the order and the arguments are checked in a single comparison. buttonRow and
 * promptShown read TextInputCont's visible layout back out.
 */
#include "PresetManagerTestSupport.h"

#include "library/CatContainer.h"
#include "library/LibBut.h"
#include "library/TextInputCont.h"
#include "library/TextSetCurCont.h"
#include "library/WinMovCan.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
// Implements all five listener interfaces, so one object can listen to any of the components under
// test.
struct Answers : textmsgListener, textSetCurListener, CatListener, winToolListener, LibButListener
{
    void textMsgOk (int code, int kind) override { heard.push_back ("ok " + std::to_string (code) + " " + std::to_string (kind)); }
    void textMsgNo (int code, int kind) override { heard.push_back ("no " + std::to_string (code) + " " + std::to_string (kind)); }
    void textMsgCancel (int code, int kind) override { heard.push_back ("cancel " + std::to_string (code) + " " + std::to_string (kind)); }
    void setCurOk (int slot) override { heard.push_back ("set " + std::to_string (slot)); }
    void setCurCancel() override { heard.push_back ("set cancel"); }
    void categoryChosen (int c) override { heard.push_back ("category " + std::to_string (c)); }
    void windowToolCommand (WinMovCan*, int code) override { heard.push_back ("tool " + std::to_string (code)); }
    void libButtonClicked (LibBut*, int id) override { heard.push_back ("click " + std::to_string (id)); }
    void libButtonEntered (LibBut*, int id) override { heard.push_back ("enter " + std::to_string (id)); }
    void libButtonExited (LibBut*, int id) override { heard.push_back ("exit " + std::to_string (id)); }

    // Holds the callbacks in the order they arrived, which lets tests assert on sequence as well
    // as content.
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

// The visible buttons of the box, left to right, as "text@x".
std::vector<std::string> buttonRow (TextInputCont& box)
{
    std::vector<std::pair<int, std::string>> shown;
    for (const int id : { TextInputCont::kOkId, TextInputCont::kNoId, TextInputCont::kCancelId })
        if (box.getButton (id).isVisible())
            shown.emplace_back (box.getButton (id).getX(), box.getButton (id).getText().toStdString());
    // The pairs sort by x first, so the row reads left to right whatever order the ids were
    // visited in.
    std::sort (shown.begin(), shown.end());
    std::vector<std::string> row;
    for (const auto& [x, text] : shown)
        row.push_back (text + "@" + std::to_string (x));
    return row;
}
} // namespace

TEST (TextInputCont, ButtonOrdersAndAnswers)
{
    struct Case
    {
        const char* first;
        const char* second;
        const char* third;
        std::vector<std::string> row;
        // The id of the button to press, and the callback string that press should produce; 256
        // and 5 are the last two arguments given to showDialog and come back in every answer.
        int pressed;
        const char* answer;
    };
    // In a 1,000-pixel box: three buttons from x 330, two from x 390.
    const Case cases[] = {
        { "CANCEL", "YES", "NO", { "YES@330", "NO@450", "CANCEL@570" }, TextInputCont::kNoId, "no 256 5" },
        { "CANCEL", "OK", "", { "OK@390", "CANCEL@510" }, TextInputCont::kCancelId, "cancel 256 5" },
        { "", "", "OK", { "OK@450" }, TextInputCont::kNoId, "no 256 5" },
    };
    for (const auto& c : cases)
    {
        TextInputCont box;
        Answers answers;
        box.addListener (&answers);
        box.setBounds (0, 0, 1000, 528);
        box.showDialog ("Append Programs?", {}, c.first, c.second, c.third, -1, 256, 5);
        // The rows show the layout: buttons are 100 wide with 20-pixel gaps, centred on x 500, so
        // three span 330 to 670, two span 390 to 610 and one spans 450 to 550.
        EXPECT_EQ (buttonRow (box), c.row) << c.second;
        // With no name field, the button row sits at y 116.
        EXPECT_EQ (box.getButton (TextInputCont::kOkId).getY(), 116);

        // A press alone is enough to answer; no release is sent.
        box.getButton (c.pressed).mouseDown (mouseAt (box.getButton (c.pressed), 10, 10));
        EXPECT_EQ (answers.heard, Heard { c.answer });
    }
}

TEST (TextInputCont, OnlyOkBeforeTheFirstQuestion)
{
    TextInputCont box;
    EXPECT_TRUE (box.getButton (TextInputCont::kOkId).isVisible());
    EXPECT_FALSE (box.getButton (TextInputCont::kNoId).isVisible());
    EXPECT_FALSE (box.getButton (TextInputCont::kCancelId).isVisible());
}

namespace
{
juce::Label& promptOf (TextInputCont& box)
{
    for (auto* child : box.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            return *label;
    // Throwing makes a box without a prompt fail the test instead of returning a reference to
    // nothing.
    throw std::logic_error ("no prompt");
}

// What the box's prompt shows, laid out as a label draws its text: the
// characters shown, in order, without spaces (a text cut short ends in dots).
juce::String promptShown (TextInputCont& box)
{
    const auto& label = promptOf (box);
    const auto font = label.getFont();
    const auto area = label.getBorderSize().subtractedFrom (label.getLocalBounds()).toFloat();
    juce::GlyphArrangement glyphs;
    // The line limit is as many font-heights as fit in the area, with a minimum of one, so a
    // prompt too long for the box comes out cut short.
    glyphs.addFittedText (font, label.getText(), area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                          label.getJustificationType(), juce::jmax (1, (int) (area.getHeight() / font.getHeight())),
                          label.getMinimumHorizontalScale());
    juce::String shown;
    // Whitespace is skipped so that line breaks chosen by the layout cannot change the result.
    for (int n = 0; n < glyphs.getNumGlyphs(); ++n)
        if (! glyphs.getGlyph (n).isWhitespace())
            shown << juce::String::charToString (glyphs.getGlyph (n).getCharacter());
    return shown;
}
} // namespace

TEST (TextInputCont, AMessageIsShownWholeAndAQuestionAboveANameFieldInOneLine)
{
    const juce::String longestName = "WWWWWWWWWWWWWWWW";
    const juce::String messages[] = {
        "Could not save default_Lib..p5_l.",
        "Not deleted: another instance renamed " + longestName
            + " first. Could not save default_Lib..p5_l: its folder cannot be written (No space left on device). The change is kept.",
        "Not renamed: another instance deleted " + longestName
            + " first. Could not save default_Lib..p5_l: its lock cannot be made (.default_Lib..p5_l.lock: Permission denied). The change is kept.",
    };
    TextInputCont box;
    box.setBounds (0, 0, 1000, 528);
    for (const auto& message : messages)
    {
        // The name field is hidden before each message, so the prompt gets the whole area above
        // the buttons.
        box.setNameFieldVisible (false);
        box.showDialog (message, {}, {}, "OK", {}, -1, 0, 0);
        // The expected text has its spaces removed to match promptShown, which drops whitespace
        // glyphs; a truncated prompt would end in dots and fail here.
        EXPECT_EQ (promptShown (box), message.removeCharacters (" ")) << message;
        // Every line of it lies above the buttons.
        EXPECT_LE (promptOf (box).getBottom(), box.getButton (TextInputCont::kOkId).getY());
    }

    box.setNameFieldVisible (true);
    box.showDialog ("Rename program", "Kite String", "CANCEL", "OK", {}, 3, 256, 5);
    // With the name field shown, the prompt must end above the field instead of above the buttons.
    EXPECT_LE (promptOf (box).getBottom(), box.getNameField().getY());
}

TEST (TextInputCont, CategoryField)
{
    TextInputCont box;
    box.setBounds (0, 0, 1000, 528);
    box.setNameFieldVisible (true);
    box.showDialog ("Rename Pad:", "Pad", "CANCEL", "OK", {}, 30, 1280, 0);
    EXPECT_TRUE (box.isCategoryShown());
    EXPECT_EQ (box.getCategoryText(), "*/*");
    // The category field sits below the name field (y 64, height 24) at y 94 with height 30, and
    // it pushes the buttons 20 pixels lower, from 116 to 136.
    EXPECT_EQ (box.getCategoryField(), juce::Rectangle<int> (360, 94, 280, 30));
    EXPECT_EQ (box.getButton (TextInputCont::kOkId).getY(), 136);
    EXPECT_EQ (box.getNameText(), "Pad");
    EXPECT_EQ (box.getNameField().getBounds(), juce::Rectangle<int> (360, 64, 280, 24));

    box.setCategory (1);   // "Keys" chosen in the popup
    EXPECT_EQ (box.getCategory(), 1);
    EXPECT_EQ (box.getCategoryText(), "KEYS");

    // A question has no category field.
    box.showDialog ("Delete Pad ?", {}, "CANCEL", "OK", {}, -1, 1024, 0);
    EXPECT_FALSE (box.isCategoryShown());
    // Once the category field is gone, the buttons go back to y 116.
    EXPECT_EQ (box.getButton (TextInputCont::kOkId).getY(), 116);
}

TEST (CatContainer, ButtonsReportTheirCategory)
{
    CatContainer panel;
    panel.layoutButtons();
    Answers answers;
    panel.addListener (&answers);

    struct Case { int index; const char* text; int x, y; bool shown; };
    // Buttons form four columns: index i sits at x (i % 4) * 110 and y (i / 4) * 46, with its
    // label 18 pixels below it; for example, index 19 lands at column 3, row 4, which is (330,
    // 184).
    const Case cases[] = {
        { 0, "--f--", 0, 0, true },
        { 1, "KEYS", 110, 0, true },
        { 19, "USER 4", 330, 184, true },
        { 20, "*/*", 0, 230, false },
        { 26, "*/*", 220, 276, false },
        { 27, "ALL", 330, 276, true },
    };
    for (const auto& c : cases)
    {
        auto& button = panel.getButton (c.index);
        EXPECT_EQ (button.getText(), c.text);
        EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (c.x, c.y, 100, 18)) << c.index;
        EXPECT_EQ (panel.getLabel (c.index).getBounds(), juce::Rectangle<int> (c.x, c.y + 18, 100, 18)) << c.index;
        EXPECT_EQ (button.isVisible(), c.shown) << c.index;
    }

    for (const int index : { 27, 0 })
    {
        auto& button = panel.getButton (index);
        button.mouseDown (mouseAt (button, 5, 5));
        button.mouseUp (mouseAt (button, 5, 5));
    }
    // The reports are checked only after pending messages are pumped, and they must arrive in
    // press order.
    pumpPendingMessages();
    EXPECT_EQ (answers.heard, (Heard { "category 27", "category 0" }));
}

TEST (SimpleLabel, CountsShowFromOne)
{
    SimpleLabel label (juce::Colours::black, 12.0f, juce::Font::plain, juce::Justification::centred);
    // A count of zero shows no text at all.
    label.setCount (0);
    EXPECT_EQ (label.getText(), "");
    label.setCount (12);
    EXPECT_EQ (label.getText(), "12");
}

TEST (LibBut, ActsOnThePressAndTellsEnterAndExit)
{
    LibBut button ("DONE", 1201);
    Answers answers;
    button.addListener (&answers);
    button.mouseEnter (mouseAt (button, 5, 5));
    button.mouseDown (mouseAt (button, 5, 5));
    // The exit is sent from x 500, outside the button, and it is still reported.
    button.mouseExit (mouseAt (button, 500, 5));
    EXPECT_EQ (answers.heard, (Heard { "enter 1201", "click 1201", "exit 1201" }));
    EXPECT_EQ (button.getBounds().getWidth(), 100);
    // These are the button's own size: 100 by 34.
    EXPECT_EQ (button.getBounds().getHeight(), 34);
}

TEST (WinMovCan, ThePressArmsAndAnyReleaseCloses)
{
    WinMovCan close;
    close.setBounds (980, 6, 18, 22);
    Answers answers;
    close.addListener (&answers);
    // This release comes with no press before it and must report nothing; after the press that
    // follows, even a release far outside still reports code 122, exactly once.
    close.mouseUp (mouseAt (close, 5, 5));        // a release without a press
    close.mouseDown (mouseAt (close, 5, 5));
    close.mouseUp (mouseAt (close, -300, 400));   // released far away
    EXPECT_EQ (answers.heard, Heard { "tool 122" });
}

TEST (TextSetCurCont, FillsFromTheEditBufferAndReportsTheTarget)
{
    PageRig rig;
    rig.processor.setCurrentProgram (4);
    rig.processor.changeProgramName (4, "Warm Brass");
    // The edit buffer carries its own name, yet the name field below shows "Untitled" and not that
    // name.
    rig.hub.setEditBuffer (namedProgram (basicProgram(), "---- init", 0));

    TextSetCurCont box (rig.processor);
    box.setBounds (0, 0, 1000, 528);
    Answers answers;
    box.addListener (&answers);
    box.fillFromCurrentProgram();
    EXPECT_EQ (box.getNameText(), "Untitled");
    EXPECT_EQ (box.getTarget(), 4);
    // The target is the current program, index 4, shown one-based as "5" followed by its name.
    EXPECT_EQ (box.getTargetText(), "5    Warm Brass");
    EXPECT_EQ (box.getTargetBox(), juce::Rectangle<int> (360, 140, 280, 30));

    const auto lines = menuLines (box.buildTargetMenu());
    // The menu has one line per slot, 40 in all, and each item id is 1000 plus the slot index.
    ASSERT_EQ (lines.size(), 40u);
    EXPECT_EQ (lines[4], "1004 5    Warm Brass");
    EXPECT_EQ (lines[39].substr (0, 8), "1039 40 ");

    box.targetChosen (1009);
    EXPECT_EQ (box.getTarget(), 9);
    // An id of 0 leaves the target unchanged, so a dismissed popup keeps the last choice.
    box.targetChosen (0);   // the popup closed without a choice
    EXPECT_EQ (box.getTarget(), 9);

    auto& ok = box.getButton (TextSetCurCont::kOkId);
    ok.mouseDown (mouseAt (ok, 5, 5));
    auto& cancel = box.getButton (TextSetCurCont::kCancelId);
    cancel.mouseDown (mouseAt (cancel, 5, 5));
    // Ok reports the target that was chosen (9), and cancel reports no slot.
    EXPECT_EQ (answers.heard, (Heard { "set 9", "set cancel" }));
    // The two buttons are centred like TextInputCont's, starting at x 390, but their row is at y
    // 256.
    EXPECT_EQ (ok.getBounds().getTopLeft(), juce::Point<int> (390, 256));
}
