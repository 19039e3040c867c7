/*
 * Serializes a Graph by walking it breadth first from the root. A queue holds the objects met but
 * not yet written, and writing one object appends the new ones it refers to, so unreachable
 * objects are left out. Objects get new ids in the order they are first met, and the graph's own
 * ids do not appear in the output. A string is written inline where it is first used instead of
 * being queued. The first object of a class carries the full layout, and later ones name that
 * object's id.
 */
#include "platform/nrbf/NrbfWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

namespace nrbf {
namespace {

// Good for one Run, which moves the buffer out and leaves the id state used up. The graph must
// stay unchanged meanwhile, as spans into its pools are held while writing.
class Writer {
public:
    explicit Writer(const Graph& graph)
        : m_graph(graph), m_newIds(graph.objects.size(), 0), m_metadata(graph.classes.size(), 0) {
        // An object is queued only when it gets its id, so the queue never outgrows this.
        m_queue.reserve(graph.objects.size());
    }

    std::vector<uint8_t> Run() {
        // The buffer is sized ahead of its contents and cut to m_iSize at the end.
        m_out.resize(64 * 1024);
        bool isNew = false;
        // The root is looked up before anything is written, because the header carries its id. It
        // is the first lookup, so that id is 1.
        const int32_t root = Lookup(m_graph.IndexOf(m_graph.rootId), isNew);
        Byte(0);
        Int32(root);
        // Header id -1, then version 1.0, the one version that ReadStream accepts.
        Int32(-1);
        Int32(1);
        Int32(0);
        m_queue.push_back(m_graph.IndexOf(m_graph.rootId));
        // Goes by position because WriteObject appends to the queue while the loop runs.
        for (size_t next = 0; next < m_queue.size(); ++next) {
            const int32_t index = m_queue[next];
            WriteObject(index, m_graph.objects[size_t(index)]);
        }
        Byte(11);
        m_out.resize(m_iSize);
        return std::move(m_out);
    }

private:
    const Graph& m_graph;
    std::vector<uint8_t> m_out; // written up to m_iSize
    size_t m_iSize = 0;
    std::vector<int32_t> m_queue;                      // object indices, in the order first met
    std::vector<int32_t> m_newIds;                     // object index → written id, 0 if not yet met
    std::unordered_map<int32_t, int32_t> m_newLibrary; // graph library id → written id
    std::vector<int32_t> m_metadata;                   // class index → id of its first object, 0 if none
    int32_t m_iNextId = 1;
    // Index of the object looked up last. Indices start at 0, so -1 matches none.
    int32_t m_iPrevious = -1;

    // Room for `cnt` more bytes at m_iSize.
    uint8_t* Grow(size_t cnt) {
        if (m_iSize + cnt > m_out.size()) {
            // Doubling keeps regrowth rare, and the second term covers a single request larger
            // than that. The returned pointer is good only until the next call, which may move the
            // buffer.
            m_out.resize(std::max(m_out.size() * 2, m_iSize + cnt));
        }
        uint8_t* at = m_out.data() + m_iSize;
        m_iSize += cnt;
        return at;
    }

    void Byte(uint8_t value) { *Grow(1) = value; }

    template <size_t SIZE> void Bits(uint64_t bits) {
        static_assert(std::endian::native == std::endian::little, "the stream is little-endian");
        // Copies the low SIZE bytes, so the Int32 -2 comes out as FE FF FF FF.
        std::memcpy(Grow(SIZE), &bits, SIZE);
    }

    void Int32(int32_t value) { Bits<4>(uint32_t(value)); }

    // The counterpart of ReadStringLength: seven bits per byte, lowest first, with the high bit
    // set on all but the last. A length of 300 becomes AC 02.
    void String(std::string_view text) {
        uint32_t length = uint32_t(text.size());
        while (length >= 0x80) {
            Byte(uint8_t(length | 0x80));
            length >>= 7;
        }
        Byte(uint8_t(length));
        // An empty view may hold a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!text.empty()) {
            std::memcpy(Grow(text.size()), text.data(), text.size());
        }
    }

    // The formatter's id counter moves on every lookup, also for an object already seen,
    // unless it is the very object looked up last; a new object takes the counter's value.
    int32_t Lookup(int32_t index, bool& isNew) {
        // Looking up A, B, A and then C gives 1, 2, 1 and 4: the second lookup of A uses up 3. Had
        // A been looked up twice in a row, the repeat would have used up nothing.
        int32_t& id = m_newIds[size_t(index)];
        if (index == m_iPrevious) {
            isNew = false;
            return id;
        }
        m_iPrevious = index;
        isNew = id == 0;
        const int32_t counter = m_iNextId++;
        if (isNew) {
            id = counter;
        }
        return id;
    }

    // For objects that already have their id. Unlike Lookup it leaves the counter alone, so
    // writing an object's own id does not shift later ones.
    int32_t Known(int32_t index) const { return m_newIds[size_t(index)]; }

