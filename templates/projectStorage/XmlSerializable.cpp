// XmlSerializable.cpp : base class of the configuration classes
//

#include "stdafx.h"
#include "XmlSerializable.h"

#include <errno.h>
#include <float.h>

// MSXML versions tried in this order when a document is created
static const WCHAR* xmlDocumentProgIds[] = {
    L"Msxml2.DOMDocument.6.0",
    L"Msxml2.DOMDocument.4.0",
    L"Msxml2.DOMDocument.3.0",
    NULL
};

// The base object holds no data, so construction and destruction have nothing to set up or
// release.
CXmlSerializable::CXmlSerializable()
{
}

CXmlSerializable::~CXmlSerializable()
{
}

// The base reads nothing and reports success, so an object without members of its own loads from
// any document element without error.
bool CXmlSerializable::BuildFromXml(IXMLDOMNode* /*node*/)
{
    return true;
}

// The base writes nothing and reports success; SaveToXmlFile on such an object writes a file
// holding only the XML declaration.
bool CXmlSerializable::AppendToDOMDocument(IXMLDOMDocument2* /*xmlDoc*/, IXMLDOMElement* /*parentElement*/)
{
    return true;
}

void CXmlSerializable::Clear()
{
}

void CXmlSerializable::SetDefaults()
{
}

// The element name used when nothing more specific is given.
zqString CXmlSerializable::GetXmlNodeName()
{
    return zqString(_T("Object"));
}

// Empty after a successful SaveToXmlFile or LoadFromXmlFile, as both reset the text before they
// start; the parsing and node helpers never set it.
zqString CXmlSerializable::GetLastErrorText() const
{
    return lastError_;
}

/////////////////////////////////////////////////////////////////////////////
// whole files

bool CXmlSerializable::SaveToXmlFile(const zqString& fileName)
{
    // Creates a document, adds the XML declaration, lets AppendToDOMDocument fill it and saves it
    // under fileName; on each failure lastError_ names the step that failed and the result is
    // false.
    bool saved = false;
    // COM stays usable for callers that initialised it themselves
    HRESULT init = ::CoInitialize(NULL);

    // Cleared first so that a text left from an earlier call is not taken for this call's failure.
    lastError_ = _T("");
    {
        // The inner block releases doc and declaration before CoUninitialize runs, so no COM
        // pointer is released after COM was shut down.
        CComPtr<IXMLDOMDocument2> doc;

        if (!CreateDocument(&doc)) {
            lastError_ = _T("The MSXML document object is not available.");
        } else {
            CComPtr<IXMLDOMProcessingInstruction> declaration;

            // The result is not checked: if no declaration can be made the document is still
            // filled and saved without one.
            doc->createProcessingInstruction(CComBSTR(L"xml"), CComBSTR(L"version=\"1.0\""), &declaration);
            if (declaration)
                doc->appendChild(declaration, NULL);
            // NULL as parent element: the object writes its own element at the top of the
            // document.
            if (!AppendToDOMDocument(doc, NULL)) {
                lastError_ = _T("The object could not be written into the document.");
            } else if (FAILED(doc->save(CComVariant((LPCTSTR)fileName)))) {
                lastError_.Format(_T("The file %s could not be written."), (LPCTSTR)fileName);
            } else {
                saved = true;
            }
        }
    }
    // SUCCEEDED covers both S_OK and S_FALSE (COM already initialised on this thread), and each of
    // these needs its own CoUninitialize; a failed CoInitialize, such as one refused for another
    // threading model, is not balanced.
    if (SUCCEEDED(init))
        ::CoUninitialize();
    return saved;
}

