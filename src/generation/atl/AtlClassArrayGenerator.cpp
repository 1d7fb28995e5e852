/*
 * Writes the header and source text of an array collection coclass whose items are element coclass
 * objects held in a vector member. The overridden Write hooks of the container generator base each
 * fill header_ or source_ with templates. The emitter replaces their $Container$, $Element$,
 * $member$ and $item$ placeholders. XML reading and writing come from the shared container bodies,
 * given the array's own texts in ArrayXmlTexts and two item loops built when the source is
 * written.
 */
#include "generation/atl/AtlClassArrayGenerator.h"

#include "model/ClassCardinality.h"
#include "model/XmlClassInfo.h"

namespace {

// The locals of AppendToDOMDocument, used alike for both writer forms, which are the two entries
// of writerLocals.
const wchar_t* const ArrayWriterLocals = LR"(
    IXMLDOMElement* newElement;
    HRESULT hr;
)";

// The walk over the items in AppendToDOMDocument.
const wchar_t* const ItemLoopHead = L"for (int i = 0; i < $member$_.size(); i++)";

// The items are children named as the element coclass, whatever their case;
// each becomes a new item holding one reference.
const ContainerXmlTexts ArrayXmlTexts = {
    .readerParameter = L"IXMLDOMNode*node",
    .readerLocals = LR"(
    IXMLDOMNode* childNode;
    IXMLDOMNodeList* children;
    CComBSTR nodeName;
    long size;
    HRESULT hr;
    zqString tmp;
)",
    .readerGap = L"",
    .readerItem = nullptr,
    .readerMatch = CAtlContainerGenerator::ItemNodeMatch,
    .readerStore = LR"(
            CComObject<$Element$>* newItem;

            CComObject<$Element$>::CreateInstance(&newItem);
            newItem->AddRef();
            newItem->BuildFromXml(childNode);
            $member$_.push_back(newItem);
)",
    .writerLocals = {ArrayWriterLocals, ArrayWriterLocals},
};

} // namespace

// ---------------------------------------------------------------------------
// Header

void CAtlClassArrayGenerator::WriteIncludes()
{
    // The element coclass's header is included so that the vector can hold CComObject<$Element$>
    // pointers.
    header_.Lines(LR"(
#include <vector>
#include "zqString.h"
#include "XmlSerializable.h"
#include "ProjectConfigAtl.h"
#include "$Element$.h"


using namespace std;

)");
}

void CAtlClassArrayGenerator::WriteInterfaceDeclarations()
{
    header_.Lines(LR"(
    // I$Container$
    //
public:
    STDMETHOD(CleanUp)();
    STDMETHOD(RestoreDefaults)();
    STDMETHOD(GetSize)(/*[out, retval]*/ long* retval);
    STDMETHOD(GetItem)(/*[in]*/ long index, /*[out, retval]*/ I$Element$** retval);
    STDMETHOD(Insert)(/*[in]*/ long index, /*[in]*/ I$Element$* item);
    STDMETHOD(Delete)(/*[in]*/ long index);
    STDMETHOD(Append)(/*[in]*/ I$Element$* item);
    STDMETHOD(Save)(/*[in]*/ BSTR fileName, /*[out, retval]*/ VARIANT_BOOL* retval);
    STDMETHOD(Load)(/*[in]*/ BSTR fileName, /*[out, retval]*/ VARIANT_BOOL* retval);
    STDMETHOD(Copy)(/*[in]*/ I$Container$* source);

)");
}

void CAtlClassArrayGenerator::WriteSerializationDeclarations()
{
    // The declarations shared by containers come first, then the array's own helpers and its
    // static node name.
    WriteContainerSerializationDeclarations(header_);
    header_.Lines(LR"(
    void SetDefaults();
    void Clear();
    virtual zqString GetXmlNodeName(){return xmlNodeName_;}
    static zqString xmlNodeName_;

)");
}

void CAtlClassArrayGenerator::WriteMemberDeclarations()
{
    header_.Lines(LR"(
    // inner members
    //
protected:
)");
    // The class end completes this line.
    header_.Raw(header_.Substitute(L"    vector<CComObject<$Element$>* > $member$_;"));
}

// ---------------------------------------------------------------------------
// Source

void CAtlClassArrayGenerator::WriteConstructorDefinition()
{
    // The static node name is defined once, in the source. The constructor is empty because the
    // vector starts with no items.
    source_.Lines(LR"(
zqString $Container$::xmlNodeName_ = _T("$NodeName$");

$Container$::$Container$()
{
}

)");
}

