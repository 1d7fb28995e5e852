// The numeric resource ids of the generated MFC extension DLL:
// include\<P>Resource.h (the two global tree controls, one dialog id per class
// in walk order plus one for its array or map dialog, one control id per
// custom-form item, numbered from 1000), project\TreeIcons.h (one id per icon
// of the project's library from ResourcesOffset, plus MAIN_DIALOG_ICON) and
// project\TreeIcons.rc (the ICON statements for the icons the run writes into
// project\res). Runs once per C++ run on the root class, with or without GUI.
#pragma once

#include "generation/ResourceIdWriter.h"
#include "generation/cpp/CppBaseGenerator.h"
#include "model/zqString.h"

#include <vector>

class CXmlIcon;

class CCppResourceGenerator : public CCppBaseGenerator {
public:
    CCppResourceGenerator() = default;
    ~CCppResourceGenerator() override = default;

    // Writes the resource header (unchanged-file check on, registered), then
    // TreeIcons.h and TreeIcons.rc (always rewritten, not registered). Needs
    // SetProject and SetClass(root class, {}) first. Write failures are not
    // reported.
    void Generate();

    // first padded to 50, second padded to 15, third, CR LF; a first field
    // that fills its column is still followed by one blank so the line stays
    // a valid #define, a full second field by none.
    zqString FormatIdLine(const zqString& first, const zqString& second, const zqString& third) const
    {
        return CResourceIdWriter::FormatIdLine(first, second, third);
    }

    // How many icon ids TreeIcons.h numbers from ResourcesOffset: one per
    // library icon and one for the main dialog's icon. Needs SetProject.
    int GetIconIdCount() const;

    // The texts of the last Generate, as written.
    const zqString& GetHeaderText() const { return header_.Text(); }
    const zqString& GetTreeIconHeaderText() const { return treeIconHeader_; }
    const zqString& GetTreeIconScriptText() const { return treeIconScript_; }

    // Sections of the resource header, in the file's order, then the two
    // tree-icon files.
    virtual void GenerateComment();
    virtual void GenerateIncludeGuard();
    virtual void GenerateGlobalControlIds();
    // The block of classElement in scope (the enclosing class names joined by
    // "::"), then the blocks of the nested classes of its definition class;
    // counter numbers the classes in walk order.
    virtual void GenerateClassIds(CXmlClassInfo* classElement, zqString scope, int* counter);
    virtual void GenerateIncludeGuardEnd();
    virtual void GenerateTreeIconHeader();
    virtual void GenerateTreeIconScript();

private:
    zqString ProjectSubfolder() const;

    CResourceIdWriter header_{*this, true};
    zqString treeIconHeader_;
    zqString treeIconScript_;
};
