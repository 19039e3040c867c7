/*
 * Converts the game record to and from the .NET binary serialization format, with nrbf::Graph as
 * the step between record and bytes. Writing runs GraphBuilder over the record: children are added
 * before the object that refers to them, and the root comes last. Reading runs GraphReader over a
 * parsed graph and matches members by name, so their order in the file does not matter. Both sides
 * walk the same tables, GAME_DATA_FIELDS and GAME_HISTORY_FIELDS, and pick the conversion from
 * each member's C++ type. A mismatch is thrown as a Failure, which FromGraph turns into an error
 * message and an empty record.
 */
#include "game/state/GameDataCodec.h"

#include <algorithm>
#include <bit>
#include <deque>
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
// The open start of a generic list's full name, which ListClass completes with the element class
// and library. ReadList tests this start alone and leaves the element class to the check of each
// entry.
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

// Types other than int and double fall through to Single, so a new numeric member type needs a
// branch here and in PrimitiveValue.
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

// The returned literals also serve as keys: m_lists views them without copying, and ClassObject
// compares their addresses to skip a repeated name check.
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

// Fills one graph from one record. Build moves the graph out at the end, so a builder serves a
// single call. The record must stay alive and unchanged during it, as m_strings views its texts.
class GraphBuilder {
public:
    Graph Build(const GameData& data) {
        m_graph.Reserve(ObjectCount(data), ObjectCount(data) * 4);
        // Seven texts of the record and five per history entry: at most half the table.
        m_strings.assign(std::bit_ceil(2 * (7 + 5 * data.arLabHistoryData.size())), TextSlot());
        m_iLibrary = m_graph.AddLibrary(LIBRARY);
        ClassInfo root{"GameData", m_iLibrary, {}, {}};
        // Names and types are taken in table order, and the values further down in the same order,
        // so value i belongs to name i.
        for (const GameDataField& field : GAME_DATA_FIELDS) {
            root.memberNames.emplace_back(field.name);
            root.memberTypes.push_back(
                std::visit([](auto member) { return MemberType(member); }, field.member));
        }
        const int32_t gameDataClass = m_graph.AddClass(std::move(root));
        m_iStateClass = m_graph.AddClass(
            {"GameDataState", m_iLibrary, {"state"}, {PrimitiveArray(PrimitiveType::Int32)}});
        m_iQuestClass = m_graph.AddClass(
            {"GameDataQuestState", m_iLibrary, {"state"}, {PrimitiveArray(PrimitiveType::Double)}});
        ClassInfo history{"GameHistoryData", m_iLibrary, {}, {}};
        for (const GameHistoryField& field : GAME_HISTORY_FIELDS) {
            history.memberNames.emplace_back(field.name);
            history.memberTypes.push_back(std::holds_alternative<int GameHistoryData::*>(field.member)
                                              ? Primitive(PrimitiveType::Int32)
                                              : TypeInfo{BinaryType::String, PrimitiveType::Null, {}, 0});
        }
        m_iHistoryClass = m_graph.AddClass(std::move(history));
        for (const PrimitiveType type :
             {PrimitiveType::Int32, PrimitiveType::Double, PrimitiveType::Single}) {
            m_primitiveArrays[size_t(type)] = m_graph.AddElementType(Primitive(type));
        }

        std::vector<Value> members;
        members.reserve(GAME_DATA_FIELDS.size());
        // Lists, arrays and texts put their own objects into the graph here, so the values are
        // gathered in a local vector and the root is added after them.
        for (const GameDataField& field : GAME_DATA_FIELDS) {
            members.push_back(
                std::visit([&](auto member) { return MemberValue(data.*member); }, field.member));
        }
        m_graph.rootId = m_graph.AddClassObject(gameDataClass, members);
        // A plain return does not move a member, so without std::move the whole graph would be
        // copied.
        return std::move(m_graph);
    }

private:
    using ClassInfo = nrbf::ClassInfo;
    Graph m_graph;
    int32_t m_iLibrary = 0;
    int32_t m_iStateClass = 0;
    int32_t m_iQuestClass = 0;
    int32_t m_iHistoryClass = 0;
    std::array<int32_t, 32> m_primitiveArrays{}; // by primitive type: element type index
    // Filled at the first list of an element class; the record's eight GameDataState lists share
    // one entry.
    std::unordered_map<std::string_view, std::pair<int32_t, int32_t>>
        m_lists; // element class → list class, items type
    // Equal texts share one string object; the keys view the record's own texts.
    struct TextSlot {
        std::string_view text;
        int32_t id = 0; // 0: free
    };
    // At least half of the slots stay free, which is what ends the search in TextValue. The size
    // is a power of two so that a mask can pick the slot: 2 × 7 texts give 16 slots without
    // history, 2 × 257 give 1024 with 50 entries.
    std::vector<TextSlot> m_strings; // open addressing by the text's hash
    std::vector<Value> m_entries;    // of the list being built; lists hold no lists

