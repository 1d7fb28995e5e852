// The key of a map class as the generated dialogs show it: the member whose
// value keys the map (and labels the item's list row and tree node), its type,
// and the one rule that turns a key into that text and a text back into the
// key. Every dialog that shows or passes a map key as text (the map dialog's
// rows and node calls, the main dialog's item nodes, the category-list
// dialog's key rename) goes through this rule, so a row, a node label and the
// key they stand for always agree.
//
// Both families (the C++ and the ATL target) spell keys by this one rule.
//
// The rule: a String key is its own text; a Long key is written "%ld"; a
// Double key with the member's DecimalPlaces (0 to 15) as "%.<d>f" when that
// text reads back to exactly the key, else with every digit it needs
// (zqString::FromDouble), so that a key holding more decimals (read from a
// file, set by a client) keeps a text of its own; a Boolean key as "0" or
// "1". A text goes back through zqString's decimal conversions.
#pragma once

#include "model/zqString.h"

class CDllBaseGenerator;
class CXmlClassInfo;
class CXmlMemberInfo;

class CMapKey {
public:
    // The key member of mapClass: the direct member named by its MapSortKey,
    // not a nested class of that name; null when there is none.
    static CXmlMemberInfo* FindMember(const CDllBaseGenerator& generator, CXmlClassInfo* mapClass);

    CMapKey(const CDllBaseGenerator& generator, CXmlClassInfo* mapClass);

    CXmlMemberInfo* Member() const { return member_; }
    bool Exists() const { return member_ != nullptr; }
    // The key is a String: no conversion either way.
    bool IsText() const;
    // The family's storage type of the key ("zqString", "long", ...).
    const zqString& TypeName() const { return typeName_; }
    zqString Name() const;
    zqString Caption() const;
    // Decimals of the key's text: the member's DecimalPlaces for a Double,
    // 0 otherwise.
    int Decimals() const;

    // The text of the key expression key, as an expression giving a
    // zqString; for a Double key only.
    zqString DoubleTextExpression(const zqString& key) const;
    // A statement that sets the zqString variable text to the text of the
    // key expression key.
    zqString TextStatement(const zqString& text, const zqString& key) const;
    // An expression of the key's type for the key that the zqString
    // expression text names.
    zqString KeyExpression(const zqString& text) const;
    // For a Double key, the condition that the key expression key is NaN:
    // unordered against every number, it would stand for any entry of the
    // map, so no map takes it as a key. Empty for any other key.
    zqString NotANumberCondition(const zqString& key) const;
    // A statement that sets text to the number value (a double expression)
    // written with the key's decimals: a number entered for a new key, made
    // into the text of the key it becomes.
    zqString NumberTextStatement(const zqString& text, const zqString& value) const;

private:
    CXmlMemberInfo* member_ = nullptr;
    int dataType_ = 0;
    zqString typeName_;
};
