// Loading: the parser's handlers and the errors they record, the encoding
// checks, reading the file, and the DOM a load leaves.

#include "platform/XmlDom.h"

#include "platform/Codepage.h"
#include "platform/Path.h"
#include "platform/XmlDomInternal.h"
#include "platform/XmlReadTree.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace pellacor::xmldom_detail;

namespace {

bool IsWhitespaceOnly(const xmlChar* s)
{
    if (!s)
        return true;
    for (; *s; ++s) {
        if (*s != ' ' && *s != '\t' && *s != '\r' && *s != '\n')
            return false;
    }
    return true;
}

// Code points above U+00FF: what ISO-8859-1 cannot hold.
bool AllBeyondLatin1(const xmlChar* s)
{
    if (!s || !*s)
        return false;
    std::wstring w = CString::FromUtf8(reinterpret_cast<const char*>(s)).str();
    return std::all_of(w.begin(), w.end(), [](wchar_t c) { return static_cast<char32_t>(c) > 0xFF; });
}

// Joins each run of CDATA, text beyond Latin-1, CDATA, ... into its first
// section. A run is gathered and written once: joining part by part would copy
// the growing text again for every part.
void JoinSplitCdata(xmlNodePtr parent)
{
    std::string joined;
    for (xmlNodePtr n = parent->children; n; n = n->next) {
        if (n->type != XML_CDATA_SECTION_NODE)
            continue;
        xmlNodePtr last = n;
        while (last->next && last->next->type == XML_TEXT_NODE && last->next->next &&
               last->next->next->type == XML_CDATA_SECTION_NODE && AllBeyondLatin1(last->next->content))
            last = last->next->next;
        if (last == n)
            continue;
        joined.clear();
        for (xmlNodePtr part = n;; part = part->next) {
            if (part->content)
                joined += reinterpret_cast<const char*>(part->content);
            if (part == last)
                break;
        }
        xmlNodeSetContent(n, X(joined));
        const xmlNodePtr after = last->next;
        while (n->next != after) {
            xmlNodePtr part = n->next;
            xmlUnlinkNode(part);
            xmlFreeNode(part);
        }
    }
}

// Elements and CDATA sections: blank text beside them is indentation.
bool HasMarkupChild(xmlNodePtr parent)
{
    for (xmlNodePtr n = parent->children; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE || n->type == XML_CDATA_SECTION_NODE)
            return true;
    }
    return false;
}

// After a load: indentation between elements is not content, and CDATA split
// by our own save becomes one section again. A leaf element's blank text is
// its value (a caption of one space), so it stays.
void Normalise(xmlNodePtr top)
{
    std::vector<xmlNodePtr> stack{top};
    while (!stack.empty()) {
        xmlNodePtr parent = stack.back();
        stack.pop_back();
        const bool indented = HasMarkupChild(parent);
        for (xmlNodePtr n = parent->children; n;) {
            xmlNodePtr next = n->next;
            if (indented && n->type == XML_TEXT_NODE && IsWhitespaceOnly(n->content)) {
                xmlUnlinkNode(n);
                xmlFreeNode(n);
            } else if (n->type == XML_ELEMENT_NODE) {
                stack.push_back(n);
            }
            n = next;
        }
        JoinSplitCdata(parent);
    }
}

// --- parse errors -----------------------------------------------------------

struct ErrorCollector {
    bool have = false;
    // The error recorded is one the parser does not go on from.
    bool fatal = false;
    // The parse was ended on purpose (OnEntityDecl, OnReference).
    bool stopped = false;
    int code = 0;
    int line = 0;
    int column = 0;
    std::string message;
    // Set when the parse builds a read-only tree instead of a DOM.
    TreeBuilder* builder = nullptr;
};

// Records an error that ends the parse on purpose.
void StopParse(xmlParserCtxtPtr ctxt, int code, std::string message)
{
    auto* collector = static_cast<ErrorCollector*>(ctxt->_private);
    if (collector && (!collector->have || !collector->fatal)) {
        collector->have = true;
        collector->fatal = true;
        collector->code = code;
        collector->line = xmlSAX2GetLineNumber(ctxt);
        collector->column = xmlSAX2GetColumnNumber(ctxt);
        collector->message = std::move(message);
    }
    if (collector)
        collector->stopped = true;
    ctxt->wellFormed = 0;
    xmlStopParser(ctxt);
}

