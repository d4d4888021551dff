/*
 * Checks that a content tree packed ahead of time comes back whole, and only for the exact text it
 * was packed from. The first tests call the packer directly with edited, cut and altered bytes.
 * The later ones go through the resource files, where a packed tree lies beside the shipped scene:
 * a fitting one is read, an unfit one gives way to parsing with a warning, and one whose scene was
 * replaced at launch is ignored without a word.
 */
#include "engine/core/content_packer.h"
#include "engine/scene/resources.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using EFault = ContentPacker::EFault;

// Has an anchor with its alias, an empty text, a key without a value, a text of several lines and
// lists within lists, so that each has to survive packing.
constexpr std::string_view TEXT = R"(name: Camp
base: &base {hp: 3, tags: [a, "", b]}
children:
  - *base
  - {name: Fire, from: Props/Campfire, position: [0, 1.5, -2]}
  - empty:
  - |
    two
    lines
nested: {deeper: {deepest: [[1], [2, [3]]]}}
)";

/// Every node alike: kind, key, text, place and children.
void ExpectSame(const ContentNode& actual, const ContentNode& expected) {
    // A failed ASSERT leaves only this call, which is enough to keep a node of the wrong kind from
    // being read as a list or map below.
    ASSERT_EQ(actual.Kind(), expected.Kind()) << expected.Place();
    EXPECT_EQ(actual.Key(), expected.Key()) << expected.Place();
    EXPECT_EQ(actual.Place(), expected.Place());
    if (expected.IsScalar()) EXPECT_EQ(actual.AsText(), expected.AsText()) << expected.Place();
    if (!expected.IsList() && !expected.IsMap()) return;
    const auto& children = expected.IsList() ? expected.Items() : expected.Entries();
    const auto& actualChildren = actual.IsList() ? actual.Items() : actual.Entries();
    ASSERT_EQ(actualChildren.size(), children.size()) << expected.Place();
    for (std::size_t i = 0; i < children.size(); ++i) ExpectSame(actualChildren[i], children[i]);
}

TEST(ContentPackerTest, UnpacksTheSameTreeOnlyForTheTextItWasPackedFrom) {
    const ContentNode parsed = ContentNode::Parse(TEXT, "Camp.yaml");
    const std::string packed = ContentPacker::Pack(parsed, TEXT);
    ContentPacker::Unpacked unpacked = ContentPacker::Unpack(packed, TEXT, "Camp.yaml");
    ASSERT_EQ(unpacked.fault, EFault::None);
    ExpectSame(unpacked.root, parsed);
    EXPECT_EQ(unpacked.root["children"].Items()[0]["tags"].Items()[2].Place(), "Camp.yaml:2");

    std::string edited(TEXT);
    // The edit keeps the length, so a comparison of sizes alone would miss it.
    edited[edited.find("hp: 3") + 4] = '4';
    EXPECT_EQ(ContentPacker::Unpack(packed, edited, "Camp.yaml").fault, EFault::Stale);
}

TEST(ContentPackerTest, RefusesEveryCutAndAWrongKindOrCount) {
    const std::string packed = ContentPacker::Pack(ContentNode::Parse(TEXT, "Camp.yaml"), TEXT);
    // Starts at 0, so an empty input counts as damaged too.
    for (std::size_t size = 0; size < packed.size(); ++size) {
        EXPECT_EQ(ContentPacker::Unpack(packed.substr(0, size), TEXT, "Camp.yaml").fault, EFault::Damaged) << size;
    }
    EXPECT_EQ(ContentPacker::Unpack(packed + "x", TEXT, "Camp.yaml").fault, EFault::Damaged);

    // The root's kind follows the mark and the digest; then its line, its empty key and its count of entries.
    constexpr std::size_t ROOT = 8 + 16;
    std::string wrongKind = packed;
    wrongKind[ROOT] = 9;
    EXPECT_EQ(ContentPacker::Unpack(wrongKind, TEXT, "Camp.yaml").fault, EFault::Damaged);
    std::string vastCount = packed;
    // Kind, line and empty key take a byte each from 24 on, so the count is at 27. It now says
    // 127, where the root has 4 entries.
    vastCount[ROOT + 3] = '\x7f';
    EXPECT_EQ(ContentPacker::Unpack(vastCount, TEXT, "Camp.yaml").fault, EFault::Damaged);
    std::string otherMark = packed;
    ++otherMark[7];  // Another version of the form.
    EXPECT_EQ(ContentPacker::Unpack(otherMark, TEXT, "Camp.yaml").fault, EFault::Damaged);
}

