/*
 * Turns XML text into a tree of elements and back, and maps the children of a "dict" element to
 * string pairs. Parser moves a single cursor through the text, recurses into child elements and
 * throws XmlError at the first thing it does not accept. loadXml() searches the finished tree and
 * flattens each entry to text; createXmlString() builds the same shape and has it rendered.
 * Attributes are checked while reading but not stored, so they do not survive a round trip.
 */
#include "masterdata/ConfigLoader.h"

#include <cstdint>

namespace XMLLOADER {

namespace {

// Bounds the recursion of element(), and so also that of the functions that later walk a parsed
// tree. The root has depth 0, so depth 256 still passes and 257 fails.
constexpr int kMaxDepth = 256;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Any byte from 0x80 up counts as a name character, which lets multi-byte UTF-8 names through
// undecoded. The parameter must be unsigned: a plain char may be negative there and would fail the
// comparison.
bool isNameStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80; }

bool isNameChar(unsigned char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// Splits the code point into 6-bit groups behind a lead byte that tells the length: 0x20AC becomes
// E2 82 AC. The range is not checked here; decode() has already ruled out surrogates and values
// above 0x10FFFF.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {
        // Skips a UTF-8 byte order mark, so that a declaration after it still counts as standing
        // at the start.
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    }

    XmlDocument document() {
        XmlDocument doc;
        // The white space test keeps a processing instruction such as <?xml-stylesheet from being
        // taken for the declaration.
        if (peek("<?xml") && pos_ + 5 < s_.size() && isSpace(s_[pos_ + 5])) {
            size_t end = find("?>");
            readDeclaration(s_.substr(pos_ + 5, end - pos_ - 5), doc);
            pos_ = end + 2;
        }
        skipMisc();
        if (!peek("<")) fail("no root element");
        doc.root = element(0);
        skipMisc();
        if (pos_ != s_.size()) fail("content after the root element");
        return doc;
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        throw XmlError("XML: " + why + " at offset " + std::to_string(pos_));
    }

    // Near the end of the text substr() yields a shorter piece, which simply does not match. This
    // relies on pos_ never passing s_.size().
    bool peek(std::string_view what) const { return s_.substr(pos_, what.size()) == what; }
    bool eat(std::string_view what) {
        if (!peek(what)) return false;
        pos_ += what.size();
        return true;
    }
    void skipSpace() {
        while (pos_ < s_.size() && isSpace(s_[pos_])) ++pos_;
    }
    // Returns an offset into the whole text and leaves pos_ alone, so a failure is reported where
    // the search began.
    size_t find(std::string_view what) const {
        size_t at = s_.find(what, pos_);
        if (at == std::string_view::npos) fail("unterminated construct");
        return at;
    }

    void refuseDeclarations() {
        if (peek("<!DOCTYPE") || peek("<!doctype")) fail("document type declarations are refused");
        if (peek("<!ENTITY")) fail("entity declarations are refused");
    }

    // Comments, processing instructions and white space outside the root.
    void skipMisc() {
        for (;;) {
            skipSpace();
            refuseDeclarations();
            if (eat("<!--")) {
                pos_ = find("-->") + 3;
            } else if (peek("<?")) {
                if (peek("<?xml") && pos_ + 5 < s_.size() && isSpace(s_[pos_ + 5])) fail("misplaced XML declaration");
                pos_ = find("?>") + 2;
            } else {
                return;
            }
        }
    }

    // A missing name or an unclosed value gives an empty string, which readDeclaration() takes as
    // "keep the default".
    static std::string pseudoAttribute(std::string_view body, std::string_view name) {
        size_t at = body.find(name);
        if (at == std::string_view::npos) return {};
        size_t q = body.find_first_of("\"'", at + name.size());
        if (q == std::string_view::npos) return {};
        size_t e = body.find(body[q], q + 1);
        if (e == std::string_view::npos) return {};
        return std::string(body.substr(q + 1, e - q - 1));
    }

