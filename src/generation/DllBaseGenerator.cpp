/*
 * Base of the DLL generators. It holds the project, its settings, the target settings and the
 * class being generated, and from the class prefix and element names it derives every generated
 * name: classes, dialogs, control and dialog ids, include guards, enum names and member variables.
 * SetProject must come before any naming call, because the prefix and generation path are read
 * from the target settings it binds and are empty without them; SetClass sets the class that
 * NameOrClassName falls back on. Headers and sources it writes are recorded in registries that
 * WriteAllCpp turns into all.cpp's includes.
 */
#include "generation/DllBaseGenerator.h"

#include "generation/GenerationChecks.h"
#include "generation/GeneratorListener.h"
#include "generation/LiteralText.h"
#include "model/ClassCardinality.h"
#include "model/FormInfo.h"
#include "model/MemberValidation.h"
#include "model/ProjectIcons.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"
#include "platform/FileReplace.h"
#include "platform/Path.h"

#include <algorithm>
#include <cerrno>
#include <cwctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

zqString WithBackslash(zqString folder)
{
    // An empty folder stays empty rather than becoming "\", so a name appended to it stays a bare
    // relative name.
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != L'\\')
        folder += L"\\";
    return folder;
}

// An existing file or folder under whatever letter case it has on disk.
fs::path ExistingDiskPath(const zqString& path)
{
    return pellacor::ResolveCaseInsensitive(pellacor::ToNativePath(path));
}

// Windows name matching for "*" and "?", ignoring letter case.
bool MatchesPattern(std::wstring_view name, std::wstring_view pattern)
{
    // "*.*" matches every name, including one with no dot, as on Windows.
    if (pattern == L"*.*" || pattern == L"*")
        return true;
    size_t n = 0;
    size_t p = 0;
    size_t starP = std::wstring_view::npos;
    size_t starN = 0;
    // Backtracking match: starP remembers the last '*' and starN the name position it began at. On
    // a mismatch the star takes one more character and matching resumes. For example, "a.cpp"
    // against "*.cpp": '.' fails on 'a', the star takes 'a', and ".cpp" then matches to the end.
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == L'?' || std::towlower(static_cast<wint_t>(pattern[p])) ==
                                       std::towlower(static_cast<wint_t>(name[n])))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == L'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::wstring_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the end of the pattern match the empty rest of the name, so "abc" matches
    // "abc*".
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool IsPlainIconFileName(const zqString& name)
{
    // "." and ".." name folders, not icon files.
    if (name.IsEmpty() || name == L"." || name == L"..")
        return false;
    for (int i = 0; i < name.GetLength(); ++i) {
        wchar_t c = name[i];
        if (c < 0x20 || c == 0x7F)
            return false;
        // A separator, drive colon, wildcard or any other character Windows refuses in a file name
        // rejects the name, so the icon is never written outside res.
        if (std::wstring_view(L"\\/:<>\"|?*").find(c) != std::wstring_view::npos)
            return false;
    }
    return true;
}


// ---------------------------------------------------------------------------
// Context and naming

zqString CDllBaseGenerator::GetClassPrefix() const
{
    // With no target settings, the prefix and the path below are empty.
    return targetSettings_ ? targetSettings_->GetClassPrefix() : zqString();
}

zqString CDllBaseGenerator::GetGenerationPath() const
{
    return targetSettings_ ? targetSettings_->GetGenerationPath() : zqString();
}

zqString CDllBaseGenerator::NameOrClassName(CXmlBaseElement* element) const
{
    if (element)
        return element->GetName();
    // A null element falls back on the current class; with no current class either, the result is
    // empty.
    return classElement_ ? classElement_->GetName() : zqString();
}

zqString CDllBaseGenerator::MakeIncludeGuard(const zqString& name) const
{
    // For example, "Item" gives "_ITEM_H_".
    return L"_" + UpperCase(name) + L"_H_";
}

zqString CDllBaseGenerator::MakeClassName(const zqString& name) const
{
    return GetClassPrefix() + (name.IsEmpty() ? NameOrClassName(nullptr) : name);
}

