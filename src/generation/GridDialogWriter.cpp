/*
 * Gathers, from the generator's current class, the names and column layout the grid dialog writer
 * fills into its text, and writes the dialog's header. MakeGridDialogNames builds a
 * GridDialogNames once. The writer keeps only a reference to it, so that object must outlive the
 * writer. SetVars turns those names into the emitter's $Name$ variables, and WriteHeader, like
 * WriteSource, calls it before any section. The header sections are then called in the order of
 * the generated file. The COM family differs only in the interface-prefixed ContRef and ItemParam
 * and in the included header.
 */
#include "generation/GridDialogWriter.h"

#include "generation/CppKeywords.h"
#include "generation/DialogLines.h"
#include "generation/DllBaseGenerator.h"
#include "generation/GeneratedFileWriter.h"
#include "model/GridInfo.h"
#include "model/XmlClassInfo.h"

// Without a class element the names come back as their defaults: empty strings and false flags.
// Otherwise the object name is the class name with its first letter lowered, so for a class Point
// and a suffix S the member is pointS_ and the definition parameter is pointS.
GridDialogNames MakeGridDialogNames(const CDllBaseGenerator& generator, bool com)
{
    GridDialogNames names;
    CXmlClassInfo* classElement = generator.GetClassElement();
    if (!classElement)
        return names;
    const zqString suffix = generator.MakeCardinalitySuffix(classElement);
    const zqString object = generator.LowerFirstLetter(classElement->GetName());
    const CXmlGuiGridInfo* grid = classElement->GetGuiGridInfo();

    names.com = com;
    names.stamp = generator.MakeGeneratedOnStamp();
    names.dialog = generator.MakeDialogClassName(nullptr);
    names.element = generator.MakeClassName(L"");
    names.container = names.element + suffix;
    // A class named like a keyword once lower-cased ("Class") must not give
    // the parameter that name.
    names.parameter = IsCppKeyword(object) ? object + L"_" : object;
    // The declaration's parameter is the bare object name, while the definition's carries the
    // suffix. The two names differ, but each is used only in its own file.
    names.definitionParameter = object + suffix;
    names.member = object + suffix + L"_";
    names.resourceHeader = generator.MakeResourceClassName() + L".h";
    names.guard = generator.MakeIncludeGuard(names.dialog);
    names.buttonBar = grid->GetButtonBarEnabled();
    names.zeroAligned = grid->GetZeroAlignedCount();
    names.layout = ResolveGridColumns(*classElement);
    return names;
}

// ContRef and ItemParam carry the family difference. For COM they are the interface I+container
// and "I+element* item"; otherwise they are the container itself and "const element& item". N is
// the column count as decimal text, so 5 columns give "5" in AppendRow, InsertRow and
// SetColumnsNumber.
void CGridDialogWriter::SetVars(CCodeEmitter& out) const
{
    const GridDialogNames& n = names_;
    out.Set({
        {L"Dlg", n.dialog},
        {L"Elem", n.element},
        {L"Cont", n.container},
        {L"ContRef", n.com ? L"I" + n.container : n.container},
        {L"ItemParam", n.com ? L"I" + n.element + L"* item" : L"const " + n.element + L"& item"},
        {L"Param", n.parameter},
        {L"DefParam", n.definitionParameter},
        {L"Member", n.member},
        {L"Resource", n.resourceHeader},
        {L"Guard", n.guard},
        {L"N", FormatZq(L"%d", n.layout.columnCount)},
    });
}

// ---------------------------------------------------------------------------
// Header

void CGridDialogWriter::WriteHeader(CCodeEmitter& out)
{
    // As in WriteSource, the variables are set first, because every section below writes
    // placeholders such as $Dlg$, $ContRef$ and $Guard$ that the emitter resolves from them.
    SetVars(out);
    WriteHeaderComment(out);
    WriteIncludeGuardBegin(out);
    WriteHeaderIncludes(out);
    WriteForwardDeclarations(out);
    WriteTemplateIdDefinition(out);
    WriteClassHead(out);
    WriteConstructorDeclaration(out);
    WriteDestructorDeclaration(out);
    WriteDataExchangeDeclarations(out);
    WriteDialogData(out);
    WriteOverridesBlock(out);
    WriteMessageMapDeclarations(out);
    WriteImplementationDeclarations(out);
    WriteLayoutDeclarations(out);
    WriteSetupRowDeclaration(out);
    WriteDataMembers(out);
    WriteClassEnd(out);
    WriteIncludeGuardEnd(out);
}