    // Root, arrays, strings at most one per text, lists with their item arrays and entries.
    static size_t ObjectCount(const GameData& data) {
        // An estimate from above that sizes the reserve. A state or quest entry counts 2, itself
        // and its array; a history entry counts 6, itself and five texts. A new game gives 38 +
        // 246 × 2 + 24 × 2 = 578.
        size_t cnt = 1 + 8 + 7 + 11 * 2 + data.arQuestState.size() * 2 + data.arLabHistoryData.size() * 6;
        for (const auto* list :
             {&data.arFactoryState, &data.arCargoState, &data.arEngineState, &data.arPowerState,
              &data.arDrillState, &data.arMineralState, &data.arMineralRock, &data.arLabState}) {
            cnt += list->size() * 2;
        }
        return cnt;
    }

    // The order of the branches matters: Text has a value_type too and would pass for a list if it
    // were not tested first, while plain numbers have none and must be sorted out before it is
    // named. MemberValue makes the same choices, so declared types and written values agree.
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
        // An absent text becomes a null member, while an empty one gets a string object, so the
        // difference survives writing and reading.
        if (!text) {
            return Value::Null();
        }
        const size_t mask = m_strings.size() - 1;
        // Starts at the hash's slot and steps on, wrapping at the end, until it meets the text or
        // a free slot. A slot just filled passes the comparison below and returns its new id. The
        // seven empty texts of a new game become one string object.
        for (size_t i = std::hash<std::string_view>()(*text) & mask;; i = (i + 1) & mask) {
            TextSlot& slot = m_strings[i];
            if (slot.id == 0) {
                slot = {*text, m_graph.AddString(*text)};
            }
            if (slot.text == *text) {
                return Value::Reference(slot.id);
            }
        }
    }

    template <class T> Value ArrayValue(const std::vector<T>& items) {
        const int32_t id = m_graph.AddArray(m_primitiveArrays[size_t(PrimitiveOf<T>())], items.size());
        // Taken after AddArray has made room; nothing is added to the graph while the loop writes,
        // so the pointer stays valid.
        Value* out = m_graph.Values(*m_graph.Find(id)).data();
        for (size_t i = 0; i < items.size(); ++i) {
            out[i] = PrimitiveValue(items[i]);
        }
        return Value::Reference(id);
    }

    Value ElementValue(const GameDataState& item) {
        const Value state = ArrayValue(item.state);
        return Value::Reference(m_graph.AddClassObject(m_iStateClass, {&state, 1}));
    }
    Value ElementValue(const GameDataQuestState& item) {
        const Value state = ArrayValue(item.state);
        return Value::Reference(m_graph.AddClassObject(m_iQuestClass, {&state, 1}));
    }
    Value ElementValue(const GameHistoryData& item) {
        std::array<Value, GAME_HISTORY_FIELDS.size()> members;
        for (size_t i = 0; i < members.size(); ++i) {
            members[i] = std::visit([&](auto member) { return MemberValue(item.*member); },
                                    GAME_HISTORY_FIELDS[i].member);
        }
        return Value::Reference(m_graph.AddClassObject(m_iHistoryClass, members));
    }

    template <class T> Value ListValue(const std::vector<T>& items) {
        const char* element = ElementClass<T>();
        // The iterator is used again after the entries are converted. It stays valid because
        // entries hold no lists, so m_lists does not grow in between.
        const auto [it, added] = m_lists.emplace(element, std::pair{0, 0});
        if (added) {
            it->second.first = m_graph.AddClass(
                {ListClass<T>(),
                 0,
                 {"_items", "_size", "_version"},
                 {TypeInfo{BinaryType::Class, PrimitiveType::Null, std::string(element) + "[]", m_iLibrary},
                  Primitive(PrimitiveType::Int32), Primitive(PrimitiveType::Int32)}});
            it->second.second =
                m_graph.AddElementType({BinaryType::Class, PrimitiveType::Null, element, m_iLibrary});
        }
        // A list filled with Add after being cleared: its capacity doubles from 4, and
        // its version counts the clear and each Add.
        const size_t capacity = items.empty() ? 0 : std::max<size_t>(4, std::bit_ceil(items.size()));
        // Five entries give an array of 8 and version 6; the 246 quests give 256 and 247; an empty
        // list gives 0 and 1.
        m_entries.clear();
        for (const T& item : items) {
            m_entries.push_back(ElementValue(item));
        }
        // This can only lengthen, as the capacity is not below the entry count. ReadList ignores
        // the slots past _size.
        m_entries.resize(capacity);
        const Value members[] = {Value::Reference(m_graph.AddArray(it->second.second, m_entries)),
                                 Value::Int32(int32_t(items.size())),
                                 Value::Int32(int32_t(items.size()) + 1)};
        return Value::Reference(m_graph.AddClassObject(it->second.first, members));
    }
};

