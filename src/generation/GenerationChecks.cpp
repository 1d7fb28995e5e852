/*
 * Checks a project's class tree, texts and file names before generation, and refuses what would
 * give code that does not build, files that overwrite or clash, or data that reads back wrongly.
 * Each check walks from the project's root class, turns its result false on any refusal and, in
 * most checks, passes each line to an optional callback. This lets a caller run every check and
 * gather all the lines. CClassTreeCheck recurses through every class, inheriting ones included,
 * and tests names, inheritance targets, map keys, enumerations and the variables each class would
 * declare. CheckXmlNameClashes and CheckGridClasses skip classes that inherit a definition, and
 * everything below them, as the generators do.
 */
#include "generation/GenerationChecks.h"

#include "generation/DialogCells.h"
#include "generation/DllBaseGenerator.h"
#include "generation/GeneratedNames.h"
#include "model/CategoryInfo.h"
#include "model/ClassCardinality.h"
#include "model/FileUtils.h"
#include "model/MainDialog.h"
#include "model/MemberValidation.h"
#include "model/ProjectIcons.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"
#include "platform/Codepage.h"
#include "platform/Path.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What a refusal says of a text that Windows-1252 cannot write as it stands.
constexpr const wchar_t* UnencodableFault = L" holds a character that Windows-1252 cannot represent";

bool IsAsciiLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

// Null for a null element or one whose data type is not enDataType_Class; otherwise the
// dynamic_cast's result, which is null if the object is no CXmlClassInfo.
CXmlClassInfo* AsClassElement(CXmlBaseElement* element)
{
    if (!element || element->GetDataType() != enDataType_Class)
        return nullptr;
    return dynamic_cast<CXmlClassInfo*>(element);
}

// Whether target is a class the class walks skip: one that inherits a
// definition, or one nested in such a class.
bool IsInheritingOrInsideOne(const CXmlClassInfo* owner, const CXmlClassInfo* target, bool insideInheriting)
{
    // The flag is carried down the recursion: once any class on the path from owner inherits a
    // definition, every class below it counts as inside one. With root, then A that inherits, then
    // B inside A, a search for B returns true although B inherits nothing.
    insideInheriting = insideInheriting || owner->GetDefinitionInheritance();
    if (owner == target)
        return insideInheriting;
    // A depth-first search through nested classes only; a target that appears nowhere below owner
    // gives false.
    for (const auto& [key, element] : *owner->GetMemberList()) {
        if (const CXmlClassInfo* nested = AsClassElement(element);
            nested && IsInheritingOrInsideOne(nested, target, insideInheriting))
            return true;
    }
    return false;
}

