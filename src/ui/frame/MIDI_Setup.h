#pragma once

#include "ui/controls/Check_But.h"
#include "ui/controls/ListenerArray.h"
#include "ui/controls/ListenerInterfaces.h"
#include "ui/controls/QelBut.h"
#include "ui/controls/QelLabel.h"
#include "ui/frame/GlobalPage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;
class QelResor;

// What the MIDI setup page tells its listener (the frame), with a value.
namespace MidiSetupCode
{
constexpr int ok = 203;              // 0
constexpr int programChange = 212;   // 1 ticked, 0 not
constexpr int inputChosen = 300;     // index in the input names, 0 "NONE"
constexpr int outputChosen = 302;    // index in the output names, 0 "NONE"
}

// The MIDI setup page: covers the whole editor, dims it, and holds the
// input and output port boxes with their lamps, the SysEx buffer size, the
// computer-key option with the keys' labels, and the GLOBALS button that
// opens the synthesizer's global page below the panel. Port choices, OK and
// the program-change option go to the listener, which opens the ports and
// saves the settings; the computer-key option and the SysEx size are set here.
class MIDI_Setup : public juce::Component,
                   public Global_Listener,
                   private juce::Timer,
                   private qelbutListener,
                   private juce::ChangeListener
{
public:
    static constexpr int kOkId = 1111;
    static constexpr int kGlobalsId = 999;

    MIDI_Setup (MidiCntrState& hub, const QelResor& pictures);
    ~MIDI_Setup() override;

    // What the page needs to be shown whole: its panel, the keys and the
    // instructions, and the global page below the panel while that is open.
    juce::Point<int> getDesignSize() const;

    void addListener (MIDI_SetupListener* listener) { listeners.add (listener); }

    // "NONE" followed by the given device names, for each side.
    void setPortLists (const juce::StringArray& inputDevices, const juce::StringArray& outputDevices);
    const juce::StringArray& getPortNames (bool isInput) const { return isInput ? inputNames : outputNames; }

    // The shown port of a side (an index outside the list shows "NONE") and its lamp.
    void setPortIndex (bool isInput, int index);
    int getPortIndex (bool isInput) const { return isInput ? inputIndex : outputIndex; }
    juce::String getShownPortName (bool isInput) const;
    void setPortOpen (bool isInput, bool open);
    bool isPortOpen (bool isInput) const { return isInput ? inputOpen : outputOpen; }

    void setProgramChangeTicked (bool ticked);
    // The link line: "------" until the frame writes the synthesizer's state.
    void setStatusText (const juce::String& text);
    const juce::String& getStatusText() const { return statusLabel.getText(); }
    // A global dump arrived: the global page shows the new values.
    void globalsChanged();

    // The port menu of a side: "NONE" and the devices, item i + 1 for entry i.
    juce::PopupMenu buildPortMenu (bool isInput) const;
    // A chosen item (0: dismissed) becomes the shown port and goes to the listener.
    void applyPortChoice (bool isInput, int id);

    // SysEx buffer size: item 1 "256", item 2 "6000".
    static juce::PopupMenu buildSysexSizeMenu();
    void applySysexSizeChoice (int id);
    const juce::String& getSysexSizeText() const { return sysexSizeLabel.getText(); }

    bool isGlobalsOpen() const { return globals != nullptr; }
    Global_Container* getGlobalPage() const { return globals.get(); }
    void toggleGlobals();
    void closeGlobals();

    Check_But& getComputerKeysBox() { return computerKeysBox; }
    Check_But& getProgramChangeBox() { return programChangeBox; }
    QelBut& getOkButton() { return okButton; }
    QelBut& getGlobalsButton() { return globalsButton; }
    QelLabel& getSysexSizeLabel() { return sysexSizeLabel; }
    const juce::Label& getInstructions() const { return instructions; }
    // The input or output box, in the page's coordinates.
    static juce::Rectangle<int> portBox (bool isInput);

    // Global_Listener: the global page's close mark closes it 100 ms later.
    void globalsCommand (int code, int value) override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

private:
    void timerCallback() override;
    void qelButtonClicked (QelBut* button, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void notify (int code, int value);
    void showSysexSize();
    void paintTexts (juce::Graphics&) const;
    void paintPortBox (juce::Graphics&, bool isInput) const;
    void paintComputerKeys (juce::Graphics&) const;

    MidiCntrState& hub;
    const QelResor& pictures;
    ListenerArray<MIDI_SetupListener> listeners;
    QelLabel statusLabel;
    bool inputOpen = false, outputOpen = false;
    juce::StringArray inputNames { "NONE" }, outputNames { "NONE" };
    int inputIndex = 0, outputIndex = 0;
    Check_But programChangeBox;
    std::unique_ptr<Global_Container> globals;
    QelLabel sysexSizeLabel;
    Check_But computerKeysBox;
    QelBut okButton { "OK", kOkId };
    QelBut globalsButton { "GLOBALS", kGlobalsId };
    juce::Label instructions { "glbLabel" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_Setup)
};
