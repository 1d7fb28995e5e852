// The resource-id header both DLL targets write (include\<P>Resource.h): the
// two global tree controls, one dialog id per class in walk order plus one
// for its array or map dialog, one control id per custom-form item, numbered
// from 1000 in padded columns. Also what both targets' TreeIcons files count:
// the library icons and the main dialog's icon.
#pragma once

#include "generation/CodeEmitter.h"
#include "model/zqString.h"

#include <vector>

class CDllBaseGenerator;
class CXmlClassInfo;
class CXmlIcon;
class CXmlProject;

class CResourceIdWriter {
public:
    // Where the first numbered line of the resource header starts.
    static constexpr int FirstControlId = 1000;
    // Widths of the first two columns of a padded id line.
    static constexpr int NameColumnWidth = 50;
    static constexpr int NumberColumnWidth = 15;

    // mapCommentNamesOwnClass: the comment of a map dialog id names the
    // visited class rather than the class whose definition it uses.
    CResourceIdWriter(const CDllBaseGenerator& names, bool mapCommentNamesOwnClass)
        : names_(names), mapCommentNamesOwnClass_(mapCommentNamesOwnClass)
    {
    }

    // first padded to 50, second padded to 15, third, CR LF; a first field
    // that fills its column is still followed by one blank so the line stays
    // a valid #define, a full second field by none.
    static zqString FormatIdLine(const zqString& first, const zqString& second, const zqString& third);

    // The library icons in file-name order, the main dialog's icon file name,
    // and how many icon ids TreeIcons.h numbers from ResourcesOffset.
    static std::vector<CXmlIcon*> LibraryIcons(CXmlProject* project);
    static zqString MainDialogIconFileName(CXmlProject* project);
    static int IconIdCount(CXmlProject* project);
    // The error line when the icon ids from offset leave the 16-bit resource
    // id range 1 to 65535, else empty.
    static zqString CheckIconIdRange(CXmlProject* project, int offset);

    // Starts a new header: empty text, ids from 1000, no class visited.
    void Start();
    void AppendHeaderComment();
    void AppendIncludeGuard();
    void AppendGlobalControlIds();
    // The block of classElement in path (the enclosing class names joined by
    // "::"), then the blocks of the nested classes of its definition class;
    // dialogNumber numbers the classes in walk order.
    void AppendClassIds(CXmlClassInfo* classElement, zqString path, int* dialogNumber);
    void AppendIncludeGuardEnd();

    CCodeEmitter& Out() { return out_; }
    const zqString& Text() const { return out_.Text(); }

private:
    // The next control id as text, then counts it as used.
    zqString TakeControlId();

    const CDllBaseGenerator& names_;
    const bool mapCommentNamesOwnClass_;
    CCodeEmitter out_;
    int nextControlId_ = FirstControlId;
    // The classes whose nested classes the walk is inside of, outermost first:
    // a definition inherited from one of them would lead the walk back into
    // itself.
    std::vector<CXmlClassInfo*> walkPath_;
};
