#include <set>

#include "engine/core/json.h"
#include "robustness/rough_fixture.h"

namespace Testing {
namespace {

using namespace Engine;

using Damage = std::function<SavedFile(const SavedFile&)>;
/// Given a leaf and the key that it stands under, gives what is to stand there instead.
using LeafChange = std::function<Json(const std::string& key, const Json& leaf)>;

Json WithLeaves(const Json& node, const LeafChange& change, const std::string& key = "") {
    if (!node.IsArray() && !node.IsObject()) return change(key, node);
    Json result = node.IsArray() ? Json::Array() : Json::Object();
    for (const Json& item : node.Items()) result.Add(WithLeaves(item, change, key));
    for (const auto& [name, value] : node.Members()) result.Set(name, WithLeaves(value, change, name));
    return result;
}

SavedFile WithLeaves(const SavedFile& file, const LeafChange& change) {
    const Json document = Json::Parse(file.Text());
    return document ? file.WithText(WithLeaves(document, change).ToString(Json::Style::Plain)) : file;
}

bool IsNumber(const Json& leaf) {
    return Text::TryParse<double>(leaf.AsText()).has_value();
}

/// The keys under which the file has numbers.
std::vector<std::string> NumberKeys(const SavedFile& file) {
    std::set<std::string> keys;
    WithLeaves(file, [&](const std::string& key, const Json& leaf) {
        if (IsNumber(leaf)) keys.insert(key);
        return leaf;
    });
    return {keys.begin(), keys.end()};
}

Damage EveryLeaf(const char* value) {
    return
        [value](const SavedFile& file) { return WithLeaves(file, [&](auto&, auto&) { return Json::Parse(value); }); };
}

Damage EveryNumber(const char* value) {
    return [value](const SavedFile& file) {
        return WithLeaves(file, [&](auto&, const Json& leaf) { return IsNumber(leaf) ? Json::Parse(value) : leaf; });
    };
}

std::string Garbage() {
    RandomStream chance(ChosenSeed());
    std::string bytes(300, '\0');
    for (char& byte : bytes) byte = static_cast<char>(chance.Next());
    return bytes;
}

std::string FirstHalf(const std::string& text) {
    return text.substr(0, text.size() / 2);
}

const std::vector<std::pair<std::string, Damage>> DAMAGES = {
    {"emptied", [](const SavedFile& file) { return SavedFile{file.path, ""}; }},
    {"truncated", [](const SavedFile& file) { return SavedFile{file.path, FirstHalf(file.bytes)}; }},
    {"filled with garbage", [](const SavedFile& file) { return SavedFile{file.path, Garbage()}; }},
    {"truncated inside its encoding", [](const SavedFile& file) { return file.WithText(FirstHalf(file.Text())); }},
    {"garbage inside its encoding", [](const SavedFile& file) { return file.WithText(Garbage()); }},
    {"another document", [](const SavedFile& file) { return file.WithText(R"([null,[7],{"a":{}},"b"])"); }},
    {"containers for values", EveryLeaf(R"({"a":[null]})")},
    {"words for values", EveryLeaf(R"("NaN")")},
    {"largest numbers", EveryNumber("2147483647")},
    {"smallest numbers", EveryNumber("-2147483648")},
};

const std::set<std::string> COUNTERS = {"event_collector_data", "KEY_COLLECTED_EVENT"};

/// Besides the event counters, the files that rightly change when the one named first is lost.
const std::map<std::string, std::set<std::string>> CONSEQUENCES = {
    {"key_ability_user_data", {"value_ability_user_data"}},    // Two halves of one record.
    {"KEY_COLLECTED_EVENT", {}},                               // The finished quests are counted anew.
    {"GameManagerState_Opening", {"save_quest_user_data"}},    // It plays again, and counts as a level.
    {"OnboardingdData", {"Nest 1", "PlayableCharacterData"}},  // The tutorial starts over.
    {"save_quest_user_data", {"twk_c_cm"}},                    // Finished quests pay again.
    {"preferences.json", {"UserData"}},  // It holds the purchases, which decide whether there are ads.
    {"subscriptions.json", {}},          // A lapsed subscription pays no gems.
    {"UserData", {"preferences.json"}},  // Purchases are restored, which opens the shop's offers.
};

bool MayChange(const std::string& other, const std::string& damaged) {
    const auto consequences = CONSEQUENCES.find(damaged);
    if (consequences == CONSEQUENCES.end()) return other == damaged;
    return other == damaged || COUNTERS.contains(other) || consequences->second.contains(other);
}

class DamagedSavesTest : public RoughFixture {
protected:
    DamagedSavesTest() {
        // Damage may be reported in any words, but nothing may throw.
        AllowError("");
        mayRestart = false;
    }

