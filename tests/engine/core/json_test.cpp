/*
 * Pins down how Json parses, reads and writes. Text goes through Parse into a tree whose values
 * are read with the As methods or written again by ToString, and trees built with Set and Add take
 * the same way out. A failed lookup or parse yields a value that tests false instead of throwing.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {

TEST(Json, KeepsMemberOrderAndTheTextOfLeaves) {
    // The second "z" replaces the first one's value but keeps its place at the front.
    const Json document =
        Json::Parse(R"({"z": 1, "a": [1e3, 10.0, null, true], "big": 123456789012345678901, "z": 2})");
    EXPECT_EQ(document.ToString(Json::Style::Plain), R"({"z":2,"a":[1e3,10.0,null,true],"big":123456789012345678901})");
    EXPECT_EQ(document["a"][2].AsText(), "null");
}

TEST(Json, ReadsQuotedAndBareScalarsAlikeAndFallsBackOnTheRest) {
    const Json save = Json::Parse(R"({"quoted": "7", "bare": 7, "real": 10.0, "no": "False", "zero": 0, "list": []})");
    EXPECT_EQ(save["quoted"].AsInt(), 7);
    EXPECT_EQ(save["bare"].AsInt(), 7);
    // The text 10.0 is no whole number to AsInt, so the fallback comes back, while AsFloat reads
    // it.
    EXPECT_EQ(save["real"].AsInt(-1), -1);
    EXPECT_EQ(save["real"].AsFloat(), 10.0f);
    EXPECT_FALSE(save["no"].AsBool(true));
    EXPECT_TRUE(save["zero"].AsBool());
    // An index past the end gives a missing value that can itself be indexed, so a whole chain
    // ends in the fallback.
    EXPECT_EQ(save["list"][3]["deeper"].AsInt(5), 5);
    EXPECT_FALSE(save["absent"]);
}

TEST(Json, WritesEachStyle) {
    Json document;
    document.Set("n", 1.5f).Set("on", true).Set("list", Json().Add("a\"\n공")).Set("empty", Json::Object()).Set("n", 2);
    EXPECT_EQ(document.ToString(), R"({"n":"2","on":"true","list":["a\"\n공"],"empty":{}})");
    EXPECT_EQ(document.ToString(Json::Style::Indented), R"({
    "n": 2,
    "on": true,
    "list": [
        "a\"\n공"
    ],
    "empty": {}
})");
}

TEST(Json, WhatItWritesAlwaysParses) {
    const Json odd = Json().Add(std::numeric_limits<float>::infinity()).Add(1e-9).Add("\xFF").Add(Json());
    EXPECT_EQ(Json::Parse(odd.ToString(Json::Style::Plain)).Size(), 4U);
}

TEST(Json, BadInputGivesAMissingValueAndAReason) {
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // In order: empty, cut short, trailing text, invalid UTF-8, a number beyond range, and nesting
    // deep enough to exhaust the stack of an unbounded recursive parser.
    for (const std::string& text : {std::string(), {"{\"a\":"}, {"[1] x"}, {"\"\xFF\""}, {"1e999"}, deep}) {
        std::string reason;
        EXPECT_FALSE(Json::Parse(text, &reason)) << text.substr(0, 20);
        EXPECT_FALSE(reason.empty());
    }
}

}  // namespace
}  // namespace Engine
