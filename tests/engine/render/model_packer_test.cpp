/*
 * Holds the packed form of a model against the model read straight from its GLB. PackedFrom reads
 * a GLB with its pictures and packs it under the digest of whatever bytes the caller names, so a
 * form can be made to fit a file or to miss it, and ExpectSame compares an unpacked model with a
 * live one. The plain tests call the packer directly, with shipped models, with cut or altered
 * bytes and with models whose numbers point outside their data. The fixture tests write both forms
 * as assets and tell by a bone's name which of them Resources::Load used.
 */
#include "engine/render/model_packer.h"

#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture_files.h"
#include "engine/render/sample_model.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

using EFault = ModelPacker::EFault;

// Views the text's own storage without copying it, so the span is good only while that text lives.
// A temporary string serves only within the expression that makes it.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Compares bits, not values: 0.0 and -0.0 differ here, and a NaN equals the same NaN. Padding
// inside T would be compared too.
template <class T>
bool SameBytes(const std::vector<T>& actual, const std::vector<T>& expected) {
    // An empty vector may give a null data(), which memcmp must not be handed even for zero bytes.
    return actual.size() == expected.size() &&
           (actual.empty() || std::memcmp(actual.data(), expected.data(), actual.size() * sizeof(T)) == 0);
}

/// Every part that drawing, posing or animating reads, alike to the bit; pictures by size, options and, if asked,
/// every pixel.
void ExpectSame(const Model& actual, const Model& expected, const std::string& name, bool comparePixels) {
    // The loops index both models by the expected counts, so each count is asserted first. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(actual.meshes.size(), expected.meshes.size()) << name;
    for (std::size_t at = 0; at < expected.meshes.size(); ++at) {
        const Mesh& mesh = actual.meshes[at];
        const Mesh& live = expected.meshes[at];
        EXPECT_TRUE(SameBytes(mesh.vertices, live.vertices)) << name << " mesh " << at;
        EXPECT_TRUE(SameBytes(mesh.skin, live.skin)) << name << " mesh " << at;
        EXPECT_EQ(mesh.indices, live.indices) << name << " mesh " << at;
        EXPECT_EQ(mesh.materialName, live.materialName) << name;
        EXPECT_EQ(mesh.isFlat, live.isFlat) << name;
        // Both have a texture or neither has, so after the check below both pointers can be
        // followed.
        ASSERT_EQ(!mesh.texture, !live.texture) << name;
        if (!live.texture) continue;
        EXPECT_EQ(mesh.texture->Width(), live.texture->Width()) << name;
        EXPECT_EQ(mesh.texture->Height(), live.texture->Height()) << name;
        EXPECT_EQ(mesh.texture->Options().mipLevels, live.texture->Options().mipLevels) << name;
        EXPECT_EQ(mesh.texture->Options().repeat, live.texture->Options().repeat) << name;
        if (comparePixels)
            EXPECT_TRUE(std::ranges::equal(mesh.texture->Paint().Pixels(), live.texture->Paint().Pixels())) << name;
        // Meshes that shared a picture still share one texture.
        for (std::size_t other = 0; other < at; ++other) {
            // The two models own different textures, so what is compared is the pattern of
            // sharing: if meshes 0 and 2 share in one model they must in the other, and textures
            // that were distinct must stay distinct. Looking only at earlier meshes takes each
            // pair once.
            EXPECT_EQ(actual.meshes[other].texture == mesh.texture, expected.meshes[other].texture == live.texture);
        }
    }
    ASSERT_EQ(actual.skeleton.bones.size(), expected.skeleton.bones.size()) << name;
    for (std::size_t bone = 0; bone < expected.skeleton.bones.size(); ++bone) {
        const Bone& packed = actual.skeleton.bones[bone];
        const Bone& live = expected.skeleton.bones[bone];
        EXPECT_EQ(packed.name, live.name) << name;
        EXPECT_EQ(packed.parent, live.parent) << name;
        // Raw memory again, so even the sign of a zero counts, while inverseBind below goes by its
        // own equality.
        EXPECT_EQ(std::memcmp(&packed.rest, &live.rest, sizeof live.rest), 0) << name << " bone " << live.name;
        EXPECT_EQ(packed.inverseBind, live.inverseBind) << name << " bone " << live.name;
    }
    ASSERT_EQ(actual.clips.size(), expected.clips.size()) << name;
    for (std::size_t clip = 0; clip < expected.clips.size(); ++clip) {
        const ModelClip& packed = actual.clips[clip];
        const ModelClip& live = expected.clips[clip];
        EXPECT_EQ(packed.name, live.name) << name;
        EXPECT_EQ(packed.length, live.length) << name;
        ASSERT_EQ(packed.channels.size(), live.channels.size()) << name;
        for (std::size_t channel = 0; channel < live.channels.size(); ++channel) {
            const ModelClip::Channel& a = packed.channels[channel];
            const ModelClip::Channel& b = live.channels[channel];
            EXPECT_TRUE(a.bone == b.bone && a.property == b.property && a.stepped == b.stepped && a.times == b.times &&
                        SameBytes(a.values, b.values))
                << name << " clip " << live.name << " channel " << channel;
        }
    }
    EXPECT_EQ(actual.bounds.min, expected.bounds.min) << name;
    EXPECT_EQ(actual.bounds.max, expected.bounds.max) << name;
}

