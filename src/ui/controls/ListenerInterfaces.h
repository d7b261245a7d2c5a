#pragma once

// The small interfaces through which screen parts tell each other about
// clicks, keys, dialog answers and value changes. Callbacks carry plain
// integer codes (ids, request codes, key codes, window ids) and, for some,
// the sending widget. The hub's own interfaces (stateListener,
// Cable_Listener) live beside the hub.

class QelBut;
class QelGrid;
class WinMovCan;
class LibBut;

// QelBut: a release inside the button.
class qelbutListener
{
public:
    virtual ~qelbutListener() = default;
    virtual void qelButtonClicked (QelBut* button, int buttonId) = 0;
};

// QelGrid: a cell was selected; the listener reads the cell and the grid's
// last action from the grid.
class GridListener
{
public:
    virtual ~GridListener() = default;
    virtual void gridCellSelected (QelGrid* grid) = 0;
};

// MsgCont: one of its buttons was released inside it.
class msgListener
{
public:
    virtual ~msgListener() = default;
    virtual void msgBoxButtonClicked (int requestCode, int buttonId) = 0;
};

// MIDI_Setup: a choice on the MIDI setup page.
class MIDI_SetupListener
{
public:
    virtual ~MIDI_SetupListener() = default;
    virtual void midiSetupChanged (int code, int value) = 0;
};

// KeyPlayClass: keys and mouse on the key strip; x and y are in the
// coordinates of the key strip's parent.
class KeyPlayListener
{
public:
    virtual ~KeyPlayListener() = default;
    // keyCode 0-255; returns true when the key was handled.
    virtual bool keyPlayKeyPressed (int windowId, int keyCode, bool shift, bool alt, bool ctrl, bool command) = 0;
    virtual void keyPlayMouseDown (int x, int y) = 0;
    virtual void keyPlayMouseUp (int x, int y) = 0;
    virtual void keyPlayMouseDrag (int x, int y) = 0;
};

// WinMovCan: a window tool (122 close).
class winToolListener
{
public:
    virtual ~winToolListener() = default;
    virtual void windowToolCommand (WinMovCan* source, int code) = 0;
};

// Global_Container: 2222 close request.
class Global_Listener
{
public:
    virtual ~Global_Listener() = default;
    virtual void globalsCommand (int code, int value) = 0;
};

// AxBut: 1215 on press, 1216 on a release inside.
class AxButListener
{
public:
    virtual ~AxButListener() = default;
    virtual void axButtonEvent (int event, int buttonId) = 0;
};

// LibBut: click, mouse entering and leaving.
class LibButListener
{
public:
    virtual ~LibButListener() = default;
    virtual void libButtonClicked (LibBut* button, int buttonId) = 0;
    virtual void libButtonEntered (LibBut* button, int buttonId) = 0;
    virtual void libButtonExited (LibBut* button, int buttonId) = 0;
};

// Plugin_File: list events; the double click always comes with 0, 0.
class PlugFileListener
{
public:
    virtual ~PlugFileListener() = default;
    virtual void plugFileEvent (int code, int value) = 0;
    virtual void plugFileDoubleClicked (int code, int value) = 0;
};

// TextInputCont: its OK, NO and Cancel buttons.
class textmsgListener
{
public:
    virtual ~textmsgListener() = default;
    virtual void textMsgOk (int requestCode, int value) = 0;
    virtual void textMsgNo (int requestCode, int value) = 0;
    virtual void textMsgCancel (int requestCode, int value) = 0;
};

// TextSetCurCont: the chosen slot, or cancel.
class textSetCurListener
{
public:
    virtual ~textSetCurListener() = default;
    virtual void setCurOk (int slotIndex) = 0;
    virtual void setCurCancel() = 0;
};

// QelFile: list events; the double click always comes with 0, 0.
class QelFileListener
{
public:
    virtual ~QelFileListener() = default;
    virtual void qelFileEvent (int code, int value) = 0;
    virtual void qelFileDoubleClicked (int code, int value) = 0;
};

// CatContainer: a category index was chosen.
class CatListener
{
public:
    virtual ~CatListener() = default;
    virtual void categoryChosen (int category) = 0;
};
