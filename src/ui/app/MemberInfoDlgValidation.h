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
    // Keeps the minimum below the maximum; a stored interval the user did
    // not change stays as it is.
    void StoreElement() override;
    void RefreshElement() override;

private:
    // A numeric member is bound.
    bool IsUsable() const;
    void Update();

    CXmlMemberInfo* member_ = nullptr;
    zqNumericEdit* min_;
    zqNumericEdit* max_;
    // The member's stored mode was the interval when it was loaded: its
    // bounds are kept as stored until the user types.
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
    // The stored mode and data type as loaded: a mode the type does not
    // support is kept while the user changes neither.
    int loadedMode_ = 0;
    int loadedDataType_ = 0;
    CCfgComboBox* mode_;
    CMemberInfoDlg_ValidationInterval* interval_;
    CMemberInfoDlg_ValidationStaticEnum* staticEnum_;
    CMemberInfoDlg_ValidationDynamicEnum* dynamicEnum_;
    CPropertyEditorDlg* shownSubPage_ = nullptr;
    bool initialised_ = false;
    bool messageVisible_ = true;
    QString message_;
};