// Parses fileName synchronously and hands its document element to BuildFromXml; the result is that
// call's result, and false with lastError_ set when the document cannot be created, parsed or has
// no root.
bool CXmlSerializable::LoadFromXmlFile(const zqString& fileName)
{
    bool loaded = false;
    HRESULT init = ::CoInitialize(NULL);

    lastError_ = _T("");
    {
        CComPtr<IXMLDOMDocument2> doc;
        VARIANT_BOOL success = VARIANT_FALSE;

        if (!CreateDocument(&doc)) {
            lastError_ = _T("The MSXML document object is not available.");
        } else {
            // Without synchronous loading, load could return before parsing ends and success would
            // not yet tell the outcome.
            doc->put_async(VARIANT_FALSE);
            doc->load(CComVariant((LPCTSTR)fileName), &success);
            if (success != VARIANT_TRUE) {
                CComPtr<IXMLDOMParseError> parseError;
                CComBSTR reason;
                long line = 0;

                doc->get_parseError(&parseError);
                if (parseError) {
                    parseError->get_reason(&reason);
                    parseError->get_line(&line);
                }
                lastError_.Format(_T("%s (line %ld): %s"), (LPCTSTR)fileName, line,
                                  (LPCTSTR)CString(reason.m_str ? reason.m_str : L""));
            } else {
                CComPtr<IXMLDOMElement> root;

                doc->get_documentElement(&root);
                if (!root) {
                    lastError_.Format(_T("%s holds no document element."), (LPCTSTR)fileName);
                } else {
                    // A false result here leaves lastError_ empty unless BuildFromXml set it
                    // itself.
                    loaded = BuildFromXml(root);
                }
            }
        }
    }
    if (SUCCEEDED(init))
        ::CoUninitialize();
    return loaded;
}

// Tries each registered MSXML version from xmlDocumentProgIds in order and keeps the first that
// can be created; xmlDoc must point to an empty pointer, and it stays NULL when every version
// fails.
bool CXmlSerializable::CreateDocument(IXMLDOMDocument2** xmlDoc)
{
    *xmlDoc = NULL;
    for (int i = 0; xmlDocumentProgIds[i] != NULL; i++) {
        CLSID clsid;

        // A version that is not installed has no registered ProgID and is skipped.
        if (FAILED(::CLSIDFromProgID(xmlDocumentProgIds[i], &clsid)))
            continue;
        if (SUCCEEDED(::CoCreateInstance(clsid, NULL, CLSCTX_INPROC_SERVER, __uuidof(IXMLDOMDocument2), (void**)xmlDoc)))
            return true;
    }
    return false;
}

/////////////////////////////////////////////////////////////////////////////
// text forms

zqString CXmlSerializable::FormatValue(long value)
{
    // Decimal text, for example -42 gives "-42", which ParseValue reads back.
    zqString text;

    text.Format(_T("%ld"), value);
    return text;
}

// "true" or "false", both of which ParseValue(bool) accepts.
zqString CXmlSerializable::FormatValue(bool value)
{
    return zqString(value ? _T("true") : _T("false"));
}

// decimals is held to 0..15 before formatting: 3.14159 with 2 gives "3.14", with -1 gives "3",
// with 20 it is written with 15 decimals.
zqString CXmlSerializable::FormatValue(double value, int decimals)
{
    zqString text;

    if (decimals < 0)
        decimals = 0;
    if (decimals > 15)
        decimals = 15;
    text.Format(_T("%.*f"), decimals, value);
    return text;
}

// Accepts surrounding blanks, a hexadecimal form or a whole decimal number that fills the text,
// optionally followed by a dot and zeros; on any failure value is left as it was.
bool CXmlSerializable::ParseValue(const zqString& text, long& value)
{
    CString trimmed(text);
    LPTSTR end = NULL;
    long number;

    trimmed.TrimLeft();
    trimmed.TrimRight();
    if (zqString(trimmed).IsHexadecimalNumber()) {
        value = zqString(trimmed).HexStringToNumber();
        return true;
    }
    // An empty or all-blank text is no number.
    if (trimmed.IsEmpty())
        return false;
    // Reset so that ERANGE can only come from this conversion.
    errno = 0;
    number = _tcstol((LPCTSTR)trimmed, &end, 10);
    // a long holds 32 bits; the bounds are spelled out so that a compiler
    // with a wider long refuses the same texts
    if (errno == ERANGE || number > 2147483647L || number < -2147483647L - 1)
        return false;
    // a whole number written with decimals ("1.000", as a double member
    // holding an enumerator is written) reads as that number
    if (end != NULL && end != (LPCTSTR)trimmed && *end == _T('.')) {
        // Skips the dot and any zeros after it: "7.000" and "7." read as 7, "1.5" stops at the 5
        // and is refused below; ".5" is refused as well, since no digit came before the dot.
        end++;
        while (*end == _T('0'))
            end++;
    }
    // Any character left over, as in "12abc", refuses the whole text.
    if (end == NULL || *end != 0)
        return false;
    value = number;
    return true;
}

