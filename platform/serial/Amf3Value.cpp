/*
 * Implements the tagged value that the encoder and decoder exchange: typed access to a variant,
 * lookup and creation of objects, and deep comparison. The accessors give an empty result when
 * another type is held, so code such as amf3Equal checks type() first and then dereferences
 * freely. Containers are handed out as shared pointers to the one stored object, so a change made
 * through one is seen by its other holders. identity() exposes that object's address, which serves
 * the encoder for references and amf3Equal as a shortcut.
 */
#include "platform/serial/Amf3Value.hpp"

#include <bit>
#include <cstring>

namespace platform {

// The case numbers are positions in the variant behind storage_, so reordering or inserting
// alternatives there means changing this switch as well. The default case covers what comes after
// index 11.
Amf3Type Amf3Value::type() const {
    switch (storage_.index()) {
    case 0:
        return Amf3Type::Undefined;
    case 1:
        return Amf3Type::Null;
    case 2:
        return Amf3Type::Boolean;
    case 3:
        return Amf3Type::Integer;
    case 4:
        return Amf3Type::Double;
    case 5:
        return Amf3Type::String;
    case 6:
        return Amf3Type::Date;
    case 7:
        return Amf3Type::Xml;
    case 8:
        return Amf3Type::Array;
    case 9:
        return Amf3Type::Object;
    case 10:
        return Amf3Type::Vector;
    case 11:
        return Amf3Type::Dictionary;
    default:
        return Amf3Type::ByteArray;
    }
}

std::optional<bool> Amf3Value::asBoolean() const {
    if (auto* v = std::get_if<bool>(&storage_))
        return *v;
    return std::nullopt;
}

std::optional<std::int64_t> Amf3Value::asInteger() const {
    if (auto* v = std::get_if<std::int64_t>(&storage_))
        return *v;
    return std::nullopt;
}

std::optional<double> Amf3Value::asDouble() const {
    if (auto* v = std::get_if<double>(&storage_))
        return *v;
    return std::nullopt;
}

// Accepts both numeric types. An integer beyond 2^53 in size may be rounded by the conversion.
std::optional<double> Amf3Value::asNumber() const {
    if (auto* i = std::get_if<std::int64_t>(&storage_))
        return static_cast<double>(*i);
    return asDouble();
}

const std::string* Amf3Value::asString() const {
    return std::get_if<std::string>(&storage_);
}

std::optional<Amf3Date> Amf3Value::asDate() const {
    if (auto* v = std::get_if<Amf3Date>(&storage_))
        return *v;
    return std::nullopt;
}

// The pointer is borrowed from the stored shared_ptr, so it must not outlive the last holder of
// that XML object.
const Amf3Xml* Amf3Value::asXml() const {
    auto* xml = std::get_if<std::shared_ptr<const Amf3Xml>>(&storage_);
    return xml ? xml->get() : nullptr;
}

// T is named by the caller and the storage type is deduced. A different alternative gives a null
// pointer, not an exception.
template <typename T> static std::shared_ptr<T> sharedOf(const auto& storage) {
    if (auto* v = std::get_if<std::shared_ptr<T>>(&storage))
        return *v;
    return nullptr;
}

std::shared_ptr<Amf3Array> Amf3Value::asArray() const {
    return sharedOf<Amf3Array>(storage_);
}
std::shared_ptr<Amf3Object> Amf3Value::asObject() const {
    return sharedOf<Amf3Object>(storage_);
}
std::shared_ptr<Amf3Vector> Amf3Value::asVector() const {
    return sharedOf<Amf3Vector>(storage_);
}
std::shared_ptr<Amf3Dictionary> Amf3Value::asDictionary() const {
    return sharedOf<Amf3Dictionary>(storage_);
}
std::shared_ptr<Amf3ByteArray> Amf3Value::asByteArray() const {
    return sharedOf<Amf3ByteArray>(storage_);
}

const void* Amf3Value::identity() const {
    return std::visit(
        [](const auto& v) -> const void* {
            // Picks out the shared_ptr alternatives by their get() member. Plain values such as
            // numbers, strings and dates have none and yield null, which callers must not treat as
            // a shared identity.
            if constexpr (requires { v.get(); })
                return static_cast<const void*>(v.get());
            else
                return nullptr;
        },
        storage_);
}

std::shared_ptr<Amf3Object> Amf3Object::makeDynamic() {
    auto traits = std::make_shared<Amf3Traits>();
    traits->dynamic = true;
    auto object = std::make_shared<Amf3Object>();
    object->traits = std::move(traits);
    return object;
}

std::shared_ptr<Amf3Object> Amf3Object::makeSealed(std::string className,
                                                   std::vector<std::string> sealedNames) {
    auto traits = std::make_shared<Amf3Traits>();
    traits->className = std::move(className);
    traits->sealedNames = std::move(sealedNames);
    auto object = std::make_shared<Amf3Object>();
    // Sized before the move below, which leaves the local pointer empty. One value for each sealed
    // name is what the encoder demands.
    object->sealedValues.resize(traits->sealedNames.size());
    object->traits = std::move(traits);
    return object;
}

const std::string& Amf3Object::className() const {
    static const std::string none;
    return traits ? traits->className : none;
}

const Amf3Value* Amf3Object::find(std::string_view name) const {
    if (traits) {
        // Names and values are separate public lists that may differ in length, so the search
        // stops at the shorter one.
        for (std::size_t i = 0; i < traits->sealedNames.size() && i < sealedValues.size(); ++i)
            if (traits->sealedNames[i] == name)
                return &sealedValues[i];
    }
    // Sealed members win over a dynamic one of the same name; set() searches in the same order, so
    // the two agree.
    for (const auto& [key, value] : dynamicMembers)
        if (key == name)
            return &value;
    return nullptr;
}

void Amf3Object::set(std::string_view name, Amf3Value value) {
    if (traits) {
        for (std::size_t i = 0; i < traits->sealedNames.size() && i < sealedValues.size(); ++i)
            if (traits->sealedNames[i] == name) {
                sealedValues[i] = std::move(value);
                return;
            }
    }
    for (auto& [key, existing] : dynamicMembers)
        if (key == name) {
            existing = std::move(value);
            return;
        }
    // The dynamic flag of the traits is not consulted here. The encoder refuses an object that has
    // dynamic members while its traits are not dynamic.
    dynamicMembers.emplace_back(std::string(name), std::move(value));
}

// Only the list chosen by kind counts; entries in the other lists are ignored.
std::size_t Amf3Vector::size() const {
    switch (kind) {
    case Amf3VectorKind::Int:
        return ints.size();
    case Amf3VectorKind::UInt:
        return uints.size();
    case Amf3VectorKind::Double:
        return doubles.size();
    default:
        return objects.size();
    }
}

// Comparing bits makes a NaN equal to the same NaN, which == would not, and keeps 0.0 apart from
// -0.0.
static bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Compares by position, so the same members in a different order are unequal. The depth passed in
// is already the reduced one.
static bool equalMembers(const std::vector<std::pair<std::string, Amf3Value>>& a,
                         const std::vector<std::pair<std::string, Amf3Value>>& b, int depth) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].first != b[i].first || !amf3Equal(a[i].second, b[i].second, depth))
            return false;
    return true;
}

