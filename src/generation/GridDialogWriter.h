// The grid dialog that edits the array container of one class in a table:
// one row per element, one column per member of the class's column list, an
// optional leading column of row numbers and an optional bar of Append,
// Insert and Delete buttons; hosted by the generated main dialog, which hands
// it the array (SetData) and makes it write the edits back (StoreData).
//
// The writer holds the text, section by section in the order of the files.
// What depends on the model comes in as ready names and the resolved column
// layout (GridDialogNames); how a member's value is read from and written to
// an element is the generator family's business, asked through the
// data-access hooks below. Texts from the model are escaped here for the
// literals they go into.
//
// The writer is spread along its sections: GridDialogWriter.cpp (the names
// and the header), GridDialogSourceFrame.cpp (construction, data exchange and
// message map) and GridDialogTable.cpp (the table, display, commands and rows).
#pragma once

#include "generation/CodeEmitter.h"
#include "generation/DialogCells.h"
#include "model/zqString.h"

#include <vector>

class CXmlMemberValidation_StaticEnumItem;

struct GridDialogNames {
    // The ATL family: the array and its elements are reached through their COM
    // interfaces (I + class), values through get_ and put_ into locals.
    bool com = false;
    // The two stamp lines, each ended by CR LF.
    zqString stamp;
    zqString dialog;              // the dialog class
    zqString element;             // the configuration class of one element
    zqString container;           // the array container class
    zqString parameter;           // SetData's parameter in the declaration
    zqString definitionParameter; // SetData's parameter in the definition
    zqString member;              // the dialog's pointer to the container
    zqString resourceHeader;      // the file name of the resource-id header
    zqString guard;               // the header's include guard
    bool buttonBar = false;       // Append, Insert and Delete buttons
    bool zeroAligned = false;     // row numbers count from 0
    GridLayout layout;            // the columns; layout.rowNumbers: a row-number column
};

class CDllBaseGenerator;

// The names and the column layout of the grid dialog of the generator's
// current class (after SetProject and SetClass), for either family.
GridDialogNames MakeGridDialogNames(const CDllBaseGenerator& generator, bool com);

class CGridDialogWriter {
public:
    explicit CGridDialogWriter(const GridDialogNames& names) : names_(names) {}
    virtual ~CGridDialogWriter() = default;

    void WriteHeader(CCodeEmitter& out);
    void WriteSource(CCodeEmitter& out);

protected:
    // Data access of the family: the value of a member of the element "item"
    // (an expression of the member's type); the key of a static enumeration
    // item as the combo box keeps it; the statements that store value, read
    // from the member's cell, into "item", one a line.
    virtual zqString ValueOf(const CXmlMemberInfo& member) const = 0;
    virtual zqString EnumeratorOf(const CXmlMemberInfo& member,
                                  const CXmlMemberValidation_StaticEnumItem& item) const = 0;
    virtual std::vector<zqString> StoreStatements(const GridColumn& column, const zqString& value) const = 0;
    // The member whose items a combo box lists: the member itself, unless the
    // family declares the enumeration once for several members.
    virtual const CXmlMemberInfo& EnumItemsOwner(const CXmlMemberInfo& member) const { return member; }
    // The COM form reads a member into a local of this type before the cell
    // is set up; empty where the family reads the value in place.
    virtual zqString LocalValueType(const GridColumn&) const { return zqString(); }

    // Header sections.
    void WriteHeaderComment(CCodeEmitter& out);
    void WriteIncludeGuardBegin(CCodeEmitter& out);
    void WriteHeaderIncludes(CCodeEmitter& out);
    void WriteForwardDeclarations(CCodeEmitter& out);
    void WriteTemplateIdDefinition(CCodeEmitter& out);
    void WriteClassHead(CCodeEmitter& out);
    void WriteConstructorDeclaration(CCodeEmitter& out);
    void WriteDestructorDeclaration(CCodeEmitter& out);
    void WriteDataExchangeDeclarations(CCodeEmitter& out);
    void WriteDialogData(CCodeEmitter& out);
    void WriteOverridesBlock(CCodeEmitter& out);
    void WriteMessageMapDeclarations(CCodeEmitter& out);
    void WriteImplementationDeclarations(CCodeEmitter& out);
    void WriteLayoutDeclarations(CCodeEmitter& out);
    void WriteSetupRowDeclaration(CCodeEmitter& out);
    void WriteDataMembers(CCodeEmitter& out);
    void WriteClassEnd(CCodeEmitter& out);
    void WriteIncludeGuardEnd(CCodeEmitter& out);

    // Source sections: head, construction and storing.
    void WriteSourceComment(CCodeEmitter& out);
    void WriteSourceIncludes(CCodeEmitter& out);
    void WriteDynCreateAndConstants(CCodeEmitter& out);
    void WriteConstructor(CCodeEmitter& out);
    void WriteDestructor(CCodeEmitter& out);
    void WriteDataExchange(CCodeEmitter& out);
    void WriteComDataExchange(CCodeEmitter& out);
    void WriteStoreRowItem(CCodeEmitter& out);
    void WriteMessageMap(CCodeEmitter& out);

    // Source sections: table, display, commands and layout.
    void WriteOnInitDialog(CCodeEmitter& out);
    void WriteOnSize(CCodeEmitter& out);
    void WriteDisplayAndCommands(CCodeEmitter& out);
    void WriteComDisplayData(CCodeEmitter& out);
    void WriteOnAppend(CCodeEmitter& out);
    void WriteOnInsert(CCodeEmitter& out);
    void WriteComOnAppend(CCodeEmitter& out);
    void WriteOnDelete(CCodeEmitter& out);
    void WriteUpdateWindowSize(CCodeEmitter& out);
    void WriteSetupRow(CCodeEmitter& out);
    void WriteCellLines(CCodeEmitter& out, const GridColumn& column);

    void SetVars(CCodeEmitter& out) const;

    const GridDialogNames& names_;
};
