/*
 * Writes the header and source text of the map container class as raw-string templates whose $...$
 * placeholders the emitter fills. Each override that needs the key first calls SetKeyVars on the
 * emitter it writes to, because header_ and source_ keep separate placeholder sets, and skips its
 * key-dependent text when the class has no key member. The XML read and write bodies are not
 * written here: they are passed as XmlBodyTexts data to the base class's WriteXmlBodies, with
 * MapXmlTexts for a keyed map and KeylessMapXmlTexts otherwise. Lines from MapCursor are spliced
 * into Clear, Delete, ReplaceKey and MoveNext.
 */
#include "generation/cpp/CppClassMapGenerator.h"

#include "generation/ContainerSections.h"
#include "generation/MapKey.h"

#include "model/XmlBaseElement.h"

#include <string>

namespace {

// Locals of the generated AppendToDOMDocument for a keyed map; `it` is the iterator that
// EntryLoopHead walks, which is why ItemParameterClashes lists it.
const wchar_t* const MapWriterLocals = LR"(
    map<$KeyType$, $Element$>::iterator it;
    IXMLDOMElement* newElement;
    HRESULT hr;
)";

// writerLoop is left out here because its text is built at run time in WriteSerialization.
// std::map::insert keeps an existing entry, so if the XML holds two items with the same key, the
// first one read stays in the map.
const CCppContainerGenerator::XmlBodyTexts MapXmlTexts = {
    .readerLocals = LR"(
    IXMLDOMNode* childNode;
    IXMLDOMNodeList* children;
    HRESULT hr;
    long size;
    CComBSTR nodeName;
    $Element$ newChildElement;
)",
    .readerGap = L"    ",
    .readerItem = L"newChildElement",
    // The pair takes the key member's own type, so that maps keyed by a
    // number build as well as those keyed by a text.
    .readerStore = LR"(
            $member$_.insert(make_pair<$KeyType$, $Element$>(newChildElement.Get$KeyName$(), newChildElement));
)",
    // Both forms need the container's element: without a parent element
    // (the map saved on its own) the items go into it.
    .writerLocals = {MapWriterLocals, MapWriterLocals},
};

// The walk over the entries in AppendToDOMDocument.
const wchar_t* const EntryLoopHead = L"for (it = $member$_.begin(); it != $member$_.end(); it++)";

// Without a key member there is neither a map to fill nor a type to walk it
// with: the items are read and dropped, and an empty container is written.
const CCppContainerGenerator::XmlBodyTexts KeylessMapXmlTexts = {
    .readerLocals = MapXmlTexts.readerLocals,
    .readerGap = MapXmlTexts.readerGap,
    .readerItem = MapXmlTexts.readerItem,
    .readerStore = nullptr,
    .writerLocals = {
        nullptr,
        LR"(
    IXMLDOMElement* newElement;
    HRESULT hr;
)"},
    .writerLoop = {nullptr, nullptr},
};

} // namespace

// Both callers, header and source, need the same placeholders, so each emitter gets its own Set
// call. NewKey and CurrentKey are set along with the three names that the header lists.
CXmlBaseElement* CCppClassMapGenerator::SetKeyVars(CCodeEmitter& out) const
{
    // A null result is the signal every section uses to leave out its key-dependent text.
    CXmlBaseElement* key = FindMapKeyMember(classElement_);
    if (!key)
        return nullptr;
    // The key type is the member's own type, so keyType, the map's key and GetPair's key parameter
    // all agree.
    zqString keyType = MakeMemberTypeName(key->GetDataType());
    // Only a text key is passed by reference.
    zqString keyParam = key->GetDataType() == enDataType_String ? L"const " + keyType + L"& key" : keyType + L" key";
    // ReplaceKey takes the keys as their texts, as the dialogs show them.
    const CMapKey mapKey(*this, classElement_);
    out.Set({
        {L"KeyName", key->GetName()},
        {L"KeyType", keyType},
        {L"KeyParam", keyParam},
        {L"NewKey", mapKey.KeyExpression(L"newKey")},
        {L"CurrentKey", mapKey.KeyExpression(L"currentKey")},
    });
    return key;
}

