// Our own declarations of the class library's automation classes (variants,
// dates, control containment) for the syntax-only compile check of generated
// projects. Declarations only, with the documented signatures.
#ifndef PELLACOR_CHECK_AFXDISP_H
#define PELLACOR_CHECK_AFXDISP_H

#include <afxwin.h>
#include <ole2.h>
#include <oleauto.h>

// Pointer-to-const form of VARIANT. COleVariant's constructor, assignment, comparison and const
// conversion below use it, so a read-only variant can be passed by address.
typedef const VARIANT* LPCVARIANT;

BOOL AFXAPI AfxOleInit();
// The default lets generated code call AfxOleTerm() with no argument. The declaration only has to
// match the call for the syntax-only check to accept it.
void AFXAPI AfxOleTerm(BOOL bJustRevoke = FALSE);
void AFX_CDECL AfxEnableControlContainer();

// Declared ahead because COleDateTime's arithmetic operators take and return spans before the span
// class is defined. A declaration may name an incomplete type, and by the time generated code
// calls these operators the full class below is visible.
class COleDateTimeSpan;

class COleDateTime {
public:
    static COleDateTime PASCAL GetCurrentTime();

    // The enumerators live in the class scope, so they are written COleDateTime::valid. Because of
    // that scope they do not clash with COleDateTimeSpan's set of the same names.
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    DATE m_dt;
    DateTimeStatus m_status;

    // None of these constructors is explicit, so a DATE, time_t, SYSTEMTIME, FILETIME or VARIANT
    // converts implicitly wherever a COleDateTime is expected. A bare integer such as
    // COleDateTime(0) needs an equal-rank conversion to both DATE and time_t, so that call is
    // ambiguous and does not compile.
    COleDateTime();
    COleDateTime(const COleDateTime& dateSrc);
    COleDateTime(const VARIANT& varSrc);
    COleDateTime(DATE dtSrc);
    COleDateTime(time_t timeSrc);
    COleDateTime(const SYSTEMTIME& systimeSrc);
    COleDateTime(const FILETIME& filetimeSrc);
    COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);
    COleDateTime(WORD wDosDate, WORD wDosTime);

    void SetStatus(DateTimeStatus status);
    DateTimeStatus GetStatus() const;
    BOOL GetAsSystemTime(SYSTEMTIME& sysTime) const;
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;
    int GetDayOfYear() const;

    const COleDateTime& operator=(const COleDateTime& dateSrc);
    const COleDateTime& operator=(const VARIANT& varSrc);
    const COleDateTime& operator=(DATE dtSrc);
    const COleDateTime& operator=(const time_t& timeSrc);
    const COleDateTime& operator=(const SYSTEMTIME& systimeSrc);
    const COleDateTime& operator=(const FILETIME& filetimeSrc);

    BOOL operator==(const COleDateTime& date) const;
    BOOL operator!=(const COleDateTime& date) const;
    BOOL operator<(const COleDateTime& date) const;
    BOOL operator>(const COleDateTime& date) const;
    BOOL operator<=(const COleDateTime& date) const;
    BOOL operator>=(const COleDateTime& date) const;

    // The right operand's type picks the subtraction overload. Subtracting a span yields a date,
    // while subtracting another date, in the overload below, yields a span.
    COleDateTime operator+(const COleDateTimeSpan& dateSpan) const;
    COleDateTime operator-(const COleDateTimeSpan& dateSpan) const;
    COleDateTimeSpan operator-(const COleDateTime& date) const;

    // Implicit conversion to DATE lets a COleDateTime be passed directly where a DATE or a double
    // parameter is expected.
    operator DATE() const;

    int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);
    int SetDate(int nYear, int nMonth, int nDay);
    int SetTime(int nHour, int nMin, int nSec);
    // Both trailing parameters have defaults, so generated code may pass only the string.
    // LANG_USER_DEFAULT comes from the platform headers.
    BOOL ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT);

    CString Format(DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT) const;
    CString Format(LPCTSTR lpszFormat) const;
    CString Format(UINT nFormatID) const;
};

class COleDateTimeSpan {
public:
    enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };
    // m_span and m_status are public, so generated code may read or assign them directly, as it
    // may COleDateTime's m_dt and m_status.
    double m_span;
    DateTimeSpanStatus m_status;

    COleDateTimeSpan();
    COleDateTimeSpan(double dblSpanSrc);
    COleDateTimeSpan(long lDays, int nHours, int nMins, int nSecs);
    double GetTotalDays() const;
    double GetTotalHours() const;
    double GetTotalMinutes() const;
    double GetTotalSeconds() const;
    long GetDays() const;
    operator double() const;
};

// Public derivation from tagVARIANT lets a COleVariant bind to a VARIANT& parameter directly, and
// a COleVariant* converts to a VARIANT* without a cast.
class COleVariant : public tagVARIANT {
public:
    COleVariant();
    COleVariant(const VARIANT& varSrc);
    COleVariant(LPCVARIANT pSrc);
    COleVariant(const COleVariant& varSrc);
    COleVariant(LPCTSTR lpszSrc);
    COleVariant(LPCTSTR lpszSrc, VARTYPE vtSrc);
    COleVariant(CString& strSrc);
    COleVariant(BYTE nSrc);
    // The VT_I2 and VT_I4 defaults make these usable with one argument. A plain int matches none
    // of the numeric constructors exactly: short, long, BYTE, float and double all need an
    // equal-rank conversion. So COleVariant(5) is ambiguous, and so is assigning 5.
    COleVariant(short nSrc, VARTYPE vtSrc = VT_I2);
    COleVariant(long lSrc, VARTYPE vtSrc = VT_I4);
    COleVariant(float fltSrc);
    COleVariant(double dblSrc);
    COleVariant(const COleDateTime& timeSrc);
    ~COleVariant();

    void Clear();
    void ChangeType(VARTYPE vartype, LPVARIANT pSrc = NULL);
    void Attach(VARIANT& varSrc);
    VARIANT Detach();
    // A non-const object converts to a writable VARIANT pointer and a const one to LPCVARIANT, so
    // const-ness decides which conversion an argument takes.
    operator LPVARIANT();
    operator LPCVARIANT() const;

    const COleVariant& operator=(const VARIANT& varSrc);
    const COleVariant& operator=(LPCVARIANT pSrc);
    const COleVariant& operator=(const COleVariant& varSrc);
    const COleVariant& operator=(const LPCTSTR lpszSrc);
    const COleVariant& operator=(const CString& strSrc);
    const COleVariant& operator=(BYTE nSrc);
    const COleVariant& operator=(short nSrc);
    const COleVariant& operator=(long lSrc);
    const COleVariant& operator=(float fltSrc);
    const COleVariant& operator=(double dblSrc);
    const COleVariant& operator=(const COleDateTime& dateSrc);

    BOOL operator==(const VARIANT& varSrc) const;
    BOOL operator==(LPCVARIANT pSrc) const;
};

#endif // PELLACOR_CHECK_AFXDISP_H
