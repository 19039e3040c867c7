/*
 * Checks that a game record survives encoding and decoding, and how decoding treats a file whose
 * class differs or whose shape is wrong. The later tests take the object graph from
 * GameDataCodec::ToGraph, alter it through the helpers here, turn it into bytes with nrbf::Write
 * and decode those. A class holds its member names and types in parallel lists and an object holds
 * its values in the same order, so an edit has to keep the three in step. Failure comes back
 * through ok and error.
 */
#include <functional>
#include <gtest/gtest.h>

#include "game/state/GameDataCodec.h"
#include "game/state/GameDataJson.h"
#include "platform/nrbf/NrbfWriter.h"
#include "support/RichGameData.h"

namespace {

using nrbf::Graph;
using nrbf::Object;
using nrbf::Value;

TEST(GameDataCodecTest, SaveThenLoadGivesAnEqualRecord) {
    for (const GameData& data : {GameData(), RichGameData()}) {
        const GameDataCodec::DecodeResult read = GameDataCodec::Decode(GameDataCodec::Encode(data));
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_EQ(read.data, data);
    }
    // NaN is never equal to itself, so the extreme record compares through its JSON form.
    const GameDataCodec::DecodeResult read = GameDataCodec::Decode(GameDataCodec::Encode(ExtremeGameData()));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(GameDataJson::Write(read.data), GameDataJson::Write(ExtremeGameData()));
    // Negative zero compares equal to zero, so its sign needs a check of its own.
    EXPECT_TRUE(std::signbit(read.data.m_dTouchCount));
}

const Object& Root(const Graph& graph) {
    return *graph.Find(graph.rootId);
}
// Returns the graph's own class entry, found through the root's type index, so an edit here
// changes how the root is written.
nrbf::ClassInfo& RootClass(Graph& graph) {
    return graph.classes[size_t(Root(graph).typeIndex)];
}
// Copies the values, so that they can be resized and reordered before SetValues puts them back.
std::vector<Value> RootValues(Graph& graph) {
    const std::span<const Value> values = graph.Values(Root(graph));
    return {values.begin(), values.end()};
}

// Removes a member from the root's class, as a file of an older class version lacks it.
void DropMember(Graph& graph, const std::string& name) {
    nrbf::ClassInfo& info = RootClass(graph);
    // Kept as a number, because the same position is needed in three lists and an erase
    // invalidates iterators. The name must be present: a failed search gives the end position,
    // which cannot be erased.
    const auto at =
        std::find(info.memberNames.begin(), info.memberNames.end(), name) - info.memberNames.begin();
    info.memberNames.erase(info.memberNames.begin() + at);
    info.memberTypes.erase(info.memberTypes.begin() + at);
    std::vector<Value> values = RootValues(graph);
    values.erase(values.begin() + at);
    graph.SetValues(graph.rootId, values);
}

TEST(GameDataCodecTest, OtherClassVersionsReadByMemberName) {
    Graph graph = GameDataCodec::ToGraph(RichGameData());
    DropMember(graph, "m_iOneSkillLevel");
    DropMember(graph, "m_sTimeLab1");
    DropMember(graph, "m_dUserStar");
    DropMember(graph, "arLabHistoryData");
    DropMember(graph, "arQuestState");
    DropMember(graph, "m_iAchievement");
    // A newer version: members in another order, plus members this build does not know.
    nrbf::ClassInfo& info = RootClass(graph);
    // Copied after the drops, so that its length matches the two class lists. Reversing all three
    // then leaves each name beside its own type and value.
    std::vector<Value> values = RootValues(graph);
    std::reverse(info.memberNames.begin(), info.memberNames.end());
    std::reverse(info.memberTypes.begin(), info.memberTypes.end());
    std::reverse(values.begin(), values.end());
    info.memberNames.insert(info.memberNames.begin(), {"m_iNewCounter", "m_sNewText", "arNewList"});
    info.memberTypes.insert(info.memberTypes.begin(),
                            {{nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int64, {}, 0},
                             {nrbf::BinaryType::String, nrbf::PrimitiveType::Null, {}, 0},
                             {nrbf::BinaryType::Object, nrbf::PrimitiveType::Null, {}, 0}});
    const Value list = values.back(); // any object will do as the unknown list
    // Built as a 32-bit 5 and relabelled to match the Int64 declared above; a small positive
    // number has the same bits in both widths.
    Value counter = Value::Int32(5);
    counter.type = nrbf::PrimitiveType::Int64;
    values.insert(values.begin(), {counter, Value::Reference(graph.AddString("new")), list});
    graph.SetValues(graph.rootId, values);

    const GameDataCodec::DecodeResult read = GameDataCodec::Decode(nrbf::Write(graph));
    ASSERT_TRUE(read.ok) << read.error;
    GameData expected = RichGameData();
    // A number the file lacks reads 0; a text or list takes the new game's value.
    expected.m_iOneSkillLevel = 0;
    expected.m_dUserStar = 0;
    expected.m_sTimeLab1 = "";
    expected.arLabHistoryData.clear();
    expected.arQuestState = GameData().arQuestState;
    expected.m_iAchievement = GameData().m_iAchievement;
    EXPECT_EQ(read.data, expected);
}

TEST(GameDataCodecTest, ClassRecordsWithoutMemberTypesRead) {
    Graph graph = GameDataCodec::ToGraph(RichGameData());
    for (nrbf::ClassInfo& info : graph.classes) {
        // Without these types a class no longer says what its members hold, and the record must
        // still come out equal.
        info.memberTypes.clear();
    }
    const GameDataCodec::DecodeResult read = GameDataCodec::Decode(nrbf::Write(graph));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.data, RichGameData());
}