zqString CDllBaseGenerator::MakeMainDialogClassName() const
{
    return GetClassPrefix() + L"CfgManagerDlg";
}

zqString CDllBaseGenerator::LowerCase(const zqString& text) const
{
    zqString copy(text);
    copy.MakeLower();
    return copy;
}

zqString CDllBaseGenerator::UpperCase(const zqString& text) const
{
    zqString copy(text);
    copy.MakeUpper();
    return copy;
}

zqString CDllBaseGenerator::LowerFirstLetter(const zqString& text) const
{
    if (text.IsEmpty())
        return text;
    // Only the first character is lowered: "ItemList" becomes "itemList".
    return LowerCase(zqString(text.Left(1))) + zqString(text.Mid(1));
}

zqString CDllBaseGenerator::MakeGeneratedOnStamp() const
{
    return ::MakeGeneratedOnStamp();
}

zqString CDllBaseGenerator::MakeControlId(CXmlBaseFormItem* item, CXmlBaseElement* element) const
{
    zqString elementName = element ? element->GetName() : zqString();
    zqString itemName = item ? item->GetName() : zqString();
    // For example, prefix "Ab", element "Item" and item "Name" give "IDC_AB_ITEM_NAME". A null
    // element leaves an empty segment, as in "IDC_AB__NAME".
    return L"IDC_" + UpperCase(GetClassPrefix()) + L"_" + UpperCase(elementName) + L"_" + UpperCase(itemName);
}

zqString CDllBaseGenerator::MakeDialogId(int n) const
{
    // The number is padded to at least four digits: 7 gives "IDD_AB_0007", and 12345 keeps all
    // five digits.
    return L"IDD_" + UpperCase(GetClassPrefix()) + L"_" + FormatZq(L"%04d", n);
}

zqString CDllBaseGenerator::MakeResourceClassName() const
{
    return GetClassPrefix() + L"Resource";
}

zqString CDllBaseGenerator::MakeTreeNodeInfoClassName() const
{
    return GetClassPrefix() + L"TreeNodeInfo";
}

zqString CDllBaseGenerator::MakeDialogClassName(CXmlBaseElement* element) const
{
    return GetClassPrefix() + NameOrClassName(element) + L"Dlg";
}

zqString CDllBaseGenerator::MakeArrayDialogClassName(CXmlBaseElement* element) const
{
    return GetClassPrefix() + NameOrClassName(element) + L"ArrayDlg";
}

zqString CDllBaseGenerator::MakeMapDialogClassName(CXmlBaseElement* element) const
{
    return GetClassPrefix() + NameOrClassName(element) + L"MapDlg";
}

zqString CDllBaseGenerator::MakeDocTreeControlId() const
{
    // No underscore separates the prefix from "DOC": prefix "Ab" gives "IDC_GLOBAL_ABDOC_TREE".
    return L"IDC_GLOBAL_" + UpperCase(GetClassPrefix()) + L"DOC_TREE";
}

zqString CDllBaseGenerator::MakeCardinalitySuffix(CXmlBaseElement* element) const
{
    // Only class elements carry a cardinality; every other element, and a class element that fails
    // the cast, gets an empty suffix.
    if (!element || element->GetDataType() != enDataType_Class)
        return zqString();
    auto* classInfo = dynamic_cast<CXmlClassInfo*>(element);
    if (!classInfo)
        return zqString();
    return GetCardinalitySuffix(classInfo->GetCardinality()->GetCardinality());
}

zqString CDllBaseGenerator::MakeEnumTypeName(const CXmlBaseElement* member) const
{
    return member ? L"en" + member->GetName() : zqString();
}

zqString CDllBaseGenerator::MakeEnumeratorName(const CXmlBaseElement* member,
                                               const CXmlMemberValidation_StaticEnumItem* item) const
{
    if (!member || !item)
        return zqString();
    return MakeEnumTypeName(member) + L"_" + item->GetEnumIdentifier();
}

zqString CDllBaseGenerator::MakeProjectFolder() const
{
    // The trailing backslash lets callers append "include\", "src\" or "project\" directly.
    return GetGenerationPath() + L"\\" + GetClassPrefix() + L"\\";
}

