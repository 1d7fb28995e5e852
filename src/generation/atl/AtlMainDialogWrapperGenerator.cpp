/*
 * Writes the COM class that shows the main dialog: a header declaring an ATL coclass with its COM
 * map, registry resource and Display method, and a source holding its destructor and Display. Each
 * half empties its emitter and loads the shared names before the step methods append text in file
 * order, so the steps must run in the order GenerateHeader and GenerateSource call them.
 * Overriding MakeMainDialogClassName makes every helper that names the class or its files use the
 * wrapper's name.
 */
#include "generation/atl/AtlMainDialogWrapperGenerator.h"

#include "generation/DialogLines.h"
#include "generation/GeneratedFileWriter.h"

zqString CAtlMainDialogWrapperGenerator::MakeMainDialogClassName() const
{
    // The shared header, banner and file helpers call this, so they name the wrapper; the dialog
    // itself stays reachable through the base-qualified call in SetNames.
    return MakeMainDialogWrapperClassName();
}

// W the wrapper, Main the dialog it shows, RootT the root class's data
// class, PU the prefix in upper case (the type library's name).
void CAtlMainDialogWrapperGenerator::SetNames(CCodeEmitter& out) const
{
    // The names must be set before any template using $W$, $Main$, $RootT$ or $PU$ is written; the
    // emitter keeps them for every later call.
    out.Set({{L"W", MakeMainDialogClassName()},
             {L"Main", CAtlBaseGenerator::MakeMainDialogClassName()},
             {L"RootT", MakeClassName(L"")},
             {L"PU", UpperCase(GetClassPrefix())}});
}

void CAtlMainDialogWrapperGenerator::Generate()
{
    GenerateHeader();
    GenerateSource();
}

// ---------------------------------------------------------------------------
// Header

void CAtlMainDialogWrapperGenerator::GenerateHeader()
{
    header_.TakeText();
    SetNames(header_);
    WriteWrapperHeaderComment();
    WriteWrapperIncludeGuard();
    WriteWrapperHeaderIncludes();
    WriteWrapperClassHead();
    WriteWrapperDestructorDeclaration();
    WriteDisplayDeclaration();
    WriteWrapperClassEnd();
    WriteWrapperIncludeGuardEnd();

    WriteHeaderFile(MakeMainDialogClassName(), header_.Text());
}

void CAtlMainDialogWrapperGenerator::WriteWrapperHeaderComment()
{
    WriteDialogHeaderComment(header_, MakeMainDialogClassName(), MakeGeneratedOnStamp());
}

void CAtlMainDialogWrapperGenerator::WriteWrapperIncludeGuard()
{
    ::WriteIncludeGuardBegin(header_, MakeIncludeGuard(MakeMainDialogClassName()));
    WriteCfgMgrTemplateIdDefinition(header_);
}

void CAtlMainDialogWrapperGenerator::WriteWrapperHeaderIncludes()
{
    header_.Lines(LR"(
#include "stdafx.h"
#include "resource.h"
#include "$RootT$.h"



)");
}

void CAtlMainDialogWrapperGenerator::WriteWrapperClassHead()
{
    header_.Line(DialogBannerLine);
    // CLSID_MainDialog, IID_I$W$ and LIBID_$PU$Lib must match the names the type library declares,
    // since the class is built on its coclass, interface and library ids.
    header_.Lines(LR"(
// $W$
class ATL_NO_VTABLE $W$:
public CComObjectRootEx<CComSingleThreadModel>,
public CComCoClass<$W$, &CLSID_MainDialog>,
public IDispatchImpl<I$W$, &IID_I$W$, &LIBID_$PU$Lib>
{

public:
    DECLARE_REGISTRY_RESOURCEID(IDR_MAINDIALOG)
    DECLARE_NOT_AGGREGATABLE($W$)

    DECLARE_PROTECT_FINAL_CONSTRUCT()

    BEGIN_COM_MAP($W$)
        COM_INTERFACE_ENTRY(I$W$)
        COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

)");
}

void CAtlMainDialogWrapperGenerator::WriteWrapperDestructorDeclaration()
{
    header_.Lines(LR"(
    virtual ~$W$();

)");
}

void CAtlMainDialogWrapperGenerator::WriteDisplayDeclaration()
{
    // The signature has to match the Display method the IDL declares for the main dialog
    // interface: the root interface in, a VARIANT_BOOL out.
    header_.Lines(LR"(
    STDMETHOD(Display)(/*[in]*/I$RootT$* data, /*[out, retval]*/ VARIANT_BOOL* retval);

)");
}

void CAtlMainDialogWrapperGenerator::WriteWrapperClassEnd()
{
    header_.Lines(LR"(
};

)");
}

void CAtlMainDialogWrapperGenerator::WriteWrapperIncludeGuardEnd()
{
    WriteDialogIncludeGuardEnd(header_, MakeIncludeGuard(MakeMainDialogClassName()));
}

// ---------------------------------------------------------------------------
// Source

void CAtlMainDialogWrapperGenerator::GenerateSource()
{
    // Loads the names again because source_ is a separate emitter from header_.
    source_.TakeText();
    SetNames(source_);
    WriteWrapperSourceComment();
    WriteWrapperSourceIncludes();
    WriteWrapperSeparator();
    WriteWrapperDestructor();
    WriteDisplay();

    WriteSourceFile(MakeMainDialogClassName(), source_.Text());
}

void CAtlMainDialogWrapperGenerator::WriteWrapperSourceComment()
{
    WriteDialogSourceComment(source_, MakeMainDialogClassName(), MakeGeneratedOnStamp());
    source_.Blank();
}

void CAtlMainDialogWrapperGenerator::WriteWrapperSourceIncludes()
{
    source_.Lines(LR"(
#include "stdafx.h"
#include "$W$.h"
#include "$Main$.h"

)");
}

void CAtlMainDialogWrapperGenerator::WriteWrapperSeparator()
{
    WriteDialogBanner(source_, MakeMainDialogClassName());
}

void CAtlMainDialogWrapperGenerator::WriteWrapperDestructor()
{
    source_.Lines(LR"(
$W$::~$W$()
{
}

)");
}

// A NULL out pointer is refused before the dialog runs: the result could not
// be handed back, and writing through it would crash the client.
void CAtlMainDialogWrapperGenerator::WriteDisplay()
{
    // AFX_MANAGE_STATE switches to this DLL's MFC module state so that the dialog's resources are
    // found here. On OK the edited copy from GetData is copied into the caller's object and its
    // reference released; retval is true only on OK, and S_OK is returned even when the dialog is
    // cancelled.
    source_.Lines(LR"(
STDMETHODIMP $W$::Display(I$RootT$* data, VARIANT_BOOL* retval)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState())

    int ret;
    $Main$ dlg;
    I$RootT$* modifiedData;

    if (data == NULL)
        return E_INVALIDARG;
    if (retval == NULL)
        return E_POINTER;

    dlg.SetData(data);
    ret = dlg.DoModal();
    if (ret == IDOK) {
        dlg.GetData(&modifiedData);
        data->Copy(modifiedData);
        modifiedData->Release();
    }

    *retval =  (ret == IDOK) ? VARIANT_TRUE : VARIANT_FALSE;

    return S_OK;
}

)");
}
