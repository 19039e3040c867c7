/*
 * Parses a binary-formatter byte stream into a Graph in one forward pass over a single cursor. The
 * top-level loop hands each object record to ReadObjectRecord. For classes and arrays that sets
 * aside slots in the graph's value pool and fills them, recursing when a value is itself an object
 * record. Class layouts are remembered by the id of the object that carried them, so later records
 * can name them instead of repeating them. Any error is thrown as a Failure up to Read, which
 * returns it as text with an empty graph. References are resolved last, since a record may point
 * at an object that comes later.
 */
#include "platform/nrbf/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_set>

namespace nrbf {
namespace {

// The byte that opens each record. IsObjectRecord depends on the numbering: 1 to 7 and 15 to 17
// define an object with its own id, while the others are markers, plain values or libraries.
enum Tag : uint8_t {
    SERIALIZED_STREAM_HEADER = 0,
    CLASS_WITH_ID = 1,
    SYSTEM_CLASS_WITH_MEMBERS = 2,
    CLASS_WITH_MEMBERS = 3,
    SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4,
    CLASS_WITH_MEMBERS_AND_TYPES = 5,
    BINARY_OBJECT_STRING = 6,
    BINARY_ARRAY = 7,
    MEMBER_PRIMITIVE_TYPED = 8,
    MEMBER_REFERENCE = 9,
    OBJECT_NULL = 10,
    MESSAGE_END = 11,
    BINARY_LIBRARY = 12,
    OBJECT_NULL_MULTIPLE_256 = 13,
    OBJECT_NULL_MULTIPLE = 14,
    ARRAY_SINGLE_PRIMITIVE = 15,
    ARRAY_SINGLE_OBJECT = 16,
    ARRAY_SINGLE_STRING = 17,
};

// Thrown only inside this file and turned into a ReadResult error.
struct Failure {
    std::string message;
    // Either the start of the offending record, through FailAt, or the cursor at the time of the
    // failure, through Fail.
    size_t offset;
};

// The 0 sends Char and Decimal down the element-by-element path in ReadElements, because a Char
// takes one to four bytes and a Decimal is text with its own length.
size_t FixedSize(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
        return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return 8;
    default:
        return 0; // variable length or not a value type
    }
}

// Null and String, 17 and 18, are in the enum but have no inline form, and 4 is not in it at all.
// As every type code read passes through here, the last branch of ReadPrimitive can only meet a
// Decimal.
bool IsValuePrimitive(uint8_t code) {
    return code >= 1 && code <= 16 && code != 4;
}

// Made for one stream. It keeps references to the limits and the graph, so both must outlive it.
class Reader {
public:
    Reader(std::span<const uint8_t> bytes, const ReadLimits& limits, Graph& graph)
        : m_bytes(bytes), m_limits(limits), m_graph(graph) {}

    void ReadStream() {
        // Guesses that spare most regrowth: values take some 8 bytes of a stream, objects 24.
        m_graph.Reserve(std::min(m_limits.maxObjects, m_bytes.size() / 24),
                        std::min(m_limits.maxValues, m_bytes.size() / 8));
        // Also a guess; the pool grows as usual if the strings need more than a quarter of the
        // stream.
        m_graph.texts.reserve(m_bytes.size() / 4);
        if (ReadByte() != SERIALIZED_STREAM_HEADER) {
            Fail("not a binary-formatter stream: no stream header");
        }
        // The root is only noted here, as its record has not been read yet; CheckReferences looks
        // for it at the end.
        m_graph.rootId = ReadInt32();
        ReadInt32(); // header id
        const int32_t major = ReadInt32();
        const int32_t minor = ReadInt32();
        if (major != 1 || minor != 0) {
            Fail("unsupported stream version");
        }
        for (;;) {
            // Taken before the tag is read, so that the error points at the record and not at the
            // byte after its tag.
            const size_t at = m_iPos;
            const uint8_t tag = ReadByte();
            if (tag == MESSAGE_END) {
                break;
            }
            if (tag == BINARY_LIBRARY) {
                ReadLibrary();
                continue;
            }
            if (!IsObjectRecord(tag)) {
                FailAt(at, "unexpected record " + std::to_string(tag) + " at top level");
            }
            ReadObjectRecord(tag, 0);
        }
        // Whatever follows the end record is not part of the stream; the format's own
        // reader stops there too.
        CheckReferences();
    }

private:
    std::span<const uint8_t> m_bytes;
    const ReadLimits& m_limits;
    Graph& m_graph;
    size_t m_iPos = 0;
    // Running total for the whole graph, held against maxValues.
    size_t m_iValues = 0;
    std::unordered_map<int32_t, int32_t> m_classOfObject; // object id → class index
    // A one-entry cache in front of m_classOfObject. The two fields change together, and the entry
    // cannot go stale because a map entry is not changed once added.
    int32_t m_iLastMetadata = 0;                          // no class record has id 0
    int32_t m_iLastMetadataClass = -1;

