/*
 * Holds one process-wide pointer to the command provider. install replaces it and installed reads
 * it back; the pointer is never owned or deleted here.
 */
#include "ui/p40716/mainwindow/MainWindowCommands.h"

namespace p40716_ui
{
namespace
{
MainWindowCommands* installedCommands = nullptr;
}

MainWindowCommands* MainWindowCommands::installed()
{
    return installedCommands;
}

void MainWindowCommands::install(MainWindowCommands* commands)
{
    installedCommands = commands;
}
} // namespace p40716_ui
