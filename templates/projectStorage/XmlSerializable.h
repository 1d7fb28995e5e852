// XmlSerializable.h : base class of the configuration classes
//
// Every generated configuration, array and map class derives from
// CXmlSerializable. The generated BuildFromXml and AppendToDOMDocument read
// and write their members through the Extract... and Append... helpers below;
// a whole object is stored as one XML file by SaveToXmlFile and read back by
// LoadFromXmlFile.
//
// Names of child elements and attributes are matched without regard to case.
// Readers leave the variable unchanged and return false when the node is
// missing or its text does not fit the variable's type.

#if !defined(_XMLSERIALIZABLE_H_)
#define _XMLSERIALIZABLE_H_

#include <atlbase.h>
#include <msxml2.h>
#include "zqString.h"

class AFX_EXT_CLASS CXmlSerializable
{
public:
    CXmlSerializable();
    virtual ~CXmlSerializable();

    // node is the object's own element
    virtual bool BuildFromXml(IXMLDOMNode* node);
    // appends the object's element to parentElement, or to the document when it is NULL
    virtual bool AppendToDOMDocument(IXMLDOMDocument2* xmlDoc, IXMLDOMElement* parentElement);

    // the object is the document element of the file
    virtual bool SaveToXmlFile(const zqString& fileName);
    virtual bool LoadFromXmlFile(const zqString& fileName);

    virtual void Clear();
    virtual void SetDefaults();
    virtual zqString GetXmlNodeName();

    // why the last SaveToXmlFile or LoadFromXmlFile failed; empty after a success
    zqString GetLastErrorText() const;

protected:
    // child element "name": its text, or the object read from it
    bool ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, long& value);
    bool ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, int& value);
    bool ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, bool& value);
    bool ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, double& value);
    bool ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, zqString& value);
    bool ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, CXmlSerializable& object);

    // attribute "name" of the element
    bool ExtractAttributeNode(IXMLDOMNode* node, const TCHAR* name, long& value);
    bool ExtractAttributeNode(IXMLDOMNode* node, const TCHAR* name, int& value);
    bool ExtractAttributeNode(IXMLDOMNode* node, const TCHAR* name, bool& value);
    bool ExtractAttributeNode(IXMLDOMNode* node, const TCHAR* name, double& value);
    bool ExtractAttributeNode(IXMLDOMNode* node, const TCHAR* name, zqString& value);

    // first text node of the element
    bool ExtractTextNode(IXMLDOMNode* node, long& value);
    bool ExtractTextNode(IXMLDOMNode* node, int& value);
    bool ExtractTextNode(IXMLDOMNode* node, bool& value);
    bool ExtractTextNode(IXMLDOMNode* node, double& value);
    bool ExtractTextNode(IXMLDOMNode* node, zqString& value);

    // the CDATA sections of the element, the first and those right after it
    bool ExtractCDATAMemberNode(IXMLDOMNode* node, long& value);
    bool ExtractCDATAMemberNode(IXMLDOMNode* node, int& value);
    bool ExtractCDATAMemberNode(IXMLDOMNode* node, bool& value);
    bool ExtractCDATAMemberNode(IXMLDOMNode* node, double& value);
    bool ExtractCDATAMemberNode(IXMLDOMNode* node, zqString& value);

    // child element "name" holding the value as text
    bool AppendMemberNode(const TCHAR* name, long value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendMemberNode(const TCHAR* name, int value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendMemberNode(const TCHAR* name, bool value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendMemberNode(const TCHAR* name, const zqString& value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendMemberNode(const TCHAR* name, double value, int decimals, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);

    // attribute "name" of the element
    bool AppendAttributeNode(const TCHAR* name, long value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendAttributeNode(const TCHAR* name, int value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendAttributeNode(const TCHAR* name, bool value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendAttributeNode(const TCHAR* name, const zqString& value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendAttributeNode(const TCHAR* name, double value, int decimals, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);

    // text node appended to the element
    bool AppendTextNode(long value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendTextNode(int value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendTextNode(bool value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendTextNode(const zqString& value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendTextNode(double value, int decimals, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);

    // CDATA section appended to the element
    bool AppendCDATAMemberNode(long value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendCDATAMemberNode(int value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendCDATAMemberNode(bool value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendCDATAMemberNode(const zqString& value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    bool AppendCDATAMemberNode(double value, int decimals, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);

    // text forms of the values: decimal longs, "true"/"false", doubles with a fixed
    // number of decimals; the parsers also take hexadecimal "0x..." longs, longs
    // with zero decimals ("1.000") and 1/0, yes/no. They refuse a number that
    // does not fit 32 bits and a double that reads as infinity or NaN.
    static zqString FormatValue(long value);
    static zqString FormatValue(bool value);
    static zqString FormatValue(double value, int decimals);
    static bool ParseValue(const zqString& text, long& value);
    static bool ParseValue(const zqString& text, bool& value);
    static bool ParseValue(const zqString& text, double& value);
    static zqString NextCDATASection(const zqString& text, int& start);

private:
    static bool CreateDocument(IXMLDOMDocument2** xmlDoc);
    static bool FindChildElement(IXMLDOMNode* node, const TCHAR* name, IXMLDOMNode** child);
    static bool ReadChildText(IXMLDOMNode* node, const TCHAR* name, zqString& text);
    static bool ReadAttributeText(IXMLDOMNode* node, const TCHAR* name, zqString& text);
    static bool ReadChildNodeText(IXMLDOMNode* node, DOMNodeType type, zqString& text);
    static bool AppendChildElement(const TCHAR* name, const zqString& text, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    static bool SetAttributeText(const TCHAR* name, const zqString& text, IXMLDOMElement* element);
    static bool AppendText(const zqString& text, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);
    static bool AppendCDATA(const zqString& text, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc);

    zqString lastError_;
};

#endif //!defined(_XMLSERIALIZABLE_H_)