void CAtlClassArrayGenerator::WriteInterfaceDefinitions()
{
    // Copy from the array itself would empty it before reading it: it keeps
    // the array as it is. Insert refuses an index outside 0 to size, where
    // the vector's insert would write outside its items.
    source_.Lines(LR"(
STDMETHODIMP $Container$::Copy(I$Container$* source)
{
)");
    // Each source item is copied into a fresh object, and the reference that GetItem hands out is
    // released after the copy. Inserting at i in a loop from 0 puts the items in source order; a
    // source of 3 items fills positions 0, 1 and 2.
    source_.Lines(NullPointerGuard(L"source"));
    source_.Lines(LR"(
    if (source == this)
        return S_OK;
    CleanUp();

    long size;
    I$Element$* sourceItem;

    source->GetSize(&size);
    for (long i = 0; i < size; i++) {
        CComObject<$Element$>* newItem;

        CComObject<$Element$>::CreateInstance(&newItem);
        source->GetItem(i, &sourceItem);
        newItem->Copy(sourceItem);
        newItem->AddRef();
        sourceItem->Release();
        $member$_.insert($member$_.begin() + i, newItem);
    }

    return S_OK;
}

STDMETHODIMP $Container$::RestoreDefaults()
{
    CleanUp();

    return S_OK;
}

STDMETHODIMP $Container$::CleanUp()
{

    for (long i = 0; i < $member$_.size(); i++) {
        $member$_[i]->CleanUp();
        $member$_[i]->Release();
    }

    $member$_.clear();

    return S_OK;
}

STDMETHODIMP $Container$::GetSize(long* size)
{
    *size = $member$_.size();

    return S_OK;
}

STDMETHODIMP $Container$::Insert(long index, I$Element$* $item$)
{
)");
    // The bounds test lets index equal size, which appends. With 3 items, indices 0 to 3 are
    // accepted and 4 gets E_INVALIDARG. The array stores a copy of the caller's item, not the item
    // itself.
    source_.Lines(NullPointerGuard(L"$item$"));
    source_.Lines(LR"(
    if (index < 0 || index > $member$_.size())
        return E_INVALIDARG;

    CComObject<$Element$>* newItem;

    CComObject<$Element$>::CreateInstance(&newItem);
    newItem->AddRef();
    newItem->Copy($item$);
    $member$_.insert($member$_.begin() + index, newItem);

    return S_OK;
}

STDMETHODIMP $Container$::Append(I$Element$* $item$)
{
)");
    // Append stores a copy too. In Delete and GetItem below, an index out of range still returns
    // S_OK: Delete then does nothing and GetItem hands back NULL, so callers test the pointer.
    source_.Lines(NullPointerGuard(L"$item$"));
    source_.Blank();
    source_.Lines(LR"(
    CComObject<$Element$>* newItem;

    CComObject<$Element$>::CreateInstance(&newItem);
    newItem->AddRef();
    newItem->Copy($item$);
    $member$_.push_back(newItem);

    return S_OK;
}

STDMETHODIMP $Container$::Delete(long index)
{
    if (index >= 0 && index < $member$_.size()) {
        $member$_[index]->CleanUp();
        $member$_[index]->Release();
        $member$_.erase($member$_.begin() + index);
    }

    return S_OK;
}

STDMETHODIMP $Container$::GetItem(long index, I$Element$** retval)
{
    if (index >= 0 && index < $member$_.size())
        $member$_[index]->QueryInterface(IID_I$Element$, (void**)retval);
    else
        *retval = NULL;

    return S_OK;
}

)");
    WriteSerializableForwarders();
    WriteLoadAndSave();
}

void CAtlClassArrayGenerator::WriteSerializationDefinitions()
{
    // Both loop bodies share the loop head and item prefix. They differ only in whether each item
    // goes under the parent element or under newElement.
    const std::wstring intoParent = ContainerItemsIntoParent(ItemLoopHead, L"$member$_[i]->");
    const std::wstring intoContainer = ContainerItemsInto(ItemLoopHead, L"$member$_[i]->", L"newElement");
    ContainerXmlTexts texts = ArrayXmlTexts;
    // writerLoop points into intoParent and intoContainer, so both strings must stay alive until
    // WriteContainerXmlBodies returns.
    texts.writerLoop = {intoParent.c_str(), intoContainer.c_str()};
    // The container-node form is chosen only when a class is set and its cardinality asks for it.
    // With no class set, the flag is false.
    WriteContainerXmlBodies(source_, texts, classElement_ && classElement_->GetCardinality()->GetUseContainerNode());
}

std::vector<const wchar_t*> CAtlClassArrayGenerator::ItemParameterClashes() const
{
    // Names the generated Insert and Append already use as a parameter or local, which the item
    // parameter name has to avoid.
    return {L"index", L"newItem"};
}
