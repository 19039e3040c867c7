#include "game/state/GameDataCodec.h"

#include <bit>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "game/state/GameDataFields.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace {

using nrbf::BinaryType;
using nrbf::Graph;
using nrbf::Object;
using nrbf::PrimitiveType;
using nrbf::TypeInfo;
using nrbf::Value;

constexpr const char* LIBRARY = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* LIST_PREFIX = "System.Collections.Generic.List`1[[";

// The shape of a real record is small and fixed; anything far beyond it is not a save.
const nrbf::ReadLimits LIMITS{.maxArrayLength = size_t(1) << 16,
                              .maxValues = size_t(1) << 20,
                              .maxObjects = size_t(1) << 16,
                              .maxDepth = 16};

TypeInfo Primitive(PrimitiveType type) {
    return {BinaryType::Primitive, type, {}, 0};
}
TypeInfo PrimitiveArray(PrimitiveType type) {
    return {BinaryType::PrimitiveArray, type, {}, 0};
}

template <class T> constexpr PrimitiveType PrimitiveOf() {
    if constexpr (std::is_same_v<T, int>) {
        return PrimitiveType::Int32;
    } else if constexpr (std::is_same_v<T, double>) {
        return PrimitiveType::Double;
    } else {
        return PrimitiveType::Single;
    }
}

