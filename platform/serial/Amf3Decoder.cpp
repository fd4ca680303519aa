/*
 * Turns one AMF3 value from bytes into a tree of Amf3Value. Amf3Decoder::decode makes a Reader for
 * the run; readValue takes a marker byte and picks the method for it, and the container methods
 * call readValue again one level deeper. Strings, objects and traits are appended to tables as
 * they are met, and later references are indexes into those tables, so the moment of each append
 * is part of the format. Counts go through need() and charge() before storage is reserved for
 * them. fail() throws DecodeFailure, which decode() turns into an error text.
 */
#include "platform/serial/Amf3Decoder.hpp"

#include "platform/serial/Amf3Markers.hpp"

#include <bit>
#include <cstring>
#include <new>

namespace platform {

namespace {

using namespace amf3;

// Carries the error text from fail() up through the nested read calls to decode(), which catches
// it.
struct DecodeFailure {
    std::string message;
};

// One decode run: the input, the three reference tables and the allocation budget.
class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, const ClassAliasRegistry* aliases,
           const Amf3DecodeLimits& limits)
        : bytes_(bytes), aliases_(aliases), limits_(limits) {}

    Amf3Value readValue(int depth);
    std::size_t position() const { return pos_; }

private:
    [[noreturn]] static void fail(std::string message) { throw DecodeFailure{std::move(message)}; }

    // pos_ only moves past bytes that need() has covered, so it stays at or below the size and
    // this subtraction cannot wrap.
    std::size_t remaining() const { return bytes_.size() - pos_; }
    void need(std::size_t count) const {
        if (count > remaining())
            fail("truncated input");
    }
    // Counts `count` items of `itemSize` bytes against the budget before anything is allocated.
    void charge(std::size_t count, std::size_t itemSize) {
        // Dividing the budget left avoids an overflow in count * itemSize, and used_ never passes
        // the limit, so the subtraction holds too. With a limit of 100, 40 used and 16-byte items,
        // 60 / 16 gives 3: three items pass and bring used_ to 88, four fail.
        if (itemSize != 0 && count > (limits_.maxAllocationBytes - used_) / itemSize)
            fail("allocation limit exceeded");
        used_ += count * itemSize;
    }

    std::uint8_t readByte() {
        need(1);
        return bytes_[pos_++];
    }
    std::uint32_t readU29();
    std::int64_t readInt29();
    double readDouble();
    std::string readString();
    std::string readRawText(std::uint32_t header);

    // A reference header's index into the object table, or the inline count/length.
    const Amf3Value& objectReference(std::uint32_t header);
    std::size_t addObject(Amf3Value value);
    void complete(std::size_t index) { complete_[index] = true; }

    Amf3Value readXml(bool document);
    Amf3Value readDate();
    Amf3Value readArray(int depth);
    Amf3Value readObject(int depth);
    Amf3Value readByteArray();
    Amf3Value readVector(std::uint8_t marker, int depth);
    Amf3Value readDictionary(int depth);
    std::shared_ptr<const Amf3Traits> readTraits(std::uint32_t header);

    std::span<const std::uint8_t> bytes_;
    const ClassAliasRegistry* aliases_;
    Amf3DecodeLimits limits_;
    std::size_t pos_ = 0;
    std::size_t used_ = 0;
    // Holds non-empty strings only, in the order their inline text was read.
    std::vector<std::string> strings_;
    std::vector<Amf3Value> objects_;
    // Runs parallel to objects_: an entry is false from addObject() until complete(), and
    // objectReference() refuses it in between.
    std::vector<bool> complete_;
    std::vector<std::shared_ptr<const Amf3Traits>> traits_;
};

// Reads one to four bytes, high bits first. The first three give 7 bits each and use the top bit
// to say that more follows; a fourth gives all 8, which makes 29 bits. The bytes 0x81 0x00 give (1
// << 7) | 0 = 128.
std::uint32_t Reader::readU29() {
    std::uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t b = readByte();
        value = (value << 7) | (b & 0x7F);
        if ((b & 0x80) == 0)
            return value;
    }
    return (value << 8) | readByte();
}

