// NumericEdit.h : edit control that takes only a signed decimal number
//
// The generated class dialogs create it like an edit window and set the number
// of decimals and the separators; its text is read and set as the window text.

#if !defined(_NUMERICEDIT_H_)
#define _NUMERICEDIT_H_

class CAMSNumericEdit : public CEdit
{
public:
    CAMSNumericEdit();
    virtual ~CAMSNumericEdit();

    void SetMaxDecimalPlaces(int decimals);
    int GetMaxDecimalPlaces() const;
    // the decimal separator is the only one typed in; the group separator is accepted and ignored
    void SetSeparators(TCHAR decimalSeparator, TCHAR groupSeparator);

    // the text as a number; 0 for an empty text
    double GetValue() const;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

    bool Accepts(const CString& text) const;

    int maxDecimalPlaces_;
    TCHAR decimalSeparator_;
    TCHAR groupSeparator_;
};

#endif // !defined(_NUMERICEDIT_H_)
