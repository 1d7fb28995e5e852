// The input of a load: a document's bytes from memory or read from its file a
// chunk at a time, the encoding it is read in, and the scan of its start tags
// ahead of the parser.

#include "platform/XmlDomInternal.h"

#include <libxml/xmlerror.h>

#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace pellacor::xmldom_detail {

// --- DocumentInput ------------------------------------------------------------

DocumentInput::~DocumentInput()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool DocumentInput::ReadMore()
{
    if (fd_ < 0 || atEnd_ || !failure_.IsEmpty())
        return false;
    // Room for the whole file once its start has been taken: growing by
    // doublings copies it again, while a file refused at its first chunk
    // never needs it.
    if (!read_.empty() && read_.capacity() < size_ && size_ <= static_cast<std::uintmax_t>(INT_MAX))
        read_.reserve(static_cast<size_t>(size_));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n == 0) {
            atEnd_ = true;
            return false;
        }
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failureCode_ = XML_IO_LOAD_ERROR;
            failure_ = CString(L"The file could not be read: ") + CString::FromUtf8(std::strerror(errno));
            return false;
        }
        // The parser counts in int; a file that grows while it is read is
        // held to the same bound.
        if (read_.size() + static_cast<size_t>(n) > static_cast<size_t>(INT_MAX)) {
            failureCode_ = XML_ERR_INTERNAL_ERROR;
            failure_ = L"Document too large";
            return false;
        }
        read_.append(chunk, static_cast<size_t>(n));
        return true;
    }
}

void DocumentInput::ReadUpTo(size_t count)
{
    while (Known().size() < count && ReadMore()) {
    }
}

// --- StartTagScanner ----------------------------------------------------------

size_t StartTagScanner::Feed(std::string_view stream)
{
    if (overflow_)
        return std::string_view::npos;
    const size_t width = static_cast<size_t>(width_);
    const size_t units = (stream.size() - pos_) / width;
    for (size_t i = 0; i < units; ++i) {
        const size_t at = pos_;
        pos_ += width;
        unsigned unit = 0;
        for (size_t b = 0; b < width; ++b)
            unit = unit << 8 | static_cast<unsigned char>(stream[at + (bigEndian_ ? b : width - 1 - b)]);
        Step(unit);
        if (overflow_)
            return at;
    }
    return std::string_view::npos;
}

void StartTagScanner::Step(unsigned unit)
{
    switch (state_) {
    case State::Text:
        if (unit == '<')
            state_ = State::Open;
        break;
    case State::Open:
        if (unit == '!') {
            state_ = State::Bang;
            bang_.clear();
        } else if (unit == '?') {
            state_ = State::Pi;
            last_[0] = last_[1] = 0;
        } else if (inSubset_) {
            // Nothing else opens markup in a subset: the parser stops there.
            state_ = State::Subset;
        } else if (unit == '/') {
            state_ = State::EndTag;
        } else {
            state_ = State::StartTag;
            attributes_ = 0;
            quote_ = 0;
            Step(unit);
        }
        break;
    case State::Bang: {
        bang_ += unit < 0x80 ? static_cast<char>(unit) : '?';
        const std::string_view cdata = inSubset_ ? std::string_view() : std::string_view("[CDATA[");
        if (bang_ == "--") {
            state_ = State::Comment;
            last_[0] = last_[1] = 0;
        } else if (bang_ == cdata) {
            state_ = State::CData;
            last_[0] = last_[1] = 0;
        } else if (std::string_view("--").substr(0, bang_.size()) != bang_ &&
                   cdata.substr(0, bang_.size()) != bang_) {
            // A document type, or a declaration of its subset: their literals
            // may hold '>', '[' and ']'.
            state_ = inSubset_ ? State::Declaration : State::Doctype;
            quote_ = 0;
            const std::string taken = std::move(bang_);
            bang_.clear();
            for (char c : taken)
                Step(static_cast<unsigned char>(c));
        }
        break;
    }
    case State::Comment:
    case State::CData:
    case State::Pi: {
        const unsigned closer = state_ == State::Comment ? '-' : state_ == State::CData ? ']' : '?';
        const bool ends = unit == '>' && last_[0] == closer && (state_ == State::Pi || last_[1] == closer);
        last_[1] = last_[0];
        last_[0] = unit;
        if (ends)
            state_ = Outside();
        break;
    }
    case State::EndTag:
        if (unit == '>')
            state_ = State::Text;
        break;
    case State::Doctype:
    case State::Declaration:
        if (quote_ != 0) {
            if (unit == quote_)
                quote_ = 0;
        } else if (unit == '"' || unit == '\'') {
            quote_ = unit;
        } else if (unit == '[' && state_ == State::Doctype) {
            state_ = State::Subset;
            inSubset_ = true;
        } else if (unit == '>') {
            state_ = Outside();
        }
        break;
    case State::Subset:
        // Between declarations: white space and parameter-entity references.
        if (unit == '<') {
            state_ = State::Open;
        } else if (unit == ']') {
            inSubset_ = false;
            state_ = State::Doctype;
        }
        break;
    case State::StartTag:
        if (quote_ != 0) {
            if (unit == quote_)
                quote_ = 0;
        } else if (unit == '"' || unit == '\'') {
            quote_ = unit;
        } else if (unit == '=') {
            if (++attributes_ > XmlMaxAttributes)
                overflow_ = true;
        } else if (unit == '>') {
            state_ = State::Text;
        }
        break;
    }
}

