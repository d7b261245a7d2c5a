/*
 * Shows the MIDI setup page: menus for the input and output port, the SysEx buffer size, the
 * computer-keys option, a hidden program-change option, and buttons for the global page and OK.
 * Both port lists always begin with "NONE", so index 0 means no port and a device's index is its
 * place in the host's list plus one. Port, program-change and OK choices go out to the listeners
 * through notify; the computer-keys option and the buffer size are written straight to the hub.
 * The global page opens below the panel from its button and closes from the button or, after a
 * short timer, from its own close mark; while it is open the design size grows and the page is
 * fitted again.
 */
#include "ui/frame/MIDI_Setup.h"

#include "resources/PanelPictures.h"
#include "synth/MidiCntrState.h"
#include "ui/controls/MenuLook.h"
#include "ui/controls/PageFit.h"

namespace
{
// The panel that holds the controls, and the origin of the computer keys.
constexpr int kPanelX = 20, kPanelY = 30;
const juce::Rectangle<int> kPanel { kPanelX, kPanelY, 740, 240 };
constexpr int kKeysX = 420, kKeysY = 290;

constexpr int kPortBoxWidth = 290, kPortBoxHeight = 24;
// The two port boxes are 50 pixels apart, input at y 70 and output at y 120, each 24 high.
constexpr int kInputBoxY = kPanelY + 40, kOutputBoxY = kPanelY + 90;
constexpr int kGlobalPageGap = 15;
constexpr int kGlobalPageHeight = 400;
constexpr int kGlobalsCloseDelayMs = 100;
// Right of the keys' picture and below the instructions, or below the
// global page, a margin like the panel's own.
const juce::Point<int> kDesignSize { 815, 450 };
// The panel's bottom is 30 + 240 = 270, so with the page and margins this is 815 by 700.
const juce::Point<int> kDesignSizeWithGlobals { 815, kPanel.getBottom() + kGlobalPageGap + kGlobalPageHeight + 15 };

// Always the first name of both lists, so index 0 and menu item 1 stand for it.
const juce::String kNoPort ("NONE");
// The hub's ports store the index into this table; any stored value other than 0 shows the second
// text.
const char* const kSysexSizes[] = { "256", "6000" };

const juce::String kInstructions ("Prophet~5/10 Global Settings should be set manually as follows:\n\n"
                                  "MIDI Channel = ALL\nParam Xmit = NRPN\nParam Rcv = NRPN\nMIDI Control = ON\n"
                                  "MIDI SysEx = USB or MIDI depending on connection\n"
                                  "MIDI Out = USB or MIDI depending on connection");

// Texts painted on the panel, left-justified at their baselines.
struct PanelText
{
    const char* text;
    int x, baseline;
    float height;
    juce::uint32 colour;
};
// Positions are baselines, as drawSingleLineText takes them.
const PanelText kPanelTexts[] = {
    { "MIDI In Port", kPanelX + 20, kPanelY + 34, 14.0f, 0xfff3f3f3 },
    { "MIDI Out Port", kPanelX + 20, kPanelY + 84, 14.0f, 0xfff3f3f3 },
    { "SysEx Buffer Size:", kPanelX + 20, kPanelY + 144, 14.0f, 0xfff3f3f3 },
    { "Change only if receiving causes an error (Receiving SysEx).", kPanelX + 20, kPanelY + 164, 12.0f, 0xff888888 },
};

juce::Font arial (float height)
{
    return juce::Font ("Arial", height, juce::Font::plain);
}
} // namespace

