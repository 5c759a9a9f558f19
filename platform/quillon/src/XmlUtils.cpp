#include "Quillon/XmlUtils.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>

#include <charconv>
#include <climits>
#include <fstream>
#include <iterator>
#include <new>
#include <optional>

namespace Quillon {

namespace {

static_assert(sizeof(XMLCh) == sizeof(char16_t), "Xerces-C must be built with UTF-16 characters");

// Well past anything a profile holds, far below what an expansion bomb needs.
constexpr XMLSize_t EntityExpansionLimit = 1000;
constexpr char32_t Replacement = 0xFFFD;

// --- Transcoding: UTF-16 (XMLCh) to and from UTF-8 and wchar_t; owned strings, nothing to release. ---

template <class Sink> void DecodeUtf16(const XMLCh* text, Sink&& sink)
{
    if (text == nullptr)
        return;
    for (; *text != 0; ++text) {
        const char32_t unit = static_cast<char16_t>(*text);
        if (unit >= 0xD800 && unit <= 0xDBFF && text[1] >= 0xDC00 && text[1] <= 0xDFFF) {
            sink(0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(text[1]) - 0xDC00));
            ++text;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            sink(Replacement);
        } else {
            sink(unit);
        }
    }
}

void AppendUtf16(std::u16string& out, char32_t code)
{
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = Replacement;
    if (code >= 0x10000) {
        code -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(code));
    }
}

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::string ToUtf8(const XMLCh* text)
{
    std::string out;
    DecodeUtf16(text, [&out](char32_t code) { AppendUtf8(out, code); });
    return out;
}

std::wstring ToWide(const XMLCh* text)
{
    static_assert(sizeof(wchar_t) == 4, "wide strings are taken to hold whole code points");
    std::wstring out;
    DecodeUtf16(text, [&out](char32_t code) { out.push_back(static_cast<wchar_t>(code)); });
    return out;
}

std::wstring WidenUtf8(std::string_view text)
{
    std::wstring out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(static_cast<wchar_t>(valid ? code : Replacement));
        i += valid ? length : 1;
    }
    return out;
}

std::u16string ToXml(std::wstring_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (const wchar_t code : text)
        AppendUtf16(out, static_cast<char32_t>(code));
    return out;
}

std::u16string ToXml(std::string_view text)
{
    return ToXml(WidenUtf8(text));
}

const XMLCh* XmlText(const std::u16string& text)
{
    return reinterpret_cast<const XMLCh*>(text.c_str());
}

// --- Reading text out of the DOM. ---

// The node's text as the DOM's text content defines it, gathered here rather than with getTextContent,
// which allocates from the document on every call; iterative, so deep nesting cannot exhaust the stack.
std::u16string TextOf(const xercesc::DOMNode* node)
{
    std::u16string text;
    const auto append = [&text](const xercesc::DOMNode* from) {
        if (const XMLCh* value = from->getNodeValue())
            text.append(reinterpret_cast<const char16_t*>(value));
    };
    const auto type = node->getNodeType();
    if (type != xercesc::DOMNode::ELEMENT_NODE && type != xercesc::DOMNode::DOCUMENT_FRAGMENT_NODE &&
        type != xercesc::DOMNode::ENTITY_REFERENCE_NODE) {
        append(node);
        return text;
    }
    const xercesc::DOMNode* current = node->getFirstChild();
    while (current != nullptr) {
        const auto currentType = current->getNodeType();
        if (currentType == xercesc::DOMNode::TEXT_NODE || currentType == xercesc::DOMNode::CDATA_SECTION_NODE)
            append(current);
        if (const xercesc::DOMNode* child = current->getFirstChild();
            child != nullptr && currentType == xercesc::DOMNode::ELEMENT_NODE) {
            current = child;
            continue;
        }
        while (current != node && current->getNextSibling() == nullptr)
            current = current->getParentNode();
        current = current == node ? nullptr : current->getNextSibling();
    }
    return text;
}

const xercesc::DOMNode* FirstOf(const xercesc::DOMNodeList* list)
{
    return list == nullptr || list->getLength() == 0 ? nullptr : list->item(0);
}

bool IsXmlBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

std::optional<int> ParseInt(std::u16string_view text)
{
    while (!text.empty() && IsXmlBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsXmlBlank(text.back()))
        text.remove_suffix(1);
    std::string digits;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            digits.push_back('-');
        ++i;
    }
    const std::size_t firstDigit = i;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        digits.push_back(static_cast<char>(text[i]));
    if (i == firstDigit)
        return std::nullopt;
    if (i < text.size() && text[i] == u'.') {
        for (++i; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        }
    }
    if (i != text.size())
        return std::nullopt;
    long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size() || number < INT_MIN || number > INT_MAX)
        return std::nullopt;
    return static_cast<int>(number);
}

