// The input of a load: a document's bytes from memory or read from its file a
// chunk at a time, and the scan of its start tags ahead of the parser.

#include "platform/XmlDomInternal.h"

#include <libxml/xmlerror.h>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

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
    if (width_ == 0) {
        // As the parser tells the encoding from the first bytes; UCS-4 reads
        // as 16-bit units with every other one zero.
        const auto at = [&](size_t i) { return i < stream.size() ? static_cast<unsigned char>(stream[i]) : 0x100u; };
        width_ = 1;
        if ((at(0) == 0xFE && at(1) == 0xFF) || (at(0) == 0x00 && at(1) == 0x3C) ||
            (at(0) == 0x00 && at(1) == 0x00)) {
            width_ = 2;
            bigEndian_ = true;
        } else if ((at(0) == 0xFF && at(1) == 0xFE) || (at(0) == 0x3C && at(1) == 0x00)) {
            width_ = 2;
        }
    }
    const size_t units = (stream.size() - pos_) / static_cast<size_t>(width_);
    for (size_t i = 0; i < units; ++i) {
        const size_t at = pos_;
        pos_ += static_cast<size_t>(width_);
        unsigned unit = static_cast<unsigned char>(stream[at]);
        if (width_ == 2) {
            const unsigned second = static_cast<unsigned char>(stream[at + 1]);
            unit = bigEndian_ ? unit << 8 | second : second << 8 | unit;
        }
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
        if (bang_ == "--") {
            state_ = State::Comment;
            last_[0] = last_[1] = 0;
        } else if (bang_ == "[CDATA[") {
            state_ = State::CData;
            last_[0] = last_[1] = 0;
        } else if (std::string_view("--").substr(0, bang_.size()) != bang_ &&
                   std::string_view("[CDATA[").substr(0, bang_.size()) != bang_) {
            // A document type or a declaration: its literals may hold '>'.
            state_ = State::Declaration;
            quote_ = 0;
            depth_ = 0;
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
            state_ = State::Text;
        break;
    }
    case State::EndTag:
        if (unit == '>')
            state_ = State::Text;
        break;
    case State::Declaration:
        if (quote_ != 0) {
            if (unit == quote_)
                quote_ = 0;
        } else if (unit == '"' || unit == '\'') {
            quote_ = unit;
        } else if (unit == '[') {
            ++depth_;
        } else if (unit == ']') {
            --depth_;
        } else if (unit == '>' && depth_ <= 0) {
            state_ = State::Text;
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

} // namespace pellacor::xmldom_detail
