/*
 * Checks the AMF3 encoder and decoder against fixed bytes, against each other and against broken
 * input. Values are built as trees of shared pointers, because an object met twice must travel as
 * a reference and come back as one object. Both directions report failure through ok() and error
 * in their result, which the encodeOk and decodeOk helpers turn into test failures. Typed objects
 * decode only when their class name is in the ClassAliasRegistry given to the decoder, so tests
 * that use them register the name first.
 */
#include "platform/serial/Amf3Decoder.hpp"
#include "platform/serial/Amf3Encoder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes encodeOk(const Amf3Value& value) {
    auto result = Amf3Encoder().encode(value);
    EXPECT_TRUE(result.ok()) << result.error;
    return result.bytes;
}

// Also requires that the whole input was consumed, so a decoder that stops early is caught even
// when the value looks right. Without aliases it suits only streams that hold no typed objects.
Amf3Value decodeOk(const Bytes& bytes, const ClassAliasRegistry* aliases = nullptr) {
    auto result = Amf3Decoder(aliases).decode(bytes);
    EXPECT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.consumed, bytes.size());
    return result.value;
}

std::shared_ptr<Amf3Array> denseArray(std::vector<Amf3Value> items) {
    auto array = std::make_shared<Amf3Array>();
    array->dense = std::move(items);
    return array;
}

std::shared_ptr<Amf3Object> dynamicObject(std::vector<std::pair<std::string, Amf3Value>> members) {
    auto object = Amf3Object::makeDynamic();
    object->dynamicMembers = std::move(members);
    return object;
}

// One value and the exact bytes it must have in the stream, checked in both directions.
struct GoldenCase {
    const char* name;
    Amf3Value value;
    Bytes bytes;
};

