/*
 * Feeds the NRBF reader hand-built byte streams and encoded saves, and checks the graph or the
 * error text it returns. One well-formed stream, assembled record by record, serves three tests:
 * its values are read back, it goes through the writer and reader again, and it is cut at each
 * length. Malformed streams must fail with a message naming the cause, and stored fixture files go
 * through the whole save decoder.
 */
#include <bit>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "game/state/GameDataCodec.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"
#include "support/ByteStream.h"
#include "support/RichGameData.h"

namespace {

using namespace nrbf;

// Every record kind the reader knows, with a forward reference, inline nested records,
// untyped class records, reused metadata and both sizes of null runs.
ByteStream EveryRecordKind() {
    ByteStream s;
    s.Header(1).Library(2, "Lib, Version=1.0.0.0");
    // Root: typed members n (Int32), s (String), arr (Object), other (Class), sys (SystemClass).
    s.U8(5).I32(1).Str("Root").I32(5).Str("n").Str("s").Str("arr").Str("other").Str("sys");
    // One type code for each member in the order of the names: primitive, string, object, class,
    // system class. Extra type data follows only for the first, fourth and fifth: 8 for Int32, a
    // class name with library 2, and a system class name.
    s.U8(0).U8(1).U8(2).U8(4).U8(3);
    s.U8(8).Str("Other").I32(2).Str("System.Thing");
    s.I32(2);
    s.I32(7);                 // n
    s.U8(6).I32(3).Str("hi"); // s, inline string
    s.U8(9).I32(5);           // arr, forward reference
    s.U8(3)
        .I32(4)
        .Str("Other")
        .I32(2)
        .Str("x")
        .Str("y") // other, untyped class inline
        .I32(2);
    // An untyped class declares no member types, so a primitive has to bring its own: 8 opens the
    // value and 6 says Double.
    s.U8(8).U8(6).F64(1.5); // x
    s.U8(9).I32(3);         // y: back-reference to "hi"
    s.U8(10);               // sys: null
    // 260 nulls, one reference and 39 nulls fill the 300 slots, which puts object 4 at index 260.
    // Record 14 has a 32-bit count, record 13 a single byte.
    s.U8(16)
        .I32(5)
        .I32(300) // object array of 300
        .U8(14)
        .I32(260)
        .U8(9)
        .I32(4)
        .U8(13)
        .U8(39);
    s.U8(7).I32(7).U8(2).I32(2).I32(2).I32(3).U8(0).U8(7); // 2x3 Int16, rectangular
    for (int16_t v : {1, -2, 3, -4, 5, -32768}) {
        s.I16(v);
    }
    s.U8(15).I32(8).I32(2).U8(3).Raw("A\xED\x95\x9C");                       // char array 'A', '한'
    s.U8(2).I32(9).Str("Sys.Money").I32(1).Str("d").U8(8).U8(5).Str("12.5"); // untyped system class
    // Object 10 names object 4 for its class layout, so only the values of x and y follow.
    s.U8(1).I32(10).I32(4).U8(8).U8(6).F64(2.5).U8(10);                      // metadata of object 4
    s.U8(17).I32(11).I32(3).U8(6).I32(12).Str("a").U8(10).U8(9).I32(12);
    return s.End();
}

TEST(NrbfReaderTest, ReadsEveryRecordKind) {
    const ReadResult read = Read(EveryRecordKind().bytes);
    ASSERT_TRUE(read.ok) << read.error;
    const Graph& g = read.graph;
    EXPECT_EQ(g.libraries.at(2), "Lib, Version=1.0.0.0");
    const Object& root = *g.Find(g.rootId);
    EXPECT_EQ(g.ClassOf(root)->name, "Root");
    // bits holds the raw pattern of a primitive: integers are narrowed with a cast, doubles need
    // bit_cast.
    EXPECT_EQ(int32_t(g.Member(root, "n")->bits), 7);
    EXPECT_EQ(g.Text(*g.Find(*g.Member(root, "s"))), "hi");
    EXPECT_TRUE(g.Member(root, "sys")->IsNull());
    EXPECT_EQ(g.Member(root, "missing"), nullptr);

    const Object& other = *g.Find(*g.Member(root, "other"));
    EXPECT_EQ(std::bit_cast<double>(g.Member(other, "x")->bits), 1.5);
    EXPECT_EQ(g.Text(*g.Find(*g.Member(other, "y"))), "hi");

    const std::span<const Value> arr = g.Values(*g.Find(*g.Member(root, "arr")));
    ASSERT_EQ(arr.size(), 300u);
    EXPECT_TRUE(arr[259].IsNull());
    // Addresses are compared, so the reference must lead to the very object that member other
    // holds, not to a copy.
    EXPECT_EQ(g.Find(arr[260]), &other);
    EXPECT_TRUE(arr[261].IsNull() && arr[299].IsNull());

    const Object& grid = *g.Find(7);
    EXPECT_EQ(g.dimensions.at(7), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(int16_t(g.Values(grid)[5].bits), -32768);
    EXPECT_EQ(g.Values(*g.Find(8))[1].bits, 0xD55Cu);
    // For a decimal, bits is a key into the graph's decimals, where the text is kept.
    EXPECT_EQ(g.decimals.at(g.Values(*g.Find(9))[0].bits), "12.5");
    const Object& reused = *g.Find(10);
    EXPECT_EQ(g.ClassOf(reused)->name, "Other");
    EXPECT_EQ(std::bit_cast<double>(g.Member(reused, "x")->bits), 2.5);
    const Object& strings = *g.Find(11);
    EXPECT_EQ(g.Text(*g.Find(g.Values(strings)[0])), "a");
    EXPECT_TRUE(g.Values(strings)[1].IsNull());
    EXPECT_EQ(g.Find(g.Values(strings)[2]), g.Find(g.Values(strings)[0]));
}

TEST(NrbfReaderTest, WriterOutputReadsBackToTheSameBytes) {
    const ReadResult first = Read(EveryRecordKind().bytes);
    ASSERT_TRUE(first.ok);
    const std::vector<uint8_t> written = Write(first.graph);
    const ReadResult second = Read(written);
    ASSERT_TRUE(second.ok) << second.error;
    // The writer's bytes are compared with a second writing, not with the hand-built input, which
    // may encode the same graph differently.
    EXPECT_EQ(Write(second.graph), written);
    const Object& root = *second.graph.Find(second.graph.rootId);
    const std::span<const Value> arr =
        second.graph.Values(*second.graph.Find(*second.graph.Member(root, "arr")));
    EXPECT_EQ(arr.size(), 300u);
    EXPECT_EQ(second.graph.ClassOf(*second.graph.Find(arr[260]))->name, "Other");
}

// The end record closes the stream, so even a cut one byte short must fail, as must the empty
// input at cut 0.
TEST(NrbfReaderTest, EveryTruncationIsAnError) {
    const std::vector<uint8_t> hand = EveryRecordKind().bytes;
    for (size_t cut = 0; cut < hand.size(); ++cut) {
        EXPECT_FALSE(Read(std::span(hand).first(cut)).ok) << cut;
    }
    const std::vector<uint8_t> save = GameDataCodec::Encode(RichGameData());
    for (size_t cut = 0; cut < save.size(); cut += 13) {
        EXPECT_FALSE(Read(std::span(save).first(cut)).ok) << cut;
    }
}

// error is a part of the expected message, not the whole; name only labels a failing case.
struct BadStream {
    const char* name;
    ByteStream stream;
    const char* error;
};

ByteStream Root() {
    return ByteStream().Header(1);
}

TEST(NrbfReaderTest, HostileStreamsAreErrorsWithoutHugeAllocations) {
    // Each class has one member whose value is the next class, and the chain is never finished.
    // The depth limit must therefore report before the reader gets to the end of the data.
    ByteStream deep = Root();
    for (int i = 0; i < 1000; ++i) {
        deep.U8(2).I32(i + 1).Str("N").I32(1).Str("c");
    }
    // Several cases declare lengths with no data behind them, which the reader has to reject
    // before reserving memory. The 4 GB string length is the 7-bit form FF FF FF FF 0F: 28 set
    // bits plus four more give 2^32-1. The object array of 2^30 does have its elements, all in one
    // five-byte null run, so it needs a limit on size and not just on the bytes left.
    const BadStream cases[] = {
        {"no header", ByteStream().U8(11), "no stream header"},
        {"primitive array of 2^31-1", Root().U8(15).I32(1).I32(0x7FFFFFFF).U8(8), "too large"},
        {"negative length", Root().U8(15).I32(1).I32(-1).U8(8), "negative"},
        {"object array filled by one null run", Root().U8(16).I32(1).I32(1 << 30).U8(14).I32(1 << 30).End(),
         "too large"},
        {"member count 2^31-1", Root().U8(2).I32(1).Str("C").I32(0x7FFFFFFF), "too large"},
        {"string length 4 GB", Root().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x0F),
         "out of range"},
        {"string longer than the stream", Root().U8(6).I32(1).U8(0x7F).Raw("abc"), "ends early"},
        {"null run past the end", Root().U8(16).I32(1).I32(2).U8(13).U8(3).End(), "longer than"},
        {"empty null run", Root().U8(16).I32(1).I32(2).U8(13).U8(0).End(), "empty run"},
        {"id used twice", Root().U8(6).I32(1).Str("a").U8(6).I32(1).Str("b").End(), "used twice"},
        {"dangling reference", Root().U8(16).I32(1).I32(1).U8(9).I32(99).End(), "missing object"},
        {"no root", ByteStream().Header(5).U8(6).I32(1).Str("a").End(), "root"},
        {"unknown record", Root().U8(0x20), "unexpected record"},
        {"reference at top level", Root().U8(9).I32(1), "unexpected record"},
        {"metadata of no class", Root().U8(1).I32(2).I32(77), "unknown object"},
        {"unknown library", Root().U8(5).I32(1).Str("C").I32(0).I32(9), "unknown library"},
        {"bad primitive code", Root().U8(15).I32(1).I32(1).U8(18), "bad primitive"},
        {"bad binary type", Root().U8(4).I32(1).Str("C").I32(1).Str("m").U8(9), "bad binary type"},
        {"rank 40", Root().U8(7).I32(1).U8(2).I32(40), "too large"},
        {"deep nesting", deep, "nested too deeply"},
        {"wrong version", ByteStream().U8(0).I32(1).I32(-1).I32(2).I32(0), "version"},
    };
    for (const BadStream& c : cases) {
        const ReadResult read = Read(c.stream.bytes);
        EXPECT_FALSE(read.ok) << c.name;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.name << ": " << read.error;
    }
}

TEST(NrbfReaderTest, BytesAfterTheEndRecordAreIgnored) {
    const ReadResult read = Read(Root().U8(6).I32(1).Str("a").End().Raw("junk after the end").bytes);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.graph.Text(*read.graph.Find(read.graph.rootId)), "a");
}

} // namespace

namespace {

// Inputs on which the fuzzer once made the reader misbehave; each must be a plain error.
TEST(NrbfReaderTest, InputsTheFuzzerFoundAreErrors) {
    const auto folder = std::filesystem::path(STRATOVEX_SOURCE_DIR) / "tests/fixtures/saves/fuzz";
    size_t cnt = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        const GameDataCodec::DecodeResult read = GameDataCodec::Decode(bytes);
        EXPECT_FALSE(read.ok) << entry.path();
        EXPECT_FALSE(read.error.empty()) << entry.path();
        ++cnt;
    }
    // Without this an empty folder would pass with nothing tested.
    EXPECT_GT(cnt, 0u);
}

} // namespace
