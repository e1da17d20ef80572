/*
 * Feeds each case's text to file::parseXml as UTF-8 bytes and checks only whether a root element
 * comes back, so every case states just parse or refuse. Ordinary documents and an undeclared
 * entity are accepted; any document type declaration, in either letter case, is refused.
 */
#include "file/XmlBytes.h"

#include <gtest/gtest.h>

// What the file readers take as XML: our own documents, and nothing that declares a document
// type, whose entities could expand for minutes or name other files to read.
namespace
{
struct XmlCase
{
    const char* name;
    const char* text;
    bool parses;
};

// Lets the test framework print a failing case by its name instead of its raw fields.
void PrintTo(const XmlCase& c, std::ostream* os)
{
    *os << c.name;
}

class XmlParsing : public testing::TestWithParam<XmlCase>
{
};

TEST_P(XmlParsing, TakesOurDocumentsAndRefusesDocumentTypes)
{
    const juce::String text(juce::CharPointer_UTF8(GetParam().text));
    // The byte count from getNumBytesAsUTF8 leaves out the terminating zero, so the parser gets
    // exactly the document text.
    const juce::MemoryBlock bytes(text.toRawUTF8(), text.getNumBytesAsUTF8());

    const auto root = file::parseXml(bytes);

    EXPECT_EQ(root != nullptr, GetParam().parses);
}

// Each case's name becomes its test name suffix, so names must stay unique and usable as
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Documents, XmlParsing,
    testing::Values(
        XmlCase{
            "Plain",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LIBRARY a=\"1\"><P>Bass &amp; Lead</P></LIBRARY>",
            true},
        XmlCase{"EntityWithoutDeclarationStaysText", "<A>&nothing;</A>", true},
        XmlCase{"DocumentType", "<?xml version=\"1.0\"?><!DOCTYPE A><A/>", false},
        XmlCase{"LowerCaseDocumentType", "<!doctype A><A/>", false},
        XmlCase{
            "NestedEntities",
            "<!DOCTYPE A [<!ENTITY a \"xxxxxxxxxx\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
            "<A>&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;</A>",
            false},
        XmlCase{"ExternalFile", "<!DOCTYPE A SYSTEM \"/etc/hostname\"><A>&x;</A>", false}),
    [](const testing::TestParamInfo<XmlCase>& testCase) { return std::string(testCase.param.name); });
} // namespace
