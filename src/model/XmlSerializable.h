// Base of every project-model element: writes itself into an XML document,
// reads itself back, and (for the project root) saves and loads a whole file.
#pragma once

#include "model/zqString.h"
#include "platform/XmlDom.h"

#include <memory>

class CXmlSerializable {
public:
    CXmlSerializable() = default;
    virtual ~CXmlSerializable() = default;
    CXmlSerializable(const CXmlSerializable& other);
    CXmlSerializable& operator=(const CXmlSerializable& other);

    // Reads the element's fields from its own XML element.
    virtual bool BuildFromXml(XmlNode node) = 0;
    // Creates the element's XML element and appends it to parent (to the
    // document when parent is null).
    virtual bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) = 0;
    bool SaveToXmlFile(const zqString& path);
    // The same, handing back the document it wrote: what the file now holds.
    bool SaveToXmlFile(const zqString& path, XmlDocument& written);
    virtual bool LoadFromXmlFile(const zqString& path);
    virtual void Clear() = 0;
    virtual void SetDefaults() = 0;
    virtual zqString GetXmlNodeName();

    zqString GetParseErrorText() const;
    const XmlParseError& GetParseError() const;
    // Why the last save failed; empty while none has.
    zqString GetSaveErrorText() const;

    // Child-element writers.
    static void AppendMemberNode(const zqString& name, const zqString& value, XmlNode parent, XmlDocument& document);
    static void AppendMemberNode(const zqString& name, const wchar_t* value, XmlNode parent, XmlDocument& document);
    static void AppendMemberNode(const zqString& name, int value, XmlNode parent, XmlDocument& document);
    static void AppendMemberNode(const zqString& name, long value, XmlNode parent, XmlDocument& document);
    static void AppendMemberNode(const zqString& name, bool value, XmlNode parent, XmlDocument& document);
    static void AppendMemberNode(const zqString& name, double value, int precision, XmlNode parent,
                                 XmlDocument& document);
    static void AppendCDATAMemberNode(const zqString& text, XmlNode parent, XmlDocument& document);
    // Appends child as the last child of parent, or of the document itself
    // when parent is null: how every element attaches its own XML element.
    static XmlNode AppendToParent(XmlDocument& document, XmlNode parent, XmlNode child);

    // Child-element readers: names match ignoring case, the first match wins.
    static XmlNode FindChildNode(XmlNode node, const wchar_t* name);
    static XmlNode GetChildNode(XmlNode node, const wchar_t* name, zqString& text);
    static bool ExtractMemberNode(XmlNode node, const wchar_t* name, zqString& out);
    static bool ExtractMemberNode(XmlNode node, const wchar_t* name, int& out);
    static bool ExtractMemberNode(XmlNode node, const wchar_t* name, long& out);
    static bool ExtractMemberNode(XmlNode node, const wchar_t* name, double& out);
    static bool ExtractMemberNode(XmlNode node, const wchar_t* name, bool& out);
    static bool ExtractMemberNode(XmlNode node, const wchar_t* name, CXmlSerializable& out);
    // The first text of the element's own that is not only blanks, tabs and
    // line breaks; empty when there is none.
    static bool ExtractTextNode(XmlNode node, zqString& text);
    static bool ExtractCDATAMemberNode(XmlNode node, zqString& text);

protected:
    // Whether the element may be saved as it is; a refusal goes through
    // RefuseSave, and the file stays as it was.
    virtual bool CheckSavable() { return true; }
    // Why the element could not be saved as it stands; empty when it could.
    // A load refuses such an element with this reason as its parse error, so
    // that nothing loads that could be edited but never saved.
    virtual zqString UnsavableReason() const { return zqString(); }
    // Ends a save that cannot be made: records why and gives false.
    bool RefuseSave(const zqString& reason);

private:
    struct FileErrors {
        XmlParseError parse;
        zqString save;
    };
    FileErrors& Errors();

    // Only an element whose load or save failed holds them: a large project
    // has a hundred thousand elements that never do.
    std::unique_ptr<FileErrors> errors_;
};

// The report of a failed load as GetParseErrorText gives it, for any record.
zqString FormatParseErrorText(const XmlParseError& error);
