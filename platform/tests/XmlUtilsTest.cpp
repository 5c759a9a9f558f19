#include "Quillon/XmlUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using Quillon::XmlParser;
using Quillon::XmlUtils;
namespace fs = std::filesystem;

// A folder of its own for one test's fixture files, removed afterwards.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "platform_tests_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no scratch folder");
        path = pattern;
    }
    ~ScratchFolder() { fs::remove_all(path); }

    fs::path Write(const std::string& name, const std::string& text) const
    {
        const fs::path file = path / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    fs::path path;
};

XmlParser Parse(const std::string& text, std::string& error)
{
    return XmlUtils::LoadXmlFromMemory(text, "test", error);
}

XmlParser ParseOrFail(const std::string& text)
{
    std::string error;
    XmlParser parser = Parse(text, error);
    EXPECT_TRUE(parser) << error;
    return parser;
}

const xercesc::DOMElement* Root(const XmlParser& parser)
{
    return parser->getDocument()->getDocumentElement();
}

const char* const Profile = R"(<?xml version="1.0" encoding="UTF-8"?>
<TessalySettings>
  <CursorSettings>
    <xSpeed>3</xSpeed>
    <rotationAngle>halfPi</rotationAngle>
    <empty></empty>
  </CursorSettings>
  <HotKeys>
    <Key name= "F7" virtualKeyCode="118" enabled="1" sticky="0" >2</Key>
    <Key name= "F8" virtualKeyCode="119" enabled="0" sticky="1" >3</Key>
  </HotKeys>
  <Grüße>Ünïcode € 𝄞</Grüße>
  <Setup><profile>Default</profile></Setup>
</TessalySettings>
)";

TEST(XmlUtilsLoad, ReadsAGoodFileThroughNarrowAndWideLookups)
{
    const ScratchFolder folder;
    std::wstring error;
    const XmlParser parser = XmlUtils::LoadXml(folder.Write("Default.xml", Profile).wstring(), error);
    ASSERT_TRUE(parser) << std::string(error.begin(), error.end());
    const xercesc::DOMElement* root = Root(parser);

    const xercesc::DOMNodeList* cursor = XmlUtils::GetElementsByTagName(root, "CursorSettings");
    ASSERT_EQ(cursor->getLength(), 1u);
    const auto* section = static_cast<const xercesc::DOMElement*>(cursor->item(0));
    int speed = 0;
    EXPECT_TRUE(XmlUtils::GetNodeIntValue(XmlUtils::GetElementsByTagName(section, "xSpeed"), speed));
    EXPECT_EQ(speed, 3);
    std::string angle;
    EXPECT_TRUE(
        XmlUtils::GetNodeStringValue(XmlUtils::GetElementsByTagName(section, L"rotationAngle"), angle));
    EXPECT_EQ(angle, "halfPi");
    // Lookups stay inside the element they start from.
    EXPECT_EQ(XmlUtils::GetElementsByTagName(section, "profile")->getLength(), 0u);
    EXPECT_EQ(XmlUtils::GetElementsByTagName(parser->getDocument(), L"profile")->getLength(), 1u);

    // Non-ASCII tags and text, both ways.
    std::string narrow;
    std::wstring wide;
    EXPECT_TRUE(XmlUtils::GetNodeStringValue(XmlUtils::GetElementsByTagName(root, "Grüße"), narrow));
    EXPECT_TRUE(XmlUtils::GetNodeStringValue(XmlUtils::GetElementsByTagName(root, L"Grüße"), wide));
    EXPECT_EQ(narrow, "Ünïcode € 𝄞");
    EXPECT_EQ(wide, L"Ünïcode € 𝄞");
}

TEST(XmlUtilsLoad, ParsersOutliveEachOtherInAnyOrder)
{
    XmlParser first = ParseOrFail("<a>1</a>");
    XmlParser second = ParseOrFail("<b>2</b>");
    first.reset();
    int value = 0;
    EXPECT_TRUE(XmlUtils::GetNodeIntValue(Root(second), value));
    EXPECT_EQ(value, 2);
}

TEST(XmlUtilsLoad, MissingFileFailsWithAText)
{
    const ScratchFolder folder;
    std::wstring wideError;
    std::string narrowError;
    EXPECT_FALSE(XmlUtils::LoadXml(folder.path / "Nobody.xml", wideError));
    EXPECT_FALSE(XmlUtils::LoadXml(folder.path / "Nobody.xml", narrowError));
    EXPECT_FALSE(wideError.empty());
    EXPECT_EQ(std::string(wideError.begin(), wideError.end()), narrowError);
}

