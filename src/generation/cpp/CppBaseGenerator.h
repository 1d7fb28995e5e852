// Base of every generator of the C++ target (the generated MFC extension DLL)
// and of its generation manager: what a generator works on (the project, its
// settings, the class being generated and the classes that enclose it) and the
// naming services, fixed rules that turn model names into identifiers, class
// names, resource ids and folders. Every generator names a thing through these
// services so that what one generator writes is spelled exactly as another
// refers to it.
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

#include <vector>

class CXmlBaseElement;
class CXmlBaseFormItem;
class CXmlClassInfo;
class CXmlMemberValidation_StaticEnumItem;
class CXmlProject;
class CXmlProjectSettings;
class CXmlProjectSettings_Cpp;

class CCppBaseGenerator {
public:
    CCppBaseGenerator() = default;
    CCppBaseGenerator(const CCppBaseGenerator&) = delete;
    CCppBaseGenerator& operator=(const CCppBaseGenerator&) = delete;
    virtual ~CCppBaseGenerator() = default;

    // Naming services. P below is the C++ target's ClassPrefix, GP its
    // GenerationPath; both read as empty until SetProject.

    // "_" + upper(name) + "_H_".
    virtual zqString MakeIncludeGuard(const zqString& name) const;
    // The C++ type of a member's data type: long, double, zqString, bool, void
    // for 0 and Date; empty for a class and anything unknown.
    virtual zqString MakeMemberTypeName(int dataType) const;
    // P + name; P + the class element's Name when name is empty.
    virtual zqString MakeClassName(const zqString& name) const;
    // P + "CfgManagerDlg".
    virtual zqString MakeMainDialogClassName() const;
    virtual zqString LowerCase(const zqString& text) const;
    virtual zqString UpperCase(const zqString& text) const;
    virtual zqString LowerFirstLetter(const zqString& text) const;
    // The two stamp lines with the local time, each ended by CR LF.
    virtual zqString MakeGeneratedOnStamp() const;
    // "IDC_" + upper(P) + "_" + upper(class Name) + "_" + upper(item Name).
    virtual zqString MakeControlId(CXmlBaseFormItem* item, CXmlClassInfo* formClass) const;
    // "IDD_" + upper(P) + "_" + n with at least four digits.
    virtual zqString MakeDialogId(int n) const;
    // P + "Resource".
    virtual zqString MakeResourceClassName() const;
    // P + Name + "Dlg", "ArrayDlg" or "MapDlg"; the class element's Name when
    // element is null.
    virtual zqString MakeDialogClassName(CXmlBaseElement* element) const;
    virtual zqString MakeArrayDialogClassName(CXmlBaseElement* element) const;
    virtual zqString MakeMapDialogClassName(CXmlBaseElement* element) const;
    // "IDC_GLOBAL_" + upper(P) + "DOC_TREE".
    virtual zqString MakeDocTreeControlId() const;
    // "Array" or "Map" for a class of that cardinality, else empty.
    virtual zqString MakeCardinalitySuffix(CXmlBaseElement* element) const;
    // GP + "\\" + P + "\\", nothing normalised.
    virtual zqString MakeProjectFolder() const;
    // Makes text fit for the inside of a string literal of the generated code.
    virtual zqString EscapeCString(const zqString& text) const;

    void SetProject(CXmlProject* project);
    void SetClass(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> parents);

    // A name unique along the class tree: "_" + each enclosing class's Name
    // (with withContainerNames, a container class is preceded by Name +
    // suffix + "_"), then "_" + the element's Name.
    zqString GetElementPathName(CXmlBaseElement* element, std::vector<CXmlClassInfo*> chain,
                                bool withContainerNames) const;
    // A Long member shown in Smart display mode.
    bool IsSmartLongMember(CXmlBaseElement* member) const;

    // The class whose definition a nested class uses (itself, or the class its
    // InheritClassId names); null when that class does not exist, and every
    // service below that needs it then gives the empty text.
    CXmlClassInfo* GetDefinitionClass(CXmlClassInfo* nestedClass) const;
    // The generated type that holds a nested class: P + D's Name + S(D), D its
    // definition class and S the cardinality suffix.
    zqString MakeNestedClassTypeName(CXmlClassInfo* nestedClass) const;
    // The variable that holds a nested class: LowerFirstLetter(D's Name) + S(D) + "_".
    zqString MakeNestedClassVariableName(CXmlClassInfo* nestedClass) const;
    // The variable of a member: LowerFirstLetter(Name) + "_".
    zqString MakeMemberVariableName(CXmlBaseElement* member) const;
    // The enumeration type of a member validated by a static enumeration:
    // "en" + Name.
    zqString MakeEnumTypeName(const CXmlBaseElement* member) const;
    // One enumerator of that type: "en" + Name + "_" + the item's enumerator
    // identifier.
    zqString MakeEnumeratorName(const CXmlBaseElement* member, const CXmlMemberValidation_StaticEnumItem* item) const;
    // The hex-display flag of a smart long member: "__hexDisplay_" + Name + "_"
    // (the Name unchanged).
    zqString MakeHexDisplayVariableName(CXmlBaseElement* member) const;
    // The direct member whose Name is the map class's MapSortKey; null when the
    // key is empty or names no direct member.
    CXmlBaseElement* FindMapKeyMember(CXmlClassInfo* mapClass) const;

    // The common head of a generated file: "// " + fileName, "// " and the stamp.
    void WriteFileHead(CCodeEmitter& out, const zqString& fileName) const;

    // The writer and the registries of the files the C++ generators wrote in
    // the current run, keyed by file name. A failed write is added to the
    // shared GeneratedFileFailures, which the manager reports.
    static bool WriteGeneratedFile(const zqString& path, const zqString& text, bool skipIfUnchanged);
    static inline GeneratedFileMap GeneratedHeaderFiles;
    static inline GeneratedFileMap GeneratedSourceFiles;

    // The header or the source of the generated class className: written to
    // the project folder's "include\\" or "src\\" with the unchanged-file
    // check on, then registered by file name whether or not the write worked.
    void WriteHeaderFile(const zqString& className, const zqString& text) const;
    void WriteSourceFile(const zqString& className, const zqString& text) const;

protected:
    zqString GetClassPrefix() const;
    zqString GetGenerationPath() const;
    // The element's Name, or the class element's when element is null.
    zqString NameOrClassName(CXmlBaseElement* element) const;

    CXmlClassInfo* classElement_ = nullptr;
    CXmlClassInfo* rootClass_ = nullptr;
    CXmlProjectSettings* projectSettings_ = nullptr;
    CXmlProjectSettings_Cpp* cppSettings_ = nullptr;
    CXmlProject* project_ = nullptr;
    // Enclosing classes, outermost (the root class) first.
    std::vector<CXmlClassInfo*> parents_;
};