std::int64_t Reader::readInt29() {
    std::int64_t value = readU29();
    // Bit 28 is the sign of a 29-bit two's complement number. 0x1FFFFFFF has it set, and taking
    // away 0x20000000 leaves -1.
    if (value & 0x10000000)
        value -= 0x20000000;
    return value;
}

double Reader::readDouble() {
    need(8);
    std::uint64_t bits = 0;
    // The most significant byte comes first, whatever the byte order of the host.
    for (int i = 0; i < 8; ++i)
        bits = (bits << 8) | bytes_[pos_++];
    return std::bit_cast<double>(bits);
}

std::string Reader::readString() {
    const std::uint32_t header = readU29();
    if ((header & 1) == 0) {
        const std::size_t index = header >> 1;
        if (index >= strings_.size())
            fail("string reference out of range");
        // Without this charge, short references to one long string could multiply it far past the
        // budget.
        charge(strings_[index].size(), 1);
        return strings_[index];
    }
    const std::size_t length = header >> 1;
    need(length);
    // An empty string gets no table entry; adding one would shift the index of each later string.
    // The encoder skips it in the same way.
    if (length == 0)
        return {};
    charge(length * 2 + sizeof(std::string), 1); // the copy returned and the table's own
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    strings_.push_back(text);
    return text;
}

// Takes a header the caller has already read, and leaves strings_ alone: XML text is numbered as
// an object, not as a string.
std::string Reader::readRawText(std::uint32_t header) {
    const std::size_t length = header >> 1;
    need(length);
    charge(length, 1);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return text;
}

// The result points into objects_, which a later addObject() may reallocate. The callers return it
// by value at once, so the copy is made in time.
const Amf3Value& Reader::objectReference(std::uint32_t header) {
    const std::size_t index = header >> 1;
    if (index >= objects_.size())
        fail("object reference out of range");
    if (!complete_[index])
        fail("reference to an object that is still being read");
    return objects_[index];
}

std::size_t Reader::addObject(Amf3Value value) {
    // The extra byte pays for the flag in complete_.
    charge(1, sizeof(Amf3Value) + 1);
    objects_.push_back(std::move(value));
    complete_.push_back(false);
    return objects_.size() - 1;
}

Amf3Value Reader::readValue(int depth) {
    // The outermost value has depth 0, so a value at exactly maxDepth is still read.
    if (depth > limits_.maxDepth)
        fail("nesting too deep");
    charge(1, sizeof(Amf3Value));
    const std::uint8_t marker = readByte();
    switch (marker) {
    case UndefinedMarker:
        return Amf3Value::undefined();
    case NullMarker:
        return Amf3Value::null();
    case FalseMarker:
        return Amf3Value::boolean(false);
    case TrueMarker:
        return Amf3Value::boolean(true);
    case IntegerMarker:
        return Amf3Value::integer(readInt29());
    case DoubleMarker:
        return Amf3Value::number(readDouble());
    case StringMarker:
        return Amf3Value::string(readString());
    case XmlDocumentMarker:
        return readXml(true);
    case XmlMarker:
        return readXml(false);
    case DateMarker:
        return readDate();
    case ArrayMarker:
        return readArray(depth);
    case ObjectMarker:
        return readObject(depth);
    case ByteArrayMarker:
        return readByteArray();
    case VectorIntMarker:
    case VectorUIntMarker:
    case VectorDoubleMarker:
    case VectorObjectMarker:
        return readVector(marker, depth);
    case DictionaryMarker:
        return readDictionary(depth);
    default:
        fail("unknown type marker");
    }
}

Amf3Value Reader::readXml(bool document) {
    const std::uint32_t header = readU29();
    if ((header & 1) == 0)
        return objectReference(header);
    Amf3Value value = Amf3Value::xml(readRawText(header), document);
    // Nothing nested can refer back to this value, so it is complete as soon as it is in the
    // table.
    complete(addObject(value));
    return value;
}

