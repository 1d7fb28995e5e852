// The dialog that edits one object of a class as an option list grouped by
// categories: one group per category, one row per field whose member it
// shows. The member and its cell kind come from the shared cell rules
// (ResolveOptionCategories), once for every section. The dialog of a map item
// also guards the key member: a rename re-keys the map and relabels the
// item's node in the main dialog's tree.
//
// Both families write the same text section by section; the ATL family (com
// set) reaches the object through its COM interface: get_/put_ properties, one
// reference held from SetData until StoreData, keys crossing as text.
//
// The writer is spread along its sections: CatListDialogWriter.cpp (the
// prepared names and the header), CatListDialogSourceFrame.cpp (construction,
// data exchange, value changes and message map) and
// CatListDialogOptionList.cpp (the option list, display and commands).
#pragma once

#include "generation/CodeEmitter.h"
#include "generation/DialogCells.h"
#include "model/zqString.h"

#include <functional>
#include <map>
#include <vector>

class CDllBaseGenerator;
class CMapKey;
class CXmlClassInfo;

class CCatListDialogWriter {
public:
    // The generator's current class (after SetProject and SetClass); header
    // and source receive the two texts.
    CCatListDialogWriter(const CDllBaseGenerator& generator, bool com, CCodeEmitter& header, CCodeEmitter& source);

    // The dialog class; both files are named after it.
    const zqString& Dialog() const { return dialog_; }

    // The member whose items declare the enumeration type of a member (the
    // ATL type library declares each name once); the member itself when unset.
    void SetEnumItemSource(std::function<const CXmlMemberInfo*(const CXmlMemberInfo*)> itemsOf)
    {
        enumItemsOf_ = std::move(itemsOf);
    }

    void WriteHeader();
    void WriteSource();

private:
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
    void WriteSetData();
    // The head of StoreData or DisplayData: both do nothing without a
    // window or an object.
    void WriteExchangeHead(const wchar_t* method);
    void WriteStoreData();
    void WriteValueChangedHandlers();
    // The key guard in the OnValueChanged handler of dataType, the one the
    // key member's cell calls.
    void WriteKeyGuard(int dataType);
    // The expressions whose texts a rename replaces in the map and the tree:
    // the key before (currentKey: the object's key) and after.
    struct KeyGuardValues {
        zqString oldKey;
        zqString newKey;
    };
    static KeyGuardValues GuardValues(const CMapKey& key, int dataType, const zqString& currentKey);
    void WriteComKeyGuard(int dataType);
    // The slash line and "// <what> category "<Caption>"" above a
    // category's lines in StoreData and DisplayData.
    void WriteCategoryBanner(const wchar_t* what, const OptionCategory& category);
    void WriteMessageMap();
    void WriteOnInitDialog();
    void WriteOnSize();
    void WriteDisplayData();
    void WriteComDisplayField(const OptionField& field);

    // Names each cell pointer and sets the emitter variables of out.
    void Prepare(CCodeEmitter& out);
    bool IsMapItem() const;
    // The cell pointer of a field's member: its Name with the first letter
    // lower-cased and "_", made distinct from the dialog's own members and
    // from each other.
    const zqString& CellOf(const OptionField& field) const;
    // The local that holds a field's property value: named after its cell,
    // so locals are as distinct as the cells.
    zqString ValueLocalOf(const OptionField& field) const;
    std::vector<const OptionField*> Fields() const;
    // Whether a shown member gets a smart numeric cell.
    bool HasSmartCell() const;

    const CDllBaseGenerator& generator_;
    const bool com_;
    CCodeEmitter& header_;
    CCodeEmitter& source_;
    CXmlClassInfo* classElement_ = nullptr;
    std::vector<OptionCategory> categories_;
    std::map<const CXmlMemberInfo*, zqString> cells_;
    zqString dialog_;
    zqString element_;
    std::function<const CXmlMemberInfo*(const CXmlMemberInfo*)> enumItemsOf_;
};