wchar_t LowerAscii(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

// Only the first character is lowered, so "FooBar" becomes "fooBar".
zqString LowerFirst(const zqString& text)
{
    return text.IsEmpty() ? text : zqString(LowerAscii(text[0])) + zqString(text.Mid(1));
}

zqString CardinalitySuffix(CXmlClassInfo* classElement)
{
    return GetCardinalitySuffix(classElement->GetCardinality()->GetCardinality());
}

// The variables of a generated class that hold a nested object and a member.
zqString NestedVariableName(CXmlClassInfo* definition)
{
    // A definition named Item with array cardinality gives itemArray_; one with no container gives
    // item_.
    return LowerFirst(definition->GetName()) + CardinalitySuffix(definition) + L"_";
}

zqString MemberVariableName(CXmlBaseElement* member)
{
    return LowerFirst(member->GetName()) + L"_";
}

// A whole-number literal that a 32-bit long holds: decimal digits without a
// leading zero (which would make an octal literal), or up to eight
// hexadecimal digits after "0x"; an optional sign.
bool IsLongText(const std::wstring& text)
{
    // The pattern allows up to ten digits and leaves the range to the numeric test below.
    // 2147483648 matches the pattern but is refused, while -2147483648 is accepted.
    static const std::wregex decimal(LR"([+-]?(0|[1-9][0-9]{0,9}))");
    // Zeros after "0x" are skipped before the digit count, so 0x000000FF still counts as two
    // significant digits.
    static const std::wregex hexadecimal(LR"([+-]?0[xX]0*[0-9a-fA-F]{1,8})");
    if (std::regex_match(text, hexadecimal))
        return true;
    if (!std::regex_match(text, decimal))
        return false;
    // At most ten digits and a sign always fit a long long, so stoll cannot go out of range here.
    const long long value = std::stoll(text);
    return value >= -2147483648LL && value <= 2147483647LL;
}

// A long as above, or a floating literal: digits with a decimal point or an
// exponent.
bool IsDoubleText(const std::wstring& text)
{
    // Accepts "1.", ".5", "1.5e3" and "2e10", but not a bare "2" or "e5". A bare whole number
    // passes only through IsLongText, so "3000000000" is refused.
    static const std::wregex floating(LR"([+-]?(([0-9]+\.[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?|[0-9]+[eE][+-]?[0-9]+))");
    return IsLongText(text) || std::regex_match(text, floating);
}

// Names what IsEnumValueOfType accepts for each type, for use in the refusal line.
const wchar_t* EnumValueKind(int dataType)
{
    return dataType == enDataType_Boolean ? L"true, false or a 32-bit whole number"
           : dataType == enDataType_Long  ? L"a 32-bit whole number"
                                          : L"a number";
}

// How an error line names an item of a member's static enumeration.
zqString EnumItemElement(const CXmlMemberValidation_StaticEnumItem* item, const zqString& memberName,
                         const zqString& className)
{
    return FormatZq(L"Enumeration item \"%s\" of member %s of class %s", item->GetItemName(), memberName, className);
}

// Recurses from the root through every class. A class that inherits its definition gets only the
// inheritance checks, and every other class gets the map-key and member checks. ok_ starts true
// and only Refuse sets it false.
class CClassTreeCheck {
public:
    CClassTreeCheck(CXmlClassInfo* root, const std::function<void(const zqString&)>& reportError)
        : root_(root), reportError_(reportError)
    {
    }

    bool Run()
    {
        // With no root class nothing is checked and Run gives true.
        if (root_) {
            CheckClass(root_, {});
        }
        return ok_;
    }

private:
    // Clears ok_ whether or not a callback is present, so Run's result holds even when nothing is
    // reported.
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

    void CheckInheritance(CXmlClassInfo* classElement, const std::vector<CXmlClassInfo*>& chain)
    {
        // Resolves, through the whole tree from root_, the class whose definition classElement
        // takes; null gives the first refusal.
        CXmlClassInfo* definition = ::GetDefinitionClass(root_, classElement);
        if (!definition) {
            Refuse(FormatZq(L"Class %s inherits its definition from \"%s\", which names no class.",
                            classElement->GetName(), classElement->GetInheritClassId()));
        } else if (IsInheritingOrInsideOne(root_, definition, false)) {
            // The class walks skip such a class, so the code naming it would not build.
            Refuse(FormatZq(L"Class %s inherits its definition from %s, which is not generated: it or a class "
                            L"around it inherits a definition itself.",
                            classElement->GetName(), definition->GetName()));
        } else if (!chain.empty() && HoldsByValue(definition, chain.back())) {
            // The definition's class would hold, at some depth, an object of
            // itself: the headers include each other and the size is endless.
            Refuse(FormatZq(L"Class %s inherits its definition from %s, which holds it: the generated classes "
                            L"would contain themselves.",
                            classElement->GetName(), definition->GetName()));
        }
    }

    // Whether the generated class of holder contains, directly or through its
    // nested objects, the generated class of target.
    bool HoldsByValue(CXmlClassInfo* holder, CXmlClassInfo* target)
    {
        // An iterative depth-first search. Each nested class is followed through its definition,
        // so an inheriting class leads into the class it copies, and seen stops cycles among the
        // definitions.
        std::set<CXmlClassInfo*> seen;
        std::vector<CXmlClassInfo*> pending{holder};
        while (!pending.empty()) {
            CXmlClassInfo* current = pending.back();
            pending.pop_back();
            // Tested before seen, so holder equal to target returns true at once.
            if (current == target)
                return true;
            if (!seen.insert(current).second)
                continue;
            for (const auto& [key, element] : *current->GetMemberList()) {
                if (CXmlClassInfo* nested = AsClassElement(element)) {
                    if (CXmlClassInfo* definition = ::GetDefinitionClass(root_, nested))
                        pending.push_back(definition);
                }
            }
        }
        return false;
    }

    void CheckMapKey(CXmlClassInfo* classElement)
    {
        // Null when no key element is found, or when the one found is not a CXmlMemberInfo.
        CXmlMemberInfo* key = FindMapKeyMember(classElement);
        if (!key) {
            Refuse(FormatZq(L"Map class %s: sort key \"%s\" names no direct member that is not a class.",
                            classElement->GetName(), classElement->GetCardinality()->GetMapSortKey()));
            return;
        }
        // The tests exclude each other, so a key gets at most one refusal, the first that applies:
        // storage type, then Boolean, then static enumeration, then persistence.
        if (!HasStorageType(key->GetDataType())) {
            Refuse(FormatZq(L"Map class %s: key member %s has no storage type (DataType %d).", classElement->GetName(),
                            key->GetName(), key->GetDataType()));
        } else if (key->GetDataType() == enDataType_Boolean) {
            Refuse(FormatZq(L"Map class %s: key member %s is Boolean, which cannot key a map.",
                            classElement->GetName(), key->GetName()));
        } else if (key->GetMemberValidation()->GetValidationMode() == enValidationMode_StaticEnum) {
            Refuse(FormatZq(L"Map class %s: key member %s is validated by a static enumeration, which cannot key a "
                            L"map.",
                            classElement->GetName(), key->GetName()));
        } else if (key->GetPersistanceMode() == enPersistanceMode_None) {
            Refuse(FormatZq(L"Map class %s: key member %s is not stored (persistence mode 0): the items would read "
                            L"back without their keys.",
                            classElement->GetName(), key->GetName()));
        }
    }

    // What one class generates from its direct elements: one text node, one
    // CDATA section, one variable per element, one object per definition.
    void CheckMembers(CXmlClassInfo* classElement)
    {
        // textNode and cdata remember the first member stored each way. variables maps each
        // derived variable name to the first element that takes it, and definitions maps each
        // definition to the first nested class that uses it.
        const zqString className = classElement->GetName();
        CXmlBaseElement* textNode = nullptr;
        CXmlBaseElement* cdata = nullptr;
        std::map<zqString, CXmlBaseElement*> variables;
        std::map<CXmlClassInfo*, CXmlBaseElement*> definitions;
        for (const auto& [key, element] : *classElement->GetMemberList()) {
            if (!element)
                continue;
            zqString variable;
            if (CXmlClassInfo* nested = AsClassElement(element)) {
                CXmlClassInfo* definition = ::GetDefinitionClass(root_, nested);
                // A nested class without a definition gets no variable here.
                if (!definition)
                    continue;
                auto [it, added] = definitions.emplace(definition, element);
                // A repeated definition skips the variable test, so the same clash is not reported
                // a second time as a shared variable.
                if (!added) {
                    Refuse(FormatZq(L"Class %s: nested classes %s and %s both use the definition of %s, which the "
                                    L"class would declare twice.",
                                    className, it->second->GetName(), element->GetName(), definition->GetName()));
                    continue;
                }
                variable = NestedVariableName(definition);
            } else {
                auto* member = dynamic_cast<CXmlMemberInfo*>(element);
                // Members without a storage type give no variable, as ReportMembersWithoutStorage
                // warns.
                if (!member || !HasStorageType(element->GetDataType()))
                    continue;
                CheckStoredOnce(className, member, enPersistanceMode_TextNode, textNode, L"the text node");
                CheckStoredOnce(className, member, enPersistanceMode_CData, cdata, L"the CDATA section");
                CheckEnumeration(className, member);
                variable = MemberVariableName(element);
            }
            // Members Count and count both give count_. A member ItemArray and a nested array
            // class of definition Item both give itemArray_.
            auto [it, added] = variables.emplace(variable, element);
            if (!added) {
                // Names that differ only in the case of the first letter, or a
                // member named like a nested container.
                Refuse(FormatZq(L"Class %s: %s and %s would both be stored in the variable %s.", className,
                                it->second->GetName(), element->GetName(), variable));
            }
        }
    }

    // The element has one text node and one CDATA section: a second member
    // stored there would read the first one's value.
    void CheckStoredOnce(const zqString& className, CXmlMemberInfo* member, int mode, CXmlBaseElement*& first,
                         const wchar_t* where)
    {
        // mode chooses which slot this call keeps. first is a reference into CheckMembers' locals,
        // so the slot lasts across the whole member loop.
        if (member->GetPersistanceMode() != mode)
            return;
        if (!first) {
            first = member;
            return;
        }
        // Every later member stored that way is refused against the first: three text-node members
        // give two lines.
        Refuse(FormatZq(L"Class %s: members %s and %s are both stored as %s; the second would read the first one's "
                        L"value.",
                        className, first->GetName(), member->GetName(), where));
    }

    void CheckEnumeration(const zqString& className, CXmlMemberInfo* member)
    {
        if (member->GetMemberValidation()->GetValidationMode() != enValidationMode_StaticEnum)
            return;
        // Identifiers are compared exactly and values as longs. A refused identifier never enters
        // identifiers, so it cannot also be reported as a duplicate.
        std::map<zqString, const CXmlMemberValidation_StaticEnumItem*> identifiers;
        std::map<long, const CXmlMemberValidation_StaticEnumItem*> enumValues;
        const int dataType = member->GetDataType();
        for (const CXmlMemberValidation_StaticEnumItem* item : *member->GetMemberValidation()->GetStaticEnum()->GetItems()) {
            if (!item)
                continue;
            const zqString identifier = item->GetEnumIdentifier();
            // The prefix lets an identifier that starts with a digit pass: "1st" gives en_1st.
            if (!IsCIdentifier(L"en_" + identifier)) {
                Refuse(FormatZq(L"Member %s of class %s: enumeration item \"%s\" gives no valid enumerator name.",
                                member->GetName(), className, item->GetItemName()));
            } else if (auto [it, added] = identifiers.emplace(identifier, item); !added) {
                Refuse(FormatZq(L"Member %s of class %s: enumeration items \"%s\" and \"%s\" give the same "
                                L"enumerator name.",
                                member->GetName(), className, it->second->GetItemName(), item->GetItemName()));
            }
            // Values are checked for every item, including one whose identifier was refused.
            if (auto [it, added] = enumValues.emplace(item->GetItemEnumValue(), item); !added) {
                Refuse(FormatZq(L"Member %s of class %s: enumeration items \"%s\" and \"%s\" have the same enum "
                                L"value %ld.",
                                member->GetName(), className, it->second->GetItemName(), item->GetItemName(),
                                item->GetItemEnumValue()));
            }
            // The encoding is tested only when the value fits its type. A value of any type
            // besides Long, Double and Boolean fits unconditionally.
            if (!IsEnumValueOfType(dataType, item->GetItemValue())) {
                Refuse(FormatZq(L"Member %s of class %s: value \"%s\" of enumeration item \"%s\" is not %s.",
                                member->GetName(), className, item->GetItemValue(), item->GetItemName(),
                                EnumValueKind(dataType)));
            } else if (const zqString line = UnencodableTextLine(
                           EnumItemElement(item, member->GetName(), className) + L": the value", item->GetItemValue());
                       !line.IsEmpty()) {
                // A String value goes into a literal of the class's code.
                Refuse(line);
            }
        }
    }

    // chain is taken by value, so each branch sees only its own enclosing classes. A class is
    // pushed only after its own checks, so the root's chain is empty and CheckInheritance skips
    // the holding test. Classes nested in an inheriting class are still visited and checked.
    void CheckClass(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> chain)
    {
        CheckName(classElement);
        if (classElement->GetDefinitionInheritance()) {
            CheckInheritance(classElement, chain);
        } else {
            if (classElement->GetCardinality()->GetCardinality() == enCardinality_Map)
                CheckMapKey(classElement);
            CheckMembers(classElement);
        }

        chain.push_back(classElement);
        for (const auto& [key, element] : *classElement->GetMemberList()) {
            if (!element)
                continue;
            if (CXmlClassInfo* nested = AsClassElement(element))
                CheckClass(nested, chain);
            else
                CheckName(element);
        }
    }

    CXmlClassInfo* root_;
    const std::function<void(const zqString&)>& reportError_;
    bool ok_ = true;
};

// What a generated class writes under its element under one name: a child
// element or an attribute; and the variable that holds it.
struct XmlNameUse {
    zqString name;
    // What writes it, as an error line names it: "member Count", "nested class Item".
    zqString writer;
    bool attribute = false;
    // Uses with the same variable come from one object and are not held against each other.
    zqString variable;
};

zqString FoldAsciiCase(const zqString& text)
{
    zqString folded;
    for (int i = 0; i < text.GetLength(); ++i)
        folded += LowerAscii(text[i]);
    return folded;
}

// The child elements and attributes that the generated class of classElement
// writes under its own element, in member-map order.
std::vector<XmlNameUse> CollectXmlNameUses(CXmlClassInfo* root, CXmlClassInfo* classElement)
{
    std::vector<XmlNameUse> uses;
    for (const auto& [key, element] : *classElement->GetMemberList()) {
        if (!element)
            continue;
        if (CXmlClassInfo* nested = AsClassElement(element)) {
            CXmlClassInfo* definition = ::GetDefinitionClass(root, nested);
            if (!definition)
                continue;
            const zqString suffix = CardinalitySuffix(definition);
            const zqString variable = NestedVariableName(definition);
            // Three cases for a nested class. Without a container it writes one element named as
            // its definition. A container with its own node writes the definition name plus the
            // suffix, for example ItemArray. A container without one writes its items under the
            // definition's name.
            if (suffix.IsEmpty())
                uses.push_back({definition->GetName(), L"nested class " + nested->GetName(), false, variable});
            else if (definition->GetCardinality()->GetUseContainerNode())
                uses.push_back({definition->GetName() + suffix, L"the container of nested class " + nested->GetName(),
                                false, variable});
            else
                uses.push_back({definition->GetName(), L"the items of nested class " + nested->GetName(), false,
                                variable});
            continue;
        }
        auto* member = dynamic_cast<CXmlMemberInfo*>(element);
        if (!member || !HasStorageType(member->GetDataType()))
            continue;
        const int mode = member->GetPersistanceMode();
        // Text-node and CDATA members write no name of their own, so only child-node and attribute
        // members count.
        if (mode == enPersistanceMode_ChildNode || mode == enPersistanceMode_Attribute)
            uses.push_back({member->GetName(), L"member " + member->GetName(), mode == enPersistanceMode_Attribute,
                            MemberVariableName(member)});
    }
    return uses;
}

} // namespace