std::string UnknownEntityMessage(const char* name)
{
    return std::string("Entity '") + (name ? name : "") +
           "' is not declared in the document: the text it stands for is not known and would be lost";
}

// The first error is the one reported, unless the parser goes on from it
// (a namespace it cannot read, a reference to an entity a document type
// outside the file may declare) and a fatal one follows.
void OnStructuredError(void* userData, xmlErrorPtr error)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    if (!ctxt || !error || error->level < XML_ERR_ERROR)
        return;
    auto* collector = static_cast<ErrorCollector*>(ctxt->_private);
    if (!collector)
        return;
    if (error->code == XML_WAR_UNDECLARED_ENTITY) {
        // Its reference would be dropped from the text or the value.
        StopParse(ctxt, XML_WAR_UNDECLARED_ENTITY, UnknownEntityMessage(error->str1));
        return;
    }
    if (collector->have && (collector->fatal || error->level != XML_ERR_FATAL))
        return;
    collector->have = true;
    collector->fatal = error->level == XML_ERR_FATAL;
    collector->code = error->code;
    collector->line = error->line;
    collector->column = error->int2;
    collector->message = error->message ? error->message : "";
}

// An entity whose text refers to other entities can grow without bound as the
// parser checks it; with the size limits lifted for large projects nothing
// else stops that, so such a declaration ends the parse. The tool's own files
// declare no entities at all.
bool RefersToEntities(const xmlChar* content, int type)
{
    for (const xmlChar* c = content; c && *c; ++c) {
        if (*c == '&' && c[1] != '#')
            return true;
        if (*c == '%' && type == XML_INTERNAL_PARAMETER_ENTITY)
            return true;
    }
    return false;
}

// The replacement text of an entity's value: its character references
// expanded (anything beyond ASCII as 0x80, which is all the callers look at).
std::string ExpandCharacterReferences(std::string_view value)
{
    std::string text;
    for (size_t at = 0; at < value.size(); ++at) {
        const size_t end = value.find(';', at);
        if (value.substr(at, 2) != "&#" || end == std::string_view::npos) {
            text += value[at];
            continue;
        }
        const bool hex = value.substr(at, 3) == "&#x";
        const std::string_view digits = value.substr(at + (hex ? 3 : 2), end - at - (hex ? 3 : 2));
        unsigned long code = 0;
        bool ok = !digits.empty() && digits.size() <= 8;
        for (char c : digits) {
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            ok = ok && digit >= 0;
            code = code * (hex ? 16 : 10) + static_cast<unsigned long>(std::max(digit, 0));
        }
        if (!ok) {
            text += value[at];
            continue;
        }
        text += code < 0x80 ? static_cast<char>(code) : '\x80';
        at = end;
    }
    return text;
}

// Whether a declaration of one of the five predefined entities gives it its
// own character, as XML 1.0 recommends ("&#38;#60;" for lt) or plainly:
// libxml2 reads their references as the predefined ones whatever the
// declaration, so nothing is lost.
bool RedeclaresPredefinedEntity(const xmlChar* name, const xmlChar* content)
{
    static constexpr std::pair<std::string_view, char> Predefined[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
    if (!name || !content)
        return false;
    for (const auto& [entity, character] : Predefined) {
        if (entity != reinterpret_cast<const char*>(name))
            continue;
        const std::string alone(1, character);
        const std::string text = ExpandCharacterReferences(reinterpret_cast<const char*>(content));
        return text == alone || ExpandCharacterReferences(text) == alone;
    }
    return false;
}

bool RefusesGeneralEntities(xmlParserCtxtPtr ctxt)
{
    const auto* collector = static_cast<ErrorCollector*>(ctxt->_private);
    return collector && collector->builder && collector->builder->refuseGeneralEntities;
}

void RefuseEntity(xmlParserCtxtPtr ctxt, const xmlChar* name)
{
    std::string message = "Entity '";
    message += name ? reinterpret_cast<const char*>(name) : "";
    message += xmlGetPredefinedEntity(name)
                   ? "' is declared with another text than the predefined entity's; it would not be read so"
                   : "' is declared; entities are not loaded, so the text it stands for would be lost";
    StopParse(ctxt, XML_ERR_INTERNAL_ERROR, std::move(message));
}

// An entity of another format (NDATA): declared all the same.
void OnUnparsedEntityDecl(void* userData, const xmlChar* name, const xmlChar* publicId, const xmlChar* systemId,
                          const xmlChar* notationName)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    if (RefusesGeneralEntities(ctxt))
        RefuseEntity(ctxt, name);
    else
        xmlSAX2UnparsedEntityDecl(userData, name, publicId, systemId, notationName);
}

