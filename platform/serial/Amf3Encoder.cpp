/*
 * Writes an Amf3Value tree as AMF3 bytes, numbering strings, objects and traits just as the
 * decoder will when it reads them back. Amf3Encoder::encode runs one Writer from depth 0;
 * writeValue emits the marker and the contents, calling itself one level deeper for nested values.
 * For shared types the marker comes first, then writeReferenceOrAdd either finishes the value with
 * a reference or reserves the next index before the contents are written. EncodeFailure ends the
 * run from any depth, and encode() reports its message.
 */
#include "platform/serial/Amf3Encoder.hpp"

#include "platform/serial/Amf3Markers.hpp"

#include <bit>
#include <new>
#include <unordered_map>

namespace platform {

namespace {

using namespace amf3;

struct EncodeFailure {
    std::string message;
};

// State of one encode run. The maps go from content or address to table index, the reverse of the
// decoder's vectors, and take() moves the output away, so it comes last.
class Writer {
public:
    explicit Writer(int maxDepth) : maxDepth_(maxDepth) {}

    void writeValue(const Amf3Value& value, int depth);
    std::vector<std::uint8_t> take() { return std::move(out_); }

private:
    [[noreturn]] static void fail(std::string message) { throw EncodeFailure{std::move(message)}; }

    void writeByte(std::uint8_t b) { out_.push_back(b); }
    void writeU29(std::uint32_t value);
    void writeDouble(double value);
    void writeWord(std::uint32_t word);
    void writeString(const std::string& text);
    void writeInlineLength(std::size_t length);
    // Writes a reference and returns true when `identity` was written before; else
    // gives it the next object index.
    bool writeReferenceOrAdd(const void* identity);
    void addAnonymousObject() { ++objectCount_; }

    void writeObject(const Amf3Object& object, int depth);
    void writeTraits(const Amf3Traits& traits);
    void writeVector(const Amf3Vector& vector, int depth);

    int maxDepth_;
    std::vector<std::uint8_t> out_;
    std::unordered_map<std::string, std::size_t> strings_;
    // Keyed by address, which works because the caller's tree keeps its containers alive for the
    // whole run.
    std::unordered_map<const void*, std::size_t> objects_;
    // Counts the indexes given out, which can be more than objects_ holds, since dates take one
    // without an entry. In an array of a date and an XML value, the array is 0, the date 1 and the
    // XML 2, though objects_ has just one entry when the XML is reached.
    std::size_t objectCount_ = 0;
    std::unordered_map<std::string, std::size_t> traits_;
};

// Uses the shortest of four forms, splitting at 7, 14 and 21 bits. 128 becomes 0x81 0x00. In the
// four-byte form the last byte holds 8 bits, so the shifts are 22, 15 and 8 rather than multiples
// of 7: 0x200000 becomes 0x80 0xC0 0x80 0x00.
void Writer::writeU29(std::uint32_t value) {
    if (value > maxU29)
        fail("value too large for a U29");
    if (value < 0x80) {
        writeByte(static_cast<std::uint8_t>(value));
    } else if (value < 0x4000) {
        writeByte(static_cast<std::uint8_t>((value >> 7) | 0x80));
        writeByte(static_cast<std::uint8_t>(value & 0x7F));
    } else if (value < 0x200000) {
        writeByte(static_cast<std::uint8_t>((value >> 14) | 0x80));
        writeByte(static_cast<std::uint8_t>(((value >> 7) & 0x7F) | 0x80));
        writeByte(static_cast<std::uint8_t>(value & 0x7F));
    } else {
        writeByte(static_cast<std::uint8_t>((value >> 22) | 0x80));
        writeByte(static_cast<std::uint8_t>(((value >> 15) & 0x7F) | 0x80));
        writeByte(static_cast<std::uint8_t>(((value >> 8) & 0x7F) | 0x80));
        writeByte(static_cast<std::uint8_t>(value & 0xFF));
    }
}

void Writer::writeDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // High byte first, as Reader::readDouble expects: 1.0 starts with 0x3F 0xF0.
    for (int shift = 56; shift >= 0; shift -= 8)
        writeByte(static_cast<std::uint8_t>(bits >> shift));
}

void Writer::writeWord(std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8)
        writeByte(static_cast<std::uint8_t>(word >> shift));
}

// The low bit marks inline data and the rest is the length, so 5 is written as 11, while a
// reference to index 5 would be 10. The flag leaves 28 bits for the length.
void Writer::writeInlineLength(std::size_t length) {
    if (length > (maxU29 >> 1))
        fail("too long for the format");
    writeU29(static_cast<std::uint32_t>((length << 1) | 1));
}