MIDI_Setup::MIDI_Setup (MidiCntrState& h, const QelResor& p) : hub (h), pictures (p)
{
    statusLabel.setup ("------", "Arial", 13.0f);
    statusLabel.setBounds (kPanelX, kPanelY + 6, 400, 14);
    addAndMakeVisible (statusLabel);

    sysexSizeLabel.setup ({}, "Arial", 12.0f);
    sysexSizeLabel.setClickableLook();
    sysexSizeLabel.setBounds (160, kPanelY + 132, 100, 16);
    sysexSizeLabel.addChangeListener (this);
    addAndMakeVisible (sysexSizeLabel);
    showSysexSize();

    programChangeBox.setup ("Control Program Change with Automation", kPanelY + 22, 300, 13.0f);
    programChangeBox.setBounds (kPanelX + 354, kPanelY + 22, 300, 18);
    programChangeBox.addChangeListener (this);
    addChildComponent (programChangeBox);   // never shown

    computerKeysBox.setup ("Play Notes Using Computer Keys", kPanelY + 44, 300, 14.0f);
    computerKeysBox.setBounds (kPanelX + 354, kPanelY + 44, 300, 18);
    // Only a stored 1 counts as ticked.
    computerKeysBox.setChecked (hub.getSettingsByte (SettingsBlock::kComputerKeys) == 1);
    computerKeysBox.addChangeListener (this);
    addAndMakeVisible (computerKeysBox);

    globalsButton.setGeometry (kPanelX + 646, kPanelY + kPanel.getHeight() - 60, 70, 18);
    okButton.setGeometry (kPanelX + 646, kPanelY + kPanel.getHeight() - 30, 70, 18);
    for (auto* button : { &globalsButton, &okButton })
    {
        button->addListener (this);
        addAndMakeVisible (button);
    }

    instructions.setText (kInstructions, juce::dontSendNotification);
    instructions.setFont (arial (14.0f));
    instructions.setJustificationType (juce::Justification::centredLeft);
    instructions.setColour (juce::Label::textColourId, juce::Colours::white);
    instructions.setColour (juce::Label::textWhenEditingColourId, juce::Colours::black);
    instructions.setColour (juce::Label::backgroundWhenEditingColourId, juce::Colours::transparentBlack);
    instructions.setEditable (false, false, false);
    instructions.setBounds (20, kPanelY + kPanel.getHeight(), 360, 160);
    addAndMakeVisible (instructions);

    setSize (kPanel.getWidth(), kPanel.getHeight());
}

MIDI_Setup::~MIDI_Setup()
{
    // A close still waiting on the timer is dropped before the global page is removed directly.
    stopTimer();
    closeGlobals();
}

juce::Point<int> MIDI_Setup::getDesignSize() const
{
    return globals != nullptr ? kDesignSizeWithGlobals : kDesignSize;
}

// ---- ports -----------------------------------------------------------------------------------

void MIDI_Setup::setPortLists (const juce::StringArray& inputDevices, const juce::StringArray& outputDevices)
{
    // Rebuilt with "NONE" first; the chosen indexes are left as they are.
    inputNames = juce::StringArray (kNoPort);
    inputNames.addArray (inputDevices);
    outputNames = juce::StringArray (kNoPort);
    outputNames.addArray (outputDevices);
    repaint (kPanel);
}

void MIDI_Setup::setPortIndex (bool isInput, int index)
{
    const auto& names = getPortNames (isInput);
    (isInput ? inputIndex : outputIndex) = juce::isPositiveAndBelow (index, names.size()) ? index : 0;
    repaint (portBox (isInput));
}

juce::String MIDI_Setup::getShownPortName (bool isInput) const
{
    return getPortNames (isInput)[getPortIndex (isInput)];
}

void MIDI_Setup::setPortOpen (bool isInput, bool open)
{
    (isInput ? inputOpen : outputOpen) = open;
    repaint (portBox (isInput));
}

juce::Rectangle<int> MIDI_Setup::portBox (bool isInput)
{
    return { kPanelX + 20, isInput ? kInputBoxY : kOutputBoxY, kPortBoxWidth, kPortBoxHeight };
}

juce::PopupMenu MIDI_Setup::buildPortMenu (bool isInput) const
{
    juce::PopupMenu menu;
    // Ids count from 1 so that 0 stays the dismissed menu; "NONE" is item 1.
    int id = 1;
    for (const auto& name : getPortNames (isInput))
        menu.addItem (id++, name);
    return menu;
}