// Content and digest come from separate arguments. With the same text for both, the form fits its
// file; with two texts it holds the model of the first, yet passes as the packed form of the
// second.
std::string PackedFrom(const std::string& glb, const std::string& digestOf) {
    std::vector<ModelPicture> pictures;
    const Model model = Model::FromGlb(BytesOf(glb), pictures);
    return ModelPacker::Pack(model, pictures, BytesOf(digestOf));
}

TEST(ModelPackerTest, EveryShippedModelUnpacksAsItsFileReads) {
    namespace fs = std::filesystem;
    // On Linux this link leads to the running program, so the folder is found whatever the working
    // directory is.
    const fs::path baked = fs::read_symlink("/proc/self/exe").parent_path() / "baked";
    int models = 0;
    int withPictures = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(baked / "Models")) {
        if (entry.path().extension() != ".glb") continue;
        const std::string name = entry.path().lexically_relative(baked).generic_string();
        const std::optional<std::string> glb = Files::Read(entry.path());
        // concat adds to the whole name instead of replacing its extension, so Models/A.glb is
        // looked up as Models/A.glb plus EXTENSION under FOLDER.
        const std::optional<std::string> packed =
            Files::Read((baked / ModelPacker::FOLDER / name).concat(ModelPacker::EXTENSION));
        ASSERT_TRUE(glb && packed) << name;
        ModelPacker::Unpacked unpacked = ModelPacker::Unpack(*packed, BytesOf(*glb));
        ASSERT_EQ(unpacked.fault, EFault::None) << name;
        const Model live = Model::FromGlb(BytesOf(*glb));
        const bool hasPicture = std::ranges::any_of(live.meshes, [](const Mesh& mesh) { return !!mesh.texture; });
        ExpectSame(*unpacked.model, live, name, true);
        withPictures += hasPicture;
        ++models;
    }
    // Without these lower bounds, a folder with no models, or none with pictures, would pass with
    // nothing compared.
    EXPECT_GT(models, 100);
    EXPECT_GT(withPictures, 10);
}

TEST(ModelPackerTest, RefusesEveryCutAndAnyOtherFileOrLayout) {
    const std::string glb = Testing::FlagGlb();
    const std::string packed = PackedFrom(glb, glb);
    ModelPacker::Unpacked whole = ModelPacker::Unpack(packed, BytesOf(glb));
    ASSERT_EQ(whole.fault, EFault::None);
    ExpectSame(*whole.model, Model::FromGlb(BytesOf(glb)), "Flag", false);

    // Runs from the empty prefix to the one that lacks a single byte.
    for (std::size_t size = 0; size < packed.size(); ++size) {
        const ModelPacker::Unpacked cut = ModelPacker::Unpack(std::string_view(packed).substr(0, size), BytesOf(glb));
        EXPECT_EQ(cut.fault, EFault::Damaged) << size;
        EXPECT_FALSE(cut.model) << size;
    }
    EXPECT_EQ(ModelPacker::Unpack(packed + "x", BytesOf(glb)).fault, EFault::Damaged);
    // A bit turned anywhere after the head, where a count may still fit and a vertex would move unseen: refused, or
    // one that the unpacking never reads and the model is the same.
    constexpr std::size_t HEAD = 8 + 16 + 5 * 4;  // The mark, the file's digest and the records' sizes.
    // Starts after the head because a change there can read as Stale instead, as the record size
    // further down shows.
    for (std::size_t at = HEAD; at < packed.size(); ++at) {
        std::string turned = packed;
        turned[at] = static_cast<char>(turned[at] ^ 0x10);
        const ModelPacker::Unpacked read = ModelPacker::Unpack(turned, BytesOf(glb));
        if (read.fault == EFault::None)
            ExpectSame(*read.model, *whole.model, "Flag, byte " + std::to_string(at), false);
        else
            EXPECT_EQ(read.fault, EFault::Damaged) << at;
    }
    // One added space gives the GLB another digest, while the packed form itself is whole.
    EXPECT_EQ(ModelPacker::Unpack(packed, BytesOf(glb + " ")).fault, EFault::Stale);

    constexpr std::size_t SIZES = 8 + 16;  // The mark and the digest.
    std::string otherVertex = packed;
    // Changes the first of the record sizes, at offset 24. A form laid out for other records
    // counts as Stale, not Damaged.
    otherVertex[SIZES] = static_cast<char>(otherVertex[SIZES] + 4);
    EXPECT_EQ(ModelPacker::Unpack(otherVertex, BytesOf(glb)).fault, EFault::Stale);
    std::string otherMark = packed;
    otherMark[7] = '\x01';
    EXPECT_EQ(ModelPacker::Unpack(otherMark, BytesOf(glb)).fault, EFault::Damaged);
}

