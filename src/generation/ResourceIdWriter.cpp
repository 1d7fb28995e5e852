/*
 * Builds the text of the resource-id header and counts the icon ids that the tree-icon files
 * number. A caller runs Start, then the Append steps in header order. Each numbered line takes the
 * next value of one shared counter, so the ids follow the order of the calls. AppendClassIds
 * writes a class's block, then recurses into the class members of its definition, while walkPath_
 * holds the definitions of the enclosing blocks. The icon helpers are static and touch no writer
 * state.
 */
#include "generation/ResourceIdWriter.h"

#include "generation/DllBaseGenerator.h"
#include "generation/GeneratedFileWriter.h"
#include "model/ClassCardinality.h"
#include "model/FormInfo.h"
#include "model/MainDialog.h"
#include "model/ProjectIcons.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

#include <algorithm>

namespace {

// Zero or a negative count gives no blanks, so a field longer than its column simply runs on.
zqString Blanks(int count)
{
    return count > 0 ? zqString(L' ', count) : zqString();
}

} // namespace

zqString CResourceIdWriter::FormatIdLine(const zqString& first, const zqString& second, const zqString& third)
{
    // The name needs a blank before its number to stay a valid #define; the
    // comment may follow the number directly.
    zqString line = first + Blanks(std::max(1, NameColumnWidth - first.GetLength()));
    // A number longer than 15 characters gets no padding; "1000" gets 11 blanks and so ends at
    // column 65.
    line += second + Blanks(NumberColumnWidth - second.GetLength());
    line += third;
    line += CCodeEmitter::LineEnd;
    return line;
}

std::vector<CXmlIcon*> CResourceIdWriter::LibraryIcons(CXmlProject* project)
{
    std::vector<CXmlIcon*> icons;
    if (!project)
        return icons;
    // Icons come in the order of the project's icon map, and a null entry is skipped without
    // taking an id.
    for (const auto& [fileName, icon] : *project->GetProjectIcons()->GetIcons()) {
        if (icon)
            icons.push_back(icon);
    }
    return icons;
}

zqString CResourceIdWriter::MainDialogIconFileName(CXmlProject* project)
{
    // With no project or no main-dialog icon the name is empty, and IconIdCount then adds nothing
    // for it.
    return project ? project->GetMainDialog()->GetIconFileName() : zqString();
}

int CResourceIdWriter::IconIdCount(CXmlProject* project)
{
    // For example, three library icons plus a main-dialog icon give 4.
    return static_cast<int>(LibraryIcons(project).size()) + (MainDialogIconFileName(project).IsEmpty() ? 0 : 1);
}

zqString CResourceIdWriter::CheckIconIdRange(CXmlProject* project, int offset)
{
    // The icon ids of TreeIcons.h run from the offset upwards, and a resource
    // id is a 16-bit number other than 0.
    const long long count = IconIdCount(project);
    // The sum is done in long long so that an offset near the int limit cannot overflow. With
    // offset 65533 and 4 icons the last id is 65536, so the check fails; with no icons any offset
    // passes.
    const long long first = offset;
    if (count == 0 || (first >= 1 && first + count - 1 <= 65535))
        return zqString();
    return FormatZq(L"Resources offset %d puts the %d icon id(s) outside 1 to 65535.", offset, static_cast<int>(count));
}

void CResourceIdWriter::Start()
{
    // The previous header's text is taken and dropped, and the substitution variables are cleared,
    // so nothing leaks into the next header.
    out_.TakeText();
    out_.ClearVars();
    nextControlId_ = FirstControlId;
    walkPath_.clear();
}

zqString CResourceIdWriter::TakeControlId()
{
    // This is a post-increment: right after Start the first call yields "1000" and the second
    // "1001".
    return FormatZq(L"%d", nextControlId_++);
}

void CResourceIdWriter::AppendHeaderComment()
{
    names_.WriteFileHead(out_, names_.MakeResourceClassName() + L".h");
}

