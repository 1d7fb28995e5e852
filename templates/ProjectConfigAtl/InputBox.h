// InputBox.h : modal dialog that asks for one text or number
//
//     CInputBox inputBox;
//     inputBox.Init(_T("Caption"), _T("Prompt"), _T(""));      // text entry
//     inputBox.Init(_T("Caption"), _T("Prompt"), 0, 2);        // number, 2 decimals
//     if (inputBox.DoModal() == IDOK) ... inputBox.GetValueString() / GetValueDouble()
//
// DoModal gives 0 when the user cancelled or the dialog could not be shown.

#if !defined(_INPUTBOX_H_)
#define _INPUTBOX_H_

#include "resource.h"

class CInputBox : public CDialog
{
public:
    CInputBox(CWnd* pParent = NULL);
    virtual ~CInputBox();

    void Init(LPCTSTR caption, LPCTSTR prompt, LPCTSTR initialText);
    // a number entry: OK is accepted only for a valid number
    void Init(LPCTSTR caption, LPCTSTR prompt, double initialValue, int decimals);

    // IDOK when the entry was confirmed, 0 otherwise
    virtual int DoModal();

    zqString GetValueString() const;
    double GetValueDouble() const;

    enum { IDD = IDD_INPUT_BOX };

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    DECLARE_MESSAGE_MAP()

    zqString caption_;
    zqString prompt_;
    zqString value_;
    bool numeric_;
    int decimals_;
};

#endif // !defined(_INPUTBOX_H_)
