// The two modal editors of the category list: one category ("Category Info")
// and one field of a category. Both write into the model only on OK; a
// refused OK tells the user why and leaves the dialog open.
#pragma once

#include "model/zqString.h"

#include <QDialog>

class CCfgEdit;
class CXmlClassInfo;
class CXmlGuiCategoryField;
class CXmlGuiCategoryInfo;
class CXmlGuiCategoryInfoList;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Neither editor can be made smaller than this, in pixels.
inline constexpr QSize CategoryEditorMinSize(350, 200);

class CCategoryInfoEditorDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 148 };
    explicit CCategoryInfoEditorDlg(QWidget* parent = nullptr);

    // Before it opens: the category and the list it belongs to.
    void SetData(CXmlGuiCategoryInfo* category, CXmlGuiCategoryInfoList* list);

    CCfgEdit* GetCaptionEdit() const { return m_caption; }
    QPlainTextEdit* GetDescriptionEdit() const { return m_description; }
    QCheckBox* GetSortedCheck() const { return m_sorted; }

    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Layout();

    QPushButton* m_ok;
    QPushButton* m_cancel;
    QLabel* m_descriptionLabel;
    QLabel* m_captionLabel;
    QCheckBox* m_sorted;
    QPlainTextEdit* m_description;
    CCfgEdit* m_caption;
    CXmlGuiCategoryInfo* m_category = nullptr;
    CXmlGuiCategoryInfoList* m_list = nullptr;
    bool m_initialized = false;
};

class CCategoryFieldEditorDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 147 };
    explicit CCategoryFieldEditorDlg(QWidget* parent = nullptr);

    // Before it opens: the class, the field (which gets the class as its
    // owner), the category list and the caption of the field's category.
    void SetData(CXmlClassInfo* classInfo, CXmlGuiCategoryField* field, CXmlGuiCategoryInfoList* list,
                 const zqString& categoryCaption);

    QLineEdit* GetCategoryEdit() const { return m_category; }
    QComboBox* GetMemberList() const { return m_memberList; }
    CCfgEdit* GetCaptionEdit() const { return m_caption; }
    QPlainTextEdit* GetDescriptionEdit() const { return m_description; }

    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void OnInitDialog();
    void OnSelchangeMember();
    void Layout();

    QLabel* m_descriptionLabel;
    QLineEdit* m_category;
    QLabel* m_memberLabel;
    QLabel* m_captionLabel;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPlainTextEdit* m_description;
    CCfgEdit* m_caption;
    QLabel* m_categoryLabel;
    QComboBox* m_memberList;
    bool m_initialized = false;
    CXmlClassInfo* m_classInfo = nullptr;
    CXmlGuiCategoryField* m_field = nullptr;
    CXmlGuiCategoryInfoList* m_list = nullptr;
    zqString m_categoryCaption;
};
