/*
 * Describes the key member of a map class for code generation. The constructor looks the member up
 * through the generator and caches its data type and C++ type name. The other methods turn that
 * type into snippets of generated C++ that convert between a key and its display text. Without a
 * key member, Name and Caption return empty texts and Decimals returns 0.
 */
#include "generation/cpp/CppMapKey.h"

#include "generation/cpp/CppBaseGenerator.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <algorithm>

namespace {

// The precision the configuration class's XML writer clamps to.
constexpr int MaxDecimals = 15;

} // namespace

CXmlMemberInfo* CCppMapKey::FindMember(const CCppBaseGenerator& generator, CXmlClassInfo* mapClass)
{
    // dynamic_cast yields null when the lookup finds nothing or finds something other than a
    // member, so the key is left without a member.
    return dynamic_cast<CXmlMemberInfo*>(generator.FindMapKeyMember(mapClass));
}

CCppMapKey::CCppMapKey(const CCppBaseGenerator& generator, CXmlClassInfo* mapClass)
    : member_(FindMember(generator, mapClass))
{
    // Without a member, dataType_ and typeName_ keep their initial values.
    if (member_) {
        dataType_ = member_->GetDataType();
        typeName_ = generator.MakeMemberTypeName(dataType_);
    }
}

bool CCppMapKey::IsText() const
{
    return dataType_ == enDataType_String;
}

zqString CCppMapKey::Name() const
{
    return member_ ? member_->GetName() : zqString();
}

zqString CCppMapKey::Caption() const
{
    return member_ ? member_->GetCaption() : zqString();
}

int CCppMapKey::Decimals() const
{
    if (!member_ || dataType_ != enDataType_Double)
        return 0;
    // Only double keys have decimals, and they are clamped into 0..15; for example 20 becomes 15
    // and -1 becomes 0.
    return std::clamp(member_->GetDecimalPlaces(), 0, MaxDecimals);
}

zqString CCppMapKey::TextStatement(const zqString& text, const zqString& key) const
{
    switch (dataType_) {
    case enDataType_Long:
        // With text "s" and key "k" this gives s.Format(_T("%ld"), k);
        return text + L".Format(_T(\"%ld\"), " + key + L");";
    case enDataType_Double:
        // The doubled percent survives FormatZq as one, so with 2 decimals this gives
        // s.Format(_T("%.2f"), k);
        return text + FormatZq(L".Format(_T(\"%%.%df\"), ", Decimals()) + key + L");";
    case enDataType_Boolean:
        // A bool is shown as 1 or 0; KeyExpression reads it back with ToLong() != 0.
        return text + L".Format(_T(\"%d\"), " + key + L" ? 1 : 0);";
    default:
        // Strings, and any type not listed, are assigned directly.
        return text + L" = " + key + L";";
    }
}

zqString CCppMapKey::KeyExpression(const zqString& text) const
{
    switch (dataType_) {
    case enDataType_Long:
        return text + L".ToLong()";
    case enDataType_Double:
        return text + L".ToDouble()";
    case enDataType_Boolean:
        // The parentheses keep the comparison a single operand wherever the expression is
        // inserted.
        return L"(" + text + L".ToLong() != 0)";
    default:
        return text;
    }
}

zqString CCppMapKey::NumberTextStatement(const zqString& text, const zqString& value) const
{
    // This always formats as floating point, whatever the key type; for a non-double key Decimals
    // is 0, which gives "%.0f".
    return text + FormatZq(L".Format(_T(\"%%.%df\"), ", Decimals()) + value + L");";
}