// "true", "yes", "false" and "no" in any case, otherwise any text ParseValue(long) accepts,
// non-zero meaning true: "2" and "1.000" give true, "0" gives false, "maybe" fails and leaves
// value unchanged.
bool CXmlSerializable::ParseValue(const zqString& text, bool& value)
{
    CString trimmed(text);
    long number;

    trimmed.TrimLeft();
    trimmed.TrimRight();
    if (trimmed.CompareNoCase(_T("true")) == 0 || trimmed.CompareNoCase(_T("yes")) == 0) {
        value = true;
        return true;
    }
    if (trimmed.CompareNoCase(_T("false")) == 0 || trimmed.CompareNoCase(_T("no")) == 0) {
        value = false;
        return true;
    }
    if (!ParseValue(zqString(trimmed), number))
        return false;
    value = (number != 0);
    return true;
}

// The whole trimmed text must be one number; "3.5x" or an empty text fails and leaves value
// unchanged.
bool CXmlSerializable::ParseValue(const zqString& text, double& value)
{
    CString trimmed(text);
    LPTSTR end = NULL;
    double number;

    trimmed.TrimLeft();
    trimmed.TrimRight();
    if (trimmed.IsEmpty())
        return false;
    number = _tcstod((LPCTSTR)trimmed, &end);
    if (end == NULL || *end != 0)
        return false;
    // infinity ("1e400", "inf") and NaN ("nan") are no values a member can
    // be saved with; _finite, as older compilers compare NaN unreliably
    if (!_finite(number))
        return false;
    value = number;
    return true;
}

// The part of text from start that one CDATA section holds, start moved past
// it. A section ends at the first "]]>", so a value holding one is written as
// adjacent sections, each "]]>" split after its "]]"; the reader joins them.
zqString CXmlSerializable::NextCDATASection(const zqString& text, int& start)
{
    // start must lie within text. Example: "a]]>b" from 0 finds "]]>" at 1, returns "a]]" and
    // moves start to 3; the next call returns ">b" and start becomes 5, the text's length.
    CString rest((LPCTSTR)text + start);
    int split = rest.Find(_T("]]>"));
    int length = split < 0 ? rest.GetLength() : split + 2;

    start += length;
    return zqString(rest.Left(length));
}

/////////////////////////////////////////////////////////////////////////////
// reading nodes

bool CXmlSerializable::FindChildElement(IXMLDOMNode* node, const TCHAR* name, IXMLDOMNode** child)
{
    // Looks only at direct children and returns the first element whose name equals name ignoring
    // case; *child is NULL whenever the result is false.
    CComPtr<IXMLDOMNodeList> children;
    long count = 0;

    *child = NULL;
    if (node == NULL || FAILED(node->get_childNodes(&children)) || !children)
        return false;
    children->get_length(&count);
    for (long i = 0; i < count; i++) {
        CComPtr<IXMLDOMNode> item;
        DOMNodeType type;
        CComBSTR nodeName;

        if (FAILED(children->get_item(i, &item)) || !item)
            continue;
        item->get_nodeType(&type);
        if (type != NODE_ELEMENT)
            continue;
        item->get_nodeName(&nodeName);
        if (CString(nodeName.m_str ? nodeName.m_str : L"").CompareNoCase(name) == 0) {
            *child = item.Detach();
            return true;
        }
    }
    return false;
}

// A missing element gives false and leaves text unchanged; an empty element gives true and an
// empty text; get_text joins the text of the element and all its descendants.
bool CXmlSerializable::ReadChildText(IXMLDOMNode* node, const TCHAR* name, zqString& text)
{
    CComPtr<IXMLDOMNode> child;
    CComBSTR value;

    if (!FindChildElement(node, name, &child))
        return false;
    if (FAILED(child->get_text(&value)))
        return false;
    text = CString(value.m_str ? value.m_str : L"");
    return true;
}

