// The main configuration dialog of a generated DLL (MakeMainDialogClassName):
// a navigation tree over the whole configuration hosting every class, array
// and map dialog, for either family. The two families write one text; the ATL
// (COM) form differs where the data is reached: the root is a COM object made
// and released with the dialog, SetData and GetData go through the root's
// interface, node builders and accessors take and hand out interface
// pointers, and map keys cross the interfaces as the BSTR text of the shared
// key rule (CMapKey).
//
// Every per-class section goes through WalkMainDialogClasses, so the class
// numbers, names and paths of one section are those of every other one and
// of the resource-id header. The child dialogs named are exactly those the
// run's dialog walk writes.
//
// The writer is spread along its sections: MainDialogWriter.cpp (shared
// helpers and the header), MainDialogSourceFrame.cpp, MainDialogTreeBuilders.cpp,
// MainDialogItemAccess.cpp and MainDialogNodeOperations.cpp.
#pragma once

#include "generation/CodeEmitter.h"
#include "generation/MainDialogClassWalk.h"
#include "model/zqString.h"

#include <functional>
#include <set>
#include <utility>
#include <vector>

class CDllBaseGenerator;
class CMapKey;
class CXmlClassInfo;
class CXmlProject;
class CXmlTreeIcons;

// A child view of the main dialog: its dialog class, the member that holds it
// (lower-cased first letter, without the trailing "_") and whether it is a
// class dialog (else an array or map dialog).
struct MainDialogChildView {
    zqString className;
    zqString member;
    bool classDialog = false;
};

class CMainDialogWriter {
public:
    // names: the generator of the family, after SetProject (its root class is
    // the dialog's root); the texts go to header and source.
    CMainDialogWriter(const CDllBaseGenerator& names, const zqString& classPrefix, bool com, CCodeEmitter& header,
                      CCodeEmitter& source);

    void WriteHeader();
    void WriteSource();

    // The dialogs the run wrote for the visited class, class dialog first.
    std::vector<MainDialogChildView> DialogsOf(const MainDialogClassVisit& visit) const;
    // The dialogs the run wrote for a class whose dialogs it writes.
    std::vector<MainDialogChildView> DialogsOfClass(CXmlClassInfo* element) const;

private:
    // Header sections, in file order.
    void WriteHeaderComment();
    void WriteIncludeGuard();
    void WriteHeaderIncludes();
    void WriteDialogForwardDeclarations();
    void WriteClassForwardDeclarations();
    void WriteClassForwardDeclaration(CXmlClassInfo* classElement);
    void WriteClassHead();
    void WriteConstructorDeclaration();
    void WriteDestructorDeclaration();
    void WriteTreeCallbackDeclarations();
    void WriteDialogData();
    void WriteViewIndexMembers();
    void WriteDialogPointerMembers();
    void WriteSetGetDataDeclarations();
    void WriteInsertItemDeclarations();
    void WriteItemNodeOperationDeclarations();
    void WriteReplaceMapKeyDeclarations();
    void WriteOverrides();
    void WriteMessageMapDeclarations();
    void WriteDataMembers();
    void WriteBuildNodeDeclarations();
    void WriteGetItemDeclarations();
    void WriteProtectedMemberDeclarations();
    void WriteClassEnd();
    void WriteIncludeGuardEnd();

