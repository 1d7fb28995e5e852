// Feeds arbitrary bytes through a file to LoadFromXmlFile; whatever loads must
// survive a save and a second load unchanged.
#include "model/XmlSerializable.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// One project element with scalar, text and CDATA members, plus an optional nested element of its
// own kind that it owns through inner.
class FuzzElement : public CXmlSerializable {
public:
    zqString name;
    int count = 0;
    long big = 0;
    bool flag = false;
    zqString text;
    zqString cdata;
    FuzzElement* inner = nullptr;

    FuzzElement() = default;
    FuzzElement(const FuzzElement&) = delete;
    FuzzElement& operator=(const FuzzElement&) = delete;
    // Clear frees the nested chain.
    ~FuzzElement() override { Clear(); }

    // Every reader's result is ignored, so a missing or unreadable member keeps the value it had
    // before.
    bool BuildFromXml(XmlNode node) override
    {
        ExtractMemberNode(node, L"Name", name);
        ExtractMemberNode(node, L"Count", count);
        ExtractMemberNode(node, L"Big", big);
        ExtractMemberNode(node, L"Flag", flag);
        // text is read but never written back, so Same does not compare it.
        ExtractTextNode(node, text);
        ExtractCDATAMemberNode(node, cdata);
        zqString unused;
        // The outer element has depth 0, so a chain holds at most nine elements (depths 0 to 8);
        // deeper "Project" children are ignored.
        if (XmlNode child = GetChildNode(node, L"Project", unused); child && depth_ < 8) {
            inner = new FuzzElement;
            inner->depth_ = depth_ + 1;
            inner->BuildFromXml(child);
        }
        return true;
    }
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override
    {
        // The element is filled before it is attached to parent or to the document.
        XmlNode element = document.CreateElement(L"Project");
        AppendMemberNode(L"Name", name, element, document);
        AppendMemberNode(L"Count", count, element, document);
        AppendMemberNode(L"Big", big, element, document);
        AppendMemberNode(L"Flag", flag, element, document);
        AppendCDATAMemberNode(cdata, element, document);
        if (inner)
            inner->AppendToDOMDocument(document, element);
        if (parent)
            parent.AppendChild(element);
        else
            document.AppendChild(element);
        return true;
    }
    // Only the nested chain is freed; SetDefaults resets the scalars.
    void Clear() override
    {
        delete inner;
        inner = nullptr;
    }
    void SetDefaults() override
    {
        name = L"";
        count = 0;
        big = 0;
        flag = false;
        text = L"";
        cdata = L"";
    }
    zqString GetXmlNodeName() override { return L"Project"; }

    // Set by the parent before BuildFromXml and never stored in the XML.
    int depth_ = 0;
};

// Whitespace-only values do not survive a load by design.
bool SameText(const zqString& a, const zqString& b)
{
    // Empty, or only spaces, tabs, CR and LF.
    auto blank = [](const zqString& s) { return s.str().find_first_not_of(L" \t\r\n") == std::wstring::npos; };
    return a == b || (blank(a) && blank(b));
}

bool Same(const FuzzElement& a, const FuzzElement& b)
{
    if (!SameText(a.name, b.name) || a.count != b.count || a.big != b.big || a.flag != b.flag ||
        !SameText(a.cdata, b.cdata))
        return false;
    // Both chains must end at the same depth.
    if (!a.inner || !b.inner)
        return !a.inner && !b.inner;
    return Same(*a.inner, *b.inner);
}

// Memory-backed when possible: every save syncs its file to disk.
std::string TempPath(const char* tag)
{
    // Uses TMPDIR when it is set and not empty, otherwise /tmp. A writable /dev/shm overrides
    // both, and the pid keeps parallel fuzzing processes apart.
    const char* dir = std::getenv("TMPDIR");
    std::string base = dir && *dir ? dir : "/tmp";
    if (::access("/dev/shm", W_OK) == 0)
        base = "/dev/shm";
    return base + "/pellacor-fuzz-" + std::to_string(::getpid()) + "-" + tag +
           ".xml";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Computed once per process, so every input overwrites the same two files.
    static const std::string input = TempPath("in");
    static const std::string output = TempPath("out");
    if (FILE* f = std::fopen(input.c_str(), "wb")) {
        // Zero bytes still leave an empty input file.
        if (size)
            std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        // Without an input file, the input is skipped and does not count as a failure.
        return 0;
    }

    FuzzElement first;
    if (!first.LoadFromXmlFile(CString::FromUtf8(input))) {
        zqString report = first.GetParseErrorText();
        // A failed load must report text that starts with the parse-error banner; any other
        // failure aborts as a finding.
        if (report.Find(L"****** Parse Error ******\n") != 0)
            std::abort();
        return 0;
    }
    // Whatever loaded must also save.
    if (!first.SaveToXmlFile(CString::FromUtf8(output)))
        std::abort();
    FuzzElement second;
    // A fresh object must load the saved file and match the first one member by member.
    if (!second.LoadFromXmlFile(CString::FromUtf8(output)) || !Same(first, second))
        std::abort();
    return 0;
}
