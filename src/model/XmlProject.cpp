#include "model/XmlProject.h"

CXmlProject::CXmlProject()
{
    Clear();
}

CXmlProject::~CXmlProject()
{
    delete rootClass_;
}

void CXmlProject::Clear()
{
    delete rootClass_;
    rootClass_ = static_cast<CXmlClassInfo*>(CreateProjectElement(enDataType_Class));
    rootClass_->Clear();
    rootClass_->SetName(L"Root");

    projectIcons_.Clear();
    // Every setting back to its construction value, the flags and resource
    // offsets of the C++ and ATL targets and what no target reset reaches (the
    // C# part, the post-generation choices, the type library name) included:
    // a new or loaded project keeps nothing of the previous one.
    projectSettings_.ResetToConstructionValues();
    mainDialog_.Clear();
}

void CXmlProject::SetDefaults()
{
    projectSettings_.SetDefaults();
    projectIcons_.SetDefaults();
    mainDialog_.SetDefaults();
}

bool CXmlProject::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetXmlNodeName());
    AppendToParent(document, parent, element);
    projectSettings_.AppendToDOMDocument(document, element);
    rootClass_->AppendToDOMDocument(document, element);
    projectIcons_.AppendToDOMDocument(document, element);
    mainDialog_.AppendToDOMDocument(document, element);
    return true;
}

bool CXmlProject::BuildFromXml(XmlNode node)
{
    Clear();
    ExtractMemberNode(node, GetProjectSettingsNodeName(), projectSettings_);
    ExtractMemberNode(node, GetClassInfoNodeName(), *rootClass_);
    ExtractMemberNode(node, GetProjectIconsNodeName(), projectIcons_);
    ExtractMemberNode(node, GetMainDialogNodeName(), mainDialog_);
    return true;
}

bool CXmlProject::CheckSavable()
{
    const zqString refusal = UnsavableReason();
    return refusal.IsEmpty() || RefuseSave(refusal);
}

zqString CXmlProject::UnsavableReason() const
{
    const int nesting = rootClass_->GetClassNesting();
    if (nesting > MaxClassNesting)
        return FormatZq(L"Classes are nested %d levels deep; a project holds at most %d.", nesting, MaxClassNesting);
    return zqString();
}
