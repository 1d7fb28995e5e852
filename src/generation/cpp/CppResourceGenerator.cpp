#include "generation/cpp/CppResourceGenerator.h"

#include "generation/GeneratedFileWriter.h"
#include "model/ClassCardinality.h"
#include "model/FormInfo.h"
#include "model/MainDialog.h"
#include "model/ProjectIcons.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

#include <algorithm>

namespace {

zqString Blanks(int count)
{
    return count > 0 ? zqString(L' ', count) : zqString();
}

} // namespace

zqString CCppResourceGenerator::FormatIdLine(const zqString& first, const zqString& second,
                                             const zqString& third) const
{
    // The name needs a blank before its number to stay a valid #define; the
    // comment may follow the number directly.
    zqString line = first + Blanks(std::max(1, NameColumnWidth - first.GetLength()));
    line += second + Blanks(NumberColumnWidth - second.GetLength());
    line += third;
    line += CCodeEmitter::LineEnd;
    return line;
}

zqString CCppResourceGenerator::TakeControlId()
{
    return FormatZq(L"%d", nextControlId_++);
}

zqString CCppResourceGenerator::ProjectSubfolder() const
{
    return MakeProjectFolder() + L"project\\";
}

std::vector<CXmlIcon*> CCppResourceGenerator::LibraryIcons() const
{
    std::vector<CXmlIcon*> icons;
    if (!project_)
        return icons;
    for (const auto& [fileName, icon] : *project_->GetProjectIcons()->GetIcons()) {
        if (icon)
            icons.push_back(icon);
    }
    return icons;
}

zqString CCppResourceGenerator::MainDialogIconFileName() const
{
    return project_ ? project_->GetMainDialog()->GetIconFileName() : zqString();
}

int CCppResourceGenerator::GetIconIdCount() const
{
    return static_cast<int>(LibraryIcons().size()) + (MainDialogIconFileName().IsEmpty() ? 0 : 1);
}

void CCppResourceGenerator::Generate()
{
    header_.TakeText();
    header_.ClearVars();
    nextControlId_ = FirstControlId;
    walkPath_.clear();

    GenerateComment();
    GenerateIncludeGuard();
    GenerateGlobalControlIds();
    int counter = 0;
    if (classElement_)
        GenerateClassIds(classElement_, zqString(), &counter);
    GenerateIncludeGuardEnd();

    WriteHeaderFile(MakeResourceClassName(), header_.Text());

    GenerateTreeIconHeader();
    GenerateTreeIconScript();
}

// ---------------------------------------------------------------------------
// <P>Resource.h

void CCppResourceGenerator::GenerateComment()
{
    WriteFileHead(header_, MakeResourceClassName() + L".h");
}

void CCppResourceGenerator::GenerateIncludeGuard()
{
    WriteIncludeGuardBegin(header_, MakeIncludeGuard(MakeResourceClassName()));
}

void CCppResourceGenerator::GenerateGlobalControlIds()
{
    zqString docTreeId = TakeControlId();
    zqString optionsTreeId = TakeControlId();
    header_.Lines(LR"(
// global controls
//
#define $DocTree$ $n1$
#define IDC_OPTIONSTREE_OPTIONS  $n2$
)",
                  {{L"DocTree", MakeDocTreeControlId()}, {L"n1", docTreeId}, {L"n2", optionsTreeId}});
}