void Writer::writeString(const std::string& text) {
    if (text.empty()) {
        writeByte(0x01); // the empty string is never a reference
        return;
    }
    if (auto it = strings_.find(text); it != strings_.end()) {
        writeU29(static_cast<std::uint32_t>(it->second << 1));
        return;
    }
    writeInlineLength(text.size());
    out_.insert(out_.end(), text.begin(), text.end());
    // The size before insertion is the new index, the same one the decoder reaches by appending.
    strings_.emplace(text, strings_.size());
}

bool Writer::writeReferenceOrAdd(const void* identity) {
    if (auto it = objects_.find(identity); it != objects_.end()) {
        if (it->second > (maxU29 >> 1))
            fail("too many objects");
        writeU29(static_cast<std::uint32_t>(it->second << 1));
        return true;
    }
    // Registering before the contents are written keeps parents numbered ahead of their children.
    // It also means a container that holds itself is met again as a reference instead of
    // recursing.
    objects_.emplace(identity, objectCount_++);
    return false;
}

void Writer::writeValue(const Amf3Value& value, int depth) {
    if (depth > maxDepth_)
        fail("nesting too deep");
    switch (value.type()) {
    case Amf3Type::Undefined:
        writeByte(UndefinedMarker);
        return;
    case Amf3Type::Null:
        writeByte(NullMarker);
        return;
    case Amf3Type::Boolean:
        writeByte(*value.asBoolean() ? TrueMarker : FalseMarker);
        return;
    case Amf3Type::Integer: {
        const std::int64_t v = *value.asInteger();
        // Integers outside the 29-bit range are sent as doubles, so 268435456 reads back as a
        // Double, not an Integer.
        if (v < minInteger || v > maxInteger) {
            writeByte(DoubleMarker);
            writeDouble(static_cast<double>(v));
        } else {
            writeByte(IntegerMarker);
            // The mask keeps the low 29 bits of the two's complement form: -1 becomes 0x1FFFFFFF,
            // which readInt29 turns back into -1.
            writeU29(static_cast<std::uint32_t>(v) & maxU29);
        }
        return;
    }
    case Amf3Type::Double:
        writeByte(DoubleMarker);
        writeDouble(*value.asDouble());
        return;
    case Amf3Type::String:
        writeByte(StringMarker);
        writeString(*value.asString());
        return;
    case Amf3Type::Date:
        writeByte(DateMarker);
        // A date is written inline each time, but the decoder still puts it in its object table,
        // so an index has to be used up here.
        addAnonymousObject();
        writeByte(0x01);
        writeDouble(value.asDate()->ms);
        return;
    case Amf3Type::Xml: {
        const Amf3Xml& xml = *value.asXml();
        writeByte(xml.document ? XmlDocumentMarker : XmlMarker);
        if (writeReferenceOrAdd(value.identity()))
            return;
        writeInlineLength(xml.text.size());
        out_.insert(out_.end(), xml.text.begin(), xml.text.end());
        return;
    }
    case Amf3Type::Array: {
        auto array = value.asArray();
        writeByte(ArrayMarker);
        if (writeReferenceOrAdd(array.get()))
            return;
        // The dense count comes before the named part, although the dense items come after it.
        writeInlineLength(array->dense.size());
        for (const auto& [key, item] : array->associative) {
            if (key.empty())
                continue; // an empty key would end the list
            writeString(key);
            writeValue(item, depth + 1);
        }
        writeByte(0x01);
        for (const auto& item : array->dense)
            writeValue(item, depth + 1);
        return;
    }
    case Amf3Type::Object: {
        auto object = value.asObject();
        writeByte(ObjectMarker);
        if (writeReferenceOrAdd(object.get()))
            return;
        writeObject(*object, depth);
        return;
    }
    case Amf3Type::Vector: {
        auto vector = value.asVector();
        // Indexed by the numeric value of Amf3VectorKind, so the order here must follow that enum.
        static constexpr std::uint8_t markers[] = {VectorIntMarker, VectorUIntMarker,
                                                   VectorDoubleMarker, VectorObjectMarker};
        writeByte(markers[static_cast<int>(vector->kind)]);
        if (writeReferenceOrAdd(vector.get()))
            return;
        writeVector(*vector, depth);
        return;
    }
    case Amf3Type::Dictionary: {
        auto dictionary = value.asDictionary();
        writeByte(DictionaryMarker);
        if (writeReferenceOrAdd(dictionary.get()))
            return;
        writeInlineLength(dictionary->entries.size());
        writeByte(dictionary->weakKeys ? 1 : 0);
        for (const auto& [key, item] : dictionary->entries) {
            writeValue(key, depth + 1);
            writeValue(item, depth + 1);
        }
        return;
    }
    case Amf3Type::ByteArray: {
        auto bytes = value.asByteArray();
        writeByte(ByteArrayMarker);
        if (writeReferenceOrAdd(bytes.get()))
            return;
        writeInlineLength(bytes->bytes.size());
        out_.insert(out_.end(), bytes->bytes.begin(), bytes->bytes.end());
        return;
    }
    }
}