bool IsGeneralEntity(int type)
{
    return type == XML_INTERNAL_GENERAL_ENTITY || type == XML_EXTERNAL_GENERAL_PARSED_ENTITY ||
           type == XML_EXTERNAL_GENERAL_UNPARSED_ENTITY;
}

void OnEntityDecl(void* userData, const xmlChar* name, int type, const xmlChar* publicId, const xmlChar* systemId,
                  xmlChar* content)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    if (IsGeneralEntity(type) && RefusesGeneralEntities(ctxt) &&
        !(type == XML_INTERNAL_GENERAL_ENTITY && RedeclaresPredefinedEntity(name, content))) {
        RefuseEntity(ctxt, name);
        return;
    }
    // The parser reads an internal entity's text as content where it is
    // referred to, past the scan of the file: it is held to the same bound.
    if (type == XML_INTERNAL_GENERAL_ENTITY && content) {
        StartTagScanner scanner;
        if (scanner.Feed(ExpandCharacterReferences(reinterpret_cast<const char*>(content))) !=
            std::string_view::npos) {
            StopParse(ctxt, XML_ERR_INTERNAL_ERROR,
                      "Too many attributes on one element: more than " + std::to_string(XmlMaxAttributes));
            return;
        }
    }
    const bool internal = type == XML_INTERNAL_GENERAL_ENTITY || type == XML_INTERNAL_PARAMETER_ENTITY;
    if (internal && RefersToEntities(content, type)) {
        std::string message = "Entity '";
        message += name ? reinterpret_cast<const char*>(name) : "";
        message += "' refers to other entities; nested entities are not loaded";
        StopParse(ctxt, XML_ERR_ENTITY_LOOP, std::move(message));
        return;
    }
    xmlSAX2EntityDecl(userData, name, type, publicId, systemId, content);
}

TreeBuilder* BuilderOf(xmlParserCtxtPtr ctxt)
{
    auto* collector = static_cast<ErrorCollector*>(ctxt->_private);
    return collector && !ctxt->node ? collector->builder : nullptr;
}

// Deeper nesting is refused, as libxml2 itself does under its large-document
// option from 2.11 on (the older one sets no bound at all): the tree is freed
// and read by recursive walks, which a hostile file must not exhaust.
constexpr int MaxElementDepth = XmlMaxElementDepth;

void OnStartElementNs(void* userData, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri,
                      int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaultedCount,
                      const xmlChar** attributes)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    if (ctxt->nameNr >= MaxElementDepth) {
        StopParse(ctxt, XML_ERR_INTERNAL_ERROR,
                  "Excessive depth in document: more than " + std::to_string(MaxElementDepth) + " nested elements");
        return;
    }
    if (TreeBuilder* builder = BuilderOf(ctxt)) {
        builder->StartElement(prefix, localName);
        return;
    }
    xmlSAX2StartElementNs(userData, localName, prefix, uri, namespaceCount, namespaces, attributeCount,
                          defaultedCount, attributes);
}

// The handlers of a read-only load. Inside libxml2's own parse of an entity's
// content (a node of its own is open then) its DOM builders stay in charge,
// as they do in a DOM load.