template <class T> Value PrimitiveValue(T value) {
    if constexpr (std::is_same_v<T, int>) {
        return Value::Int32(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return Value::Double(value);
    } else {
        return Value::Single(value);
    }
}

template <class T> const char* ElementClass() {
    if constexpr (std::is_same_v<T, GameDataState>) {
        return "GameDataState";
    } else if constexpr (std::is_same_v<T, GameDataQuestState>) {
        return "GameDataQuestState";
    } else {
        return "GameHistoryData";
    }
}

template <class T> std::string ListClass() {
    return std::string(LIST_PREFIX) + ElementClass<T>() + ", " + LIBRARY + "]]";
}

class GraphBuilder {
public:
    Graph Build(const GameData& data) {
        m_graph.objects.reserve(ObjectCount(data));
        m_iLibrary = m_graph.AddLibrary(LIBRARY);
        ClassInfo root{"GameData", m_iLibrary, {}, {}};
        for (const GameDataField& field : GAME_DATA_FIELDS) {
            root.memberNames.emplace_back(field.name);
            root.memberTypes.push_back(
                std::visit([](auto member) { return MemberType(member); }, field.member));
        }
        m_iGameDataClass = m_graph.AddClass(std::move(root));
        m_iStateClass = ElementClassInfo("GameDataState", {"state"}, {PrimitiveArray(PrimitiveType::Int32)});
        m_iQuestClass =
            ElementClassInfo("GameDataQuestState", {"state"}, {PrimitiveArray(PrimitiveType::Double)});
        ClassInfo history{"GameHistoryData", m_iLibrary, {}, {}};
        for (const GameHistoryField& field : GAME_HISTORY_FIELDS) {
            history.memberNames.emplace_back(field.name);
            history.memberTypes.push_back(std::holds_alternative<int GameHistoryData::*>(field.member)
                                              ? Primitive(PrimitiveType::Int32)
                                              : TypeInfo{BinaryType::String, PrimitiveType::Null, {}, 0});
        }
        m_iHistoryClass = m_graph.AddClass(std::move(history));

        Object object;
        object.classIndex = m_iGameDataClass;
        object.values.reserve(GAME_DATA_FIELDS.size());
        for (const GameDataField& field : GAME_DATA_FIELDS) {
            object.values.push_back(
                std::visit([&](auto member) { return MemberValue(data.*member); }, field.member));
        }
        m_graph.rootId = m_graph.Add(std::move(object));
        return std::move(m_graph);
    }

private:
    using ClassInfo = nrbf::ClassInfo;

    // Root, arrays, strings at most one per text, lists with their item arrays and entries.
    static size_t ObjectCount(const GameData& data) {
        size_t cnt = 1 + 8 + 7 + 11 * 2 + data.arQuestState.size() * 2 + data.arLabHistoryData.size() * 6;
        for (const auto* list :
             {&data.arFactoryState, &data.arCargoState, &data.arEngineState, &data.arPowerState,
              &data.arDrillState, &data.arMineralState, &data.arMineralRock, &data.arLabState}) {
            cnt += list->size() * 2;
        }
        return cnt;
    }
    Graph m_graph;
    int32_t m_iLibrary = 0;
    int32_t m_iGameDataClass = 0;
    int32_t m_iStateClass = 0;
    int32_t m_iQuestClass = 0;
    int32_t m_iHistoryClass = 0;
    std::unordered_map<std::string_view, int32_t> m_listClasses; // element class → list class index
    std::unordered_map<std::string, int32_t> m_strings;          // equal texts share one string object

    int32_t ElementClassInfo(const char* name, std::vector<std::string> members,
                             std::vector<TypeInfo> types) {
        return m_graph.AddClass({name, m_iLibrary, std::move(members), std::move(types)});
    }

    template <class T> static TypeInfo MemberType(T GameData::*) {
        if constexpr (std::is_same_v<T, Text>) {
            return {BinaryType::String, PrimitiveType::Null, {}, 0};
        } else if constexpr (std::is_arithmetic_v<T>) {
            return Primitive(PrimitiveOf<T>());
        } else if constexpr (std::is_arithmetic_v<typename T::value_type>) {
            return PrimitiveArray(PrimitiveOf<typename T::value_type>());
        } else {
            return {BinaryType::SystemClass, PrimitiveType::Null, ListClass<typename T::value_type>(), 0};
        }
    }

    template <class T> Value MemberValue(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            return PrimitiveValue(value);
        } else if constexpr (std::is_same_v<T, Text>) {
            return TextValue(value);
        } else if constexpr (std::is_arithmetic_v<typename T::value_type>) {
            return ArrayValue(value);
        } else {
            return ListValue(value);
        }
    }

    Value TextValue(const Text& text) {
        if (!text) {
            return Value::Null();
        }
        const auto [it, added] = m_strings.emplace(*text, 0);
        if (added) {
            it->second = m_graph.AddString(*text);
        }
        return Value::Reference(it->second);
    }

    template <class T> Value ArrayValue(const std::vector<T>& items) {
        Object array;
        array.kind = Object::Kind::Array;
        array.elementType = Primitive(PrimitiveOf<T>());
        array.values.reserve(items.size());
        for (const T item : items) {
            array.values.push_back(PrimitiveValue(item));
        }
        return Value::Reference(m_graph.Add(std::move(array)));
    }

    Value ElementValue(const GameDataState& item) {
        return ElementObject(m_iStateClass, ArrayValue(item.state));
    }
    Value ElementValue(const GameDataQuestState& item) {
        return ElementObject(m_iQuestClass, ArrayValue(item.state));
    }
    Value ElementObject(int32_t classIndex, Value state) {
        Object object;
        object.classIndex = classIndex;
        object.values = {state};
        return Value::Reference(m_graph.Add(std::move(object)));
    }
    Value ElementValue(const GameHistoryData& item) {
        Object object;
        object.classIndex = m_iHistoryClass;
        for (const GameHistoryField& field : GAME_HISTORY_FIELDS) {
            object.values.push_back(
                std::visit([&](auto member) { return MemberValue(item.*member); }, field.member));
        }
        return Value::Reference(m_graph.Add(std::move(object)));
    }

    template <class T> Value ListValue(const std::vector<T>& items) {
        const char* element = ElementClass<T>();
        const auto [it, added] = m_listClasses.emplace(element, 0);
        if (added) {
            it->second = m_graph.AddClass(
                {ListClass<T>(),
                 0,
                 {"_items", "_size", "_version"},
                 {TypeInfo{BinaryType::Class, PrimitiveType::Null, std::string(element) + "[]", m_iLibrary},
                  Primitive(PrimitiveType::Int32), Primitive(PrimitiveType::Int32)}});
        }
        Object list;
        list.classIndex = it->second;
        // The list's own Reference comes first so that ids follow the order of first use.
        const int32_t listId = m_graph.Add(Object());

        // A list filled with Add after being cleared: its capacity doubles from 4, and
        // its version counts the clear and each Add.
        const size_t capacity = items.empty() ? 0 : std::max<size_t>(4, std::bit_ceil(items.size()));
        Object array;
        array.kind = Object::Kind::Array;
        array.elementType = {BinaryType::Class, PrimitiveType::Null, element, m_iLibrary};
        array.values.reserve(capacity);
        for (const T& item : items) {
            array.values.push_back(ElementValue(item));
        }
        array.values.resize(capacity);
        list.values = {Value::Reference(m_graph.Add(std::move(array))), Value::Int32(int32_t(items.size())),
                       Value::Int32(int32_t(items.size()) + 1)};
        list.id = listId;
        *m_graph.Find(listId) = std::move(list);
        return Value::Reference(listId);
    }
};

