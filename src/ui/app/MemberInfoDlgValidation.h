// The member page "Validation": the validation mode, a sub-page per mode
// (a numeric interval, a static enumeration, a placeholder for the dynamic
// one) and a message panel where the mode does not apply.
#pragma once

#include "ui/app/PropertyEditorDlg.h"

#include <QString>

class CCfgComboBox;
class CMemberInfoDlg_ValidationStaticEnum;
class CXmlMemberInfo;
class zqNumericEdit;

class CMemberInfoDlg_ValidationInterval : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 172 };
    explicit CMemberInfoDlg_ValidationInterval(QWidget* parent = nullptr);
    ~CMemberInfoDlg_ValidationInterval() override;

    void LoadElement(CXmlBaseElement* element) override;
    // Keeps the minimum below the maximum. A bound the user typed is stored
    // as the number typed (a Long's as the whole number shown); one the user
    // left stays as the member holds it, unless the member's data type
    // changed since it was stored: then it is stored as shown in the new type.
    void StoreElement() override;
    // Follows the member's data type.
    void RefreshElement() override;
    // Decimal places chosen but not yet stored: a Double's bounds are shown
    // in them, each keeping its number, and what is typed next is formatted
    // with them.
    void FollowDecimalPlaces(int places);

private:
    // One bound's edit and the number the user typed into it, kept apart
    // from the text that shows it in the type and places chosen now.
    struct Bound {
        zqNumericEdit* edit;
        double number = 0.0;
        // The user typed the number since the bounds were loaded or stored.
        bool typed = false;
        // Keys reached the edit since the page last showed a number in it.
        bool typing = false;
    };

    // A numeric member is bound.
    bool IsUsable() const;
    // Shows the member's interval in its type and the places chosen; a
    // refresh keeps what the user typed and has not stored yet.
    void Update(bool refresh);
    // What is being typed becomes the bound's number, read in the places it
    // was typed with.
    static void TakeTyping(Bound& bound);
    // The number a store writes for the bound.
    double ValueToStore(Bound& bound, double stored, bool retyped) const;

    CXmlMemberInfo* member_ = nullptr;
    // The member's data type as last shown.
    int dataType_ = 0;
    // The decimal places chosen: the member's, or typed on the Data Format page.
    int decimalPlaces_ = 0;
    // The data type the member's bounds were loaded or last stored under.
    int storedDataType_ = 0;
    zqNumericEdit* min_;
    zqNumericEdit* max_;
    Bound bounds_[2];
    // The member holds the interval mode (loaded with it, or stored since):
    // its bounds are kept as they are until the user types.
    bool showsStoredInterval_ = false;
};

class CMemberInfoDlg_ValidationDynamicEnum : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 174 };
    explicit CMemberInfoDlg_ValidationDynamicEnum(QWidget* parent = nullptr);
    ~CMemberInfoDlg_ValidationDynamicEnum() override;

    void LoadElement(CXmlBaseElement*) override {}
    void StoreElement() override {}
    void RefreshElement() override {}
};

class CMemberInfoDlg_Validation : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 140 };
    explicit CMemberInfoDlg_Validation(QWidget* parent = nullptr);
    ~CMemberInfoDlg_Validation() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;
    // Decimal places typed on the Data Format page, not yet stored: the
    // interval and the Double associated values format what is typed next
    // with them.
    void FollowDecimalPlaces(int places);

    void DrawBackground(QPainter& dc) override;

    CXmlMemberInfo* GetMember() const { return member_; }
    CMemberInfoDlg_ValidationInterval* GetIntervalPage() const { return interval_; }
    CMemberInfoDlg_ValidationStaticEnum* GetStaticEnumPage() const { return staticEnum_; }
    CMemberInfoDlg_ValidationDynamicEnum* GetDynamicEnumPage() const { return dynamicEnum_; }
    // The sub-page shown below the list; null when none.
    CPropertyEditorDlg* GetShownSubPage() const { return shownSubPage_; }
    bool IsMessageVisible() const { return messageVisible_; }
    QString GetMessage() const { return message_; }

    // Whether a data type may use a validation mode.
    static bool IsModeAllowed(int mode, int dataType);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The sub-page of a mode; none for "No validation" and unknown modes.
    CPropertyEditorDlg* SubPageOf(int mode) const;
    // Shows the sub-page or the message of the selected mode.
    void OnModeChange();
    void SetMessage(const QString& text, bool visible);
    void LayoutSubPage();
    int ListBottom() const;

    CXmlMemberInfo* member_ = nullptr;
    int dataType_ = 0;
    // The mode and data type the member holds, as loaded or last stored: a
    // mode the type does not support is kept while the user changes neither.
    int storedMode_ = 0;
    int storedDataType_ = 0;
    CCfgComboBox* mode_;
    CMemberInfoDlg_ValidationInterval* interval_;
    CMemberInfoDlg_ValidationStaticEnum* staticEnum_;
    CMemberInfoDlg_ValidationDynamicEnum* dynamicEnum_;
    CPropertyEditorDlg* shownSubPage_ = nullptr;
    bool initialised_ = false;
    bool messageVisible_ = true;
    QString message_;
};
