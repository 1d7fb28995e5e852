/*
 * Serializes the generator's project settings for each target and turns their numeric codes into
 * display text. CXmlProjectSettings holds a C++, an ATL and a C# target and writes them as three
 * child elements in that order. The C++ and ATL targets share CXmlProjectSettings_Dll's reader and
 * writer. That shared code asks the target for its element name and lets it write and read its own
 * fields through the AppendTargetFields and ReadTargetFields hooks. Every target carries a
 * CXmlProjectPostGen child that says what happens after generation.
 */
#include "model/ProjectSettings.h"

namespace {

zqString CodeText(int code, std::initializer_list<const wchar_t*> texts)
{
    // A negative or too-large code gives empty text instead of reading past the list. Example:
    // GetConfigurationStr(2) gives "Release", and GetConfigurationStr(9) gives empty text.
    if (code < 0 || code >= static_cast<int>(texts.size()))
        return zqString();
    return zqString(texts.begin()[code]);
}

} // namespace

zqString GetGeneratorActionStr(int code)
{
    // Each text's position in the list is the code it stands for, so inserting a text shifts the
    // meaning of every later code.
    return CodeText(code, {L"Do not generate", L"Generate only", L"Generate code and open project",
                           L"Generate and compile project"});
}

zqString GetConfigurationStr(int code)
{
    return CodeText(code, {L"All", L"Debug", L"Release", L"Release Min Dependency", L"Release Min Size",
                           L"Debug Unicode", L"Release Unicode", L"Release Unicode Min Dependency",
                           L"Release Unicode Min Size"});
}

zqString GetTestProjectActionStr(int code)
{
    return CodeText(code, {L"Do not generate", L"Generate only",
                           L"Generate and open project (Only debug is currently supported)"});
}

zqString GetProjectSettingsCppNodeName() { return L"ProjectSettings_Cpp"; }
zqString GetProjectSettingsAtlNodeName() { return L"ProjectSettings_Atl"; }
zqString GetProjectSettingsCSharpNodeName() { return L"ProjectSettings_CSharp"; }
zqString GetProjectPostGenNodeName() { return L"ProjectPostGen"; }
zqString GetProjectSettingsNodeName() { return L"ProjectSettings"; }

// ---------------------------------------------------------------------------

CXmlProjectPostGen::CXmlProjectPostGen() { SetDefaults(); }

void CXmlProjectPostGen::SetDefaults()
{
    // By default the project is generated and compiled for all configurations, with no test
    // project.
    generatorActionId_ = enGeneratorAction_GenerateAndCompile;
    configurationId_ = enConfiguration_All;
    testProjectActionId_ = enTestProjectAction_DoNotGenerate;
}

bool CXmlProjectPostGen::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetProjectPostGenNodeName());
    AppendToParent(document, parent, element);
    AppendMemberNode(L"GeneratorActionId", generatorActionId_, element, document);
    AppendMemberNode(L"ConfigurationId", configurationId_, element, document);
    AppendMemberNode(L"TestProjectActionId", testProjectActionId_, element, document);
    return true;
}

bool CXmlProjectPostGen::BuildFromXml(XmlNode node)
{
    Clear();
    ExtractMemberNode(node, L"GeneratorActionId", generatorActionId_);
    ExtractMemberNode(node, L"ConfigurationId", configurationId_);
    ExtractMemberNode(node, L"TestProjectActionId", testProjectActionId_);
    return true;
}

// ---------------------------------------------------------------------------

void CXmlProjectSettings_Dll::Clear()
{
    // Only the four strings are emptied here; flags and the resources offset are left for
    // SetDefaults to set.
    postBuildPath_.Empty();
    generationPath_.Empty();
    classPrefix_.Empty();
    dllFileNamePrefix_.Empty();
}

