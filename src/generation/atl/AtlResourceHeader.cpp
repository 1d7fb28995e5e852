/*
 * Produces project\resource.h for the ATL target: MakeResourceHeaderText assembles fixed defines,
 * registry resource ids and the resource editor's next-value block, and GenerateResourceHeader
 * writes the result. Registry ids start at 102, after IDS_PROJNAME (100) and IDR_MAINDIALOG (101),
 * and follow a depth-first walk of the root class, one id per class plus one per collection. The
 * remaining defines come from the FixedResourceIds table in its order.
 */
#include "generation/atl/AtlGenerationManager.h"

#include "generation/CodeEmitter.h"
#include "model/ClassCardinality.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

namespace {

// The fixed ids of the ATL project skeleton; equal values of different
// resource kinds belong to it.
constexpr struct {
    const wchar_t* name;
    int value;
} FixedResourceIds[] = {
    {L"IDD_SPLITTERDLG", 1000},
    {L"IDC_TXT_VALUE", 1000},
    {L"IDD_CFG_TEMPLATE", 1001},
    {L"IDC_LBL_CAPTION", 1001},
    {L"IDR_MNU_EDIT_ARRAY", 1002},
    {L"IDR_MNU_EDIT_ARRAY_ITEM", 1003},
    {L"IDR_MNU_EDIT_MAP", 1004},
    {L"IDR_MNU_EDIT_MAP_ITEM", 1005},
    {L"IDI_EMPTY", 1006},
    {L"IDI_CHK_CHECKED", 1007},
    {L"IDB_COMBO_BOX_OVER", 1007},
    {L"IDI_CHK_UNCHECKED", 1008},
    {L"IDB_COMBO_BOX_NORMAL", 1008},
    {L"IDD_INPUT_BOX", 1009},
    {L"IDD_CONTAINER_TEMPLATE", 1010},
    {L"IDC_CMD_INSERT", 1011},
    {L"IDC_CMD_DELETE", 1012},
    {L"IDC_CMD_APPEND", 1013},
    {L"IDC_CMD_EDIT", 1014},
    {L"IDC_ITEMLIST", 1015},
    {L"ID_EDITARRAY_APPENDITEM", 32771},
    {L"ID_EDITARRAYITEM_INSERTITEM", 32773},
    {L"ID_EDITARRAYITEM_APPENDITEM", 32774},
    {L"ID_EDITARRAYITEM_REMOVEITEM", 32775},
    {L"ID_EDITMAP_CREATEITEM", 32776},
    {L"ID_EDITMAPITEM_REMOVEITEM", 32777},
    {L"ID_EDITMAPITEM_CREATEITEM", 32778},
    {L"IDC_TREE", 32779},
};

// Where the value of a fixed define starts: "#define " and the name padded
// to this width.
constexpr int DefineNameWidth = 32;
// Width to which "#define IDR_<NAME>" of a registry resource is padded.
constexpr int RegistryDefineWidth = 30;

// Pads with spaces up to width and leaves longer text unchanged; e.g. a 20-character name padded
// to 32 gains 12 spaces.
zqString PadRight(zqString text, int width)
{
    if (text.GetLength() < width)
        text += zqString(L' ', width - text.GetLength());
    return text;
}

// The padded name and the value have no separator between them; e.g. IDS_PROJNAME, 12 characters,
// gets 20 spaces and then 100.
zqString DefineLine(const zqString& name, int value)
{
    return FormatZq(L"#define %s%d", PadRight(name, DefineNameWidth), value);
}

} // namespace

void CAtlGenerationManager::AppendRegistryResourceIds(zqString& text, int& nextId, CXmlClassInfo* classElement) const
{
    // Returns without output when AsClassElement gives null, which also ends recursion on that
    // branch.
    classElement = AsClassElement(classElement);
    if (!classElement)
        return;
    // The registry lines end in a line feed alone.
    auto appendLine = [&](const zqString& name) {
        // Pads "#define IDR_<NAME>" to 30 characters, adds a space and the id, then
        // post-increments nextId; e.g. class Foo at 102 gives "#define IDR_FOO", 15 spaces, "
        // 102", and nextId becomes 103.
        text += PadRight(L"#define IDR_" + UpperCase(name), RegistryDefineWidth) + FormatZq(L" %d\n", nextId++);
    };
    appendLine(classElement->GetName());
    // A collection's id directly follows its class's, so a root array class Foo takes 102 and its
    // collection 103.
    if (classElement->GetCardinality()->GetCardinality() != enCardinality_SingleInstance)
        appendLine(classElement->GetName() + MakeCardinalitySuffix(classElement));
    // Nested classes follow in member-list order, depth first, after the class's own lines.
    for (const auto& [key, element] : *classElement->GetMemberList()) {
        if (CXmlClassInfo* nested = AsClassElement(element))
            AppendRegistryResourceIds(text, nextId, nested);
    }
}

zqString CAtlGenerationManager::MakeResourceHeaderText() const
{
    // Without ATL settings or a project the text is empty, and GenerateResourceHeader writes that
    // empty text.
    if (!atlSettings_ || !project_)
        return zqString();
    CCodeEmitter out;
    out.Lines(LR"(
//{{NO_DEPENDENCIES}}
// Microsoft Developer Studio generated include file.
// Used by ATLPrj1.rc
//
#define ___LIB___NAME___ LIBID_$PU$Lib
)",
              {{L"PU", UpperCase(GetClassPrefix())}});
    // The TreeIcons.h include appears only under GenerateGui, the same setting under which the
    // resource generator that writes TreeIcons.h runs.
    if (atlSettings_->GetGenerateGui())
        out.Line(L"#include \"TreeIcons.h\"");
    out.Blank();
    out.Line(DefineLine(L"IDS_PROJNAME", 100));
    // Written as a literal line with its own tab-and-space layout rather than through DefineLine,
    // and present whether or not the main dialog is generated.
    out.Line(L"#define IDR_MAINDIALOG\t                 101");
    zqString registryIds;
    int nextId = 102;
    AppendRegistryResourceIds(registryIds, nextId, project_->GetRootClass());
    // Raw appends the registry lines as built, since each already ends in its own line feed.
    out.Raw(registryIds);
    out.Blank();
    // Walks the table in its order; IDD_CONTAINER_TEMPLATE alone gets a fixed tab layout instead
    // of padding, keeping the same value 1010.
    for (const auto& id : FixedResourceIds) {
        if (zqString(id.name) == L"IDD_CONTAINER_TEMPLATE")
            out.Line(L"#define IDD_CONTAINER_TEMPLATE\t\t\t 1010");
        else
            out.Line(DefineLine(id.name, id.value));
    }
    out.Blank();
    out.Lines(LR"(
// Next default values for new objects
// 
#ifdef APSTUDIO_INVOKED
#ifndef APSTUDIO_READONLY_SYMBOLS
)");
    // These next values are fixed and do not follow the generated registry ids.
    out.Line(DefineLine(L"_APS_NEXT_RESOURCE_VALUE", 1016));
    out.Line(DefineLine(L"_APS_NEXT_COMMAND_VALUE", 3280));
    out.Line(DefineLine(L"_APS_NEXT_CONTROL_VALUE", 1002));
    out.Line(DefineLine(L"_APS_NEXT_SYMED_VALUE", 1000));
    out.Lines(LR"(
#endif
#endif

)");
    return out.TakeText();
}

void CAtlGenerationManager::GenerateResourceHeader()
{
    // Rewritten on every run; it carries no stamp.
    WriteGeneratedFile(MakeProjectFolder() + L"project\\resource.h", MakeResourceHeaderText(), false);
}
