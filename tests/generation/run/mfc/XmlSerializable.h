// The storage base of the generated classes over the stand-in document: its
// value texts are the template's own (FormatValue, ParseValue and
// NextCDATASection, compiled in RunSupport.cpp); finding nodes, reading and
// writing CDATA sections, saving and loading follow the template on the
// stand-in document, which RunSupport.cpp saves to real files and parses
// from them.
#if !defined(_RUN_STANDINS_XMLSERIALIZABLE_H_)
#define _RUN_STANDINS_XMLSERIALIZABLE_H_

class CXmlSerializable
{
public:
    CXmlSerializable() {}
    virtual ~CXmlSerializable() {}

    // The base reads nothing and succeeds. Saved through the base, a document has no element, and
    // loading that file fails for want of a root.
    virtual bool BuildFromXml(IXMLDOMNode*) { return true; }
    virtual bool AppendToDOMDocument(IXMLDOMDocument2*, IXMLDOMElement*) { return true; }

    // As the template: the object's AppendToDOMDocument without a parent
    // element fills the new document, which is then written to fileName.
    bool SaveToXmlFile(const zqString& fileName);
    // As the template: the document element of the file is the object's; a
    // file that is not well-formed XML is not read.
    bool LoadFromXmlFile(const zqString& fileName);
    // The text of a saved file without its declaration; empty when there is
    // none.
    static std::wstring SavedText(const zqString& fileName);

