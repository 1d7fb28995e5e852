// The resource files of the generated DLL's user interface: the resource-id
// header include\<P>Resource.h (shared in form with the MFC target's),
// project\TreeIcons.h and project\TreeIcons.rc (the tree icons and the main
// dialog icon), and project\registry.rc (the registry scripts of the main
// dialog wrapper and of every class and collection). Runs once per run with
// GenerateGui, on the root class.
#pragma once

#include "generation/ResourceIdWriter.h"
#include "generation/atl/AtlBaseGenerator.h"

class CAtlResourceGenerator : public CAtlBaseGenerator {
public:
    CAtlResourceGenerator() = default;
    ~CAtlResourceGenerator() override = default;

    // Writes the resource header (unchanged-file check on, registered), then
    // TreeIcons.h, TreeIcons.rc and registry.rc (always rewritten, not
    // registered). Needs SetProject and SetClass(root class, {}) first. Write
    // failures are not reported.
    virtual void Generate();

    // The texts of the last Generate, as written.
    const zqString& GetResourceText() const { return header_.Text(); }
    const zqString& GetTreeIconHeaderText() const { return treeIconHeader_; }
    const zqString& GetTreeIconScriptText() const { return treeIconScript_; }
    const zqString& GetRegistryScriptText() const { return registryScript_; }

    // Sections of the resource header, in the file's order, then the files
    // after it.
    virtual void AppendHeaderComment();
    virtual void AppendIncludeGuard();
    virtual void AppendGlobalControlIds();
    virtual void AppendClassIds(CXmlClassInfo* classElement, zqString path, int& dialogNumber);
    virtual void AppendIncludeGuardEnd();
    virtual void GenerateTreeIconsHeader();
    virtual void GenerateTreeIconsResource();
    // mainDialog: whether the run writes the main dialog's COM wrapper and
    // so its script.
    void GenerateRegistryResource(bool mainDialog = true);
    // The registry lines of classElement and its nested classes; a class
    // inheriting a definition has no coclass and no script.
    void AppendClassRegistryEntries(CXmlClassInfo* classElement, CCodeEmitter& out);

private:
    zqString ProjectSubfolder() const;

    CResourceIdWriter header_{*this, false};
    zqString treeIconHeader_;
    zqString treeIconScript_;
    zqString registryScript_;
};
