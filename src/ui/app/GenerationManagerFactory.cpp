/*
 * Picks the code-generation manager for a target. The real factory wraps each target's manager in
 * an adapter that implements IGenerationManager. A factory installed through
 * SetGenerationManagerFactory replaces the real one for every caller of
 * GetGenerationManagerFactory until it is set back.
 */
#include "ui/app/GenerationManagerFactory.h"

#include "generation/atl/AtlGenerationManager.h"
#include "generation/cpp/CppGenerationManager.h"
#include "generation/csharp/CSharpGenerationManager.h"

namespace {

// Holds the manager by value and forwards each call to it; the requires expression makes
// StartTestProject do nothing for a manager that lacks that member.
template <typename Manager>
class CTargetManager : public IGenerationManager {
public:
    void SetListener(IGeneratorListener* listener) override { manager_.SetListener(listener); }
    bool Generate(const zqString& startupDirectory, CXmlProject* project) override
    {
        return manager_.Generate(startupDirectory, project);
    }
    void RunBuildScript() override { manager_.RunBuildScript(); }
    void StartTestProject() override
    {
        // The C# target has no test project.
        if constexpr (requires(Manager& m) { m.StartTestProject(); })
            manager_.StartTestProject();
    }

private:
    Manager manager_;
};

class CRealManagerFactory : public IGenerationManagerFactory {
public:
    std::unique_ptr<IGenerationManager> CreateManager(enGenerationTarget target) override
    {
        switch (target) {
        case enGenerationTarget::Cpp: return std::make_unique<CTargetManager<CCppGenerationManager>>();
        case enGenerationTarget::Atl: return std::make_unique<CTargetManager<CAtlGenerationManager>>();
        case enGenerationTarget::CSharp: return std::make_unique<CTargetManager<CCSharpGenerationManager>>();
        }
        // Reached only for a value outside the three targets; callers then get null.
        return nullptr;
    }
};

IGenerationManagerFactory* installedFactory = nullptr;

}  // namespace

IGenerationManagerFactory& GetGenerationManagerFactory()
{
    // Built on first use and kept for the rest of the program.
    static CRealManagerFactory realManagers;
    return installedFactory ? *installedFactory : realManagers;
}

// Returns the factory it replaces so the caller can restore it; null brings back the real
// managers. Only the pointer is kept, so the installed factory has to outlive its use.
IGenerationManagerFactory* SetGenerationManagerFactory(IGenerationManagerFactory* factory)
{
    IGenerationManagerFactory* previous = installedFactory;
    installedFactory = factory;
    return previous;
}