// Reads the record from a graph, member by member.
class GraphReader {
public:
    // Thrown by Fail however deep the reading is, so the ReadValue and ReadElement methods need no
    // result to pass up.
    struct Failure {
        std::string message;
    };

    explicit GraphReader(const Graph& graph) : m_graph(graph) {}

    // Numbers missing from the file keep what data already holds, so data has to arrive zeroed.
    void Read(GameData& data) {
        const Object& root = ClassObject(m_graph.Find(m_graph.rootId), "GameData", "the root");
        const std::vector<int32_t>& layout = LayoutOf(root, GAME_DATA_FIELDS.data(), GAME_DATA_FIELDS.size(),
                                                      [](size_t i) { return GAME_DATA_FIELDS[i].name; });
        for (size_t i = 0; i < GAME_DATA_FIELDS.size(); ++i) {
            const GameDataField& field = GAME_DATA_FIELDS[i];
            // Set before the value is read, so that Fail can name the member; an error inside a
            // list carries the name of the member holding that list.
            m_sWhere = field.name;
            if (const Value* value = MemberAt(root, layout[i])) {
                std::visit([&](auto member) { ReadValue(*value, data.*member); }, field.member);
            } else {
                std::visit([&](auto member) { TakeNewGameValue(data.*member, FreshRecord().*member); },
                           field.member);
            }
        }
    }

private:
    // Where each wanted member sits in one class, found once per class and member list.
    struct Layout {
        int32_t classIndex;
        const void* fields;
        std::vector<int32_t> positions; // -1 where the class lacks the member
    };

    const Graph& m_graph;
    std::deque<Layout> m_layouts; // a deque keeps handed-out layouts in place as it grows
    const char* m_sWhere = "";
    int32_t m_iCheckedClass = -1;
    const char* m_sCheckedName = nullptr;

    static const GameData& FreshRecord() {
        static const GameData fresh;
        return fresh;
    }

    // A file written before a member existed: a number reads 0, as the format's own reader
    // leaves it; a text or list takes the new game's, so the record keeps its shape.
    template <class T> static void TakeNewGameValue(T& out, const T& fresh) {
        if constexpr (!std::is_arithmetic_v<T>) {
            out = fresh;
        }
    }

    [[noreturn]] void Fail(const std::string& message) const {
        throw Failure{std::string(m_sWhere) + ": " + message};
    }

    template <class NameOf>
    const std::vector<int32_t>& LayoutOf(const Object& object, const void* fields, size_t cnt,
                                         NameOf nameOf) {
        // The key is the class index with the address of the field table, so a table must keep its
        // address between calls.
        for (const Layout& layout : m_layouts) {
            if (layout.classIndex == object.typeIndex && layout.fields == fields) {
                return layout.positions;
            }
        }
        // Callers pass objects that ClassObject has accepted, so the class exists.
        const nrbf::ClassInfo& info = *m_graph.ClassOf(object);
        Layout& layout =
            m_layouts.emplace_back(Layout{object.typeIndex, fields, std::vector<int32_t>(cnt, -1)});
        for (size_t f = 0; f < cnt; ++f) {
            const std::string_view name = nameOf(f);
            // Usually the member sits where this build declares it.
            if (f < info.memberNames.size() && info.memberNames[f] == name) {
                layout.positions[f] = int32_t(f);
                continue;
            }
            // In a file lacking the table's second member, the third sits at position 1: the quick
            // test at 2 misses and this search finds it, while the second keeps -1.
            const auto it = std::find(info.memberNames.begin(), info.memberNames.end(), name);
            if (it != info.memberNames.end()) {
                layout.positions[f] = int32_t(it - info.memberNames.begin());
            }
        }
        return layout.positions;
    }

