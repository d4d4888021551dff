/*
 * Feeds damaged files to the game's readers and to the real program, and checks that each is read
 * or refused without a crash, an exhausted memory or an endless wait. The fast tests call one
 * reader in this process on hundreds of mutated copies of a sample. The slower ones let a first
 * run of the program make a set of saves, then restore that set before each further start, damage
 * one thing and judge the exit status and the log. Damaged assets go into the first asset folder,
 * which is emptied between starts.
 */
#include <fmt/format.h>

#include <cstring>
#include <functional>
#include <map>
#include <new>
#include <sstream>

#include "data/save/file_save_util.h"
#include "data/statics/parser.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/preferences.h"
#include "engine/platform/input_script.h"
#include "engine/render/bitmap.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "robustness/data_folder.h"
#include "robustness/effort.h"
#include "robustness/mutation.h"
#include "robustness/program.h"
#include "support/alias_laughs.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
namespace FileSaveUtil = Quillane::FileSaveUtil;

// A message that quoted a long damaged file in full would go past this limit and fail the test.
constexpr std::size_t LONGEST_LINE = 500;

/// The shipped file at a resource path, found as the game finds it.
std::string Shipped(std::string_view path, std::string_view extension) {
    // Locate takes a list of extensions, hence the array of one. A file that is not found gives an
    // empty string, which the callers assert against.
    const std::string_view extensions[] = {extension};
    const auto file = Resources::Locate(path, extensions);
    return file ? file->ReadBytes() : std::string();
}

/// Every kind of file that the game reads, each with a shipped example and a way to put a damaged copy where the
/// game will read it.
struct FileKind {
    // Also ends the name of the test, where GoogleTest takes only letters, digits and underscores.
    const char* name;
    /// The path below the data folder (for saves) or an asset folder, with its extension; empty for the input script.
    std::string place;
    // A save with an empty place stands for any save but the preferences, picked anew at each
    // start.
    bool isSave = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the parameter with it instead of
// its raw bytes.
void PrintTo(const FileKind& kind, std::ostream* out) {
    *out << kind.name;
}

/// Each is read within the first frames of a start.
const FileKind KINDS[] = {
    {"Save", "", true},
    {"Preferences", "preferences.json", true},
    {"Table", "text/statics/EnemyUnitData_1.json"},
    {"Template", "Boot/Title.yaml"},
    {"Model", "Models/Creatures/PlayerTier1.glb"},
    {"Picture", "Boot/Mascot.svg"},
    {"Sound", "BGM/Stage_1.wav"},
    {"InputScript", ""},
};
// How long a damaged run lasts. The first run, which makes the saves, gets twice as many: 300.
constexpr int FRAMES = 150;
/// Starts of the real program on each kind in the short form.
constexpr int STARTS = 25;

class HostileFilesTest : public EngineFixture {
protected:
    // Complaints about damage are expected here, so logged errors do not fail a test by
    // themselves; ReadMutations looks through the log for what may not be there.
    HostileFilesTest() { AllowError(""); }

    /// Runs a reader on many damaged copies of `sample`; none may crash, run out of memory or throw out of it.
    void ReadMutations(const std::string& sample, const std::function<void(const std::string&)>& read) {
        // A sample that was not found is empty, and the rounds would then prove nothing about its
        // reader.
        ASSERT_FALSE(sample.empty());
        for (int round = 0; round < ShortOrFull(300, 5000); ++round) {
            const std::string bytes = Mutate(sample, chance);
            try {
                // Only bad_alloc is caught here, so that the remaining rounds still run. Any other
                // exception leaves this method and fails the test; a reader that may refuse its
                // input by throwing has to catch that in its own callback.
                read(bytes);
            } catch (const std::bad_alloc&) {
                ADD_FAILURE() << "Out of memory on round " << round;
            }
            // Counted after the read, so Fresh gives one name throughout a round and another in
            // the next. The count runs on through all the calls in a test, so two samples do not
            // share a name either.
            ++_reads;
        }
        // An exception that was caught and logged on the way never reaches the catch above, so the
        // log is searched too.
        for (const LogLine& line : LogLines()) {
            EXPECT_EQ(line.text.find("bad_alloc"), std::string::npos) << line.text;
            EXPECT_NE(line.level, ELogLevel::Exception) << line.text;
        }
    }

