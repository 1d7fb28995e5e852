// Stand-ins for the class library, COM and the MSXML document object model,
// so that the configuration classes and containers of a generated MFC DLL
// run here: the tests save and reload them and walk their maps as their
// users would. Built with the host compiler as C++98. A document takes a
// single element, as the Windows one does; it is saved to a real file and
// loaded from one (RunSupport.cpp).
#if !defined(_RUN_STANDINS_STDAFX_H_)
#define _RUN_STANDINS_STDAFX_H_

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <string>
#include <utility>
#include <vector>

#include <stdint.h>

// TCHAR is wchar_t, so every text is wide, as in a Unicode build; W2T below can therefore return
// its argument unchanged.
typedef wchar_t TCHAR;
typedef wchar_t WCHAR;
typedef wchar_t* LPTSTR;
typedef const wchar_t* LPCTSTR;
typedef wchar_t* BSTR;
// 32 bits as on Windows, where a failure code is negative
typedef int32_t HRESULT;
#define _T(x) L##x
#define _tcstol std::wcstol
#define _tcstod std::wcstod
#define _isnan(x) std::isnan(x)
#define _finite(x) std::isfinite(x)
#define AFX_EXT_CLASS
// 0x80004005 cast to a signed 32-bit value is negative, which is what FAILED tests for.
#define S_OK ((HRESULT)0)
#define E_FAIL ((HRESULT)0x80004005L)
#define FAILED(hr) ((HRESULT)(hr) < 0)
#define SUCCEEDED(hr) ((HRESULT)(hr) >= 0)
#define USES_CONVERSION
#define W2T(text) (text)

// Wraps a std::wstring; a NULL pointer yields an empty string.
class CString
{
public:
    CString() {}
    CString(LPCTSTR text) : s_(text != NULL ? text : L"") {}
    operator LPCTSTR() const { return s_.c_str(); }
    bool IsEmpty() const { return s_.empty(); }
    int GetLength() const { return (int)s_.size(); }
    // Returns -1 when part is absent, else its index.
    int Find(LPCTSTR part) const
    {
        size_t at = s_.find(part);
        return at == std::wstring::npos ? -1 : (int)at;
    }
    CString Left(int count) const { return CString(s_.substr(0, (size_t)count).c_str()); }
    int Compare(LPCTSTR other) const { return s_.compare(other); }
    // Both sides are lowered with towlower, so only the sign of the result is meaningful, as with
    // compare.
    int CompareNoCase(LPCTSTR other) const
    {
        std::wstring a = s_;
        std::wstring b = other;
        for (size_t i = 0; i < a.size(); i++)
            a[i] = (wchar_t)std::towlower((wint_t)a[i]);
        for (size_t i = 0; i < b.size(); i++)
            b[i] = (wchar_t)std::towlower((wint_t)b[i]);
        return a.compare(b);
    }
    const CString& operator+=(const CString& other)
    {
        s_ += other.s_;
        return *this;
    }
    // When every character is blank, find_first_not_of gives npos and the whole string is erased.
    void TrimLeft() { s_.erase(0, s_.find_first_not_of(L" \t\r\n")); }
    // When every character is blank, npos + 1 wraps to 0 and the whole string is erased.
    void TrimRight() { s_.erase(s_.find_last_not_of(L" \t\r\n") + 1); }
    void Format(LPCTSTR format, ...)
    {
        // Output goes through a fixed buffer of 512 wide characters.
        wchar_t buffer[512];
        va_list args;
        va_start(args, format);
        std::vswprintf(buffer, sizeof buffer / sizeof buffer[0], format, args);
        va_end(args);
        s_ = buffer;
    }

protected:
    std::wstring s_;
};

#include "zqString.h"

// Owns a heap copy that Empty and the destructor free; copying is disabled so the copy is freed
// only once.
class CComBSTR
{
public:
    CComBSTR() : m_str(NULL) {}
    CComBSTR(LPCTSTR text) : m_str(Copy(text)) {}
    ~CComBSTR() { Empty(); }
    void Empty()
    {
        delete[] m_str;
        m_str = NULL;
    }
    // Gives out the address of m_str so a call that writes a BSTR fills it.
    BSTR* operator&() { return &m_str; }
    operator BSTR() const { return m_str; }
    // The copy includes the terminator and is allocated with new[]; whoever holds it must free it
    // with delete[].
    static BSTR Copy(LPCTSTR text)
    {
        size_t length = std::wcslen(text);
        BSTR copy = new wchar_t[length + 1];
        std::wmemcpy(copy, text, length + 1);
        return copy;
    }

    BSTR m_str;

private:
    CComBSTR(const CComBSTR&);
    void operator=(const CComBSTR&);
};

class IXMLDOMNodeList;

// Every node lives as long as the document that made it; Release does
// nothing.
class IXMLDOMNode
{
public:
    enum Kind { Element, Text, CData, Document };

    IXMLDOMNode(Kind kind, LPCTSTR name) : kind_(kind), name_(name) {}
    virtual ~IXMLDOMNode() {}

