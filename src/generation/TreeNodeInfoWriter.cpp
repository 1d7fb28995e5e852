/*
 * Writes the header and source text of the generated tree-node record as sections into
 * caller-given emitters. The caller sets N and q beforehand and calls the sections in the order
 * the header lists them. The two sections whose text differs by family first store I (the index
 * type) and c (the const suffix) on their own emitter, so the header and source emitters each need
 * that call. Everything else is fixed text with placeholders.
 */
#include "generation/TreeNodeInfoWriter.h"

#include "generation/CodeEmitter.h"

namespace tree_node_info {

namespace {

void SetFamilyVars(CCodeEmitter& out, const TreeNodeInfoFamily& family)
{
    // c carries its own leading blank, so "GetArrayIndex()$c$" reads "GetArrayIndex() const" or
    // "GetArrayIndex()".
    out.Set({{L"I", family.indexType}, {L"c", family.constIndexAndKeyGetters ? L" const" : L""}});
}

} // namespace

// ---------------------------------------------------------------------------
// Header

void WriteIncludes(CCodeEmitter& header)
{
    // The generated header includes stdafx.h before the string and serialization headers it builds
    // on.
    header.Lines(LR"(
#include "stdafx.h"
#include "zqString.h"
#include "XmlSerializable.h"

)");
}

void WriteClassHead(CCodeEmitter& header)
{
    header.Lines(LR"(
class $N$
{
)");
}

void WriteConstructorDeclarations(CCodeEmitter& header)
{
    header.Lines(LR"(
public:
    $N$();
    $N$(const $N$& copy);
)");
}

void WriteDestructorDeclaration(CCodeEmitter& header)
{
    header.Lines(LR"(
    virtual ~$N$();

)");
}

void WriteAccessorDeclarations(CCodeEmitter& header, const TreeNodeInfoFamily& family)
{
    SetFamilyVars(header, family);
    header.Lines(LR"(
    // Get/Set methods
    //
public:

    void SetTreeItem(HTREEITEM item);
    HTREEITEM GetTreeItem();

    void SetClassId(DWORD classId);
    DWORD GetClassId();

    void SetArrayIndex($I$ index);
    $I$ GetArrayIndex()$c$;

    void SetMapKey(const zqString& key);
    zqString GetMapKey()$c$;

    void SetIconExpandedSelected(int iconIndex);
    int GetIconExpandedSelected() const;

    void SetIconExpandedNotSelected(int iconIndex);
    int GetIconExpandedNotSelected() const;

    void SetIconCollapsedSelected(int iconIndex);
    int GetIconCollapsedSelected() const;

    void SetIconCollapsedNotSelected(int iconIndex);
    int GetIconCollapsedNotSelected() const;

)");
    // Only a family with assignmentOperator declares operator=; the other keeps the assignment
    // operator that the compiler supplies implicitly.
    if (family.assignmentOperator)
        header.Line(L"    $N$& operator=(const $N$& copy);");
    // Copy is protected and shared by the copy constructor and, where present, operator=, so a new
    // field must be added both here and in the Copy body that WriteMethods writes.
    header.Lines(LR"(
protected:
    void Copy(const $N$& nodeInfo);

    HTREEITEM treeItem_;
    DWORD classId_;
    $I$ arrayIndex_;
    zqString mapKey_;
    int iconExpandedSelected_;
    int iconExpandedNotSelected_;
    int iconCollapsedSelected_;
    int iconCollapsedNotSelected_;

)");
}

void WriteClassEnd(CCodeEmitter& header)
{
    header.Lines(LR"(

};

)");
}

// ---------------------------------------------------------------------------
// Source

void WriteSourceIncludes(CCodeEmitter& source)
{
    source.Lines(LR"(
#include "stdafx.h"
#include "$N$.h"

)");
}

// The copy constructor has no initialiser list for the plain fields because Copy assigns all eight
// of them.
void WriteConstructors(CCodeEmitter& source)
{
    // The map key starts empty by its own construction.
    source.Lines(LR"(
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

void WriteDestructor(CCodeEmitter& source)
{
    source.Lines(LR"(
$N$::~$N$()
{
}

)");
}

void WriteMethods(CCodeEmitter& source, const TreeNodeInfoFamily& family)
{
    // These must match the variables set for the header, or the declarations and definitions of
    // the two getters would differ.
    SetFamilyVars(source, family);
    // The tree-item and class-id getters are non-const in both families; only the index and key
    // getters follow c.
    source.Lines(LR"(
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

void $N$::SetArrayIndex($I$ index)
{
    arrayIndex_ = index;
}

$I$ $N$::GetArrayIndex()$c$
{
    return arrayIndex_;
}

void $N$::SetMapKey(const zqString& key)
{
    mapKey_ = key;
}

zqString $N$::GetMapKey()$c$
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

)");
    // The definition is written exactly when WriteAccessorDeclarations wrote its declaration,
    // since both test the same flag.
    if (family.assignmentOperator) {
        source.Lines(LR"(
$N$& $N$::operator=(const $N$& $q$)
{
    Copy($q$);

    return *this;
}

)");
    }
    source.Lines(LR"(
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

} // namespace tree_node_info
