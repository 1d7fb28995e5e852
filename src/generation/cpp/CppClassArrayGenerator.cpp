/*
 * Supplies the text templates of the array container class: includes, declarations, the vector
 * member, the method bodies and the XML reading and writing texts that the shared container
 * generator's WriteXmlBodies turns into BuildFromXml and AppendToDOMDocument. The $member$,
 * $Element$, $Container$, $item$ and $NodeName$ placeholders are replaced by the emitter.
 */
#include "generation/cpp/CppClassArrayGenerator.h"

#include <string>

namespace {

// Locals of AppendToDOMDocument; the same text serves both writer forms.
const wchar_t* const ArrayWriterLocals = LR"(
    HRESULT hr;
    IXMLDOMElement* newElement;
)";

// The reader reads each item into its local newElement (readerItem) and then appends it to the
// vector by push_back (readerStore), which keeps its own copy.
const CCppContainerGenerator::XmlBodyTexts ArrayXmlTexts = {
    .readerLocals = LR"(
    IXMLDOMNode* childNode;
    IXMLDOMNodeList* children;
    CComBSTR nodeName;
    HRESULT hr;
    long size;
    $Element$ newElement;
)",
    .readerGap = L"",
    .readerItem = L"newElement",
    .readerStore = LR"(
            $member$_.push_back(newElement);
)",
    // Both forms need the container's element: without a parent element
    // (the array saved on its own) the items go into it.
    .writerLocals = {ArrayWriterLocals, ArrayWriterLocals},
};

// The walk over the items in AppendToDOMDocument.
const wchar_t* const ItemLoopHead = L"for (int i = 0; i < $member$_.size(); i++)";

// Into the container's element, in the braces this array has always had.
const wchar_t* const ItemsIntoContainer = LR"(
    for (int i = 0; i < $member$_.size(); i++) {
        $member$_[i].AppendToDOMDocument(xmlDoc, newElement);
    }
)";

} // namespace

void CCppClassArrayGenerator::WriteHeaderIncludes()
{
    header_.Lines(LR"(
#include <vector>
#include "XmlSerializable.h"
#include "zqString.h"
#include "$Element$.h"


using namespace std;

)");
}

void CCppClassArrayGenerator::WriteMethodDeclarations()
{
    header_.Lines(LR"(
    // utils
    //
public:
    void operator=(const $Container$& copy);

    void SetDefaults();
    void Clear();
    virtual zqString GetXmlNodeName(){return _T("$NodeName$");}

    // access methods
    //
    int GetSize() const;
    const $Element$& operator[] (int index) const;
    $Element$& operator[] (int index);
    void Insert(int index, const $Element$& $item$);
    void Delete(int index);

protected:
    void Copy(const $Container$& copy);

)");
}

void CCppClassArrayGenerator::WriteMemberDeclarations()
{
    header_.Lines(LR"(
    // inner members
    //
protected:
)");
    // The class end completes this line.
    header_.Raw(header_.Substitute(L"    vector<$Element$> $member$_;"));
}

void CCppClassArrayGenerator::WriteMethods()
{
    // Copy returns early on self-assignment, because its Clear would otherwise empty the source
    // before any item is copied back.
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

    for (int i = 0; i < $member$.GetSize(); i++)
        $member$_.push_back($member$[i]);
}

void $Container$::SetDefaults()
{
    Clear();
}

void $Container$::Clear()
{
    $member$_.clear();
}

int $Container$::GetSize() const
{
    return $member$_.size();
}

const $Element$& $Container$::operator[] (int index) const
{
    return $member$_[index];
}

$Element$& $Container$::operator[] (int index)
{
    return $member$_[index];
}

void $Container$::Insert(int index, const $Element$& $item$)
{
    $member$_.insert($member$_.begin() + index, $item$);
}

void $Container$:: Delete(int index)
{
    $member$_.erase($member$_.begin() + index);
}

)");
}

void CCppClassArrayGenerator::WriteSerialization()
{
    // The into-parent loop is built at run time; texts keeps only its c_str pointer, so intoParent
    // must stay alive until WriteXmlBodies returns.
    const std::wstring intoParent = ContainerItemsIntoParent(ItemLoopHead, L"$member$_[i].");
    // A copy, so that the shared ArrayXmlTexts keeps no writer loop.
    XmlBodyTexts texts = ArrayXmlTexts;
    // The into-parent loop first and the into-container loop second, in the same order as the pair
    // in writerLocals.
    texts.writerLoop = {intoParent.c_str(), ItemsIntoContainer};
    WriteXmlBodies(texts);
}

std::vector<const wchar_t*> CCppClassArrayGenerator::ItemParameterClashes() const
{
    // The generated Insert already takes a parameter named index beside the item, so index is
    // reported as a clash for the item's name.
    return {L"index"};
}