void CGridDialogWriter::WriteHeaderComment(CCodeEmitter& out)
{
    WriteDialogHeaderComment(out, names_.dialog, names_.stamp);
}

void CGridDialogWriter::WriteIncludeGuardBegin(CCodeEmitter& out)
{
    ::WriteIncludeGuardBegin(out, names_.guard);
}

void CGridDialogWriter::WriteHeaderIncludes(CCodeEmitter& out)
{
    // The element class only: the container is declared below and included
    // by the source.
    out.Lines(LR"(
#include "stdafx.h"
#include "resource.h"
#include "$Resource$"
)");
    // The COM interfaces come from the header the IDL compiler makes.
    out.Line(names_.com ? L"#include \"ProjectConfigAtl.h\"" : L"#include \"$Elem$.h\"");
    out.Blank();
}

void CGridDialogWriter::WriteForwardDeclarations(CCodeEmitter& out)
{
    // The container is only forward-declared, since the class holds nothing but a pointer to it.
    // The source includes its full header.
    out.Lines(LR"(
// forward declarations
//
class $Cont$;
class zqTable;
class zqTableRow;

)");
}

void CGridDialogWriter::WriteTemplateIdDefinition(CCodeEmitter& out)
{
    WriteCfgTemplateIdDefinition(out);
}

void CGridDialogWriter::WriteClassHead(CCodeEmitter& out)
{
    WriteDialogClassHead(out, names_.dialog);
}

void CGridDialogWriter::WriteConstructorDeclaration(CCodeEmitter& out)
{
    WriteDialogConstructorDeclaration(out, names_.dialog);
}

void CGridDialogWriter::WriteDestructorDeclaration(CCodeEmitter& out)
{
    WriteDialogDestructorDeclaration(out, names_.dialog);
}

void CGridDialogWriter::WriteDataExchangeDeclarations(CCodeEmitter& out)
{
    // The declaration names the parameter with names.parameter, which is escaped when the lowered
    // class name is a keyword. The definition uses the suffixed name instead.
    out.Lines(LR"(
    public:
    virtual void SetData($ContRef$* $Param$);
    virtual void StoreData();

)");
}

void CGridDialogWriter::WriteDialogData(CCodeEmitter& out)
{
    WriteCfgTemplateDialogData(out, names_.dialog);
}

void CGridDialogWriter::WriteOverridesBlock(CCodeEmitter& out)
{
    WriteCommentedOverrides(out, names_.dialog);
}

void CGridDialogWriter::WriteMessageMapDeclarations(CCodeEmitter& out)
{
    WriteInitAndSizeMessageMapDeclarations(out, names_.dialog);
}

void CGridDialogWriter::WriteImplementationDeclarations(CCodeEmitter& out)
{
    WriteChildViewImplementationDeclarations(out, names_.dialog, names_.buttonBar);
}

void CGridDialogWriter::WriteLayoutDeclarations(CCodeEmitter& out)
{
    out.Lines(LR"(
    void UpdateWindowSize();

)");
}

void CGridDialogWriter::WriteSetupRowDeclaration(CCodeEmitter& out)
{
    out.Lines(LR"(
    void SetupRow(zqTableRow* row, int rowIndex, $ItemParam$);

)");
}

void CGridDialogWriter::WriteDataMembers(CCodeEmitter& out)
{
    // The pointer is typed ContRef, which is the container's interface in the COM family. The
    // three button members exist only with the button bar, matching the Create and SetWindowPos
    // calls the source writes under the same flag.
    out.Lines(LR"(
    // data members
    //
    protected:
    $ContRef$* $Member$;
    zqTable* table_;
)");
    if (names_.buttonBar) {
        out.Lines(LR"(
    CButton cmdAppend_;
    CButton cmdInsert_;
    CButton cmdDelete_;
)");
    }
    out.Lines(LR"(
    bool initialized_;
    CFont font_;

)");
}

void CGridDialogWriter::WriteClassEnd(CCodeEmitter& out)
{
    out.Lines(LR"(
};

)");
}

void CGridDialogWriter::WriteIncludeGuardEnd(CCodeEmitter& out)
{
    WriteDialogIncludeGuardEnd(out, names_.guard);
}