void OnEndElementNs(void* userData, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri)
{
    if (TreeBuilder* builder = BuilderOf(static_cast<xmlParserCtxtPtr>(userData)))
        builder->EndElement();
    else
        xmlSAX2EndElementNs(userData, localName, prefix, uri);
}

void TooLarge(xmlParserCtxtPtr ctxt) { StopParse(ctxt, XML_ERR_INTERNAL_ERROR, "Document too large"); }

// Text (or CDATA) into the tree, or to the DOM builder given.
template <XmlReadTree::Kind kind, void (*toDom)(void*, const xmlChar*, int)>
void OnCharacterData(void* userData, const xmlChar* data, int length)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    if (TreeBuilder* builder = BuilderOf(ctxt)) {
        if (!builder->Characters(data, length, kind))
            TooLarge(ctxt);
    } else {
        toDom(userData, data, length);
    }
}

constexpr auto OnCharacters = OnCharacterData<XmlReadTree::Text, xmlSAX2Characters>;
constexpr auto OnCdataBlock = OnCharacterData<XmlReadTree::CData, xmlSAX2CDataBlock>;

void OnComment(void* userData, const xmlChar* content)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    TreeBuilder* builder = ctxt->inSubset == 0 ? BuilderOf(ctxt) : nullptr;
    if (!builder)
        xmlSAX2Comment(userData, content);
    else if (!builder->Comment(content))
        TooLarge(ctxt);
}

void OnProcessingInstruction(void* userData, const xmlChar* target, const xmlChar* data)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    TreeBuilder* builder = ctxt->inSubset == 0 ? BuilderOf(ctxt) : nullptr;
    if (!builder)
        xmlSAX2ProcessingInstruction(userData, target, data);
    else if (!builder->ProcessingInstruction(target, data))
        TooLarge(ctxt);
}

// A reference to an entity whose text the parser does not have (one not
// declared in the file, or an external one, which is never loaded) would be
// kept as a name only: the text would be lost. Such a document is refused,
// whatever its size.
void OnReference(void* userData, const xmlChar* name)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    const xmlEntityPtr entity = ctxt->myDoc ? xmlGetDocEntity(ctxt->myDoc, name) : nullptr;
    if (!entity || entity->etype != XML_INTERNAL_GENERAL_ENTITY) {
        const char* text = name ? reinterpret_cast<const char*>(name) : "";
        StopParse(ctxt, XML_WAR_UNDECLARED_ENTITY,
                  entity ? std::string("Entity '") + text + "' is external; it is not loaded, so the text it stands "
                                                             "for would be lost"
                         : UnknownEntityMessage(text));
        return;
    }
    if (TreeBuilder* builder = BuilderOf(ctxt)) {
        if (!builder->AtDocumentLevel())
            builder->Named(XmlReadTree::Reference, name);
    } else {
        xmlSAX2Reference(userData, name);
    }
}

void OnInternalSubset(void* userData, const xmlChar* name, const xmlChar* externalId, const xmlChar* systemId)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    xmlSAX2InternalSubset(userData, name, externalId, systemId);
    if (TreeBuilder* builder = BuilderOf(ctxt); builder && ctxt->myDoc && ctxt->myDoc->intSubset)
        builder->Named(XmlReadTree::Dtd, name);
}

void IgnoreMessage(void*, const char*, ...) {}

// Errors libxml2 raises without a parser context (the encoders') go to its
// generic channel, stderr by default; silence it for one parse and put the
// caller's channel back afterwards.
class QuietGenericErrors {
public:
    QuietGenericErrors() : function_(xmlGenericError), context_(xmlGenericErrorContext)
    {
        xmlSetGenericErrorFunc(nullptr, IgnoreMessage);
    }
    ~QuietGenericErrors() { xmlSetGenericErrorFunc(context_, function_); }
    QuietGenericErrors(const QuietGenericErrors&) = delete;
    QuietGenericErrors& operator=(const QuietGenericErrors&) = delete;

private:
    xmlGenericErrorFunc function_;
    void* context_;
};

