/*
 * Checks the save codec against a Mono program that reads and writes the same binary records. The
 * two sides are compared by bytes and by a text dump, which PeerDump builds in the format the peer
 * prints, so a difference points at one member. The fixture builds the peer once and shares it
 * between the tests through a static pointer; without it they are skipped. Files pass between the
 * two programs through the peer's folder, so a test has to write a file before it asks the peer to
 * read it.
 */
#include <bit>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "game/state/GameDataCodec.h"
#include "game/state/GameDataFields.h"
#include "game/state/GameDataRepair.h"
#include "platform/storage/AtomicFile.h"
#include "support/MonoPeer.h"
#include "support/RichGameData.h"

namespace {

// The peer's dump format: one line per member, numbers as bits, texts as UTF-8 hex.
std::string Bits(double v) {
    // Bits keep apart values that compare alike: 0.0 gives sixteen zeros and -0.0 gives
    // 8000000000000000. The buffer has room for 16 digits and the closing zero.
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(std::bit_cast<uint64_t>(v)));
    return text;
}
std::string Bits(float v) {
    char text[16];
    std::snprintf(text, sizeof text, "%08x", std::bit_cast<uint32_t>(v));
    return text;
}
std::string Bits(int v) {
    return std::to_string(v);
}
// A null text and an empty one stay distinct, as "null" and "s:", while "Ab" gives "s:4162".
std::string Dump(const Text& text) {
    if (!text) {
        return "null";
    }
    std::string out = "s:";
    // The char has to be unsigned: as a negative char the byte c3 would widen to ffffffc3, which
    // the buffer would cut to "fff".
    for (const unsigned char c : *text) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02x", c);
        out += hex;
    }
    return out;
}
// The ints 1 and 2 give "[1,2]", and an empty list gives "[]".
template <class T> std::string Dump(const std::vector<T>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += Bits(items[i]);
    }
    return out + "]";
}
std::string Entry(const GameDataState& item) {
    return Dump(item.state);
}
std::string Entry(const GameDataQuestState& item) {
    return Dump(item.state);
}
// The parts must stand in the order the peer prints them, since the dumps are compared as plain
// text.
std::string Entry(const GameHistoryData& h) {
    return std::to_string(h.m_iKind) + "," + Dump(h.textInfo) + "," + Dump(h.textTime) + "," +
           Dump(h.textGold) + "," + Dump(h.textStar) + "," + Dump(h.textMineral) + "," +
           std::to_string(h.m_iMineralIcon) + "," + std::to_string(h.m_iMineralCnt);
}
template <class T> std::string Value(const T& value) {
    // The branch is picked at compile time. Text has to be caught before T::value_type is looked
    // at, because a text is dumped whole and not as a list.
    if constexpr (std::is_arithmetic_v<T>) {
        return Bits(value);
    } else if constexpr (std::is_same_v<T, Text>) {
        return Dump(value);
    } else if constexpr (std::is_arithmetic_v<typename T::value_type>) {
        return Dump(value);
    } else {
        std::string out = "{";
        for (size_t i = 0; i < value.size(); ++i) {
            if (i > 0) {
                out += ';';
            }
            out += Entry(value[i]);
        }
        return out + "}";
    }
}

std::string PeerDump(const GameData& data, bool oldVersion = false) {
    std::string out;
    for (const GameDataField& field : GAME_DATA_FIELDS) {
        // The older class lacks this member, so its dump has no line for it.
        if (oldVersion && std::string_view(field.name) == "m_iOneSkillLevel") {
            continue;
        }
        out += field.name;
        out += '=';
        // The field holds a variant of member pointers; visit hands over the one inside, and the
        // member's type then picks the branch in Value.
        out += std::visit([&](auto member) { return Value(data.*member); }, field.member);
        out += '\n';
    }
    return out;
}

// Line by line, so a failure names the member that differs.
void ExpectSameDump(const std::string& actual, const std::string& expected) {
    std::istringstream a(actual);
    std::istringstream e(expected);
    std::string lineA;
    std::string lineE;
    while (std::getline(e, lineE)) {
        // A failed ASSERT leaves only this function, so the calling test goes on.
        ASSERT_TRUE(std::getline(a, lineA)) << "missing: " << lineE.substr(0, 80);
        EXPECT_EQ(lineA, lineE);
    }
    EXPECT_FALSE(std::getline(a, lineA)) << "extra: " << lineA.substr(0, 80);
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    return AtomicFile::Read(path, size_t(1) << 24).bytes;
}

class MonoPeerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        std::optional<MonoPeer> peer = MonoPeer::Build(false, error);
        // The local optional ends with this function, so the peer moves to the heap and lives
        // until TearDownTestSuite deletes it.
        s_peer = peer ? new MonoPeer(std::move(*peer)) : nullptr;
        s_sError = error;
    }
    static void TearDownTestSuite() {
        delete s_peer;
        s_peer = nullptr;
    }
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the helpers below can use
        // s_peer without a null check.
        if (s_peer == nullptr) {
            GTEST_SKIP() << "Mono peer unavailable: " << s_sError;
        }
    }
    std::filesystem::path File(const char* name) const { return s_peer->Folder() / name; }
    void Write(const char* name, const GameData& data) const {
        std::string error;
        ASSERT_TRUE(AtomicFile::Write(File(name), GameDataCodec::Encode(data), error)) << error;
    }
    std::string Peer(const std::vector<std::string>& args) const {
        std::string output;
        // A non-zero exit code fails the test without stopping it, and the peer's output becomes
        // the message.
        EXPECT_EQ(s_peer->Run(args, output), 0) << output;
        return output;
    }

    static MonoPeer* s_peer;
    static std::string s_sError;
};

MonoPeer* MonoPeerTest::s_peer = nullptr;
std::string MonoPeerTest::s_sError;

TEST_F(MonoPeerTest, NewGameBytesAreWhatTheFormatterWrites) {
    Peer({"write-new", File("mono-new.gd").string()});
    EXPECT_EQ(ReadBytes(File("mono-new.gd")), GameDataCodec::Encode(GameData()));
}

// Each record goes both ways: ours → Mono reads it; Mono writes it again → ours reads it.
TEST_F(MonoPeerTest, RecordsCrossBothWaysFieldByField) {
    const std::pair<const char*, GameData> cases[] = {
        {"new game", GameData()}, {"rich", RichGameData()}, {"extreme", ExtremeGameData()}};
    for (const auto& [name, data] : cases) {
        SCOPED_TRACE(name);
        Write("ours.gd", data);
        ExpectSameDump(Peer({"dump", File("ours.gd").string()}), PeerDump(data));

        Peer({"roundtrip", File("ours.gd").string(), File("theirs.gd").string()});
        const GameDataCodec::DecodeResult back = GameDataCodec::Decode(ReadBytes(File("theirs.gd")));
        ASSERT_TRUE(back.ok) << back.error;
        ExpectSameDump(PeerDump(back.data), PeerDump(data));
        // Mono keeps the list capacities and shared texts it read, so it writes our bytes.
        EXPECT_EQ(ReadBytes(File("theirs.gd")), GameDataCodec::Encode(data));
    }
}

TEST_F(MonoPeerTest, OlderClassVersionLoadsWithOneSkillLevelRepaired) {
    std::string error;
    // This second peer is built with the older class and has its own folder; the fixture's peer
    // knows the current one.
    const std::optional<MonoPeer> old = MonoPeer::Build(true, error);
    ASSERT_TRUE(old) << error;
    std::string output;
    ASSERT_EQ(old->Run({"write-old", (old->Folder() / "old.gd").string()}, output), 0) << output;

    GameDataCodec::DecodeResult read = GameDataCodec::Decode(ReadBytes(old->Folder() / "old.gd"));
    ASSERT_TRUE(read.ok) << read.error;
    // A member absent from the file decodes as 0, and the repair below turns that into 1.
    EXPECT_EQ(read.data.m_iOneSkillLevel, 0);
    EXPECT_EQ(read.data.m_dUserGold, 98765.5);
    EXPECT_EQ(read.data.m_iDrillLv, 3);
    EXPECT_EQ(GameDataRepair::CheckShape(read.data), "");
    GameDataRepair::RepairOneSkillLevel(read.data);
    GameDataRepair::RepairLabChain(read.data);
    EXPECT_EQ(read.data.m_iOneSkillLevel, 1);
    EXPECT_EQ(read.data.arLabState[0].state[16], 0);

    // And the older program reads what we write, skipping the member it does not know.
    Write("for-old.gd", RichGameData());
    ASSERT_EQ(old->Run({"dump", File("for-old.gd").string()}, output), 0) << output;
    ExpectSameDump(output, PeerDump(RichGameData(), true));
}

} // namespace
