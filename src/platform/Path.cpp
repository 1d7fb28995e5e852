#include "platform/Path.h"

#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pellacor {

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsAscii(std::string_view text)
{
    for (unsigned char c : text) {
        if (c >= 0x80)
            return false;
    }
    return true;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Letter case ignored as CString::CompareNoCase does; two plain ASCII names
// are compared without converting them.
bool SameNameIgnoringCase(std::string_view name, std::string_view wanted, bool wantedIsAscii,
                          const CString& wantedWide)
{
    if (wantedIsAscii && IsAscii(name)) {
        if (name.size() != wanted.size())
            return false;
        for (size_t i = 0; i < name.size(); ++i) {
            if (AsciiLower(name[i]) != AsciiLower(wanted[i]))
                return false;
        }
        return true;
    }
    return CString::FromUtf8(name).CompareNoCase(wantedWide) == 0;
}

// Letter case folded as CString::CompareNoCase folds it: two names are the
// same ignoring case exactly when their folded forms are equal.
std::wstring FoldedName(std::string_view name)
{
    CString wide = CString::FromUtf8(name);
    wide.MakeLower();
    return wide.str();
}

// One folder's entries by folded name, each with its first spelling in byte
// order.
using FolderListing = std::unordered_map<std::wstring, std::string>;

void AddToListing(FolderListing& listing, std::string_view name)
{
    auto [at, added] = listing.try_emplace(FoldedName(name), name);
    if (!added && name < at->second)
        at->second = name;
}

// A folder by its identity on disk, however a path spells it.
struct FolderId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FolderId&) const = default;
};

struct FolderIdHash {
    size_t operator()(const FolderId& id) const
    {
        return std::hash<unsigned long long>()(static_cast<unsigned long long>(id.inode) * 31u +
                                               static_cast<unsigned long long>(id.device));
    }
};

bool IdentifyFolder(const std::filesystem::path& folder, FolderId& id)
{
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    id = {info.st_dev, info.st_ino};
    return true;
}

// The listings held while a FolderListingCache lives.
struct HeldListings {
    int scopes = 0;
    std::unordered_map<FolderId, FolderListing, FolderIdHash> folders;
};

HeldListings& Held()
{
    static HeldListings held;
    return held;
}

bool ReadListing(const std::filesystem::path& folder, FolderListing& listing)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            AddToListing(listing, name);
    }
    ::closedir(dir);
    return true;
}

// The name of the entry of folder that is wanted under another letter case;
// empty when there is none or the folder cannot be read. Several spellings of
// one name: the first in byte order, so that the choice does not depend on
// the order of the folder.
std::string ScanIgnoringCase(const std::filesystem::path& folder, const std::string& wanted)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return std::string();
    const bool wantedIsAscii = IsAscii(wanted);
    const CString wantedWide = CString::FromUtf8(wanted);
    std::string best;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (SameNameIgnoringCase(name, wanted, wantedIsAscii, wantedWide) && (best.empty() || name < best))
            best = name;
    }
    ::closedir(dir);
    return best;
}

std::string FindIgnoringCase(const std::filesystem::path& folder, const std::string& wanted)
{
    HeldListings& held = Held();
    if (held.scopes == 0)
        return ScanIgnoringCase(folder, wanted);
    FolderId id;
    if (!IdentifyFolder(folder, id))
        return std::string();
    auto at = held.folders.find(id);
    if (at == held.folders.end()) {
        FolderListing listing;
        if (!ReadListing(folder, listing))
            return std::string();
        at = held.folders.emplace(id, std::move(listing)).first;
    }
    auto found = at->second.find(FoldedName(wanted));
    if (found == at->second.end())
        return std::string();
    // A name found must still be there; if not, the folder is read again.
    std::error_code ec;
    if (!std::filesystem::exists(folder / found->second, ec)) {
        held.folders.erase(at);
        return ScanIgnoringCase(folder, wanted);
    }
    return found->second;
}

} // namespace

FolderListingCache::FolderListingCache() { ++Held().scopes; }

FolderListingCache::~FolderListingCache()
{
    if (--Held().scopes == 0)
        Held().folders.clear();
}

