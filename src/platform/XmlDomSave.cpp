// Saving: the shape a document is serialised in and the stream that replaces
// the target file.

#include "platform/XmlDom.h"

#include "platform/FileReplace.h"
#include "platform/XmlDomInternal.h"

#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace pellacor::xmldom_detail;

namespace {

bool AnyBeyondLatin1(const xmlChar* s)
{
    // Lead bytes 0xC4 and up start code points above U+00FF.
    for (; s && *s; ++s) {
        if (*s >= 0xC4)
            return true;
    }
    return false;
}

// CDATA cannot hold character references, so a section with characters
// ISO-8859-1 cannot hold is written as CDATA parts with those characters as
// text between them (always starting and ending with a CDATA part); the load
// joins such a run again. The parts go in just before the section; the first
// and last part are returned (null when none could be made).
std::pair<xmlNodePtr, xmlNodePtr> InsertLatin1Parts(xmlDocPtr doc, xmlNodePtr cdata)
{
    std::wstring w = CString::FromUtf8(reinterpret_cast<const char*>(cdata->content)).str();
    std::vector<std::pair<bool, std::wstring>> runs{{true, std::wstring()}};
    for (wchar_t c : w) {
        bool latin1 = static_cast<char32_t>(c) <= 0xFF;
        if (runs.back().first != latin1)
            runs.emplace_back(latin1, std::wstring());
        runs.back().second += c;
    }
    if (!runs.back().first)
        runs.emplace_back(true, std::wstring());
    xmlNodePtr first = nullptr;
    xmlNodePtr last = nullptr;
    for (const auto& [isCdata, text] : runs) {
        std::string piece = CString(text).ToUtf8();
        xmlNodePtr p = isCdata ? xmlNewCDataBlock(doc, X(piece), static_cast<int>(piece.size()))
                               : xmlNewDocText(doc, X(piece));
        if (!p)
            continue;
        p->parent = cdata->parent;
        p->prev = cdata->prev;
        p->next = cdata;
        if (cdata->prev)
            cdata->prev->next = p;
        else
            cdata->parent->children = p;
        cdata->prev = p;
        if (!first)
            first = p;
        last = p;
    }
    return {first, last};
}

// Links node as the child of parent just before next (last when next is null).
void LinkBefore(xmlNodePtr parent, xmlNodePtr next, xmlNodePtr node)
{
    if (!next) {
        Link(parent, node);
        return;
    }
    node->parent = parent;
    node->next = next;
    node->prev = next->prev;
    if (next->prev)
        next->prev->next = node;
    else
        parent->children = node;
    next->prev = node;
}

// Puts the document into the shape it is serialised in, without copying it:
// declaration processing instructions are taken out (libxml2 writes its own
// declaration) and CDATA sections ISO-8859-1 cannot hold are swapped for their
// split parts. The destructor puts every node back where it was, so handles
// the caller holds stay valid and the document is unchanged afterwards.
class SerialisedShape {
public:
    explicit SerialisedShape(xmlDocPtr doc)
    {
        xmlNodePtr top = reinterpret_cast<xmlNodePtr>(doc);
        for (xmlNodePtr n = top->children; n;) {
            xmlNodePtr next = n->next;
            if (n->type == XML_PI_NODE && n->name && xmlStrcasecmp(n->name, BAD_CAST "xml") == 0)
                TakeOut(n, nullptr, nullptr);
            n = next;
        }
        std::vector<xmlNodePtr> found;
        std::vector<xmlNodePtr> stack{top};
        while (!stack.empty()) {
            xmlNodePtr parent = stack.back();
            stack.pop_back();
            for (xmlNodePtr n = parent->children; n; n = n->next) {
                if (n->type == XML_ELEMENT_NODE)
                    stack.push_back(n);
                else if (n->type == XML_CDATA_SECTION_NODE && AnyBeyondLatin1(n->content))
                    found.push_back(n);
            }
        }
        for (xmlNodePtr n : found) {
            auto [first, last] = InsertLatin1Parts(doc, n);
            TakeOut(n, first, last);
        }
    }
    ~SerialisedShape()
    {
        for (auto it = removed_.rbegin(); it != removed_.rend(); ++it) {
            for (xmlNodePtr p = it->firstPart; p;) {
                xmlNodePtr next = p == it->lastPart ? nullptr : p->next;
                xmlUnlinkNode(p);
                xmlFreeNode(p);
                p = next;
            }
            LinkBefore(it->parent, it->next, it->node);
        }
    }
    SerialisedShape(const SerialisedShape&) = delete;
    SerialisedShape& operator=(const SerialisedShape&) = delete;

private:
    struct Removed {
        xmlNodePtr node;
        xmlNodePtr parent;
        xmlNodePtr next;
        xmlNodePtr firstPart;
        xmlNodePtr lastPart;
    };