    void TearDown() override { ExpectNothingThrown(); }

    void ExpectNothingThrown() {
        std::set<std::string> thrown;
        for (; _linesSeen < LogLines().size(); ++_linesSeen) {
            const LogLine& line = LogLines()[_linesSeen];
            if (line.level == ELogLevel::Exception) thrown.insert(line.text);
        }
        EXPECT_THAT(thrown, testing::IsEmpty());
    }

    void ExpectPlayable(const DataFolder& files) {
        StartOn(files);
        EXPECT_TRUE(RegainSteering());
        PlayAtRandom(ShortOrFull(8, 30));
        EXPECT_TRUE(RegainSteering());
        Shutdown();
        ExpectNothingThrown();
    }

private:
    std::size_t _linesSeen = 0;
};

/// One test for each of the damages.
class OneDamagedFileTest : public DamagedSavesTest, public testing::WithParamInterface<std::size_t> {};

INSTANTIATE_TEST_SUITE_P(EachDamage, OneDamagedFileTest, testing::Range<std::size_t>(0, DAMAGES.size()));

TEST_P(OneDamagedFileTest, LeavesTheOthersAsTheyWere) {
    const DataFolder saves = MakeSaves(EStage::Late);
    const auto launchAndQuit = [&](const DataFolder& files) {
        StartOn(files);
        Step(10);
        return QuitAndRead();
    };
    const DataFolder undamaged = launchAndQuit(saves);

    std::set<std::string> kindsSeen;
    for (const auto& [name, file] : saves) {
        // The short form does one damage to one file of each kind: one nest, one zone, one building site.
        const std::string kind = name.ends_with("Site") ? "Site" : name.substr(0, name.find_first_of("0123456789"));
        const bool isFirstOfKind = kindsSeen.insert(kind).second;
        const bool isItsTurn = (kindsSeen.size() + ChosenSeed()) % DAMAGES.size() == GetParam();
        if (!IsThorough() && !(isFirstOfKind && isItsTurn)) continue;

        const auto& [description, damage] = DAMAGES[GetParam()];
        SCOPED_TRACE(name + ": " + description);
        DataFolder files = saves;
        files[name] = damage(file);
        const DataFolder after = launchAndQuit(files);
        ExpectNothingThrown();

        for (const auto& [other, original] : saves) {
            const SavedFile& kept = after.at(other);
            if (MayChange(other, name) || kept.bytes == original.bytes) continue;
            EXPECT_EQ(kept.Text(), undamaged.at(other).Text()) << other;
        }
    }
}

TEST_F(DamagedSavesTest, TheGameIsPlayableWithEveryFileDamaged) {
    const DataFolder saves = MakeSaves(EStage::Late);
    for (const auto& [description, damage] : DAMAGES) {
        SCOPED_TRACE(description);
        DataFolder files = saves;
        for (auto& [name, file] : files) file = damage(file);
        ExpectPlayable(files);
    }
}

/// With the ids beside it intact, an absurd amount gets past the loading and into the game's sums.
TEST_F(DamagedSavesTest, TheGameIsPlayableWithOneExtremeFieldInEveryFile) {
    constexpr const char* EXTREMES[] = {"2147483647", "-2147483648",        "-1", "0", "3e38",
                                        "-1e308",     "9223372036854775807"};
    const DataFolder saves = MakeSaves(EStage::Late);
    for (int round = 0; round < ShortOrFull(6, 80); ++round) {
        DataFolder files = saves;
        std::string changes;
        for (auto& [name, file] : files) {
            const std::vector<std::string> keys = NumberKeys(file);
            if (keys.empty()) continue;
            const std::string& chosen = Pick(keys);
            const Json extreme = Json::Parse(OneIn(2) ? EXTREMES[round % 2] : Pick(EXTREMES));
            file = WithLeaves(file, [&](auto& key, const Json& leaf) { return key == chosen ? extreme : leaf; });
            changes += fmt::format("{}: {} = {}; ", name, chosen, extreme.AsText());
        }
        SCOPED_TRACE(changes);
        ExpectPlayable(files);
    }
}

}  // namespace
}  // namespace Testing
