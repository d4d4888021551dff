/*
 * Checks what loading a GLB gives: the converted model and its clips, one log line and no model
 * for a malformed file, and no reading at all until a renderer's model is asked for.
 * Testing::FlagGlb supplies a small valid file, and pairs of text passed to it replace pieces of
 * its JSON, so a case can break one thing and leave the rest sound.
 */
#include "engine/render/model.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sample_model.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

using ModelTest = Testing::EngineFixture;

TEST_F(ModelTest, IsMirroredIntoLeftHandedSpaceWithItsClips) {
    WriteAsset("Flag.glb", Testing::FlagGlb());
    const Asset<Model> model = Resources::Load<Model>("Flag");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->bounds.max, Vector3(2, 2, 0));
    const int tip = model->skeleton.Find("Tip");
    // The root has the lower index; the packed form likewise refuses a bone whose parent comes
    // after it.
    EXPECT_LT(model->skeleton.Find("Root"), tip);

    const ModelClip* wave = model->FindClip("Wave");
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->length, 1.0f);
    // Times outside the clip are held to its ends: -1 gives the start and 9 the same pose as 1.
    // Halfway, at 0.5, the tip stands at x = 1, turned by 45 degrees.
    for (const auto [time, progress] : {std::pair(-1.0f, 0.0f), {0.5f, 0.5f}, {1.0f, 1.0f}, {9.0f, 1.0f}}) {
        // A fresh rest pose each time, so nothing sampled at an earlier time can pass for this
        // one's result.
        Pose pose = model->skeleton.RestPose();
        wave->Sample(time, pose);
        EXPECT_FLOAT_EQ(pose[tip].position.x, 2 * progress) << time;
        EXPECT_NEAR(Math::EulerAngles(pose[tip].rotation).y, 90 * progress, 0.01) << time;
    }
}

TEST_F(ModelTest, AMalformedFileGivesOneLineThatNamesIt) {
    // Each entry is a file name and its bytes. In "FarAway" the translation of 3e38 is still a
    // finite float, whose limit is about 3.4e38, but leaves hardly any room for sums.
    const std::pair<std::string, std::string> files[] = {
        {"NotGltf", "hello"},
        {"Cut", Testing::FlagGlb().substr(0, 300)},
        {"PastItsBuffer", Testing::FlagGlb(R"("count":4)", R"("count":40)")},
        {"TooFewVertices", Testing::FlagGlb(R"("count":4)", R"("count":3)")},
        {"NoSuchJoint", Testing::FlagGlb(R"("joints":[1,0])", R"("joints":[1])")},
        {"NoSuchNode", Testing::FlagGlb(R"("node":0)", R"("node":7)")},
        {"Cycle", Testing::FlagGlb(R"("name":"Tip")", R"("children":[1])")},
        {"EmptyBuffer", Testing::FlagGlb(R"("buffers":[{"byteLength":)", R"("buffers":[{"byteLength":0,"x":)")},
        {"NamesAnotherFile", Testing::FlagGlb(R"("buffers":[{)", R"("buffers":[{"uri":"/etc/passwd",)")},
        {"FarAway", Testing::FlagGlb(R"({"mesh":0,"skin":0})", R"({"mesh":0,"translation":[0,3e38,0]})")},
        {"PicturePastItsBuffer",
         Testing::FlagGlb(
             {{R"("indices":4)", R"("indices":4,"material":0)"},
              {R"("accessors")", R"("materials":[{"pbrMetallicRoughness":{"baseColorTexture":{"index":0}}}],)"
                                 R"("textures":[{"source":0}],"images":[{"bufferView":1}],"accessors")"},
              {R"(}],"buffers")", R"(},{"buffer":0,"byteOffset":99999999,"byteLength":8}],"buffers")"}})},
    };
    for (const auto& [name, bytes] : files) {
        WriteAsset(name + ".glb", bytes);
        ExpectError(name + ".glb");
        EXPECT_FALSE(Resources::Load<Model>(name)) << name;
        EXPECT_EQ(CountLogLines(name + ".glb"), 1) << name;
        // In the words of this program, not of the library that it is written in.
        EXPECT_EQ(CountLogLines("::"), 0) << name;
    }
}

TEST_F(ModelTest, ARendererReadsItsFileOnlyWhenTheModelIsNeeded) {
    WriteAsset("Broken.glb", "hello");
    auto& renderer = Spawn<MeshRenderer>("components: {MeshRenderer: {model: Broken, static: true}}");
    Step(2);
    // Reading the file would log a line with its name, so a count of zero shows that two steps
    // left it alone.
    EXPECT_EQ(CountLogLines("Broken.glb"), 0);

    ExpectError("Broken.glb");
    // Asking for the model is what reads the file, so the error is expected only from here on.
    EXPECT_FALSE(renderer.GetModel());
}

}  // namespace
}  // namespace Engine
