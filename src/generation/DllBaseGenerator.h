// What the generators of the two DLL targets (the C++ MFC DLL and the ATL COM
// DLL) share: what a generator works on (the project, its settings, the class
// being generated and the classes that enclose it), the naming services that
// turn model names into identifiers, class names, resource ids and folders,
// the writer of generated files and the copies out of the templates folder.
// Each family names its part of the settings, its member type names and its
// own registries of written files; everything else reads the same for both,
// so a rule or a fault is decided here once.
//
// Generated-file conventions: lines end in CR LF, one indentation level is four
// blanks (CCodeEmitter), every generated class file starts with the common head
// (WriteFileHead), a header is framed by its include guard, and a class named
// N goes to MakeProjectFolder() + "include\\" + N + ".h" and
// MakeProjectFolder() + "src\\" + N + ".cpp" (WriteHeaderFile, WriteSourceFile).
#pragma once

#include "generation/CodeEmitter.h"
#include "generation/GeneratedFileWriter.h"
#include "model/zqString.h"

#include <functional>
#include <vector>

class CXmlBaseElement;
class CXmlBaseFormItem;
class CXmlClassInfo;
class CXmlMemberValidation_StaticEnumItem;
class CXmlProject;
class CXmlProjectSettings;
class CXmlProjectSettings_Dll;
class IGeneratorListener;

// An icon's FileName becomes a file under project\res: it may only be a plain
// name there, never a path, a device, a folder reference or a name with
// characters that Windows refuses or that would break the generated lines.
bool IsPlainIconFileName(const zqString& name);

class CDllBaseGenerator {
public:
    CDllBaseGenerator(const CDllBaseGenerator&) = delete;
    CDllBaseGenerator& operator=(const CDllBaseGenerator&) = delete;
    virtual ~CDllBaseGenerator() = default;

    // Naming services. P below is the family's ClassPrefix, GP its
    // GenerationPath; both read as empty until SetProject.

    // "_" + upper(name) + "_H_".
    virtual zqString MakeIncludeGuard(const zqString& name) const;
    // The type that stores a member of that data type in the generated code.
    virtual zqString MakeMemberTypeName(int dataType) const = 0;
    // P + name; P + the class element's Name when name is empty.
    virtual zqString MakeClassName(const zqString& name) const;
    // P + "CfgManagerDlg".
    virtual zqString MakeMainDialogClassName() const;
    virtual zqString LowerCase(const zqString& text) const;
    virtual zqString UpperCase(const zqString& text) const;
    virtual zqString LowerFirstLetter(const zqString& text) const;
    // The two stamp lines with the local time, each ended by CR LF.
    virtual zqString MakeGeneratedOnStamp() const;
    // "IDC_" + upper(P) + "_" + upper(element Name) + "_" + upper(item Name).
    virtual zqString MakeControlId(CXmlBaseFormItem* item, CXmlBaseElement* element) const;
    // "IDD_" + upper(P) + "_" + n with at least four digits.
    virtual zqString MakeDialogId(int n) const;
    // P + "Resource".
    virtual zqString MakeResourceClassName() const;
    // P + "TreeNodeInfo": the record the main dialog keeps for each tree node.
    zqString MakeTreeNodeInfoClassName() const;
    // P + Name + "Dlg", "ArrayDlg" or "MapDlg"; the class element's Name when
    // element is null.
    virtual zqString MakeDialogClassName(CXmlBaseElement* element) const;
    virtual zqString MakeArrayDialogClassName(CXmlBaseElement* element) const;
    virtual zqString MakeMapDialogClassName(CXmlBaseElement* element) const;
    // "IDC_GLOBAL_" + upper(P) + "DOC_TREE".
    virtual zqString MakeDocTreeControlId() const;
    // "Array" or "Map" for a class of that cardinality, else empty.
    virtual zqString MakeCardinalitySuffix(CXmlBaseElement* element) const;
    // The enumeration type of a member validated by a static enumeration:
    // "en" + Name.
    zqString MakeEnumTypeName(const CXmlBaseElement* member) const;
    // One enumerator of that type: "en" + Name + "_" + the item's enumerator
    // identifier.
    zqString MakeEnumeratorName(const CXmlBaseElement* member, const CXmlMemberValidation_StaticEnumItem* item) const;
    // GP + "\\" + P + "\\", nothing normalised.
    virtual zqString MakeProjectFolder() const;
    // Makes text fit for the inside of a string literal of the generated code.
    virtual zqString EscapeCString(const zqString& text) const;

    void SetProject(CXmlProject* project);
    void SetClass(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> parents);
    CXmlProject* GetProject() const { return project_; }
    CXmlClassInfo* GetClassElement() const { return classElement_; }
    // Enclosing classes of the class element, outermost first.
    const std::vector<CXmlClassInfo*>& GetParents() const { return parents_; }

    // A name unique along the class tree: "_" + each enclosing class's Name
    // (with withContainerNames, a container class is preceded by Name +
    // suffix + "_"), then "_" + the element's Name.
    zqString GetElementPathName(CXmlBaseElement* element, std::vector<CXmlClassInfo*> chain,
                                bool withContainerNames) const;

