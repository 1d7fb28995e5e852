// Feeds arbitrary bytes as a project file to CXmlProject::LoadFromXmlFile.
// Whatever loads is saved, loaded into a fresh project and saved again: the
// tool's own output must read back to exactly the same bytes.
#include "model/ElementId.h"
#include "model/XmlProject.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Memory-backed when possible: every save syncs its file to disk.
std::string TempPath(const char* tag)
{
    const char* dir = std::getenv("TMPDIR");
    std::string base = dir && *dir ? dir : "/tmp";
    if (::access("/dev/shm", W_OK) == 0)
        base = "/dev/shm";
    return base + "/pellacor-fuzzproj-" + std::to_string(::getpid()) + "-" + tag + ".xml";
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Two elements of one Name in a class are both kept, the later one read under
// its Id; the list is written in key order, so after a reload the other one
// may hold the Name and the two swap places in the file. That is the only
// change such a list may show.
bool HasRekeyedElements(const CXmlClassInfo& owner)
{
    for (const auto& [key, element] : *owner.GetMemberList()) {
        if (!(key == element->GetName()))
            return true;
        const auto* nested = dynamic_cast<const CXmlClassInfo*>(element);
        if (nested && HasRekeyedElements(*nested))
            return true;
    }
    return false;
}

// The document as text with the children of every "MemberList" sorted.
std::string Canonical(XmlNode node)
{
    switch (node.NodeType()) {
    case XmlNodeType_Element: {
        std::vector<std::string> parts;
        for (XmlNode child : node.ChildNodes())
            parts.push_back(Canonical(child));
        if (node.NodeName() == CString(L"MemberList"))
            std::sort(parts.begin(), parts.end());
        std::string out = "<" + node.NodeName().ToUtf8() + ">";
        for (const std::string& part : parts)
            out += part;
        return out + "</>";
    }
    case XmlNodeType_CData: return "[C:" + node.Text().ToUtf8() + "]";
    default: return "[T" + std::to_string(node.NodeType()) + ":" + node.Text().ToUtf8() + "]";
    }
}

bool SameUpToListOrder(const std::string& a, const std::string& b)
{
    XmlDocument first;
    XmlDocument second;
    if (!first.LoadFromMemory(a, L"first") || !second.LoadFromMemory(b, L"second"))
        return false;
    return Canonical(first.DocumentElement()) == Canonical(second.DocumentElement());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string input = TempPath("in");
    static const std::string first = TempPath("first");
    static const std::string second = TempPath("second");
    if (FILE* f = std::fopen(input.c_str(), "wb")) {
        if (size)
            std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return 0;
    }

    // Every load starts from the counter of a new project, so elements that
    // take a fresh number get the same one in both rounds.
    ResetElementCounter();
    CXmlProject loaded;
    if (!loaded.LoadFromXmlFile(CString::FromUtf8(input))) {
        if (loaded.GetParseErrorText().Find(L"****** Parse Error ******\n") != 0)
            std::abort();
        return 0;
    }
    if (!loaded.SaveToXmlFile(CString::FromUtf8(first)))
        std::abort();

    ResetElementCounter();
    CXmlProject reloaded;
    if (!reloaded.LoadFromXmlFile(CString::FromUtf8(first)) || !reloaded.SaveToXmlFile(CString::FromUtf8(second)))
        std::abort();
    const std::string firstBytes = ReadBytes(first);
    const std::string secondBytes = ReadBytes(second);
    if (firstBytes != secondBytes &&
        !(HasRekeyedElements(*loaded.GetRootClass()) && SameUpToListOrder(firstBytes, secondBytes))) {
        std::fprintf(stderr, "round trip changed the saved file: %s vs %s\n", first.c_str(), second.c_str());
        std::abort();
    }
    return 0;
}