void MIDI_Setup::applyPortChoice (bool isInput, int id)
{
    // Item 1 passes and selects "NONE", which the listeners hear as index 0.
    if (id < 1 || id > getPortNames (isInput).size())
        return;
    setPortIndex (isInput, id - 1);
    // The index counts "NONE", so the host's first device is reported as 1.
    notify (isInput ? MidiSetupCode::inputChosen : MidiSetupCode::outputChosen, id - 1);
}

void MIDI_Setup::mouseDown (const juce::MouseEvent& e)
{
    for (const bool isInput : { true, false })
    {
        const auto box = portBox (isInput);
        // Strict comparisons: the box's border pixels open nothing. If a chosen name is gone from
        // the new list, indexOf gives -1, the id becomes 0, and applyPortChoice drops it.
        const bool inside = e.x > box.getX() && e.x < box.getRight() && e.y > box.getY() && e.y < box.getBottom();
        // Only a choice besides "NONE" makes a menu.
        if (inside && getPortNames (isInput).size() >= 2)
            showMenuAsync (buildPortMenu (isInput), *this, MenuPlacement::atMouse,
                           [this, isInput, names = getPortNames (isInput)] (int id)
                           {
                               // The lists may have changed while the menu was open:
                               // the choice is the name that was shown.
                               if (id > 0)
                                   applyPortChoice (isInput, getPortNames (isInput).indexOf (names[id - 1]) + 1);
                           });
    }
}

// ---- options -------------------------------------------------------------------------------

void MIDI_Setup::setProgramChangeTicked (bool ticked)
{
    // Ticks the box without notifying the listeners; the repaint shows the change.
    programChangeBox.setChecked (ticked);
    programChangeBox.repaint();
}

juce::PopupMenu MIDI_Setup::buildSysexSizeMenu()
{
    juce::PopupMenu menu;
    int id = 1;
    for (const auto* text : kSysexSizes)
        menu.addItem (id++, text);
    return menu;
}

void MIDI_Setup::applySysexSizeChoice (int id)
{
    if (id < 1 || id > (int) std::size (kSysexSizes))
        return;
    // The ports keep the menu index, 0 or 1.
    hub.getPorts().setSysexSizeChoice (id - 1);
    showSysexSize();
}

void MIDI_Setup::showSysexSize()
{
    // Shows the stored choice, which may have been set somewhere other than this page's menu.
    sysexSizeLabel.setText (kSysexSizes[hub.getPorts().getSysexSizeChoice() != 0 ? 1 : 0]);
}

void MIDI_Setup::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &sysexSizeLabel)
    {
        // A click on the label is its change message; the menu opens attached to the label.
        showMenuAsync (buildSysexSizeMenu(), sysexSizeLabel, MenuPlacement::attachedToOwner,
                       [this] (int id) { applySysexSizeChoice (id); });
    }
    else if (source == &computerKeysBox)
    {
        // At once: the computer-key player reads it on the next key.
        hub.setSettingsByte (SettingsBlock::kComputerKeys, computerKeysBox.isChecked() ? 1 : 0);
    }
    else if (source == &programChangeBox)
    {
        // Ticked sends 1, unticked 0.
        notify (MidiSetupCode::programChange, programChangeBox.isChecked() ? 1 : 0);
    }
}

void MIDI_Setup::setStatusText (const juce::String& text)
{
    statusLabel.setText (text);
}

// ---- buttons and the global page ---------------------------------------------------------------

void MIDI_Setup::qelButtonClicked (QelBut*, int buttonId)
{
    // Any other button id does nothing.
    if (buttonId == kGlobalsId)
        toggleGlobals();
    else if (buttonId == kOkId)
        notify (MidiSetupCode::ok, 0);
}

void MIDI_Setup::toggleGlobals()
{
    // The globals button toggles: a second press closes the page.
    if (globals != nullptr)
    {
        closeGlobals();
        return;
    }

    // The instructions sit where the global page goes (y 270 to 430 against 285 to 685), so they
    // are hidden while it is open.
    instructions.setVisible (false);
    repaint();
    globals = std::make_unique<Global_Container> (hub, pictures);
    addAndMakeVisible (*globals);
    globals->setBounds (kPanelX, kPanelY + kPanel.getHeight() + kGlobalPageGap, kPanel.getWidth(), kGlobalPageHeight);
    globals->addListener (this);
    // Keeps the page above the panel's other children.
    globals->setAlwaysOnTop (true);
    // A page over the whole editor grows with the global page: still whole.
    PageFit::coverParent (*this, getDesignSize());
}

