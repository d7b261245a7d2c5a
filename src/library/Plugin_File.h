#pragma once

#include "library/ProgramListView.h"
#include "ui/controls/ListenerArray.h"
#include "ui/controls/ListenerInterfaces.h"

#include <array>

class KorvexAudioProcessor;

// The preset list of the PRESET BANK page: the forty host programs with their
// numbers, names and categories. It reads the preset bank and writes nothing;
// a press selects a row and reports 65, a right click then reports which
// column it hit (88 the category part, 90 elsewhere).
class Plugin_File : public ProgramListView
{
public:
    static constexpr int kRowSelected = 65;
    static constexpr int kRightClickCategory = 88;
    static constexpr int kRightClickElsewhere = 90;

    explicit Plugin_File (KorvexAudioProcessor& processor);

    void addListener (PlugFileListener* listener) { listeners.add (listener); }

    // The column widths; every preset gets its row, none selected, at the top.
    void setIndexList (const std::array<int, 4>& widths);
    int getRowCount() const { return rowCount; }
    int getSelectedRow() const { return selectedRow; }
    int getSelectedPreset() const { return selectedPreset; }

    // A row, without scrolling; reports 65. Other rows: nothing.
    void selectRow (int row);
    // The host's current program becomes the selected row, scrolled into
    // view; nobody is told (the host made the change).
    void followHostProgram();
    // What a right click at x reports: 90 left of the category part, 88 on it.
    int rightClickCode (int x) const;

protected:
    int getNumRows() const override { return rowCount; }
    RowContent getRowContent (int row) const override;
    int getHighlightedRow() const override { return selectedRow; }
    void rowPressed (int row, const juce::MouseEvent& e) override;
    void doubleClicked() override;

private:
    static constexpr int kCountedColumns = 2;

    void notify (int code);

    KorvexAudioProcessor& processor;
    ListenerArray<PlugFileListener> listeners;
    int rowCount = 0;
    int selectedRow = -1;
    juce::Array<int> rowMap;
    int selectedPreset = -1;
    std::array<int, 4> columnWidths {};
};
