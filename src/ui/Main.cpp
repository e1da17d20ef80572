/*
 * Starts the program with quarvelLibrarianApplication as the framework's application class.
 */
#include "ui/QuarvelLibrarianApplication.h"

START_JUCE_APPLICATION(quarvelLibrarianApplication)