static bool equalValues(const std::vector<Amf3Value>& a, const std::vector<Amf3Value>& b,
                        int depth) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!amf3Equal(a[i], b[i], depth))
            return false;
    return true;
}

bool amf3Equal(const Amf3Value& a, const Amf3Value& b, int maxDepth) {
    // Running out of depth counts as unequal, which also bounds the walk through cyclic values.
    // Types must match exactly: the integer 1 and the double 1.0 differ.
    if (maxDepth <= 0 || a.type() != b.type())
        return false;
    // The same shared object equals itself without a walk. The null test matters because two
    // different numbers both have a null identity.
    if (a.identity() != nullptr && a.identity() == b.identity())
        return true;
    const int next = maxDepth - 1;
    switch (a.type()) {
    case Amf3Type::Undefined:
    case Amf3Type::Null:
        return true;
    case Amf3Type::Boolean:
        return *a.asBoolean() == *b.asBoolean();
    case Amf3Type::Integer:
        return *a.asInteger() == *b.asInteger();
    case Amf3Type::Double:
        return sameBits(*a.asDouble(), *b.asDouble());
    case Amf3Type::String:
        return *a.asString() == *b.asString();
    case Amf3Type::Date:
        return sameBits(a.asDate()->ms, b.asDate()->ms);
    case Amf3Type::Xml:
        return a.asXml()->text == b.asXml()->text && a.asXml()->document == b.asXml()->document;
    case Amf3Type::Array: {
        auto x = a.asArray(), y = b.asArray();
        return equalMembers(x->associative, y->associative, next) &&
               equalValues(x->dense, y->dense, next);
    }
    case Amf3Type::Object: {
        auto x = a.asObject(), y = b.asObject();
        // An object without traits compares like one with default traits.
        const Amf3Traits empty;
        const Amf3Traits& tx = x->traits ? *x->traits : empty;
        const Amf3Traits& ty = y->traits ? *y->traits : empty;
        return tx.className == ty.className && tx.dynamic == ty.dynamic &&
               tx.externalizable == ty.externalizable && tx.sealedNames == ty.sealedNames &&
               equalValues(x->sealedValues, y->sealedValues, next) &&
               equalMembers(x->dynamicMembers, y->dynamicMembers, next);
    }
    case Amf3Type::Vector: {
        auto x = a.asVector(), y = b.asVector();
        // The doubles are only compared by size here, since the vector's own == would treat NaN
        // and signed zero differently from sameBits.
        if (x->kind != y->kind || x->fixed != y->fixed || x->typeName != y->typeName ||
            x->ints != y->ints || x->uints != y->uints || x->doubles.size() != y->doubles.size())
            return false;
        for (std::size_t i = 0; i < x->doubles.size(); ++i)
            if (!sameBits(x->doubles[i], y->doubles[i]))
                return false;
        return equalValues(x->objects, y->objects, next);
    }
    case Amf3Type::Dictionary: {
        auto x = a.asDictionary(), y = b.asDictionary();
        if (x->weakKeys != y->weakKeys || x->entries.size() != y->entries.size())
            return false;
        // Entries are matched by position, not looked up by key, so insertion order is part of
        // equality.
        for (std::size_t i = 0; i < x->entries.size(); ++i)
            if (!amf3Equal(x->entries[i].first, y->entries[i].first, next) ||
                !amf3Equal(x->entries[i].second, y->entries[i].second, next))
                return false;
        return true;
    }
    case Amf3Type::ByteArray:
        return a.asByteArray()->bytes == b.asByteArray()->bytes;
    }
    return false;
}

} // namespace platform