// Written whether or not there is a key member, so a keyless class still compiles against map and
// the element header.
void CCppClassMapGenerator::WriteHeaderIncludes()
{
    // zqString and the standard namespace come with the element's header.
    header_.Lines(LR"(
#include <map>
#include "XmlSerializable.h"
#include "$Element$.h"


)");
}

// Without a key, the whole block is left out, including members that do not use the key, such as
// MoveFirst and GetSize.
void CCppClassMapGenerator::WriteMethodDeclarations()
{
    if (!SetKeyVars(header_))
        return;
    header_.Lines(LR"(
    // utils
    //
public:
    void operator=(const $Container$& copy);

    void SetDefaults();
    void Clear();

    // map navigation
    //
public:
    bool MoveFirst();
    bool MoveNext();
    bool GetPair($KeyType$& key, $Element$** $item$);

    virtual zqString GetXmlNodeName(){return _T("$NodeName$");}

    // access methods
    //
    int GetSize() const;
    $Element$& operator[] ($KeyParam$);
    void Insert(const $Element$& $item$);
    void Delete($KeyParam$);
    bool Find($KeyParam$, $Element$** $item$);
    void ReplaceKey(const zqString& currentKey, const zqString& newKey);

protected:
    void Copy(const $Container$& copy);

)");
}

// it_ is the cursor shared by MoveFirst, MoveNext and GetPair. Delete and ReplaceKey each use
// their own local `it`.
void CCppClassMapGenerator::WriteMemberDeclarations()
{
    if (!SetKeyVars(header_))
        return;
    header_.Lines(LR"(
    // inner members
    //
protected:
    map<$KeyType$, $Element$> $member$_;
    map<$KeyType$, $Element$>::iterator it_;
)");
}

void CCppClassMapGenerator::WriteSourceComment()
{
    CCppContainerGenerator::WriteSourceComment();
    source_.Lines(LR"(
#pragma warning(disable:4786)

)");
}

