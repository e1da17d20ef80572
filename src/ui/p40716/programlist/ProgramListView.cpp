/*
 * Draws the program list as a table over the library and turns cell edits into program changes.
 * Text-only columns are painted by paintCell from the program's parameters. The name and
 * microtuning columns get reusable wrapper components. Label edits become renames, and box choices
 * become tuning changes, each only when the value really differs. Mouse events from cells are
 * passed to the view's listeners with the program index found through the wrapper.
 */
#include "ui/p40716/programlist/ProgramListView.h"

#include "app/p40716/EditTransactions.h"
#include "app/text/LocalizedText.h"
#include "data/p40716/LibraryData.h"
#include "data/p40716/ProgramNameText.h"
#include "data/p40716/ProgramParameters.h"
#include "ui/FontLibrary.h"
#include "ui/p40716/ProgramNameInputFilter.h"
#include "ui/programlist/ProgramListItemColours.h"

namespace p40716_ui
{
namespace
{
using p40716_data::ProgramParameters;

const juce::Colour rowLineColour(0x99aaaaaa);
// Box item ids map to scale sets in two ranges: the first numFactoryTunings indexes directly, and
// any later index shifted up by userTuningOffset.
constexpr int numFactoryTunings = 20;
constexpr int userTuningOffset = 108;

// Columns 3 to 5 read their parameter rows. Every other id reaches the default and reads the scale
// set row.
int rowOfColumn(int columnId)
{
    switch (columnId)
    {
    case 3:
        return ProgramParameters::vco1WaveRow;
    case 4:
        return ProgramParameters::vco2WaveRow;
    case 5:
        return ProgramParameters::sliderAssignRow;
    default:
        return ProgramParameters::scaleSetRow;
    }
}

const char* fontOfColumn(int columnId)
{
    static const char* const names[] = {"ProgramListNumber",       "ProgramListName",
                                        "ProgramListVco1Wave",     "ProgramListVco2Wave",
                                        "ProgramListSliderAssign", "ProgramListScaleSet"};
    // Ids outside 1 to 6 are clamped. Id 0 gets the number font, and id 9 gets the scale set font.
    return names[juce::jlimit(1, 6, columnId) - 1];
}
} // namespace

ProgramListView::ProgramListView(p40716_data::LibraryData& libraryToShow) : library(libraryToShow) {}

// Item ids start at 1. Item 1 gives scale set 0, item 20 gives 19, and item 21 gives tuning index
// 20, plus 108, which is 128.
int ProgramListView::scaleSetForItemId(int itemId)
{
    const auto tuningIndex = itemId - 1;
    return tuningIndex < numFactoryTunings ? tuningIndex : tuningIndex + userTuningOffset;
}

int ProgramListView::itemIdForScaleSet(int scaleSet)
{
    // The inverse of scaleSetForItemId, with the tuning index taken from ProgramData.
    return p40716_data::ProgramData::tuningIndexForScaleSet(static_cast<juce::uint8>(scaleSet)) + 1;
}

juce::String ProgramListView::getColumnName(int columnId) const
{
    static const char* const keys[] = {"ProgramListColumnProgramName", "ProgramListColumnVco1Wave",
                                       "ProgramListColumnVco2Wave", "ProgramListColumnSliderAssign",
                                       "ProgramListColumnScaleSet"};
    // Column 1, the number column, has no header text, and nor does any id beyond 6.
    if (columnId < 2 || columnId > 6)
        return {};
    return localizedText(keys[columnId - 2]);
}

int ProgramListView::getColumnWidth(int columnId) const
{
    // Widths for ids 1 to 6. Any other id gets 100.
    static const int widths[] = {48, 190, 80, 80, 200, 200};
    return columnId >= 1 && columnId <= 6 ? widths[columnId - 1] : 100;
}

int ProgramListView::getColumnPropertyFlags(int) const
{
    return juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable;
}

void ProgramListView::paintRowBackground(juce::Graphics& g, int, int width, int height, bool selected)
{
    g.setColour(rowLineColour);
    // A selected row is filled in the line colour. Others get only a one-pixel line along their
    // bottom edge.
    if (selected)
        g.fillAll();
    else
        g.drawLine(0.0f, static_cast<float>(height - 1), static_cast<float>(width),
                   static_cast<float>(height - 1));
}

juce::String ProgramListView::cellText(int programIndex, int columnId) const
{
    // The number is shown 1-based and needs no program data.
    if (columnId == numberColumn)
        return juce::String(programIndex + 1);
    const auto& program = library.program(programIndex);
    if (columnId == nameColumn)
        return program.getName();
    // Parameter columns read the value from the program's image and show it as the descriptor's
    // text.
    const auto descriptor =
        ProgramParameters::findParameter(ProgramParameters::programGroup, rowOfColumn(columnId));
    return ProgramParameters::parameterText(
        *descriptor, ProgramParameters::readParameter(program.getImage(), *descriptor));
}

void ProgramListView::paintCell(juce::Graphics& g, int programIndex, int columnId, int width, int height,
                                bool selected)
{
    // The number column stays white whether selected or not.
    g.setColour(columnId == numberColumn ? juce::Colours::white : programListItemTextColour(selected));
    g.setFont(ui::FontLibrary::getInstance()->getFont(fontOfColumn(columnId)));
    g.drawText(cellText(programIndex, columnId), 12, 0, width - 12, height, juce::Justification::centredLeft,
               false);
}

juce::Component* ProgramListView::refreshComponentForCell(int programIndex, int columnId, bool selected,
                                                          juce::Component* existing)
{
    // Other columns have no component. Any old one is deleted and paintCell draws the text.
    if (columnId != nameColumn && columnId != microtuningColumn)
    {
        delete existing;
        return nullptr;
    }

    // A wrapper from an earlier row is reused. Any other component is replaced.
    auto* wrapper = dynamic_cast<ProgramListItemComponentWrapper*>(existing);
    if (wrapper == nullptr)
    {
        delete existing;
        wrapper = new ProgramListItemComponentWrapper();
    }

    // Listeners are added again on each refresh, because the component may be new.
    wrapper->getLabel().addListener(this);
    wrapper->getComboBox().addListener(this);
    wrapper->addItemMouseListener(this);
    wrapper->setProgram(programIndex, selected);

    if (columnId == microtuningColumn)
    {
        wrapper->setMode(ProgramListItemComponentWrapper::Mode::comboBox);
        // The box is refilled and set for each refresh, so a reused wrapper shows this row's
        // tuning.
        fillMicrotuningBox(wrapper->getComboBox(), programIndex);
    }
    else
    {
        wrapper->setMode(ProgramListItemComponentWrapper::Mode::label);
        auto& label = wrapper->getLabel();
        label.setFont(ui::FontLibrary::getInstance()->getFont("ProgramListName"));
        // Set without notification, so filling a cell never counts as a rename.
        label.setText(library.program(programIndex).getName(), juce::dontSendNotification);
    }
    return wrapper;
}

void ProgramListView::fillMicrotuningBox(ProgramListItemComboBox& box, int programIndex) const
{
    box.clear(juce::dontSendNotification);
    // One item per tuning index, with ids from 1 to numTuningIndexes.
    for (int itemId = 1; itemId <= p40716_data::ProgramData::numTuningIndexes; ++itemId)
        box.addItem(ProgramParameters::scaleSetName(scaleSetForItemId(itemId)), itemId);
    box.setSelectedId(itemIdForScaleSet(library.program(programIndex).getScaleSet()),
                      juce::dontSendNotification);
}

void ProgramListView::labelTextChanged(juce::Label* label)
{
    auto* itemLabel = dynamic_cast<ProgramListItemLabel*>(label);
    if (itemLabel == nullptr)
        return;

    const auto programIndex = itemLabel->getProgramIndex();
    const auto currentName = library.program(programIndex).getName();
    const auto typed = itemLabel->getText();
    // Closing the editor with the name unchanged makes no rename.
    if (typed == currentName)
        return;

    const auto cleaned = p40716_data::filterProgramName(typed);
    // A name the filter rejects is put back, and no rename happens.
    if (!cleaned)
    {
        itemLabel->setText(currentName, juce::dontSendNotification);
        return;
    }
    p40716_application::renameProgram(programIndex, *cleaned);
}

void ProgramListView::editorShown(juce::Label* label, juce::TextEditor& editor)
{
    // Only program name labels get the filter. true lets the editor own and delete it.
    if (dynamic_cast<ProgramListItemLabel*>(label) != nullptr)
        editor.setInputFilter(new ProgramNameInputFilter(), true);
}

void ProgramListView::comboBoxChanged(juce::ComboBox* comboBox)
{
    auto* itemBox = dynamic_cast<ProgramListItemComboBox*>(comboBox);
    if (itemBox == nullptr)
        return;

    const auto programIndex = itemBox->getProgramIndex();
    // The chosen item id is turned back into a scale set, and a choice equal to the stored one
    // writes nothing.
    const auto scaleSet = scaleSetForItemId(itemBox->getSelectedId());
    if (scaleSet == library.program(programIndex).getScaleSet())
        return;
    p40716_application::setProgramTuning(programIndex, static_cast<juce::uint8>(scaleSet));
}

int ProgramListView::programIndexOf(juce::Component& item)
{
    auto* wrapper = dynamic_cast<ProgramListItemComponentWrapper*>(&item);
    // -1 when the event did not come from a wrapper.
    return wrapper != nullptr ? wrapper->getProgramIndex() : -1;
}

void ProgramListView::itemMouseDown(juce::Component& item, const juce::MouseEvent& event)
{
    // Each listener gets the row's program index, not the component.
    forEachListener([&](ui::ProgramListViewListener& listener)
                    { listener.rowMouseDown(programIndexOf(item), event); });
}

void ProgramListView::itemMouseUp(juce::Component& item, const juce::MouseEvent& event)
{
    forEachListener([&](ui::ProgramListViewListener& listener)
                    { listener.rowMouseUp(programIndexOf(item), event); });
}

void ProgramListView::itemMouseDrag(juce::Component& item, const juce::MouseEvent& event)
{
    forEachListener([&](ui::ProgramListViewListener& listener)
                    { listener.rowMouseDrag(programIndexOf(item), event); });
}
} // namespace p40716_ui
