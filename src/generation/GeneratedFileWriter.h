// What every generator family shares about the files it writes: the
// generated-on stamp and the common head, the include-guard frame, the writer
// that leaves a file alone when only its stamp would change, and the type of
// the registries of written files.
#pragma once

#include "generation/CodeEmitter.h"
#include "model/zqString.h"
#include "platform/LocalTime.h"

#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

// File name (with extension, no folder) -> full path of the written file,
// ordered by UTF-16 code units (CodeUnitLess, platform/CString.h).
using GeneratedFileMap = std::map<zqString, zqString, CodeUnitLess>;

// The text that starts the stamp line; the comparison of old and new files
// skips everything up to the end of the line it starts.
inline constexpr const char* GeneratedOnMarker = "// generated on";

// The two stamp lines, "// generated on YYYY.MM.DD at hh:mm:ss.mmm" and "//",
// each ended by CR LF.
zqString FormatGeneratedOnStamp(const pellacor::LocalTime& time);
zqString MakeGeneratedOnStamp();

// The common head of a generated file: "// " + fileName, "// ", and the stamp.
void WriteGeneratedFileHead(CCodeEmitter& out, const zqString& fileName, const zqString& stamp);
// "#if !defined(G)", "#define G", an empty line.
void WriteIncludeGuardBegin(CCodeEmitter& out, const zqString& guard);
// "#endif //!defined(G)", an empty line.
void WriteIncludeGuardEnd(CCodeEmitter& out, const zqString& guard);

// The generated files whose write failed, each once, in the order the writes
// failed, and the targets of the copies that failed. The generators do not
// look at the writer's result; their family's writer adds each failure here
// instead, and the manager of a run empties the record at the start, has each
// write failure reported as it happens and counts both kinds in its verdict.
class CGeneratedFileFailures {
public:
    using Reporter = std::function<void(const zqString& path)>;

    void Clear()
    {
        paths_.clear();
        copyTargets_.clear();
    }
    // A path already recorded keeps its place and is not reported again.
    void Add(const zqString& path);
    const std::vector<zqString>& Paths() const { return paths_; }
    // A copy that failed; whoever copied has given its line already.
    void AddCopy(const zqString& target) { copyTargets_.push_back(target); }
    const std::vector<zqString>& CopyTargets() const { return copyTargets_; }
    // Called with each newly recorded path at the moment of the failure;
    // an empty reporter reports nothing.
    void SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }

private:
    std::vector<zqString> paths_;
    std::vector<zqString> copyTargets_;
    Reporter reporter_;
};

// The record shared by every generator family (one run at a time).
inline CGeneratedFileFailures GeneratedFileFailures;

// Writes text, converted to Windows-1252 without a byte-order mark, to the
// file at path (a Windows path text). With skipIfUnchanged, a file that
// IsGeneratedFileUnchanged finds equal keeps its bytes and its time stamp.
// Returns false when the file could not be created or written (a folder in
// its place included); folders are not created. Nothing is thrown.
bool WriteGeneratedFile(const zqString& path, const zqString& text, bool skipIfUnchanged);
// The same, adding path to failures when the write fails.
bool WriteGeneratedFile(const zqString& path, const zqString& text, bool skipIfUnchanged,
                        CGeneratedFileFailures& failures);

// True when the file at path holds text apart from its stamp: the parts after
// the stamp's first line are compared when both hold a stamp; when neither
// does, the whole texts are compared; when only one does, they differ. False
// when the file cannot be read.
bool IsGeneratedFileUnchanged(const zqString& path, const zqString& text);

// The part of an 8-bit text after the line that holds the stamp, as wide text;
// empty when there is no stamp or no line end after it.
zqString StripGeneratedStamp(std::string_view text);
