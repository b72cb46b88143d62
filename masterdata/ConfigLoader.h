#pragma once
// A flat key-value form in XML: <dict><key>value</key>...</dict>. The reader accepts only plain
// documents: a DOCTYPE or an entity declaration is refused, so nothing outside the text is ever
// fetched or expanded; only the predefined and numeric character references are decoded.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/OrderedMap.h"

namespace XMLLOADER {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One element: its name, its own text pieces joined, and its child elements in order.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<XmlElement> children;

    // The text of the element and all its descendants, in document order.
    std::string innerText() const;
};

struct XmlDocument {
    std::string version = "1.0";
    std::string encoding = "UTF-8";
    XmlElement root;
};

class ConfigLoader {
public:
    using Dict = OrderedMap<std::string, std::string>;

    // Reads the entries of the "dict" element; throws XmlError on a malformed or refused document
    // and on a repeated entry name.
    static Dict loadXml(std::string_view xmlString);
    // A document with the declaration, a "dict" element and one child per entry in map order.
    static std::string createXmlString(const Dict& dict);
    static std::string ConvertXmlToString(const XmlDocument& xmlDoc);

    static XmlDocument parse(std::string_view xmlString);
};

}  // namespace XMLLOADER
