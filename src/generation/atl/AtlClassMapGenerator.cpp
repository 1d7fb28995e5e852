/*
 * Writes the header and source text of the map collection coclass by overriding the sections of
 * the container generator. Each section that needs the key first calls SetKeyVars on the emitter
 * it writes to, which fills the key placeholders its templates use. When there is no key member,
 * the section returns early or falls back to the keyless XML texts. StoreLines is shared by Copy,
 * Insert and the XML reader, and each caller sets $Stored$ and $StoredKey$ just before expanding
 * it. A text key is filed under W2T of its BSTR; a number key is filed under a value of the key
 * member's type, and its entry points get a not-a-number guard.
 */
#include "generation/atl/AtlClassMapGenerator.h"

#include "generation/MapKey.h"
#include "model/ClassCardinality.h"
#include "model/XmlClassInfo.h"

#include <string>

namespace {

// The statements that file $Stored$ under $StoredKey$, each line behind
// indent. The element filed under that key before is released: overwriting
// its pointer would leak it.
std::wstring StoreLines(const std::wstring& indent)
{
    std::wstring text;
    // entry is a reference to the map slot. For a new key, operator[] creates a slot holding NULL,
    // so nothing is released, and the final assignment writes into the map itself. For example,
    // storing under key 3 when 3 is already filed releases the old element first, so the map keeps
    // exactly one reference per element.
    for (const wchar_t* line : {L"CComObject<$Element$>*& entry = $member$_[$StoredKey$];", L"if (entry != NULL)",
                                L"    entry->Release();", L"entry = $Stored$;"})
        text += indent + line + L"\n";
    return text;
}

// Locals of the generated BuildFromXml body. $KeyLocal$ expands to a CComBSTR for a text key or to
// a variable of the key's COM type, and the store step fills it through get_$KeyName$.
const wchar_t* const ReaderLocals = LR"(
    IXMLDOMNode* childNode;
    IXMLDOMNodeList* children;
    long size;
    CComBSTR nodeName;
    zqString tmp;
    $KeyLocal$
    CComObject<$Element$>* newItem;
    HRESULT hr;
)";

// The iterator is declared with $KeyType$ so that it matches the type of $member$_.
const wchar_t* const WriterLocals = LR"(
    map<$KeyType$, CComObject<$Element$>* >::iterator it;
    IXMLDOMElement* newElement;
    HRESULT hr;
)";

// The walk over the entries in AppendToDOMDocument.
const wchar_t* const EntryLoopHead = L"for (it = $member$_.begin(); it != $member$_.end(); it++)";

// Without a key member there is no map to fill: the items are not read, and
// an empty container is written.
const ContainerXmlTexts KeylessMapXmlTexts = {
    .readerLocals = LR"(
    IXMLDOMNode* childNode;
    IXMLDOMNodeList* children;
    long size;
    CComBSTR nodeName;
    zqString tmp;
    HRESULT hr;
)",
    .readerGap = L"    ",
    .readerMatch = CAtlContainerGenerator::ItemNodeMatch,
    .readerStore = nullptr,
    .writerLocals = {nullptr, LR"(
    IXMLDOMElement* newElement;
    HRESULT hr;
)"},
    .writerLoop = {nullptr, nullptr},
};

} // namespace