// ASCII letters and underscores anywhere, and digits after the first character: "_a1" passes,
// while "1a" and an empty text fail. Keywords are not tested.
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
    // False for a path holding a double quote, carriage return or line feed.
    return path.FindOneOf(L"\"\r\n") < 0;
}

zqString UnencodableTextLine(const zqString& what, const zqString& text)
{
    // Empty when the text encodes in Windows-1252, so callers test IsEmpty; otherwise what with
    // the fault and a full stop.
    return pellacor::IsWindows1252(text) ? zqString() : what + UnencodableFault + L".";
}

zqString ForeignPathLine(const wchar_t* what, const zqString& path)
{
    // An empty fault means ForeignPathFault found nothing, and the path passes; otherwise its text
    // completes the sentence.
    const CString fault = pellacor::ForeignPathFault(path);
    if (fault.IsEmpty())
        return zqString();
    return FormatZq(L"%s %s is %s: a generation reads and writes only the drives and folders of this machine.",
                    what, path, zqString(fault));
}

bool IsBatchSafePath(const zqString& path)
{
    // False for a path holding any of the characters the Windows command shell treats specially:
    // percent, ampersand, pipe, angle brackets and caret.
    return path.FindOneOf(L"%&|<>^") < 0;
}

bool CreateGenerationFolder(const zqString& path)
{
    // The drive of a path exists on Windows; here its folder may not yet.
    pellacor::MakeDriveFolder(path);
    return pellacor::MakeOneFolder(pellacor::ToDiskPath(path));
}