void MIDI_Setup::closeGlobals()
{
    if (globals == nullptr)
        return;
    // Detached before it is deleted.
    removeChildComponent (globals.get());
    globals.reset();
    instructions.setVisible (true);
    // Back to the 815 by 450 design size, fitted again to the parent.
    PageFit::coverParent (*this, getDesignSize());
    repaint();
}

void MIDI_Setup::globalsChanged()
{
    // The controls read the hub on each paint, so a repaint shows the new values.
    if (globals != nullptr)
        globals->repaint();
}

void MIDI_Setup::globalsCommand (int code, int)
{
    // The request comes from inside the global page's own mouseDown; closing here would delete the
    // page while that handler still runs, so the timer closes it a moment later.
    if (code == Global_Container::kCloseRequest)
        startTimer (kGlobalsCloseDelayMs);
}

void MIDI_Setup::timerCallback()
{
    // Stopped first so the close runs once.
    stopTimer();
    closeGlobals();
}

void MIDI_Setup::notify (int code, int value)
{
    listeners.call ([code, value] (MIDI_SetupListener& l) { l.midiSetupChanged (code, value); });
}

// ---- painting --------------------------------------------------------------------------------------

void MIDI_Setup::paint (juce::Graphics& g)
{
    // A translucent layer over the whole page, under the panel.
    g.fillAll (juce::Colour (0xaa000000));

    const auto panel = kPanel.toFloat();
    g.setColour (juce::Colour (0xdd15222a));
    g.fillRoundedRectangle (panel, 10.0f);
    g.setColour (juce::Colour (0xdd457089));
    g.drawRoundedRectangle (panel, 10.0f, 3.0f);

    paintTexts (g);
    // Only visible boxes draw a caption, so the hidden program-change box paints none.
    for (const auto* box : { &programChangeBox, &computerKeysBox })
        if (box->isVisible())
            box->drawCaption (g);
    paintPortBox (g, true);
    paintPortBox (g, false);
    // The global page covers the keys' place (and would show them through).
    if (globals == nullptr)
        paintComputerKeys (g);
}

void MIDI_Setup::paintTexts (juce::Graphics& g) const
{
    for (const auto& t : kPanelTexts)
    {
        g.setColour (juce::Colour (t.colour));
        g.setFont (arial (t.height));
        g.drawSingleLineText (t.text, t.x, t.baseline);
    }
}

void MIDI_Setup::paintPortBox (juce::Graphics& g, bool isInput) const
{
    const auto box = portBox (isInput);
    g.setColour (juce::Colour (0xff282626));
    g.fillRect (box);
    g.setColour (juce::Colour (0xfffbffff));
    g.drawRect (box, 1);

    g.setColour (juce::Colours::white);
    g.setFont (arial (14.0f));
    g.drawSingleLineText (getShownPortName (isInput), box.getX() + 4, box.getY() + 16);

    // The lamp sits 270 pixels into the 290-pixel box; bright red means the port is open.
    const bool open = isPortOpen (isInput);
    const auto lamp = juce::Rectangle<float> ((float) box.getX() + 270.0f, (float) box.getY() + 8.0f, 10.0f, 8.0f);
    g.setColour (juce::Colour (open ? 0xffff0000 : 0xff432d24));
    g.fillRoundedRectangle (lamp, 2.0f);
    g.setColour (open ? juce::Colour (0xff432d24) : juce::Colours::black);
    g.drawRoundedRectangle (lamp, 2.0f, 1.0f);
}

void MIDI_Setup::paintComputerKeys (juce::Graphics& g) const
{
    // The keys with what each does, labelled from the player's own key table.
    const auto picture = computerKeyPicture();
    g.setOpacity (1.0f);
    // Below the panel and right of the instructions, at (420, 290).
    g.drawImageAt (picture, kKeysX, kKeysY);
}
