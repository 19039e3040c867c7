/*
 * Stores an object graph in flat pools and finds objects by id. An object only marks its data:
 * first and count give its run in values, or in texts for a string, and typeIndex selects an entry
 * of classes or elementTypes. Adding a string, array or class object appends the data, takes the
 * next id and calls Insert, which ties the id to a position in objects. Libraries draw ids from
 * the same counter.
 */
#include "platform/nrbf/NrbfGraph.h"

#include <algorithm>
#include <bit>

namespace nrbf {

Value Value::Double(double v) {
    return {Kind::Primitive, PrimitiveType::Double, 0, std::bit_cast<uint64_t>(v)};
}

Value Value::Single(float v) {
    return {Kind::Primitive, PrimitiveType::Single, 0, std::bit_cast<uint32_t>(v)};
}

// Small positive ids index a vector directly; zero, negative and large ids go through a map.
// Insert must split them by the same test, or objects would not be found.
int32_t Graph::IndexOf(int32_t id) const {
    if (id > 0 && id < DENSE_IDS) {
        return size_t(id) < m_denseIndex.size() ? m_denseIndex[size_t(id)] : -1;
    }
    const auto it = m_sparseIndex.find(id);
    return it == m_sparseIndex.end() ? -1 : it->second;
}

const Object* Graph::Find(int32_t id) const {
    const int32_t index = IndexOf(id);
    return index < 0 ? nullptr : &objects[size_t(index)];
}

const Object* Graph::Find(const Value& value) const {
    return value.kind == Value::Kind::Reference ? Find(value.ref) : nullptr;
}

bool Graph::Insert(const Object& object) {
    if (IndexOf(object.id) >= 0) {
        return false;
    }
    const int32_t index = int32_t(objects.size());
    if (object.id > 0 && object.id < DENSE_IDS) {
        if (size_t(object.id) >= m_denseIndex.size()) {
            // Grows at least twofold, so rising ids do not cause a resize each time; -1 marks the
            // slots without an object.
            m_denseIndex.resize(std::max(size_t(object.id) + 1, m_denseIndex.size() * 2), -1);
        }
        m_denseIndex[size_t(object.id)] = index;
    } else {
        m_sparseIndex.emplace(object.id, index);
    }
    objects.push_back(object);
    return true;
}

const ClassInfo* Graph::ClassOf(const Object& object) const {
    if (object.kind != Object::Kind::Class || object.typeIndex < 0 ||
        size_t(object.typeIndex) >= classes.size()) {
        return nullptr;
    }
    return &classes[size_t(object.typeIndex)];
}

size_t Graph::Rank(const Object& object) const {
    if (dimensions.empty()) {
        return 1;
    }
    const auto it = dimensions.find(object.id);
    return it == dimensions.end() ? 1 : it->second.size();
}

const Value* Graph::Member(const Object& object, std::string_view name, size_t hint) const {
    const ClassInfo* info = ClassOf(object);
    if (info == nullptr) {
        return nullptr;
    }
    // Member i sits at first + i. The smaller of the two counts keeps the search inside both the
    // names and the object's own values.
    const size_t cnt = std::min<size_t>(info->memberNames.size(), object.count);
    if (hint < cnt && info->memberNames[hint] == name) {
        return &values[object.first + hint];
    }
    for (size_t i = 0; i < cnt; ++i) {
        if (info->memberNames[i] == name) {
            return &values[object.first + i];
        }
    }
    return nullptr;
}

void Graph::Reserve(size_t objectCnt, size_t valueCnt) {
    objects.reserve(objectCnt);
    values.reserve(valueCnt);
    // Ids 1 to objectCnt need objectCnt + 1 slots, since slot 0 stays unused.
    const size_t ids = std::min(objectCnt + 2, size_t(DENSE_IDS));
    if (m_denseIndex.size() < ids) {
        m_denseIndex.resize(ids, -1);
    }
}

int32_t Graph::AddLibrary(std::string name) {
    const int32_t id = m_iNextId++;
    libraries.emplace(id, std::move(name));
    return id;
}

int32_t Graph::AddClass(ClassInfo info) {
    classes.push_back(std::move(info));
    return int32_t(classes.size() - 1);
}

int32_t Graph::AddElementType(TypeInfo type) {
    elementTypes.push_back(std::move(type));
    return int32_t(elementTypes.size() - 1);
}

// The values are appended straight from the span, so it must not point into the pool, which may
// move as it grows.
int32_t Graph::AddWithValues(Object object, std::span<const Value> newValues) {
    object.id = m_iNextId++;
    object.first = uint32_t(values.size());
    object.count = uint32_t(newValues.size());
    values.insert(values.end(), newValues.begin(), newValues.end());
    Insert(object);
    return object.id;
}

int32_t Graph::AddClassObject(int32_t classIndex, std::span<const Value> members) {
    return AddWithValues({Object::Kind::Class, 0, classIndex, 0, 0}, members);
}

int32_t Graph::AddArray(int32_t elementType, std::span<const Value> elements) {
    return AddWithValues({Object::Kind::Array, 0, elementType, 0, 0}, elements);
}

int32_t Graph::AddArray(int32_t elementType, size_t cnt) {
    const Object object{Object::Kind::Array, m_iNextId++, elementType, uint32_t(values.size()),
                        uint32_t(cnt)};
    values.resize(values.size() + cnt);
    Insert(object);
    return object.id;
}

// Here first and count are a byte offset and length in texts, and -1 stands for no type.
int32_t Graph::AddString(std::string_view text) {
    const Object object{Object::Kind::String, m_iNextId++, -1, uint32_t(texts.size()), uint32_t(text.size())};
    texts.append(text);
    Insert(object);
    return object.id;
}

// The id must already be in the graph. The new run goes to the end of the pool, so its length may
// differ: with 50 values stored, two new ones give first = 50 and count = 2. The old run stays
// behind, so other objects' offsets remain valid.
void Graph::SetValues(int32_t id, std::span<const Value> newValues) {
    Object& object = objects[size_t(IndexOf(id))];
    const std::vector<Value> copy(newValues.begin(), newValues.end()); // newValues may point into the pool
    object.first = uint32_t(values.size());
    object.count = uint32_t(copy.size());
    values.insert(values.end(), copy.begin(), copy.end());
}

} // namespace nrbf
