#include "generation/atl/AtlGenerationManager.h"

#include "generation/CodeEmitter.h"
#include "model/ClassCardinality.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

// The registry scripts of the coclasses and collections, the main dialog
// wrapper's script and project\ProjectConfigAtl.cpp (module, object map and
// DLL exports). None carries the stamp: all are rewritten on every run.

namespace {

// A coclass of the generated DLL: its name in the IDL (CLSID_<coclass>) and
// the C++ class that implements it.
struct Coclass {
    zqString coclass;
    zqString className;
};

// The coclasses of the class tree below classElement in the order of the
// object map: each class, then its collection, then its nested classes.
std::vector<Coclass> CollectCoclasses(const CAtlGenerationManager& manager, CXmlClassInfo* classElement)
{
    std::vector<Coclass> coclasses;
    CDllBaseGenerator::WalkGeneratedClasses(
        classElement, {}, [&](CXmlClassInfo* c, const std::vector<CXmlClassInfo*>&) {
            const zqString name = c->GetName();
            coclasses.push_back({name, manager.MakeClassName(name)});
            const zqString suffix = manager.MakeCardinalitySuffix(c);
            if (!suffix.IsEmpty())
                coclasses.push_back({name + suffix, manager.MakeClassName(name + suffix)});
        });
    return coclasses;
}

} // namespace

void CAtlGenerationManager::GenerateClassRegistryScripts(CXmlClassInfo* classElement)
{
    const zqString prefix = GetClassPrefix();
    WalkGeneratedClasses(classElement, {}, [&](CXmlClassInfo* c, const std::vector<CXmlClassInfo*>&) {
        // The class's interface and coclass, then, for an array or a map,
        // the collection's interface and coclass.
        std::vector<GuidField> fields;
        AppendClassGuidFields(c, fields);
        const zqString name = c->GetName();
        WriteRegistryScript(prefix + L"." + name, name, EnsureGuid(fields[1]));
        if (fields.size() == 4) {
            const zqString collection = name + MakeCardinalitySuffix(c);
            WriteRegistryScript(prefix + L"." + collection, collection, EnsureGuid(fields[3]));
        }
    });
}

void CAtlGenerationManager::GenerateMainDialogRegistryScript()
{
    // The main dialog's coclass is the last GUID field of the run.
    WriteRegistryScript(GetClassPrefix() + L"." + MainDialogCoclassName, MainDialogCoclassName, EnsureGuid(CollectGuidFields().back()));
}

void CAtlGenerationManager::WriteRegistryScript(const zqString& progId, const zqString& name, const zqString& guid)
{
    CCodeEmitter out;
    out.Set({{L"ProgID", progId}, {L"Name", name}, {L"Guid", guid}, {L"TypeLib", EnsureTypeLibraryGuid()}});
    out.Lines(LR"(
HKCR
{
    $ProgID$.1 = s '$Name$ Class'
    {
        CLSID = s '{$Guid$}'
    }
    $ProgID$ = s '$Name$ Class'
    {
        CLSID = s '{$Guid$}'
        CurVer = s '$ProgID$.1'
    }
    NoRemove CLSID
    {
        ForceRemove {$Guid$} = s '$Name$ Class'
        {
            ProgID = s '$ProgID$.1'
            VersionIndependentProgID = s '$ProgID$'
            ForceRemove 'Programmable'
            InprocServer32 = s '%MODULE%'
            {
                val ThreadingModel = s 'Apartment'
            }
            'TypeLib' = s '{$TypeLib$}'
        }
    }
}
)");
    WriteGeneratedFile(MakeProjectFolder() + L"project\\" + name + L".rgs", out.Text(), false);
}

void CAtlGenerationManager::AppendObjectMapEntries(CXmlClassInfo* classElement, CCodeEmitter& text)
{
    for (const Coclass& c : CollectCoclasses(*this, classElement))
        text.Line(L"    OBJECT_ENTRY(CLSID_$Coclass$, $Class$)", {{L"Coclass", c.coclass}, {L"Class", c.className}});
}

