/*
 * Describes the key member of a map class and builds C++ text that turns a key into zqString text
 * and back, chosen by the key's data type. The constructor finds the member through the generator.
 * When there is none, member_ stays null, Name and Caption return empty strings, and Decimals
 * returns 0. The conversions agree with each other, so text written by TextStatement reads back
 * through KeyExpression.
 */
#include "generation/MapKey.h"

#include "generation/DllBaseGenerator.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <algorithm>

namespace {

// The precision the configuration class's XML writer clamps to.
constexpr int MaxDecimals = 15;

} // namespace

CXmlMemberInfo* CMapKey::FindMember(const CDllBaseGenerator& generator, CXmlClassInfo* mapClass)
{
    // The cast yields null when the found member is not a CXmlMemberInfo, which leaves the key
    // without a member.
    return dynamic_cast<CXmlMemberInfo*>(generator.FindMapKeyMember(mapClass));
}

CMapKey::CMapKey(const CDllBaseGenerator& generator, CXmlClassInfo* mapClass)
    : member_(FindMember(generator, mapClass))
{
    if (member_) {
        dataType_ = member_->GetDataType();
        typeName_ = generator.MakeMemberTypeName(dataType_);
    }
}

bool CMapKey::IsText() const
{
    return dataType_ == enDataType_String;
}

zqString CMapKey::Name() const
{
    return member_ ? member_->GetName() : zqString();
}

zqString CMapKey::Caption() const
{
    return member_ ? member_->GetCaption() : zqString();
}

int CMapKey::Decimals() const
{
    // Only double keys have decimals; the member's value is clamped to 0..15, so 20 becomes 15 and
    // -1 becomes 0.
    if (!member_ || dataType_ != enDataType_Double)
        return 0;
    return std::clamp(member_->GetDecimalPlaces(), 0, MaxDecimals);
}

zqString CMapKey::TextStatement(const zqString& text, const zqString& key) const
{
    switch (dataType_) {
    case enDataType_Long:
        // For a text variable t and a key k, a Long key gives t.Format(_T("%ld"), k);
        return text + L".Format(_T(\"%ld\"), " + key + L");";
    case enDataType_Double:
        return text + L" = " + DoubleTextExpression(key) + L";";
    case enDataType_Boolean:
        // A Boolean key is written as 1 or 0, which KeyExpression reads back as nonzero or zero.
        return text + L".Format(_T(\"%d\"), " + key + L" ? 1 : 0);";
    default:
        return text + L" = " + key + L";";
    }
}

zqString CMapKey::DoubleTextExpression(const zqString& key) const
{
    // With 3 decimals, the key k gives zqString::FromDouble(k, 3).
    return L"zqString::FromDouble(" + key + FormatZq(L", %d)", Decimals());
}

zqString CMapKey::KeyExpression(const zqString& text) const
{
    switch (dataType_) {
    case enDataType_Long:
        return text + L".ToLong()";
    case enDataType_Double:
        return text + L".ToDouble()";
    case enDataType_Boolean:
        return L"(" + text + L".ToLong() != 0)";
    default:
        return text;
    }
}

zqString CMapKey::NotANumberCondition(const zqString& key) const
{
    // _isnan rather than "key != key": older compilers compare NaN
    // unreliably (the project's StdAfx.h includes <float.h>).
    return dataType_ == enDataType_Double ? L"_isnan(" + key + L")" : zqString();
}

zqString CMapKey::NumberTextStatement(const zqString& text, const zqString& value) const
{
    // The doubled %% leaves a single % after FormatZq: with 2 decimals, the text t and the value v
    // give t.Format(_T("%.2f"), v);
    return text + FormatZq(L".Format(_T(\"%%.%df\"), ", Decimals()) + value + L");";
}