bool CAtlClassMapGenerator::SetKeyVars(CCodeEmitter& out) const
{
    // Out is left untouched when Exists is false. Callers rely on this and write no key template
    // after a false return.
    const CMapKey key(*this, classElement_);
    if (!key.Exists())
        return false;
    // Keys cross the interface as their text by the key rule and are filed
    // under the key member's own type.
    auto fromText = [&key](const wchar_t* bstr) {
        // Builds generated code, not a value: for the argument "key" it yields W2T(key). A text
        // key is used as it is; any other key is converted to the key type through KeyExpression
        // applied to a zqString of that text.
        const zqString text = L"W2T(" + zqString(bstr) + L")";
        return key.IsText() ? text : key.KeyExpression(L"zqString(" + text + L")");
    };
    // COM type of the key member, used for the locals that receive get_$KeyName$ in Copy and
    // Insert.
    const zqString comType = MakeComTypeName(key.Member()->GetDataType());
    // NewKeyValue is what ReplaceKey passes to put_$KeyName$: the raw BSTR for a text key, the
    // converted value otherwise. KeyText writes the text of it_->first into tmpKey for GetPair.
    out.Set({
        {L"KeyName", key.Name()},
        {L"KeyType", key.TypeName()},
        {L"KeyLocal", key.IsText() ? zqString(L"CComBSTR key;") : comType + L" key;"},
        {L"KeyValueLocal", comType + L" keyValue;"},
        {L"Key", fromText(L"key")},
        {L"NewKey", fromText(L"newKey")},
        {L"CurrentKey", fromText(L"currentKey")},
        {L"NewKeyValue", key.IsText() ? zqString(L"newKey") : fromText(L"newKey")},
        {L"KeyText", key.TextStatement(L"tmpKey", L"it_->first")},
    });
    return true;
}

// ---------------------------------------------------------------------------
// Header

void CAtlClassMapGenerator::WriteIncludes()
{
    // The map holds instances of the element coclass, so the header includes its $Element$.h.
    header_.Lines(LR"(
#include <string>
#include <map>
#include "XmlSerializable.h"
#include "ProjectConfigAtl.h"
#include "$Element$.h"


using namespace std;

)");
}

void CAtlClassMapGenerator::WriteInterfaceDeclarations()
{
    // Without a key member, the utils and every interface method declaration are skipped, not just
    // the key-specific parts.
    if (!SetKeyVars(header_))
        return;
    // Every key is a BSTR, as the interface declares it.
    header_.Lines(LR"(
    // utils
    //
public:
    void SetDefaults();
    void Clear();

    // I$Container$
    //
public:
    STDMETHOD(MoveFirst)(/*[out, retval]*/ VARIANT_BOOL* retval);
    STDMETHOD(MoveNext)(/*[out, retval]*/ VARIANT_BOOL* retval);
    STDMETHOD(GetPair)(/*[out]*/BSTR* key, /*[out]*/ I$Element$** $item$, /*[out, retval]*/ VARIANT_BOOL* retval);
    STDMETHOD(FindItem)(/*[in]*/BSTR key, /*[out]*/ I$Element$** $item$);
    STDMETHOD(Insert)(/*[in]*/ I$Element$* $item$);
    STDMETHOD(Delete)(/*[in]*/BSTR key);
    STDMETHOD(GetSize)(/*[out, retval]*/ long* retval);
    STDMETHOD(CleanUp)();
    STDMETHOD(RestoreDefaults)();
    STDMETHOD(Copy)(/*[in]*/ I$Container$* source);
    STDMETHOD(Load)(/*[in]*/ BSTR fileName, /*[out, retval]*/ VARIANT_BOOL* retval);
    STDMETHOD(Save)(/*[in]*/ BSTR fileName, /*[out, retval]*/ VARIANT_BOOL* retval);
    STDMETHOD(ReplaceKey)(/*[in]*/ BSTR currentKey, /*[in]*/ BSTR newKey);

    virtual zqString GetXmlNodeName(){return xmlNodeName_;}
    static zqString xmlNodeName_;

)");
}

void CAtlClassMapGenerator::WriteSerializationDeclarations()
{
    // The XML read and write declarations are the same for arrays and maps, so the shared
    // container writer produces them.
    WriteContainerSerializationDeclarations(header_);
    header_.Blank();
}

void CAtlClassMapGenerator::WriteMemberDeclarations()
{
    if (!SetKeyVars(header_))
        return;
    // it_ is the cursor that MoveFirst, MoveNext and GetPair share across calls on one object.
    header_.Lines(LR"(
    // inner members
    //
protected:
    map<$KeyType$, CComObject<$Element$>* > $member$_;
    map<$KeyType$, CComObject<$Element$>* >::iterator it_;
)");
}