// Scans every attribute and compares names ignoring case, as FindChildElement does for elements;
// false when no attribute matches, text then left unchanged.
bool CXmlSerializable::ReadAttributeText(IXMLDOMNode* node, const TCHAR* name, zqString& text)
{
    CComPtr<IXMLDOMNamedNodeMap> attributes;
    long count = 0;

    if (node == NULL || FAILED(node->get_attributes(&attributes)) || !attributes)
        return false;
    attributes->get_length(&count);
    for (long i = 0; i < count; i++) {
        CComPtr<IXMLDOMNode> attribute;
        CComBSTR attributeName;
        CComBSTR value;

        if (FAILED(attributes->get_item(i, &attribute)) || !attribute)
            continue;
        attribute->get_nodeName(&attributeName);
        if (CString(attributeName.m_str ? attributeName.m_str : L"").CompareNoCase(name) != 0)
            continue;
        // The first matching attribute decides: if its text cannot be read, later attributes are
        // not tried.
        if (FAILED(attribute->get_text(&value)))
            return false;
        text = CString(value.m_str ? value.m_str : L"");
        return true;
    }
    return false;
}

// Skips nodes of other types before the first node of type, then stops at the first node of
// another type after it; for NODE_TEXT only the first node is taken, for CDATA all adjacent
// sections are joined. text is changed only when the result is true.
bool CXmlSerializable::ReadChildNodeText(IXMLDOMNode* node, DOMNodeType type, zqString& text)
{
    CComPtr<IXMLDOMNodeList> children;
    long count = 0;
    zqString joined;
    bool found = false;

    if (node == NULL || FAILED(node->get_childNodes(&children)) || !children)
        return false;
    children->get_length(&count);
    for (long i = 0; i < count; i++) {
        CComPtr<IXMLDOMNode> item;
        DOMNodeType itemType;
        CComVariant value;

        if (FAILED(children->get_item(i, &item)) || !item)
            continue;
        item->get_nodeType(&itemType);
        if (itemType != type) {
            if (found)
                break;
            continue;
        }
        // ChangeType turns the node value into a string variant so bstrVal can be read.
        if (FAILED(item->get_nodeValue(&value)) || FAILED(value.ChangeType(VT_BSTR)))
            return false;
        joined += CString(value.bstrVal ? value.bstrVal : L"");
        found = true;
        // a text is its first node; a CDATA value runs on over the sections
        // written next to each other (see NextCDATASection)
        if (type != NODE_CDATA_SECTION)
            break;
    }
    if (found)
        text = joined;
    return found;
}

// The text of the child element name, parsed; value is changed only on success, so a caller can
// set a default first.
bool CXmlSerializable::ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, long& value)
{
    zqString text;

    return ReadChildText(node, name, text) && ParseValue(text, value);
}

// Read through the long overload and then narrowed to int.
bool CXmlSerializable::ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, int& value)
{
    long number;

    if (!ExtractMemberNode(node, name, number))
        return false;
    value = (int)number;
    return true;
}

bool CXmlSerializable::ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, bool& value)
{
    zqString text;

    return ReadChildText(node, name, text) && ParseValue(text, value);
}

bool CXmlSerializable::ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, double& value)
{
    zqString text;

    return ReadChildText(node, name, text) && ParseValue(text, value);
}

bool CXmlSerializable::ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, zqString& value)
{
    return ReadChildText(node, name, value);
}

// The child element name is handed to the object's own BuildFromXml; a missing element gives false
// and leaves object untouched.
bool CXmlSerializable::ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, CXmlSerializable& object)
{
    CComPtr<IXMLDOMNode> child;

    if (!FindChildElement(node, name, &child))
        return false;
    return object.BuildFromXml(child);
}

// Same as the member forms, but the text comes from an attribute of node itself.
bool CXmlSerializable::ExtractAttributeNode(IXMLDOMNode* node, const TCHAR* name, long& value)
{
    zqString text;

    return ReadAttributeText(node, name, text) && ParseValue(text, value);
}

bool CXmlSerializable::ExtractAttributeNode(IXMLDOMNode* node, const TCHAR* name, int& value)
{
    long number;

    if (!ExtractAttributeNode(node, name, number))
        return false;
    value = (int)number;
    return true;
}

bool CXmlSerializable::ExtractAttributeNode(IXMLDOMNode* node, const TCHAR* name, bool& value)
{
    zqString text;

    return ReadAttributeText(node, name, text) && ParseValue(text, value);
}

bool CXmlSerializable::ExtractAttributeNode(IXMLDOMNode* node, const TCHAR* name, double& value)
{
    zqString text;

    return ReadAttributeText(node, name, text) && ParseValue(text, value);
}