CXmlMemberInfo* FindMapKeyMember(CXmlClassInfo* mapClass)
{
    // A null class gives null; so does a key element that is not a CXmlMemberInfo.
    return mapClass ? dynamic_cast<CXmlMemberInfo*>(mapClass->FindMapKeyMember()) : nullptr;
}

bool CheckClassTree(CXmlProject* project, const std::function<void(const zqString&)>& reportError)
{
    // Without a project there is nothing to check, and the result is true.
    if (!project)
        return true;
    return CClassTreeCheck(project->GetRootClass(), reportError).Run();
}

bool CheckXmlNameClashes(CXmlProject* project, const std::function<void(const zqString&)>& reportError)
{
    // root and ok are shared by the recursive lambda, which reaches itself through the
    // std::function it is stored in.
    CXmlClassInfo* root = project ? project->GetRootClass() : nullptr;
    bool ok = true;
    // Classes that inherit a definition, and what they hold, are not generated.
    std::function<void(CXmlClassInfo*)> visit = [&](CXmlClassInfo* classElement) {
        if (!classElement || classElement->GetDefinitionInheritance())
            return;
        // Keyed by kind and folded name, so an attribute id and an element Id never clash, while
        // elements Item and ITEM do.
        std::map<std::pair<bool, zqString>, XmlNameUse> first;
        for (const XmlNameUse& use : CollectXmlNameUses(root, classElement)) {
            auto [it, added] = first.emplace(std::make_pair(use.attribute, FoldAsciiCase(use.name)), use);
            // Two elements held in one variable (two nested classes of one
            // definition among them) are refused by the class tree check.
            if (added || it->second.variable == use.variable)
                continue;
            ok = false;
            if (reportError) {
                reportError(FormatZq(L"Class %s: %s and %s write the %s \"%s\" and \"%s\", whose names differ at "
                                     L"most in letter case: reading, which ignores the case, would take one for the "
                                     L"other.",
                                     classElement->GetName(), it->second.writer, use.writer,
                                     use.attribute ? L"attributes" : L"elements", it->second.name, use.name));
            }
        }
        // AsClassElement gives null for every member that is not a class, and visit returns on
        // null at once.
        for (const auto& [key, element] : *classElement->GetMemberList())
            visit(AsClassElement(element));
    };
    visit(root);
    return ok;
}

