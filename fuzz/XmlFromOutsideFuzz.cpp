// Feeds arbitrary bytes, as a file or the clipboard could hold them, to the one reader of XML
// from outside. It must refuse or parse; it must neither recurse without bound nor hang.
// Dictionary: xml.dict
#include "data/XmlFromOutside.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    data::parseXmlFromOutside(bytes, size);
    return 0;
}
