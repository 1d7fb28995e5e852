// The list dialog that edits the array or the map container of one class in
// the generated library: a one-column list of the items under a title strip,
// with Insert, Edit, Delete (and, for an array, Append) buttons, hosted by the
// generated main dialog, whose navigation tree it keeps in step.
//
// The array and the map dialog are one text with a few differences; this
// writer holds that text, section by section in the order of the files, and
// takes everything that depends on the model and on the generator family as
// a record of ready names and snippets (ListContainerDialogNames). Texts from
// the model arrive as the model holds them; the writer escapes each for the
// literal it goes into (in a Format pattern, "%" is doubled as well).
#pragma once

#include "generation/CodeEmitter.h"
#include "model/zqString.h"

#include <vector>

struct ListContainerDialogNames {
    bool isMap = false;
    // The ATL family: the container is reached through its COM interface
    // (I + container), new items are COM objects, keys cross as BSTRs.
    bool com = false;
    // The two stamp lines, each ended by CR LF.
    zqString stamp;
    zqString dialog;          // the dialog class
    zqString element;         // the configuration class of one item
    zqString container;       // the container class that SetData takes
    zqString parameter;       // SetData's container parameter
    zqString mainDialog;      // the hosting main dialog class
    zqString resourceHeader;  // the file name of the resource-id header
    zqString guard;           // the header's include guard
    zqString title;           // the title strip's text (ContainerCaption)
    zqString titleIcon;       // resource id of the container's icon; empty for none
    zqString itemIcon;        // resource id of an item's icon; empty for none
    zqString itemCaption;     // array rows: the item's caption
    bool displayToolbar = false;
    zqString insertOperation; // the main dialog's insert operation for this class

    // Map dialogs only. Without a key member (hasKey false) nothing that
    // needs the key is written.
    bool hasKey = false;
    bool keyIsText = true;    // the key is its own text
    zqString keyType;
    zqString keyName;         // the key member, whose setter is Set<keyName>
    zqString keyCaption;      // the prompt names it
    // Statement setting keyText to the text of key (numeric keys).
    zqString keyRowText;
    // Expression for the key that selectedItems[i] names.
    zqString keyOfSelectedRow;
    // Arguments of the input box's Init after the caption and the prompt.
    zqString keyInputInitValue;
    // Statements that set newItemKey from the confirmed input box (and, for
    // numeric keys, newItemText to its text).
    std::vector<zqString> keyFromInput;
};

class CDllBaseGenerator;

// The names of the container dialog of the generator's current class (after
// SetProject and SetClass), for either family.
ListContainerDialogNames MakeListContainerDialogNames(const CDllBaseGenerator& generator, bool isMap, bool com);

class CListContainerDialogWriter {
public:
    explicit CListContainerDialogWriter(const ListContainerDialogNames& names) : names_(names) {}
    virtual ~CListContainerDialogWriter() = default;

    void WriteHeader(CCodeEmitter& out);
    void WriteSource(CCodeEmitter& out);

protected:
    // Header sections.
    void WriteHeaderComment(CCodeEmitter& out);
    void WriteIncludeGuard(CCodeEmitter& out);
    void WriteHeaderIncludes(CCodeEmitter& out);
    void WriteForwardDeclarations(CCodeEmitter& out);
    void WriteClassHead(CCodeEmitter& out);
    void WriteConstructorDeclaration(CCodeEmitter& out);
    void WriteDestructorDeclaration(CCodeEmitter& out);
    void WriteDataAccessDeclarations(CCodeEmitter& out);
    void WriteDialogData(CCodeEmitter& out);
    void WriteOverrides(CCodeEmitter& out);
    void WriteMessageMapDeclarations(CCodeEmitter& out);
    void WriteImplementationDeclarations(CCodeEmitter& out);
    void WriteDataMembers(CCodeEmitter& out);
    void WriteClassEnd(CCodeEmitter& out);
    void WriteIncludeGuardEnd(CCodeEmitter& out);

    // Source sections: construction and data exchange.
    void WriteSourceComment(CCodeEmitter& out);
    virtual void WriteSourceIncludes(CCodeEmitter& out);
    void WriteDynCreate(CCodeEmitter& out);
    void WriteConstructor(CCodeEmitter& out);
    void WriteDestructor(CCodeEmitter& out);
    void WriteDataAccess(CCodeEmitter& out);
    void WriteMessageMap(CCodeEmitter& out);
    void WriteOnInitDialog(CCodeEmitter& out);
    void WriteHiddenButtons(CCodeEmitter& out);

    // Source sections: display, layout, painting and commands.
    void WriteDisplayAndCommands(CCodeEmitter& out);
    virtual void WriteDisplayData(CCodeEmitter& out);
    void WriteComDisplayData(CCodeEmitter& out);
    void WriteOnEraseBkgnd(CCodeEmitter& out);
    void WriteOnSize(CCodeEmitter& out);
    void WriteOnPaint(CCodeEmitter& out);
    void WriteUpdateWindowSize(CCodeEmitter& out);
    virtual void WriteOnCmdDelete(CCodeEmitter& out);
    virtual void WriteOnCmdAppend(CCodeEmitter& out);
    void WriteOnCmdEdit(CCodeEmitter& out);
    virtual void WriteOnCmdInsert(CCodeEmitter& out);
    void WriteComOnCmdInsert(CCodeEmitter& out);
    void WriteOnDblclkItemlist(CCodeEmitter& out);
    void WriteGetSelectedItemIndex(CCodeEmitter& out);
    void WriteGetSelectedItems(CCodeEmitter& out);

    // The buttons the dialog shows, from right to left: Edit, Insert,
    // Append (array only), Delete.
    std::vector<const wchar_t*> Buttons() const;
    void SetVars(CCodeEmitter& out) const;

    const ListContainerDialogNames& names_;
};
