#pragma once

#include <juce_core/juce_core.h>

namespace collection
{
// Why a store could not do what was asked; the tool and the program turn the code into text.
enum StoreError : int
{
    StoreErrorNone = 0,
    StoreErrorOpen = 50,         // the file could not be opened or made
    StoreErrorNotWritable = 51,  // the file or its folder cannot be written
    StoreErrorFull = 52,         // the disk is full
    StoreErrorBusy = 53,         // another program kept the store locked past the time-out
    StoreErrorDamaged = 54,      // the file is damaged or no store at all
    StoreErrorNewerVersion = 55, // a newer version of the program made the file
    StoreErrorUnknownSound = 56, // no sound has the ID given
    StoreErrorOther = 57,        // anything else the database reports
};

// A code and the database's own words about it.
struct StoreResult
{
    int code = StoreErrorNone;
    juce::String detail;

    bool failed() const { return code != StoreErrorNone; }
    static StoreResult fail(int errorCode, const juce::String& text) { return {errorCode, text}; }
};
} // namespace collection