zqString CDllBaseGenerator::EscapeCString(const zqString& text) const
{
    return EscapeCStringLiteral(text);
}

void CDllBaseGenerator::SetProject(CXmlProject* project)
{
    project_ = project;
    // A null project clears the settings, the root class and, through BindTargetSettings, the
    // target settings, so stale names cannot leak into the next run.
    projectSettings_ = project ? project->GetProjectSettings() : nullptr;
    targetSettings_ = BindTargetSettings(projectSettings_);
    rootClass_ = project ? project->GetRootClass() : nullptr;
}

void CDllBaseGenerator::SetClass(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> parents)
{
    classElement_ = classElement;
    parents_ = std::move(parents);
}

zqString CDllBaseGenerator::GetElementPathName(CXmlBaseElement* element, std::vector<CXmlClassInfo*> chain,
                                               bool withContainerNames) const
{
    zqString path;
    // Null links in the chain are skipped. For example, chain {Root single, Item array} with
    // element Field and container names on gives "_Root", then "_Item<suffix>_Item", then
    // "_Field", that is "_Root_Item<suffix>_Item_Field".
    for (CXmlClassInfo* parent : chain) {
        if (!parent)
            continue;
        path += L"_";
        if (withContainerNames && parent->GetCardinality()->GetCardinality() != enCardinality_SingleInstance)
            path += parent->GetName() + MakeCardinalitySuffix(parent) + L"_";
        path += parent->GetName();
    }
    if (element)
        path += L"_" + element->GetName();
    return path;
}

CXmlClassInfo* CDllBaseGenerator::GetDefinitionClass(CXmlClassInfo* nestedClass) const
{
    if (!nestedClass)
        return nullptr;
    // A class that does not inherit its definition is its own definition; an inheriting one is
    // looked up from the root, and without a root it has none.
    if (!nestedClass->GetDefinitionInheritance())
        return nestedClass;
    return rootClass_ ? ::GetDefinitionClass(rootClass_, nestedClass) : nullptr;
}

zqString CDllBaseGenerator::MakeNestedClassTypeName(CXmlClassInfo* nestedClass) const
{
    CXmlClassInfo* definition = GetDefinitionClass(nestedClass);
    if (!definition)
        return zqString();
    // The name comes from the definition class, so nested classes sharing one definition share one
    // generated type.
    return MakeClassName(definition->GetName()) + MakeCardinalitySuffix(definition);
}

zqString CDllBaseGenerator::MakeNestedClassVariableName(CXmlClassInfo* nestedClass) const
{
    CXmlClassInfo* definition = GetDefinitionClass(nestedClass);
    if (!definition)
        return zqString();
    // For example, a definition named "Address" gives "address" + its suffix + "_".
    return LowerFirstLetter(definition->GetName()) + MakeCardinalitySuffix(definition) + L"_";
}

zqString CDllBaseGenerator::MakeMemberVariableName(CXmlBaseElement* member) const
{
    return member ? LowerFirstLetter(member->GetName()) + L"_" : zqString();
}

CXmlBaseElement* CDllBaseGenerator::FindMapKeyMember(CXmlClassInfo* mapClass) const
{
    return ::FindMapKeyMember(mapClass);
}

void CDllBaseGenerator::WriteFileHead(CCodeEmitter& out, const zqString& fileName) const
{
    WriteGeneratedFileHead(out, fileName, MakeGeneratedOnStamp());
}

bool CDllBaseGenerator::WriteGeneratedFile(const zqString& path, const zqString& text, bool skipIfUnchanged)
{
    return ::WriteGeneratedFile(path, text, skipIfUnchanged, GeneratedFileFailures);
}

void CDllBaseGenerator::WriteHeaderFile(const zqString& className, const zqString& text) const
{
    zqString fileName = className + L".h";
    zqString path = MakeProjectFolder() + L"include\\" + fileName;
    WriteGeneratedFile(path, text, true);
    // The registry is keyed by file name, so a later class with the same name replaces the
    // recorded path.
    HeaderFileRegistry()[fileName] = path;
}

