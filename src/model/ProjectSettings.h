// Settings of the three generation targets (C++ MFC DLL, ATL COM DLL, C#) and
// the post-generation choices of each, stored as "ProjectSettings".
#pragma once

#include "model/XmlSerializable.h"

enum enGeneratorAction {
    enGeneratorAction_DoNotGenerate = 0,
    enGeneratorAction_GenerateOnly = 1,
    enGeneratorAction_GenerateAndOpen = 2,
    enGeneratorAction_GenerateAndCompile = 3,
};

enum enConfiguration {
    enConfiguration_All = 0,
    enConfiguration_Debug = 1,
    enConfiguration_Release = 2,
    enConfiguration_ReleaseMinDependency = 3,
    enConfiguration_ReleaseMinSize = 4,
    enConfiguration_DebugUnicode = 5,
    enConfiguration_ReleaseUnicode = 6,
    enConfiguration_ReleaseUnicodeMinDependency = 7,
    enConfiguration_ReleaseUnicodeMinSize = 8,
};

enum enTestProjectAction {
    enTestProjectAction_DoNotGenerate = 0,
    enTestProjectAction_GenerateOnly = 1,
    enTestProjectAction_GenerateAndOpen = 2,
};

// Texts with which the generation option panels offer the codes; empty for a
// code outside the set (the file may hold any integer).
zqString GetGeneratorActionStr(int code);
zqString GetConfigurationStr(int code);
zqString GetTestProjectActionStr(int code);

zqString GetProjectSettingsCppNodeName();
zqString GetProjectSettingsAtlNodeName();
zqString GetProjectSettingsCSharpNodeName();
zqString GetProjectPostGenNodeName();
// Also used by the project root to find the element.
zqString GetProjectSettingsNodeName();

class CXmlProjectPostGen : public CXmlSerializable {
public:
    CXmlProjectPostGen();
    ~CXmlProjectPostGen() override = default;

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    void Clear() override {}
    void SetDefaults() override;

    int GetGeneratorActionId() const { return generatorActionId_; }
    void SetGeneratorActionId(int value) { generatorActionId_ = value; }
    int GetConfigurationId() const { return configurationId_; }
    void SetConfigurationId(int value) { configurationId_ = value; }
    int GetTestProjectActionId() const { return testProjectActionId_; }
    void SetTestProjectActionId(int value) { testProjectActionId_ = value; }

private:
    int generatorActionId_ = enGeneratorAction_GenerateAndCompile;
    int configurationId_ = enConfiguration_All;
    int testProjectActionId_ = enTestProjectAction_DoNotGenerate;
};

// What the two DLL targets (C++ and ATL) share: the fields, their accessors,
// resets, writer and reader. Each target names its element and the ATL one adds
// its own fields in the middle of the element.
class CXmlProjectSettings_Dll : public CXmlSerializable {
public:
    ~CXmlProjectSettings_Dll() override = default;

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    // PostBuildPath, GenerationPath, ClassPrefix and DllFileNamePrefix emptied.
    void Clear() override;
    // GenerationPath and ClassPrefix emptied, ResourcesOffset 10000, flags off.
    void SetDefaults() override;

    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    zqString GetGenerationPath() const { return generationPath_; }
    void SetGenerationPath(const zqString& value) { generationPath_ = value; }
    zqString GetClassPrefix() const { return classPrefix_; }
    void SetClassPrefix(const zqString& value) { classPrefix_ = value; }
    zqString GetPostBuildPath() const { return postBuildPath_; }
    void SetPostBuildPath(const zqString& value) { postBuildPath_ = value; }
    zqString GetDllFileNamePrefix() const { return dllFileNamePrefix_; }
    void SetDllFileNamePrefix(const zqString& value) { dllFileNamePrefix_ = value; }
    bool GetGenerateTestProject() const { return generateTestProject_; }
    void SetGenerateTestProject(bool value) { generateTestProject_ = value; }
    bool GetGenerateGui() const { return generateGui_; }
    void SetGenerateGui(bool value) { generateGui_ = value; }
    bool GetDeleteExistingFiles() const { return deleteExistingFiles_; }
    void SetDeleteExistingFiles(bool value) { deleteExistingFiles_ = value; }
    int GetResourcesOffset() const { return resourcesOffset_; }
    void SetResourcesOffset(int value) { resourcesOffset_ = value; }
    CXmlProjectPostGen* GetProjectPostGen() { return &projectPostGen_; }

protected:
    CXmlProjectSettings_Dll() = default;
    CXmlProjectSettings_Dll(const CXmlProjectSettings_Dll&) = default;
    CXmlProjectSettings_Dll& operator=(const CXmlProjectSettings_Dll&) = default;

private:
    virtual zqString GetTargetNodeName() const = 0;
    // The target's own fields, written after ResourcesOffset and before
    // DllFileNamePrefix.
    virtual void AppendTargetFields(XmlDocument& /*document*/, XmlNode /*element*/) {}
    virtual void ReadTargetFields(XmlNode /*node*/) {}

