#pragma once

#include "support/ExchangeRig.h"
#include "support/FakeMidiClock.h"
#include "support/InlineScheduler.h"
#include "ui/p40716/tuningeditor/TuningEditComponent.h"

#include <gtest/gtest.h>

namespace testsupport
{
// A tuning editor over the initial library, watching the notes of a virtual quarvel whose
// ports the device manager of an exchange rig has opened.
class TuningEditorFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static p40716_data::LibraryData& library();
    // The names of the undo steps, the latest first.
    static juce::StringArray undoSteps();
    static void undo();

    // Real clicks on the editor's buttons and mini keyboards, delivered with what follows.
    void click(juce::Button& button);
    void clickSection(int section);
    // The device plays a note (velocity 0: releases it).
    void playNote(int note, int velocity);

    InlineScheduler scheduler;
    FakeMidiClock clock;
    ExchangeRig rig{scheduler, clock};
    std::unique_ptr<TuningEditComponent> editor;
};
} // namespace testsupport