Amf3Value Reader::readDate() {
    const std::uint32_t header = readU29();
    if ((header & 1) == 0)
        return objectReference(header);
    Amf3Value value = Amf3Value::date(readDouble());
    complete(addObject(value));
    return value;
}

Amf3Value Reader::readArray(int depth) {
    const std::uint32_t header = readU29();
    if ((header & 1) == 0)
        return objectReference(header);
    const std::size_t denseCount = header >> 1;
    auto array = std::make_shared<Amf3Array>();
    // The array takes its index before its contents are read, because numbering goes by where an
    // object starts: an array holding a date is 0 and the date is 1. The table entry and the
    // returned value share one Amf3Array, so items added below show up in both.
    const std::size_t index = addObject(Amf3Value(array));
    for (;;) {
        std::string key = readString();
        // The empty key ends the named part; the dense items follow.
        if (key.empty())
            break;
        charge(1, sizeof(std::pair<std::string, Amf3Value>));
        Amf3Value item = readValue(depth + 1);
        array->associative.emplace_back(std::move(key), std::move(item));
    }
    need(denseCount); // every value takes at least its marker byte
    charge(denseCount, sizeof(Amf3Value));
    array->dense.reserve(denseCount);
    for (std::size_t i = 0; i < denseCount; ++i)
        array->dense.push_back(readValue(depth + 1));
    complete(index);
    return Amf3Value(array);
}

// The low bits of the header select the form. 01 is a traits reference, so 0x05 means entry 1. 011
// is an inline block with bit 3 for dynamic and the sealed count above it: 0x23 has two sealed
// names and is not dynamic, 0x0B has none and is dynamic.
std::shared_ptr<const Amf3Traits> Reader::readTraits(std::uint32_t header) {
    if ((header & 3) == 1) {
        const std::size_t index = header >> 2;
        if (index >= traits_.size())
            fail("traits reference out of range");
        return traits_[index];
    }
    if ((header & 7) == 7)
        fail("externalizable objects are not supported");
    const std::size_t sealedCount = header >> 4;
    need(sealedCount); // each name takes at least one byte
    charge(sealedCount + 1, sizeof(std::string));
    auto traits = std::make_shared<Amf3Traits>();
    traits->dynamic = (header & 8) != 0;
    traits->className = readString();
    // An empty class name is an anonymous object and needs no registration. With no registry at
    // all, each named class is refused.
    if (!traits->className.empty() &&
        (aliases_ == nullptr || !aliases_->isRegistered(traits->className)))
        fail("unregistered class alias");
    traits->sealedNames.reserve(sealedCount);
    for (std::size_t i = 0; i < sealedCount; ++i)
        traits->sealedNames.push_back(readString());
    charge(1, sizeof(Amf3Traits));
    traits_.push_back(traits);
    return traits;
}

Amf3Value Reader::readObject(int depth) {
    const std::uint32_t header = readU29();
    if ((header & 1) == 0)
        return objectReference(header);
    auto traits = readTraits(header);
    const std::size_t sealedCount = traits->sealedNames.size();
    // Traits that came by reference had their names counted against the input earlier, not here.
    // Each sealed value needs at least a marker byte, so this keeps a short reference to a large
    // traits block from reserving room the input cannot fill.
    need(sealedCount);
    charge(sealedCount, sizeof(Amf3Value));
    charge(1, sizeof(Amf3Object));
    auto object = std::make_shared<Amf3Object>();
    object->traits = traits;
    const std::size_t index = addObject(Amf3Value(object));
    object->sealedValues.reserve(sealedCount);
    for (std::size_t i = 0; i < sealedCount; ++i)
        object->sealedValues.push_back(readValue(depth + 1));
    if (traits->dynamic) {
        for (;;) {
            std::string key = readString();
            if (key.empty())
                break;
            charge(1, sizeof(std::pair<std::string, Amf3Value>));
            Amf3Value item = readValue(depth + 1);
            object->dynamicMembers.emplace_back(std::move(key), std::move(item));
        }
    }
    complete(index);
    return Amf3Value(object);
}