// --- The hardened parser. ---

// Owns the Xerces-C platform: initialised once per process, on first use, by a function-local static so
// that concurrent first loads are safe. The static holds one reference and every parser another, so the
// platform ends only when the static and the last parser are gone, whatever order statics die in.
class XercesPlatform
{
public:
    XercesPlatform() { xercesc::XMLPlatformUtils::Initialize(); }
    ~XercesPlatform() { xercesc::XMLPlatformUtils::Terminate(); }
    XercesPlatform(const XercesPlatform&) = delete;
    XercesPlatform& operator=(const XercesPlatform&) = delete;
};

std::shared_ptr<const void> SharedPlatform()
{
    static const std::shared_ptr<const XercesPlatform> platform = std::make_shared<const XercesPlatform>();
    return platform;
}

struct DoctypeRefused
{
    XMLFileLoc line;
    XMLFileLoc column;
};

// Keeps the first error the scanner reports, with its place.
class FirstErrorKeeper final : public xercesc::ErrorHandler
{
public:
    void warning(const xercesc::SAXParseException&) override {}
    void error(const xercesc::SAXParseException& e) override { Keep(e); }
    void fatalError(const xercesc::SAXParseException& e) override { Keep(e); }
    void resetErrors() override { text.clear(); }
    const std::string& Text() const { return text; }

private:
    void Keep(const xercesc::SAXParseException& e)
    {
        if (text.empty())
            text = "line " + std::to_string(e.getLineNumber()) + ", column " +
                   std::to_string(e.getColumnNumber()) + ": " + ToUtf8(e.getMessage());
    }
    std::string text;
};

// What the parser points to but does not own; a base placed before the parser so it outlives it.
struct ParserSupport
{
    xercesc::SecurityManager security;
    FirstErrorKeeper errors;
};

// A DOM parser that refuses any document type declaration, so internal and external entities never
// come into play; the entity-expansion limit stays as a second line of defence.
class HardenedParser final : private ParserSupport, public xercesc::XercesDOMParser
{
public:
    HardenedParser()
    {
        security.setEntityExpansionLimit(EntityExpansionLimit);
        setSecurityManager(&security);
        setErrorHandler(&errors);
        setDisableDefaultEntityResolution(true);
        setLoadExternalDTD(false);
        setCreateEntityReferenceNodes(false);
        setValidationScheme(xercesc::XercesDOMParser::Val_Never);
        setDoNamespaces(false);
        setDoSchema(false);
        setExitOnFirstFatalError(true);
    }

    const std::string& FirstError() const { return errors.Text(); }

    void doctypeDecl(const xercesc::DTDElementDecl&, const XMLCh* const, const XMLCh* const, const bool,
                     const bool) override
    {
        const xercesc::Locator* where = getScanner()->getLocator();
        throw DoctypeRefused{where->getLineNumber(), where->getColumnNumber()};
    }
};

void SetError(std::string& errorText, const std::string& message)
{
    errorText = message;
}

void SetError(std::wstring& errorText, const std::string& message)
{
    errorText = WidenUtf8(message);
}

std::string Parse(std::string_view bytes, const std::string& systemId, XmlParser& result)
{
    try {
        std::shared_ptr<const void> platform = SharedPlatform();
        auto parser = std::make_unique<HardenedParser>();
        const xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(),
                                                systemId.c_str());
        parser->parse(source);
        if (!parser->FirstError().empty())
            return parser->FirstError();
        if (parser->getErrorCount() != 0 || parser->getDocument() == nullptr ||
            parser->getDocument()->getDocumentElement() == nullptr)
            return "the document has no root element";
        result = XmlParser(parser.release(), XmlParserDeleter(std::move(platform)));
        return {};
    } catch (const DoctypeRefused& refused) {
        return "line " + std::to_string(refused.line) + ", column " + std::to_string(refused.column) +
               ": document type declarations are not accepted";
    } catch (const xercesc::OutOfMemoryException&) {
        return "out of memory while parsing";
    } catch (const xercesc::XMLException& e) {
        return ToUtf8(e.getMessage());
    } catch (const xercesc::DOMException& e) {
        return ToUtf8(e.getMessage());
    } catch (const std::bad_alloc&) {
        return "out of memory while parsing";
    }
}