    bool enabled_ = false;
    zqString generationPath_;
    zqString classPrefix_;
    zqString postBuildPath_;
    zqString dllFileNamePrefix_;
    bool generateTestProject_ = false;
    bool generateGui_ = false;
    bool deleteExistingFiles_ = false;
    int resourcesOffset_ = 10000;
    CXmlProjectPostGen projectPostGen_;
};

class CXmlProjectSettings_Cpp : public CXmlProjectSettings_Dll {
public:
    CXmlProjectSettings_Cpp();
    ~CXmlProjectSettings_Cpp() override = default;

private:
    zqString GetTargetNodeName() const override;
};

class CXmlProjectSettings_Atl : public CXmlProjectSettings_Dll {
public:
    CXmlProjectSettings_Atl();
    ~CXmlProjectSettings_Atl() override = default;

    // Also empties the three GUIDs; leaves TypeLibraryName as it is (the
    // settings' own Clear restores it).
    void Clear() override;
    // Also empties DllFileNamePrefix.
    void SetDefaults() override;

    zqString GetTypeLibraryName() const { return typeLibraryName_; }
    void SetTypeLibraryName(const zqString& value) { typeLibraryName_ = value; }
    zqString GetTypeLibraryGuid() const { return typeLibraryGuid_; }
    void SetTypeLibraryGuid(const zqString& value) { typeLibraryGuid_ = value; }
    zqString GetMainDialogClassGuid() const { return mainDialogClassGuid_; }
    void SetMainDialogClassGuid(const zqString& value) { mainDialogClassGuid_ = value; }
    zqString GetMainDialogInterfaceGuid() const { return mainDialogInterfaceGuid_; }
    void SetMainDialogInterfaceGuid(const zqString& value) { mainDialogInterfaceGuid_ = value; }

private:
    zqString GetTargetNodeName() const override;
    void AppendTargetFields(XmlDocument& document, XmlNode element) override;
    void ReadTargetFields(XmlNode node) override;

    zqString typeLibraryName_;
    zqString typeLibraryGuid_;
    zqString mainDialogClassGuid_;
    zqString mainDialogInterfaceGuid_;
};

class CXmlProjectSettings_CSharp : public CXmlSerializable {
public:
    CXmlProjectSettings_CSharp() = default;
    ~CXmlProjectSettings_CSharp() override = default;

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    // Neither resets anything: a read keeps what the element lacks.
    void Clear() override {}
    void SetDefaults() override {}

    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    zqString GetGenerationPath() const { return generationPath_; }
    void SetGenerationPath(const zqString& value) { generationPath_ = value; }
    zqString GetClassPrefix() const { return classPrefix_; }
    void SetClassPrefix(const zqString& value) { classPrefix_ = value; }
    CXmlProjectPostGen* GetProjectPostGen() { return &projectPostGen_; }

private:
    bool enabled_ = false;
    zqString generationPath_;
    zqString classPrefix_;
    CXmlProjectPostGen projectPostGen_;
};

class CXmlProjectSettings : public CXmlSerializable {
public:
    CXmlProjectSettings() = default;
    ~CXmlProjectSettings() override = default;

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    // Clears the three parts and then restores what their own resets leave
    // alone (the C# part, the post-generation choices, TypeLibraryName), so a
    // new or freshly loaded project inherits nothing from the previous one.
    void Clear() override;
    void SetDefaults() override;
    // Every field back to its value after construction.
    void ResetToConstructionValues();

    CXmlProjectSettings_Cpp* GetProjectSettings_Cpp() { return &cpp_; }
    CXmlProjectSettings_Atl* GetProjectSettings_Atl() { return &atl_; }
    CXmlProjectSettings_CSharp* GetProjectSettings_CSharp() { return &cSharp_; }

private:
    CXmlProjectSettings_Cpp cpp_;
    CXmlProjectSettings_Atl atl_;
    CXmlProjectSettings_CSharp cSharp_;
};