    // Writes a library record as a side effect the first time an id is seen, so that first call
    // must not fall in the middle of another record. Library ids come from the same counter as
    // object ids.
    int32_t Library(int32_t id) {
        const auto [it, added] = m_newLibrary.emplace(id, m_iNextId);
        if (added) {
            ++m_iNextId;
            m_iPrevious = -1; // the lookup was for the library's name, no object of the graph
            Byte(12);
            Int32(it->second);
            const auto name = m_graph.libraries.find(id);
            String(name == m_graph.libraries.end() ? std::string() : name->second);
        }
        return it->second;
    }

    // Writes the bare value in the form ReadPrimitive expects; the default case takes the 8-byte
    // types.
    void Primitive(const Value& value) {
        switch (value.type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            Bits<1>(value.bits);
            break;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            Bits<2>(value.bits);
            break;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            Bits<4>(value.bits);
            break;
        case PrimitiveType::Char: {
            const uint32_t code = uint32_t(value.bits);
            // Encodes the code point as UTF-8: 0x20AC falls in the three-byte range and gives E2
            // 82 AC.
            if (code < 0x80) {
                Byte(uint8_t(code));
            } else if (code < 0x800) {
                Byte(uint8_t(0xC0 | (code >> 6)));
                Byte(uint8_t(0x80 | (code & 0x3F)));
            } else if (code < 0x10000) {
                Byte(uint8_t(0xE0 | (code >> 12)));
                Byte(uint8_t(0x80 | ((code >> 6) & 0x3F)));
                Byte(uint8_t(0x80 | (code & 0x3F)));
            } else {
                Byte(uint8_t(0xF0 | (code >> 18)));
                Byte(uint8_t(0x80 | ((code >> 12) & 0x3F)));
                Byte(uint8_t(0x80 | ((code >> 6) & 0x3F)));
                Byte(uint8_t(0x80 | (code & 0x3F)));
            }
            break;
        }
        case PrimitiveType::Decimal:
            // An index outside the pool is written as the text 0, which keeps the record well
            // formed.
            String(value.bits < m_graph.decimals.size() ? m_graph.decimals[value.bits] : std::string("0"));
            break;
        default:
            Bits<8>(value.bits);
            break;
        }
    }

    // Library records the type refers to, written before the record that uses them.
    void TypeLibraries(const TypeInfo& type) {
        if (type.binaryType == BinaryType::Class) {
            Library(type.libraryId);
        }
    }

    void AdditionalInfo(const TypeInfo& type) {
        switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            Byte(uint8_t(type.primitive));
            break;
        case BinaryType::SystemClass:
            String(type.className);
            break;
        case BinaryType::Class:
            String(type.className);
            // TypeLibraries has already written the library record, so this call only fetches the
            // id and puts no record inside the current one.
            Int32(Library(type.libraryId));
            break;
        default:
            break;
        }
    }

    // A value written as a record: null, a string inline at first use, else a reference.
    void ValueRecord(const Value& value) {
        if (value.kind == Value::Kind::Primitive) {
            Byte(8);
            Byte(uint8_t(value.type));
            Primitive(value);
            return;
        }
        // A reference to an id that the graph does not hold gets -1 as well, and is written as
        // null.
        const int32_t index = value.kind == Value::Kind::Reference ? m_graph.IndexOf(value.ref) : -1;
        if (index < 0) {
            Byte(10);
            return;
        }
        const Object* target = &m_graph.objects[size_t(index)];
        bool isNew = false;
        const int32_t id = Lookup(index, isNew);
        if (!isNew) {
            Byte(9);
            Int32(id);
        } else if (target->kind == Object::Kind::String) {
            Byte(6);
            Int32(id);
            String(m_graph.Text(*target));
        } else {
            // The reference goes out before its object does; readers have to accept forward
            // references.
            m_queue.push_back(index);
            Byte(9);
            Int32(id);
        }
    }

    // Picks the shortest form: one byte for a single null, two for up to 255, five beyond that.
    // 300 nulls become 0E 2C 01 00 00.
    void Nulls(size_t cnt) {
        if (cnt == 0) {
            return;
        }
        if (cnt == 1) {
            Byte(10);
        } else if (cnt < 256) {
            Byte(13);
            Byte(uint8_t(cnt));
        } else {
            Byte(14);
            Int32(int32_t(cnt));
        }
    }

    void ValueRecords(std::span<const Value> values) {
        size_t nulls = 0;
        for (const Value& value : values) {
            if (value.IsNull()) {
                ++nulls;
                continue;
            }
            // Pending nulls must go out before the value that ends their run; a run at the very
            // end is written after the loop.
            Nulls(nulls);
            nulls = 0;
            ValueRecord(value);
        }
        Nulls(nulls);
    }

    void WriteObject(int32_t index, const Object& object) {
        switch (object.kind) {
        // Reached only when the root itself is a string, as other strings are written inline.
        case Object::Kind::String:
            Byte(6);
            Int32(Known(index));
            String(m_graph.Text(object));
            break;
        case Object::Kind::Class:
            WriteClass(index, object);
            break;
        case Object::Kind::Array:
            WriteArray(index, object);
            break;
        }
    }

