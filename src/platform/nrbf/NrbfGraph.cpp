#include "platform/nrbf/NrbfGraph.h"

#include <bit>

namespace nrbf {

Value Value::Double(double v) {
    return {Kind::Primitive, PrimitiveType::Double, 0, std::bit_cast<uint64_t>(v)};
}

Value Value::Single(float v) {
    return {Kind::Primitive, PrimitiveType::Single, 0, std::bit_cast<uint32_t>(v)};
}

const Object* Graph::Find(int32_t id) const {
    const auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

const Object* Graph::Find(const Value& value) const {
    return value.kind == Value::Kind::Reference ? Find(value.ref) : nullptr;
}

const ClassInfo* Graph::ClassOf(const Object& object) const {
    if (object.kind != Object::Kind::Class || object.classIndex < 0 ||
        size_t(object.classIndex) >= classes.size()) {
        return nullptr;
    }
    return &classes[size_t(object.classIndex)];
}

const Value* Graph::Member(const Object& object, std::string_view name) const {
    const ClassInfo* info = ClassOf(object);
    if (info == nullptr) {
        return nullptr;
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
    const int32_t id = m_iNextId++;
    objects.emplace(id, std::move(object));
    return id;
}

int32_t Graph::AddString(std::string text) {
    Object object;
    object.kind = Object::Kind::String;
    object.text = std::move(text);
    return Add(std::move(object));
}

} // namespace nrbf