    static void readDeclaration(std::string_view body, XmlDocument& doc) {
        std::string version = pseudoAttribute(body, "version");
        std::string encoding = pseudoAttribute(body, "encoding");
        if (!version.empty()) doc.version = version;
        if (!encoding.empty()) doc.encoding = encoding;
    }

    std::string name() {
        size_t start = pos_;
        if (pos_ >= s_.size() || !isNameStart(static_cast<unsigned char>(s_[pos_]))) fail("expected a name");
        while (pos_ < s_.size() && isNameChar(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        return std::string(s_.substr(start, pos_ - start));
    }

    // Decodes character references in a run of text; any other entity is refused.
    std::string decode(std::string_view raw) const {
        std::string out;
        out.reserve(raw.size());
        // One pass whose output is never scanned again, so "&amp;lt;" becomes the text "&lt;" and
        // not "<". Errors report the start of the run, because pos_ does not move in here.
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            size_t semi = raw.find(';', i);
            if (semi == std::string_view::npos) fail("unterminated reference");
            std::string_view ref = raw.substr(i + 1, semi - i - 1);
            if (ref == "lt") out += '<';
            else if (ref == "gt") out += '>';
            else if (ref == "amp") out += '&';
            else if (ref == "quot") out += '"';
            else if (ref == "apos") out += '\'';
            else if (ref.size() > 1 && ref[0] == '#') {
                bool hex = ref[1] == 'x';
                std::string_view digits = ref.substr(hex ? 2 : 1);
                // Eight digits cannot overflow cp: the largest hexadecimal value is 0xFFFFFFFF,
                // which just fits in 32 bits. The real range check can therefore wait until after
                // the loop.
                if (digits.empty() || digits.size() > 8) fail("bad character reference");
                uint32_t cp = 0;
                for (char c : digits) {
                    int d = (c >= '0' && c <= '9') ? c - '0'
                            : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                            : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                          : -1;
                    if (d < 0) fail("bad character reference");
                    cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(d);
                }
                if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) fail("bad character reference");
                appendUtf8(out, cp);
            } else {
                fail("unknown entity &" + std::string(ref) + ";");
            }
            // Jumps to the semicolon; the loop's own increment then steps past it.
            i = semi;
        }
        return out;
    }

    void attributes() {
        for (;;) {
            skipSpace();
            if (peek(">") || peek("/>")) return;
            name();
            skipSpace();
            if (!eat("=")) fail("expected '='");
            skipSpace();
            if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\'')) fail("expected a quoted value");
            char quote = s_[pos_++];
            // Looks only for the quote kind that opened the value, so the other kind may appear
            // inside it.
            size_t end = find(std::string_view(&quote, 1));
            std::string_view raw = s_.substr(pos_, end - pos_);
            if (raw.find('<') != std::string_view::npos) fail("'<' in an attribute value");
            // Called only for its checks: a bad reference in an attribute fails the document
            // although the decoded value is dropped.
            decode(raw);
            pos_ = end + 1;
        }
    }

    XmlElement element(int depth) {
        if (depth > kMaxDepth) fail("elements nested too deeply");
        if (!eat("<")) fail("expected an element");
        XmlElement el;
        el.name = name();
        attributes();
        if (eat("/>")) return el;
        if (!eat(">")) fail("expected '>'");
        for (;;) {
            if (pos_ >= s_.size()) fail("unclosed element <" + el.name + ">");
            // Comes before the branches below so that a DOCTYPE or entity declaration gets its own
            // message instead of the general one for "<!".
            refuseDeclarations();
            // The order of these tests matters: the longer openers must be tried before the plain
            // "<!" and "<", which would match them as well.
            if (eat("</")) {
                if (name() != el.name) fail("mismatched closing tag for <" + el.name + ">");
                skipSpace();
                if (!eat(">")) fail("expected '>'");
                return el;
            }
            if (eat("<!--")) {
                pos_ = find("-->") + 3;
            } else if (eat("<![CDATA[")) {
                size_t end = find("]]>");
                // CDATA is appended as it stands, without decode(), so "&lt;" inside it remains
                // four characters.
                el.text.append(s_.substr(pos_, end - pos_));
                pos_ = end + 3;
            } else if (peek("<?")) {
                pos_ = find("?>") + 2;
            } else if (peek("<!")) {
                fail("unsupported markup declaration");
            } else if (peek("<")) {
                el.children.push_back(element(depth + 1));
            } else {
                size_t end = s_.find('<', pos_);
                // Text with no further tag takes the rest of the input; the next turn of the loop
                // then reports the element as unclosed.
                if (end == std::string_view::npos) end = s_.size();
                // Pieces on both sides of a child join into one string, white space included:
                // "a<b/>c" leaves "ac" in el.text.
                el.text += decode(s_.substr(pos_, end - pos_));
                pos_ = end;
            }
        }
    }

    std::string_view s_;
    size_t pos_ = 0;
};

