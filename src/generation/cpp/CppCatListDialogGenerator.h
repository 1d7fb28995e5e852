// The dialog that edits one object of a class as an option list grouped by
// categories: a header in the include folder and a source in the src folder,
// both named by MakeDialogClassName and registered. One group per category,
// one row per field whose member it shows; the member and its cell kind come
// from the shared cell rules (ResolveOptionCategories), once for every section.
// The dialog of a map item also guards the key member: a rename re-keys the
// map and relabels the item's node in the main dialog's tree.
#pragma once

#include "generation/DialogCells.h"
#include "generation/cpp/CppHeaderSourceGenerator.h"

#include <map>
#include <vector>

class CCppCatListDialogGenerator : public CCppHeaderSourceGenerator {
public:
    CCppCatListDialogGenerator() = default;
    ~CCppCatListDialogGenerator() override = default;

protected:
    void GenerateHeader() override;
    void GenerateSource() override;

    // Header sections.
    void WriteHeaderComment();
    void WriteIncludeGuardBegin();
    void WriteHeaderIncludes();
    void WriteForwardDeclarations();
    void WriteTemplateIdDefinition();
    void WriteClassHead();
    void WriteConstructorDeclaration();
    void WriteDestructorDeclaration();
    void WriteDataExchangeDeclarations();
    void WriteDialogDataAndCells();
    void WriteOverridesBlock();
    void WriteMessageMapDeclarations();
    void WriteImplementationDeclarations();
    void WriteDataMembers();
    void WriteClassEnd();
    void WriteIncludeGuardEnd();

    // Source sections.
    void WriteSourceComment();
    void WriteSourceIncludes();
    void WriteDynCreateImplementation();
    void WriteConstructor();
    void WriteDestructor();
    void WriteDataAccess();
    void WriteKeyGuard(int dataType);
    // The slash line and "// <what> category "<Caption>"" above a
    // category's lines in StoreData and DisplayData.
    void WriteCategoryBanner(const wchar_t* what, const OptionCategory& category);
    void WriteMessageMap();
    void WriteOnInitDialog();
    void WriteOnSize();
    void WriteDisplayData();

private:
    // Resolves the fields, names each cell pointer and sets the emitter
    // variables of both files.
    void Prepare(CCodeEmitter& out);
    bool IsMapItem() const;
    // The cell pointer of a field's member: its Name with the first letter
    // lower-cased and "_", made distinct from the dialog's own members and
    // from each other.
    const zqString& CellOf(const OptionField& field) const;
    std::vector<const OptionField*> Fields() const;

    std::vector<OptionCategory> categories_;
    std::map<const CXmlMemberInfo*, zqString> cells_;
    zqString dialog_;
    zqString element_;
};