    // The class whose definition a nested class uses (itself, or the class its
    // InheritClassId names); null when that class does not exist, and every
    // service that needs it then gives the empty text.
    CXmlClassInfo* GetDefinitionClass(CXmlClassInfo* nestedClass) const;
    // The generated type that holds a nested class: P + D's Name + S(D), D its
    // definition class and S the cardinality suffix.
    zqString MakeNestedClassTypeName(CXmlClassInfo* nestedClass) const;
    // The variable that holds a nested class: LowerFirstLetter(D's Name) + S(D) + "_".
    zqString MakeNestedClassVariableName(CXmlClassInfo* nestedClass) const;
    // The variable of a member: LowerFirstLetter(Name) + "_".
    zqString MakeMemberVariableName(CXmlBaseElement* member) const;
    // The direct member (not a nested class) whose Name is the map class's
    // MapSortKey; null when the key is empty or names no such member.
    CXmlBaseElement* FindMapKeyMember(CXmlClassInfo* mapClass) const;

    // Visits classElement and every class nested in it, parents before their
    // nested classes in member-map key order, with the chain of enclosing
    // classes (outermost first). A class that inherits a definition has no
    // generated class of its own: it and everything nested in it are left out.
    using ClassVisitor = std::function<void(CXmlClassInfo*, const std::vector<CXmlClassInfo*>&)>;
    static void WalkGeneratedClasses(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> chain,
                                     const ClassVisitor& visit);
    // The element as a class element; null for a member or null.
    static CXmlClassInfo* AsClassElement(CXmlBaseElement* element);

    // The common head of a generated file: "// " + fileName, "// " and the stamp.
    void WriteFileHead(CCodeEmitter& out, const zqString& fileName) const;

    // The writer of every generated file. A failed write is added to the
    // shared GeneratedFileFailures, whose reporter reports it as it happens.
    static bool WriteGeneratedFile(const zqString& path, const zqString& text, bool skipIfUnchanged);

    // The header or the source of the generated class className: written to
    // the project folder's "include\\" or "src\\" with the unchanged-file
    // check on, then registered in the family's registry by file name whether
    // or not the write worked.
    void WriteHeaderFile(const zqString& className, const zqString& text) const;
    void WriteSourceFile(const zqString& className, const zqString& text) const;
    // F\project\all.cpp: includes every generated source of the family's
    // registry, then the persistence base.
    void WriteAllCpp();
    // files[name] = relativeFolder for every "*.cpp" of templateFolder, so a
    // name met again in a later folder takes the later folder.
    static void CollectComponentSources(zqString templateFolder, zqString relativeFolder, GeneratedFileMap& files);
    // The text of project\AllComponents.cpp: includes every source of the
    // map from its folder, in name order.
    static zqString MakeAllComponentsText(const GeneratedFileMap& sources);
    // Every icon of the project's library into F\project\res under its file
    // name; an icon whose file name is no plain name is skipped with an error
    // line, one that cannot be written goes to GeneratedFileFailures.
    void WriteProjectIcons(IGeneratorListener* listener) const;

    // Copies one file, overwriting; the source is looked up ignoring letter
    // case. False with errorCode set (an errno value) when it fails.
    static bool CopyOneFile(const zqString& source, const zqString& target, int* errorCode = nullptr);
    // The same; a failure is added to GeneratedFileFailures and gives the line
    // "Unable to copy file <source> to <target> (errCode=0x........)" with the
    // errno value of the failed operation to listener.
    static bool CopyReportedFile(const zqString& source, const zqString& target, IGeneratorListener* listener);
    // Copies the files directly inside sourceFolder (not its sub-folders) into
    // targetFolder, overwriting, each failure reported as above; nothing when
    // the source folder is missing.
    static void CopyFolderFiles(zqString sourceFolder, zqString targetFolder, IGeneratorListener* listener = nullptr);
    // The names of the folder's entries (files and folders) matching the
    // pattern ("*" and "?", letter case ignored, "*.*" matches every name), in
    // name order; empty when the folder cannot be read.
    static void ListFiles(zqString folder, zqString pattern, std::vector<zqString>& names);

    // The folders of a generated DLL project, each one level below the one
    // before it: GP, its include and lib, then F (GP\P) with its sub-folders.
    std::vector<zqString> MakeProjectFolderList() const;

protected:
    CDllBaseGenerator() = default;

    // Makes, configures, runs and destroys one generator of the family.
    template <typename Generator>
    static void RunGenerator(CXmlClassInfo* classElement, const std::vector<CXmlClassInfo*>& chain,
                             CXmlProject* project)
    {
        Generator generator;
        generator.SetClass(classElement, chain);
        generator.SetProject(project);
        generator.Generate();
    }

    // The type names of the member data types the families spell alike:
    // long, double, void for 0 and Date, empty for a class and anything
    // unknown; string and boolean as the family gives them.
    static zqString MemberTypeName(int dataType, const wchar_t* stringType, const wchar_t* booleanType);

    // The family's part of the project settings, kept by SetProject; null
    // for null settings.
    virtual CXmlProjectSettings_Dll* BindTargetSettings(CXmlProjectSettings* settings) = 0;
    // The family's registries of the files written in its current run.
    virtual GeneratedFileMap& HeaderFileRegistry() const = 0;
    virtual GeneratedFileMap& SourceFileRegistry() const = 0;

    zqString GetClassPrefix() const;
    zqString GetGenerationPath() const;
    // The element's Name, or the class element's when element is null.
    zqString NameOrClassName(CXmlBaseElement* element) const;

    CXmlClassInfo* classElement_ = nullptr;
    CXmlClassInfo* rootClass_ = nullptr;
    CXmlProjectSettings* projectSettings_ = nullptr;
    CXmlProjectSettings_Dll* targetSettings_ = nullptr;
    CXmlProject* project_ = nullptr;
    // Enclosing classes, outermost (the root class) first.
    std::vector<CXmlClassInfo*> parents_;
};
