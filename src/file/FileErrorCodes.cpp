/*
 * Maps read and write error codes to their text keys by indexing two tables. A code's value is its
 * position in the table, so the tables' order must match the enums in FileErrorCodes.h.
 */
#include "file/FileErrorCodes.h"

#include <iterator>

namespace file
{
namespace
{
// Position i holds the key of read code i, so a new code's key goes into the same place here as in
// the enum.
constexpr const char* readKeys[] = {
    "ReadErrorNoError",
    "ReadErrorOpenFile",
    "ReadErrorInvalidType",
    "ReadErrorInvalidType1",
    "ReadErrorInvalidType2",
    "ReadErrorInvalidType3",
    "ReadErrorInvalidType4",
    "ReadErrorInvalidType5",
    "ReadErrorInvalidType6",
    "ReadErrorInvalidType7",
    "ReadErrorInvalidType8",
    "ReadErrorReadData",
    "ReadErrorInvalidProgramNumber",
    "ReadErrorDifferentTargetDevice",
    "ReadErrorFailedToUncompressZipFile",
    "ReadErrorFailedToParseXmlDocument",
    "ReadErrorInvalidXmlDocument",
    "ReadErrorProgramDataMissing",
    "ReadErrorTuneScaleDataMissing",
    "ReadErrorTuneOctDataMissing",
    "ReadErrorScalaDataMissing",
    "ReadErrorPresetInformationMissing",
    "ReadErrorFailedToReadProgramBinary",
    "ReadErrorFailedToReadTuneScaleBinary",
    "ReadErrorFailedToReadTuneOctBinary",
    "ReadErrorFailedToReadProgramInformation",
    "ReadErrorFailedToReadTuneScaleInformation",
    "ReadErrorFailedToReadTuneOctInformation",
    "ReadErrorFailedToReadPresetInformation",
    "ReadErrorFailedToImportPresetData",
    "ReadErrorFailedToImportScalaData",
    "ReadErrorFailedToImportMapData",
};

constexpr const char* writeKeys[] = {
    "WriteErrorNoError",
    "WriteErrorDeleteFile",
    "WriteErrorOpenFile",
    "WriteErrorWriteData",
};

template <size_t N>
const char* keyOf(const char* const (&keys)[N], int code)
{
    // The sign test turns negative codes away before the cast. For example, readErrorKey(31) gives
    // the last read key, while readErrorKey(32) and writeErrorKey(4) give the empty string.
    return code >= 0 && (size_t)code < N ? keys[code] : "";
}
} // namespace

const char* readErrorKey(int code)
{
    return keyOf(readKeys, code);
}

const char* writeErrorKey(int code)
{
    return keyOf(writeKeys, code);
}
} // namespace file
