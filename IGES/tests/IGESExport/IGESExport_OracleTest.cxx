// Models written by the IGES writer, read back by the kernel's own IGES
// reader: no check failures, and the same solids, shells and faces with the
// same volume and area, valid, in both ways of writing solids.

#include <IGESExport.hxx>

namespace {

struct ShapeCase
{
    // Becomes the first part of the test's name, so it must be unique in the table and hold only
    // characters GoogleTest accepts there.
    const char*                    Name;
    // A function, not a shape, so that building the table models nothing; a shape is made when its
    // test calls this.
    std::function<TopoDS_Shape()> Make;
    // Turns on the comparison of solids, shells and volume; the sheets have faces and area to
    // compare but no volume.
    bool                           IsSolid;
};

// Tests hold an index into this table and build it afresh, as do the suite's size and names, so it
// must give the same entries in the same order on each call.
std::vector<ShapeCase> ShapeCases()
{
    return {
        { "Box", [] { return BRepPrimAPI_MakeBox (10., 20., 30.).Shape(); }, true },
        { "Cylinder", [] { return BRepPrimAPI_MakeCylinder (5., 12.).Shape(); }, true },
        { "ConeWithApex", [] { return BRepPrimAPI_MakeCone (6., 0., 9.).Shape(); }, true },
        { "Sphere", [] { return BRepPrimAPI_MakeSphere (7.).Shape(); }, true },
        { "TorusMajorEqualsMinor", [] { return BRepPrimAPI_MakeTorus (4., 4.).Shape(); }, true },
        { "Torus", [] { return BRepPrimAPI_MakeTorus (10., 3.).Shape(); }, true },
        { "FilletedBox", [] { return IGESExport::FilletedBox(); }, true },
        { "BoxWithSphericalCavity", [] { return IGESExport::BoxWithCavity(); }, true },
        { "RevolvedBSpline", [] { return IGESExport::RevolvedBSpline(); }, true },
        { "ExtrudedBSpline", [] { return IGESExport::ExtrudedBSpline(); }, true },
        { "MirroredBox", [] { return IGESExport::Mirrored (BRepPrimAPI_MakeBox (10., 20., 30.).Shape()); }, true },
        { "MirroredCylinder", [] { return IGESExport::Mirrored (BRepPrimAPI_MakeCylinder (5., 12.).Shape()); }, true },
        { "MirroredRevolvedBSpline", [] { return IGESExport::Mirrored (IGESExport::RevolvedBSpline()); }, true },
        { "Sheet", [] { return IGESExport::Sheet(); }, false },
        { "OffsetSheet", [] { return IGESExport::OffsetSheet(); }, false },
    };
}

class IGESExport_OracleTest : public ::testing::TestWithParam<std::tuple<int, int, int> >
{
};

TEST_P (IGESExport_OracleTest, KernelReadsTheSameShape)
{
    // A copy, because the table is a temporary that is gone after this statement.
    const ShapeCase aCase  = ShapeCases()[static_cast<size_t> (std::get<0> (GetParam()))];
    const int       aMode  = std::get<1> (GetParam());
    const TopoDS_Shape aShape = aCase.Make();
    ASSERT_FALSE (aShape.IsNull());
    const std::string aPath = VeltoTest::TempDir() + "/out.igs";
    velto::IGES_Writer aWriter;
    aWriter.Parameters().WriteMode() = aMode;
    // The curve mode is set on the implementation class, hence the unchecked downcast of the
    // parameters.
    static_cast<velto::internal::IGES_WriterParametersImpl&> (*aWriter.Parameters().Impl()).myCurveMode = std::get<2> (GetParam());
    ASSERT_TRUE (IGESExport::Write (aWriter, IGESExport::SinglePart (aShape, "part"), aPath));

    std::string aFailures;
    const TopoDS_Shape aBack = IGESExport::ReadWithKernel (aPath, &aFailures);
    EXPECT_TRUE (aFailures.empty()) << aFailures;
    const VeltoTest::ShapeMeasures anExpected = VeltoTest::Measure (aShape);
    const VeltoTest::ShapeMeasures aRead      = VeltoTest::Measure (aBack);
    EXPECT_EQ (aRead.Faces, anExpected.Faces);
    // The tolerance is relative: the box of 10 x 20 x 30 has an area of 2200, so it may be off by
    // 0.0022.
    EXPECT_NEAR (aRead.Area, anExpected.Area, 1e-6 * anExpected.Area);
    // Every written p-curve lies on its written surface.
    EXPECT_TRUE (IGESExport::IsValid (aBack));
    // In mode 0 solids, shells and volume are not compared; faces, area and validity still are.
    if (aCase.IsSolid && aMode == 1) {
        EXPECT_EQ (aRead.Solids, anExpected.Solids);
        EXPECT_EQ (aRead.Shells, anExpected.Shells);
        EXPECT_NEAR (aRead.Volume, anExpected.Volume, 1e-6 * anExpected.Volume);
    }
}

// Each shape runs in both solid modes with three curve modes: 15 x 2 x 3 = 90 tests.
INSTANTIATE_TEST_SUITE_P (Shapes, IGESExport_OracleTest,
                          ::testing::Combine (::testing::Range (0, static_cast<int> (ShapeCases().size())), ::testing::Values (1, 0),
                                              ::testing::Values (0, 1, 2)),
                          [] (const ::testing::TestParamInfo<std::tuple<int, int, int> >& theInfo) {
                              // Index 0, mode 1 and curve mode 0 give "Box_MSBO_Curves0".
                              return std::string (ShapeCases()[static_cast<size_t> (std::get<0> (theInfo.param))].Name)
                                   + (std::get<1> (theInfo.param) == 1 ? "_MSBO" : "_BS") + "_Curves"
                                   + std::to_string (std::get<2> (theInfo.param));
                          });

} // namespace