// --- the encoding ------------------------------------------------------------

namespace {

std::string UpperAscii(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return text;
}

bool IsUtf8Name(const std::string& name) { return name.empty() || name == "UTF-8" || name == "UTF8"; }

// What iconv makes of bytes: the code points, or false when they are not a
// whole sequence (incomplete set when they could begin one).
bool Convert(iconv_t cd, const unsigned char* bytes, size_t count, std::vector<char32_t>& out, bool& incomplete)
{
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[4];
    std::memcpy(in, bytes, count);
    char converted[64];
    char* from = in;
    size_t fromLeft = count;
    char* to = converted;
    size_t toLeft = sizeof converted;
    const size_t result = ::iconv(cd, &from, &fromLeft, &to, &toLeft);
    incomplete = result == static_cast<size_t>(-1) && errno == EINVAL;
    if (result == static_cast<size_t>(-1) || fromLeft != 0)
        return false;
    out.clear();
    for (const char* p = converted; p + 4 <= to; p += 4) {
        char32_t c = 0;
        for (int b = 3; b >= 0; --b)
            c = c << 8 | static_cast<unsigned char>(p[b]);
        out.push_back(c);
    }
    return true;
}

// Whether iconv reads every byte below 0x80 on its own as that ASCII
// character, and never reads such a byte as part of another character (one
// to three bytes deep): then markup is one byte per character, as in UTF-8.
// EBCDIC, UTF-7, Shift_JIS, Big5, GB18030 and ISO-2022-JP are not so.
bool ProbeKeepsAsciiBytes(const std::string& encoding)
{
    const iconv_t cd = ::iconv_open("UTF-32LE", encoding.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    std::vector<char32_t> chars;
    bool incomplete = false;
    bool keeps = true;
    unsigned char bytes[3];
    // Sequences that may go on, by their bytes so far.
    std::vector<std::vector<unsigned char>> open;
    for (unsigned b = 0; b < 0x100 && keeps; ++b) {
        bytes[0] = static_cast<unsigned char>(b);
        if (Convert(cd, bytes, 1, chars, incomplete))
            keeps = chars.size() == 1 && (b < 0x80 ? chars[0] == b : chars[0] >= 0x80);
        else if (b < 0x80)
            keeps = false;
        else if (incomplete)
            open.push_back({bytes[0]});
    }
    for (size_t depth = 1; depth < 3 && keeps && !open.empty(); ++depth) {
        std::vector<std::vector<unsigned char>> longer;
        for (const auto& lead : open) {
            std::copy(lead.begin(), lead.end(), bytes);
            for (unsigned b = 0; b < 0x100 && keeps; ++b) {
                bytes[depth] = static_cast<unsigned char>(b);
                const bool whole = Convert(cd, bytes, depth + 1, chars, incomplete);
                if (b < 0x80)
                    keeps = !whole && !incomplete;
                else if (!whole && incomplete)
                    longer.push_back(std::vector<unsigned char>(bytes, bytes + depth + 1));
            }
        }
        open = std::move(longer);
    }
    ::iconv_close(cd);
    // Four bytes deep is not followed.
    return keeps && open.empty();
}

bool KeepsAsciiBytes(const std::string& encoding)
{
    static std::mutex lock;
    static std::map<std::string, bool> known;
    const std::lock_guard<std::mutex> hold(lock);
    auto [at, added] = known.try_emplace(encoding, false);
    if (added)
        at->second = ProbeKeepsAsciiBytes(encoding);
    return at->second;
}

std::string Unsupported(const std::string& encoding)
{
    return "Unsupported encoding " + encoding +
           ": a document is read in UTF-8, UTF-16, UCS-4 or an encoding that writes each ASCII character as "
           "its own byte";
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The encoding an XML declaration (its characters up to the first '>',
// anything beyond ASCII as 0x80) names, in upper case: the first
// "encoding" = quoted name in it, wherever it stands, so that no name the
// parser might take is missed.
std::string EncodingOfDeclaration(const std::string& text)
{
    for (size_t at = text.find("encoding"); at != std::string::npos; at = text.find("encoding", at + 1)) {
        size_t p = at + 8;
        while (p < text.size() && IsBlank(text[p]))
            ++p;
        if (p >= text.size() || text[p] != '=')
            continue;
        ++p;
        while (p < text.size() && IsBlank(text[p]))
            ++p;
        if (p >= text.size() || (text[p] != '"' && text[p] != '\''))
            continue;
        const size_t close = text.find(text[p], p + 1);
        if (close == std::string::npos)
            continue;
        return UpperAscii(text.substr(p + 1, close - p - 1));
    }
    return std::string();
}

} // namespace

ReadableUnits FindReadableUnits(DocumentInput& input)
{
    input.ReadUpTo(4);
    ReadableUnits units;
    const auto first = [&](std::initializer_list<unsigned> bytes) {
        const std::string_view known = input.Known();
        size_t i = 0;
        for (unsigned b : bytes) {
            if (i >= known.size() || static_cast<unsigned char>(known[i]) != b)
                return false;
            ++i;
        }
        return true;
    };
    // libxml2's order: four bytes, then a byte-order mark.
    size_t start = 0;
    if (first({0x00, 0x00, 0x00, 0x3C})) {
        units = {4, true, {}, {}};
    } else if (first({0x3C, 0x00, 0x00, 0x00})) {
        units = {4, false, {}, {}};
    } else if (first({0x00, 0x00, 0x3C, 0x00}) || first({0x00, 0x3C, 0x00, 0x00})) {
        units.refusal = Unsupported("UCS-4 (in an unusual byte order)");
        return units;
    } else if (first({0x4C, 0x6F, 0xA7, 0x94})) {
        units.refusal = Unsupported("EBCDIC");
        return units;
    } else if (first({0x3C, 0x00, 0x3F, 0x00})) {
        units = {2, false, {}, {}};
    } else if (first({0x00, 0x3C, 0x00, 0x3F})) {
        units = {2, true, {}, {}};
    } else if (first({0xEF, 0xBB, 0xBF})) {
        start = 3;
    } else if (first({0xFE, 0xFF})) {
        units = {2, true, {}, {}};
        start = 2;
    } else if (first({0xFF, 0xFE})) {
        units = {2, false, {}, {}};
        start = 2;
    }

    // The declaration, read as far as its first '>'.
    const size_t width = static_cast<size_t>(units.width);
    std::string declaration;
    size_t pos = start;
    bool ended = false;
    while (!ended) {
        const std::string_view known = input.Known();
        for (; pos + width <= known.size(); pos += width) {
            unsigned unit = 0;
            for (size_t b = 0; b < width; ++b)
                unit = unit << 8 | static_cast<unsigned char>(known[pos + (units.bigEndian ? b : width - 1 - b)]);
            declaration += unit < 0x80 ? static_cast<char>(unit) : '\x80';
            const std::string_view opening("<?xml ");
            const bool opens = declaration.size() <= 5 ? opening.substr(0, declaration.size()) == declaration
                                                       : declaration.size() > 6 || IsBlank(declaration[5]);
            if (!opens) {
                declaration.clear();
                ended = true;
                break;
            }
            if (unit == '>') {
                ended = true;
                break;
            }
        }
        if (!ended && !input.ReadMore())
            ended = true;
    }
    units.encoding = EncodingOfDeclaration(declaration);

    const std::string& name = units.encoding;
    bool readable = false;
    if (units.width == 2)
        readable = name.empty() || name == "UTF-16" || name == "UTF16" || name == (units.bigEndian ? "UTF-16BE" : "UTF-16LE");
    else if (units.width == 4)
        readable = name.empty() || name == "UCS-4" || name == "UCS4" || name == "ISO-10646-UCS-4";
    else
        readable = IsUtf8Name(name) || KeepsAsciiBytes(name);
    if (!readable)
        units.refusal = Unsupported(name);
    return units;
}

} // namespace pellacor::xmldom_detail
