#include "generation/GenerationChecks.h"

#include "model/ClassCardinality.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"
#include "platform/Path.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool IsAsciiLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

CXmlClassInfo* AsClassElement(CXmlBaseElement* element)
{
    if (!element || element->GetDataType() != enDataType_Class)
        return nullptr;
    return dynamic_cast<CXmlClassInfo*>(element);
}

// The direct member a map class's MapSortKey names; null when there is none.
CXmlBaseElement* FindMapKeyMember(CXmlClassInfo* mapClass)
{
    zqString key = mapClass->GetCardinality()->GetMapSortKey();
    return key.IsEmpty() ? nullptr : mapClass->FindElementByName(key, 0, false);
}

// Whether target is a class the class walks skip: one that inherits a
// definition, or one nested in such a class.
bool IsInheritingOrInsideOne(const CXmlClassInfo* owner, const CXmlClassInfo* target, bool insideInheriting)
{
    insideInheriting = insideInheriting || owner->GetDefinitionInheritance();
    if (owner == target)
        return insideInheriting;
    for (const auto& [key, element] : *owner->GetMemberList()) {
        if (const CXmlClassInfo* nested = AsClassElement(element);
            nested && IsInheritingOrInsideOne(nested, target, insideInheriting))
            return true;
    }
    return false;
}

class CClassTreeCheck {
public:
    CClassTreeCheck(CXmlClassInfo* root, const std::function<void(const zqString&)>& reportError)
        : root_(root), reportError_(reportError)
    {
    }

    bool Run()
    {
        if (root_)
            CheckClass(root_);
        return ok_;
    }

private:
    void Refuse(const zqString& text)
    {
        ok_ = false;
        if (reportError_)
            reportError_(text);
    }

    void CheckName(CXmlBaseElement* element)
    {
        if (!IsCIdentifier(element->GetName()))
            Refuse(FormatZq(L"Name \"%s\" of element %s is not a C identifier.", element->GetName(), element->GetId()));
    }

    void CheckInheritance(CXmlClassInfo* classElement)
    {
        CXmlClassInfo* definition = ::GetDefinitionClass(root_, classElement);
        if (!definition) {
            Refuse(FormatZq(L"Class %s inherits its definition from \"%s\", which names no class.",
                            classElement->GetName(), classElement->GetInheritClassId()));
        } else if (IsInheritingOrInsideOne(root_, definition, false)) {
            // The class walks skip such a class, so the code naming it would not build.
            Refuse(FormatZq(L"Class %s inherits its definition from %s, which is not generated: it or a class "
                            L"around it inherits a definition itself.",
                            classElement->GetName(), definition->GetName()));
        }
    }

    void CheckMapKey(CXmlClassInfo* classElement)
    {
        CXmlBaseElement* key = FindMapKeyMember(classElement);
        if (!key || key->GetDataType() == enDataType_Class) {
            Refuse(FormatZq(L"Map class %s: sort key \"%s\" names no direct member that is not a class.",
                            classElement->GetName(), classElement->GetCardinality()->GetMapSortKey()));
        }
    }

    void CheckClass(CXmlClassInfo* classElement)
    {
        CheckName(classElement);
        if (classElement->GetDefinitionInheritance())
            CheckInheritance(classElement);
        else if (classElement->GetCardinality()->GetCardinality() == enCardinality_Map)
            CheckMapKey(classElement);

        for (const auto& [key, element] : *classElement->GetMemberList()) {
            if (!element)
                continue;
            if (CXmlClassInfo* nested = AsClassElement(element))
                CheckClass(nested);
            else
                CheckName(element);
        }
    }

    CXmlClassInfo* root_;
    const std::function<void(const zqString&)>& reportError_;
    bool ok_ = true;
};

} // namespace

bool IsCIdentifier(const zqString& text)
{
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        wchar_t c = text[i];
        bool ok = IsAsciiLetter(c) || c == L'_' || (i > 0 && c >= L'0' && c <= L'9');
        if (!ok)
            return false;
    }
    return true;
}

bool IsQuotablePath(const zqString& path)
{
    return path.FindOneOf(L"\"\r\n") < 0;
}

bool CreateGenerationFolder(const zqString& path)
{
    fs::path folder = pellacor::ToDiskPath(path);
    std::error_code ec;
    fs::create_directory(folder, ec);
    return fs::is_directory(folder, ec);
}

bool CheckClassTree(CXmlProject* project, const std::function<void(const zqString&)>& reportError)
{
    if (!project)
        return true;
    return CClassTreeCheck(project->GetRootClass(), reportError).Run();
}
