#pragma once

#include <xercesc/dom/DOM.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Quillon {

// Deletes a parser, then lets go of the Xerces-C platform it was made under, so the platform is shut down
// only after the last parser (and every DOM node it owns) is gone.
class XmlParserDeleter
{
public:
    XmlParserDeleter() = default;
    explicit XmlParserDeleter(std::shared_ptr<const void> platform) : platform(std::move(platform)) {}
    void operator()(xercesc::XercesDOMParser* parser) const;

private:
    std::shared_ptr<const void> platform;
};

// A parsed document: the parser owns the DOM, so nodes read from it live as long as this handle.
using XmlParser = std::unique_ptr<xercesc::XercesDOMParser, XmlParserDeleter>;

// The program's one path into Xerces-C: hardened loading of profile, init and news documents, and the
// element lookups and value reads their readers use. Narrow text is UTF-8. Any thread may call; a parsed
// document and its nodes belong to the thread that loaded it.
class XmlUtils
{
public:
    XmlUtils() = delete;

    // Added to a writer's indent for each nesting level.
    static constexpr const char XmlIndentIncrement[] = "  ";

    // Parses a file; none, with errorText set, when it cannot be read, is not well-formed ("line L,
    // column C: ..."), or has a document type declaration (refused outright, so no entity is ever expanded
    // and no outside file is ever read). No validation, no namespaces.
    static XmlParser LoadXml(const std::filesystem::path& path, std::wstring& errorText);
    static XmlParser LoadXml(const std::filesystem::path& path, std::string& errorText);
    // The same for a document held in memory (a server's reply); systemId names it in nothing but errors.
    static XmlParser LoadXmlFromMemory(std::string_view bytes, const std::string& systemId,
                                       std::wstring& errorText);
    static XmlParser LoadXmlFromMemory(std::string_view bytes, const std::string& systemId,
                                       std::string& errorText);

    // The descendants of element (or of the whole document) with this tag, in document order; null when
    // element is null. The list belongs to the document.
    static xercesc::DOMNodeList* GetElementsByTagName(const xercesc::DOMElement* element,
                                                      std::string_view tag);
    static xercesc::DOMNodeList* GetElementsByTagName(const xercesc::DOMElement* element,
                                                      std::wstring_view tag);
    static xercesc::DOMNodeList* GetElementsByTagName(const xercesc::DOMDocument* document,
                                                      std::string_view tag);
    static xercesc::DOMNodeList* GetElementsByTagName(const xercesc::DOMDocument* document,
                                                      std::wstring_view tag);

    // The text of the list's first node (or of the node) as an integer: blanks around it are ignored, then
    // an optional sign, one or more digits and an optional fraction, which is cut off toward zero (gravity
    // times are written as doubles). False, and value unchanged, when there is no node, the text is empty
    // or anything else, or the number does not fit an int.
    static bool GetNodeIntValue(const xercesc::DOMNodeList* list, int& value);
    static bool GetNodeIntValue(const xercesc::DOMNode* node, int& value);

    // The text of the list's first node (or of the node), as it is (empty text is read as empty); false,
    // and value unchanged, when there is no node.
    static bool GetNodeStringValue(const xercesc::DOMNodeList* list, std::string& value);
    static bool GetNodeStringValue(const xercesc::DOMNodeList* list, std::wstring& value);
    static bool GetNodeStringValue(const xercesc::DOMNode* node, std::string& value);
    static bool GetNodeStringValue(const xercesc::DOMNode* node, std::wstring& value);

    // The attribute's value; empty when it is missing or node is not an element.
    static std::string GetAttribute(const xercesc::DOMNode* node, std::string_view name);
};

} // namespace Quillon
