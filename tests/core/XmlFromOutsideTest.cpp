#include "data/XmlFromOutside.h"
#include "data/SerializedXmlText.h"

#include <gtest/gtest.h>

#include <tuple>

// What the program takes as XML from outside, through a file and through the clipboard: our own
// documents, and nothing that declares a document type (its entities could expand for minutes or
// name other files to read) or nests deeper than the recursive parser's stack allows, however
// the nesting is hidden.
namespace
{
struct XmlCase
{
    std::string name;
    std::string text;
    bool parses;
};

struct XmlReader
{
    const char* name;
    std::unique_ptr<juce::XmlElement> (*parse)(const std::string& text);
};

void PrintTo(const XmlCase& c, std::ostream* os)
{
    *os << c.name;
}

void PrintTo(const XmlReader& r, std::ostream* os)
{
    *os << r.name;
}

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// `depth` elements, one inside the other.
std::string nested(int depth)
{
    return repeated("<a>", depth) + repeated("</a>", depth);
}

std::unique_ptr<juce::XmlElement> parseAsFile(const std::string& text)
{
    return data::parseXmlFromOutside(text.data(), text.size());
}

// The clipboard carries the text followed by one 0 byte.
std::unique_ptr<juce::XmlElement> parseAsClipboard(const std::string& text)
{
    return data::SerializedXmlText::parse(juce::MemoryBlock(text.c_str(), text.size() + 1));
}

std::vector<XmlCase> cases()
{
    return {
        {"Plain",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LIBRARY a=\"1\"><P>Bass &amp; Lead</P></LIBRARY>",
         true},
        {"AsOurFilesAreWritten",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<A x=\"1&#13;&#10;\"\r\n   y='&quot;2&#x3C;'>\r\n"
         "  <B>t &lt;&gt; &#9; /&gt; \xe9\x9f\xb3</B>\r\n  <C/>\r\n</A>\r\n",
         true},
        {"EntityWithoutDeclarationStaysText", "<A>&nothing;</A>", true},
        {"DocumentType", "<?xml version=\"1.0\"?><!DOCTYPE A><A/>", false},
        {"LowerCaseDocumentType", "<!doctype A><A/>", false},
        {"NestedEntities",
         "<!DOCTYPE A [<!ENTITY a \"xxxxxxxxxx\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
         "<A>&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;</A>",
         false},
        {"ExternalFile", "<!DOCTYPE A SYSTEM \"/etc/hostname\"><A>&x;</A>", false},
        // Nesting: what counts is the elements really open, at most 64.
        {"NestedAsDeepAsAllowed", nested(64), true},
        {"NestedOneDeeperThanAllowed", nested(65), false},
        {"EmptyElementsDoNotNest", "<A>" + repeated("<a/>", 200) + "</A>", true},
        {"MarkupInTextIsText", "<A>" + repeated("/&gt;&lt;a&gt;", 200) + "</A>", true},
        {"SlashesInTextCloseNothing", "<A>" + repeated("/>", 200) + nested(200) + "</A>", false},
        {"SlashesInACommentCloseNothing", "<A><!--" + repeated("/>", 200) + "-->" + nested(200) + "</A>",
         false},
        {"SlashesInAValueCloseNothing", "<A v=\"" + repeated("/>", 200) + "\">" + nested(200) + "</A>",
         false},
        {"SlashesInCdataCloseNothing", "<A><![CDATA[" + repeated("/>", 200) + "]]>" + nested(200) + "</A>",
         false},
        {"CloseTagsInCommentsCloseNothing",
         "<A>" + repeated("<a><!--</a>-->", 100) + repeated("</a>", 100) + "</A>", false},
        {"ElementsInACommentAreText", "<A><!--" + repeated("<a>", 200) + "--></A>", true},
        {"ElementsInCdataAreText", "<A><![CDATA[" + repeated("<a>", 200) + "]]></A>", true},
        {"ElementsInAValueAreText",
         "<A v=\"" + repeated("&lt;a&gt;", 200) + "\" w='" + repeated("/>", 9) + "'/>", true},
        {"ElementsInAnInstructionAreText", "<?pi " + repeated("<a>", 200) + "?><A/>", true},
        // Forms the parser reads leniently, in ways that could hide elements from a count.
        {"ReferenceSwallowingACloseTag", "<A>" + repeated("<a>&#x</a>", 100) + "</A>", false},
        {"ReferenceWithoutSemicolon", "<A>&amp</A>", false},
        {"LessThanInAValue", "<A v=\"<a>\"/>", false},
        {"UnquotedValue", "<A v=1/>", false},
        {"SpaceBeforeTheName", "< A/>", false},
        {"UnclosedComment", "<A><!--</A>", false},
        {"UnclosedTag", "<A", false},
        // The parser loops for ever on an instruction inside an element followed by text.
        {"InstructionInsideAnElement", "<A><?x?>b</A>", false},
    };
}

class XmlFromOutside : public testing::TestWithParam<std::tuple<XmlCase, XmlReader>>
{
};

TEST_P(XmlFromOutside, TakesOurDocumentsAndRefusesDeepOrDeclaredOnes)
{
    const auto& [xmlCase, reader] = GetParam();

    const auto root = reader.parse(xmlCase.text);

    EXPECT_EQ(root != nullptr, xmlCase.parses);
}

INSTANTIATE_TEST_SUITE_P(Documents, XmlFromOutside,
                         testing::Combine(testing::ValuesIn(cases()),
                                          testing::Values(XmlReader{"File", parseAsFile},
                                                          XmlReader{"Clipboard", parseAsClipboard})),
                         [](const testing::TestParamInfo<std::tuple<XmlCase, XmlReader>>& testCase)
                         { return std::get<0>(testCase.param).name + std::get<1>(testCase.param).name; });
} // namespace
