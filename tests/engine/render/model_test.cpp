/*
 * Builds models from short shape descriptions and checks the geometry that results: enclosed
 * volume, bounds, triangle counts, and the picture painted from it. `Read` provides a description
 * as content and loads it back as a model, so a malformed shape surfaces there as an exception.
 */
#include "engine/render/model.h"

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Models : public EngineTest {
protected:
    // `more` goes in ahead of the shapes and must bring its own trailing comma.
    Asset<Model> Read(const std::string& shapes, const std::string& more = "") {
        const std::string path = "test/model" + std::to_string(++count);
        Content::Provide(path, R"({"$type": "Model", )" + more + R"("shapes": [)" + shapes + "]}");
        return Content::Load<Model>(path);
    }

    /// Comes out right only when the surface is closed and every triangle faces outward.
    static float Volume(const Model& model) {
        float volume = 0;
        for (const Mesh& mesh : model.Meshes()) {
            const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position; };
            // Adds the signed volume of the tetrahedron between the origin and each triangle. On a
            // closed surface the origin's place cancels out, so shapes moved to [5, 6, 7] give the
            // same sum; a triangle facing inward would be subtracted.
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
                volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
        }
        return volume;
    }

    int count = 0;
};

TEST_F(Models, SolidsAreClosedAndFaceOutward) {
    // The cylinder has radius 2, height 3 and a hole of radius 1, so (4 - 1) * 3 * Pi = 9 * Pi.
    // The last unit box is mirrored in x and z and repeated three times: 4 * 3 = 12.
    const std::pair<const char*, float> cases[]{
        {R"("box": [2, 3, 4])", 24},
        {R"("box": [2, 2, 2], "bevel": 1, "bevelSteps": 12)", 4 * Pi / 3},
        {R"("box": [2, 3, 2], "taper": [0, 0], "lean": [1, 0])", 4},
        {R"("cylinder": [2, 3], "hole": 1, "axis": "-x")", 9 * Pi},
        {R"("cone": [1, 0, 3], "axis": "z")", Pi},
        {R"("sphere": 1, "scale": [1, -2, 1])", 8 * Pi / 3},
        {R"("capsule": [1, 4])", 10 * Pi / 3},
        {R"("torus": [2, 2])", 4 * Pi * Pi},
        {R"("outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2, "axis": "x")", 6},
        {R"("box": [1, 1, 1], "mirror": "xz", "repeat": [1, 3, 1], "step": [0, 2, 0])", 12},
    };
    for (const auto& [shape, volume] : cases) {
        SCOPED_TRACE(shape);
        EXPECT_NEAR(Volume(*Read(std::string(R"({"at": [5, 6, 7], "sides": 64, )") + shape + "}")), volume,
                    volume / 50);
    }
}

TEST_F(Models, ShapesStandTurnAndNestWhereTheyAreTold) {
    const Bounds bounds =
        Read(R"({"group": [{"box": [4, 1, 2], "on": [0, 1, 10]}], "rotation": [0, 90, 0]})")->LocalBounds();
    // The box stands on y = 1, so its middle is at 1.5. The quarter turn takes z = 10 to x = 10
    // and swaps width and depth.
    EXPECT_LT(Distance(bounds.center, Vec3(10, 1.5f, 0)), 1e-4f);
    EXPECT_LT(Distance(bounds.size, Vec3(2, 1, 4)), 1e-4f);
}

TEST_F(Models, AGroundedModelDropsUndersidesAndTheShadowsOfMarkings) {
    const auto model = Read(R"({"plane": [9, 9]}, {"box": [1, 1, 1], "on": [0, 0, 0]})", R"("grounded": true,)");
    // The plane gives 2 triangles, and the box 12 less the 2 of its underside.
    EXPECT_EQ(model->TriangleCount(), 2 + 10);
    EXPECT_EQ(model->Meshes().front().shadowIndexCount, 10 * 3);
}

TEST_F(Models, AMistakeInAShapeIsAContentError) {
    for (const char* shape : {R"({"at": [0, 0, 0]})", R"({"box": 1, "sphere": 1})", R"({"sphere": 1, "axis": "up"})",
                              R"({"box": 1, "mirror": "w"})", R"({"outline": [[0, 0], [1, 1]]})"}) {
        EXPECT_THROW(Read(shape), ContentError) << shape;
    }
}

TEST_F(Models, APictureShowsTheNearSideTheRightWayRoundWithoutGl) {
    ModelPicture picture;
    picture.view = Zero;
    picture.size = 20;
    picture.model = Read(R"({"glow": true, "group": [{"box": 1, "at": [1, 1, 0], "color": "#FF0000"},
        {"box": 1, "at": [1, 1, 5], "color": "#00FF00"}, {"box": 1, "color": "#0000FF"}]})");
    const Pixels pixels = picture.Paint();
    // The model spans -0.5 to 1.5 both ways on 20 pixels, so pixel 15 is at 1 and pixel 5 at 0.
    // Red at z = 0 hides green at z = 5.
    EXPECT_EQ(pixels.At(15, 15).Hex(), "FF0000");
    EXPECT_EQ(pixels.At(5, 5).Hex(), "0000FF");
    EXPECT_EQ(pixels.At(5, 15).a, 0);
}

}  // namespace