    void TakeOut(xmlNodePtr node, xmlNodePtr firstPart, xmlNodePtr lastPart)
    {
        // Room first, so that nothing can fail once the node is out; grown
        // by doubling, as many sections may be taken out.
        if (removed_.size() == removed_.capacity())
            removed_.reserve(2 * removed_.size() + 16);
        xmlNodePtr parent = node->parent;
        xmlNodePtr next = node->next;
        xmlUnlinkNode(node);
        removed_.push_back({node, parent, next, firstPart, lastPart});
    }

    std::vector<Removed> removed_;
};

bool WriteAll(int fd, const std::string& data)
{
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Serialises doc through write(context, bytes, length), ISO-8859-1, no added
// white space; false when libxml2 or the sink reports a failure.
bool Serialise(xmlDocPtr doc, xmlOutputWriteCallback write, void* context)
{
    SerialisedShape shape(doc);
    xmlSaveCtxtPtr save = xmlSaveToIO(write, nullptr, context, "ISO-8859-1", 0);
    if (!save)
        return false;
    long written = xmlSaveDoc(save, doc);
    return xmlSaveClose(save) >= 0 && written >= 0;
}

int AppendToString(void* context, const char* bytes, int length)
{
    if (length > 0)
        static_cast<std::string*>(context)->append(bytes, static_cast<size_t>(length));
    return length;
}

// Collects libxml2's small writes and passes them on to the file in blocks.
struct FileSink {
    int fd = -1;
    std::string pending;
    size_t total = 0;
    bool failed = false;

    bool Flush()
    {
        if (!failed && !pending.empty() && !WriteAll(fd, pending))
            failed = true;
        pending.clear();
        return !failed;
    }
    static int Write(void* context, const char* bytes, int length)
    {
        auto* sink = static_cast<FileSink*>(context);
        if (length <= 0)
            return length;
        sink->pending.append(bytes, static_cast<size_t>(length));
        sink->total += static_cast<size_t>(length);
        if (sink->pending.size() >= 256 * 1024 && !sink->Flush())
            return -1;
        return length;
    }
};

} // namespace

std::string XmlDocument::SaveToString() const
{
    std::string out;
    if (!doc_ || !Serialise(D(doc_), AppendToString, &out))
        out.clear();
    return out;
}

namespace {

// The deepest element below doc (the document element is 1), without
// recursion: the document may be as deep as the writer made it.
int ElementDepth(xmlDocPtr doc)
{
    int deepest = 0;
    int depth = 0;
    xmlNodePtr top = reinterpret_cast<xmlNodePtr>(doc);
    xmlNodePtr n = top->children;
    while (n) {
        if (n->type == XML_ELEMENT_NODE) {
            deepest = std::max(deepest, depth + 1);
            if (n->children) {
                ++depth;
                n = n->children;
                continue;
            }
        }
        while (n && !n->next) {
            n = n->parent;
            --depth;
            if (n == top)
                n = nullptr;
        }
        if (n)
            n = n->next;
    }
    return deepest;
}

// A file nobody may write, or one this process may not write: saved over, it
// would be replaced behind its owner's back.
bool IsReadOnly(const std::filesystem::path& target, const struct stat& status)
{
    return (status.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0;
}

void SetFailure(CString* failure, const CString& reason)
{
    if (failure)
        *failure = reason;
}

CString ErrnoText(int error) { return CString::FromUtf8(std::strerror(error)); }

} // namespace

bool XmlDocument::Save(const CString& path, CString* failure) const
{
    if (!doc_)
        return false;
    // A project file's path is this machine's own (from a file dialog or the
    // command line), used as it is: a backslash in a name is no separator.
    std::filesystem::path target = pellacor::FollowLinks(std::filesystem::path(path.ToUtf8()));
    if (target.empty() || !target.has_filename()) {
        SetFailure(failure, L"The path names no file.");
        return false;
    }
    if (ElementDepth(D(doc_)) > XmlMaxElementDepth) {
        SetFailure(failure, FormatString(L"Elements are nested more than %d deep, deeper than a load accepts.",
                                         XmlMaxElementDepth));
        return false;
    }
    // The new file takes the place of the old one with its permissions (and,
    // where allowed, its owner): a private project stays private.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) && IsReadOnly(target, old)) {
        SetFailure(failure, L"The file is read-only.");
        return false;
    }
    // Streamed to the file: a large project never exists as one string.
    const auto fill = [this](int fd) {
        FileSink sink;
        sink.fd = fd;
        sink.pending.reserve(256 * 1024 + 8192);
        return Serialise(D(doc_), FileSink::Write, &sink) && sink.Flush() && sink.total > 0;
    };
    int error = 0;
    if (pellacor::ReplaceFileWith(target, fill, true, &error))
        return true;
    // A device or a FIFO in the file's place is left as it is.
    SetFailure(failure, error == pellacor::NotRegularFileError ? CString(L"The path names no regular file.")
                                                               : ErrnoText(error));
    return false;
}
