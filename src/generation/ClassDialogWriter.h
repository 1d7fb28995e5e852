// The dialog of a class rendered as a custom dialog: one plain control per
// item of the class's form, created at the item's rectangle and bound by name
// to a direct member of the class, whose value the dialog shows and stores.
//
// Both families write the same text section by section. The ATL family (com
// set) includes the validating edit and the resource ids itself, defines the
// template id the dialog is created from, and reaches the object through its
// COM interface: get_/put_ properties, one reference held from SetData until
// StoreData.
#pragma once

#include "generation/CodeEmitter.h"
#include "model/zqString.h"

#include <functional>

class CDllBaseGenerator;
class CXmlBaseFormItem;
class CXmlClassInfo;
class CXmlMemberInfo;

class CClassDialogWriter {
public:
    // The generator's current class (after SetProject and SetClass); header
    // and source receive the two texts.
    CClassDialogWriter(const CDllBaseGenerator& generator, bool com, CCodeEmitter& header, CCodeEmitter& source);

    // The dialog class; both files are named after it.
    const zqString& Dialog() const { return dialog_; }

    void WriteHeader();
    void WriteSource();

private:
    // Header sections.
    void WriteHeaderComment();
    void WriteIncludeGuard();
    void WriteHeaderIncludes();
    void WriteForwardDeclarations();
    void WriteDialogTemplateId();
    void WriteClassHead();
    void WriteConstructorDeclaration();
    void WriteDestructorDeclaration();
    void WriteDataAccessDeclarations();
    void WriteDialogData();
    void WriteOverrides();
    void WriteMessageMapDeclarations();
    void WriteImplementationDeclarations();
    void WriteDataMembers();
    void WriteClassEnd();
    void WriteIncludeGuardEnd();

    // Source sections.
    void WriteSourceComment();
    void WriteSourceIncludes();
    void WriteDynCreate();
    void WriteConstructor();
    void WriteDestructor();
    void WriteDataAccess();
    void WriteMessageMap();
    void WriteOnInitDialog();
    void WriteDisplayData();

    // The lines that store or show one bound item, by its kind and the
    // ValueType of its member.
    void WriteStoreLines(const CXmlBaseFormItem& item, int type);
    void WriteDisplayLines(const CXmlBaseFormItem& item, int type);

    void SetVars(CCodeEmitter& out) const;
    // The direct member the item is bound to by its RelatedClassMemberName;
    // null for none or a nested class.
    const CXmlMemberInfo* BoundMember(const CXmlBaseFormItem& item) const;
    // The data type of the bound member whose value the item's control
    // shows; 0 for none, and for a static enumeration, whose accessors take
    // the enumeration type.
    int ValueType(const CXmlBaseFormItem& item) const;
    bool IsNumericTextBox(const CXmlBaseFormItem& item) const;
    void ItemVars(const CXmlBaseFormItem& item);
    // For each item bound to a name, in the form's order: its variables set,
    // "// <comment> <Member>", "//", the lines writeLines gives it (with the
    // ValueType of the item) and an empty line.
    void ForEachBoundItem(const wchar_t* comment, const std::function<void(const CXmlBaseFormItem&, int)>& writeLines);

    const CDllBaseGenerator& generator_;
    const bool com_;
    CCodeEmitter& header_;
    CCodeEmitter& source_;
    CXmlClassInfo* classElement_ = nullptr;
    zqString dialog_;
};