// Reads the record from a graph, member by member.
class GraphReader {
public:
    struct Failure {
        std::string message;
    };

    explicit GraphReader(const Graph& graph) : m_graph(graph) {}

    void Read(GameData& data) {
        const Object& root = ClassObject(m_graph.Find(m_graph.rootId), "GameData", "the root");
        for (size_t i = 0; i < GAME_DATA_FIELDS.size(); ++i) {
            const GameDataField& field = GAME_DATA_FIELDS[i];
            m_sWhere = field.name;
            if (const Value* value = m_graph.Member(root, field.name, i)) {
                std::visit([&](auto member) { ReadValue(*value, data.*member); }, field.member);
            }
        }
    }

private:
    const Graph& m_graph;
    std::string m_sWhere;

    [[noreturn]] void Fail(const std::string& message) const { throw Failure{m_sWhere + ": " + message}; }

    const Object& ClassObject(const Object* object, std::string_view name, const char* what) const {
        const nrbf::ClassInfo* info = object == nullptr ? nullptr : m_graph.ClassOf(*object);
        if (info == nullptr) {
            Fail(std::string(what) + " is not a class object");
        }
        if (info->name != name) {
            Fail(std::string(what) + " is a " + info->name + ", not a " + std::string(name));
        }
        return *object;
    }

    static bool IsInteger(PrimitiveType type) {
        switch (type) {
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Int64:
            return true;
        default:
            return false;
        }
    }

    static int64_t SignedValue(const Value& value) {
        switch (value.type) {
        case PrimitiveType::SByte:
            return int8_t(value.bits);
        case PrimitiveType::Int16:
            return int16_t(value.bits);
        case PrimitiveType::Int32:
            return int32_t(value.bits);
        case PrimitiveType::Int64:
            return int64_t(value.bits);
        default:
            return int64_t(value.bits);
        }
    }

