// Where the generation dialog gets the manager of each target for one run.
// The dialog only drives a manager (listener, Generate, post steps); which
// manager that is stays behind this seam, so that a test can put recording
// managers in place of the real ones.
#pragma once

#include "model/zqString.h"

#include <memory>

class CXmlProject;
class IGeneratorListener;

// The targets in the order a run takes them.
enum class enGenerationTarget { Cpp, Atl, CSharp };

// One target's manager, made for one run and destroyed after it.
class IGenerationManager {
public:
    virtual ~IGenerationManager() = default;

    // Not owned; every step of the run and of the post steps goes to it.
    virtual void SetListener(IGeneratorListener* listener) = 0;
    virtual bool Generate(const zqString& startupDirectory, CXmlProject* project) = 0;
    // The post steps after a successful Generate; a target without a test
    // project does nothing in StartTestProject.
    virtual void RunBuildScript() = 0;
    virtual void StartTestProject() = 0;
};

class IGenerationManagerFactory {
public:
    virtual ~IGenerationManagerFactory() = default;
    virtual std::unique_ptr<IGenerationManager> CreateManager(enGenerationTarget target) = 0;
};

// The installed factory: the real managers, with the platform's launcher,
// unless a test installed its own.
IGenerationManagerFactory& GetGenerationManagerFactory();
// Installs a replacement (not owned) and returns the one it replaces; null
// brings back the real managers.
IGenerationManagerFactory* SetGenerationManagerFactory(IGenerationManagerFactory* factory);