void CDllBaseGenerator::WriteSourceFile(const zqString& className, const zqString& text) const
{
    zqString fileName = className + L".cpp";
    zqString path = MakeProjectFolder() + L"src\\" + fileName;
    WriteGeneratedFile(path, text, true);
    SourceFileRegistry()[fileName] = path;
}

CXmlClassInfo* CDllBaseGenerator::AsClassElement(CXmlBaseElement* element)
{
    // The data type is checked before the cast, so a non-class element is never cast.
    if (!element || element->GetDataType() != enDataType_Class)
        return nullptr;
    return dynamic_cast<CXmlClassInfo*>(element);
}

void CDllBaseGenerator::WalkGeneratedClasses(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> chain,
                                             const ClassVisitor& visit)
{
    // The root passes through the same test as its children, so a non-class argument visits
    // nothing.
    classElement = AsClassElement(classElement);
    // A class that inherits its definition is skipped together with every class below it.
    if (!classElement || classElement->GetDefinitionInheritance())
        return;
    // The visitor sees the ancestors only; the class is pushed after the call so its children get
    // it. chain is a copy, so siblings never see each other's entries.
    visit(classElement, chain);
    chain.push_back(classElement);
    for (const auto& [key, element] : *classElement->GetMemberList()) {
        if (CXmlClassInfo* nested = AsClassElement(element))
            WalkGeneratedClasses(nested, chain, visit);
    }
}

zqString CDllBaseGenerator::MemberTypeName(int dataType, const wchar_t* stringType, const wchar_t* booleanType)
{
    switch (dataType) {
    case enDataType_Long:
        return L"long";
    case enDataType_Double:
        return L"double";
    case enDataType_String:
        return stringType;
    case enDataType_Boolean:
        return booleanType;
    // A data type of 0 and a Date both give "void"; unknown types give an empty name.
    case 0:
    case enDataType_Date:
        return L"void";
    default:
        return zqString();
    }
}

// ---------------------------------------------------------------------------
// Project files

std::vector<zqString> CDllBaseGenerator::MakeProjectFolderList() const
{
    const zqString gp = GetGenerationPath();
    const zqString f = gp + L"\\" + GetClassPrefix();
    // Each folder follows its parent, so creating them in list order never meets a missing parent.
    return {
        gp,
        gp + L"\\include",
        gp + L"\\lib",
        f,
        f + L"\\src",
        f + L"\\include",
        f + L"\\lib",
        f + L"\\components",
        f + L"\\project",
        f + L"\\project\\res",
        f + L"\\components\\zqOptionList",
        f + L"\\components\\zqTable",
        f + L"\\components\\common",
    };
}

void CDllBaseGenerator::WriteAllCpp()
{
    CCodeEmitter out;
    out.Lines(LR"(
// all.cpp
//

#include "stdafx.h"

)");
    // The includes go through "..\src\" because all.cpp sits in project, beside src.
    for (const auto& [fileName, path] : SourceFileRegistry()) {
        out.Lines(LR"(
#pragma message("$K$")
#include "..\src\$K$"
)",
                  {{L"K", fileName}});
    }
    // XMLSerializable.cpp comes last and is not taken from the registry.
    out.Lines(LR"(
#pragma message("XMLSerializable.cpp")
#include "..\src\XMLSerializable.cpp"
)");
    // false here: all.cpp is rewritten on every run.
    WriteGeneratedFile(MakeProjectFolder() + L"project\\all.cpp", out.Text(), false);
}

void CDllBaseGenerator::CollectComponentSources(zqString templateFolder, zqString relativeFolder,
                                                GeneratedFileMap& files)
{
    std::vector<zqString> names;
    ListFiles(templateFolder, L"*.cpp", names);
    // The map is keyed by file name, so a name found in two folders keeps the last relative folder
    // given.
    for (const zqString& name : names)
        files[name] = relativeFolder;
}