bool CXmlSerializable::ExtractAttributeNode(IXMLDOMNode* node, const TCHAR* name, zqString& value)
{
    return ReadAttributeText(node, name, value);
}

// Reads node's own first text child rather than a named child element.
bool CXmlSerializable::ExtractTextNode(IXMLDOMNode* node, long& value)
{
    zqString text;

    return ReadChildNodeText(node, NODE_TEXT, text) && ParseValue(text, value);
}

bool CXmlSerializable::ExtractTextNode(IXMLDOMNode* node, int& value)
{
    long number;

    if (!ExtractTextNode(node, number))
        return false;
    value = (int)number;
    return true;
}

bool CXmlSerializable::ExtractTextNode(IXMLDOMNode* node, bool& value)
{
    zqString text;

    return ReadChildNodeText(node, NODE_TEXT, text) && ParseValue(text, value);
}

bool CXmlSerializable::ExtractTextNode(IXMLDOMNode* node, double& value)
{
    zqString text;

    return ReadChildNodeText(node, NODE_TEXT, text) && ParseValue(text, value);
}

bool CXmlSerializable::ExtractTextNode(IXMLDOMNode* node, zqString& value)
{
    return ReadChildNodeText(node, NODE_TEXT, value);
}

// Reads node's own CDATA sections, joined as AppendCDATA split them.
bool CXmlSerializable::ExtractCDATAMemberNode(IXMLDOMNode* node, long& value)
{
    zqString text;

    return ReadChildNodeText(node, NODE_CDATA_SECTION, text) && ParseValue(text, value);
}

bool CXmlSerializable::ExtractCDATAMemberNode(IXMLDOMNode* node, int& value)
{
    zqString text;
    long number;

    if (!ReadChildNodeText(node, NODE_CDATA_SECTION, text) || !ParseValue(text, number))
        return false;
    value = (int)number;
    return true;
}

bool CXmlSerializable::ExtractCDATAMemberNode(IXMLDOMNode* node, bool& value)
{
    zqString text;

    return ReadChildNodeText(node, NODE_CDATA_SECTION, text) && ParseValue(text, value);
}

bool CXmlSerializable::ExtractCDATAMemberNode(IXMLDOMNode* node, double& value)
{
    zqString text;

    return ReadChildNodeText(node, NODE_CDATA_SECTION, text) && ParseValue(text, value);
}

bool CXmlSerializable::ExtractCDATAMemberNode(IXMLDOMNode* node, zqString& value)
{
    return ReadChildNodeText(node, NODE_CDATA_SECTION, value);
}

/////////////////////////////////////////////////////////////////////////////
// writing nodes

bool CXmlSerializable::AppendChildElement(const TCHAR* name, const zqString& text, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    CComPtr<IXMLDOMElement> child;

    if (element == NULL || xmlDoc == NULL)
        return false;
    if (FAILED(xmlDoc->createElement(CComBSTR(name), &child)) || !child)
        return false;
    if (FAILED(child->put_text(CComBSTR((LPCTSTR)text))))
        return false;
    return SUCCEEDED(element->appendChild(child, NULL));
}

// setAttribute replaces an attribute of the same name, so writing a member twice keeps only the
// last value.
bool CXmlSerializable::SetAttributeText(const TCHAR* name, const zqString& text, IXMLDOMElement* element)
{
    if (element == NULL)
        return false;
    return SUCCEEDED(element->setAttribute(CComBSTR(name), CComVariant((LPCTSTR)text)));
}

// Adds text as a text node directly under element, for ExtractTextNode to read back.
bool CXmlSerializable::AppendText(const zqString& text, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    CComPtr<IXMLDOMText> textNode;

    if (element == NULL || xmlDoc == NULL)
        return false;
    if (FAILED(xmlDoc->createTextNode(CComBSTR((LPCTSTR)text), &textNode)) || !textNode)
        return false;
    return SUCCEEDED(element->appendChild(textNode, NULL));
}