void CAtlGenerationManager::GenerateDllEntryFile()
{
    // The main dialog's wrapper class exists only in a run with the user
    // interface, and so do its header and its registry script. The header of
    // every class the map names comes in, so that the map compiles whether
    // or not the wrapper's header brings them.
    const bool withMainDialog = atlSettings_->GetGenerateGui();
    CXmlClassInfo* root = project_->GetRootClass();
    CCodeEmitter out;
    out.Set({{L"P", GetClassPrefix()}, {L"PU", UpperCase(GetClassPrefix())}});
    out.Lines(LR"(
// ProjectConfigAtl.cpp : Implementation of DLL Exports.

// Note: Proxy/Stub Information
//      To build a separate proxy/stub DLL, 
//      run nmake -f ProjectConfigAtlps.mk in the project directory.

#include "stdafx.h"
#include "resource.h"
#include <initguid.h>
#include "ProjectConfigAtl.h"
#include "ProjectConfigAtl_i.c"
)");
    if (withMainDialog)
        out.Line(L"#include \"$P$MainDialog.h\"");
    for (const Coclass& c : CollectCoclasses(*this, root))
        out.Line(L"#include \"$Class$.h\"", {{L"Class", c.className}});
    out.Lines(LR"(

CComModule _Module;

BEGIN_OBJECT_MAP(ObjectMap)
)");
    if (withMainDialog)
        out.Line(L"    OBJECT_ENTRY(CLSID_MainDialog, $P$MainDialog)");
    AppendObjectMapEntries(root, out);
    out.Lines(LR"(
END_OBJECT_MAP()
class CProjectConfigAtlApp : public CWinApp
{
public:

// Overrides
    // ClassWizard generated virtual function overrides
    //{{AFX_VIRTUAL(CProjectConfigAtlApp)
    public:
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    //}}AFX_VIRTUAL

    //{{AFX_MSG(CProjectConfigAtlApp)
        // NOTE - the ClassWizard will add and remove member functions here.
        //    DO NOT EDIT what you see in these blocks of generated code !
    //}}AFX_MSG
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProjectConfigAtlApp, CWinApp)
//{{AFX_MSG_MAP(CProjectConfigAtlApp)
    // NOTE - the ClassWizard will add and remove mapping macros here.
        //    DO NOT EDIT what you see in these blocks of generated code!
//}}AFX_MSG_MAP
END_MESSAGE_MAP()

CProjectConfigAtlApp theApp;

BOOL CProjectConfigAtlApp::InitInstance()
{
    _Module.Init(ObjectMap, m_hInstance, &LIBID_$PU$Lib);
    return CWinApp::InitInstance();
}

int CProjectConfigAtlApp::ExitInstance()
{
    _Module.Term();
    return CWinApp::ExitInstance();
}

/////////////////////////////////////////////////////////////////////////////
// Used to determine whether the DLL can be unloaded by OLE

STDAPI DllCanUnloadNow(void)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return (AfxDllCanUnloadNow()==S_OK && _Module.GetLockCount()==0) ? S_OK : S_FALSE;
}

/////////////////////////////////////////////////////////////////////////////
// Returns a class factory to create an object of the requested type

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv)
{
    return _Module.GetClassObject(rclsid, riid, ppv);
}

/////////////////////////////////////////////////////////////////////////////
// DllRegisterServer - Adds entries to the system registry

STDAPI DllRegisterServer(void)
{
    // registers object, typelib and all interfaces in typelib
    return _Module.RegisterServer(TRUE);
}

/////////////////////////////////////////////////////////////////////////////
// DllUnregisterServer - Removes entries from the system registry

STDAPI DllUnregisterServer(void)
{
    return _Module.UnregisterServer(TRUE);
}

)");
    WriteGeneratedFile(MakeProjectFolder() + L"project\\ProjectConfigAtl.cpp", out.Text(), false);
}
