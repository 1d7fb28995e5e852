// The whole project: the settings of the three targets, the class tree under
// one root class, the icon library and the main dialog description. The only
// element saved to and loaded from a file.
#pragma once

#include "model/MainDialog.h"
#include "model/ProjectIcons.h"
#include "model/ProjectSettings.h"
#include "model/XmlBaseElement.h"
#include "model/XmlClassInfo.h"
#include "model/zqString.h"

class CXmlProject : public CXmlBaseElement {
public:
    // Starts as a cleared project with a root class named "Root".
    CXmlProject();
    CXmlProject(const CXmlProject&) = delete;
    CXmlProject& operator=(const CXmlProject&) = delete;
    ~CXmlProject() override;

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    // Replaces the root class by a new empty one named "Root" (taking one
    // number of the element counter), empties the icon library and the main
    // dialog and puts every setting back to its construction value.
    void Clear() override;
    void SetDefaults() override;
    zqString GetXmlNodeName() override { return L"Project"; }

    CXmlClassInfo* GetRootClass() const { return rootClass_; }
    CXmlProjectSettings* GetProjectSettings() { return &projectSettings_; }
    CXmlProjectIcons* GetProjectIcons() { return &projectIcons_; }
    CXmlMainDialog* GetMainDialog() { return &mainDialog_; }

protected:
    // Refuses a project whose classes nest deeper than MaxClassNesting, on
    // save and on load alike.
    bool CheckSavable() override;
    zqString UnsavableReason() const override;

private:
    CXmlProjectSettings projectSettings_;
    CXmlClassInfo* rootClass_ = nullptr;
    CXmlProjectIcons projectIcons_;
    CXmlMainDialog mainDialog_;
};