void CCppResourceGenerator::GenerateClassIds(CXmlClassInfo* classElement, zqString scope, int* counter)
{
    if (!classElement || !counter)
        return;
    const int n = ++*counter;
    const zqString name = classElement->GetName();

    header_.Blank();
    header_.Line(L"// control ID for class $K$", {{L"K", MakeClassName(name)}});
    header_.Line(L"// ");

    // A definition that cannot be found leaves the class with its own.
    CXmlClassInfo* definition = GetDefinitionClass(classElement);
    if (!definition)
        definition = classElement;
    const zqString definitionName = definition->GetName();
    const zqString dialogId = L"#define " + MakeDialogId(n);

    switch (definition->GetCardinality()->GetCardinality()) {
    case enCardinality_Array:
        header_.Raw(FormatIdLine(dialogId + L"_ARRAY", TakeControlId(), L"// " + scope + L"::" + definitionName + L"Array"));
        break;
    case enCardinality_Map:
        header_.Raw(FormatIdLine(dialogId + L"_MAP", TakeControlId(), L"// " + scope + L"::" + name + L"Map"));
        break;
    default:
        break;
    }
    header_.Raw(FormatIdLine(dialogId, TakeControlId(),
                             scope.IsEmpty() ? L"// " + definitionName : L"// " + scope + L"::" + definitionName));

    for (const auto& [itemName, item] : *classElement->GetFormInfo()->GetFormItems()) {
        if (!item)
            continue;
        header_.Line(L"#define $C$ $n$", {{L"C", MakeControlId(item, classElement)}, {L"n", TakeControlId()}});
    }
    header_.Blank();

    // A class inheriting the definition of a class the walk is already inside
    // of would lead it round forever; its own block above is all it gets.
    if (std::find(walkPath_.begin(), walkPath_.end(), definition) != walkPath_.end())
        return;
    const zqString nestedScope = scope.IsEmpty() ? name : scope + L"::" + name;
    walkPath_.push_back(definition);
    for (const auto& [key, element] : *definition->GetMemberList()) {
        if (element && element->GetDataType() == enDataType_Class)
            GenerateClassIds(dynamic_cast<CXmlClassInfo*>(element), nestedScope, counter);
    }
    walkPath_.pop_back();
}

void CCppResourceGenerator::GenerateIncludeGuardEnd()
{
    WriteIncludeGuardEnd(header_, MakeIncludeGuard(MakeResourceClassName()));
}

// ---------------------------------------------------------------------------
// TreeIcons.h and TreeIcons.rc

void CCppResourceGenerator::GenerateTreeIconHeader()
{
    CCodeEmitter out;
    int k = cppSettings_ ? cppSettings_->GetResourcesOffset() : 0;
    out.Lines(LR"(
// tree icon resources
//
#if !defined(_TREE_ICON_RES_H_)
#define _TREE_ICON_RES_H_

)");
    for (CXmlIcon* icon : LibraryIcons()) {
        // The id stays defined for whatever refers to it; an unusable name is
        // kept out of the comment, where a trailing backslash would swallow
        // the next line.
        zqString fileName = icon->GetFileName();
        out.Line(L"#define $Id$    $k$ //$Name$", {{L"Id", icon->GetId()},
                                                    {L"k", FormatZq(L"%d", k)},
                                                    {L"Name", IsPlainIconFileName(fileName) ? fileName : zqString()}});
        ++k;
    }
    if (!MainDialogIconFileName().IsEmpty())
        out.Line(L"#define MAIN_DIALOG_ICON    $k$", {{L"k", FormatZq(L"%d", k)}});
    out.Lines(LR"(

#define _TREE_ICON_RES_H_

#endif
)");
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
    if (cppSettings_ && cppSettings_->GetGenerateGui()) {
        for (CXmlIcon* icon : LibraryIcons()) {
            // Only icons written into project\res can be referred to.
            if (!IsPlainIconFileName(icon->GetFileName()))
                continue;
            out.Line(LR"($Id$                ICON    DISCARDABLE    "res/$Name$" //$Name$)",
                     {{L"Id", icon->GetId()}, {L"Name", icon->GetFileName()}});
        }
        zqString mainIcon = MainDialogIconFileName();
        if (!mainIcon.IsEmpty()) {
            CXmlIcon* found = project_->GetProjectIcons()->GetIcon(mainIcon);
            zqString reference = found && IsPlainIconFileName(found->GetFileName()) ? found->GetFileName()
                                                                                     : zqString(L"icon1.ico");
            out.Line(LR"(MAIN_DIALOG_ICON                ICON    DISCARDABLE    "res/$Icon$")", {{L"Icon", reference}});
        }
        out.Blank();
    }
    treeIconScript_ = out.TakeText();
    WriteGeneratedFile(ProjectSubfolder() + L"TreeIcons.rc", treeIconScript_, false);
}