    int32_t StateLayout(const Object& element) {
        // Static, because its address is the layout key; an automatic variable could have another
        // address on each call.
        static constexpr const char* STATE = "state";
        return LayoutOf(element, &STATE, 1, [](size_t) { return STATE; })[0];
    }

    const Value* MemberAt(const Object& object, int32_t position) const {
        // A member is absent for two reasons: the class lacks it, or the object holds fewer values
        // than its class has names.
        return position < 0 || uint32_t(position) >= object.count ? nullptr
                                                                  : &m_graph.Values(object)[size_t(position)];
    }

    // `name` is one of the class names above; the last class found to carry it is kept, as
    // list entries are checked one after another.
    const Object& ClassObject(const Object* object, const char* name, const char* what) {
        // When 246 quests share one class, the first goes through the full check and the others
        // stop here. A differing name address merely leads to the full comparison below.
        if (object != nullptr && object->kind == Object::Kind::Class &&
            object->typeIndex == m_iCheckedClass && name == m_sCheckedName) {
            return *object;
        }
        const nrbf::ClassInfo* info = object == nullptr ? nullptr : m_graph.ClassOf(*object);
        if (info == nullptr) {
            Fail(std::string(what) + " is not a class object");
        }
        if (info->name != name) {
            Fail(std::string(what) + " is a " + info->name + ", not a " + std::string(name));
        }
        m_iCheckedClass = object->typeIndex;
        m_sCheckedName = name;
        return *object;
    }

