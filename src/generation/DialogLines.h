// Lines and names that the generated dialogs of every family share: the
// ClassWizard-style banners and blocks, the end of OnInitDialog, and the names
// of the main dialog's node operations that the container and category-list
// dialogs call.
#pragma once

#include "generation/CodeEmitter.h"
#include "model/zqString.h"

#include <functional>

class CXmlMemberInfo;
class CXmlMemberValidation_StaticEnumItem;

// A line of 77 slashes, the banner above a dialog class and its handlers.
inline constexpr const wchar_t* DialogBannerLine =
    L"/////////////////////////////////////////////////////////////////////////////";

// "// <dialog>.h : header file", "//", an empty line and the stamp lines.
void WriteDialogHeaderComment(CCodeEmitter& out, const zqString& dialog, const zqString& stamp);
// "// <dialog>.cpp : implementation file", "//", the stamp lines and an empty line.
void WriteDialogSourceComment(CCodeEmitter& out, const zqString& dialog, const zqString& stamp);
// "#endif // !defined(<guard>)" and an empty line, the end of a dialog
// header (its guard opens with WriteIncludeGuardBegin).
void WriteDialogIncludeGuardEnd(CCodeEmitter& out, const zqString& guard);

// The banner naming "<dialog> dialog", then "class <dialog> : public CDialog",
// "{" and an empty line.
void WriteDialogClassHead(CCodeEmitter& out, const zqString& dialog);
// "public:" and the constructor that takes the parent window.
void WriteDialogConstructorDeclaration(CCodeEmitter& out, const zqString& dialog);
// The virtual destructor and an empty line.
void WriteDialogDestructorDeclaration(CCodeEmitter& out, const zqString& dialog);

// The dialogs created from the template with id 1001 (grid and category
// list) each define its name, dropping a definition an earlier header made,
// so that their headers compile together.
void WriteCfgTemplateIdDefinition(CCodeEmitter& out);
// The same for the main dialog's template, id 1000, which the main dialog's
// header and its COM wrapper's header both define.
void WriteCfgMgrTemplateIdDefinition(CCodeEmitter& out);
// The class's dialog-data block naming IDD_CFG_TEMPLATE, and an empty line.
void WriteCfgTemplateDialogData(CCodeEmitter& out, const zqString& dialog);
// The ClassWizard overrides block with DoDataExchange commented out (the
// dialog exchanges no data with controls), and an empty line.
void WriteCommentedOverrides(CCodeEmitter& out, const zqString& dialog);
// The message-map declarations of a dialog that handles only its set-up and
// its size, and an empty line.
void WriteInitAndSizeMessageMapDeclarations(CCodeEmitter& out, const zqString& dialog);

// The lines that fill the combo box cell of a static enumeration and select
// value in it: "<cell>->DeleteAllItems();", one AddItem per item in stored
// order with its escaped description and the key keyOf gives, then
// "<cell>->SelectItem(<value>);".
void WriteStaticEnumItems(CCodeEmitter& out, const zqString& cell, const CXmlMemberInfo& member,
                          const std::function<zqString(const CXmlMemberValidation_StaticEnumItem&)>& keyOf,
                          const zqString& value);

// The ClassWizard-style implementation block of a dialog hosted as a child
// view: its run-time class, DisplayData, OnOK and OnCancel, with the button
// handlers OnAppend, OnInsert and OnDelete when commandButtons is set, then
// the lines of moreDeclarations (a line template; null for none); and an
// empty line.
void WriteChildViewImplementationDeclarations(CCodeEmitter& out, const zqString& dialog, bool commandButtons,
                                              const wchar_t* moreDeclarations = nullptr);

// The banner line, "// " + title and an empty line.
void WriteDialogBanner(CCodeEmitter& out, const zqString& title);
// The banner naming bannerName + " dialog", then "IMPLEMENT_DYNCREATE(<dialog>, CDialog)"
// and an empty line.
void WriteDynCreateImplementation(CCodeEmitter& out, const zqString& bannerName, const zqString& dialog);
// A constructor body holding only the ClassWizard's AFX_DATA_INIT block, and an empty line.
void WriteDataInitBody(CCodeEmitter& out, const zqString& dialog);
// The last two lines of a generated OnInitDialog body, at the left margin
// (they carry their own indentation).
void WriteInitDialogReturn(CCodeEmitter& out);

// The main dialog's operations on the item nodes of a container node. Their
// names are fixed; the insert and re-key operations carry the class's path.
inline constexpr const wchar_t* SelectArrayItemNodeName = L"SelectArrayItemNode";
inline constexpr const wchar_t* DeleteArrayItemNodeName = L"DeleteArrayItemNode";
inline constexpr const wchar_t* SelectMapItemNodeName = L"SelectMapItemNode";
inline constexpr const wchar_t* DeleteMapItemNodeName = L"DeleteMapItemNode";

// "InsertArrayItem" or "InsertMapItem" + path + "_" + className + suffix,
// suffix being "Array" or "Map" and path the element path of the class's
// parent chain with container names. The main dialog declares and every
// container dialog calls the operation under this one name.
zqString MakeInsertItemOperationName(const zqString& path, const zqString& className, const zqString& suffix);
// "ReplaceMapKey" + path + "_" + className + "Map_" + className.
zqString MakeReplaceMapKeyOperationName(const zqString& path, const zqString& className);
