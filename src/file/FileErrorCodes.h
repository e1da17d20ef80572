#pragma once

namespace file
{
// Results of reading a file: 0 success, every other value one failure. Each code selects
// the localized text of the key that readErrorKey names.
enum ReadError : int
{
    ReadErrorNoError = 0,
    ReadErrorOpenFile = 1,
    ReadErrorInvalidType = 2,
    ReadErrorInvalidType1 = 3,
    ReadErrorInvalidType2 = 4,
    ReadErrorInvalidType3 = 5,
    ReadErrorInvalidType4 = 6,
    ReadErrorInvalidType5 = 7,
    ReadErrorInvalidType6 = 8,
    ReadErrorInvalidType7 = 9,
    ReadErrorInvalidType8 = 10,
    ReadErrorReadData = 11,
    ReadErrorInvalidProgramNumber = 12,
    ReadErrorDifferentTargetDevice = 13,
    ReadErrorFailedToUncompressZipFile = 14,
    ReadErrorFailedToParseXmlDocument = 15,
    ReadErrorInvalidXmlDocument = 16,
    ReadErrorProgramDataMissing = 17,
    ReadErrorTuneScaleDataMissing = 18,
    ReadErrorTuneOctDataMissing = 19,
    ReadErrorScalaDataMissing = 20,
    ReadErrorPresetInformationMissing = 21,
    ReadErrorFailedToReadProgramBinary = 22,
    ReadErrorFailedToReadTuneScaleBinary = 23,
    ReadErrorFailedToReadTuneOctBinary = 24,
    ReadErrorFailedToReadProgramInformation = 25,
    ReadErrorFailedToReadTuneScaleInformation = 26,
    ReadErrorFailedToReadTuneOctInformation = 27,
    ReadErrorFailedToReadPresetInformation = 28,
    ReadErrorFailedToImportPresetData = 29,
    ReadErrorFailedToImportScalaData = 30,
    ReadErrorFailedToImportMapData = 31,
};

// Results of writing a file.
enum WriteError : int
{
    WriteErrorNoError = 0,
    WriteErrorDeleteFile = 1, // an existing file could not be replaced
    WriteErrorOpenFile = 2,   // the new file could not be created
    WriteErrorWriteData = 3,  // writing failed; an existing file is unchanged
};

// The text key of a code ("ReadErrorOpenFile", ...); empty for a value that is no code.
const char* readErrorKey(int code);
const char* writeErrorKey(int code);
} // namespace file
