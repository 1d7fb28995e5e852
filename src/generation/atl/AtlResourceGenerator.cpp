/*
 * Builds the ATL target's resource files in a fixed order: Generate fills the resource-id header
 * through the CResourceIdWriter member and writes it, then writes TreeIcons.h, TreeIcons.rc and
 * registry.rc. The tree icon header and script walk the library icons in the same order, so the
 * ids numbered in TreeIcons.h are the names the script refers to. MAIN_DIALOG_ICON appears in both
 * only when the project names a main dialog icon file. Registry lines come from a recursive walk
 * of class members that stops at classes inheriting a definition.
 */
#include "generation/atl/AtlResourceGenerator.h"

#include "model/ClassCardinality.h"
#include "model/ProjectIcons.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

zqString CAtlResourceGenerator::ProjectSubfolder() const
{
    return MakeProjectFolder() + L"project\\";
}

void CAtlResourceGenerator::Generate()
{
    header_.Start();
    // Starts at zero and is passed by reference into AppendClassIds, which hands its address to
    // the writer, so one running count serves the whole class tree.
    int dialogNumber = 0;
    AppendHeaderComment();
    AppendIncludeGuard();
    AppendGlobalControlIds();
    // Without a class the header still gets its comment, guard and global control ids, only no
    // per-class ids.
    if (classElement_)
        AppendClassIds(classElement_, zqString(), dialogNumber);
    AppendIncludeGuardEnd();

    WriteHeaderFile(MakeResourceClassName(), header_.Text());

    GenerateTreeIconsHeader();
    GenerateTreeIconsResource();
    // GenerateRegistryResource takes its default here, so registry.rc written by Generate always
    // names MainDialog.rgs.
    GenerateRegistryResource();
}

// ---------------------------------------------------------------------------
// <P>Resource.h

void CAtlResourceGenerator::AppendHeaderComment()
{
    header_.AppendHeaderComment();
}

void CAtlResourceGenerator::AppendIncludeGuard()
{
    header_.AppendIncludeGuard();
}

void CAtlResourceGenerator::AppendGlobalControlIds()
{
    header_.AppendGlobalControlIds();
}

void CAtlResourceGenerator::AppendClassIds(CXmlClassInfo* classElement, zqString path, int& dialogNumber)
{
    header_.AppendClassIds(classElement, path, &dialogNumber);
}

void CAtlResourceGenerator::AppendIncludeGuardEnd()
{
    header_.AppendIncludeGuardEnd();
}

// ---------------------------------------------------------------------------
// TreeIcons.h and TreeIcons.rc

void CAtlResourceGenerator::GenerateTreeIconsHeader()
{
    CCodeEmitter out;
    // Icon ids start at the target's resource offset, or 0 without target settings; e.g. offset
    // 300 with two library icons gives 300 and 301, and MAIN_DIALOG_ICON then takes 302.
    int k = targetSettings_ ? targetSettings_->GetResourcesOffset() : 0;
    out.Lines(LR"(
// tree icon resources
//
#if !defined(_TREE_ICON_RES_H_)
#define _TREE_ICON_RES_H_

)");
    for (CXmlIcon* icon : CResourceIdWriter::LibraryIcons(project_)) {
        out.Line(L"#define $Id$    $k$", {{L"Id", icon->GetId()}, {L"k", FormatZq(L"%d", k)}});
        ++k;
    }
    // Defined only when the project names a main dialog icon file, the same condition under which
    // TreeIcons.rc writes its MAIN_DIALOG_ICON line.
    if (!CResourceIdWriter::MainDialogIconFileName(project_).IsEmpty())
        out.Line(L"#define MAIN_DIALOG_ICON    $k$", {{L"k", FormatZq(L"%d", k)}});
    out.Lines(LR"(

#define _TREE_ICON_RES_H_

#endif
)");
    // The text is kept for GetTreeIconHeaderText whatever the write's outcome, since the result of
    // WriteGeneratedFile is not checked.
    treeIconHeader_ = out.TakeText();
    WriteGeneratedFile(ProjectSubfolder() + L"TreeIcons.h", treeIconHeader_, false);
}

