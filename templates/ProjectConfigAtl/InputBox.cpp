// InputBox.cpp : modal dialog that asks for one text or number
//

#include "stdafx.h"
#include "InputBox.h"

CInputBox::CInputBox(CWnd* pParent /*=NULL*/)
    : CDialog(CInputBox::IDD, pParent),
      numeric_(false),
      decimals_(0)
{
}

CInputBox::~CInputBox()
{
}

BEGIN_MESSAGE_MAP(CInputBox, CDialog)
END_MESSAGE_MAP()

void CInputBox::Init(LPCTSTR caption, LPCTSTR prompt, LPCTSTR initialText)
{
    caption_ = caption;
    prompt_ = prompt;
    value_ = initialText;
    numeric_ = false;
    decimals_ = 0;
}

void CInputBox::Init(LPCTSTR caption, LPCTSTR prompt, double initialValue, int decimals)
{
    caption_ = caption;
    prompt_ = prompt;
    numeric_ = true;
    decimals_ = (decimals < 0) ? 0 : decimals;
    value_.Format(_T("%.*f"), decimals_, initialValue);
}

int CInputBox::DoModal()
{
    return (CDialog::DoModal() == IDOK) ? IDOK : 0;
}

zqString CInputBox::GetValueString() const
{
    return value_;
}

double CInputBox::GetValueDouble() const
{
    return value_.ToDouble();
}

BOOL CInputBox::OnInitDialog()
{
    CDialog::OnInitDialog();

    SetWindowText(caption_);
    SetDlgItemText(IDC_LBL_CAPTION, prompt_);
    SetDlgItemText(IDC_TXT_VALUE, value_);

    CEdit* edit = (CEdit*)GetDlgItem(IDC_TXT_VALUE);
    if (edit != NULL) {
        edit->SetFocus();
        edit->SetSel(0, -1);
        return FALSE;   // the focus is set
    }
    return TRUE;
}

void CInputBox::OnOK()
{
    CString text;

    GetDlgItemText(IDC_TXT_VALUE, text);
    if (numeric_) {
        LPTSTR end = NULL;

        text.TrimLeft();
        text.TrimRight();
        _tcstod((LPCTSTR)text, &end);
        if (text.IsEmpty() || end == NULL || *end != 0) {
            MessageBox(_T("Please enter a number."), caption_, MB_OK | MB_ICONEXCLAMATION);
            GetDlgItem(IDC_TXT_VALUE)->SetFocus();
            return;
        }
    }
    value_ = text;
    CDialog::OnOK();
}
