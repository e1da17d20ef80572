/*
 * Moves the first selected program between the library and the clipboard as its serialized bytes
 * under programType.
 */
#include "ui/command/ClipboardCommands.h"

#include "app/p40716/EditTransactions.h"
#include "app/p40716/command/SelectedPrograms.h"
#include "data/p40716/DataCenter.h"
#include "ui/clipboard/CVTRClipboard.h"

namespace p40716_menu
{
bool ClipboardCommands::copyFirstSelected()
{
    const auto numbers = selectedProgramNumbers();
    // False with no selection or when the clipboard did not take the item.
    if (numbers.empty())
        return false;
    const auto& program = p40716_data::DataCenter::getInstance()->library().program(numbers.front());
    return CVTRClipboard::getInstance()->write(programType, program.serialize().getBlock());
}

void ClipboardCommands::copy()
{
    copyFirstSelected();
}

void ClipboardCommands::cut()
{
    // A program that did not reach the clipboard is not cleared either.
    if (copyFirstSelected())
        p40716_application::cutProgram(selectedProgramNumbers().front());
}

void ClipboardCommands::paste()
{
    const auto numbers = selectedProgramNumbers();
    auto& clipboard = *CVTRClipboard::getInstance();
    // With nothing selected or no program item on the clipboard, nothing is touched.
    if (numbers.empty() || !clipboard.hasType(programType))
        return;

    juce::MemoryBlock bytes;
    clipboard.read(programType, bytes);
    p40716_data::ProgramData program;
    // Bytes that do not deserialize into a program leave the library unchanged.
    if (program.deserialize(data::SerializedData(bytes)))
        p40716_application::pasteProgram(numbers.front(), program);
}
} // namespace p40716_menu