    // The listed types fit in int64_t, so SignedValue loses nothing. Others, UInt64 among them,
    // are refused.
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
        // The narrowing casts restore the sign: an Int16 with the low bits 0xFFFF becomes -1, not
        // 65535. Unsigned types keep their bits as they stand.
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
        // Wider types are accepted while the number fits: an Int64 of 5 is read, but a UInt32 of
        // 3000000000 fails instead of wrapping to a negative.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            Fail("integer out of range");
        }
        out = int(number);
    }

    void ReadValue(const Value& value, double& out) const {
        if (value.kind == Value::Kind::Primitive && value.type == PrimitiveType::Double) {
            out = std::bit_cast<double>(value.bits);
        } else if (value.kind == Value::Kind::Primitive && value.type == PrimitiveType::Single) {
            // A Single widens to double without loss, so both floating types are accepted; an
            // integer is refused.
            out = std::bit_cast<float>(uint32_t(value.bits));
        } else {
            Fail("not a floating-point number");
        }
    }

    void ReadValue(const Value& value, float& out) const {
        if (value.kind == Value::Kind::Primitive && value.type == PrimitiveType::Single) {
            out = std::bit_cast<float>(uint32_t(value.bits));
        } else if (value.kind == Value::Kind::Primitive && value.type == PrimitiveType::Double) {
            // Rounded to float precision. Single values are converted this way, but arrays are
            // not.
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
        out = std::string(m_graph.Text(*object));
    }

    const Object* Array(const Value& value) const {
        // Null is no error here: both callers treat it as an array without elements.
        if (value.IsNull()) {
            return nullptr;
        }
        const Object* array = m_graph.Find(value);
        if (array == nullptr || array->kind != Object::Kind::Array || m_graph.Rank(*array) != 1) {
            Fail("not a one-dimensional array");
        }
        return array;
    }

    template <class T> void ReadValue(const Value& value, std::vector<T>& out) {
        if constexpr (std::is_arithmetic_v<T>) {
            out.clear();
            const Object* array = Array(value);
            if (array == nullptr) {
                return;
            }
            const TypeInfo& type = m_graph.ElementType(*array);
            // The loop below reads the bits straight as T, so an array of another element type
            // would give wrong numbers and is refused.
            if (type.binaryType != BinaryType::Primitive || type.primitive != PrimitiveOf<T>()) {
                Fail("array of the wrong element type");
            }
            // The elements of a primitive array all have its element type.
            const std::span<const Value> elements = m_graph.Values(*array);
            out.resize(elements.size());
            for (size_t i = 0; i < elements.size(); ++i) {
                if constexpr (std::is_same_v<T, int>) {
                    out[i] = int32_t(uint32_t(elements[i].bits));
                } else if constexpr (std::is_same_v<T, double>) {
                    out[i] = std::bit_cast<double>(elements[i].bits);
                } else {
                    out[i] = std::bit_cast<float>(uint32_t(elements[i].bits));
                }
            }
        } else {
            ReadList(value, out);
        }
    }

    template <class T> void ReadList(const Value& value, std::vector<T>& out) {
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
        // Without a _size the count stays 0 and the list reads as empty.
        if (size != nullptr) {
            ReadValue(*size, cnt);
        }
        const Object* array = items == nullptr ? nullptr : Array(*items);
        const size_t capacity = array == nullptr ? 0 : array->count;
        // Checked before resize, so the count cannot ask for memory beyond the array's length or
        // index past it. It also ensures that array is not null in the loop, as a missing array
        // has capacity 0 and allows only a count of 0. A count of 5 in an array of 8 is accepted,
        // and the last three slots are ignored.
        if (cnt < 0 || size_t(cnt) > capacity) {
            Fail("list size " + std::to_string(cnt) + " outside its array of " + std::to_string(capacity));
        }
        out.resize(size_t(cnt));
        for (size_t i = 0; i < out.size(); ++i) {
            const Object& element =
                ClassObject(m_graph.Find(m_graph.Values(*array)[i]), ElementClass<T>(), "a list entry");
            ReadElement(element, out[i]);
        }
    }

    void ReadElement(const Object& element, GameDataState& out) {
        // An entry without the member keeps the empty vector it got from resize in ReadList.
        if (const Value* state = MemberAt(element, StateLayout(element))) {
            ReadValue(*state, out.state);
        }
    }
    void ReadElement(const Object& element, GameDataQuestState& out) {
        if (const Value* state = MemberAt(element, StateLayout(element))) {
            ReadValue(*state, out.state);
        }
    }
    void ReadElement(const Object& element, GameHistoryData& out) {
        // Asked for at every entry, but worked out only at the first one of a class.
        const std::vector<int32_t>& layout =
            LayoutOf(element, GAME_HISTORY_FIELDS.data(), GAME_HISTORY_FIELDS.size(),
                     [](size_t i) { return GAME_HISTORY_FIELDS[i].name; });
        for (size_t i = 0; i < GAME_HISTORY_FIELDS.size(); ++i) {
            const GameHistoryField& field = GAME_HISTORY_FIELDS[i];
            // Missing members keep the entry's defaults, 0 or an absent text.
            if (const Value* value = MemberAt(element, layout[i])) {
                std::visit([&](auto member) { ReadValue(*value, out.*member); }, field.member);
            }
        }
    }
};

} // namespace

nrbf::Graph GameDataCodec::ToGraph(const GameData& data) {
    // A new builder each time, since Build gives its graph away.
    return GraphBuilder().Build(data);
}

std::vector<uint8_t> GameDataCodec::Encode(const GameData& data) {
    return nrbf::Write(ToGraph(data));
}

GameDataCodec::DecodeResult GameDataCodec::FromGraph(const nrbf::Graph& graph) {
    DecodeResult result;
    // Only Failure is caught; other exceptions, such as a failed allocation, pass on to the
    // caller.
    try {
        GraphReader(graph).Read(result.data);
        result.ok = true;
    } catch (const GraphReader::Failure& failure) {
        // Reading may have stopped halfway, so the partly filled record is replaced by an empty
        // one.
        result.data = GameData(GameData::Empty{});
        result.error = failure.message;
    }
    return result;
}

GameDataCodec::DecodeResult GameDataCodec::Decode(std::span<const uint8_t> bytes) {
    // LIMITS apply while the bytes are parsed, before a record is built from them. On a parse
    // error the reader's message is returned and GraphReader does not run.
    nrbf::ReadResult read = nrbf::Read(bytes, LIMITS);
    if (!read.ok) {
        DecodeResult result;
        result.error = std::move(read.error);
        return result;
    }
    return FromGraph(read.graph);
}