    virtual void Clear() {}
    virtual void SetDefaults() {}
    virtual zqString GetXmlNodeName() { return zqString(); }

protected:
    // A member is the first direct child element whose name matches ignoring case; its value is
    // all the text beneath it, joined.
    bool ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, long& value) { return ReadChild(node, name, value); }
    bool ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, int& value) { return ReadChild(node, name, value); }
    bool ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, bool& value) { return ReadChild(node, name, value); }
    bool ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, double& value) { return ReadChild(node, name, value); }
    bool ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, zqString& value)
    {
        return ReadChild(node, name, value);
    }
    // A missing child gives false without calling the object's BuildFromXml.
    bool ExtractMemberNode(IXMLDOMNode* node, const TCHAR* name, CXmlSerializable& object)
    {
        IXMLDOMNode* child = FindChildElement(node, name);
        return child != NULL && object.BuildFromXml(child);
    }
    // The first attribute whose name matches ignoring case is used. If none matches, value is left
    // untouched and the result is false.
    template <class T>
    bool ExtractAttributeNode(IXMLDOMNode* node, const TCHAR* name, T& value)
    {
        for (size_t i = 0; i < node->attributes_.size(); i++) {
            if (zqString(node->attributes_[i].first.c_str()).CompareNoCase(name) == 0)
                return ParseValue(node->attributes_[i].second.c_str(), value);
        }
        return false;
    }
    template <class T>
    bool ExtractTextNode(IXMLDOMNode* node, T& value)
    {
        return ReadChildNode(node, IXMLDOMNode::Text, value);
    }
    template <class T>
    bool ExtractCDATAMemberNode(IXMLDOMNode* node, T& value)
    {
        return ReadChildNode(node, IXMLDOMNode::CData, value);
    }

    // Text has no double overload, so a double goes through the overloads that take decimals.
    template <class T>
    bool AppendMemberNode(const TCHAR* name, T value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
    {
        return AppendChildElement(name, Text(value), element, xmlDoc);
    }
    bool AppendMemberNode(const TCHAR* name, double value, int decimals, IXMLDOMElement* element,
                          IXMLDOMDocument2* xmlDoc)
    {
        return AppendChildElement(name, FormatValue(value, decimals), element, xmlDoc);
    }
    // The value is stored raw; escaping happens only when the document is written.
    template <class T>
    bool AppendAttributeNode(const TCHAR* name, T value, IXMLDOMElement* element, IXMLDOMDocument2*)
    {
        element->attributes_.push_back(std::make_pair(std::wstring(name), std::wstring(Text(value))));
        return true;
    }
    bool AppendAttributeNode(const TCHAR* name, double value, int decimals, IXMLDOMElement* element,
                             IXMLDOMDocument2*)
    {
        element->attributes_.push_back(
            std::make_pair(std::wstring(name), std::wstring(FormatValue(value, decimals))));
        return true;
    }
    template <class T>
    bool AppendTextNode(T value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
    {
        return SUCCEEDED(element->appendChild(xmlDoc->MakeNode(IXMLDOMNode::Text, (LPCTSTR)Text(value)), NULL));
    }
    bool AppendTextNode(double value, int decimals, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
    {
        return SUCCEEDED(
            element->appendChild(xmlDoc->MakeNode(IXMLDOMNode::Text, (LPCTSTR)FormatValue(value, decimals)), NULL));
    }
    template <class T>
    bool AppendCDATAMemberNode(T value, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
    {
        return AppendCDATA(Text(value), element, xmlDoc);
    }
    bool AppendCDATAMemberNode(double value, int decimals, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
    {
        return AppendCDATA(FormatValue(value, decimals), element, xmlDoc);
    }

    static zqString FormatValue(long value);
    static zqString FormatValue(bool value);
    static zqString FormatValue(double value, int decimals);
    static bool ParseValue(const zqString& text, long& value);
    static bool ParseValue(const zqString& text, bool& value);
    static bool ParseValue(const zqString& text, double& value);
    static zqString NextCDATASection(const zqString& text, int& start);
    // The long result is cast to int, so a value beyond int's range does not fail.
    static bool ParseValue(const zqString& text, int& value)
    {
        long number;
        if (!ParseValue(text, number))
            return false;
        value = (int)number;
        return true;
    }
    // Always succeeds; the text is taken as it stands, blanks included.
    static bool ParseValue(const zqString& text, zqString& value)
    {
        value = text;
        return true;
    }

private:
    static zqString Text(long value) { return FormatValue(value); }
    static zqString Text(int value) { return FormatValue((long)value); }
    static zqString Text(bool value) { return FormatValue(value); }
    static zqString Text(const zqString& value) { return value; }
    static zqString Text(const TCHAR* value) { return zqString(value); }

    // An element's own value_ is empty, so its text is the text and CDATA of all its descendants,
    // in order. For <v>1<b>2</b></v> it gives "12".
    static std::wstring TextOf(const IXMLDOMNode* node)
    {
        std::wstring text = node->value_;
        for (size_t i = 0; i < node->children_.size(); i++)
            text += TextOf(node->children_[i]);
        return text;
    }
    // Only direct children are searched, and the first match wins.
    static IXMLDOMNode* FindChildElement(IXMLDOMNode* node, const TCHAR* name)
    {
        for (size_t i = 0; i < node->children_.size(); i++) {
            IXMLDOMNode* child = node->children_[i];
            if (child->kind_ == IXMLDOMNode::Element && zqString(child->name_.c_str()).CompareNoCase(name) == 0)
                return child;
        }
        return NULL;
    }
    template <class T>
    static bool ReadChild(IXMLDOMNode* node, const TCHAR* name, T& value)
    {
        IXMLDOMNode* child = FindChildElement(node, name);
        return child != NULL && ParseValue(TextOf(child).c_str(), value);
    }
    // As the template: a text is the first text node, a CDATA value the
    // first section joined with the sections right after it.
    template <class T>
    static bool ReadChildNode(IXMLDOMNode* node, IXMLDOMNode::Kind kind, T& value)
    {
        // For children CDATA "a", CDATA "b", element, CDATA "c", a CDATA read gives "ab". A text
        // read takes only the first text node.
        std::wstring joined;
        bool found = false;
        for (size_t i = 0; i < node->children_.size(); i++) {
            if (node->children_[i]->kind_ != kind) {
                if (found)
                    break;
                continue;
            }
            joined += node->children_[i]->value_;
            found = true;
            if (kind != IXMLDOMNode::CData)
                break;
        }
        return found && ParseValue(joined.c_str(), value);
    }
    static bool AppendCDATA(const zqString& text, IXMLDOMElement* element, IXMLDOMDocument2* xmlDoc)
    {
        // The do-while writes at least one section, so an empty text still leaves an empty CDATA
        // node that reads back as "".
        int start = 0;
        do {
            // NextCDATASection advances start; the loop runs until start reaches the text's
            // length.
            zqString part = NextCDATASection(text, start);
            if (FAILED(element->appendChild(xmlDoc->MakeNode(IXMLDOMNode::CData, (LPCTSTR)part), NULL)))
                return false;
        } while (start < text.GetLength());
        return true;
    }
    static bool AppendChildElement(const TCHAR* name, const zqString& text, IXMLDOMElement* element,
                                   IXMLDOMDocument2* xmlDoc)
    {
        IXMLDOMElement* child;
        xmlDoc->createElement(CComBSTR(name), &child);
        // An empty value gets no text node and is written as "<name/>"; reading it back, TextOf
        // gives "".
        if (!text.IsEmpty())
            child->appendChild(xmlDoc->MakeNode(IXMLDOMNode::Text, (LPCTSTR)text), NULL);
        return SUCCEEDED(element->appendChild(child, NULL));
    }
};

#endif
