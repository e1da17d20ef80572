#include "app/p40716/startup/VirtualDeviceMidiService.h"
#include "file/p40716/PresetFileManager.h"
#include "file/p40716/PresetFileReader.h"

#include <gtest/gtest.h>

// Started with --virtual-device, the program finds a quarvel that holds the factory sounds, as
// a new synthesizer does, so the first receive shows real programs.
TEST(VirtualDeviceMidiService, TheDeviceStartsWithTheFactoryPrograms)
{
    p40716_data::PresetData factory;
    ASSERT_EQ(0, p40716_file::PresetFileReader(factory).readBytes(
                     p40716_file::PresetFileManager::factoryPresetArchive()));

    p40716_application::VirtualDeviceMidiService service;
    const p40716_data::ProgramData initial;
    int differingFromInitial = 0;
    for (int number = 0; number < p40716_data::PresetData::numPrograms; ++number)
    {
        const auto held = service.getDevice().getProgram(number);
        EXPECT_EQ(factory.program(number).getName(), held.getName()) << number;
        EXPECT_EQ(factory.program(number).getImage(), held.getImage()) << number;
        differingFromInitial += held.getName() != initial.getName() ? 1 : 0;
    }
    EXPECT_GT(differingFromInitial, 50);
}