// ---------------------------------------------------------------------------
// Source

void CAtlClassMapGenerator::WriteSourceComment()
{
    CAtlContainerGenerator::WriteSourceComment();
    source_.Lines(LR"(
#pragma warning(disable:4786)

)");
}

void CAtlClassMapGenerator::WriteConstructorDefinition()
{
    // The static node name is defined once, in the source. Without a key the constructor body
    // stays empty.
    source_.Lines(LR"(
zqString $Container$::xmlNodeName_ = _T("$NodeName$");

$Container$::$Container$()
{
)");
    // The cursor stands at the end until the first MoveFirst.
    if (SetKeyVars(source_))
        source_.Line(MapCursor::Reset);
    source_.Lines(LR"(
}

)");
}

void CAtlClassMapGenerator::WriteInterfaceDefinitions()
{
    if (!SetKeyVars(source_))
        return;
    // A fresh CMapKey is built here only to choose between the text-key and number-key variants of
    // Copy.
    const bool textKey = CMapKey(*this, classElement_).IsText();

    // Copy from the map itself would empty it before reading it: it keeps
    // the map as it is. The key string is emptied before GetPair writes a
    // new one into it. A number key is taken from the copy itself, never
    // from its text, which may have fewer decimals.
    source_.Lines(LR"(
STDMETHODIMP $Container$::Copy(I$Container$* source)
{
    USES_CONVERSION;

)");
    // The null-pointer guard is written before the first use of source.
    source_.Lines(NullPointerGuard(L"source"));
    source_.Lines(LR"(
    if (source == this)
        return S_OK;
    CleanUp();

    VARIANT_BOOL ret;
    CComBSTR key;
)");
    // keyValue is only declared for a number key, the only case that reads it.
    if (!textKey)
        source_.Line(L"    $KeyValueLocal$");
    source_.Lines(LR"(
    I$Element$* mapItem;
    CComObject<$Element$>* tmp;
    HRESULT hRes = 0;

    source->MoveFirst(&ret);
    while (ret == VARIANT_TRUE) {
        key.Empty();
        source->GetPair(&key, &mapItem, &ret);

        hRes = CComObject<$Element$>::CreateInstance(&tmp);
        tmp->AddRef();
        tmp->Copy(mapItem);
        mapItem->Release();

)");
    // The number key is read from the copied element itself, after Copy, so it is filed under the
    // element's own value.
    if (!textKey)
        source_.Line(L"        tmp->get_$KeyName$(&keyValue);");
    // These placeholders must be set before StoreLines is expanded, because Lines substitutes them
    // at write time.
    source_.Set({{L"Stored", L"tmp"}, {L"StoredKey", textKey ? L"W2T(key)" : L"keyValue"}});
    source_.Lines(StoreLines(L"        ").c_str());
    source_.Lines(LR"(
        source->MoveNext(&ret);
    }
    return S_OK;
}

)");
    WriteSerializableForwarders();
    // A map's defaults are no entries, as an array's are: reading XML into
    // a used map starts from an empty one.
    source_.Lines(LR"(
STDMETHODIMP $Container$::RestoreDefaults()
{
    CleanUp();

    return S_OK;
}

STDMETHODIMP $Container$::CleanUp()
{
    map<$KeyType$, CComObject<$Element$>* >::iterator it;

    for(it = $member$_.begin(); it != $member$_.end(); it++) {
        it->second->CleanUp();
        it->second->Release();
    }
    $member$_.clear();
)");
    // clear leaves it_ pointing at no entry, so the cursor lines reset it before the method
    // returns.
    source_.Line(MapCursor::Reset);
    source_.Lines(LR"(

    return S_OK;
}

STDMETHODIMP $Container$::GetSize(long* retval)
{
    *retval = $member$_.size();
    return S_OK;
}

STDMETHODIMP $Container$::ReplaceKey(BSTR currentKey, BSTR newKey)
{
    USES_CONVERSION;

    map<$KeyType$, CComObject<$Element$>* >::iterator it;
    CComObject<$Element$>* tmp;

)");
    // The guard receives the already substituted $NewKey$ expression and the lines to run when it
    // fails, so a bad new key is rejected before any lookup.
    WriteNotANumberKeyGuard(source_, *this, classElement_, source_.Substitute(L"$NewKey$"), {L"return E_INVALIDARG;"});
    // Both checks return S_OK without a change. For example, ReplaceKey("a", "b") while "b" is
    // filed, or while "a" is missing, leaves the map as it was.
    source_.Lines(LR"(
    // check if new key is already used by another element
    //
    it = $member$_.find($NewKey$);
    if (it != $member$_.end())
        return S_OK;

    // check if current key exists
    //
    it = $member$_.find($CurrentKey$);
    if (it == $member$_.end())
        return S_OK;

    tmp = it->second;
)");
    // erase invalidates an iterator to the erased entry, it_ included, so the MapCursor::StepOff
    // lines come first.
    source_.Lines(MapCursor::StepOff);
    source_.Lines(LR"(
    $member$_.erase(it);
    $member$_[$NewKey$] = tmp;
    tmp->put_$KeyName$($NewKeyValue$);

    return S_OK;
}

STDMETHODIMP $Container$::Insert(I$Element$* item)
{
    USES_CONVERSION;

)");
    // Item is checked for null before the copy reads it.
    source_.Lines(NullPointerGuard(L"item"));
    source_.Blank();
    source_.Lines(LR"(
    CComObject<$Element$>* newItem;
    $KeyLocal$
    HRESULT hRes = 0;

    hRes = CComObject<$Element$>::CreateInstance(&newItem);
    newItem->AddRef();
    newItem->Copy(item);
    newItem->get_$KeyName$(&key);
)");
    // On a rejected key the copy created just above is released before returning, so it is not
    // leaked.
    WriteNotANumberKeyGuard(source_, *this, classElement_, L"key", {L"newItem->Release();", L"return E_INVALIDARG;"});
    // A number key is filed under the value get_$KeyName$ returned; a text key under the BSTR's
    // text.
    source_.Set({{L"Stored", L"newItem"}, {L"StoredKey", textKey ? L"W2T(key)" : L"key"}});
    source_.Lines(StoreLines(L"    ").c_str());
    source_.Lines(LR"(
    return S_OK;
}

STDMETHODIMP $Container$::Delete(BSTR key)
{
    USES_CONVERSION;

    map<$KeyType$, CComObject<$Element$>* >::iterator it;

)");
    // A key that fails the guard is rejected with E_INVALIDARG instead of being looked up.
    WriteNotANumberKeyGuard(source_, *this, classElement_, source_.Substitute(L"$Key$"), {L"return E_INVALIDARG;"});
    source_.Lines(LR"(
    it = $member$_.find($Key$);
    if (it == $member$_.end())
        return S_OK;
)");
    // The same cursor step as in ReplaceKey, for the same reason: erase would leave it_ on a freed
    // entry.
    source_.Lines(MapCursor::StepOff);
    source_.Lines(LR"(
    it->second->Release();
    $member$_.erase(it);

    return S_OK;
}

STDMETHODIMP $Container$::MoveFirst(VARIANT_BOOL* retval)
{
    it_ = $member$_.begin();

    *retval = ($member$_.size() != 0) ? VARIANT_TRUE : VARIANT_FALSE;

    return S_OK;
}

STDMETHODIMP $Container$::MoveNext(VARIANT_BOOL* retval)
{
)");
    // The MapCursor::Advance lines move it_ before the end test below.
    source_.Lines(MapCursor::Advance);
    // At the end GetPair gives no key and no item, so that a caller never
    // frees or releases what it did not get.
    source_.Lines(LR"(

    *retval = (it_ != $member$_.end()) ? VARIANT_TRUE : VARIANT_FALSE;

    return S_OK;
}

STDMETHODIMP $Container$::GetPair(BSTR* key, I$Element$** item, VARIANT_BOOL* retval)
{
    USES_CONVERSION;

    if (it_ != $member$_.end()) {
        CComObject<$Element$>* tmp;
        zqString tmpKey;

        $KeyText$
        *key = tmpKey.AllocSysString();
        tmp = it_->second;
        tmp->QueryInterface(IID_I$Element$, (void**) item);
        *retval = VARIANT_TRUE;
    } else {
        *key = NULL;
        *item = NULL;
        *retval = VARIANT_FALSE;
    }

    return S_OK;
}

STDMETHODIMP $Container$::FindItem(BSTR key, I$Element$** item)
{
    USES_CONVERSION;

    map<$KeyType$, CComObject<$Element$>* >::iterator it;

)");
    // On a rejected key *item is still set to NULL, so the caller never reads an unset pointer.
    WriteNotANumberKeyGuard(source_, *this, classElement_, source_.Substitute(L"$Key$"),
                            {L"*item = NULL;", L"return E_INVALIDARG;"});
    source_.Lines(LR"(
    it = $member$_.find($Key$);
    if (it != $member$_.end()) {
        CComObject<$Element$>* tmp;

        tmp = it->second;
        tmp->QueryInterface(IID_I$Element$, (void**) item);
    } else {
        *item = NULL;
    }

    return S_OK;
}

)");
    // Load and Save come after the interface methods, in the order the declarations list them.
    WriteLoadAndSave();
}

