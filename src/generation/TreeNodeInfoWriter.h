// The text of the tree-node record both DLL families generate: the class the
// generated main dialog keeps for every node of its tree (tree item, class id,
// array index, map key, four icon indexes). The families spell it almost
// alike; the small record below holds what differs. The sections expect the
// emitter's variables N (the record's class name) and q (its first letter in
// lower case).
#pragma once

class CCodeEmitter;

struct TreeNodeInfoFamily {
    // The type of the array index: "int" or "long".
    const wchar_t* indexType;
    // Whether GetArrayIndex and GetMapKey are const members.
    bool constIndexAndKeyGetters;
    // Whether the record declares and defines operator= (through Copy).
    bool assignmentOperator;
};

inline constexpr TreeNodeInfoFamily CppTreeNodeInfoFamily{L"int", false, false};
inline constexpr TreeNodeInfoFamily AtlTreeNodeInfoFamily{L"long", true, true};

namespace tree_node_info {

// Header sections, in the order the header is written.
void WriteIncludes(CCodeEmitter& header);
void WriteClassHead(CCodeEmitter& header);
void WriteConstructorDeclarations(CCodeEmitter& header);
void WriteDestructorDeclaration(CCodeEmitter& header);
void WriteAccessorDeclarations(CCodeEmitter& header, const TreeNodeInfoFamily& family);
void WriteClassEnd(CCodeEmitter& header);

// Source sections, in the order the source is written.
void WriteSourceIncludes(CCodeEmitter& source);
void WriteConstructors(CCodeEmitter& source);
void WriteDestructor(CCodeEmitter& source);
void WriteMethods(CCodeEmitter& source, const TreeNodeInfoFamily& family);

} // namespace tree_node_info
