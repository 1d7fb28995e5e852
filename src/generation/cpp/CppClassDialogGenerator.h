// The dialog of a class rendered as a custom dialog: one plain control per
// item of the class's form, created at the item's rectangle and bound by
// name to a direct member of the class. A header in the include folder and
// a source in the src folder, both named by MakeDialogClassName and
// registered. The generation run does not call it.
#pragma once

#include "generation/cpp/CppHeaderSourceGenerator.h"

#include <functional>

class CXmlBaseFormItem;
class CXmlMemberInfo;

class CCppClassDialogGenerator : public CCppHeaderSourceGenerator {
public:
    CCppClassDialogGenerator() = default;
    ~CCppClassDialogGenerator() override = default;

protected:
    void GenerateHeader() override;
    void GenerateSource() override;

    // Header sections.
    void WriteHeaderComment();
    void WriteIncludeGuard();
    void WriteHeaderIncludes();
    void WriteForwardDeclarations();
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

private:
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
};
