#include "generation/cpp/CppTreeNodeInfoGenerator.h"

#include "generation/GeneratedFileWriter.h"

zqString CCppTreeNodeInfoGenerator::GetRecordClassName() const
{
    return MakeClassName(L"TreeNodeInfo");
}

void CCppTreeNodeInfoGenerator::SetRecordVars(CCodeEmitter& out) const
{
    zqString name = GetRecordClassName();
    out.Set({
        {L"N", name},
        {L"q", LowerFirstLetter(name)},
    });
}

// ---------------------------------------------------------------------------
// Files

void CCppTreeNodeInfoGenerator::GenerateHeader()
{
    SetRecordVars(header_);
    WriteHeaderComment();
    WriteIncludeGuard();
    WriteHeaderIncludes();
    WriteForwardDeclarations();
    WriteClassHead();
    WriteConstructorDeclarations();
    WriteDestructorDeclaration();
    WriteClassBody();
    WriteClassEnd();
    WriteIncludeGuardEnd();

    WriteHeaderFile(GetRecordClassName(), header_.Text());
}

void CCppTreeNodeInfoGenerator::GenerateSource()
{
    SetRecordVars(source_);
    WriteSourceComment();
    WriteSourceIncludes();
    WriteConstructorBodies();
    WriteDestructorBody();
    WriteMethodBodies();

    WriteSourceFile(GetRecordClassName(), source_.Text());
}

// ---------------------------------------------------------------------------
// Header

void CCppTreeNodeInfoGenerator::WriteHeaderComment()
{
    WriteFileHead(header_, GetRecordClassName() + L".h");
}

void CCppTreeNodeInfoGenerator::WriteIncludeGuard()
{
    WriteIncludeGuardBegin(header_, MakeIncludeGuard(GetRecordClassName()));
}

void CCppTreeNodeInfoGenerator::WriteHeaderIncludes()
{
    header_.Lines(LR"(
#include "stdafx.h"
#include "zqString.h"
#include "XmlSerializable.h"

)");
}

void CCppTreeNodeInfoGenerator::WriteForwardDeclarations()
{
}

void CCppTreeNodeInfoGenerator::WriteClassHead()
{
    header_.Lines(LR"(
class $N$
{
)");
}

void CCppTreeNodeInfoGenerator::WriteConstructorDeclarations()
{
    header_.Lines(LR"(
public:
    $N$();
    $N$(const $N$& copy);
)");
}

void CCppTreeNodeInfoGenerator::WriteDestructorDeclaration()
{
    header_.Lines(LR"(
    virtual ~$N$();

)");
}

void CCppTreeNodeInfoGenerator::WriteClassBody()
{
    header_.Lines(LR"(
    // Get/Set methods
    //
public:

    void SetTreeItem(HTREEITEM item);
    HTREEITEM GetTreeItem();

    void SetClassId(DWORD classId);
    DWORD GetClassId();

    void SetArrayIndex(int index);
    int GetArrayIndex();

    void SetMapKey(const zqString& key);
    zqString GetMapKey();

    void SetIconExpandedSelected(int iconIndex);
    int GetIconExpandedSelected() const;

    void SetIconExpandedNotSelected(int iconIndex);
    int GetIconExpandedNotSelected() const;

    void SetIconCollapsedSelected(int iconIndex);
    int GetIconCollapsedSelected() const;

    void SetIconCollapsedNotSelected(int iconIndex);
    int GetIconCollapsedNotSelected() const;

protected:
    void Copy(const $N$& nodeInfo);

    HTREEITEM treeItem_;
    DWORD classId_;
    int arrayIndex_;
    zqString mapKey_;
    int iconExpandedSelected_;
    int iconExpandedNotSelected_;
    int iconCollapsedSelected_;
    int iconCollapsedNotSelected_;

)");
}

void CCppTreeNodeInfoGenerator::WriteClassEnd()
{
    header_.Lines(LR"(

};

)");
}

void CCppTreeNodeInfoGenerator::WriteIncludeGuardEnd()
{
    ::WriteIncludeGuardEnd(header_, MakeIncludeGuard(GetRecordClassName()));
}

// ---------------------------------------------------------------------------
// Source

void CCppTreeNodeInfoGenerator::WriteSourceComment()
{
    WriteFileHead(source_, GetRecordClassName() + L".cpp");
}

void CCppTreeNodeInfoGenerator::WriteSourceIncludes()
{
    source_.Lines(LR"(
#include "stdafx.h"
#include "$N$.h"

)");
}

void CCppTreeNodeInfoGenerator::WriteConstructorBodies()
{
    // The map key starts empty by its own construction.
    source_.Lines(LR"(
$N$::$N$():
    treeItem_(NULL),
    classId_(0),
    arrayIndex_(-1),
    iconExpandedSelected_(-1),
    iconExpandedNotSelected_(-1),
    iconCollapsedSelected_(-1),
    iconCollapsedNotSelected_(-1)
{
}

$N$::$N$(const $N$& $q$)
{
    Copy($q$);
}

)");
}

void CCppTreeNodeInfoGenerator::WriteDestructorBody()
{
    source_.Lines(LR"(
$N$::~$N$()
{
}

)");
}

void CCppTreeNodeInfoGenerator::WriteMethodBodies()
{
    source_.Lines(LR"(
void $N$::SetTreeItem(HTREEITEM item)
{
    treeItem_ = item;
}

HTREEITEM $N$::GetTreeItem()
{
    return treeItem_;
}

void $N$::SetClassId(DWORD classId)
{
    classId_ = classId;
}

DWORD $N$::GetClassId()
{
    return classId_;
}

void $N$::SetArrayIndex(int index)
{
    arrayIndex_ = index;
}

int $N$::GetArrayIndex()
{
    return arrayIndex_;
}

void $N$::SetMapKey(const zqString& key)
{
    mapKey_ = key;
}

zqString $N$::GetMapKey()
{
    return mapKey_;
}


void $N$::Copy(const $N$& nodeInfo)
{
    treeItem_ = nodeInfo.treeItem_;
    classId_ = nodeInfo.classId_;
    arrayIndex_ = nodeInfo.arrayIndex_;
    mapKey_ = nodeInfo.mapKey_;
    iconExpandedSelected_ = nodeInfo.iconExpandedSelected_;
    iconExpandedNotSelected_ = nodeInfo.iconExpandedNotSelected_;
    iconCollapsedSelected_ = nodeInfo.iconCollapsedSelected_;
    iconCollapsedNotSelected_ = nodeInfo.iconCollapsedNotSelected_;
}

void $N$::SetIconExpandedSelected(int iconIndex)
{
    iconExpandedSelected_ = iconIndex;
}

int $N$::GetIconExpandedSelected() const
{
    return iconExpandedSelected_;
}

void $N$::SetIconExpandedNotSelected(int iconIndex)
{
    iconExpandedNotSelected_ = iconIndex;
}

int $N$::GetIconExpandedNotSelected() const
{
    return iconExpandedNotSelected_;
}

void $N$::SetIconCollapsedSelected(int iconIndex)
{
    iconCollapsedSelected_ = iconIndex;
}

int $N$::GetIconCollapsedSelected() const
{
    return iconCollapsedSelected_;
}

void $N$::SetIconCollapsedNotSelected(int iconIndex)
{
    iconCollapsedNotSelected_ = iconIndex;
}

int $N$::GetIconCollapsedNotSelected() const
{
    return iconCollapsedNotSelected_;
}

)");
}