void NoteCreated(const std::filesystem::path& path)
{
    HeldListings& held = Held();
    if (held.scopes == 0 || !path.has_filename())
        return;
    FolderId id;
    if (!IdentifyFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."), id))
        return;
    auto at = held.folders.find(id);
    if (at != held.folders.end())
        AddToListing(at->second, path.filename().native());
}

std::filesystem::path DriveRoot()
{
    if (const char* root = std::getenv("PELLACOR_DRIVE_ROOT"); root && *root)
        return root;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = ::getpwuid(::getuid());
        home = pw && pw->pw_dir ? pw->pw_dir : "/tmp";
    }
    return std::filesystem::path(home) / ".pellacor";
}

namespace {

// A path that begins with two separators: a network share ("\\server\share",
// "\\?\UNC\server\share", this machine's "//host/share") or a device
// ("\\.\PIPE\x") -- unless it is the long or device form of a path on a
// drive ("\\?\C:\x", "\\.\C:\x").
bool StartsTwoSeparators(const std::wstring& text)
{
    return text.size() >= 2 && IsSeparator(text[0]) && IsSeparator(text[1]);
}

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

bool StartsWithDrive(const std::wstring& text, size_t at)
{
    return text.size() >= at + 2 && IsDriveLetter(text[at]) && text[at + 1] == L':';
}

// Where the drive part of text begins: after the long-path prefix "\\?\" (or
// the device prefix "\\.\") of a path on a drive, else at its start.
size_t DriveStart(const std::wstring& text)
{
    if (StartsTwoSeparators(text) && text.size() >= 4 && (text[2] == L'?' || text[2] == L'.') &&
        IsSeparator(text[3]) && StartsWithDrive(text, 4))
        return 4;
    return 0;
}

// A path on a drive as Windows reads it: its drive letter (lower case) and
// the rest after "X:" and its separators. A rooted path without a drive
// ("\Generated") lies on the current drive, which is C: here; a path that
// starts with "/" is this machine's own and has no drive.
struct DrivePath {
    char letter = 0;
    std::wstring rest;
};

DrivePath DrivePathOf(const std::wstring& text)
{
    DrivePath drive;
    size_t start = DriveStart(text);
    if (StartsWithDrive(text, start)) {
        const wchar_t c = text[start];
        drive.letter = static_cast<char>(c >= L'a' ? c : c - L'A' + L'a');
        start += 2;
    } else if (!text.empty() && text[0] == L'\\' && !StartsTwoSeparators(text)) {
        drive.letter = 'c';
    } else {
        return drive;
    }
    while (start < text.size() && IsSeparator(text[start]))
        ++start;
    drive.rest = text.substr(start);
    return drive;
}

std::filesystem::path FolderOfDrive(char letter) { return DriveRoot() / (std::string("drive_") + letter); }

// The folder standing for the drive that text lies on ("C:\x", the
// drive-relative "C:x", "\\?\C:\x" and the rooted "\x" alike); empty for a
// text without a drive.
std::filesystem::path DriveFolderOf(const std::wstring& text)
{
    const char letter = DrivePathOf(text).letter;
    return letter == 0 ? std::filesystem::path() : FolderOfDrive(letter);
}

// The part of a path on a drive after "X:\" (with "/" as separator) as
// Windows reads it: "." and ".." are taken by their text, not through the
// disk, and ".." at the drive's root stays there ("C:\.." is "C:\"), so a
// path on a drive never leads out of the drive's folder.
std::wstring WithinDrive(const std::wstring& rest)
{
    std::vector<std::wstring> parts;
    size_t at = 0;
    while (at <= rest.size()) {
        size_t end = rest.find(L'/', at);
        if (end == std::wstring::npos)
            end = rest.size();
        std::wstring part = rest.substr(at, end - at);
        if (part == L"..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != L".") {
            parts.push_back(std::move(part));
        }
        at = end + 1;
    }
    std::wstring joined;
    for (const std::wstring& part : parts) {
        if (!joined.empty())
            joined += L'/';
        joined += part;
    }
    // "a\b\" still names a folder.
    if (!joined.empty() && !rest.empty() && rest.back() == L'/')
        joined += L'/';
    return joined;
}

} // namespace