void CXmlProjectSettings_Dll::SetDefaults()
{
    // SetDefaults leaves postBuildPath_ and the DLL file name prefix alone and sets the resources
    // offset to 10000.
    generationPath_.Empty();
    classPrefix_.Empty();
    resourcesOffset_ = 10000;
    enabled_ = false;
    deleteExistingFiles_ = false;
    generateGui_ = false;
    generateTestProject_ = false;
}

bool CXmlProjectSettings_Dll::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    // The element name comes from the virtual hook, so the C++ and ATL targets share this writer.
    XmlNode element = document.CreateElement(GetTargetNodeName());
    AppendToParent(document, parent, element);
    AppendMemberNode(L"GenerationPath", generationPath_, element, document);
    AppendMemberNode(L"ClassPrefix", classPrefix_, element, document);
    AppendMemberNode(L"GenerateTestProject", generateTestProject_, element, document);
    AppendMemberNode(L"DeleteExistingFiles", deleteExistingFiles_, element, document);
    AppendMemberNode(L"GenerateGui", generateGui_, element, document);
    AppendMemberNode(L"Enabled", enabled_, element, document);
    AppendMemberNode(L"PostBuildPath", postBuildPath_, element, document);
    AppendMemberNode(L"ResourcesOffset", resourcesOffset_, element, document);
    // A target's own fields go between ResourcesOffset and DllFileNamePrefix, and the reader calls
    // ReadTargetFields at the same point.
    AppendTargetFields(document, element);
    AppendMemberNode(L"DllFileNamePrefix", dllFileNamePrefix_, element, document);
    // The post-generation settings are nested as a child element of this target.
    projectPostGen_.AppendToDOMDocument(document, element);
    return true;
}

bool CXmlProjectSettings_Dll::BuildFromXml(XmlNode node)
{
    // Clear runs first, not SetDefaults, so the reads start from emptied strings but from whatever
    // flags and offset the object already held.
    Clear();
    ExtractMemberNode(node, L"GenerationPath", generationPath_);
    ExtractMemberNode(node, L"ClassPrefix", classPrefix_);
    ExtractMemberNode(node, L"GenerateTestProject", generateTestProject_);
    ExtractMemberNode(node, L"DeleteExistingFiles", deleteExistingFiles_);
    ExtractMemberNode(node, L"GenerateGui", generateGui_);
    ExtractMemberNode(node, L"Enabled", enabled_);
    ExtractMemberNode(node, L"PostBuildPath", postBuildPath_);
    ExtractMemberNode(node, L"ResourcesOffset", resourcesOffset_);
    ReadTargetFields(node);
    ExtractMemberNode(node, L"DllFileNamePrefix", dllFileNamePrefix_);
    ExtractMemberNode(node, GetProjectPostGenNodeName(), projectPostGen_);
    return true;
}

// ---------------------------------------------------------------------------

CXmlProjectSettings_Cpp::CXmlProjectSettings_Cpp() { SetDefaults(); }

zqString CXmlProjectSettings_Cpp::GetTargetNodeName() const { return GetProjectSettingsCppNodeName(); }

// ---------------------------------------------------------------------------

CXmlProjectSettings_Atl::CXmlProjectSettings_Atl() { SetDefaults(); }

zqString CXmlProjectSettings_Atl::GetTargetNodeName() const { return GetProjectSettingsAtlNodeName(); }

void CXmlProjectSettings_Atl::Clear()
{
    // The base strings are cleared first, then the GUIDs; the type library name is not cleared
    // here, so CXmlProjectSettings::Clear empties it separately.
    CXmlProjectSettings_Dll::Clear();
    typeLibraryGuid_.Empty();
    mainDialogClassGuid_.Empty();
    mainDialogInterfaceGuid_.Empty();
}

void CXmlProjectSettings_Atl::SetDefaults()
{
    CXmlProjectSettings_Dll::SetDefaults();
    // ATL targets default to an empty DLL file name prefix.
    SetDllFileNamePrefix(zqString());
}

