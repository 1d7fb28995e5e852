// Stand-in for the ATL project's persistence base, which the templates folder
// does not hold yet (projectStorageAtl): the functions the generated ATL
// classes call, with the overloads their member types need (long, int for
// enumerations read through int&, double, zqString, VARIANT_BOOL).
#if !defined(_XMLSERIALIZABLE_H_)
#define _XMLSERIALIZABLE_H_

#include <atlbase.h>
#include <msxml2.h>
#include "zqString.h"

// Declares the persistence base for generated ATL classes. Its loading, saving, clearing and
// naming entry points are virtual, so a derived class supplies its own behaviour. The protected
// helpers read and write single values of long, int, VARIANT_BOOL, double and zqString against an
// XML DOM node.
class CXmlSerializable
{
public:
    CXmlSerializable();
    // The destructor is virtual, so a derived object can be deleted through a CXmlSerializable
    // pointer.
    virtual ~CXmlSerializable();

    virtual bool BuildFromXml(IXMLDOMNode* node);
    virtual bool AppendToDOMDocument(IXMLDOMDocument2* xmlDoc, IXMLDOMElement* parentElement);
    virtual bool SaveToXmlFile(const zqString& fileName);
    virtual bool LoadFromXmlFile(const zqString& fileName);
    virtual void Clear();
    virtual void SetDefaults();
    virtual zqString GetXmlNodeName();

protected:
    // the child element of that name (the caller releases it), or NULL
    IXMLDOMNode* GetChildNode(IXMLDOMNode* node, const TCHAR* name, zqString& nodeValue);

    // The member and attribute readers look a value up by name below the given node. The text and
    // CDATA readers take no name and read from the node they are given. Each family has the same
    // five value types.
    bool ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, long& value);
    bool ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, int& value);
    bool ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, VARIANT_BOOL& value);
    bool ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, double& value);
    bool ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, zqString& value);

    bool ExtractAttributeNode(IXMLDOMNode* node, const TCHAR* name, long& value);
    bool ExtractAttributeNode(IXMLDOMNode* node, const TCHAR* name, int& value);
    bool ExtractAttributeNode(IXMLDOMNode* node, const TCHAR* name, VARIANT_BOOL& value);
    bool ExtractAttributeNode(IXMLDOMNode* node, const TCHAR* name, double& value);
    bool ExtractAttributeNode(IXMLDOMNode* node, const TCHAR* name, zqString& value);

    bool ExtractTextNode(IXMLDOMNode* node, long& value);
    bool ExtractTextNode(IXMLDOMNode* node, int& value);
    bool ExtractTextNode(IXMLDOMNode* node, VARIANT_BOOL& value);
    bool ExtractTextNode(IXMLDOMNode* node, double& value);
    bool ExtractTextNode(IXMLDOMNode* node, zqString& value);

    bool ExtractCDATAMemberNode(IXMLDOMNode* node, long& value);
    bool ExtractCDATAMemberNode(IXMLDOMNode* node, int& value);
    bool ExtractCDATAMemberNode(IXMLDOMNode* node, VARIANT_BOOL& value);
    bool ExtractCDATAMemberNode(IXMLDOMNode* node, double& value);
    bool ExtractCDATAMemberNode(IXMLDOMNode* node, zqString& value);
    // enumerations are read without a cast from a CDATA section
    template <class TEnum>
    bool ExtractCDATAMemberNode(IXMLDOMNode* node, TEnum& value)
    {
        // Reading goes through the long overload first. On failure the function returns before the
        // cast, so the caller's value is left untouched.
        long number = 0;
        if (!ExtractCDATAMemberNode(node, number))
            return false;
        // The C-style cast converts whatever long was read, with no range check against the
        // enumeration's values.
        value = (TEnum)number;
        return true;
    }

    bool AppendMemberNode(const TCHAR* name, long value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendMemberNode(const TCHAR* name, int value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendMemberNode(const TCHAR* name, VARIANT_BOOL value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendMemberNode(const TCHAR* name, const zqString& value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    // Only the double overloads take a decimals count alongside the value, and this holds for
    // every Append family. The matching readers take none.
    bool AppendMemberNode(const TCHAR* name, double value, int decimals, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);

    // Each Append family below has the same five value types as one Extract family above, and each
    // takes the target element and its document.
    bool AppendAttributeNode(const TCHAR* name, long value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendAttributeNode(const TCHAR* name, int value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendAttributeNode(const TCHAR* name, VARIANT_BOOL value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendAttributeNode(const TCHAR* name, const zqString& value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendAttributeNode(const TCHAR* name, double value, int decimals, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);

    bool AppendTextNode(long value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendTextNode(int value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendTextNode(VARIANT_BOOL value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendTextNode(const zqString& value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendTextNode(double value, int decimals, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);

    bool AppendCDATAMemberNode(long value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendCDATAMemberNode(int value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendCDATAMemberNode(VARIANT_BOOL value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendCDATAMemberNode(const zqString& value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendCDATAMemberNode(double value, int decimals, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
};

#endif //!defined(_XMLSERIALIZABLE_H_)
