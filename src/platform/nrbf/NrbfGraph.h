#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The record graph of a binary-formatter stream, independent of any program's types:
// class objects with named members, strings and arrays, linked by object id.
namespace nrbf {

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The declared type of a member or of array elements.
struct TypeInfo {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null; // Primitive, PrimitiveArray
    std::string className;                         // SystemClass, Class
    int32_t libraryId = 0;                         // Class

    bool operator==(const TypeInfo&) const = default;
};

// A member or element value: null, an inline primitive, or a reference to an object.
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::Null;
    int32_t ref = 0;   // object id of a Reference
    uint64_t bits = 0; // a primitive's raw little-endian bits; a Decimal's index into Graph::decimals

    static Value Null() { return {}; }
    static Value Reference(int32_t id) { return {Kind::Reference, PrimitiveType::Null, id, 0}; }
    static Value Int32(int32_t v) { return {Kind::Primitive, PrimitiveType::Int32, 0, uint32_t(v)}; }
    static Value Double(double v);
    static Value Single(float v);
    bool IsNull() const { return kind == Kind::Null; }
};

// Names, library and member types of a class, shared by every object of that class.
struct ClassInfo {
    std::string name;
    int32_t libraryId = 0; // 0 for system classes
    std::vector<std::string> memberNames;
    std::vector<TypeInfo> memberTypes; // empty when the stream did not carry them
};

// An object's contents live in the graph's shared pools, so that a graph of many small
// objects costs a few allocations rather than several per object.
struct Object {
    enum class Kind : uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    int32_t id = 0;
    int32_t typeIndex = -1; // Class: index into Graph::classes; Array: into Graph::elementTypes
    uint32_t first = 0;     // Class, Array: first value in Graph::values; String: first byte in Graph::texts
    uint32_t count = 0;     // Class: members, in class order; Array: elements, row-major; String: bytes
};

struct Graph {
    int32_t rootId = 0;
    std::unordered_map<int32_t, std::string> libraries;
    std::vector<ClassInfo> classes;
    std::vector<TypeInfo> elementTypes;
    std::vector<Object> objects; // in the order they were read or added
    std::vector<Value> values;
    std::string texts;
    std::vector<std::string> decimals;
    // Lengths of each dimension of the arrays of rank 2 or more, by object id.
    std::unordered_map<int32_t, std::vector<int32_t>> dimensions;

    const Object* Find(int32_t id) const;
    const Object* Find(const Value& value) const;
    // Position of the object in `objects`, or -1.
    int32_t IndexOf(int32_t id) const;
    const ClassInfo* ClassOf(const Object& object) const;
    std::span<const Value> Values(const Object& object) const {
        return {values.data() + object.first, object.count};
    }
    std::span<Value> Values(const Object& object) { return {values.data() + object.first, object.count}; }
    std::string_view Text(const Object& object) const { return {texts.data() + object.first, object.count}; }
    const TypeInfo& ElementType(const Object& object) const { return elementTypes[size_t(object.typeIndex)]; }
    size_t Rank(const Object& object) const;
    // The value of the named member of a class object, or nullptr when it has none. Looks
    // at position `hint` first, where the member usually is.
    const Value* Member(const Object& object, std::string_view name, size_t hint = 0) const;

    // Room for about this many objects and values, so that adding them moves nothing.
    void Reserve(size_t objectCnt, size_t valueCnt);

    int32_t AddLibrary(std::string name);
    int32_t AddClass(ClassInfo info);
    int32_t AddElementType(TypeInfo type);
    // Each stores an object under the next free id and returns the id.
    int32_t AddClassObject(int32_t classIndex, std::span<const Value> members);
    int32_t AddArray(int32_t elementType, std::span<const Value> elements);
    // An array of `cnt` null elements, for the caller to fill through Values().
    int32_t AddArray(int32_t elementType, size_t cnt);
    int32_t AddString(std::string_view text);
    // Stores an object under its own id; false when the id is taken.
    bool Insert(const Object& object);
    // Gives an object new values, placed at the end of the pool.
    void SetValues(int32_t id, std::span<const Value> newValues);

private:
    // Small ids index a table; the rest, which only odd streams use, a map.
    static constexpr int32_t DENSE_IDS = 1 << 20;
    std::vector<int32_t> m_denseIndex;
    std::unordered_map<int32_t, int32_t> m_sparseIndex;
    int32_t m_iNextId = 1;

    int32_t AddWithValues(Object object, std::span<const Value> newValues);
};

} // namespace nrbf