Value& MemberOf(Graph& graph, const Object& object, std::string_view name) {
    // The graph is not const, so writing through the pointer is allowed. It is dereferenced
    // unchecked, so the object must have the member.
    return const_cast<Value&>(*graph.Member(object, name));
}

// Gives a root member another value and declared type, as a changed class would.
void Retype(Graph& graph, std::string_view name, Value value, nrbf::TypeInfo type) {
    nrbf::ClassInfo& info = RootClass(graph);
    // One index serves both lists. The value and its declared type change together, or the file
    // would describe the value wrongly.
    const size_t at =
        size_t(std::find(info.memberNames.begin(), info.memberNames.end(), name) - info.memberNames.begin());
    graph.Values(Root(graph))[at] = value;
    info.memberTypes[at] = type;
}

const nrbf::TypeInfo PRIMITIVE_DOUBLE{nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Double, {}, 0};
const nrbf::TypeInfo PRIMITIVE_INT64{nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int64, {}, 0};

// A list is an object of its own, with a reference to its array in _items and the count of entries
// in use in _size.
const Object& FactoryList(Graph& graph) {
    return *graph.Find(MemberOf(graph, Root(graph), "arFactoryState").ref);
}
// Spans the backing array, so its length is the capacity, 8 for the five factories of a new game,
// and not _size.
std::span<Value> FactoryEntries(Graph& graph) {
    return graph.Values(*graph.Find(MemberOf(graph, FactoryList(graph), "_items").ref));
}

TEST(GameDataCodecTest, RecordsOfTheWrongShapeAreErrors) {
    // Some cases replace the value and its declared type through Retype, others just the value
    // through MemberOf. The double 1 is a whole number and is still refused where an integer
    // belongs. The m_iCargoLv case points at the array of m_dMeter, so the reference is valid and
    // the element type alone is wrong. A size of 9 would read one entry past the array of 8.
    const std::pair<const char*, std::function<void(Graph&)>> cases[] = {
        {"is a Other, not a GameData", [](Graph& g) { RootClass(g).name = "Other"; }},
        {"m_iPlanetKind: not an integer",
         [](Graph& g) { Retype(g, "m_iPlanetKind", Value::Double(1), PRIMITIVE_DOUBLE); }},
        {"m_iDrillLv: integer out of range",
         [](Graph& g) {
             // 2^40 is a sound 64-bit integer but does not fit the 32-bit member.
             Retype(g, "m_iDrillLv",
                    {Value::Kind::Primitive, nrbf::PrimitiveType::Int64, 0, uint64_t(1) << 40},
                    PRIMITIVE_INT64);
         }},
        {"m_sTimeLab7: not a string",
         [](Graph& g) { MemberOf(g, Root(g), "m_sTimeLab7") = Value::Int32(3); }},
        {"m_iCargoLv: array of the wrong element type",
         [](Graph& g) { MemberOf(g, Root(g), "m_iCargoLv") = MemberOf(g, Root(g), "m_dMeter"); }},
        {"arCargoState: not a list",
         [](Graph& g) { MemberOf(g, Root(g), "arCargoState") = MemberOf(g, Root(g), "m_dMeter"); }},
        {"list size 9 outside its array of 8",
         [](Graph& g) { MemberOf(g, FactoryList(g), "_size") = Value::Int32(9); }},
        {"list size -1", [](Graph& g) { MemberOf(g, FactoryList(g), "_size") = Value::Int32(-1); }},
        {"a list entry is a GameDataQuestState, not a GameDataState",
         [](Graph& g) {
             // Renames the class the entry points to and leaves its members as they were, so the
             // name alone causes the error.
             g.classes[size_t(g.Find(FactoryEntries(g)[0])->typeIndex)].name = "GameDataQuestState";
         }},
        {"a list entry is not a class object", [](Graph& g) { FactoryEntries(g)[0] = Value::Null(); }},
    };
    for (const auto& [error, mutate] : cases) {
        // A new graph for each case keeps one mutation from reaching the next.
        Graph graph = GameDataCodec::ToGraph(GameData());
        mutate(graph);
        const GameDataCodec::DecodeResult read = GameDataCodec::Decode(nrbf::Write(graph));
        EXPECT_FALSE(read.ok) << error;
        // The expected text needs to be just a part of the message.
        EXPECT_NE(read.error.find(error), std::string::npos) << read.error;
    }
}

} // namespace
