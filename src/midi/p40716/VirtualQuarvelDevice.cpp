/*
 * Models the device on its virtual ports. The program's bytes come in through receiveFromHost, are
 * held for the inbound wire time and then fed to the packet parser. The parser's callbacks record
 * each message; for a system-exclusive one they classify it, draw a per-kind fault and maybe a
 * flaky-link fault, build the reply from the stored memory and alter it as the fault says. Every
 * outgoing message goes through transmit, which cuts it into packets and schedules each one once
 * the outbound wire is free. One lock guards all state, and the two wire-free times keep messages
 * from overlapping in either direction.
 */
#include "midi/p40716/VirtualQuarvelDevice.h"

#include "midi/DeviceSearchMessage.h"
#include "midi/MidiStatus.h"
#include "midi/p40716/MidiMessageAnalyzer.h"
#include "midi/p40716/SysExGenerator.h"

namespace p40716_midi
{
namespace
{
// One past the user slots, so it is the last element of tuneScales, whose size is one more than
// the number of user scales.
constexpr int kCurrentSlot = sysex::kNumTuneScales; // where the current program's tuning is kept

// Keeps a value usable as a MIDI data byte, which must stay below 0x80; for example 300 becomes
// 44.
juce::uint8 lowSevenBits(int value)
{
    return static_cast<juce::uint8>(value & 0x7F);
}

bool contains(const std::vector<int>& offsets, int offset)
{
    return std::find(offsets.begin(), offsets.end(), offset) != offsets.end();
}

// The slot of a scale or octave index: 0 to 5, or the current program's; -1 for none.
int tuningSlot(int index)
{
    // kCurrentTuningIndex maps to the current program's slot. 3 stays 3. An index of 6 or -1 gives
    // -1, which every caller treats as "no such memory".
    if (index == sysex::kCurrentTuningIndex)
        return kCurrentSlot;
    return juce::isPositiveAndBelow(index, sysex::kNumTuneScales) ? index : -1;
}

bool isIdentityRequest(const juce::uint8* data, int length, int channel)
{
    // Only a six-byte message counts. Its channel byte must be the all-channels value or the
    // device's own global channel, so a request for another channel gets no reply.
    return length == 6 && data[1] == sysex::kUniversalNonRealTime &&
           (data[2] == sysex::kAllChannels || data[2] == channel) && data[3] == sysex::kGeneralInformation &&
           data[4] == sysex::kIdentityRequest && data[5] == midi::kSysExEnd;
}

bool requestForFunction(int function, DeviceRequest& request)
{
    // Maps a function code onto the kind of request that faults are kept per. Any other code gives
    // false, and classify then leaves the message unanswered.
    switch (function)
    {
    case sysex::CurrentProgramDumpRequest:
        request = DeviceRequest::CurrentProgramDumpRequest;
        return true;
    case sysex::ProgramDumpRequest:
        request = DeviceRequest::ProgramDumpRequest;
        return true;
    case sysex::TuneScaleDumpRequest:
        request = DeviceRequest::TuneScaleDumpRequest;
        return true;
    case sysex::TuneOctDumpRequest:
        request = DeviceRequest::TuneOctDumpRequest;
        return true;
    case sysex::DataDumpRequest:
        request = DeviceRequest::DataDumpRequest;
        return true;
    case sysex::CurrentProgramDump:
        request = DeviceRequest::CurrentProgramDump;
        return true;
    case sysex::ProgramDump:
        request = DeviceRequest::ProgramDump;
        return true;
    case sysex::TuneScaleDump:
        request = DeviceRequest::TuneScaleDump;
        return true;
    case sysex::TuneOctDump:
        request = DeviceRequest::TuneOctDump;
        return true;
    case sysex::DataDump:
        request = DeviceRequest::DataDump;
        return true;
    default:
        return false;
    }
}
} // namespace

VirtualQuarvelDevice::VirtualQuarvelDevice(midi::Scheduler& schedulerToUse,
                                           midi::VirtualMidiSource& toProgramPort,
                                           midi::VirtualMidiDestination& fromProgramPort)
    : scheduler(schedulerToUse), toProgram(toProgramPort), fromProgram(fromProgramPort)
{
    // Zero-filled, so a data dump request before any data dump is answered with kDataBlockSize
    // zero bytes.
    dataBlock.setSize(sysex::kDataBlockSize, true);
    // From here on, what the program sends on fromProgram reaches receiveFromHost.
    fromProgram.attach(*this);
}

VirtualQuarvelDevice::~VirtualQuarvelDevice()
{
    // Detaching comes first so that no new bytes can schedule work. Cancelling then drops the
    // pending callbacks that capture this.
    fromProgram.detach(*this);
    scheduler.cancel(this);
}

void VirtualQuarvelDevice::setGlobalChannel(int channel)
{
    const juce::ScopedLock scope(lock);
    // Only the low four bits are kept, so 17 becomes channel 1.
    globalChannel = channel & 0x0F;
}

int VirtualQuarvelDevice::getGlobalChannel() const
{
    const juce::ScopedLock scope(lock);
    return globalChannel;
}

void VirtualQuarvelDevice::setFamilyCode(int newFamilyCode)
{
    const juce::ScopedLock scope(lock);
    familyCode = newFamilyCode;
}

void VirtualQuarvelDevice::setMemberCode(int newMemberCode)
{
    const juce::ScopedLock scope(lock);
    memberCode = newMemberCode;
}

void VirtualQuarvelDevice::setVersion(std::array<juce::uint8, 4> versionBytes)
{
    const juce::ScopedLock scope(lock);
    version = versionBytes;
}

void VirtualQuarvelDevice::setWriteProtect(bool on)
{
    const juce::ScopedLock scope(lock);
    writeProtect = on;
}

p40716_data::ProgramData VirtualQuarvelDevice::getProgram(int number) const
{
    const juce::ScopedLock scope(lock);
    // The assertion stops debug builds; release builds get the default record.
    jassert(juce::isPositiveAndBelow(number, sysex::kNumPrograms));
    return juce::isPositiveAndBelow(number, sysex::kNumPrograms) ? programs[static_cast<size_t>(number)]
                                                                 : p40716_data::ProgramData();
}

void VirtualQuarvelDevice::setProgram(int number, const p40716_data::ProgramData& program)
{
    const juce::ScopedLock scope(lock);
    jassert(juce::isPositiveAndBelow(number, sysex::kNumPrograms));
    if (juce::isPositiveAndBelow(number, sysex::kNumPrograms))
        programs[static_cast<size_t>(number)] = program;
}

p40716_data::ProgramData VirtualQuarvelDevice::getCurrentProgram() const
{
    const juce::ScopedLock scope(lock);
    return currentProgram;
}

void VirtualQuarvelDevice::setCurrentProgram(const p40716_data::ProgramData& program)
{
    const juce::ScopedLock scope(lock);
    currentProgram = program;
}

p40716_data::TuneScaleData VirtualQuarvelDevice::getTuneScale(int index) const
{
    const juce::ScopedLock scope(lock);
    // Accepts kCurrentTuningIndex as well as 0 to 5. The same mapping serves the octave accessors
    // below.
    const int slot = tuningSlot(index);
    jassert(slot >= 0);
    return slot >= 0 ? tuneScales[static_cast<size_t>(slot)] : p40716_data::TuneScaleData();
}

void VirtualQuarvelDevice::setTuneScale(int index, const p40716_data::TuneScaleData& tuneScale)
{
    const juce::ScopedLock scope(lock);
    const int slot = tuningSlot(index);
    jassert(slot >= 0);
    if (slot >= 0)
        tuneScales[static_cast<size_t>(slot)] = tuneScale;
}

p40716_data::TuneOctData VirtualQuarvelDevice::getTuneOct(int index) const
{
    const juce::ScopedLock scope(lock);
    const int slot = tuningSlot(index);
    jassert(slot >= 0);
    return slot >= 0 ? tuneOcts[static_cast<size_t>(slot)] : p40716_data::TuneOctData();
}

void VirtualQuarvelDevice::setTuneOct(int index, const p40716_data::TuneOctData& tuneOct)
{
    const juce::ScopedLock scope(lock);
    const int slot = tuningSlot(index);
    jassert(slot >= 0);
    if (slot >= 0)
        tuneOcts[static_cast<size_t>(slot)] = tuneOct;
}

juce::MemoryBlock VirtualQuarvelDevice::getDataBlock() const
{
    const juce::ScopedLock scope(lock);
    return dataBlock;
}

void VirtualQuarvelDevice::setFault(DeviceRequest request, const VirtualDeviceFault& fault)
{
    const juce::ScopedLock scope(lock);
    // Replaces the whole fault for this kind, including how many answers it still covers.
    faults[static_cast<size_t>(request)] = fault;
}

void VirtualQuarvelDevice::clearFaults()
{
    const juce::ScopedLock scope(lock);
    // Every kind gets the default value, the same value takeFault leaves behind once a fault is
    // used up.
    faults.fill({});
}

void VirtualQuarvelDevice::setBytePeriodMicros(juce::int64 micros)
{
    const juce::ScopedLock scope(lock);
    // A negative period is clamped to 0, which is an instant wire.
    bytePeriodMicros = juce::jmax<juce::int64>(0, micros);
}

void VirtualQuarvelDevice::sendProgramDump(int number)
{
    const juce::ScopedLock scope(lock);
    // getProgram takes the lock again. That is allowed because juce::CriticalSection is
    // re-entrant.
    sendMessage(SysExGenerator(globalChannel, familyCode).createProgramDump(number, getProgram(number)));
}

void VirtualQuarvelDevice::sendCurrentProgramDump()
{
    const juce::ScopedLock scope(lock);
    sendMessage(SysExGenerator(globalChannel, familyCode).createCurrentProgramDump(currentProgram));
}

void VirtualQuarvelDevice::sendTuneScaleDump(int index)
{
    const juce::ScopedLock scope(lock);
    sendMessage(SysExGenerator(globalChannel, familyCode).createTuneScaleDump(index, getTuneScale(index)));
}

void VirtualQuarvelDevice::sendTuneOctDump(int index)
{
    const juce::ScopedLock scope(lock);
    sendMessage(SysExGenerator(globalChannel, familyCode).createTuneOctDump(index, getTuneOct(index)));
}

void VirtualQuarvelDevice::sendNoteOn(int channel, int note, int velocity)
{
    // The note-on status is ORed with the channel's low four bits, so channel 2 gives 0x92. Note
    // and velocity are cut to seven bits.
    const juce::uint8 bytes[] = {static_cast<juce::uint8>(0x90 | (channel & 0x0F)), lowSevenBits(note),
                                 lowSevenBits(velocity)};
    sendMessage({bytes, sizeof(bytes)});
}

void VirtualQuarvelDevice::sendNoteOff(int channel, int note, int velocity)
{
    const juce::uint8 bytes[] = {static_cast<juce::uint8>(0x80 | (channel & 0x0F)), lowSevenBits(note),
                                 lowSevenBits(velocity)};
    sendMessage({bytes, sizeof(bytes)});
}

void VirtualQuarvelDevice::sendMessage(const juce::MemoryBlock& message)
{
    const juce::ScopedLock scope(lock);
    // Sends with no fault, as soon as the outbound wire is free.
    transmit(message, {}, now());
}

std::vector<juce::MemoryBlock> VirtualQuarvelDevice::getReceivedMessages() const
{
    const juce::ScopedLock scope(lock);
    return receivedMessages;
}

void VirtualQuarvelDevice::clearReceivedMessages()
{
    const juce::ScopedLock scope(lock);
    receivedMessages.clear();
}

void VirtualQuarvelDevice::receiveFromHost(const juce::uint8* data, int length, std::function<void()> sent)
{
    // The bytes are copied into a block that the delayed lambda owns. A negative length gives an
    // empty block.
    const juce::MemoryBlock bytes(data, static_cast<size_t>(juce::jmax(0, length)));
    juce::int64 arrival = 0;
    {
        const juce::ScopedLock scope(lock);
        // Bytes queue behind those still on the wire. For example, with a period of 320, a length
        // of 3, now at 1000 and the wire free at 1500: start is 1500, arrival is 2460, and the
        // next message cannot start before 2460.
        const juce::int64 start = juce::jmax(now(), inboundWireFreeAt);
        arrival = start + bytePeriodMicros * length;
        inboundWireFreeAt = arrival;
    }

    auto arrive = [this, bytes, sent = std::move(sent)]
    {
        // The sender's callback runs before parsing, so it learns its bytes have left before any
        // reply can be scheduled.
        if (sent)
            sent();
        takeBytesFromWire(bytes);
    };
    // With an instant, idle wire the bytes are parsed on the calling thread. Otherwise they are
    // parsed on the scheduler's thread at the arrival time.
    if (arrival <= now())
        arrive();
    else
        scheduler.scheduleAt(arrival, this, std::move(arrive));
}

void VirtualQuarvelDevice::takeBytesFromWire(const juce::MemoryBlock& bytes)
{
    // The parser's callbacks run inside this lock, so they touch the device state without locking
    // themselves.
    const juce::ScopedLock scope(lock);
    parser.parsePacket(static_cast<const juce::uint8*>(bytes.getData()), static_cast<int>(bytes.getSize()));
}

void VirtualQuarvelDevice::shortMessageParsed(const juce::uint8* data, int length)
{
    // Short messages are only recorded; they never get a reply.
    receivedMessages.emplace_back(data, static_cast<size_t>(length));
}

void VirtualQuarvelDevice::sysExMessageParsed(const juce::uint8*, int, const juce::uint8* message, int length)
{
    // Every complete system-exclusive message is recorded, even one the device ignores or loses to
    // a fault.
    receivedMessages.emplace_back(message, static_cast<size_t>(length));

    DeviceRequest request{};
    if (!classify(message, length, request))
        return;
    auto flakyFault = FlakyLink::Fault::lostRequest;
    bool flaky = false;
    if (flakyLink != nullptr && request != DeviceRequest::Search)
    {
        // The flaky link draws nothing for the device search, so discovery always works.
        if (flakyLink->isAway(now()))
            return; // away from its ports: nothing arrives
        flaky = flakyLink->drawFault(now(), flakyFault);
        // With these two faults the request is neither carried out nor answered, and the per-kind
        // fault is not consumed.
        if (flaky && (flakyFault == FlakyLink::Fault::lostRequest || flakyFault == FlakyLink::Fault::away))
            return;
    }
    // Uses up one answer of the fault set for this kind.
    VirtualDeviceFault fault = takeFault(request);
    if (fault.noReply)
        return; // as if the device filtered system-exclusive messages

    // A negative acknowledgement is sent without calling respond, so the memory stays unchanged.
    juce::MemoryBlock reply = fault.negativeAck ? SysExGenerator(globalChannel, familyCode).createNak()
                                                : respond(request, message, length, fault);
    // From here the drawn flaky fault replaces the per-kind fault. It is shaped with the reply's
    // size.
    if (flaky)
        fault = flakyLink->shapeFault(flakyFault, static_cast<int>(reply.getSize()));
    // This case differs from the noReply check above: respond has already changed the memory.
    if (fault.noReply)
        return; // carried out, but the reply is lost on its way
    damage(reply, fault);

    const juce::int64 readyAt = now() + fault.replyDelayMicros;
    // A reply held back for the previous request goes out ahead of this one, at the same time.
    if (!lateReply.isEmpty())
        transmit(lateReply, {}, readyAt);
    // Held back until the next answered request. Any other fault clears it.
    lateReply = fault.replyAgainLate ? reply : juce::MemoryBlock();
    // Extra messages go out undamaged and before the reply.
    for (const auto& before : fault.sendBeforeReply)
        transmit(before, {}, readyAt);
    transmit(reply, fault, readyAt);
    // The second copy is cut and clocked the same way and queues behind the first.
    if (fault.replyTwice)
        transmit(reply, fault, readyAt);
}

bool VirtualQuarvelDevice::classify(const juce::uint8* data, int length, DeviceRequest& request) const
{
    int echo = 0;
    // The device search is tested first, then the identity request, then the family's own
    // messages.
    if (midi::DeviceSearchMessage::parseRequest(data, length, echo))
    {
        request = DeviceRequest::Search;
        return true;
    }
    if (isIdentityRequest(data, length, globalChannel))
    {
        request = DeviceRequest::Identity;
        return true;
    }
    // A message of the family on the device's own channel.
    const bool ownFamilyMessage = length >= 8 && data[1] == sysex::kMakerId &&
                                  data[2] == (sysex::kChannelMessage | globalChannel) &&
                                  data[4] * 256 + data[5] == familyCode;
    // The function byte is masked to seven bits before the lookup.
    return ownFamilyMessage && requestForFunction(data[sysex::kFunctionOffset] & 0x7F, request);
}

void VirtualQuarvelDevice::setFlakyLink(std::unique_ptr<FlakyLink> link)
{
    const juce::ScopedLock scope(lock);
    flakyLink = std::move(link);
}

void VirtualQuarvelDevice::damage(juce::MemoryBlock& reply, const VirtualDeviceFault& fault)
{
    const auto size = static_cast<int>(reply.getSize());
    // Flips bit 0x10 of one byte, so 0x42 becomes 0x52. A position outside the reply does nothing.
    if (juce::isPositiveAndBelow(fault.damageByteAt, size))
        reply[fault.damageByteAt] = static_cast<char>(reply[fault.damageByteAt] ^ 0x10);
    // Checked against the size before any insertion. The inserted byte lands at that position and
    // the rest move up.
    if (juce::isPositiveAndBelow(fault.insertByteAt, size))
        reply.insert(&fault.insertedByte, 1, static_cast<size_t>(fault.insertByteAt));
    // Checked against the size after the insertion. Removing at the same position as an insertion
    // takes the inserted byte out again.
    if (juce::isPositiveAndBelow(fault.removeByteAt, static_cast<int>(reply.getSize())))
        reply.removeSection(static_cast<size_t>(fault.removeByteAt), 1);
    // Keeps the first truncateReplyTo bytes and ends them with kSysExEnd, so a 20-byte reply cut
    // to 5 keeps bytes 0 to 3 plus an end byte. Values of 0 or less, or not below the size, leave
    // the reply whole.
    if (fault.truncateReplyTo >= 1 && static_cast<size_t>(fault.truncateReplyTo) < reply.getSize())
    {
        reply.setSize(static_cast<size_t>(fault.truncateReplyTo));
        reply[fault.truncateReplyTo - 1] = static_cast<char>(midi::kSysExEnd);
    }
}

VirtualDeviceFault VirtualQuarvelDevice::takeFault(DeviceRequest request)
{
    auto& fault = faults[static_cast<size_t>(request)];
    // A count of 0 means no fault is set.
    if (fault.remainingAnswers == 0)
        return {};
    VirtualDeviceFault used = fault;
    // A positive count goes down by one for each answer and clears the fault when it reaches 0, so
    // 2 affects two replies. A negative count never changes, so the fault affects every reply of
    // that kind.
    if (fault.remainingAnswers > 0 && --fault.remainingAnswers == 0)
        fault = {};
    return used;
}

juce::MemoryBlock VirtualQuarvelDevice::respond(DeviceRequest request, const juce::uint8* data, int length,
                                                const VirtualDeviceFault& fault)
{
    const SysExGenerator generator(globalChannel, familyCode);
    if (request == DeviceRequest::Search)
    {
        int echo = 0;
        // The search request is parsed again only to get the value its reply has to echo.
        midi::DeviceSearchMessage::parseRequest(data, length, echo);
        return createSearchReply(echo, fault);
    }
    if (request == DeviceRequest::Identity)
        return createIdentityReply(fault);

    // The analyzer gives the message's kind, its program or tuning number and its payload.
    const AnalyzedInformation information = MidiMessageAnalyzer(familyCode).analyze(data, length);
    const auto payload = information.payload;
    const int number = information.number;
    switch (information.kind)
    {
    case CurrentProgramDumpRequest:
        return generator.createCurrentProgramDump(currentProgram);
    case ProgramDumpRequest:
        // A program number outside the memory falls through to a negative acknowledgement.
        if (!juce::isPositiveAndBelow(number, sysex::kNumPrograms))
            break;
        return generator.createProgramDump(number, programs[static_cast<size_t>(number)]);
    case TuneScaleDumpRequest:
        return generator.createTuneScaleDump(
            information.requestedScaleIndex,
            tuneScales[static_cast<size_t>(information.requestedScaleIndex)]);
    case TuneOctDumpRequest:
        return generator.createTuneOctDump(information.requestedOctIndex,
                                           tuneOcts[static_cast<size_t>(information.requestedOctIndex)]);
    case DataDumpRequest:
        return generator.createDataDump(dataBlock);
    case CurrentProgramDump:
        // The edit buffer is written even under write protection.
        currentProgram.setImage(payload);
        return generator.createAck();
    case ProgramDump:
        if (writeProtect || !juce::isPositiveAndBelow(number, sysex::kNumPrograms))
            break;
        programs[static_cast<size_t>(number)].setImage(payload);
        // The program is stored, then one byte is changed afterwards, so the stored image differs
        // from what was sent.
        if (juce::isPositiveAndBelow(fault.storeDifferentByteAt, p40716_data::ProgramData::imageSize))
        {
            // Acknowledged, but one byte kept wrong: what a read-back after writing has to catch.
            auto image = programs[static_cast<size_t>(number)].getImage();
            // Flips the lowest bit of that byte in the stored image.
            image[static_cast<size_t>(fault.storeDifferentByteAt)] ^= 0x01;
            programs[static_cast<size_t>(number)].setImage(image);
        }
        return generator.createAck();
    case TuneScaleDump:
    {
        // The current program's scale is the edit buffer: write protection does not cover it.
        const int slot = tuningSlot(number);
        // A user slot is refused under write protection; the current program's slot is always
        // accepted. An unknown index is refused either way.
        if (slot < 0 || (writeProtect && slot != kCurrentSlot))
            break;
        tuneScales[static_cast<size_t>(slot)].setNotes(payload);
        return generator.createAck();
    }
    case TuneOctDump:
    {
        const int slot = tuningSlot(number);
        if (slot < 0 || (writeProtect && slot != kCurrentSlot))
            break;
        tuneOcts[static_cast<size_t>(slot)].setNotes(payload);
        return generator.createAck();
    }
    case DataDump:
        if (writeProtect)
            break;
        dataBlock = payload;
        return generator.createAck();
    default: // a broken dump, or a request for something the device does not have
        break;
    }
    // Every refused write, bad number or unknown kind ends here with a negative acknowledgement.
    return generator.createNak();
}

juce::MemoryBlock VirtualQuarvelDevice::createIdentityReply(const VirtualDeviceFault& fault) const
{
    // An override of 0 or more makes the reply claim another maker or family; -1 keeps the
    // device's own.
    const int maker = fault.replyMakerId >= 0 ? fault.replyMakerId : sysex::kMakerId;
    const int family = fault.replyFamilyCode >= 0 ? fault.replyFamilyCode : familyCode;
    // Family and member codes are each sent as two seven-bit bytes, low byte first. Family 0x123
    // goes out as 0x23, 0x01.
    const juce::uint8 bytes[sysex::kIdentityReplyLength] = {midi::kSysExStart,
                                                            sysex::kUniversalNonRealTime,
                                                            static_cast<juce::uint8>(globalChannel),
                                                            sysex::kGeneralInformation,
                                                            sysex::kIdentityReply,
                                                            lowSevenBits(maker),
                                                            lowSevenBits(family),
                                                            lowSevenBits(family >> 8),
                                                            lowSevenBits(memberCode),
                                                            lowSevenBits(memberCode >> 8),
                                                            version[0],
                                                            version[1],
                                                            version[2],
                                                            version[3],
                                                            midi::kSysExEnd};
    return {bytes, sizeof(bytes)};
}

juce::MemoryBlock VirtualQuarvelDevice::createSearchReply(int echo, const VirtualDeviceFault& fault) const
{
    // These are the same overrides as in the identity reply, so one fault can disguise both
    // replies.
    const int maker = fault.replyMakerId >= 0 ? fault.replyMakerId : sysex::kMakerId;
    const int family = fault.replyFamilyCode >= 0 ? fault.replyFamilyCode : familyCode;
    return midi::DeviceSearchMessage::createReply({echo, family, memberCode},
                                                  static_cast<juce::uint8>(maker));
}

void VirtualQuarvelDevice::transmit(const juce::MemoryBlock& message, const VirtualDeviceFault& fault,
                                    juce::int64 readyAt)
{
    // The bytes as they go over the wire, cut into the packets the program receives.
    std::vector<juce::MemoryBlock> packets(1);
    const auto* bytes = static_cast<const juce::uint8*>(message.getData());
    const int size = static_cast<int>(message.getSize());
    for (int i = 0; i < size; ++i)
    {
        // A split starts a new packet before byte i, but never at byte 0 or after an empty packet,
        // so no packet is empty.
        if (i > 0 && contains(fault.splitReplyAt, i) && packets.back().getSize() > 0)
            packets.emplace_back();
        // A timing clock goes just before byte i in the same packet. It counts toward that
        // packet's wire time.
        if (contains(fault.clockBytesAt, i))
            packets.back().append(&midi::kTimingClock, 1);
        packets.back().append(bytes + i, 1);
    }

    // The wire carries one byte at a time; a packet arrives when its last byte has.
    juce::int64 time = juce::jmax(readyAt, outboundWireFreeAt);
    for (const auto& packet : packets)
    {
        // A packet is delivered when its last byte has crossed. With a period of 320, a ready time
        // of 0 and packets of 4 and 6 bytes, they arrive at 1280 and 3200.
        time += bytePeriodMicros * static_cast<juce::int64>(packet.getSize());
        // Scheduled under this, so the destructor's cancel drops any packet not yet delivered. The
        // lambda holds its own copy of the packet.
        scheduler.scheduleAt(time, this,
                             [this, packet]
                             {
                                 toProgram.sendPacket(static_cast<const juce::uint8*>(packet.getData()),
                                                      static_cast<int>(packet.getSize()));
                             });
    }
    // The next transmit queues behind this message's last packet.
    outboundWireFreeAt = time;
}
} // namespace p40716_midi