// Builds fresh values for each call. Items that occur twice in a case, such as the shared object,
// are the same pointer on purpose, since the encoder writes a reference for the second one.
std::vector<GoldenCase> goldenCases() {
    auto sealed = Amf3Object::makeSealed("T", {"x"});
    sealed->sealedValues[0] = Amf3Value::boolean(true);
    auto shared = dynamicObject({});
    auto ints = std::make_shared<Amf3Vector>();
    ints->kind = Amf3VectorKind::Int;
    ints->ints = {1, -1};
    // The kind is left at its default, which the expected marker 0x10 shows to be the vector of
    // objects.
    auto objects = std::make_shared<Amf3Vector>();
    objects->objects = {Amf3Value::integer(5)};
    auto dictionary = std::make_shared<Amf3Dictionary>();
    dictionary->entries.emplace_back(Amf3Value::string("k"), Amf3Value::integer(1));
    auto bytes = std::make_shared<Amf3ByteArray>();
    bytes->bytes = {1, 2};
    auto mixed = std::make_shared<Amf3Array>();
    mixed->associative.emplace_back("b", Amf3Value::null());
    mixed->dense = {Amf3Value::boolean(false)};
    // Integers carry seven bits per byte with the high bit meaning "more follows", except that a
    // fourth byte carries eight: 128 is 0x81 0x00, or (1 << 7) + 0. Lengths are shifted left with
    // the low bit set for inline data, so "hello" has 5 * 2 + 1 = 0x0B. With the low bit clear the
    // rest is an index into what came before: in "object by reference" the array is 0 and the
    // object 1, hence 0x02.
    return {
        {"undefined", Amf3Value::undefined(), {0x00}},
        {"null", Amf3Value::null(), {0x01}},
        {"false", Amf3Value::boolean(false), {0x02}},
        {"true", Amf3Value::boolean(true), {0x03}},
        {"int 0", Amf3Value::integer(0), {0x04, 0x00}},
        {"int 127", Amf3Value::integer(127), {0x04, 0x7F}},
        {"int 128", Amf3Value::integer(128), {0x04, 0x81, 0x00}},
        {"int 16384", Amf3Value::integer(16384), {0x04, 0x81, 0x80, 0x00}},
        {"int 2^21", Amf3Value::integer(1 << 21), {0x04, 0x80, 0xC0, 0x80, 0x00}},
        {"int -1", Amf3Value::integer(-1), {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"int min", Amf3Value::integer(-(1 << 28)), {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {"int max", Amf3Value::integer((1 << 28) - 1), {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {"double 1.5", Amf3Value::number(1.5), {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        {"string", Amf3Value::string("hello"), {0x06, 0x0B, 'h', 'e', 'l', 'l', 'o'}},
        {"empty string", Amf3Value::string(""), {0x06, 0x01}},
        {"date 0", Amf3Value::date(0), {0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"strings by reference",
         denseArray({Amf3Value::string("a"), Amf3Value::string("a")}),
         {0x09, 0x05, 0x01, 0x06, 0x03, 'a', 0x06, 0x00}},
        {"associative and dense", mixed, {0x09, 0x03, 0x03, 'b', 0x01, 0x01, 0x02}},
        {"anonymous object",
         dynamicObject({{"a", Amf3Value::integer(1)}}),
         {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01}},
        {"sealed typed object", sealed, {0x0A, 0x13, 0x03, 'T', 0x03, 'x', 0x03}},
        {"object by reference",
         denseArray({shared, shared}),
         {0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x02}},
        {"traits by reference",
         denseArray({dynamicObject({{"a", Amf3Value::integer(1)}}),
                     dynamicObject({{"a", Amf3Value::integer(2)}})}),
         {0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01, 0x0A, 0x01, 0x00, 0x04,
          0x02, 0x01}},
        {"vector of int", ints, {0x0D, 0x05, 0x00, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"vector of object", objects, {0x10, 0x03, 0x00, 0x01, 0x04, 0x05}},
        {"dictionary", dictionary, {0x11, 0x03, 0x00, 0x06, 0x03, 'k', 0x04, 0x01}},
        {"byte array", bytes, {0x0C, 0x05, 0x01, 0x02}},
    };
}

} // namespace

TEST(Amf3Codec, GoldenBytesEncodeAndDecode) {
    // The "sealed typed object" case names the class T, which the decoder refuses unless it is
    // registered.
    ClassAliasRegistry aliases;
    aliases.registerAlias("T");
    for (const auto& c : goldenCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encodeOk(c.value), c.bytes);
        EXPECT_TRUE(amf3Equal(decodeOk(c.bytes, &aliases), c.value));
    }
}

TEST(Amf3Codec, IntegersOutsideTwentyNineBitsTravelAsDoubles) {
    // The values lie just above the largest integer, just below the smallest one, and far outside
    // the range.
    for (std::int64_t v :
         {std::int64_t{1} << 28, -(std::int64_t{1} << 28) - 1, std::int64_t{4000000000}}) {
        auto bytes = encodeOk(Amf3Value::integer(v));
        // One marker byte and the eight bytes of the double.
        ASSERT_EQ(bytes.size(), 9u);
        EXPECT_EQ(bytes[0], 0x05);
        EXPECT_EQ(decodeOk(bytes).asDouble(), static_cast<double>(v));
    }
}

TEST(Amf3Codec, SharedObjectsDecodeAsOneObject) {
    auto record = Amf3Object::makeSealed("Rec", {"id", "done"});
    record->sealedValues = {Amf3Value::string("1_0"), Amf3Value::boolean(false)};
    auto dictionary = std::make_shared<Amf3Dictionary>();
    dictionary->entries.emplace_back(Amf3Value::string("1_0"), Amf3Value(record));
    auto list = std::make_shared<Amf3Vector>();
    list->objects = {Amf3Value(record)};
    // The record is reached through the dictionary and through the list, and the list itself
    // twice, so both an object and a vector have to come back as references.
    auto root = dynamicObject({{"d", dictionary}, {"l", list}, {"again", list}});

    ClassAliasRegistry aliases;
    aliases.registerAlias("Rec");
    auto decoded = decodeOk(encodeOk(root), &aliases).asObject();
    ASSERT_TRUE(decoded);
    auto d = decoded->find("d")->asDictionary();
    auto l = decoded->find("l")->asVector();
    ASSERT_TRUE(d && l);
    // Compares pointers, not contents: two equal copies would pass amf3Equal below but fail here.
    EXPECT_EQ(d->entries[0].second.asObject(), l->objects[0].asObject());
    EXPECT_EQ(decoded->find("again")->asVector(), l);
    EXPECT_TRUE(amf3Equal(Amf3Value(decoded), Amf3Value(root)));
}

TEST(Amf3Codec, RoundTripsEveryKind) {
    auto uints = std::make_shared<Amf3Vector>();
    uints->kind = Amf3VectorKind::UInt;
    uints->fixed = true;
    uints->uints = {0, 0xFFFFFFFFu};
    auto doubles = std::make_shared<Amf3Vector>();
    doubles->kind = Amf3VectorKind::Double;
    // NaN differs from itself under ==, so the final check relies on amf3Equal taking two NaN
    // values as equal.
    doubles->doubles = {-0.0, std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity()};
    auto weak = std::make_shared<Amf3Dictionary>();
    weak->weakKeys = true;
    weak->entries.emplace_back(Amf3Value::integer(3), Amf3Value(dynamicObject({})));
    // The string of 300 characters has a length header of 300 * 2 + 1 = 601, which no longer fits
    // in one byte. Both forms of XML are included because they differ by the flag alone.
    auto root = denseArray({Amf3Value(uints), Amf3Value(doubles), Amf3Value(weak),
                            Amf3Value::xml("<a/>", true), Amf3Value::xml("<b/>", false),
                            Amf3Value::date(1.7e12), Amf3Value::string(std::string(300, 'z')),
                            Amf3Value::number(-2.5e-300)});
    EXPECT_TRUE(amf3Equal(decodeOk(encodeOk(root)), Amf3Value(root)));
}

TEST(Amf3Codec, EncoderRefusesWhatTheFormatCannotHold) {
    auto mismatched = Amf3Object::makeSealed("T", {"a", "b"});
    // Two sealed names are left with one value, so the object no longer matches its own traits.
    mismatched->sealedValues.pop_back();
    auto externalizable = std::make_shared<Amf3Object>();
    auto traits = std::make_shared<Amf3Traits>();
    traits->className = "E";
    traits->externalizable = true;
    externalizable->traits = traits;
    // One empty array wrapped 300 times, which is deeper than the encoder is willing to follow.
    auto deep = denseArray({});
    for (int i = 0; i < 300; ++i)
        deep = denseArray({Amf3Value(deep)});
    for (const Amf3Value& bad :
         {Amf3Value(mismatched), Amf3Value(externalizable), Amf3Value(deep)}) {
        auto result = Amf3Encoder().encode(bad);
        EXPECT_FALSE(result.ok());
    }
}

namespace {

// Each level is an array with one dense item and no named ones (0x03 is 1 * 2 + 1, and 0x01 ends
// the named part). The item is the next level, and the innermost one is null.
Bytes nested(int levels) {
    Bytes bytes;
    for (int i = 0; i < levels; ++i)
        bytes.insert(bytes.end(), {0x09, 0x03, 0x01});
    bytes.push_back(0x01);
    return bytes;
}

// A 64-byte string and 200 references to it: small input, large tree.
Bytes stringBomb() {
    // The count 0x83 0x11 is (3 << 7) + 17 = 401 = 200 * 2 + 1, and the length 0x81 0x01 is 129 =
    // 64 * 2 + 1. The loop adds the other 199 items at two bytes each, so 469 bytes stand for 200
    // * 64 = 12800 characters.
    Bytes bytes = {0x09, 0x83, 0x11, 0x01, 0x06, 0x81, 0x01}; // 200 items; the first 64 chars
    bytes.insert(bytes.end(), 64, 'x');
    for (int i = 1; i < 200; ++i)
        bytes.insert(bytes.end(), {0x06, 0x00});
    return bytes;
}

} // namespace

TEST(Amf3Codec, HostileInputFailsCleanly) {
    ClassAliasRegistry aliases;
    aliases.registerAlias("T");
    struct Case {
        const char* name;
        Bytes bytes;
        Amf3DecodeLimits limits;
    };
    const Amf3DecodeLimits defaults;
    // Counts are checked against the input: 0x8F 0xFF 0xFF 0xFF announces 33554431 items in a
    // stream of a few bytes, which has to fail before memory is set aside for them. References
    // must point at something already complete, so an array or object that contains itself is
    // refused too. The four doubles announced by 0x09 need 32 bytes where 8 follow.
    const std::vector<Case> cases = {
        {"empty input", {}, defaults},
        {"unknown marker", {0x12}, defaults},
        {"truncated integer", {0x04, 0x80}, defaults},
        {"truncated double", {0x05, 0x00, 0x00}, defaults},
        {"string longer than the input", {0x06, 0x8F, 0xFF, 0xFF, 0xFF}, defaults},
        {"string reference out of range", {0x06, 0x02}, defaults},
        {"object reference out of range", {0x0A, 0x02}, defaults},
        {"date reference out of range", {0x08, 0x00}, defaults},
        {"array refers to itself", {0x09, 0x03, 0x01, 0x09, 0x00}, defaults},
        {"object refers to itself", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x00, 0x01}, defaults},
        {"dense count beyond the input", {0x09, 0x8F, 0xFF, 0xFF, 0xFF, 0x01}, defaults},
        {"externalizable traits", {0x0A, 0x07, 0x03, 'T'}, defaults},
        {"unregistered alias", {0x0A, 0x03, 0x03, 'Z'}, defaults},
        {"traits reference out of range", {0x0A, 0x05}, defaults},
        {"sealed count beyond the input", {0x0A, 0x8F, 0xFF, 0xFF, 0xF3, 0x03, 'T'}, defaults},
        {"int vector beyond the input", {0x0D, 0x8F, 0xFF, 0xFF, 0xFF, 0x00}, defaults},
        {"double vector beyond the input", {0x0F, 0x09, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}, defaults},
        {"object vector beyond the input", {0x10, 0x8F, 0xFF, 0xFF, 0xFF, 0x00, 0x01}, defaults},
        {"dictionary beyond the input", {0x11, 0x05, 0x00, 0x01, 0x01}, defaults},
        {"byte array beyond the input", {0x0C, 0x07, 0x01}, defaults},
        {"unterminated dynamic object", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x01}, defaults},
        {"nesting too deep", nested(100), defaults},
        {"allocation past the budget", stringBomb(), Amf3DecodeLimits{64, 4096}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = Amf3Decoder(&aliases, c.limits).decode(c.bytes);
        EXPECT_FALSE(result.ok());
        // A failed decode hands back no partly built tree.
        EXPECT_TRUE(result.value.isUndefined());
    }
    // The same shapes within their limits decode.
    EXPECT_TRUE(Amf3Decoder(&aliases).decode(nested(60)).ok());
    // Without the limits of the last case the same bytes decode, so it was the budget that refused
    // them.
    EXPECT_TRUE(Amf3Decoder(&aliases).decode(stringBomb()).ok());
}

TEST(Amf3Codec, EveryTruncationOfAValidStreamFails) {
    auto record = Amf3Object::makeSealed("T", {"x"});
    record->sealedValues[0] = Amf3Value::string("text");
    // The record appears twice in the array, so some of the cuts fall around a reference as well
    // as inside strings, a date and a double.
    auto root = dynamicObject({{"a", denseArray({Amf3Value(record), Amf3Value(record)})},
                               {"b", Amf3Value::date(5)},
                               {"c", Amf3Value::number(2.5)}});
    const Bytes full = encodeOk(root);
    ClassAliasRegistry aliases;
    aliases.registerAlias("T");
    // Runs from the empty input up to one byte short of the full stream. Even the longest cut must
    // fail, because the byte it lacks is the one that closes the outer object.
    for (std::size_t length = 0; length < full.size(); ++length) {
        Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(Amf3Decoder(&aliases).decode(cut).ok()) << "length " << length;
    }
}