bool MakeOneFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    if (std::filesystem::create_directory(folder, ec))
        NoteCreated(folder);
    return std::filesystem::is_directory(folder, ec);
}

bool MakeDriveFolder(const CString& path)
{
    const std::filesystem::path drive = DriveFolderOf(path.str());
    if (drive.empty())
        return true;
    return MakeOneFolder(DriveRoot()) && MakeOneFolder(drive);
}

CString ForeignPathFault(const CString& path)
{
    const std::wstring& text = path.str();
    if (!StartsTwoSeparators(text) || DriveStart(text) != 0)
        return CString();
    // "\\.\" and "\\?\" lead into the device namespace, except for "UNC".
    if (text.size() >= 4 && (text[2] == L'?' || text[2] == L'.') && IsSeparator(text[3])) {
        const CString next(text.substr(4, 4));
        if (!(next.Left(3).CompareNoCase(L"UNC") == 0 && (next.GetLength() == 3 || IsSeparator(next[3]))))
            return L"a device path";
    }
    return L"a network path";
}

std::filesystem::path ToNativePath(const CString& path)
{
    const std::wstring& text = path.str();
    // Nothing on this machine's disk stands for a share or a device.
    if (!ForeignPathFault(path).IsEmpty())
        return std::filesystem::path();
    const DrivePath drive = DrivePathOf(text);
    std::wstring rest = drive.letter == 0 ? text : drive.rest;
    for (wchar_t& c : rest) {
        if (c == L'\\')
            c = L'/';
    }
    if (drive.letter == 0)
        return std::filesystem::path(CString(rest).ToUtf8());
    const std::filesystem::path prefix = FolderOfDrive(drive.letter);
    rest = WithinDrive(rest);
    return rest.empty() ? prefix : prefix / CString(rest).ToUtf8();
}

std::filesystem::path ResolveCaseInsensitive(const std::filesystem::path& path)
{
    std::error_code ec;
    if (path.empty() || std::filesystem::exists(path, ec))
        return path;

    // Every leading part of an existing path exists too, so only the parts
    // after the longest leading part that exists as spelled need a look into
    // their folder. For a new file in an existing folder that is the folder
    // itself, found with one stat.
    std::vector<std::filesystem::path> leading;
    std::filesystem::path composed;
    for (const auto& part : path) {
        composed = composed.empty() ? part : composed / part;
        leading.push_back(composed);
    }
    size_t next = leading.size() - 1;
    while (next > 0 && !std::filesystem::exists(leading[next - 1], ec))
        --next;

    std::filesystem::path resolved = next > 0 ? leading[next - 1] : std::filesystem::path();
    auto part = path.begin();
    std::advance(part, static_cast<std::ptrdiff_t>(next));
    for (; part != path.end(); ++part) {
        std::filesystem::path candidate = resolved.empty() ? *part : resolved / *part;
        if (*part == "/" || *part == "." || *part == ".." || std::filesystem::exists(candidate, ec)) {
            resolved = candidate;
            continue;
        }
        std::string found = FindIgnoringCase(resolved.empty() ? std::filesystem::path(".") : resolved,
                                             part->string());
        if (found.empty())
            return path;
        resolved = resolved.empty() ? std::filesystem::path(found) : resolved / found;
    }
    return resolved;
}

std::filesystem::path ToDiskPath(const CString& path)
{
    std::filesystem::path native = ToNativePath(path);
    std::error_code ec;
    if (std::filesystem::exists(native, ec))
        return native;
    // "a\b\" names the folder b: drop the empty last part first.
    if (!native.has_filename() && native.has_parent_path())
        native = native.parent_path();
    // A path resolved to another spelling exists; only a name that is not
    // there under any spelling falls back on its folder.
    std::filesystem::path resolved = ResolveCaseInsensitive(native);
    if (resolved != native || !native.has_parent_path())
        return resolved;
    return ResolveCaseInsensitive(native.parent_path()) / native.filename();
}

} // namespace pellacor