    void WriteClass(int32_t index, const Object& object) {
        const ClassInfo& info = m_graph.classes[size_t(object.typeIndex)];
        const bool typed = !info.memberTypes.empty();
        const int32_t id = Known(index);
        // A reference, so that setting it below marks the class as written for later objects.
        int32_t& metadata = m_metadata[size_t(object.typeIndex)];
        if (metadata != 0) {
            Byte(1);
            Int32(id);
            Int32(metadata);
        } else {
            metadata = id;
            const bool system = info.libraryId == 0;
            // Library records, for the class and for its member types, have to be complete before
            // the class record's tag is written.
            const int32_t library = system ? 0 : Library(info.libraryId);
            for (const TypeInfo& type : info.memberTypes) {
                TypeLibraries(type);
            }
            // Tags 4 and 5 carry member types, 2 and 3 do not; the odd ones end with a library id.
            Byte(typed ? (system ? 4 : 5) : (system ? 2 : 3));
            Int32(id);
            String(info.name);
            Int32(int32_t(info.memberNames.size()));
            for (const std::string& name : info.memberNames) {
                String(name);
            }
            // All codes first, then all extra data, the order in which ReadObjectRecord takes
            // them.
            for (const TypeInfo& type : info.memberTypes) {
                Byte(uint8_t(type.binaryType));
            }
            for (const TypeInfo& type : info.memberTypes) {
                AdditionalInfo(type);
            }
            if (!system) {
                Int32(library);
            }
        }
        const std::span<const Value> values = m_graph.Values(object);
        for (size_t i = 0; i < values.size(); ++i) {
            const Value& value = values[i];
            // The layout already gives the type, so the value goes out bare, without a tag.
            if (typed && info.memberTypes[i].binaryType == BinaryType::Primitive) {
                Primitive(value);
            } else if (value.IsNull()) {
                // Nulls of class members are written one by one; only array elements are gathered
                // into runs.
                Byte(10);
            } else {
                ValueRecord(value);
            }
        }
    }

    // Elements of one fixed size are copied in one pass; the others one by one.
    void PrimitiveElements(PrimitiveType type, std::span<const Value> values) {
        switch (type) {
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return FixedElements<4>(values);
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return FixedElements<8>(values);
        // Besides Char and Decimal this takes the one- and two-byte types, with Primitive choosing
        // the width from each value's own type.
        default:
            for (const Value& value : values) {
                Primitive(value);
            }
        }
    }

    template <size_t SIZE> void FixedElements(std::span<const Value> values) {
        // Room is taken once for all elements, and nothing in the loop calls Grow, so the pointer
        // holds.
        uint8_t* out = Grow(SIZE * values.size());
        for (const Value& value : values) {
            std::memcpy(out, &value.bits, SIZE);
            out += SIZE;
        }
    }

    void WriteArray(int32_t index, const Object& object) {
        const TypeInfo& type = m_graph.ElementType(object);
        const std::span<const Value> values = m_graph.Values(object);
        const int32_t id = Known(index);
        // Looked up by the object's id in the graph, not by the new one.
        const auto dimensions = m_graph.dimensions.find(object.id);
        const bool single = dimensions == m_graph.dimensions.end();
        if (single && type.binaryType == BinaryType::Primitive) {
            Byte(15);
            Int32(id);
            Int32(int32_t(values.size()));
            Byte(uint8_t(type.primitive));
            PrimitiveElements(type.primitive, values);
            return;
        }
        // The short forms have no place for a type name, so a one-dimensional array of a named
        // class takes the general form below with rank 1.
        if (single && (type.binaryType == BinaryType::Object || type.binaryType == BinaryType::String)) {
            Byte(type.binaryType == BinaryType::Object ? 16 : 17);
            Int32(id);
            Int32(int32_t(values.size()));
        } else {
            TypeLibraries(type);
            Byte(7);
            Int32(id);
            // Kind 0 for one dimension and 2 for several. Both are below 3, so no lower bounds
            // follow the lengths.
            Byte(single ? 0 : 2);
            if (single) {
                Int32(1);
                Int32(int32_t(values.size()));
            } else {
                Int32(int32_t(dimensions->second.size()));
                for (const int32_t length : dimensions->second) {
                    Int32(length);
                }
            }
            Byte(uint8_t(type.binaryType));
            AdditionalInfo(type);
        }
        // Primitive arrays get here only with an entry in `dimensions`; the others returned above.
        if (type.binaryType == BinaryType::Primitive) {
            PrimitiveElements(type.primitive, values);
        } else {
            ValueRecords(values);
        }
    }
};

} // namespace

// The root id must name an object of the graph, which holds for every graph that Read returned
// with ok set.
std::vector<uint8_t> Write(const Graph& graph) {
    return Writer(graph).Run();
}

} // namespace nrbf