    // Source sections, in file order.
    void WriteSourceHead();
    void WriteSourceIncludes();
    void WriteDialogBanner();
    void WriteConstructor();
    void WriteDestructor();
    void WriteMessageMap();
    void WriteOnInitDialog();
    // The start of OnInitDialog that drops what a run before left.
    void WriteRunReset();
    void WriteDialogCreation();
    void WriteChildViewSetup();
    void WriteInitializeTree();
    void WriteStoreNodeData();
    void WriteOnOK();
    void WriteOnTreeNodeSelection();
    void WriteSelectionCases(const MainDialogClassVisit& visit);
    void WriteComSelectionCase(const MainDialogClassVisit& visit, const MainDialogChildView& dialog,
                               const zqString& caseId, const zqString& container, const zqString& item);
    void WriteSetGetData();
    void WriteBuildNodes();
    void WriteGridNodeBuilder(const MainDialogClassVisit& visit);
    void WriteItemNodeBuilder(const MainDialogClassVisit& visit,
                              const std::vector<const MainDialogClassVisit*>& children);
    void WriteArrayNodeBuilder(const MainDialogClassVisit& visit);
    void WriteMapNodeBuilder(const MainDialogClassVisit& visit);
    void WriteComMapNodeBuilder(const MainDialogClassVisit& visit);
    // The lines of an item builder that insert an array or map item's node;
    // the result is the record line that keeps its index or key.
    zqString WriteArrayItemInsertion();
    zqString WriteMapItemInsertion(const MainDialogClassVisit& visit);
    // The local that holds a nested object in a COM item builder, apart from
    // the builder's object parameter.
    zqString ChildObjectName(const zqString& parentObject, const zqString& stem) const;
    void WriteGetItems();
    void WriteItemAccessor(const MainDialogClassVisit& visit);
    void WriteContainerAccessor();
    void WriteComItemAccessor(const MainDialogClassVisit& visit);
    void WriteComContainerAccessor();
    void WriteGetNodeInfo();
    void WriteOnSize();
    void WriteArrayMenuHandlers();
    void WriteEmptyMenuHandler(const wchar_t* handler);
    enum class MapMenuCase { CreateFromMap, RemoveItem, CreateFromItem };
    void WriteMapMenuHandler(const wchar_t* handler, MapMenuCase form);
    void WriteMapMenuCase(const MainDialogClassVisit& visit, const CMapKey& key, MapMenuCase form);
    void WriteDeleteNode();
    void WriteUpdateNodeImages();
    void WriteTreeNodeCallbacks();
    void WriteInsertItemOperations();
    // The operation a container dialog calls to insert an item of the
    // visit's container.
    zqString InsertItemOperation(const MainDialogClassVisit& visit) const;
    // For the operation the shared container dialog of the visit's class
    // calls: the container class id and operation of every other container
    // of elements that take the class's definition.
    std::vector<std::pair<zqString, zqString>> InsertItemRoutes(const MainDialogClassVisit& visit,
                                                                const std::vector<MainDialogClassVisit>& visits) const;
    // The switch that hands the item to the route of the container node
    // parentItem; nothing without routes.
    void WriteInsertItemRouting(const std::vector<std::pair<zqString, zqString>>& routes, const zqString& lastArgument);
    void WriteDeleteArrayItemNode();
    void WriteSelectArrayItemNode();
    void WriteDeleteMapItemNode();
    void WriteSelectMapItemNode();
    void WriteReplaceMapKeyOperations();

    // Names of a visited class shared by the per-class sections.
    // <Q>: "_" + each enclosing definition class, containers with Name + suffix + "_".
    zqString ParentPath(const MainDialogClassVisit& visit) const;
    // Whether the run wrote an array or map dialog for the visit's
    // definition, the dialog that calls the insert operation.
    bool HasContainerDialog(const MainDialogClassVisit& visit) const;
    // A map edited in list form: a map dialog, map item nodes, key renames.
    bool HasMapItems(const MainDialogClassVisit& visit) const;
    // The parameter of a node builder holding the object, spelled apart from
    // keywords and the builder's fixed parameters.
    zqString ObjectParameterName(const zqString& name) const;
    // How a node builder or an insert operation takes an object of the
    // class: by reference, or (COM) through its interface.
    zqString ObjectType(const zqString& className) const;
    // The root's configuration class and the parameter SetData takes.
    zqString RootParameterName() const;

    // <M>, <P>, <R>, <r> (the root member's stem) and the SetData parameter.
    void SetCommonNames(CCodeEmitter& out) const;
    // Each dialog the run wrote, in walk order, a class dialog before its container dialog.
    void ForEachDialog(const std::function<void(const MainDialogChildView&)>& write) const;
    // A line written once per section: the declarations of two elements that
    // share a definition and a path are one member.
    void DeclareOnce(std::set<zqString>& written, const zqString& line);

    // False only for the root class while the tree hides its node.
    bool HasTreeNode(CXmlClassInfo* classElement) const;
    // The image of one icon file of the library; IDI_EMPTY for none or an
    // unknown file.
    zqString MakeIconExpression(const zqString& fileName) const;
    // The record of a new node, stored under item, and its collapsed images.
    void WriteNodeRecord(const zqString& item, const zqString& classId, CXmlTreeIcons* icons,
                         const zqString& extraLine, bool blankBeforeComma);

    // The map object of a map class in a menu handler, from selNode (the
    // map's node, or one of its item nodes).
    zqString MakeMapExpression(const MainDialogClassVisit& visit, bool fromItemNode) const;

    // The tree style lists; "0" for an empty one.
    zqString MakeRemovedTreeStyles() const;
    zqString MakeAddedTreeStyles() const;
    int InitialWidth() const;
    int InitialHeight() const;

    const CDllBaseGenerator& names_;
    const zqString prefix_;
    // The ATL family: the root is a COM object, data is reached through the
    // classes' interfaces (get_ properties, GetItem, FindItem with BSTR keys)
    // and every interface pointer handed out is released.
    const bool com_;
    CXmlProject* project_;
    CXmlClassInfo* rootClass_;
    CCodeEmitter& header_;
    CCodeEmitter& source_;
};