bool CheckGridClasses(CXmlProject* project, const std::function<void(const zqString&)>& reportError)
{
    bool ok = true;
    // Classes that inherit a definition, and what they hold, get no dialogs.
    std::function<void(CXmlClassInfo*)> visit = [&](CXmlClassInfo* classElement) {
        if (!classElement || classElement->GetDefinitionInheritance())
            return;
        // Only an array may be shown as a grid; a map or a single class with grid rendering is
        // refused.
        if (classElement->GetRenderingMode() == enRenderingMode_Grid &&
            classElement->GetCardinality()->GetCardinality() != enCardinality_Array) {
            reportError(FormatZq(L"Class %s is shown as a grid but is not an array.", classElement->GetName()));
            ok = false;
        }
        for (const auto& [key, element] : *classElement->GetMemberList())
            visit(AsClassElement(element));
    };
    visit(project ? project->GetRootClass() : nullptr);
    return ok;
}

bool CheckDialogTexts(CXmlProject* project, const std::function<void(const zqString&)>& reportError)
{
    if (!project)
        return true;
    bool ok = true;
    // Turns the result false and reports the line whenever the text does not encode.
    auto check = [&](const zqString& what, const zqString& text) {
        if (const zqString line = UnencodableTextLine(what, text); !line.IsEmpty()) {
            ok = false;
            if (reportError)
                reportError(line);
        }
    };
    check(L"Main dialog: the caption", project->GetMainDialog()->GetCaption());
    // The dialogs and tree nodes of a class that inherits a definition show
    // the texts of the class it inherits from, which is generated itself.
    CDllBaseGenerator::WalkGeneratedClasses(project->GetRootClass(), {}, [&](CXmlClassInfo* c,
                                                                             const std::vector<CXmlClassInfo*>&) {
        const zqString className = c->GetName();
        check(L"Class " + className + L": the caption", c->GetCaption());
        const int cardinality = c->GetCardinality()->GetCardinality();
        if (cardinality == enCardinality_Array || cardinality == enCardinality_Map)
            check(L"Class " + className + L": the container caption", c->GetContainerCaption());

        // The members whose captions the dialogs show, each once, and
        // whether a combo box lists its enumeration items.
        std::vector<std::pair<const CXmlMemberInfo*, bool>> shown;
        auto show = [&](const CXmlMemberInfo* member, CellKind kind) {
            // A linear search keeps each member at its first place, so lines follow the order
            // members were first shown. A member once shown as a combo box keeps that flag even if
            // it is shown again as plain text.
            auto it = std::find_if(shown.begin(), shown.end(), [&](const auto& s) { return s.first == member; });
            if (it == shown.end())
                it = shown.insert(shown.end(), {member, false});
            it->second = it->second || kind == CellKind::ComboBox;
        };
        // The map dialog and the main dialog ask for a new item's key by
        // its caption.
        if (cardinality == enCardinality_Map) {
            if (const CXmlMemberInfo* key = FindMapKeyMember(c))
                show(key, CellKind::Text);
        }
        if (c->GetRenderingMode() == enRenderingMode_Grid) {
            // Hidden columns show no caption and are left out.
            for (const GridColumn& column : ResolveGridColumns(*c).columns) {
                if (column.kind != CellKind::Hidden)
                    show(column.member, column.kind);
            }
        }
        if (c->GetRenderingMode() == enRenderingMode_CategoryList) {
            for (const OptionCategory& category : ResolveOptionCategories(*c)) {
                const zqString categoryElement =
                    FormatZq(L"Category \"%s\" of class %s", category.category->GetCaption(), className);
                check(categoryElement + L": the caption", category.category->GetCaption());
                check(categoryElement + L": the description", category.category->GetDescription());
                for (const OptionField& field : category.fields) {
                    // A field without a cell is skipped whole: neither its member's caption nor
                    // its description is checked.
                    if (!HasCell(field.kind))
                        continue;
                    show(field.member, field.kind);
                    check(FormatZq(L"Field of member %s in category \"%s\" of class %s: the description",
                                   field.member->GetName(), category.category->GetCaption(), className),
                          field.field->GetDescription());
                }
            }
        }
        // Each shown member's caption is checked once, and its enumeration items' descriptions
        // only when a combo box lists them.
        for (const auto& [member, comboBox] : shown) {
            check(FormatZq(L"Member %s of class %s: the caption", member->GetName(), className), member->GetCaption());
            if (!comboBox)
                continue;
            for (const CXmlMemberValidation_StaticEnumItem* item :
                 *member->GetMemberValidation()->GetStaticEnum()->GetItems()) {
                if (item)
                    check(EnumItemElement(item, member->GetName(), className) + L": the description",
                          item->GetItemDescription());
            }
        }
    });
    return ok;
}