    [[noreturn]] void Fail(const std::string& message) const { FailAt(m_iPos, message); }
    [[noreturn]] static void FailAt(size_t offset, const std::string& message) {
        throw Failure{message, offset};
    }

    size_t Left() const { return m_bytes.size() - m_iPos; }

    // Compares with what is left instead of adding to the position, so a huge count cannot wrap
    // around. Every advance of the cursor follows such a check, which keeps m_iPos within the span
    // and Left() from underflowing.
    void Need(size_t cnt) const {
        if (cnt > Left()) {
            Fail("stream ends early");
        }
    }

    uint8_t ReadByte() {
        Need(1);
        return m_bytes[m_iPos++];
    }

    // Takes at most 8 bytes. They land at the low end of a zeroed word, so narrow values are not
    // sign-extended: an Int16 of bytes FE FF is kept as 0xFFFE.
    uint64_t ReadBits(size_t size) {
        static_assert(std::endian::native == std::endian::little, "the stream is little-endian");
        Need(size);
        uint64_t bits = 0;
        std::memcpy(&bits, m_bytes.data() + m_iPos, size);
        m_iPos += size;
        return bits;
    }

    int32_t ReadInt32() { return int32_t(uint32_t(ReadBits(4))); }

    // A count that is not negative and not larger than the bytes left allow, given that
    // each counted item takes at least `minSize` bytes.
    size_t ReadCount(size_t minSize, size_t ceiling, const char* what) {
        const int32_t cnt = ReadInt32();
        if (cnt < 0) {
            Fail(std::string("negative ") + what);
        }
        // With a minSize of 0 the byte test passes for every count and the ceiling alone decides.
        // With a minSize of 1, a count of 500 fails when 300 bytes are left, before the caller
        // reserves anything.
        if (size_t(cnt) > ceiling || size_t(cnt) * minSize > Left()) { // minSize is at most 4
            Fail(std::string(what) + " too large for the stream");
        }
        return size_t(cnt);
    }