// Copy returns early on self-assignment; without that check, Clear would empty the source map
// before it is read.
void CCppClassMapGenerator::WriteMethods()
{
    if (!SetKeyVars(source_))
        return;
    source_.Lines(LR"(
void $Container$::operator=(const $Container$& $member$)
{
    Copy($member$);
}

void $Container$::Copy(const $Container$& $member$)
{
    if (&$member$ == this)
        return;
    Clear();

    map<$KeyType$, $Element$>::const_iterator it;

    for (it = $member$.$member$_.begin(); it != $member$.$member$_.end(); it++)
        $member$_[it->first] = it->second;
}

void $Container$::SetDefaults()
{
    Clear();
}

void $Container$::Clear()
{
    $member$_.clear();
)");
    // The MapCursor line closes Clear after the map has been emptied.
    source_.Line(MapCursor::Reset);
    source_.Lines(LR"(
}

int $Container$::GetSize() const
{
    return $member$_.size();
}

$Element$& $Container$::operator[] ($KeyParam$)
{
    return $member$_[key];
}

void $Container$::Insert(const $Element$& $item$)
{
)");
    // The key expression is substituted to concrete text before the guard is written. Unlike the
    // XML reader, Insert overwrites through operator[], so inserting a second item with key 5
    // replaces the first one.
    WriteNotANumberKeyGuard(source_, *this, classElement_, source_.Substitute(L"$item$.Get$KeyName$()"), {L"return;"});
    source_.Lines(LR"(
    $member$_[$item$.Get$KeyName$()] = $item$;
}

void $Container$::Delete($KeyParam$)
{
    map<$KeyType$, $Element$>::iterator it;

)");
    WriteNotANumberKeyGuard(source_, *this, classElement_, L"key", {L"return;"});
    source_.Lines(LR"(
    it = $member$_.find(key);
    if (it == $member$_.end())
        return;
)");
    // Written only after find has succeeded and before erase(it) invalidates the iterator.
    source_.Lines(MapCursor::StepOff);
    source_.Lines(LR"(
    $member$_.erase(it);
}

bool $Container$::Find($KeyParam$, $Element$** $item$)
{
    map<$KeyType$, $Element$>::iterator it;

)");
    // The substituted text is held in a std::wstring so its c_str() stays valid while the guard is
    // written. The guard clears the out pointer before returning false, the same way a failed
    // lookup does.
    const std::wstring noItem = source_.Substitute(L"*$item$ = NULL;").str();
    WriteNotANumberKeyGuard(source_, *this, classElement_, L"key", {noItem.c_str(), L"return false;"});
    source_.Lines(LR"(
    it = $member$_.find(key);
    if (it != $member$_.end())
        *$item$ = &(it->second);
    else
        *$item$ = NULL;

    return (it != $member$_.end());
}

void $Container$::ReplaceKey(const zqString& currentKey, const zqString& newKey)
{
    map<$KeyType$, $Element$>::iterator it;

)");
    // In the generated code, an existing new key makes ReplaceKey do nothing. Otherwise the item
    // is copied, its key member is set, the old entry is erased and the copy is stored under the
    // new key. With keys "a" and "b", ReplaceKey("a","b") changes nothing, while
    // ReplaceKey("a","c") moves the item.
    WriteNotANumberKeyGuard(source_, *this, classElement_, source_.Substitute(L"$NewKey$"), {L"return;"});
    source_.Lines(LR"(
    it = $member$_.find($NewKey$);
    if (it != $member$_.end())
        return;

    it = $member$_.find($CurrentKey$);
    if (it != $member$_.end()) {
        $Element$ tmp;
        tmp = it->second;
        tmp.Set$KeyName$($NewKey$);
)");
    {
        // Indents the cursor lines to the depth of the `if` block they go into.
        CCodeEmitter::Indented inBlock(source_);
        source_.Lines(MapCursor::StepOff);
    }
    source_.Lines(LR"(
        $member$_.erase(it);
        $member$_[$NewKey$] = tmp;
    }

}

bool $Container$::MoveFirst()
{
    it_ = $member$_.begin();

    return $member$_.size() != 0;
}

bool $Container$::MoveNext()
{
)");
    source_.Lines(MapCursor::Advance);
    // At the end GetPair gives an empty key as well as no item.
    source_.Lines(LR"(

    return it_ != $member$_.end();
}

bool $Container$::GetPair($KeyType$& key, $Element$** $item$)
{
    if (it_ != $member$_.end()) {
        key = it_->first;
        *$item$ = &(it_->second);
        return true;
    }

    key = $KeyType$();
    *$item$ = NULL;

    return false;
}

)");
}

// SetKeyVars also sets the key placeholders on source_ for the XML bodies written below.
void CCppClassMapGenerator::WriteSerialization()
{
    if (!SetKeyVars(source_)) {
        WriteXmlBodies(KeylessMapXmlTexts);
        return;
    }
    // Both strings are locals because texts.writerLoop only points into them; they must outlive
    // the WriteXmlBodies call. The first writes each entry's item into the parent's element, the
    // second into newElement.
    const std::wstring intoParent = ContainerItemsIntoParent(EntryLoopHead, L"it->second.");
    const std::wstring intoContainer = ContainerItemsInto(EntryLoopHead, L"it->second.", L"newElement");
    XmlBodyTexts texts = MapXmlTexts;
    texts.writerLoop = {intoParent.c_str(), intoContainer.c_str()};
    WriteXmlBodies(texts);
}

// Generated methods such as Delete, Find, operator[] and GetPair use `key` as a parameter and `it`
// as a local, so $item$ taking either name would redeclare it.
std::vector<const wchar_t*> CCppClassMapGenerator::ItemParameterClashes() const
{
    return {L"key", L"it"};
}