template <class Text>
XmlParser LoadFromMemory(std::string_view bytes, const std::string& systemId, Text& errorText)
{
    XmlParser result;
    const std::string error = Parse(bytes, systemId, result);
    if (!result)
        SetError(errorText, error);
    return result;
}

template <class Text> XmlParser LoadFromFile(const std::filesystem::path& path, Text& errorText)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(errorText, "the file could not be opened");
        return nullptr;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        SetError(errorText, "the file could not be read");
        return nullptr;
    }
    return LoadFromMemory(bytes, path.string(), errorText);
}

template <class Tag> xercesc::DOMNodeList* ElementsOf(const xercesc::DOMElement* element, Tag tag)
{
    return element == nullptr ? nullptr : element->getElementsByTagName(XmlText(ToXml(tag)));
}

template <class Tag> xercesc::DOMNodeList* ElementsOf(const xercesc::DOMDocument* document, Tag tag)
{
    return document == nullptr ? nullptr : document->getElementsByTagName(XmlText(ToXml(tag)));
}

} // namespace

void XmlParserDeleter::operator()(xercesc::XercesDOMParser* parser) const
{
    std::default_delete<xercesc::XercesDOMParser>{}(parser);
}

XmlParser XmlUtils::LoadXml(const std::filesystem::path& path, std::wstring& errorText)
{
    return LoadFromFile(path, errorText);
}

XmlParser XmlUtils::LoadXml(const std::filesystem::path& path, std::string& errorText)
{
    return LoadFromFile(path, errorText);
}

XmlParser XmlUtils::LoadXmlFromMemory(std::string_view bytes, const std::string& systemId,
                                      std::wstring& errorText)
{
    return LoadFromMemory(bytes, systemId, errorText);
}

XmlParser XmlUtils::LoadXmlFromMemory(std::string_view bytes, const std::string& systemId,
                                      std::string& errorText)
{
    return LoadFromMemory(bytes, systemId, errorText);
}

xercesc::DOMNodeList* XmlUtils::GetElementsByTagName(const xercesc::DOMElement* element, std::string_view tag)
{
    return ElementsOf(element, tag);
}

xercesc::DOMNodeList* XmlUtils::GetElementsByTagName(const xercesc::DOMElement* element,
                                                     std::wstring_view tag)
{
    return ElementsOf(element, tag);
}

xercesc::DOMNodeList* XmlUtils::GetElementsByTagName(const xercesc::DOMDocument* document,
                                                     std::string_view tag)
{
    return ElementsOf(document, tag);
}

xercesc::DOMNodeList* XmlUtils::GetElementsByTagName(const xercesc::DOMDocument* document,
                                                     std::wstring_view tag)
{
    return ElementsOf(document, tag);
}

bool XmlUtils::GetNodeIntValue(const xercesc::DOMNodeList* list, int& value)
{
    return GetNodeIntValue(FirstOf(list), value);
}

bool XmlUtils::GetNodeIntValue(const xercesc::DOMNode* node, int& value)
{
    if (node == nullptr)
        return false;
    const std::optional<int> number = ParseInt(TextOf(node));
    if (!number)
        return false;
    value = *number;
    return true;
}

bool XmlUtils::GetNodeStringValue(const xercesc::DOMNodeList* list, std::string& value)
{
    return GetNodeStringValue(FirstOf(list), value);
}

bool XmlUtils::GetNodeStringValue(const xercesc::DOMNodeList* list, std::wstring& value)
{
    return GetNodeStringValue(FirstOf(list), value);
}

bool XmlUtils::GetNodeStringValue(const xercesc::DOMNode* node, std::string& value)
{
    if (node == nullptr)
        return false;
    const std::u16string text = TextOf(node);
    value = ToUtf8(XmlText(text));
    return true;
}

bool XmlUtils::GetNodeStringValue(const xercesc::DOMNode* node, std::wstring& value)
{
    if (node == nullptr)
        return false;
    const std::u16string text = TextOf(node);
    value = ToWide(XmlText(text));
    return true;
}

std::string XmlUtils::GetAttribute(const xercesc::DOMNode* node, std::string_view name)
{
    if (node == nullptr || node->getNodeType() != xercesc::DOMNode::ELEMENT_NODE)
        return {};
    const auto* element = static_cast<const xercesc::DOMElement*>(node);
    return ToUtf8(element->getAttribute(XmlText(ToXml(name))));
}

} // namespace Quillon