void CAtlResourceGenerator::GenerateTreeIconsResource()
{
    CCodeEmitter out;
    out.Lines(LR"(
// tree icon resources
//

)");
    for (CXmlIcon* icon : CResourceIdWriter::LibraryIcons(project_)) {
        // Only icons written into project\res can be referred to.
        if (!IsPlainIconFileName(icon->GetFileName()))
            continue;
        // The id is a name defined in TreeIcons.h, so a skipped icon keeps its number there and
        // only its ICON line is absent.
        out.Line(LR"($Id$                ICON    DISCARDABLE    "res/$Name$")",
                 {{L"Id", icon->GetId()}, {L"Name", icon->GetFileName()}});
    }
    out.Blank();
    const zqString mainIcon = CResourceIdWriter::MainDialogIconFileName(project_);
    if (!mainIcon.IsEmpty()) {
        // When the named icon is not among the project icons or its file name is not plain, the
        // line falls back to res/icon1.ico, so MAIN_DIALOG_ICON, defined whenever the name is set,
        // always gets an ICON entry.
        CXmlIcon* found = project_->GetProjectIcons()->GetIcon(mainIcon);
        const zqString reference = found && IsPlainIconFileName(found->GetFileName()) ? found->GetFileName()
                                                                                       : zqString(L"icon1.ico");
        out.Line(LR"(MAIN_DIALOG_ICON                ICON    DISCARDABLE    "res/$Icon$")", {{L"Icon", reference}});
    }
    treeIconScript_ = out.TakeText();
    WriteGeneratedFile(ProjectSubfolder() + L"TreeIcons.rc", treeIconScript_, false);
}

// ---------------------------------------------------------------------------
// registry.rc

void CAtlResourceGenerator::GenerateRegistryResource(bool mainDialog)
{
    CCodeEmitter out;
    out.Lines(LR"(
// registry resources
//

)");
    // Generate passes no argument, so on that path this line is always written.
    if (mainDialog)
        out.Line(LR"(IDR_MAINDIALOG    REGISTRY DISCARDABLE    "MainDialog.rgs")");
    // Without a class only the main dialog's line, if any, is written.
    if (classElement_)
        AppendClassRegistryEntries(classElement_, out);
    out.Blank();
    registryScript_ = out.TakeText();
    WriteGeneratedFile(ProjectSubfolder() + L"registry.rc", registryScript_, false);
}

void CAtlResourceGenerator::AppendClassRegistryEntries(CXmlClassInfo* classElement, CCodeEmitter& out)
{
    // Returning here for a class that inherits a definition also skips all of its nested members.
    if (!classElement || classElement->GetDefinitionInheritance())
        return;
    const zqString name = classElement->GetName();
    out.Line(LR"(IDR_$Upper$    REGISTRY DISCARDABLE    "$Name$.rgs")", {{L"Upper", UpperCase(name)}, {L"Name", name}});
    // Any cardinality other than a single instance adds a collection coclass named with the
    // cardinality suffix, so it gets a second line whose id is that full name upper-cased.
    if (classElement->GetCardinality()->GetCardinality() != enCardinality_SingleInstance) {
        const zqString collection = name + MakeCardinalitySuffix(classElement);
        out.Line(LR"(IDR_$Upper$    REGISTRY DISCARDABLE    "$Name$.rgs")",
                 {{L"Upper", UpperCase(collection)}, {L"Name", collection}});
    }
    // Only members whose data type is a class are followed; null members are passed over.
    for (const auto& [key, element] : *classElement->GetMemberList()) {
        if (element && element->GetDataType() == enDataType_Class)
            AppendClassRegistryEntries(AsClassElement(element), out);
    }
}
