#include "generation/DialogLines.h"

void WriteDialogBanner(CCodeEmitter& out, const zqString& title)
{
    out.Line(DialogBannerLine);
    out.Line(L"// $Title$", {{L"Title", title}});
    out.Blank();
}

void WriteDynCreateImplementation(CCodeEmitter& out, const zqString& bannerName, const zqString& dialog)
{
    WriteDialogBanner(out, bannerName + L" dialog");
    out.Line(L"IMPLEMENT_DYNCREATE($Dlg$, CDialog)", {{L"Dlg", dialog}});
    out.Blank();
}

void WriteDataInitBody(CCodeEmitter& out, const zqString& dialog)
{
    out.Lines(LR"(
{
    //{{AFX_DATA_INIT($Dlg$)
        // NOTE: the ClassWizard will add member initialization here
    //}}AFX_DATA_INIT
}

)",
              {{L"Dlg", dialog}});
}

void WriteInitDialogReturn(CCodeEmitter& out)
{
    out.Line(L"    return TRUE;  // return TRUE unless you set the focus to a control");
    out.Line(L"    \t\t\t   // EXCEPTION: OCX Property Pages should return FALSE");
}

zqString MakeInsertItemOperationName(const zqString& path, const zqString& className, const zqString& suffix)
{
    return L"Insert" + suffix + L"Item" + path + L"_" + className + suffix;
}

zqString MakeReplaceMapKeyOperationName(const zqString& path, const zqString& className)
{
    return L"ReplaceMapKey" + path + L"_" + className + L"Map_" + className;
}