zqString CDllBaseGenerator::MakeAllComponentsText(const GeneratedFileMap& sources)
{
    CCodeEmitter out;
    out.Lines(LR"(
// components.cpp
//

#ifdef _DEBUG
#undef THIS_FILE
static char THIS_FILE[]=__FILE__;
#define new DEBUG_NEW
#endif

#include "stdafx.h"

// source files of all components
//
)");
    // Each source is included as relativeFolder\name, with a message naming it as it compiles.
    for (const auto& [name, relativeFolder] : sources) {
        out.Lines(LR"(
#pragma message("Compiling $N$")
#include "$R$\$N$"

)",
                  {{L"N", name}, {L"R", relativeFolder}});
    }
    out.Blank();
    return out.TakeText();
}

void CDllBaseGenerator::WriteProjectIcons(IGeneratorListener* listener) const
{
    if (!project_)
        return;
    const zqString resFolder = MakeProjectFolder() + L"project\\res\\";
    for (const auto& [key, icon] : *project_->GetProjectIcons()->GetIcons()) {
        // A null icon entry is skipped without any report.
        if (!icon)
            continue;
        zqString fileName = icon->GetFileName();
        // The name comes from the project file and must not lead out of res.
        if (!IsPlainIconFileName(fileName)) {
            if (listener) {
                listener->OnStepError(
                    FormatZq(L"Icon %s skipped: \"%s\" is not a plain file name", icon->GetId(), fileName));
            }
            // The resource script names it: the run has failed.
            GeneratedFileFailures.AddCopy(resFolder + fileName);
            continue;
        }
        // The resource script names the icon: a missing one breaks the build.
        if (!icon->SaveToIconFile(resFolder + fileName))
            GeneratedFileFailures.Add(resFolder + fileName);
    }
}

// ---------------------------------------------------------------------------
// File operations

bool CDllBaseGenerator::CopyOneFile(const zqString& source, const zqString& target, int* errorCode)
{
    int error = 0;
    // A copy that fails half-way leaves the old copy whole.
    if (pellacor::ReplaceFileWithCopy(ExistingDiskPath(source), pellacor::ToDiskPath(target), &error))
        return true;
    if (errorCode)
        *errorCode = error ? error : EIO;
    return false;
}

void CDllBaseGenerator::ListFiles(zqString folder, zqString pattern, std::vector<zqString>& names)
{
    names.clear();
    folder = WithBackslash(folder);
    std::error_code ec;
    fs::directory_iterator it(ExistingDiskPath(folder), ec);
    // A missing or unreadable folder leaves names empty.
    if (ec)
        return;
    std::vector<std::wstring> found;
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        std::wstring name = CString::FromUtf8(it->path().filename().string()).str();
        if (name != L"." && name != L".." && MatchesPattern(name, pattern.str()))
            found.push_back(std::move(name));
        // A read error ends the listing with the names found so far.
        if (ec)
            break;
    }
    // Sorting makes the result independent of disk order; the comparison is by code unit, so
    // uppercase names sort before lowercase ones.
    std::sort(found.begin(), found.end());
    for (std::wstring& name : found)
        names.push_back(zqString(CString(std::move(name))));
}

bool CDllBaseGenerator::CopyReportedFile(const zqString& source, const zqString& target, IGeneratorListener* listener)
{
    int errorCode = 0;
    if (CopyOneFile(source, target, &errorCode))
        return true;
    GeneratedFileFailures.AddCopy(target);
    if (listener) {
        listener->OnStepError(FormatZq(L"Unable to copy file %s to %s (errCode=0x%08X)", source, target,
                                       static_cast<unsigned>(errorCode)));
    }
    return false;
}

void CDllBaseGenerator::CopyFolderFiles(zqString sourceFolder, zqString targetFolder, IGeneratorListener* listener)
{
    sourceFolder = WithBackslash(sourceFolder);
    targetFolder = WithBackslash(targetFolder);
    std::vector<zqString> names;
    ListFiles(sourceFolder, L"*.*", names);
    for (const zqString& name : names) {
        // Sub-folders are listed too and are not copied.
        std::error_code ec;
        // When the check itself fails it returns false, so the entry is still tried as a file.
        if (fs::is_directory(ExistingDiskPath(sourceFolder + name), ec))
            continue;
        CopyReportedFile(sourceFolder + name, targetFolder + name, listener);
    }
}