void CAtlClassMapGenerator::WriteSerializationDefinitions()
{
    // A null class element counts as "no container node".
    const bool withContainerNode = classElement_ && classElement_->GetCardinality()->GetUseContainerNode();
    if (!SetKeyVars(source_)) {
        // Without a key, the reader only matches item nodes and stores nothing, and the writer
        // writes an empty container.
        WriteContainerXmlBodies(source_, KeylessMapXmlTexts, withContainerNode);
        return;
    }
    // Each entry is filed under the key its element reads from its own XML;
    // a text key's string is emptied before it is read again.
    const bool textKey = CMapKey(*this, classElement_).IsText();
    source_.Set({{L"Stored", L"newItem"}, {L"StoredKey", textKey ? L"W2T(key)" : L"key"}});
    std::wstring store = LR"(
            hr = CComObject<$Element$>::CreateInstance(&newItem);
            newItem->AddRef();
            newItem->BuildFromXml(childNode);
)";
    // One key local is reused for every child node, so a text key must be emptied before get_
    // writes into it again.
    if (textKey)
        store += L"            key.Empty();\n";
    store += L"            newItem->get_$KeyName$(&key);\n";
    store += StoreLines(L"            ");
    // Both writer forms walk the map with the same loop head and write each element through
    // it->second.
    const std::wstring intoParent = ContainerItemsIntoParent(EntryLoopHead, L"it->second->");
    const std::wstring intoContainer = ContainerItemsInto(EntryLoopHead, L"it->second->", L"newElement");
    // The writer locals are the same whether the items go into the parent node or into a container
    // node of their own.
    const ContainerXmlTexts texts = {
        .readerLocals = ReaderLocals,
        .readerGap = L"    ",
        .readerMatch = ItemNodeMatch,
        .readerStore = store.c_str(),
        .writerLocals = {WriterLocals, WriterLocals},
        .writerLoop = {intoParent.c_str(), intoContainer.c_str()},
    };
    WriteContainerXmlBodies(source_, texts, withContainerNode);
}

// key and retval are the parameter names the map's methods use beside the item parameter, so the
// item parameter must not take either name.
std::vector<const wchar_t*> CAtlClassMapGenerator::ItemParameterClashes() const
{
    return {L"key", L"retval"};
}
