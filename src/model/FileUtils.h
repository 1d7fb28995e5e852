// Small file and folder helpers shared by the model, the generators and the
// settings pages: a path splitter, whole-file byte I/O, a text splitter, a
// number formatter and the folder chooser.
#pragma once

#include "model/zqString.h"
#include "platform/CString.h"

#include <cstdint>
#include <functional>
#include <vector>

// Splits a path into prefix (drive), folder, file title and extension, each
// given as start and length in SplitPath. Both "\" and "/" separate folders,
// so a path picked on this machine splits like a Windows-style one.
class PathParts {
public:
    PathParts() = default;
    explicit PathParts(const CString& path);

    // False only for an empty path.
    bool Parse(const CString& path);

    CString GetFileTitle() const;
    CString GetExtension() const;

    CString SplitPath;
    int32_t PrefixStart = 0;
    int32_t PrefixLength = 0;
    int32_t FolderStart = 0;
    int32_t FolderLength = 0;
    int32_t TitleStart = 0;
    int32_t TitleLength = 0;
    int32_t ExtensionStart = 0;
    int32_t ExtensionLength = 0;
};

// Reads the whole file; on failure bytes is left empty.
bool ReadWholeFile(const zqString& path, std::vector<unsigned char>& bytes);
// The same for a file of at most maxBytes bytes; a larger one is refused
// unread.
bool ReadWholeFile(const zqString& path, std::vector<unsigned char>& bytes, uintmax_t maxBytes);
// Replaces the file's content by bytes; the folder must exist.
bool WriteWholeFile(const zqString& path, const std::vector<unsigned char>& bytes);

// Appends the pieces of text between occurrences of separator to pieces and
// returns the number of separators found. Every occurrence separates, so two
// adjacent separators give an empty piece; a text without separator is one
// piece. The piece after the last separator is appended only when it is not
// empty (a list whose every line ends with the separator gives one piece per
// line). An empty separator never matches.
int SplitString(const zqString& text, const zqString& separator, std::vector<zqString>& pieces);

// value with exactly precision decimals ("." as separator); a negative
// precision counts as 0.
zqString FormatDouble(double value, int precision);

enum enBrowseResult {
    enBrowseResult_Cancelled = 0,
    enBrowseResult_Failed = 1,
    enBrowseResult_Ok = 2,
};

// The state of one folder choice. The dialog itself belongs to the user
// interface, which installs it with SetDialogHook; without a hook every
// Browse is cancelled.
class FolderBrowser {
public:
    static constexpr int PathBufferLength = 260;

    // Shows the folder dialog: owner is the owner window (may be null),
    // startFolder the folder to open on. Returns false when the user cancelled;
    // otherwise chosen holds the folder picked (left empty when the choice has
    // no file-system path).
    using DialogHook = std::function<bool(void* owner, const FolderBrowser& browser, const CString& startFolder,
                                          CString& chosen)>;
    static void SetDialogHook(DialogHook hook);

    FolderBrowser();

    void ModifyFlags(unsigned add, unsigned remove);
    // Cut to fit Title.
    void SetTitle(const CString& title);

    // pathBuffer must hold PathBufferLength characters; it is written only
    // when the result is enBrowseResult_Ok.
    enBrowseResult Browse(void* owner, wchar_t* pathBuffer);

    // The folder the dialog opens on: the process's current directory.
    static CString InitialFolder();

    uint32_t Flags;
    wchar_t DisplayName[PathBufferLength];
    const void* Root;
    wchar_t Title[PathBufferLength];
};