using PackedContentTest = EngineFixture;

constexpr std::string_view SCENE = "Scenes/Play";
constexpr std::string_view SCENE_EXTENSIONS[] = {".scene.yaml"};
// The packed tree's path is the scene's full file name under "Nodes/", with ".nodes" added.
constexpr std::string_view SCENE_PACKED = "Nodes/Scenes/Play.scene.yaml.nodes";

TEST_F(PackedContentTest, AShippedFileIsReadFromItsTreeMadeAheadWhenThatFits) {
    const ResourceFile file = *Resources::Locate(SCENE, SCENE_EXTENSIONS);
    const std::string text = file.ReadBytes();
    ExpectSame(file.ReadContent(), ContentNode::Parse(text, "Scenes/Play.scene.yaml"));

    // A tree that fits the text but says otherwise shows which of the two was read.
    WriteAsset(SCENE_PACKED, ContentPacker::Pack(ContentNode::Parse("name: Packed", "-"), text));
    EXPECT_EQ(file.ReadContent()["name"].AsText(), "Packed");
    // The file's own name replaces the "-" that the tree was parsed under.
    EXPECT_EQ(file.ReadContent()["name"].Place(), "Scenes/Play.scene.yaml:1");
    EXPECT_EQ(CountLogLines("made ahead"), 0);
}

TEST_F(PackedContentTest, AStaleOrDamagedTreeIsPassedOverWithAWarning) {
    const ResourceFile file = *Resources::Locate(SCENE, SCENE_EXTENSIONS);
    const ContentNode parsed = ContentNode::Parse(file.ReadBytes(), "Scenes/Play.scene.yaml");
    // In turn: a whole tree made from another text, the 8 bytes of the mark with 5 bytes where a
    // digest of 16 belongs, and an empty file.
    const std::pair<std::string, std::string> CASES[] = {
        {ContentPacker::Pack(ContentNode::Parse("name: Packed", "-"), "name: Packed"), "is out of date"},
        {ContentPacker::Pack(ContentNode::Parse("name: Packed", "-"), "-").substr(0, 8) + "short", "is damaged"},
        {"", "is damaged"},
    };
    for (const auto& [packed, warning] : CASES) {
        WriteAsset(SCENE_PACKED, packed);
        const std::string line = "Scenes/Play.scene.yaml: its tree made ahead " + warning;
        // Two of the cases share one warning, so each must add a line to the count before it.
        const int before = CountLogLines(line);
        ExpectSame(file.ReadContent(), parsed);
        EXPECT_EQ(CountLogLines(line), before + 1) << warning;
    }
}

TEST_F(PackedContentTest, ATextGivenAtLaunchInPlaceOfAShippedOneIsParsedQuietly) {
    const std::string text = Resources::Locate(SCENE, SCENE_EXTENSIONS)->ReadBytes();
    // The tree fits the shipped text, which is why that text is read before the given one is
    // written over its path. Checked against the given text it would be stale and raise the
    // warning that must not appear.
    WriteAsset(SCENE_PACKED, ContentPacker::Pack(ContentNode::Parse(text, "-"), text));
    WriteAsset("Scenes/Play.scene.yaml", "name: Given");
    const ResourceFile given = *Resources::Locate(SCENE, SCENE_EXTENSIONS);
    EXPECT_TRUE(given.isGivenAtLaunch);
    EXPECT_EQ(given.ReadContent()["name"].AsText(), "Given");
    EXPECT_EQ(CountLogLines("made ahead"), 0);
}

}  // namespace
}  // namespace Testing