    HRESULT get_childNodes(IXMLDOMNodeList** children);
    // The caller receives a new copy and owns it.
    HRESULT get_nodeName(BSTR* name)
    {
        *name = CComBSTR::Copy(name_.c_str());
        return S_OK;
    }
    // A document takes one element.
    HRESULT appendChild(IXMLDOMNode* child, IXMLDOMNode** added)
    {
        // A second element under a document fails with E_FAIL and is not added, and added stays
        // NULL. Text and CDATA under a document are not limited.
        if (added != NULL)
            *added = NULL;
        if (kind_ == Document && child->kind_ == Element) {
            for (size_t i = 0; i < children_.size(); i++) {
                if (children_[i]->kind_ == Element)
                    return E_FAIL;
            }
        }
        children_.push_back(child);
        if (added != NULL)
            *added = child;
        return S_OK;
    }
    unsigned long Release() { return 1; }

    Kind kind_;
    std::wstring name_;
    // Only text and CDATA nodes use value_; an element's text lives in its children.
    std::wstring value_;
    // Attributes keep insertion order and are written in that order.
    std::vector<std::pair<std::wstring, std::wstring> > attributes_;
    std::vector<IXMLDOMNode*> children_;
};

class IXMLDOMElement : public IXMLDOMNode
{
public:
    explicit IXMLDOMElement(LPCTSTR name) : IXMLDOMNode(Element, name) {}
};

// Holds a copy of the child pointers taken when get_childNodes ran. Release deletes the list, so
// it must be called exactly once.
class IXMLDOMNodeList
{
public:
    explicit IXMLDOMNodeList(const std::vector<IXMLDOMNode*>& nodes) : nodes_(nodes) {}
    HRESULT get_length(long* length)
    {
        *length = (long)nodes_.size();
        return S_OK;
    }
    HRESULT get_item(long index, IXMLDOMNode** node)
    {
        *node = index >= 0 && index < (long)nodes_.size() ? nodes_[(size_t)index] : NULL;
        return *node != NULL ? S_OK : E_FAIL;
    }
    unsigned long Release()
    {
        delete this;
        return 0;
    }

private:
    std::vector<IXMLDOMNode*> nodes_;
};

inline HRESULT IXMLDOMNode::get_childNodes(IXMLDOMNodeList** children)
{
    *children = new IXMLDOMNodeList(children_);
    return S_OK;
}

// made_ owns every node made by createElement and MakeNode, and the destructor frees them, so no
// node outlives its document.
class IXMLDOMDocument2 : public IXMLDOMNode
{
public:
    IXMLDOMDocument2() : IXMLDOMNode(Document, L"#document") {}
    ~IXMLDOMDocument2()
    {
        for (size_t i = 0; i < made_.size(); i++)
            delete made_[i];
    }
    HRESULT createElement(BSTR name, IXMLDOMElement** element)
    {
        *element = new IXMLDOMElement(name);
        made_.push_back(*element);
        return S_OK;
    }
    IXMLDOMNode* MakeNode(Kind kind, const std::wstring& value)
    {
        // Every kind other than Text is named "#cdata-section".
        IXMLDOMNode* node = new IXMLDOMNode(kind, kind == Text ? L"#text" : L"#cdata-section");
        node->value_ = value;
        made_.push_back(node);
        return node;
    }
    IXMLDOMNode* DocumentElement() const
    {
        // Returns the first element child, or NULL when the document has none.
        for (size_t i = 0; i < children_.size(); i++) {
            if (children_[i]->kind_ == Element)
                return children_[i];
        }
        return NULL;
    }
    // The document as text, without declaration.
    std::wstring Serialized() const
    {
        std::wstring text;
        for (size_t i = 0; i < children_.size(); i++)
            Write(children_[i], text);
        return text;
    }

private:
    static void Write(const IXMLDOMNode* node, std::wstring& text)
    {
        if (node->kind_ == Text) {
            text += Escaped(node->value_, false);
            return;
        }
        // A section is written as it stands, as MSXML writes it: a "]]>" in
        // it ends it early.
        if (node->kind_ == CData) {
            text += L"<![CDATA[" + node->value_ + L"]]>";
            return;
        }
        text += L"<" + node->name_;
        for (size_t i = 0; i < node->attributes_.size(); i++)
            text += L" " + node->attributes_[i].first + L"=\"" + Escaped(node->attributes_[i].second, true) + L"\"";
        // An element with no children, such as one holding an empty value, is written as
        // "<name/>".
        if (node->children_.empty()) {
            text += L"/>";
            return;
        }
        text += L">";
        for (size_t i = 0; i < node->children_.size(); i++)
            Write(node->children_[i], text);
        text += L"</" + node->name_ + L">";
    }

    // '&', '<' and '>' are always escaped. '"' is escaped only in attributes, since attribute
    // values are written in double quotes, and apostrophes never are. A tab or newline is written
    // raw, and Decode keeps it raw, so it survives a round trip here. Example: a"b<c in an
    // attribute becomes a&quot;b&lt;c.
    static std::wstring Escaped(const std::wstring& value, bool inAttribute)
    {
        std::wstring text;
        for (size_t i = 0; i < value.size(); i++) {
            switch (value[i]) {
            case L'&': text += L"&amp;"; break;
            case L'<': text += L"&lt;"; break;
            case L'>': text += L"&gt;"; break;
            case L'"': text += inAttribute ? L"&quot;" : L"\""; break;
            default: text += value[i]; break;
            }
        }
        return text;
    }

    std::vector<IXMLDOMNode*> made_;
};

#endif