bool WritesTestProject(const CXmlProjectSettings_Dll& settings)
{
    // A test project is written only together with the GUI.
    return settings.GetGenerateTestProject() && settings.GetGenerateGui();
}

// The four types a generated variable can hold. Any other data type is left out of the code, and
// ReportMembersWithoutStorage warns of it.
bool HasStorageType(int dataType)
{
    switch (dataType) {
    case enDataType_Long:
    case enDataType_Double:
    case enDataType_String:
    case enDataType_Boolean:
        return true;
    default:
        return false;
    }
}

// Boolean accepts true, false or a 32-bit whole number. Any type other than Long, Double and
// Boolean accepts every text, so "abc" passes for a String but not for a Long.
bool IsEnumValueOfType(int dataType, const zqString& value)
{
    const std::wstring& text = value.str();
    switch (dataType) {
    case enDataType_Long:
        return IsLongText(text);
    case enDataType_Double:
        return IsDoubleText(text);
    case enDataType_Boolean:
        return text == L"true" || text == L"false" || IsLongText(text);
    default:
        return true;
    }
}

void ReportMembersWithoutStorage(CXmlProject* project, const std::function<void(const zqString&)>& reportWarning)
{
    // Without a warning callback there is nothing to do.
    if (!project || !reportWarning)
        return;
    // Recurses into every nested class, inheriting ones included.
    std::function<void(CXmlClassInfo*)> walk = [&](CXmlClassInfo* classElement) {
        for (const auto& [key, element] : *classElement->GetMemberList()) {
            if (!element)
                continue;
            if (CXmlClassInfo* nested = AsClassElement(element))
                walk(nested);
            else if (!HasStorageType(element->GetDataType()))
                reportWarning(FormatZq(L"Member %s of class %s has no storage type (DataType %d) and is left out of "
                                       L"the generated code.",
                                       element->GetName(), classElement->GetName(), element->GetDataType()));
        }
    };
    if (CXmlClassInfo* root = project->GetRootClass())
        walk(root);
}

