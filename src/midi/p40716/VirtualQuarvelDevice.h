#pragma once

#include "data/p40716/ProgramData.h"
#include "data/p40716/TuneOctData.h"
#include "data/p40716/TuneScaleData.h"
#include "midi/MidiPacketParser.h"
#include "midi/p40716/FlakyLink.h"
#include "midi/p40716/SysExFormat.h"
#include "midi/p40716/VirtualDeviceFault.h"
#include "midi/virtual/Scheduler.h"
#include "midi/virtual/VirtualMidiDestination.h"
#include "midi/virtual/VirtualMidiSource.h"

#include <array>

namespace p40716_midi
{
// A model of the quarvel as its MIDI protocol describes it, on a pair of virtual ports:
// 100 programs, 6 user scales, 6 user octaves and the current program (edit buffer) with
// its scale and octave, a global channel and write protection. It answers the device
// search, the identity request and the dump requests, and acknowledges dumps. Faults can
// be injected per kind of message, and a wire speed makes every byte take its time in
// both directions. Delays and the wire go through the scheduler, so tests decide when
// time passes; the application and benchmarks use a real-time scheduler.
//
// What the device sends reaches the program on the scheduler's thread. Requests are taken
// on the sending thread when they arrive at once, on the scheduler's thread otherwise.
class VirtualQuarvelDevice : private midi::VirtualMidiFarEnd, private midi::MidiPacketParser::Sink
{
public:
    // 31,250 baud, 10 bits per byte.
    static constexpr juce::int64 kMidiBytePeriodMicros = 320;

    static constexpr int kDefaultMemberCode = 0x0001;

    VirtualQuarvelDevice(midi::Scheduler& scheduler, midi::VirtualMidiSource& toProgram,
                         midi::VirtualMidiDestination& fromProgram);
    ~VirtualQuarvelDevice() override;

    // Identity.
    void setGlobalChannel(int channel);
    int getGlobalChannel() const;
    void setFamilyCode(int familyCode);
    void setMemberCode(int memberCode);
    void setVersion(std::array<juce::uint8, 4> versionBytes);

    // Memory. An index outside the memory reads as an initial record and writes nothing.
    void setWriteProtect(bool on);
    p40716_data::ProgramData getProgram(int number) const;
    void setProgram(int number, const p40716_data::ProgramData& program);
    p40716_data::ProgramData getCurrentProgram() const;
    void setCurrentProgram(const p40716_data::ProgramData& program);
    // Index 0x7F: the scale (octave) of the current program.
    p40716_data::TuneScaleData getTuneScale(int index) const;
    void setTuneScale(int index, const p40716_data::TuneScaleData& tuneScale);
    p40716_data::TuneOctData getTuneOct(int index) const;
    void setTuneOct(int index, const p40716_data::TuneOctData& tuneOct);
    // The 96 bytes of the data dump (function 0x51).
    juce::MemoryBlock getDataBlock() const;

    // Faults and timing.
    void setFault(DeviceRequest request, const VirtualDeviceFault& fault);
    void clearFaults();
    // A link that meets messages with random faults, over the faults set per kind; none when
    // null. The device search is left alone.
    void setFlakyLink(std::unique_ptr<FlakyLink> link);
    const FlakyLink* getFlakyLink() const { return flakyLink.get(); }
    // Time one byte takes on the wire, both directions; 0 for an instant wire.
    void setBytePeriodMicros(juce::int64 micros);

    // Messages the device sends on its own.
    void sendProgramDump(int number);
    void sendCurrentProgramDump();
    void sendTuneScaleDump(int index);
    void sendTuneOctDump(int index);
    void sendNoteOn(int channel, int note, int velocity);
    void sendNoteOff(int channel, int note, int velocity);
    void sendMessage(const juce::MemoryBlock& message);

    // Every complete message received from the program, in order of arrival.
    std::vector<juce::MemoryBlock> getReceivedMessages() const;
    void clearReceivedMessages();

private:
    void receiveFromHost(const juce::uint8* data, int length, std::function<void()> sent) override;
    void shortMessageParsed(const juce::uint8* data, int length) override;
    void sysExDataParsed(const juce::uint8*, int) override {}
    void sysExMessageParsed(const juce::uint8* data, int length, const juce::uint8* message,
                            int messageLength) override;

    void takeBytesFromWire(const juce::MemoryBlock& bytes);
    // False for a message the device does not answer.
    bool classify(const juce::uint8* data, int length, DeviceRequest& request) const;
    VirtualDeviceFault takeFault(DeviceRequest request);
    // The damage of a fault that changes the reply's bytes.
    static void damage(juce::MemoryBlock& reply, const VirtualDeviceFault& fault);
    // Carries out the request and gives the faithful reply.
    juce::MemoryBlock respond(DeviceRequest request, const juce::uint8* data, int length,
                              const VirtualDeviceFault& fault);
    juce::MemoryBlock createIdentityReply(const VirtualDeviceFault& fault) const;
    juce::MemoryBlock createSearchReply(int echo, const VirtualDeviceFault& fault) const;
    // Puts the message on the wire to the program, after readyAt and after what is already on it.
    void transmit(const juce::MemoryBlock& message, const VirtualDeviceFault& fault, juce::int64 readyAt);
    juce::int64 now() const { return scheduler.nowMicros(); }

    midi::Scheduler& scheduler;
    midi::VirtualMidiSource& toProgram;
    midi::VirtualMidiDestination& fromProgram;
    midi::MidiPacketParser parser{*this};

    mutable juce::CriticalSection lock;
    int globalChannel = 0;
    int familyCode = sysex::kFamilyCode;
    int memberCode = kDefaultMemberCode;
    std::array<juce::uint8, 4> version{{0x01, 0x00, 0x00, 0x00}};
    bool writeProtect = false;
    std::array<p40716_data::ProgramData, sysex::kNumPrograms> programs;
    p40716_data::ProgramData currentProgram;
    // The user scales (octaves), then the current program's at the last position.
    std::array<p40716_data::TuneScaleData, sysex::kNumTuneScales + 1> tuneScales;
    std::array<p40716_data::TuneOctData, sysex::kNumTuneOcts + 1> tuneOcts;
    juce::MemoryBlock dataBlock;
    std::array<VirtualDeviceFault, kNumDeviceRequests> faults;
    juce::int64 bytePeriodMicros = 0;
    juce::int64 inboundWireFreeAt = 0;
    juce::int64 outboundWireFreeAt = 0;
    std::vector<juce::MemoryBlock> receivedMessages;
    std::unique_ptr<FlakyLink> flakyLink;
    // A reply held back by replyAgainLate; empty when none.
    juce::MemoryBlock lateReply;

    JUCE_DECLARE_NON_COPYABLE(VirtualQuarvelDevice)
};
} // namespace p40716_midi