    // The length was checked against the bytes left when it was read, so the copy needs no check
    // of its own.
    std::string ReadString() {
        const size_t length = ReadStringLength();
        std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_iPos), length);
        m_iPos += length;
        return text;
    }

    // The length comes in groups of seven bits, lowest first, and a set high bit means that
    // another byte follows: AC 02 gives 0x2C + (2 << 7) = 300. On return the cursor is at the
    // first byte of the text and the whole text is known to be there.
    size_t ReadStringLength() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            const uint8_t byte = ReadByte();
            // The fifth byte may only add bits 28 to 30, so the length stays below 2^31. The mask
            // also covers the continuation bit, which ends the loop after five bytes at the
            // latest.
            if (shift == 28 && (byte & 0xF8) != 0) {
                Fail("string length out of range");
            }
            length |= uint32_t(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) {
                break;
            }
        }
        Need(length);
        return length;
    }

    PrimitiveType ReadPrimitiveType() {
        const uint8_t code = ReadByte();
        if (!IsValuePrimitive(code)) {
            Fail("bad primitive type " + std::to_string(code));
        }
        return PrimitiveType(code);
    }

    // Reads a bare value without a tag; the caller knows the type from a class layout, an array
    // header or the byte before it.
    Value ReadPrimitive(PrimitiveType type) {
        Value value;
        value.kind = Value::Kind::Primitive;
        value.type = type;
        if (const size_t size = FixedSize(type)) {
            value.bits = ReadBits(size);
        } else if (type == PrimitiveType::Char) {
            const uint8_t lead = ReadByte();
            // The lead byte tells how many bytes follow, and the shifted mask strips its length
            // marks. For E2 82 AC two bytes follow, the mask is 0x0F and the code grows from 2 to
            // 0x82 to 0x20AC.
            const size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
            uint64_t code = extra == 0 ? lead : lead & (0x3F >> extra);
            for (size_t i = 0; i < extra; ++i) {
                code = (code << 6) | (ReadByte() & 0x3F);
            }
            value.bits = code;
        } else { // Decimal, written as text
            // The index is the pool's size before the text is added.
            value.bits = m_graph.decimals.size();
            m_graph.decimals.push_back(ReadString());
        }
        return value;
    }

    // Must be called before the slots are reserved, so that the limit takes effect before the
    // memory is taken.
    void CountValues(size_t cnt) {
        m_iValues += cnt;
        if (m_iValues > m_limits.maxValues) {
            Fail("too many values");
        }
    }

    // Called from the top-level loop and from ReadValueRecord, since a library record can stand
    // right before a nested record that uses it.
    void ReadLibrary() {
        const int32_t id = ReadInt32();
        std::string name = ReadString();
        if (!m_graph.libraries.emplace(id, std::move(name)).second) {
            Fail("library id used twice");
        }
    }

    // Accepts exactly the tags that ReadObjectRecord has a case for.
    static bool IsObjectRecord(uint8_t tag) {
        return (tag >= CLASS_WITH_ID && tag <= BINARY_ARRAY) ||
               (tag >= ARRAY_SINGLE_PRIMITIVE && tag <= ARRAY_SINGLE_STRING);
    }

    // Reads what follows the type code. String, Object, ObjectArray and StringArray say everything
    // with the code alone, so the default case consumes no bytes.
    TypeInfo ReadAdditionalInfo(BinaryType binaryType) {
        TypeInfo info;
        info.binaryType = binaryType;
        switch (binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            info.primitive = ReadPrimitiveType();
            break;
        case BinaryType::SystemClass:
            info.className = ReadString();
            break;
        case BinaryType::Class:
            info.className = ReadString();
            info.libraryId = ReadInt32();
            break;
        default:
            break;
        }
        return info;
    }

    // The codes run from 0 to 7 without a gap, so one upper bound is enough to make the cast
    // valid.
    BinaryType ReadBinaryType() {
        const uint8_t code = ReadByte();
        if (code > uint8_t(BinaryType::PrimitiveArray)) {
            Fail("bad binary type " + std::to_string(code));
        }
        return BinaryType(code);
    }

    // The last step of every object record, run once its contents are read. Nested objects are
    // therefore stored before the object that holds them. The id is set here because ReadElements
    // leaves it 0.
    int32_t StoreObject(int32_t id, Object object, size_t at) {
        if (id == 0) {
            FailAt(at, "object id 0");
        }
        if (m_graph.objects.size() >= m_limits.maxObjects) {
            FailAt(at, "too many objects");
        }
        object.id = id;
        if (!m_graph.Insert(object)) {
            FailAt(at, "object id " + std::to_string(id) + " used twice");
        }
        return id;
    }

    // Reads the object record whose tag was just read; returns its id.
    int32_t ReadObjectRecord(uint8_t tag, int depth) {
        // The caller has already consumed the tag, so the record began one byte back.
        const size_t at = m_iPos - 1;
        // Bounds the recursion through ReadValueRecord. Top-level records have depth 0, so with a
        // maxDepth of 64 a record at depth 64 is still read and one at 65 fails.
        if (depth > m_limits.maxDepth) {
            FailAt(at, "records nested too deeply");
        }
        switch (tag) {
        case BINARY_OBJECT_STRING: {
            const int32_t id = ReadInt32();
            const size_t length = ReadStringLength();
            // The offset has to be taken before the append below. Being an offset and not a
            // pointer, it survives later growth of the pool.
            const Object object{Object::Kind::String, id, -1, uint32_t(m_graph.texts.size()),
                                uint32_t(length)};
            m_graph.texts.append(reinterpret_cast<const char*>(m_bytes.data() + m_iPos), length);
            m_iPos += length;
            return StoreObject(id, object, at);
        }
        // Carries no layout, only its own id and the id of an earlier object whose class it
        // shares.
        case CLASS_WITH_ID: {
            const int32_t id = ReadInt32();
            const int32_t metadata = ReadInt32();
            // Objects of one class tend to follow each other, naming the same metadata.
            if (metadata != m_iLastMetadata || m_iLastMetadataClass < 0) {
                const auto it = m_classOfObject.find(metadata);
                if (it == m_classOfObject.end()) {
                    FailAt(at, "class metadata refers to an unknown object");
                }
                m_iLastMetadata = metadata;
                m_iLastMetadataClass = it->second;
            }
            return ReadClassValues(id, m_iLastMetadataClass, depth, at);
        }
        case SYSTEM_CLASS_WITH_MEMBERS:
        case CLASS_WITH_MEMBERS:
        case SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
        case CLASS_WITH_MEMBERS_AND_TYPES: {
            const int32_t id = ReadInt32();
            ClassInfo info;
            info.name = ReadString();
            const size_t cnt = ReadCount(1, m_limits.maxArrayLength, "member count");
            info.memberNames.reserve(cnt);
            for (size_t i = 0; i < cnt; ++i) {
                info.memberNames.push_back(ReadString());
            }
            if (tag == SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES || tag == CLASS_WITH_MEMBERS_AND_TYPES) {
                // One code byte per member. The names have used up bytes since the count was
                // checked, so it is checked again before the reserve.
                Need(cnt);
                // The stream lists all type codes first and only then the extra data of each, so
                // the codes are held until the second loop.
                std::vector<BinaryType> binaryTypes;
                binaryTypes.reserve(cnt);
                for (size_t i = 0; i < cnt; ++i) {
                    binaryTypes.push_back(ReadBinaryType());
                }
                info.memberTypes.reserve(cnt);
                for (const BinaryType binaryType : binaryTypes) {
                    info.memberTypes.push_back(ReadAdditionalInfo(binaryType));
                }
            }
            // The library id comes after the member types, and only in the two non-system forms;
            // for system classes it stays 0.
            if (tag == CLASS_WITH_MEMBERS || tag == CLASS_WITH_MEMBERS_AND_TYPES) {
                info.libraryId = ReadInt32();
                if (!m_graph.libraries.contains(info.libraryId)) {
                    FailAt(at, "class refers to an unknown library");
                }
            }
            // The class is registered before its values are read, because a nested object of the
            // same class may name this id as its metadata while the outer object is still
            // unfinished.
            const int32_t classIndex = m_graph.AddClass(std::move(info));
            if (!m_classOfObject.emplace(id, classIndex).second) {
                FailAt(at, "object id " + std::to_string(id) + " used twice");
            }
            return ReadClassValues(id, classIndex, depth, at);
        }
        case ARRAY_SINGLE_PRIMITIVE:
        case ARRAY_SINGLE_OBJECT:
        case ARRAY_SINGLE_STRING: {
            const int32_t id = ReadInt32();
            // Runs of nulls let a few bytes stand for many elements, so object arrays are
            // bounded by the limits alone; primitive ones also by the bytes left, below.
            const size_t length = ReadCount(0, m_limits.maxArrayLength, "array length");
            TypeInfo type;
            if (tag == ARRAY_SINGLE_PRIMITIVE) {
                type.binaryType = BinaryType::Primitive;
                type.primitive = ReadPrimitiveType();
            } else {
                type.binaryType = tag == ARRAY_SINGLE_OBJECT ? BinaryType::Object : BinaryType::String;
            }
            return StoreObject(id, ReadElements(type, length, depth), at);
        }
        case BINARY_ARRAY:
            return ReadBinaryArray(depth, at);
        default:
            FailAt(at, "unexpected record " + std::to_string(tag));
        }
    }

    // The general array form: id, kind, rank, lengths, optional lower bounds, element type,
    // elements. The elements come as one flat run, so ReadElements needs only the product of the
    // lengths.
    int32_t ReadBinaryArray(int depth, size_t at) {
        const int32_t id = ReadInt32();
        const uint8_t arrayType = ReadByte();
        if (arrayType > 5) {
            Fail("bad array kind");
        }
        // Each dimension takes a 4-byte length, and 32 is the most dimensions accepted.
        const size_t rank = ReadCount(4, 32, "array rank");
        if (rank == 0) {
            Fail("array of rank 0");
        }
        std::vector<int32_t> dimensions;
        size_t length = 1;
        for (size_t i = 0; i < rank; ++i) {
            const size_t dimension = ReadCount(0, m_limits.maxArrayLength, "array length");
            // Checked after each factor, so neither side of the next product exceeds
            // maxArrayLength and, with the default of 2^20, it stays within 2^40. Lengths 3, 4 and
            // 5 give 3, 12 and 60; a zero anywhere makes the whole array empty.
            length = dimension == 0 || length == 0 ? 0 : length * dimension;
            if (length > m_limits.maxArrayLength) {
                Fail("array too large");
            }
            dimensions.push_back(int32_t(dimension));
        }
        if (arrayType >= 3) { // the offset kinds carry lower bounds
            // The bounds are stepped over and not kept in the graph.
            Need(4 * rank);
            m_iPos += 4 * rank;
        }
        TypeInfo type = ReadAdditionalInfo(ReadBinaryType());
        if (type.binaryType == BinaryType::Class && !m_graph.libraries.contains(type.libraryId)) {
            Fail("array refers to an unknown library");
        }
        const int32_t stored = StoreObject(id, ReadElements(type, length, depth), at);
        // Arrays of rank 1 get no entry, and WriteArray takes a missing entry to mean rank 1.
        if (rank > 1) {
            m_graph.dimensions.emplace(id, std::move(dimensions));
        }
        return stored;
    }

    // Checks nothing itself: the caller must have made sure of length * SIZE input bytes and
    // `length` output slots. A constant SIZE lets the copy become a plain load.
    template <size_t SIZE>
    static void CopyElements(const uint8_t* in, Value* out, size_t length, PrimitiveType primitive) {
        for (size_t i = 0; i < length; ++i, in += SIZE) {
            uint64_t bits = 0;
            std::memcpy(&bits, in, SIZE);
            out[i] = {Value::Kind::Primitive, primitive, 0, bits};
        }
    }

    // Arrays of one kind tend to come in a row; they share one element type entry.
    int32_t ElementType(const TypeInfo& type) {
        std::vector<TypeInfo>& types = m_graph.elementTypes;
        // Looking at no more than four entries keeps the cost constant however many types there
        // are. An equal type further back is simply added again.
        for (size_t back = 1; back <= 4 && back <= types.size(); ++back) {
            const TypeInfo& known = types[types.size() - back];
            if (known.binaryType == type.binaryType && known.primitive == type.primitive &&
                known.libraryId == type.libraryId && known.className == type.className) {
                return int32_t(types.size() - back);
            }
        }
        return m_graph.AddElementType(type);
    }

    // Returns the object without its id. Primitive elements are stored bare, one after another,
    // while others are full value records with tags and may nest.
    Object ReadElements(const TypeInfo& type, size_t length, int depth) {
        CountValues(length);
        Object object{Object::Kind::Array, 0, 0, 0, uint32_t(length)};
        const PrimitiveType primitive = type.primitive;
        const bool primitives = type.binaryType == BinaryType::Primitive;
        object.typeIndex = ElementType(type);
        if (primitives) {
            const size_t size = FixedSize(primitive);
            // Char and Decimal elements count as one byte, the least they can take. The test comes
            // before the resize, so 1000 Doubles claimed with fewer than 8000 bytes left allocate
            // no slots.
            if (length * std::max<size_t>(1, size) > Left()) { // length is bounded: no overflow
                Fail("array too large for the stream");
            }
            object.first = uint32_t(m_graph.values.size());
            m_graph.values.resize(m_graph.values.size() + length);
            // This pointer stays valid through the loops below, because ReadPrimitive may grow the
            // decimals but not the values.
            Value* out = m_graph.values.data() + object.first;
            if (size == 0) {
                for (size_t i = 0; i < length; ++i) {
                    out[i] = ReadPrimitive(primitive);
                }
                return object;
            }
            // Fixed-size elements: the bytes were checked above, all at once.
            const uint8_t* in = m_bytes.data() + m_iPos;
            switch (size) {
            case 1:
                CopyElements<1>(in, out, length, primitive);
                break;
            case 2:
                CopyElements<2>(in, out, length, primitive);
                break;
            case 4:
                CopyElements<4>(in, out, length, primitive);
                break;
            // Only size 8 is left here.
            default:
                CopyElements<8>(in, out, length, primitive);
                break;
            }
            m_iPos += length * size;
            return object;
        }
        object.first = Reserve(length);
        ReadValueRecords(object.first, length, depth);
        return object;
    }

    // Takes `cnt` null slots at the end of the value pool for one record. Records nested
    // in its values take theirs after it, so each record's values stay together.
    uint32_t Reserve(size_t cnt) {
        const size_t first = m_graph.values.size();
        // New slots are default values and so already null, which ReadValueRecords relies on when
        // it steps over a run of nulls.
        m_graph.values.resize(first + cnt);
        return uint32_t(first);
    }

    // Fills the `cnt` reserved slots from `first` with value records; a run of nulls
    // fills several. Slots are addressed by index: nested records may move the pool.
    void ReadValueRecords(size_t first, size_t cnt, int depth) {
        // The step depends on the record. With five slots, a value, a run of three nulls and
        // another value move i to 1, 4 and 5.
        for (size_t i = 0; i < cnt;) {
            size_t nulls = 0;
            const Value value = ReadValueRecord(depth, nulls);
            if (nulls == 0) {
                m_graph.values[first + i] = value;
                ++i;
            } else if (nulls > cnt - i) {
                Fail("run of nulls longer than what is left");
            } else {
                i += nulls; // the slots are null already
            }
        }
    }

    // One value record; sets `nulls` instead when the record is a run of nulls.
    Value ReadValueRecord(int depth, size_t& nulls) {
        // Goes round again only for library records, which may stand before a value but are not
        // one.
        for (;;) {
            const uint8_t tag = ReadByte();
            switch (tag) {
            case OBJECT_NULL:
                return Value::Null();
            case OBJECT_NULL_MULTIPLE_256:
                // This break leaves the switch, not the loop, and reaches the check for an empty
                // run below.
                nulls = ReadByte();
                break;
            case OBJECT_NULL_MULTIPLE:
                nulls = ReadCount(0, m_limits.maxArrayLength, "run of nulls");
                break;
            case MEMBER_REFERENCE:
                return Value::Reference(ReadInt32());
            case MEMBER_PRIMITIVE_TYPED:
                return ReadPrimitive(ReadPrimitiveType());
            case BINARY_LIBRARY:
                ReadLibrary();
                continue;
            default:
                if (!IsObjectRecord(tag)) {
                    FailAt(m_iPos - 1, "unexpected record " + std::to_string(tag) + " as a value");
                }
                // The nested record is read and stored in full at this point; the slot itself
                // receives only a reference to it.
                return Value::Reference(ReadObjectRecord(tag, depth + 1));
            }
            // Zero has to be refused, because the caller reads a zero as a sign that the returned
            // value is a real one.
            if (nulls == 0) {
                Fail("empty run of nulls");
            }
            return Value::Null();
        }
    }

    int32_t ReadClassValues(int32_t id, int32_t classIndex, int depth, size_t at) {
        const size_t cnt = m_graph.classes[size_t(classIndex)].memberNames.size();
        // A typed class without members also counts as untyped here; either way there is nothing
        // to read.
        const bool typed = !m_graph.classes[size_t(classIndex)].memberTypes.empty();
        CountValues(cnt);
        const uint32_t first = Reserve(cnt);
        if (!typed) {
            ReadValueRecords(first, cnt, depth);
        } else {
            for (size_t i = 0; i < cnt; ++i) {
                // Looked up each time: reading a nested record may grow the class list.
                const TypeInfo& type = m_graph.classes[size_t(classIndex)].memberTypes[i];
                if (type.binaryType == BinaryType::Primitive) {
                    m_graph.values[first + i] = ReadPrimitive(type.primitive);
                } else {
                    // With one slot to fill, a run of two or more nulls fails. Members of an
                    // untyped class are read together above and may share a run.
                    ReadValueRecords(first + i, 1, depth);
                }
            }
        }
        return StoreObject(id, {Object::Kind::Class, id, classIndex, first, uint32_t(cnt)}, at);
    }

    // Once this passes, the root exists and every reference in the value pool leads to a stored
    // object.
    void CheckReferences() const {
        if (m_graph.Find(m_graph.rootId) == nullptr) {
            FailAt(0, "the root object is missing");
        }
        for (const Value& value : m_graph.values) {
            if (value.kind == Value::Kind::Reference && m_graph.IndexOf(value.ref) < 0) {
                // Values do not remember where they were read, so the end of the stream is given
                // as the position.
                FailAt(m_bytes.size(), "reference to a missing object " + std::to_string(value.ref));
            }
        }
    }
};
} // namespace

// The graph is built in place and replaced by an empty one on failure, so a half-read graph is not
// returned. Only Failure is caught; other exceptions, such as a failed allocation, reach the
// caller.
ReadResult Read(std::span<const uint8_t> bytes, const ReadLimits& limits) {
    ReadResult result;
    try {
        Reader(bytes, limits, result.graph).ReadStream();
        result.ok = true;
    } catch (const Failure& failure) {
        result.graph = Graph();
        result.error = failure.message + " (at byte " + std::to_string(failure.offset) + ")";
    }
    return result;
}

} // namespace nrbf