void CResourceIdWriter::AppendIncludeGuard()
{
    WriteIncludeGuardBegin(out_, names_.MakeIncludeGuard(names_.MakeResourceClassName()));
}

void CResourceIdWriter::AppendGlobalControlIds()
{
    // Both ids are taken before the text is written, in this order, so the document tree gets the
    // lower number.
    zqString docTreeId = TakeControlId();
    zqString optionsTreeId = TakeControlId();
    out_.Lines(LR"(
// global controls
//
#define $DocTree$ $n1$
#define IDC_OPTIONSTREE_OPTIONS  $n2$
)",
               {{L"DocTree", names_.MakeDocTreeControlId()}, {L"n1", docTreeId}, {L"n2", optionsTreeId}});
}

void CResourceIdWriter::AppendClassIds(CXmlClassInfo* classElement, zqString path, int* dialogNumber)
{
    if (!classElement || !dialogNumber)
        return;
    // The counter is raised before use, and the caller's variable keeps the new value, so classes
    // are numbered in walk order across all recursion levels.
    const int n = ++*dialogNumber;
    const zqString name = classElement->GetName();

    out_.Blank();
    out_.Line(L"// control ID for class $K$", {{L"K", names_.MakeClassName(name)}});
    out_.Line(L"// ");

    // A definition that cannot be found leaves the class with its own.
    CXmlClassInfo* definition = names_.GetDefinitionClass(classElement);
    if (!definition)
        definition = classElement;
    const zqString definitionName = definition->GetName();
    const zqString dialogId = L"#define " + names_.MakeDialogId(n);

    // The cardinality comes from the definition class. An array or map line takes its id before
    // the class's own dialog line, so a map class gets n for _MAP and n+1 for the dialog.
    switch (definition->GetCardinality()->GetCardinality()) {
    case enCardinality_Array:
        out_.Raw(FormatIdLine(dialogId + L"_ARRAY", TakeControlId(), L"// " + path + L"::" + definitionName + L"Array"));
        break;
    case enCardinality_Map:
        out_.Raw(FormatIdLine(dialogId + L"_MAP", TakeControlId(),
                              L"// " + path + L"::" + (mapCommentNamesOwnClass_ ? name : definitionName) + L"Map"));
        break;
    default:
        break;
    }
    out_.Raw(FormatIdLine(dialogId, TakeControlId(),
                          path.IsEmpty() ? L"// " + definitionName : L"// " + path + L"::" + definitionName));

    // Control ids come from the visited class's own form items, not from the definition's, and a
    // null item takes no id.
    for (const auto& [itemName, item] : *classElement->GetFormInfo()->GetFormItems()) {
        if (!item)
            continue;
        out_.Line(L"#define $C$ $n$", {{L"C", names_.MakeControlId(item, classElement)}, {L"n", TakeControlId()}});
    }
    out_.Blank();

    // A class inheriting the definition of a class the walk is already inside
    // of would lead it round forever; its own block above is all it gets.
    if (std::find(walkPath_.begin(), walkPath_.end(), definition) != walkPath_.end())
        return;
    // The nested path uses the visited class's name even when its definition has another name.
    const zqString nestedPath = path.IsEmpty() ? name : path + L"::" + name;
    walkPath_.push_back(definition);
    for (const auto& [key, element] : *definition->GetMemberList()) {
        // A member that does not cast to a class info yields null, which AppendClassIds ignores at
        // its first check.
        if (element && element->GetDataType() == enDataType_Class)
            AppendClassIds(dynamic_cast<CXmlClassInfo*>(element), nestedPath, dialogNumber);
    }
    // Only the enclosing blocks guard against cycles, so a sibling that uses the same definition
    // is still walked.
    walkPath_.pop_back();
}

void CResourceIdWriter::AppendIncludeGuardEnd()
{
    WriteIncludeGuardEnd(out_, names_.MakeIncludeGuard(names_.MakeResourceClassName()));
}
