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

Object* Graph::Find(int32_t id) {
    const int32_t index = IndexOf(id);
    return index < 0 ? nullptr : &objects[size_t(index)];
}

const Object* Graph::Find(const Value& value) const {
    return value.kind == Value::Kind::Reference ? Find(value.ref) : nullptr;
}

bool Graph::Insert(Object object) {
    const int32_t id = object.id;
    if (IndexOf(id) >= 0) {
        return false;
    }
    const int32_t index = int32_t(objects.size());
    if (id > 0 && id < DENSE_IDS) {
        if (size_t(id) >= m_denseIndex.size()) {
            m_denseIndex.resize(std::max(size_t(id) + 1, m_denseIndex.size() * 2), -1);
        }
        m_denseIndex[size_t(id)] = index;
    } else {
        m_sparseIndex.emplace(id, index);
    }
    objects.push_back(std::move(object));
    return true;
}

const ClassInfo* Graph::ClassOf(const Object& object) const {
    if (object.kind != Object::Kind::Class || object.classIndex < 0 ||
        size_t(object.classIndex) >= classes.size()) {
        return nullptr;
    }
    return &classes[size_t(object.classIndex)];
}

const Value* Graph::Member(const Object& object, std::string_view name, size_t hint) const {
    const ClassInfo* info = ClassOf(object);
    if (info == nullptr) {
        return nullptr;
    }
    if (hint < info->memberNames.size() && hint < object.values.size() && info->memberNames[hint] == name) {
        return &object.values[hint];
    }
    for (size_t i = 0; i < info->memberNames.size() && i < object.values.size(); ++i) {
        if (info->memberNames[i] == name) {
            return &object.values[i];
        }
    }
    return nullptr;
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

int32_t Graph::Add(Object object) {
    object.id = m_iNextId++;
    const int32_t id = object.id;
    Insert(std::move(object));
    return id;
}

int32_t Graph::AddString(std::string text) {
    Object object;
    object.kind = Object::Kind::String;
    object.text = std::move(text);
    return Add(std::move(object));
}

} // namespace nrbf
