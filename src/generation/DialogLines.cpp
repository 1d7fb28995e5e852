/*
 * Writes the fixed text blocks that generated dialog headers and sources share, through a
 * CCodeEmitter. Each function fills its template's $Dlg$, $Guard$ or $Title$ from its arguments
 * and appends the lines in call order. The functions keep no state, so the caller decides the
 * file's order, for instance header comment, class head, constructor, destructor. Two functions
 * build the main dialog's node-operation names by plain concatenation, and WriteStaticEnumItems
 * escapes each item's description before placing it inside a _T literal.
 */
#include "generation/DialogLines.h"

#include "generation/LiteralText.h"
#include "model/MemberValidation.h"
#include "model/XmlMemberInfo.h"

void WriteDialogHeaderComment(CCodeEmitter& out, const zqString& dialog, const zqString& stamp)
{
    out.Lines(LR"(
// $Dlg$.h : header file
//

)",
              {{L"Dlg", dialog}});
    // The stamp goes out raw after the empty line, so it must carry its own line ends.
    out.Raw(stamp);
}

void WriteDialogSourceComment(CCodeEmitter& out, const zqString& dialog, const zqString& stamp)
{
    out.Lines(LR"(
// $Dlg$.cpp : implementation file
//
)",
              {{L"Dlg", dialog}});
    // Here the stamp follows "//" directly and the empty line comes after it; the header comment
    // puts the empty line before the stamp.
    out.Raw(stamp);
    out.Blank();
}

void WriteDialogIncludeGuardEnd(CCodeEmitter& out, const zqString& guard)
{
    out.Lines(LR"(
#endif // !defined($Guard$)

)",
              {{L"Guard", guard}});
}

void WriteDialogClassHead(CCodeEmitter& out, const zqString& dialog)
{
    WriteDialogBanner(out, dialog + L" dialog");
    out.Lines(LR"(
class $Dlg$ : public CDialog
{

)",
              {{L"Dlg", dialog}});
}

void WriteDialogConstructorDeclaration(CCodeEmitter& out, const zqString& dialog)
{
    out.Lines(LR"(
public:
    $Dlg$(CWnd* pParent = NULL);
)",
              {{L"Dlg", dialog}});
}

void WriteDialogDestructorDeclaration(CCodeEmitter& out, const zqString& dialog)
{
    out.Lines(LR"(
    virtual ~$Dlg$();

)",
              {{L"Dlg", dialog}});
}

void WriteCfgTemplateIdDefinition(CCodeEmitter& out)
{
    // The #undef is guarded by #ifdef, so a header included first, with no earlier definition,
    // compiles just as well.
    out.Lines(LR"(
#ifdef IDD_CFG_TEMPLATE
    #undef IDD_CFG_TEMPLATE
#endif

#define IDD_CFG_TEMPLATE                1001

)");
}

void WriteCfgMgrTemplateIdDefinition(CCodeEmitter& out)
{
    out.Lines(LR"(
#ifdef IDD_CFG_MGR_TEMPLATE
    #undef IDD_CFG_MGR_TEMPLATE
#endif

#define IDD_CFG_MGR_TEMPLATE                1000

)");
}

void WriteCfgTemplateDialogData(CCodeEmitter& out, const zqString& dialog)
{
    out.Lines(LR"(
// Dialog Data
    //{{AFX_DATA($Dlg$)
enum { IDD = IDD_CFG_TEMPLATE };
        // NOTE: the ClassWizard will add data members here
    //}}AFX_DATA

)",
              {{L"Dlg", dialog}});
}

void WriteCommentedOverrides(CCodeEmitter& out, const zqString& dialog)
{
    out.Lines(LR"(
// Overrides
    // ClassWizard generated virtual function overrides
    //{{AFX_VIRTUAL($Dlg$)
    protected:
    //virtual void DoDataExchange(CDataExchange* pDX);    // DDX/DDV support
    //}}AFX_VIRTUAL

)",
              {{L"Dlg", dialog}});
}

void WriteInitAndSizeMessageMapDeclarations(CCodeEmitter& out, const zqString& dialog)
{
    out.Lines(LR"(
// Implementation
//
protected:

    // Generated message map functions
    //{{AFX_MSG($Dlg$)
    virtual BOOL OnInitDialog();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    //}}AFX_MSG
    DECLARE_MESSAGE_MAP()

)",
              {{L"Dlg", dialog}});
}

void WriteDialogBanner(CCodeEmitter& out, const zqString& title)
{
    out.Line(DialogBannerLine);
    out.Line(L"// $Title$", {{L"Title", title}});
    out.Blank();
}

void WriteDynCreateImplementation(CCodeEmitter& out, const zqString& bannerName, const zqString& dialog)
{
    // The banner title and the class name come separately, so the banner can name something other
    // than the class.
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
    // The second line begins with four spaces and three tabs, so its comment lines up under the
    // first line's comment once written.
    out.Line(L"    \t\t\t   // EXCEPTION: OCX Property Pages should return FALSE");
}

zqString MakeInsertItemOperationName(const zqString& path, const zqString& className, const zqString& suffix)
{
    // For example, path "_Root", className "Item" and suffix "Array" give
    // "InsertArrayItem_Root_ItemArray".
    return L"Insert" + suffix + L"Item" + path + L"_" + className + suffix;
}

zqString MakeReplaceMapKeyOperationName(const zqString& path, const zqString& className)
{
    // For example, path "_Root" and className "Item" give "ReplaceMapKey_Root_ItemMap_Item".
    return L"ReplaceMapKey" + path + L"_" + className + L"Map_" + className;
}

void WriteStaticEnumItems(CCodeEmitter& out, const zqString& cell, const CXmlMemberInfo& member,
                          const std::function<zqString(const CXmlMemberValidation_StaticEnumItem&)>& keyOf,
                          const zqString& value)
{
    // Clearing first means that filling a cell a second time does not duplicate its items.
    out.Line(L"$Cell$->DeleteAllItems();", {{L"Cell", cell}});
    // keyOf spells each item's key, so each family decides whether an item is keyed by enumerator
    // name or by another expression.
    for (const CXmlMemberValidation_StaticEnumItem* item : *member.GetMemberValidation()->GetStaticEnum()->GetItems()) {
        out.Line(
            L"$Cell$->AddItem(_T(\"$Text$\"), $Key$);",
            {{L"Cell", cell}, {L"Text", EscapeCStringLiteral(item->GetItemDescription())}, {L"Key", keyOf(*item)}});
    }
    // The value goes in exactly as given, so it must be an expression valid at the point where
    // these lines are placed.
    out.Line(L"$Cell$->SelectItem($Value$);", {{L"Cell", cell}, {L"Value", value}});
}

void WriteChildViewImplementationDeclarations(CCodeEmitter& out, const zqString& dialog, bool commandButtons,
                                              const wchar_t* moreDeclarations)
{
    out.Lines(LR"(
    // Implementation
    //
    protected:
        DECLARE_DYNCREATE($Dlg$);

        virtual void DisplayData();
        virtual void OnOK();
        virtual void OnCancel();
)",
              {{L"Dlg", dialog}});
    // The three button handlers are declared only for dialogs that show command buttons.
    if (commandButtons) {
        out.Lines(LR"(
        virtual void OnAppend();
        virtual void OnInsert();
        virtual void OnDelete();
)");
    }
    // moreDeclarations is passed as a template with no placeholders filled in, so its lines are
    // written as they stand.
    if (moreDeclarations)
        out.Lines(moreDeclarations);
    out.Blank();
}
