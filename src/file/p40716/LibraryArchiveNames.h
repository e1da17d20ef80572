/*
 * Holds, as string constants only, the entry names, name parts, XML element names and deflate
 * level that archives of the library family share. Anything reading or writing such archives must
 * use these exact spellings, so changing a value changes the file format.
 */
#pragma once

namespace p40716_file
{
// The names inside every archive of the library file family.
namespace LibraryArchiveNames
{
constexpr const char* fileInformation = "FileInformation.xml";
constexpr const char* presetInformation = "PresetInformation.xml";

// Programs, tune scales and tune octaves each have a prefix and two suffixes here. The letter case
// differs between the kinds ("prog" against "TunS" and "TunO"), so each must be copied exactly.
constexpr const char* programPrefix = "Prog_";
constexpr const char* programBinary = ".prog_bin";
constexpr const char* programInformation = ".prog_info";
constexpr const char* tuneScalePrefix = "TunS_";
constexpr const char* tuneScaleBinary = ".TunS_bin";
constexpr const char* tuneScaleInformation = ".TunS_info";
constexpr const char* tuneOctPrefix = "TunO_";
constexpr const char* tuneOctBinary = ".TunO_bin";
constexpr const char* tuneOctInformation = ".TunO_info";

// The table of contents, "FileInformation.xml".
constexpr const char* rootElement = "ValtorMSLibrarian_Data";
constexpr const char* productElement = "Product";
constexpr const char* productName = "quarvel";
constexpr const char* contentsElement = "Contents";
constexpr const char* programElement = "ProgramData";
constexpr const char* presetInformationElement = "PresetInformation";
constexpr const char* tuneScaleElement = "TuneScaleData";
constexpr const char* tuneOctElement = "TuneOctData";
constexpr const char* informationElement = "Information";
constexpr const char* fileElement = "File";
constexpr const char* programBinaryElement = "ProgramBinary";
constexpr const char* tuneScaleBinaryElement = "TuneScaleBinary";
constexpr const char* tuneOctBinaryElement = "TuneOctBinary";

// Every entry is deflated at this level.
constexpr int compressionLevel = 5;
} // namespace LibraryArchiveNames
} // namespace p40716_file