// Depth first, testing the element itself before its children, so "dict" may be the root or lie
// deeper, and the first in document order wins. The pointer leads into the tree and is valid only
// as long as that tree.
const XmlElement* findElement(const XmlElement& el, std::string_view name) {
    if (el.name == name) return &el;
    for (const XmlElement& child : el.children)
        if (const XmlElement* found = findElement(child, name)) return found;
    return nullptr;
}

// Quotes stay as they are because the result is only placed between tags, never inside an
// attribute.
std::string escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        default: out += c;
        }
    }
    return out;
}

void render(const XmlElement& el, int depth, std::string& out) {
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    out += indent + "<" + el.name;
    // A leaf is written on one line with no padding, so its text reads back unchanged. An element
    // with children gets line breaks and indentation, which a later parse adds to its text;
    // loadXml() ignores that for "dict" itself.
    if (el.children.empty()) {
        if (el.text.empty()) {
            out += " />\n";
        } else {
            out += ">" + escape(el.text) + "</" + el.name + ">\n";
        }
        return;
    }
    out += ">\n";
    if (!el.text.empty()) out += indent + "  " + escape(el.text) + "\n";
    for (const XmlElement& child : el.children) render(child, depth + 1, out);
    out += indent + "</" + el.name + ">\n";
}

}  // namespace

std::string XmlElement::innerText() const {
    // The element's own joined text comes first, then that of its children: "a<b>x</b>c" gives
    // "acx".
    std::string out = text;
    for (const XmlElement& child : children) out += child.innerText();
    return out;
}

XmlDocument ConfigLoader::parse(std::string_view xmlString) { return Parser(xmlString).document(); }

ConfigLoader::Dict ConfigLoader::loadXml(std::string_view xmlString) {
    // doc must live until the loop ends, since dictElement points into it.
    XmlDocument doc = parse(xmlString);
    const XmlElement* dictElement = findElement(doc.root, "dict");
    if (!dictElement) throw XmlError("XML: no \"dict\" element");
    Dict dict;
    for (const XmlElement& entry : dictElement->children)
        if (!dict.add(entry.name, entry.innerText())) throw XmlError("XML: repeated entry \"" + entry.name + "\"");
    return dict;
}

std::string ConfigLoader::createXmlString(const Dict& dict) {
    XmlDocument doc;
    doc.root.name = "dict";
    for (const auto& [key, value] : dict) {
        // Keys become tag names, which cannot be escaped, so they are held to the same rules the
        // parser applies. The empty test comes first and guards key[0].
        bool valid = !key.empty() && isNameStart(static_cast<unsigned char>(key[0]));
        for (char c : key) valid = valid && isNameChar(static_cast<unsigned char>(c));
        if (!valid) throw XmlError("XML: \"" + key + "\" cannot be an element name");
        doc.root.children.push_back(XmlElement{key, value, {}});
    }
    return ConvertXmlToString(doc);
}

std::string ConfigLoader::ConvertXmlToString(const XmlDocument& xmlDoc) {
    // The encoding is only a label here; the bytes of names and text are written without
    // conversion.
    std::string out = "<?xml version=\"" + xmlDoc.version + "\" encoding=\"" + xmlDoc.encoding + "\"?>\n";
    render(xmlDoc.root, 0, out);
    return out;
}

}  // namespace XMLLOADER