TEST(XmlUtilsLoad, BrokenDocumentsFailWithTheirPlace)
{
    struct Case
    {
        const char* what;
        std::string text;
        const char* place; // expected in the error text, when known
    };
    const Case cases[] = {
        {"end tag mismatch", "<a>\n  <b>\n  </a>\n", "line 3"},
        {"two roots", "<a/>\n<b/>", "line 2"},
        {"unclosed root", "<a><b/>", nullptr},
        {"empty", "", nullptr},
        {"text only", "hello", "line 1"},
        {"bad attribute", "<a x=1/>", "line 1, column"},
        {"undeclared entity", "<a>&nope;</a>", "line 1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.text, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        if (c.place != nullptr) {
            EXPECT_NE(error.find(c.place), std::string::npos) << c.what << ": " << error;
        }
    }
    const ScratchFolder folder;
    std::string error;
    EXPECT_FALSE(XmlUtils::LoadXml(folder.Write("broken.xml", "<a>\n<b></a>"), error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST(XmlUtilsLoad, RefusesEveryDocumentTypeDeclarationWithoutReadingOrExpanding)
{
    const ScratchFolder folder;
    const std::string secret = "SECRET-7f3a";
    const std::string secretUri = "file://" + folder.Write("secret.txt", secret).string();
    const std::string laughs = R"(<!DOCTYPE lolz [
 <!ENTITY lol "lol">
 <!ENTITY lol1 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
 <!ENTITY lol2 "&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;">
 <!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">
 <!ENTITY lol4 "&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;">
 <!ENTITY lol5 "&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;">
 <!ENTITY lol6 "&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;">
 <!ENTITY lol7 "&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;">
 <!ENTITY lol8 "&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;">
 <!ENTITY lol9 "&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;">
]>
<lolz>&lol9;</lolz>)";
    const std::string hostile[] = {
        "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><x>&e;</x>",
        "<!DOCTYPE x [<!ENTITY e SYSTEM \"" + secretUri + "\">]><x>&e;</x>",
        "<!DOCTYPE x SYSTEM \"" + secretUri + "\"><x/>",
        "<!DOCTYPE x [<!ENTITY % p SYSTEM \"" + secretUri + "\"> %p;]><x/>",
        "<!DOCTYPE x><x/>",
        laughs,
    };
    for (const std::string& text : hostile) {
        std::string error;
        EXPECT_FALSE(Parse(text, error)) << text;
        EXPECT_NE(error.find("document type declarations are not accepted"), std::string::npos) << error;
        EXPECT_EQ(error.find(secret), std::string::npos) << error;
    }
    // The same through a file.
    std::string error;
    EXPECT_FALSE(XmlUtils::LoadXml(folder.Write("bomb.xml", laughs), error));
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
}

TEST(XmlUtilsRead, IntegerTextForms)
{
    struct Case
    {
        const char* text;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"3", 3},
        {"-1", -1},
        {"+12", 12},
        {" \r\n\t42 \n", 42},
        {"007", 7},
        {"200.5", 200},
        {"-0.9", 0},
        {"-7.", -7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"12abc", std::nullopt},
        {"abc", std::nullopt},
        {"1 2", std::nullopt},
        {"1e3", std::nullopt},
        {"--1", std::nullopt},
        {"-", std::nullopt},
        {".5", std::nullopt},
        {"0x10", std::nullopt},
        {"1<!-- a comment -->2", 12},
        {"<![CDATA[5]]>", 5},
        {"<n>4</n>", 4},
    };
    for (const Case& c : cases) {
        const XmlParser parser = ParseOrFail(std::string("<v>") + c.text + "</v>");
        int value = -12345;
        const xercesc::DOMNodeList* list = XmlUtils::GetElementsByTagName(parser->getDocument(), "v");
        EXPECT_EQ(XmlUtils::GetNodeIntValue(list, value), c.expected.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(value, c.expected.value_or(-12345)) << '"' << c.text << '"';
    }
}

TEST(XmlUtilsRead, AbsentNodesReadAsFailureAndLeaveTheValue)
{
    const XmlParser parser = ParseOrFail(Profile);
    const xercesc::DOMNodeList* missing = XmlUtils::GetElementsByTagName(Root(parser), "noSuchThing");
    ASSERT_NE(missing, nullptr);
    int number = 5;
    std::string text = "kept";
    std::wstring wide = L"kept";
    EXPECT_FALSE(XmlUtils::GetNodeIntValue(missing, number));
    EXPECT_FALSE(XmlUtils::GetNodeStringValue(missing, text));
    EXPECT_FALSE(XmlUtils::GetNodeStringValue(missing, wide));
    EXPECT_FALSE(XmlUtils::GetNodeIntValue(static_cast<const xercesc::DOMNodeList*>(nullptr), number));
    EXPECT_FALSE(XmlUtils::GetNodeStringValue(static_cast<const xercesc::DOMNode*>(nullptr), text));
    EXPECT_EQ(XmlUtils::GetElementsByTagName(static_cast<const xercesc::DOMElement*>(nullptr), "x"), nullptr);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(wide, L"kept");

    // An empty element is present: its text is read, empty.
    EXPECT_TRUE(XmlUtils::GetNodeStringValue(XmlUtils::GetElementsByTagName(Root(parser), "empty"), text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(XmlUtils::GetNodeIntValue(XmlUtils::GetElementsByTagName(Root(parser), "empty"), number));
}

TEST(XmlUtilsRead, KeyElementsByNodeAndAttribute)
{
    const XmlParser parser = ParseOrFail(Profile);
    const xercesc::DOMNodeList* keys = XmlUtils::GetElementsByTagName(parser->getDocument(), "Key");
    ASSERT_EQ(keys->getLength(), 2u);
    const xercesc::DOMNode* second = keys->item(1);

    int index = 0;
    EXPECT_TRUE(XmlUtils::GetNodeIntValue(second->getFirstChild(), index));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(XmlUtils::GetAttribute(second, "virtualKeyCode"), "119");
    EXPECT_EQ(XmlUtils::GetAttribute(second, "name"), "F8");
    EXPECT_EQ(XmlUtils::GetAttribute(second, "missing"), "");
    EXPECT_EQ(XmlUtils::GetAttribute(second->getFirstChild(), "name"), "");
    EXPECT_EQ(XmlUtils::GetAttribute(nullptr, "name"), "");
}

TEST(XmlUtilsWrite, IndentIncrementIsTwoBlanks)
{
    EXPECT_EQ(std::string("x") + XmlUtils::XmlIndentIncrement, "x  ");
}

} // namespace