Amf3Value Reader::readByteArray() {
    const std::uint32_t header = readU29();
    if ((header & 1) == 0)
        return objectReference(header);
    const std::size_t length = header >> 1;
    need(length);
    charge(length, 1);
    auto array = std::make_shared<Amf3ByteArray>();
    array->bytes.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                        bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + length));
    pos_ += length;
    complete(addObject(Amf3Value(array)));
    return Amf3Value(array);
}

Amf3Value Reader::readVector(std::uint8_t marker, int depth) {
    const std::uint32_t header = readU29();
    if ((header & 1) == 0)
        return objectReference(header);
    const std::size_t count = header >> 1;
    auto vector = std::make_shared<Amf3Vector>();
    vector->fixed = readByte() != 0;
    const std::size_t index = addObject(Amf3Value(vector));
    // Does no bounds check of its own; the need(count * 4) in the branches that use it must come
    // before the first call.
    auto readWord = [this] {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word = (word << 8) | bytes_[pos_++];
        return word;
    };
    switch (marker) {
    case VectorIntMarker:
        vector->kind = Amf3VectorKind::Int;
        need(count * 4);
        charge(count, sizeof(std::int32_t));
        vector->ints.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            vector->ints.push_back(static_cast<std::int32_t>(readWord()));
        break;
    case VectorUIntMarker:
        vector->kind = Amf3VectorKind::UInt;
        need(count * 4);
        charge(count, sizeof(std::uint32_t));
        vector->uints.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            vector->uints.push_back(readWord());
        break;
    case VectorDoubleMarker:
        vector->kind = Amf3VectorKind::Double;
        // The count has at most 28 bits, so count * 8 stays below 2^31 and fits even a 32-bit
        // size_t.
        need(count * 8);
        charge(count, sizeof(double));
        vector->doubles.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            vector->doubles.push_back(readDouble());
        break;
    default:
        vector->kind = Amf3VectorKind::Object;
        vector->typeName = readString();
        need(count);
        charge(count, sizeof(Amf3Value));
        vector->objects.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            vector->objects.push_back(readValue(depth + 1));
        break;
    }
    complete(index);
    return Amf3Value(vector);
}

Amf3Value Reader::readDictionary(int depth) {
    const std::uint32_t header = readU29();
    if ((header & 1) == 0)
        return objectReference(header);
    const std::size_t count = header >> 1;
    auto dictionary = std::make_shared<Amf3Dictionary>();
    dictionary->weakKeys = readByte() != 0;
    const std::size_t index = addObject(Amf3Value(dictionary));
    // A key and its value take at least one marker byte each.
    need(count * 2);
    charge(count, sizeof(std::pair<Amf3Value, Amf3Value>));
    dictionary->entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Amf3Value key = readValue(depth + 1);
        Amf3Value item = readValue(depth + 1);
        dictionary->entries.emplace_back(std::move(key), std::move(item));
    }
    complete(index);
    return Amf3Value(dictionary);
}

} // namespace

Amf3DecodeResult Amf3Decoder::decode(std::span<const std::uint8_t> bytes) const {
    Amf3DecodeResult result;
    try {
        // The tables and the budget live in the Reader, so no reference can reach back into an
        // earlier decode() call.
        Reader reader(bytes, aliases_, limits_);
        result.value = reader.readValue(0);
        // Bytes after the value are not an error; this tells the caller where they begin.
        result.consumed = reader.position();
    } catch (const DecodeFailure& failure) {
        result.value = Amf3Value::undefined();
        result.error = failure.message;
    } catch (const std::bad_alloc&) {
        result.value = Amf3Value::undefined();
        result.error = "out of memory";
        result.outOfMemory = true;
    }
    if (result.ok() == false)
        result.consumed = 0;
    return result;
}

} // namespace platform