bool IsSingleByte(const std::string& encoding)
{
    return encoding == "ISO-8859-1" || encoding == "ISO_8859-1" || encoding == "LATIN1" ||
           encoding == "ISO-LATIN-1" || encoding == "L1" || encoding == "WINDOWS-1252" || encoding == "CP1252";
}

CString Decode(std::string_view bytes, const std::string& encoding)
{
    if (encoding == "WINDOWS-1252" || encoding == "CP1252")
        return pellacor::FromWindows1252(bytes);
    if (IsSingleByte(encoding)) {
        std::wstring w;
        for (unsigned char c : bytes)
            w += static_cast<wchar_t>(c);
        return CString(std::move(w));
    }
    return CString::FromUtf8(bytes);
}

// The byte offset count characters after byte from (UTF-8 unless each byte
// is a character).
size_t SkipChars(std::string_view bytes, size_t from, size_t count, bool singleByte)
{
    if (singleByte)
        return std::min(bytes.size(), from + count);
    size_t pos = from;
    for (; count > 0 && pos < bytes.size(); --count) {
        ++pos;
        while (pos < bytes.size() && (static_cast<unsigned char>(bytes[pos]) & 0xC0) == 0x80)
            ++pos;
    }
    return pos;
}

size_t CountChars(std::string_view bytes, bool singleByte)
{
    if (singleByte)
        return bytes.size();
    return static_cast<size_t>(std::count_if(bytes.begin(), bytes.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// How much of the offending line the report quotes: this many characters on
// either side of the column. A saved project is a single line, so the whole
// line could be the whole file.
constexpr size_t SourceWindow = 80;

// Fills position and source line from the raw bytes: libxml2 counts lines
// at LF, CR LF and lone CR, and columns in characters (of the encoding the
// document declares, enc).
void LocateError(std::string_view bytes, const std::string& enc, int line, int column, XmlParseError& out)
{
    const bool singleByte = IsSingleByte(enc);
    size_t pos = 0;
    int current = 1;
    while (current < line && pos < bytes.size()) {
        if (bytes[pos] == '\r') {
            if (pos + 1 < bytes.size() && bytes[pos + 1] == '\n')
                ++pos;
            ++current;
        } else if (bytes[pos] == '\n') {
            ++current;
        }
        ++pos;
    }
    const size_t before = CountChars(bytes.substr(0, pos), singleByte);
    if (current == line) {
        size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view text = bytes.substr(pos, end - pos);
        const size_t length = CountChars(text, singleByte);
        const size_t at = std::min(static_cast<size_t>(std::max(column, 1) - 1), length);
        const size_t firstChar = at > SourceWindow ? at - SourceWindow : 0;
        const size_t first = SkipChars(text, 0, firstChar, singleByte);
        const size_t last = SkipChars(text, first, at - firstChar + SourceWindow, singleByte);
        out.srcText = Decode(text.substr(first, last - first), enc);
        if (first > 0)
            out.srcText = CString(L"\u2026") + out.srcText;
        if (last < text.size())
            out.srcText += L'\u2026';
    }
    out.filePos = static_cast<long>(std::min<size_t>(before + static_cast<size_t>(std::max(column, 1) - 1), LONG_MAX));
}
// Where the byte at offset stands: its line (counted at LF, CR LF and lone
// CR, as libxml2 counts) and its column in characters (each byte one when
// singleByte, else UTF-8; each 16-bit unit one outside a surrogate pair when
// width is 2; each unit one when it is 4), both from 1.
std::pair<int, int> PositionOf(std::string_view bytes, size_t offset, bool singleByte, int width, bool bigEndian)
{
    const auto unitAt = [&](size_t pos) -> unsigned {
        unsigned unit = 0;
        for (size_t b = 0; b < static_cast<size_t>(width); ++b)
            unit = unit << 8 | static_cast<unsigned char>(bytes[pos + (bigEndian ? b : width - 1 - b)]);
        return unit;
    };
    const size_t step = static_cast<size_t>(width);
    // A byte-order mark is no character of the first line.
    size_t start = 0;
    if (width == 2 && bytes.size() >= 2 && unitAt(0) == 0xFEFF)
        start = 2;
    else if (width == 1 && !singleByte && bytes.substr(0, 3) == "\xEF\xBB\xBF")
        start = 3;
    int line = 1;
    size_t column = 1;
    for (size_t pos = start; pos + step <= offset; pos += step) {
        const unsigned unit = unitAt(pos);
        const bool crlf = unit == '\r' && pos + 2 * step <= bytes.size() && unitAt(pos + step) == '\n';
        if (unit == '\n' || (unit == '\r' && !crlf)) {
            ++line;
            column = 1;
        } else if (width > 1 ? (width == 4 || unit < 0xDC00 || unit > 0xDFFF)
                              : (singleByte || (unit & 0xC0) != 0x80) && !crlf) {
            ++column;
        }
    }
    return {line, static_cast<int>(std::min<size_t>(column, INT_MAX))};
}

bool IsWindows1252Name(const std::string& encoding) { return encoding == "WINDOWS-1252" || encoding == "CP1252"; }

void SetReadError(const CString& path, int code, const CString& reason, XmlParseError& error)
{
    error = XmlParseError();
    error.errorCode = code;
    error.line = 0;
    error.linePos = 0;
    error.reason = reason;
    error.url = path;
}

CString OpenFailure(const CString& reason) { return CString(L"The file could not be opened: ") + reason; }

// A refusal found in the bytes ahead of the parser: the parser is given only
// the bytes before it, and it stands unless the parser meets an error of the
// document before that place.
struct Refusal {
    size_t offset = std::string_view::npos;
    int code = 0;
    // The message, or for an undefined byte empty (its text names its place).
    std::string message;
};

// What the parser's read callback works from.
struct Stream {
    Stream(DocumentInput& in, const ErrorCollector& errors) : input(in), collector(errors) {}

    DocumentInput& input;
    const ErrorCollector& collector;
    std::string encoding;
    bool windows1252 = false;
    StartTagScanner scanner;
    size_t scanned = 0;
    size_t served = 0;
    Refusal refusal;

    // Looks through the bytes read since the last scan: the five bytes
    // Windows-1252 leaves undefined stop the parser's converter with nothing
    // better than a premature end of data, and a start tag with too many
    // attributes costs the parser time in their square.
    void Scan()
    {
        const std::string_view known = input.Known();
        if (refusal.offset != std::string_view::npos)
            return;
        if (windows1252) {
            const size_t at = known.find_first_of("\x81\x8D\x8F\x90\x9D", scanned);
            if (at != std::string_view::npos)
                refusal = {at, XML_I18N_CONV_FAILED, {}};
        }
        const size_t crowded = scanner.Feed(known);
        if (crowded != std::string_view::npos && crowded < refusal.offset) {
            refusal = {crowded, XML_ERR_INTERNAL_ERROR,
                       "Too many attributes on one element: more than " + std::to_string(XmlMaxAttributes)};
        }
        scanned = known.size();
    }
};

int ReadStream(void* context, char* buffer, int length)
{
    auto& stream = *static_cast<Stream*>(context);
    // An error the parser does not go on from ends the read: the rest of the
    // file is never looked at. One it goes on from must not end it, or
    // whether the document loads would depend on how much was read before.
    if (stream.collector.fatal || stream.collector.stopped || length <= 0)
        return 0;
    for (;;) {
        const size_t end = std::min(stream.input.Known().size(), stream.refusal.offset);
        if (stream.served < end) {
            const size_t n = std::min(end - stream.served, static_cast<size_t>(length));
            std::memcpy(buffer, stream.input.Known().data() + stream.served, n);
            stream.served += n;
            return static_cast<int>(n);
        }
        if (stream.refusal.offset != std::string_view::npos || !stream.input.ReadMore())
            return 0;
        stream.Scan();
    }
}

// Whether the parser's error stands before the place of the refusal.
bool Precedes(const ErrorCollector& collector, int line, int column)
{
    return collector.line > 0 && (collector.line < line || (collector.line == line && collector.column < column));
}

// Parses input as the parser asks for its bytes.
xmlDocPtr ParseInput(DocumentInput& input, const CString& url, TreeBuilder* builder, XmlParseError& error)
{
    // The encoding (and the width of the scanner's units) come from the
    // first bytes and the declaration.
    const ReadableUnits units = FindReadableUnits(input);
    if (!units.refusal.empty() && input.Failure().IsEmpty()) {
        SetReadError(url, XML_ERR_UNSUPPORTED_ENCODING, CString::FromUtf8(units.refusal), error);
        error.line = 1;
        error.linePos = 1;
        return nullptr;
    }
    ErrorCollector collector;
    collector.builder = builder;
    Stream stream(input, collector);
    stream.encoding = units.encoding;
    stream.windows1252 = IsWindows1252Name(stream.encoding);
    stream.scanner.SetUnits(units.width, units.bigEndian);
    stream.Scan();

    xmlDocPtr loaded = nullptr;
    {
        QuietGenericErrors quiet;
        if (xmlParserCtxtPtr ctxt =
                xmlCreateIOParserCtxt(nullptr, nullptr, ReadStream, nullptr, &stream, XML_CHAR_ENCODING_NONE)) {
            ctxt->_private = &collector;
            ctxt->sax->serror = OnStructuredError;
            ctxt->sax->entityDecl = OnEntityDecl;
            ctxt->sax->unparsedEntityDecl = OnUnparsedEntityDecl;
            ctxt->sax->reference = OnReference;
            ctxt->sax->startElementNs = OnStartElementNs;
            if (builder) {
                ctxt->sax->endElementNs = OnEndElementNs;
                ctxt->sax->characters = OnCharacters;
                // The same handler, so that libxml2 never asks whether
                // white space is ignorable (it would look for a DOM node).
                ctxt->sax->ignorableWhitespace = OnCharacters;
                ctxt->sax->cdataBlock = OnCdataBlock;
                ctxt->sax->comment = OnComment;
                ctxt->sax->processingInstruction = OnProcessingInstruction;
                ctxt->sax->internalSubset = OnInternalSubset;
            }
            // No NOENT (entities stay references), no DTDLOAD/DTDATTR, no
            // XInclude, no network. HUGE lifts the size and depth limits, so
            // whatever a save writes (a large icon's CDATA, deeply nested
            // classes) loads again; OnEntityDecl keeps entities harmless and
            // OnStartElementNs bounds the depth.
            xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
            const std::string u = url.ToUtf8();
            if (ctxt->input && !ctxt->input->filename)
                ctxt->input->filename = reinterpret_cast<char*>(xmlStrdup(X(u)));
            xmlParseDocument(ctxt);
            loaded = ctxt->myDoc;
            ctxt->myDoc = nullptr;
            if (loaded && (!ctxt->wellFormed || collector.stopped || stream.refusal.offset != std::string_view::npos)) {
                xmlFreeDoc(loaded);
                loaded = nullptr;
            }
            if (!loaded && !collector.have && ctxt->lastError.code != XML_ERR_OK) {
                collector.have = true;
                collector.code = ctxt->lastError.code;
                collector.line = ctxt->lastError.line;
                collector.column = ctxt->lastError.int2;
                collector.message = ctxt->lastError.message ? ctxt->lastError.message : "";
            }
            xmlFreeParserCtxt(ctxt);
        }
    }
    if (!input.Failure().IsEmpty()) {
        if (loaded)
            xmlFreeDoc(loaded);
        SetReadError(url, input.FailureCode(), input.Failure(), error);
        return nullptr;
    }
    if (loaded)
        return loaded;

    if (stream.refusal.offset != std::string_view::npos) {
        const std::string_view known = input.Known();
        const bool singleByte = IsSingleByte(stream.encoding);
        // The scanner's units tell UTF-16 (and UCS-4) apart.
        const auto [line, column] = PositionOf(known, stream.refusal.offset, singleByte, stream.scanner.Width(),
                                               stream.scanner.BigEndian());
        if (!collector.have || !collector.fatal || !Precedes(collector, line, column)) {
            collector.have = true;
            collector.code = stream.refusal.code;
            collector.line = line;
            collector.column = column;
            collector.message = stream.refusal.message;
            if (collector.message.empty()) {
                collector.message =
                    FormatString(L"The byte 0x%02X at line %d, position %d is not defined in windows-1252",
                                 static_cast<unsigned>(static_cast<unsigned char>(known[stream.refusal.offset])), line,
                                 column)
                        .ToUtf8();
            }
        }
    }
    error = XmlParseError();
    if (!collector.have) {
        collector.code = XML_ERR_INTERNAL_ERROR;
        collector.message = "The document could not be loaded";
    }
    while (!collector.message.empty() && (collector.message.back() == '\n' || collector.message.back() == '\r'))
        collector.message.pop_back();
    error.errorCode = collector.code;
    error.line = collector.line;
    error.linePos = collector.column;
    error.reason = CString::FromUtf8(collector.message);
    error.url = url;
    // The report quotes the line around the error: what the parser was given
    // and as much after it as the quote can take.
    input.ReadUpTo(stream.served + 4 * (SourceWindow + 2));
    LocateError(input.Known(), stream.encoding, collector.line, collector.column, error);
    return nullptr;
}

} // namespace

namespace pellacor::xmldom_detail {

// Only a regular file is read, and only one the parser can take: a FIFO would
// block the open and the read for ever, and a device would never end.
xmlDocPtr ParseFile(const CString& path, TreeBuilder* builder, XmlParseError& error)
{
    // This machine's own path: a backslash in a file name is no separator.
    const std::filesystem::path native(path.ToUtf8());
    // Non-blocking, so that opening a FIFO returns at once; a regular file
    // reads as it would otherwise.
    const int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int openError = errno;
    DocumentInput input(fd);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        const int cause = fd < 0 ? openError : errno;
        SetReadError(path, XML_IO_LOAD_ERROR, OpenFailure(CString::FromUtf8(std::strerror(cause ? cause : ENOENT))),
                     error);
        return nullptr;
    }
    if (S_ISDIR(status.st_mode)) {
        SetReadError(path, XML_IO_LOAD_ERROR, OpenFailure(CString::FromUtf8(std::strerror(EISDIR))), error);
        return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
        SetReadError(path, XML_IO_LOAD_ERROR, OpenFailure(L"it is not a regular file"), error);
        return nullptr;
    }
    // A document larger than this the parser cannot take (it counts in int).
    if (static_cast<std::uintmax_t>(status.st_size) > static_cast<std::uintmax_t>(INT_MAX)) {
        SetReadError(path, XML_ERR_INTERNAL_ERROR, L"Document too large", error);
        return nullptr;
    }
    input.SetExpectedSize(static_cast<std::uintmax_t>(status.st_size));
    return ParseInput(input, path, builder, error);
}

xmlDocPtr ParseBytes(std::string_view bytes, const CString& url, TreeBuilder* builder, XmlParseError& error)
{
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        SetReadError(url, XML_ERR_INTERNAL_ERROR, L"Document too large", error);
        return nullptr;
    }
    DocumentInput input(bytes);
    return ParseInput(input, url, builder, error);
}

} // namespace pellacor::xmldom_detail

bool XmlDocument::Load(const CString& path)
{
    Reset();
    xmlDocPtr loaded = ParseFile(path, nullptr, error_);
    if (!loaded) {
        doc_ = NewDocument(this);
        return false;
    }
    loaded->_private = this;
    doc_ = loaded;
    Normalise(reinterpret_cast<xmlNodePtr>(loaded));
    return true;
}

bool XmlDocument::LoadFromMemory(std::string_view bytes, const CString& url)
{
    Reset();
    xmlDocPtr loaded = ParseBytes(bytes, url, nullptr, error_);
    if (!loaded) {
        doc_ = NewDocument(this);
        return false;
    }
    loaded->_private = this;
    doc_ = loaded;
    Normalise(reinterpret_cast<xmlNodePtr>(loaded));
    return true;
}
