/*
 * Builds the three resource files in one Generate. The resource header is assembled section by
 * section in header_, a CResourceIdWriter bound to this generator; each section is a virtual hook
 * that forwards to it, so a subclass can replace any section. TreeIcons.h and TreeIcons.rc are
 * then built with a CCodeEmitter, kept in members for the getters, and written into F\project.
 * Both icon files walk CResourceIdWriter::LibraryIcons, and IsPlainIconFileName decides which
 * names are printed or referenced.
 */
#include "generation/cpp/CppResourceGenerator.h"

#include "generation/GeneratedFileWriter.h"
#include "model/ClassCardinality.h"
#include "model/FormInfo.h"
#include "model/MainDialog.h"
#include "model/ProjectIcons.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"


zqString CCppResourceGenerator::ProjectSubfolder() const
{
    return MakeProjectFolder() + L"project\\";
}

int CCppResourceGenerator::GetIconIdCount() const
{
    // Delegates to the writer so the count matches the numbering done there.
    return CResourceIdWriter::IconIdCount(project_);
}

void CCppResourceGenerator::Generate()
{
    header_.Start();
    // The section order matters: the include guard opens before the ids and closes after them.
    GenerateComment();
    GenerateIncludeGuard();
    GenerateGlobalControlIds();
    // One counter shared across the whole recursive class walk numbers the classes; without a
    // class element only the global ids are written.
    int counter = 0;
    if (classElement_)
        GenerateClassIds(classElement_, zqString(), &counter);
    GenerateIncludeGuardEnd();

    WriteHeaderFile(MakeResourceClassName(), header_.Text());

    // The icon files do not depend on the class walk and are built after the header is written.
    GenerateTreeIconHeader();
    GenerateTreeIconScript();
}

// ---------------------------------------------------------------------------
// <P>Resource.h

void CCppResourceGenerator::GenerateComment()
{
    header_.AppendHeaderComment();
}

void CCppResourceGenerator::GenerateIncludeGuard()
{
    header_.AppendIncludeGuard();
}

void CCppResourceGenerator::GenerateGlobalControlIds()
{
    header_.AppendGlobalControlIds();
}

void CCppResourceGenerator::GenerateClassIds(CXmlClassInfo* classElement, zqString scope, int* counter)
{
    header_.AppendClassIds(classElement, scope, counter);
}

void CCppResourceGenerator::GenerateIncludeGuardEnd()
{
    header_.AppendIncludeGuardEnd();
}

// ---------------------------------------------------------------------------
// TreeIcons.h and TreeIcons.rc

void CCppResourceGenerator::GenerateTreeIconHeader()
{
    CCodeEmitter out;
    // Numbering starts at ResourcesOffset, or 0 without settings; with offset 100 and three icons
    // the ids are 100, 101 and 102, and MAIN_DIALOG_ICON gets 103.
    int k = cppSettings_ ? cppSettings_->GetResourcesOffset() : 0;
    out.Lines(LR"(
// tree icon resources
//
#if !defined(_TREE_ICON_RES_H_)
#define _TREE_ICON_RES_H_

)");
    for (CXmlIcon* icon : CResourceIdWriter::LibraryIcons(project_)) {
        // The id stays defined for whatever refers to it; an unusable name is
        // kept out of the comment, where a trailing backslash would swallow
        // the next line.
        zqString fileName = icon->GetFileName();
        out.Line(L"#define $Id$    $k$ //$Name$", {{L"Id", icon->GetId()},
                                                    {L"k", FormatZq(L"%d", k)},
                                                    {L"Name", IsPlainIconFileName(fileName) ? fileName : zqString()}});
        // The increment after each icon leaves k at the next free number for MAIN_DIALOG_ICON.
        ++k;
    }
    // MAIN_DIALOG_ICON is defined only when the main dialog names an icon file.
    if (!CResourceIdWriter::MainDialogIconFileName(project_).IsEmpty())
        out.Line(L"#define MAIN_DIALOG_ICON    $k$", {{L"k", FormatZq(L"%d", k)}});
    out.Lines(LR"(

#define _TREE_ICON_RES_H_

#endif
)");
    // The text is kept for GetTreeIconHeaderText before it is written.
    treeIconHeader_ = out.TakeText();
    WriteGeneratedFile(ProjectSubfolder() + L"TreeIcons.h", treeIconHeader_, false);
}

void CCppResourceGenerator::GenerateTreeIconScript()
{
    CCodeEmitter out;
    out.Lines(LR"(
// tree icon resources
//

)");
    // Without GUI generation the script holds only its comment lines.
    if (cppSettings_ && cppSettings_->GetGenerateGui()) {
        for (CXmlIcon* icon : CResourceIdWriter::LibraryIcons(project_)) {
            // Only icons written into project\res can be referred to.
            if (!IsPlainIconFileName(icon->GetFileName()))
                continue;
            out.Line(LR"($Id$                ICON    DISCARDABLE    "res/$Name$" //$Name$)",
                     {{L"Id", icon->GetId()}, {L"Name", icon->GetFileName()}});
        }
        zqString mainIcon = CResourceIdWriter::MainDialogIconFileName(project_);
        if (!mainIcon.IsEmpty()) {
            CXmlIcon* found = project_->GetProjectIcons()->GetIcon(mainIcon);
            // The script refers to the main icon by name only when it is a library icon with a
            // plain file name; otherwise it falls back to icon1.ico, which CopyProjectTemplates
            // places in project\res.
            zqString reference = found && IsPlainIconFileName(found->GetFileName()) ? found->GetFileName()
                                                                                     : zqString(L"icon1.ico");
            out.Line(LR"(MAIN_DIALOG_ICON                ICON    DISCARDABLE    "res/$Icon$")", {{L"Icon", reference}});
        }
        out.Blank();
    }
    // The script text is kept for GetTreeIconScriptText before it is written.
    treeIconScript_ = out.TakeText();
    WriteGeneratedFile(ProjectSubfolder() + L"TreeIcons.rc", treeIconScript_, false);
}
