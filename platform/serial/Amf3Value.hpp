#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

struct Amf3Array;
struct Amf3Object;
struct Amf3Vector;
struct Amf3Dictionary;
struct Amf3ByteArray;

enum class Amf3Type : std::uint8_t {
    Undefined,
    Null,
    Boolean,
    Integer,
    Double,
    String,
    Date,
    Xml,
    Array,
    Object,
    Vector,
    Dictionary,
    ByteArray,
};

// Milliseconds since 1970-01-01 UTC, as the format stores it.
struct Amf3Date {
    double ms = 0;
};

// XML travels as text; `document` tells the legacy XMLDocument marker from the E4X one.
struct Amf3Xml {
    std::string text;
    bool document = false;
};

// One value of the format. Scalars and strings are held by value; XML, arrays, objects,
// vectors, dictionaries and byte arrays by shared_ptr, so two places holding the same
// pointer are written once and decode as one shared object again (and a reference in a
// file costs a pointer, never a copy).
class Amf3Value {
public:
    Amf3Value() = default; // undefined
    static Amf3Value undefined() { return {}; }
    static Amf3Value null() { return Amf3Value(Storage(std::in_place_index<1>, nullptr)); }
    static Amf3Value boolean(bool v) { return Amf3Value(Storage(std::in_place_type<bool>, v)); }
    // Integers outside the 29-bit range are written as doubles.
    static Amf3Value integer(std::int64_t v) {
        return Amf3Value(Storage(std::in_place_type<std::int64_t>, v));
    }
    static Amf3Value number(double v) { return Amf3Value(Storage(std::in_place_type<double>, v)); }
    static Amf3Value string(std::string v) { return Amf3Value(Storage(std::move(v))); }
    static Amf3Value date(double ms) { return Amf3Value(Storage(Amf3Date{ms})); }
    static Amf3Value xml(std::string text, bool document) {
        return Amf3Value(
            Storage(std::make_shared<const Amf3Xml>(Amf3Xml{std::move(text), document})));
    }
    Amf3Value(std::shared_ptr<Amf3Array> v) : storage_(std::move(v)) {}
    Amf3Value(std::shared_ptr<Amf3Object> v) : storage_(std::move(v)) {}
    Amf3Value(std::shared_ptr<Amf3Vector> v) : storage_(std::move(v)) {}
    Amf3Value(std::shared_ptr<Amf3Dictionary> v) : storage_(std::move(v)) {}
    Amf3Value(std::shared_ptr<Amf3ByteArray> v) : storage_(std::move(v)) {}

    Amf3Type type() const;
    bool isUndefined() const { return type() == Amf3Type::Undefined; }
    bool isNull() const { return type() == Amf3Type::Null; }
    // Null or undefined: "no value" to a reader of records.
    bool isNullish() const { return isUndefined() || isNull(); }

    std::optional<bool> asBoolean() const;
    std::optional<std::int64_t> asInteger() const; // integer marker only
    std::optional<double> asDouble() const;        // double marker only
    std::optional<double> asNumber() const;        // either numeric marker
    const std::string* asString() const;
    std::optional<Amf3Date> asDate() const;
    const Amf3Xml* asXml() const;
    std::shared_ptr<Amf3Array> asArray() const;
    std::shared_ptr<Amf3Object> asObject() const;
    std::shared_ptr<Amf3Vector> asVector() const;
    std::shared_ptr<Amf3Dictionary> asDictionary() const;
    std::shared_ptr<Amf3ByteArray> asByteArray() const;

    // The address of the shared object behind a reference type, else nullptr.
    const void* identity() const;

private:
    using Storage =
        std::variant<std::monostate, std::nullptr_t, bool, std::int64_t, double, std::string,
                     Amf3Date, std::shared_ptr<const Amf3Xml>, std::shared_ptr<Amf3Array>,
                     std::shared_ptr<Amf3Object>, std::shared_ptr<Amf3Vector>,
                     std::shared_ptr<Amf3Dictionary>, std::shared_ptr<Amf3ByteArray>>;
    explicit Amf3Value(Storage s) : storage_(std::move(s)) {}
    Storage storage_;
};

// Class name, dynamic flag and sealed member names of an object. Externalizable
// traits are only ever read far enough to be refused.
struct Amf3Traits {
    std::string className; // empty: anonymous
    bool dynamic = false;
    bool externalizable = false;
    std::vector<std::string> sealedNames;
};

struct Amf3Object {
    std::shared_ptr<const Amf3Traits> traits;
    std::vector<Amf3Value> sealedValues; // one per sealed name, same order
    std::vector<std::pair<std::string, Amf3Value>> dynamicMembers;

    // An anonymous dynamic object with no members.
    static std::shared_ptr<Amf3Object> makeDynamic();
    // A typed object with `sealedNames`, every value undefined until set.
    static std::shared_ptr<Amf3Object> makeSealed(std::string className,
                                                  std::vector<std::string> sealedNames);

    const std::string& className() const;
    // A sealed member first, then a dynamic one; nullptr when absent.
    const Amf3Value* find(std::string_view name) const;
    // Replaces a sealed or dynamic member, else appends a dynamic member.
    void set(std::string_view name, Amf3Value value);
};

struct Amf3Array {
    std::vector<std::pair<std::string, Amf3Value>> associative;
    std::vector<Amf3Value> dense;
};

enum class Amf3VectorKind : std::uint8_t { Int, UInt, Double, Object };

struct Amf3Vector {
    Amf3VectorKind kind = Amf3VectorKind::Object;
    bool fixed = false;
    std::string typeName; // object vectors only; empty or "*" for any
    std::vector<std::int32_t> ints;
    std::vector<std::uint32_t> uints;
    std::vector<double> doubles;
    std::vector<Amf3Value> objects;

    std::size_t size() const;
};

struct Amf3Dictionary {
    bool weakKeys = false;
    std::vector<std::pair<Amf3Value, Amf3Value>> entries;
};

struct Amf3ByteArray {
    std::vector<std::uint8_t> bytes;
};

// Structural equality: same types and contents, doubles compared bit for bit (so NaN
// equals itself). Sharing is not compared. Gives false past `maxDepth` levels.
bool amf3Equal(const Amf3Value& a, const Amf3Value& b, int maxDepth = 256);

} // namespace platform