    void ReadValue(const Value& value, int& out) const {
        if (value.kind != Value::Kind::Primitive || !IsInteger(value.type)) {
            Fail("not an integer");
        }
        const int64_t number = SignedValue(value);
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            Fail("integer out of range");
        }
        out = int(number);
    }

    void ReadValue(const Value& value, double& out) const {
        if (value.kind == Value::Kind::Primitive && value.type == PrimitiveType::Double) {
            out = std::bit_cast<double>(value.bits);
        } else if (value.kind == Value::Kind::Primitive && value.type == PrimitiveType::Single) {
            out = std::bit_cast<float>(uint32_t(value.bits));
        } else {
            Fail("not a floating-point number");
        }
    }

    void ReadValue(const Value& value, float& out) const {
        if (value.kind == Value::Kind::Primitive && value.type == PrimitiveType::Single) {
            out = std::bit_cast<float>(uint32_t(value.bits));
        } else if (value.kind == Value::Kind::Primitive && value.type == PrimitiveType::Double) {
            out = float(std::bit_cast<double>(value.bits));
        } else {
            Fail("not a floating-point number");
        }
    }

    void ReadValue(const Value& value, Text& out) const {
        if (value.IsNull()) {
            out.reset();
            return;
        }
        const Object* object = m_graph.Find(value);
        if (object == nullptr || object->kind != Object::Kind::String) {
            Fail("not a string");
        }
        out = object->text;
    }

    const Object* Array(const Value& value) const {
        if (value.IsNull()) {
            return nullptr;
        }
        const Object* array = m_graph.Find(value);
        if (array == nullptr || array->kind != Object::Kind::Array || array->Rank() != 1) {
            Fail("not a one-dimensional array");
        }
        return array;
    }

    template <class T> void ReadValue(const Value& value, std::vector<T>& out) const {
        if constexpr (std::is_arithmetic_v<T>) {
            out.clear();
            const Object* array = Array(value);
            if (array == nullptr) {
                return;
            }
            if (array->elementType.binaryType != BinaryType::Primitive ||
                array->elementType.primitive != PrimitiveOf<T>()) {
                Fail("array of the wrong element type");
            }
            out.reserve(array->values.size());
            for (const Value& element : array->values) {
                ReadValue(element, out.emplace_back());
            }
        } else {
            ReadList(value, out);
        }
    }

    template <class T> void ReadList(const Value& value, std::vector<T>& out) const {
        out.clear();
        if (value.IsNull()) {
            return;
        }
        const Object* list = m_graph.Find(value);
        const nrbf::ClassInfo* info = list == nullptr ? nullptr : m_graph.ClassOf(*list);
        if (info == nullptr || !info->name.starts_with(LIST_PREFIX)) {
            Fail("not a list");
        }
        const Value* items = m_graph.Member(*list, "_items", 0);
        const Value* size = m_graph.Member(*list, "_size", 1);
        int cnt = 0;
        if (size != nullptr) {
            ReadValue(*size, cnt);
        }
        const Object* array = items == nullptr ? nullptr : Array(*items);
        const size_t capacity = array == nullptr ? 0 : array->values.size();
        if (cnt < 0 || size_t(cnt) > capacity) {
            Fail("list size " + std::to_string(cnt) + " outside its array of " + std::to_string(capacity));
        }
        out.resize(size_t(cnt));
        for (size_t i = 0; i < out.size(); ++i) {
            const Object& element =
                ClassObject(m_graph.Find(array->values[i]), ElementClass<T>(), "a list entry");
            ReadElement(element, out[i]);
        }
    }

    void ReadElement(const Object& element, GameDataState& out) const {
        if (const Value* state = m_graph.Member(element, "state")) {
            ReadValue(*state, out.state);
        }
    }
    void ReadElement(const Object& element, GameDataQuestState& out) const {
        if (const Value* state = m_graph.Member(element, "state")) {
            ReadValue(*state, out.state);
        }
    }
    void ReadElement(const Object& element, GameHistoryData& out) const {
        for (size_t i = 0; i < GAME_HISTORY_FIELDS.size(); ++i) {
            const GameHistoryField& field = GAME_HISTORY_FIELDS[i];
            if (const Value* value = m_graph.Member(element, field.name, i)) {
                std::visit([&](auto member) { ReadValue(*value, out.*member); }, field.member);
            }
        }
    }
};

} // namespace

nrbf::Graph GameDataCodec::ToGraph(const GameData& data) {
    return GraphBuilder().Build(data);
}

std::vector<uint8_t> GameDataCodec::Encode(const GameData& data) {
    return nrbf::Write(ToGraph(data));
}

GameDataCodec::DecodeResult GameDataCodec::FromGraph(const nrbf::Graph& graph) {
    DecodeResult result;
    try {
        GraphReader(graph).Read(result.data);
        result.ok = true;
    } catch (const GraphReader::Failure& failure) {
        result.data = GameData(GameData::Empty{});
        result.error = failure.message;
    }
    return result;
}

GameDataCodec::DecodeResult GameDataCodec::Decode(std::span<const uint8_t> bytes) {
    nrbf::ReadResult read = nrbf::Read(bytes, LIMITS);
    if (!read.ok) {
        DecodeResult result;
        result.error = std::move(read.error);
        return result;
    }
    return FromGraph(read.graph);
}