// Writes text as adjacent CDATA sections cut by NextCDATASection; a failure part way leaves the
// sections written so far in place.
bool CXmlSerializable::AppendCDATA(const zqString& text, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    int start = 0;

    if (element == NULL || xmlDoc == NULL)
        return false;
    // an empty value is one empty section
    do {
        // The do-loop writes at least one section, so an empty value reads back as an empty text
        // instead of as no value at all.
        CComPtr<IXMLDOMCDATASection> section;
        zqString part = NextCDATASection(text, start);

        if (FAILED(xmlDoc->createCDATASection(CComBSTR((LPCTSTR)part), &section)) || !section)
            return false;
        if (FAILED(element->appendChild(section, NULL)))
            return false;
    } while (start < text.GetLength());
    return true;
}

// Each member form writes the value's text as a child element named name, in the text forms
// ParseValue reads back.
bool CXmlSerializable::AppendMemberNode(const TCHAR* name, long value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    return AppendChildElement(name, FormatValue(value), element, xmlDoc);
}

bool CXmlSerializable::AppendMemberNode(const TCHAR* name, int value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    return AppendChildElement(name, FormatValue((long)value), element, xmlDoc);
}

bool CXmlSerializable::AppendMemberNode(const TCHAR* name, bool value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    return AppendChildElement(name, FormatValue(value), element, xmlDoc);
}

bool CXmlSerializable::AppendMemberNode(const TCHAR* name, const zqString& value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    return AppendChildElement(name, value, element, xmlDoc);
}

// decimals is clamped by FormatValue to 0..15.
bool CXmlSerializable::AppendMemberNode(const TCHAR* name, double value, int decimals, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    return AppendChildElement(name, FormatValue(value, decimals), element, xmlDoc);
}

// The attribute forms set name on element itself; xmlDoc is taken only for a common signature and
// never used.
bool CXmlSerializable::AppendAttributeNode(const TCHAR* name, long value, IXMLDOMElement* element, IXMLDOMDocument2* /*xmlDoc*/)
{
    return SetAttributeText(name, FormatValue(value), element);
}

bool CXmlSerializable::AppendAttributeNode(const TCHAR* name, int value, IXMLDOMElement* element, IXMLDOMDocument2* /*xmlDoc*/)
{
    return SetAttributeText(name, FormatValue((long)value), element);
}

bool CXmlSerializable::AppendAttributeNode(const TCHAR* name, bool value, IXMLDOMElement* element, IXMLDOMDocument2* /*xmlDoc*/)
{
    return SetAttributeText(name, FormatValue(value), element);
}

bool CXmlSerializable::AppendAttributeNode(const TCHAR* name, const zqString& value, IXMLDOMElement* element, IXMLDOMDocument2* /*xmlDoc*/)
{
    return SetAttributeText(name, value, element);
}

bool CXmlSerializable::AppendAttributeNode(const TCHAR* name, double value, int decimals, IXMLDOMElement* element, IXMLDOMDocument2* /*xmlDoc*/)
{
    return SetAttributeText(name, FormatValue(value, decimals), element);
}

// The text forms put the value straight into element, with no child element around it.
bool CXmlSerializable::AppendTextNode(long value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    return AppendText(FormatValue(value), element, xmlDoc);
}

bool CXmlSerializable::AppendTextNode(int value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    return AppendText(FormatValue((long)value), element, xmlDoc);
}

bool CXmlSerializable::AppendTextNode(bool value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    return AppendText(FormatValue(value), element, xmlDoc);
}

bool CXmlSerializable::AppendTextNode(const zqString& value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    return AppendText(value, element, xmlDoc);
}

bool CXmlSerializable::AppendTextNode(double value, int decimals, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    return AppendText(FormatValue(value, decimals), element, xmlDoc);
}

// The CDATA forms write the value's text through AppendCDATA, so a "]]>" in a string value
// survives.
bool CXmlSerializable::AppendCDATAMemberNode(long value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    return AppendCDATA(FormatValue(value), element, xmlDoc);
}

bool CXmlSerializable::AppendCDATAMemberNode(int value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    return AppendCDATA(FormatValue((long)value), element, xmlDoc);
}

bool CXmlSerializable::AppendCDATAMemberNode(bool value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    return AppendCDATA(FormatValue(value), element, xmlDoc);
}

bool CXmlSerializable::AppendCDATAMemberNode(const zqString& value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    return AppendCDATA(value, element, xmlDoc);
}

// A double is written with the given decimals, then split into sections like any other text.
bool CXmlSerializable::AppendCDATAMemberNode(double value, int decimals, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
{
    return AppendCDATA(FormatValue(value, decimals), element, xmlDoc);
}