zqString MakeDistinctLocalName(const zqString& name, const std::vector<const wchar_t*>& fixedNames)
{
    // Appends "Value" when the name is a C++ keyword or equals a fixed name; with fixed name
    // "result", "result" gives "resultValue".
    bool clashes = IsCppKeyword(name);
    for (const wchar_t* fixed : fixedNames)
        clashes = clashes || name == fixed;
    return clashes ? name + L"Value" : name;
}

zqString GetCardinalitySuffix(int cardinality)
{
    // Any cardinality other than array or map gives an empty suffix.
    switch (cardinality) {
    case enCardinality_Array:
        return L"Array";
    case enCardinality_Map:
        return L"Map";
    default:
        return zqString();
    }
}

// ---------------------------------------------------------------------------
// File names Windows refuses

bool IsWindowsDeviceName(const zqString& name)
{
    // Windows reads the part before the first dot, trailing spaces dropped.
    std::wstring stem = name.str().substr(0, name.str().find(L'.'));
    // Trailing spaces are dropped and ASCII letters are raised, so "nul.txt" gives NUL and "Com1
    // .h" gives COM1, both reserved.
    while (!stem.empty() && stem.back() == L' ')
        stem.pop_back();
    for (wchar_t& c : stem)
        c = c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
    if (stem == L"CON" || stem == L"PRN" || stem == L"AUX" || stem == L"NUL")
        return true;
    // Only COM or LPT with exactly one more character can still be a device; "COM10" has five
    // characters and passes.
    if (stem.size() != 4 || (stem.compare(0, 3, L"COM") != 0 && stem.compare(0, 3, L"LPT") != 0))
        return false;
    // The digits, and the superscripts one to three of Windows-1252.
    const wchar_t digit = stem[3];
    return (digit >= L'0' && digit <= L'9') || digit == L'\u00B9' || digit == L'\u00B2' || digit == L'\u00B3';
}