    /// A name that no earlier round has loaded, so that nothing comes from the cache.
    std::string Fresh(std::string_view stem) { return fmt::format("Fuzz/{}{}", stem, _reads); }

    // One stream feeds all the damage in a test, so the seed and the order of the draws decide
    // each mutation. An added draw changes all the later ones.
    RandomStream chance{ChosenSeed()};

private:
    int _reads = 0;
};

TEST_F(HostileFilesTest, DamagedSavesAndPreferencesReadAsDamaged) {
    // The sample mixes numbers, numbers held as text, nested containers and letters of several
    // bytes, so that mutations can break each of them. The read at the end of a round walks down
    // to the innermost value, whose parents may be gone by then.
    const std::string save = Json::Object()
                                 .Set("level", 12)
                                 .Set("wallet", Json::Array().Add("1e9").Add(3).Add(Json::Object().Set("gems", "-1")))
                                 .Set("name", "공룡")
                                 .ToString();
    ReadMutations(save, [&](const std::string& text) {
        // Damage before the encoding and after it.
        FileSaveUtil::Save("Fuzz", text);
        // The text was damaged before Save encoded it. In some rounds the stored bytes are damaged
        // as well, which puts the decoder to the test and not just the JSON reader.
        if (chance.Range(0, 2) == 0) {
            const std::string encoded = FileSaveUtil::LoadBytes("Fuzz").value_or("");
            FileSaveUtil::SaveBytes("Fuzz", Mutate(encoded, chance));
        }
        (void)Json::Parse(FileSaveUtil::Load("Fuzz"))["wallet"][2]["gems"].AsInt();
    });

    const std::string preferences = R"({"count": 3, "name": "fern", "volume": 0.5, "list": [1, 2]})";
    ReadMutations(preferences, [&](const std::string& text) {
        // The damaged copy must be in place before the restart, so that the new start reads it. A
        // failed ASSERT leaves only this callback, and the next round still runs.
        ASSERT_TRUE(Files::Replace(options.dataDir / "preferences.json", text));
        KillAndRestart();
        (void)Preferences::GetInt("count");
    });
}

TEST_F(HostileFilesTest, DamagedTablesTemplatesAndInputScriptsAreRefusedOrRead) {
    // One parser takes all the damaged tables, so whatever a bad one leaves behind in it meets the
    // next.
    Quillane::Parser parser;
    for (const char* table : {"EnemyUnitData_1", "ShopProduct_1", "AbilityData_1"}) {
        // The parser wants the table's name without its number: EnemyUnitData_1 gives
        // EnemyUnitData.
        const std::string name = std::string(table).substr(0, std::string(table).find('_'));
        ReadMutations(Shipped(fmt::format("text/statics/{}", table), ".json"),
                      [&](const std::string& text) { parser.ParseStatic(name, text, "Fuzz.json"); });
    }

    ReadMutations(Shipped("UI/IngameToastMessageView", ".yaml"), [&](const std::string& text) {
        const std::string path = Fresh("View");
        WriteAsset(path + ".yaml", text);
        (void)Resources::LoadTemplate(path);
    });

    ReadMutations(Program::RandomInput(chance, 600, 100), [&](const std::string& text) {
        std::istringstream stream(text);
        // A script may be refused with a runtime_error. bad_alloc is not derived from it and still
        // reaches ReadMutations.
        try {
            (void)InputScript::Parse(stream, "script");
        } catch (const std::runtime_error&) {
        }
    });
}

TEST_F(HostileFilesTest, DamagedModelsPicturesAndSoundsAreRefusedOrRead) {
    ReadMutations(Shipped("Models/Scenery/Tuft", ".glb"), [&](const std::string& bytes) {
        const std::string path = Fresh("Model");
        WriteAsset(path + ".glb", bytes);
        (void)Resources::Load<Model>(path);
    });
    ReadMutations(Shipped("Kit/Sprites/Pill", ".svg"), [&](const std::string& bytes) {
        const std::string path = Fresh("Picture");
        WriteAsset(path + ".svg", bytes);
        (void)Resources::Load<Sprite>(path);
    });
    // FromPng takes bytes and not a path, so this sample is encoded on the spot and needs neither
    // an asset nor a fresh name.
    const std::vector<std::uint8_t> pngBytes = Bitmap(4, 3, {200, 100, 50, 255}).ToPng();
    const std::string png(pngBytes.begin(), pngBytes.end());
    ReadMutations(png, [&](const std::string& bytes) {
        try {
            (void)Bitmap::FromPng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        } catch (const std::runtime_error&) {
        }
    });
    ReadMutations(Shipped("Sounds/Attack_Normal", ".wav"), [&](const std::string& bytes) {
        const std::string path = Fresh("Sound");
        WriteAsset(path + ".wav", bytes);
        (void)Resources::Load<AudioClip>(path);
    });
}

/// The real program, started on one damaged file of a kind at a time.
class DamagedStartTest : public HostileFilesTest, public testing::WithParamInterface<FileKind> {};

TEST_P(DamagedStartTest, TheProgramStartsOnAnyDamagedFileAndKeepsTheOthersWhole) {
    const FileKind& kind = GetParam();
    std::string shipped;
    // Only assets have a shipped sample. Saves come from the first run below, and input scripts
    // are made anew for each start.
    if (!kind.isSave && !kind.place.empty()) {
        const std::filesystem::path place(kind.place);
        // Shipped takes the extension apart from the path: Boot/Title.yaml becomes Boot/Title and
        // .yaml.
        shipped = Shipped((place.parent_path() / place.stem()).string(), place.extension().string());
        ASSERT_FALSE(shipped.empty()) << kind.place;
    }
    // The fixture's own game has to end first, because the program runs with the same options and
    // so on the same data folder.
    Shutdown();
    {
        // An undamaged run has to succeed before a damaged one can tell anything. The block ends
        // the Program before its folder is read.
        Program firstRun(options, Program::RandomInput(chance, 2 * FRAMES, FRAMES / 2), 2 * FRAMES);
        ASSERT_EQ(firstRun.Wait(), 0) << firstRun.Log();
    }
    const DataFolder saves = ReadDataFolder(options.dataDir);
    ASSERT_GT(saves.size(), 5u);
    std::vector<std::string> saveNames;
    for (const auto& [name, file] : saves) {
        // The preferences are a kind of their own, so the random choice among saves leaves them
        // out.
        if (name != "preferences.json") saveNames.push_back(name);
    }

    for (int start = 0; start < ShortOrFull(STARTS, 10 * STARTS); ++start) {
        // A copy, so that the damage of one start does not pass to the next.
        DataFolder files = saves;
        std::string damaged;
        std::string input = Program::RandomInput(chance, FRAMES, FRAMES / 3);
        // Removes the damaged asset of the start before, so that the shipped file is found again.
        std::filesystem::remove_all(options.assetDirs[0]);
        if (kind.isSave) {
            damaged = kind.place.empty() ? saveNames[chance.Range(0, static_cast<int>(saveNames.size()))] : kind.place;
            SavedFile& file = files[damaged];
            // Damage to the text behind the encoding reaches the game's own readers; damage to the file, the
            // decoder.
            file = chance.Range(0, 2) == 0 ? file.WithText(Mutate(file.Text(), chance))
                                           : SavedFile{file.path, Mutate(file.bytes, chance)};
        } else if (!kind.place.empty()) {
            WriteAsset(kind.place, Mutate(shipped, chance));
        } else {
            input = Mutate(input, chance);
        }
        // This comes after the damage to a save and also drops whatever the last run wrote.
        WriteDataFolder(options.dataDir, files);
        SCOPED_TRACE(fmt::format("start {}: {}", start, damaged));

        Program program(options, input, FRAMES);
        // The status stays empty when the program has not ended in time, so it may be read only
        // after the assertion below.
        const std::optional<int> status = program.WaitFor(10s);
        const std::string log = program.Log();
        ASSERT_TRUE(status.has_value()) << "It did not end within 10 s.\n" << log.substr(0, 2000);
        // It may refuse to go on, but only by saying why: a script is a bad option, a scene may not load.
        EXPECT_LT(*status, 128) << log.substr(0, 2000);
        if (*status != 0) EXPECT_THAT(log, testing::HasSubstr("error: ")) << *status;
        EXPECT_EQ(log.find("bad_alloc"), std::string::npos) << log.substr(0, 2000);
        std::string line;
        for (std::istringstream lines(log); std::getline(lines, line);) {
            EXPECT_LE(line.size(), LONGEST_LINE) << line.substr(0, 200);
        }
        // For assets and input scripts the damaged name is empty, so each save is checked. For
        // saves, the damaged one is left out, as it may rightly stay broken.
        for (const auto& [name, file] : ReadDataFolder(options.dataDir)) {
            if (name != damaged) EXPECT_TRUE(file.IsWhole()) << name << " holds " << file.bytes.substr(0, 200);
        }
        // EXPECT lets the loop go on. Stopping at the first bad start keeps its folders as they
        // were and spares many repeats of one failure.
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DamagedStartTest, testing::ValuesIn(KINDS),
                         [](const testing::TestParamInfo<FileKind>& kind) { return std::string(kind.param.name); });

/// A binary glTF file with a change to its JSON, its chunk lengths made to fit.
std::string WithGlbJson(const std::string& glb, std::string_view from, std::string_view to) {
    // Copies the bytes because the offset need not be aligned for a 32-bit read. Both helpers use
    // the machine's byte order, which has to be little-endian to agree with the format.
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        std::memcpy(&value, glb.data() + at, sizeof value);
        return static_cast<std::size_t>(value);
    };
    const auto bytesOf = [](std::size_t value) {
        const auto word32 = static_cast<std::uint32_t>(value);
        return std::string(reinterpret_cast<const char*>(&word32), sizeof word32);
    };
    // The file header takes 12 bytes. The first chunk's length follows at 12, its type at 16 and
    // the JSON itself at 20.
    const std::size_t jsonSize = word(12);
    std::string json = glb.substr(20, jsonSize);
    // The text must occur in the JSON: otherwise find gives npos and replace throws out_of_range,
    // which stops the test instead of trying an unchanged model.
    json.replace(json.find(from), from.size(), to);
    // Chunks have to end on a multiple of four, and JSON is padded with spaces. Putting 0 for
    // 199056 saves five bytes, so a chunk of 100 shrinks to 95 and is padded to 96.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string chunks = bytesOf(json.size()) + "JSON" + json + glb.substr(20 + jsonSize);
    // The first eight bytes stay, and the total length after them counts the 12 bytes of header
    // and all the chunks. Whatever followed the JSON is carried over unchanged.
    return glb.substr(0, 8) + bytesOf(12 + chunks.size()) + chunks;
}

/// The attacks that found the faults which these tests guard against, each on the real program.
TEST_F(HostileFilesTest, TheProgramWithstandsFilesMadeToHarmIt) {
    const std::string model = Shipped("Models/Creatures/PlayerTier1", ".glb");
    ASSERT_FALSE(model.empty());
    // Keeps only the 44 bytes of a plain WAV header. The four at offset 40 give the size of the
    // samples, set here to 4294967280, just short of 4 GB.
    std::string swollenSound = Shipped("BGM/Stage_1", ".wav").substr(0, 44);
    swollenSound.replace(40, 4, "\xF0\xFF\xFF\xFF");
    Shutdown();
    {
        Program firstRun(options, Program::RandomInput(chance, 2 * FRAMES, FRAMES / 2), 2 * FRAMES);
        ASSERT_EQ(firstRun.Wait(), 0) << firstRun.Log();
    }
    const DataFolder saves = ReadDataFolder(options.dataDir);
    const auto saveNamed = [&](std::string_view prefix) {
        const auto found =
            std::ranges::find_if(saves, [&](const auto& entry) { return entry.first.starts_with(prefix); });
        // The saves keep their relative paths, so this still points at the right file after
        // WriteDataFolder has restored them.
        return found == saves.end() ? std::filesystem::path() : options.dataDir / found->second.path;
    };
    // The first case below resizes this save, so it has to exist.
    ASSERT_FALSE(saveNamed("GameManager").empty());

    // Sorted by insertion, this many lines took half a minute before the first frame.
    std::string falling;
    // Each line belongs before all the earlier ones. Inserting them one by one would shift about
    // 400,000 × 400,000 / 2 = 80 billion entries.
    for (int frame = 400'000; frame > 0; --frame) falling += fmt::format("{} move 10 10\n", frame);
    std::string rows = R"([{"id":0})";
    // From id 1 on, each row has a minimum of 9 above a maximum of 1, which makes 50,000 rows to
    // complain about. The closing bracket is added where the table is written.
    for (int id = 1; id <= 50'000; ++id) rows += fmt::format(R"(,{{"id":{},"min_damage":9,"max_damage":1}})", id);

    // Each function spoils one thing: a save, the preferences, an asset or the input script, which
    // it gets by reference.
    const std::pair<const char*, std::function<void(std::string & input)>> attacks[] = {
        {"a save that claims 64 GB",
         [&](std::string&) { std::filesystem::resize_file(saveNamed("GameManager"), std::uintmax_t{64} << 30); }},
        {"preferences that claim 64 GB",
         [&](std::string&) {
             // The added length reads as zeros, and a file system with sparse files spends no disk
             // space on them.
             std::filesystem::resize_file(options.dataDir / "preferences.json", std::uintmax_t{64} << 30);
         }},
        {"a table of 50,000 faulty rows",
         [&](std::string&) { WriteAsset("text/statics/EnemyUnitData_1.json", rows + "]"); }},
        {"a template of a billion nodes", [&](std::string&) { WriteAsset("Boot/Title.yaml", AliasLaughs(9)); }},
        {"a template nested a million deep",
         [&](std::string&) { WriteAsset("Boot/Title.yaml", "a: " + std::string(1'000'000, '[')); }},
        {"a model whose buffer is empty",
         [&](std::string&) {
             WriteAsset("Models/Creatures/PlayerTier1.glb",
                        WithGlbJson(model, R"("byteLength":199056)", R"("byteLength":0)"));
         }},
        {"a picture of a hundred million pixels a side",
         [&](std::string&) {
             WriteAsset(
                 "Boot/Mascot.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e8" height="1e8"><rect width="9" height="9"/></svg>)");
         }},
        {"a sound that claims 4 GB of samples",
         [&](std::string&) {
             WriteAsset("BGM/Stage_1.wav", swollenSound);
             // 5 GB is more than the header and the claimed samples together, so comparing the
             // claim with the file's size does not give this file away.
             std::filesystem::resize_file(options.assetDirs[0] / "BGM/Stage_1.wav", std::uintmax_t{5} << 30);
         }},
        {"an input script in falling order", [&](std::string& input) { input = falling; }},
    };
    for (const auto& [attack, prepare] : attacks) {
        SCOPED_TRACE(attack);
        WriteDataFolder(options.dataDir, saves);
        std::filesystem::remove_all(options.assetDirs[0]);
        std::string input = Program::RandomInput(chance, FRAMES, FRAMES / 3);
        // Has to follow the restoring of both folders and the making of the input, which would
        // otherwise undo it.
        prepare(input);

        Program program(options, input, FRAMES);
        const std::optional<int> status = program.WaitFor(10s);
        const std::string log = program.Log();
        ASSERT_TRUE(status.has_value()) << "It did not end within 10 s.\n" << log.substr(0, 2000);
        // By the shell's convention a process ended by signal n reports 128 + n, so an abort,
        // signal 6, would show as 134.
        EXPECT_LT(*status, 128) << log;
        EXPECT_EQ(log.find("bad_alloc"), std::string::npos) << log.substr(0, 2000);
        int rowFaults = 0;
        std::string line;
        for (std::istringstream lines(log); std::getline(lines, line);) {
            EXPECT_LE(line.size(), LONGEST_LINE) << line.substr(0, 200);
            // The comparison adds 0 or 1, so this counts lines and not mentions. It stays 0 in the
            // cases that leave the table alone.
            rowFaults += line.find("min_damage가 max_damage보다") != std::string::npos;
        }
        // The first few faulty rows in full, and a count of the rest.
        EXPECT_LE(rowFaults, 6);
    }
}

}  // namespace
}  // namespace Testing
