/*
 * Holds the installed CommandInteraction as a plain pointer, starting at a file-static cancelling
 * default that nullptr returns to.
 */
#include "app/p40716/command/CommandInteraction.h"

namespace p40716_menu
{
namespace
{
CancellingCommandInteraction defaultInteraction;
CommandInteraction* current = &defaultInteraction;
} // namespace

CommandInteraction& CommandInteraction::installed()
{
    return *current;
}

void CommandInteraction::install(CommandInteraction* interaction)
{
    current = interaction != nullptr ? interaction : &defaultInteraction;
}
} // namespace p40716_menu