zqString WindowsFileNameFault(const zqString& name, bool namedInGeneratedText)
{
    // Tests run in order and only the first fault is returned. Each fault text starts with a space
    // so that it can follow the quoted name in a line.
    if (name.IsEmpty() || name == L"." || name == L"..")
        return L" is not a plain file name";
    for (int i = 0; i < name.GetLength(); ++i) {
        const wchar_t c = name[i];
        // Control characters, DEL and the punctuation Windows forbids in a file name.
        if (c < 0x20 || c == 0x7F || std::wstring_view(L"\\/:<>\"|?*").find(c) != std::wstring_view::npos)
            return L" is not a plain file name";
    }
    // Encoding matters only when generated text names the file.
    if (namedInGeneratedText && !pellacor::IsWindows1252(name))
        return UnencodableFault;
    if (IsWindowsDeviceName(name))
        return L" is a name Windows reserves for a device";
    // The name is non-empty here, so its last index is valid.
    const wchar_t last = name[name.GetLength() - 1];
    if (last == L'.' || last == L' ')
        return L" ends in a dot or a space";
    return zqString();
}

bool CheckIconFileNames(CXmlProject* project, bool copiesMainDialogIcon,
                        const std::function<void(const zqString&)>& reportError)
{
    if (!project)
        return true;
    bool ok = true;
    auto refuse = [&](const zqString& line) {
        ok = false;
        if (reportError)
            reportError(line);
    };
    for (const auto& [key, icon] : *project->GetProjectIcons()->GetIcons()) {
        if (!icon)
            continue;
        const zqString fileName = icon->GetFileName();
        if (const zqString fault = WindowsFileNameFault(fileName); !fault.IsEmpty())
            refuse(FormatZq(L"Icon %s: the file name \"%s\"%s.", icon->GetId(), fileName, fault));
    }
    const zqString mainIcon = project->GetMainDialog()->GetIconFileName();
    // Tested only when the icon is copied and GetIcon finds no project icon for it. It is a path,
    // so both its location and its file-name part are checked.
    if (copiesMainDialogIcon && !mainIcon.IsEmpty() && !project->GetProjectIcons()->GetIcon(mainIcon)) {
        if (const zqString line = ForeignPathLine(L"Main dialog icon", mainIcon); !line.IsEmpty())
            refuse(line);
        PathParts parts(mainIcon);
        // Keeps only title and extension: "icons\app.ico" gives "app.ico".
        const zqString fileName(parts.GetFileTitle() + parts.GetExtension());
        // Only copied: no generated text names it.
        if (const zqString fault = WindowsFileNameFault(fileName, false); !fault.IsEmpty())
            refuse(FormatZq(L"Main dialog icon \"%s\": the file name \"%s\"%s.", mainIcon, fileName, fault));
    }
    return ok;
}

bool CheckDeviceFileNames(const std::vector<GeneratedName>& names,
                          const std::function<void(const zqString&)>& reportError)
{
    bool ok = true;
    // Only device names are tested. There is no grouping by owner, so every reserved name gives
    // its own line.
    for (const GeneratedName& name : names) {
        if (!IsWindowsDeviceName(name.name))
            continue;
        ok = false;
        if (reportError) {
            zqString origin = name.origin;
            // Raises an ASCII lower-case first letter so that the origin can open the line.
            if (!origin.IsEmpty() && origin[0] >= L'a' && origin[0] <= L'z')
                origin = zqString(static_cast<wchar_t>(origin[0] - L'a' + L'A')) + zqString(origin.Mid(1));
            reportError(FormatZq(L"%s gives the file name %s, which Windows reserves for a device.", origin, name.name));
        }
    }
    return ok;
}