// The models are altered before packing, so each form is whole as bytes and fits its file. Only
// the checks on what its numbers refer to can refuse it.
TEST(ModelPackerTest, RefusesAnIndexOrBoneOutsideWhatIsThere) {
    const std::string glb = Testing::FlagGlb();
    std::vector<ModelPicture> pictures;
    const Model model = Model::FromGlb(BytesOf(glb), pictures);
    // Each change is made to a fresh copy, so no case carries the harm of the one before.
    const auto damaged = [&](auto change) {
        Model copy = model;
        change(copy);
        return ModelPacker::Unpack(ModelPacker::Pack(copy, pictures, BytesOf(glb)), BytesOf(glb)).fault;
    };
    // The control: an unchanged copy passes, so the refusals below come from the changes alone.
    EXPECT_EQ(damaged([](Model&) {}), EFault::None);
    // An index equal to the vertex count is the first one outside: with four vertices, 3 is the
    // last that fits and 4 is refused.
    EXPECT_EQ(
        damaged([](Model& m) { m.meshes[0].indices[0] = static_cast<std::uint32_t>(m.meshes[0].vertices.size()); }),
        EFault::Damaged);
    // One index fewer leaves a count that is no multiple of three, and so an incomplete triangle.
    EXPECT_EQ(damaged([](Model& m) { m.meshes[0].indices.pop_back(); }), EFault::Damaged);
    EXPECT_EQ(damaged([](Model& m) { m.meshes[0].skin[0].bones[1] = 99; }), EFault::Damaged);
    // A bone's parent has to stand before it in the list, which bone 1 does not for bone 0.
    EXPECT_EQ(damaged([](Model& m) { m.skeleton.bones[0].parent = 1; }), EFault::Damaged);
    EXPECT_EQ(damaged([](Model& m) { m.clips[0].channels[0].bone = 99; }), EFault::Damaged);

    // A picture's levels are counted from its options, which a texture takes as they come.
    const auto withLevels = [&](int mipLevels) {
        Model copy = model;
        const std::vector<std::uint8_t> png = Bitmap(2, 2).ToPng();
        const ModelPicture picture{png, {.mipLevels = mipLevels}, TextureFromPng(png, {.mipLevels = mipLevels})};
        // The mesh gets the very texture that the picture handed to Pack holds.
        copy.meshes[0].texture = picture.texture;
        return ModelPacker::Unpack(ModelPacker::Pack(copy, {&picture, 1}, BytesOf(glb)), BytesOf(glb)).fault;
    };
    // A 2 by 2 picture has exactly two levels, 2 by 2 and 1 by 1.
    EXPECT_EQ(withLevels(2), EFault::None);
    EXPECT_EQ(withLevels(-1), EFault::Damaged);
    EXPECT_EQ(withLevels(std::numeric_limits<int>::max()), EFault::Damaged);
}

using PackedModelTest = Testing::EngineFixture;

constexpr std::string_view PACKED = "Packed/Flag.glb.model";

TEST_F(PackedModelTest, AModelIsReadFromItsPackedFormWhenThatFits) {
    const std::string glb = Testing::FlagGlb();
    WriteAsset("Flag.glb", glb);
    // A packed form that fits the file but says otherwise shows which of the two was read.
    WriteAsset(PACKED, PackedFrom(Testing::FlagGlb(R"("name":"Tip")", R"("name":"Top")"), glb));
    const Asset<Model> model = Resources::Load<Model>("Flag");
    ASSERT_TRUE(model);
    // Find gives an index, so 0 is a bone that was found. "Top" stands only in the packed form;
    // the GLB says "Tip".
    EXPECT_GE(model->skeleton.Find("Top"), 0);
    EXPECT_EQ(CountLogLines("packed form"), 0);
}

TEST_F(PackedModelTest, AStaleOrDamagedFormIsPassedOverWithAWarningAndTheFileRead) {
    const std::string glb = Testing::FlagGlb();
    const std::string other = Testing::FlagGlb(R"("name":"Tip")", R"("name":"Top")");
    // The first form is sound but carries the digest of another GLB, so it is stale; the others
    // cannot be unpacked at all.
    const std::pair<std::string, std::string> CASES[] = {
        {PackedFrom(other, other), "is out of date"},
        {std::string("TWMODEL\x01") + "short", "is damaged"},
        {"", "is damaged"},
    };
    int round = 0;
    for (const auto& [packed, warning] : CASES) {
        // Each under a path of its own: a model is read once.
        const std::string name = "Flag" + std::to_string(++round);
        WriteAsset(name + ".glb", glb);
        WriteAsset("Packed/" + name + ".glb.model", packed);
        const Asset<Model> model = Resources::Load<Model>(name);
        ASSERT_TRUE(model) << warning;
        // The stale form holds "Top", so finding "Tip" proves that the GLB was read in its place.
        EXPECT_GE(model->skeleton.Find("Tip"), 0) << warning;
        // A file written here is one given at launch, whose stale form is expected and passed over quietly.
        EXPECT_EQ(CountLogLines(name + ".glb: its packed form " + warning), warning == "is damaged" ? 1 : 0);
    }
}

}  // namespace
}  // namespace Engine