void Writer::writeTraits(const Amf3Traits& traits) {
    if (traits.externalizable)
        fail("externalizable objects are not supported");
    // Length-prefixed parts, so no name can imitate a boundary.
    std::string key(1, traits.dynamic ? 'd' : 's');
    // Sealed names "ab" and "c" with no class name give "s0:2:ab1:c", while "a" and "bc" give
    // "s0:1:a2:bc". Plain joining would make the two equal and send the wrong traits reference.
    auto append = [&key](const std::string& part) {
        key += std::to_string(part.size());
        key += ':';
        key += part;
    };
    append(traits.className);
    for (const auto& name : traits.sealedNames)
        append(name);
    if (auto it = traits_.find(key); it != traits_.end()) {
        if (it->second > (maxU29 >> 2))
            fail("too many traits");
        // Two low bits are taken: 1 for an inline object, 0 for a traits reference. Index 1
        // becomes 5.
        writeU29(static_cast<std::uint32_t>((it->second << 2) | 1));
        return;
    }
    if (traits.sealedNames.size() > (maxU29 >> 4))
        fail("too many sealed members");
    traits_.emplace(std::move(key), traits_.size());
    // The value 3 marks both object and traits as inline, 8 marks dynamic, and the count starts at
    // bit 4. Two sealed names without dynamic give 35, or 0x23.
    writeU29(static_cast<std::uint32_t>((traits.sealedNames.size() << 4) |
                                        (traits.dynamic ? 8u : 0u) | 3u));
    writeString(traits.className);
    for (const auto& name : traits.sealedNames)
        writeString(name);
}

void Writer::writeObject(const Amf3Object& object, int depth) {
    // Used for an object that has no traits, so the code below needs no null case.
    static const Amf3Traits anonymousDynamic{"", true, false, {}};
    const Amf3Traits& traits = object.traits ? *object.traits : anonymousDynamic;
    // The decoder takes the number of values from the traits. A mismatch would make it read later
    // bytes as the wrong thing.
    if (object.sealedValues.size() != traits.sealedNames.size())
        fail("sealed values do not match their traits");
    // The member list is written for dynamic traits only, so these members would otherwise be lost
    // without an error.
    if (!traits.dynamic && !object.dynamicMembers.empty())
        fail("dynamic members on a sealed object");
    writeTraits(traits);
    for (const auto& item : object.sealedValues)
        writeValue(item, depth + 1);
    if (traits.dynamic) {
        for (const auto& [key, item] : object.dynamicMembers) {
            // An empty key would be read as the end of the member list.
            if (key.empty())
                continue;
            writeString(key);
            writeValue(item, depth + 1);
        }
        writeByte(0x01);
    }
}

void Writer::writeVector(const Amf3Vector& vector, int depth) {
    // size() counts the list that kind selects, the same one written below.
    writeInlineLength(vector.size());
    writeByte(vector.fixed ? 1 : 0);
    switch (vector.kind) {
    case Amf3VectorKind::Int:
        for (std::int32_t v : vector.ints)
            writeWord(static_cast<std::uint32_t>(v));
        break;
    case Amf3VectorKind::UInt:
        for (std::uint32_t v : vector.uints)
            writeWord(v);
        break;
    case Amf3VectorKind::Double:
        for (double v : vector.doubles)
            writeDouble(v);
        break;
    case Amf3VectorKind::Object:
        writeString(vector.typeName);
        for (const auto& item : vector.objects)
            writeValue(item, depth + 1);
        break;
    }
}

} // namespace

Amf3EncodeResult Amf3Encoder::encode(const Amf3Value& value) const {
    Amf3EncodeResult result;
    try {
        Writer writer(maxDepth_);
        writer.writeValue(value, 0);
        // Reached only when the whole tree was written, so a failed result carries no partial
        // bytes.
        result.bytes = writer.take();
    } catch (const EncodeFailure& failure) {
        result.error = failure.message;
    } catch (const std::bad_alloc&) {
        result.error = "out of memory";
    }
    return result;
}

} // namespace platform
