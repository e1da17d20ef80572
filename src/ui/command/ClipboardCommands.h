#pragma once

namespace p40716_menu
{
// Cut, Copy and Paste of programs through the system clipboard, so that a program can travel
// to another running instance. Only the first selected program is taken or replaced.
class ClipboardCommands
{
public:
    static constexpr const char* programType = "p40716_ProgramData";

    void copy();
    // Copies, then sets the program back to the initial program as the undoable step
    // "CutProgramData".
    void cut();
    // Replaces the first selected program, as the undoable step "PasteProgramData", when the
    // clipboard holds a program. Anything that is not a program container changes nothing.
    void paste();

private:
    bool copyFirstSelected();
};
} // namespace p40716_menu