void CXmlProjectSettings_Atl::AppendTargetFields(XmlDocument& document, XmlNode element)
{
    AppendMemberNode(L"TypeLibraryName", typeLibraryName_, element, document);
    AppendMemberNode(L"TypeLibraryGuid", typeLibraryGuid_, element, document);
    AppendMemberNode(L"MainDialogClassGuid", mainDialogClassGuid_, element, document);
    AppendMemberNode(L"MainDialogInterfaceGuid", mainDialogInterfaceGuid_, element, document);
}

void CXmlProjectSettings_Atl::ReadTargetFields(XmlNode node)
{
    ExtractMemberNode(node, L"TypeLibraryName", typeLibraryName_);
    ExtractMemberNode(node, L"TypeLibraryGuid", typeLibraryGuid_);
    ExtractMemberNode(node, L"MainDialogClassGuid", mainDialogClassGuid_);
    // Older files hold the interface GUID under a name with a trailing
    // underscore; the writer has always used the plain name.
    if (!ExtractMemberNode(node, L"MainDialogInterfaceGuid", mainDialogInterfaceGuid_))
        ExtractMemberNode(node, L"MainDialogInterfaceGuid_", mainDialogInterfaceGuid_);
}

// ---------------------------------------------------------------------------

bool CXmlProjectSettings_CSharp::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    // The C# target writes only these three fields plus its post-generation child, without the
    // resources offset or target hooks.
    XmlNode element = document.CreateElement(GetProjectSettingsCSharpNodeName());
    AppendToParent(document, parent, element);
    AppendMemberNode(L"GenerationPath", generationPath_, element, document);
    AppendMemberNode(L"ClassPrefix", classPrefix_, element, document);
    AppendMemberNode(L"Enabled", enabled_, element, document);
    projectPostGen_.AppendToDOMDocument(document, element);
    return true;
}

bool CXmlProjectSettings_CSharp::BuildFromXml(XmlNode node)
{
    Clear();
    ExtractMemberNode(node, L"GenerationPath", generationPath_);
    ExtractMemberNode(node, L"ClassPrefix", classPrefix_);
    ExtractMemberNode(node, L"Enabled", enabled_);
    ExtractMemberNode(node, GetProjectPostGenNodeName(), projectPostGen_);
    return true;
}

// ---------------------------------------------------------------------------

void CXmlProjectSettings::Clear()
{
    // The targets' own Clear methods leave the post-generation settings alone, so the C++ and ATL
    // ones are reset to defaults here.
    cpp_.Clear();
    atl_.Clear();
    cSharp_.Clear();
    cpp_.GetProjectPostGen()->SetDefaults();
    atl_.GetProjectPostGen()->SetDefaults();
    atl_.SetTypeLibraryName(zqString());
    // The C# target is replaced by a freshly constructed one, so it ends with whatever its
    // constructor sets.
    cSharp_ = CXmlProjectSettings_CSharp();
}

void CXmlProjectSettings::SetDefaults()
{
    cpp_.SetDefaults();
    atl_.SetDefaults();
    cSharp_.SetDefaults();
}

void CXmlProjectSettings::ResetToConstructionValues()
{
    // SetDefaults runs last, so its values win wherever both it and Clear set the same field.
    Clear();
    SetDefaults();
}

bool CXmlProjectSettings::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetProjectSettingsNodeName());
    AppendToParent(document, parent, element);
    // The children are always written in the order C++, ATL, C#; the reader looks each one up by
    // its element name.
    cpp_.AppendToDOMDocument(document, element);
    atl_.AppendToDOMDocument(document, element);
    cSharp_.AppendToDOMDocument(document, element);
    return true;
}

bool CXmlProjectSettings::BuildFromXml(XmlNode node)
{
    // Every target is cleared before reading.
    Clear();
    ExtractMemberNode(node, GetProjectSettingsCppNodeName(), cpp_);
    ExtractMemberNode(node, GetProjectSettingsAtlNodeName(), atl_);
    ExtractMemberNode(node, GetProjectSettingsCSharpNodeName(), cSharp_);
    return true;
}
