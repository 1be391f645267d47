#include <AlgoMeshTestTools.hxx>
#include <Velto/tests/common/VeltoMeshDeviation.hxx>
#include <VeltoTest.hxx>
#include <VeltoTestShapes.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

// Real parts against the kernel's mesher at the same absolute deflection.
TEST (AlgoMesh_MesherFilesTest, RealPartsAgainstKernelMesher)
{
    // The larger files (Bottom, linkrods, the PQFP package) are measured by
    // the benchmark: meshing them twice and projecting takes too long here.
    for (const char* aName : { "brep/face1.brep", "brep/wedge_ok.brep", "brep/Ball.brep", "brep/bottle.brep", "step/screw.step" }) {
        SCOPED_TRACE (aName);
        const TopoDS_Shape aShape = VeltoTest::ReadKernelShape (aName);
        ASSERT_FALSE (aShape.IsNull());
        Bnd_Box aBox;
        BRepBndLib::Add (aShape, aBox);
        double aX0, aY0, aZ0, aX1, aY1, aZ1;
        aBox.Get (aX0, aY0, aZ0, aX1, aY1, aZ1);
        const double aDefl = 0.004 * std::max ({ aX1 - aX0, aY1 - aY0, aZ1 - aZ0 });
        const double anAngle = 0.5;

        const TopoDS_Shape aPeer = VeltoTest::ReadKernelShape (aName);
        BRepMesh_IncrementalMesh (aPeer, aDefl, false, anAngle, true);
        const int aPeerTriangles = AlgoMeshTestTools::TriangleCount (aPeer);
        const int aPeerFaces     = AlgoMeshTestTools::TriangulatedFaces (aPeer);

        AlgoMeshTestTools::Mesh (aShape, aDefl, anAngle);
        const AlgoMeshTestTools::Report aReport = AlgoMeshTestTools::Check (aShape, 20);
        EXPECT_GE (aReport.MeshedFaces, aPeerFaces);
        // Every side and centroid, the narrow bands along the boundaries of
        // general faces included.
        EXPECT_LE (VeltoTest::LargestMeshDeviation (aShape), aDefl * (1. + 1e-6));
        EXPECT_EQ (aReport.EdgeMismatches, 0);
        // A few slivers on B-spline faces still turn against the surface.
        EXPECT_LE (aReport.Inverted, aReport.Triangles / 200);
        EXPECT_EQ (aReport.ZeroArea, 0);
        // The kernel cuts curved faces finer than the deflection asks (the
        // screw: 564 triangles, where 228 stay within the deflection).
        EXPECT_GE (aReport.Triangles, aPeerTriangles / 3);
        EXPECT_LE (aReport.Triangles, aPeerTriangles * 2);
    }
}

// Faces whose band slivers lay turned against the surface: they turn the
// right way in the parameter plane, but their boundary nodes sit on the
// edges' curves and vertices, off the surface by more than the slivers are
// high, or their corners span a tight bend. Each face is meshed alone, as
// the kit meshes it by default (0.004 of its largest side, 20 degrees).
TEST (AlgoMesh_MesherFilesTest, NoTriangleTurnedAgainstTheSurface)
{
    const struct
    {
        const char* File;
        int         Face; //!< index in the file's map of faces
        const char* What;
    } THE_CASES[] = {
        { "brep/Bottom.brep", 117, "B-spline with a pole along one side" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (std::string (aCase.File) + " face " + std::to_string (aCase.Face) + ", " + aCase.What);
        const TopoDS_Shape aShape = VeltoTest::ReadKernelShape (aCase.File);
        ASSERT_FALSE (aShape.IsNull());
        TopTools_IndexedMapOfShape aFaces;
        TopExp::MapShapes (aShape, TopAbs_FACE, aFaces);
        ASSERT_GE (aFaces.Extent(), aCase.Face);
        const TopoDS_Shape aFace = BRepBuilderAPI_Copy (aFaces (aCase.Face), true, false).Shape();
        BRepTools::Clean (aFace);
        Bnd_Box aBox;
        BRepBndLib::Add (aFace, aBox);
        double aX0, aY0, aZ0, aX1, aY1, aZ1;
        aBox.Get (aX0, aY0, aZ0, aX1, aY1, aZ1);
        const double aDefl = 0.004 * std::max ({ aX1 - aX0, aY1 - aY0, aZ1 - aZ0 });
        ASSERT_TRUE (AlgoMeshTestTools::Mesh (aFace, aDefl, 20. * M_PI / 180.));
        const AlgoMeshTestTools::Report aReport = AlgoMeshTestTools::Check (aFace, 1 << 20);
        EXPECT_EQ (aReport.MeshedFaces, 1);
        EXPECT_EQ (aReport.Inverted, 0);
        EXPECT_EQ (aReport.ZeroArea, 0);
        EXPECT_LE (VeltoTest::LargestMeshDeviation (aFace), aDefl * (1. + 1e-6));
    }
}

// Two fillets of trj8_b1-ec-214.stp (Open-Cascade-SAS/OCCT data/step, LGPL
// 2.1 with the OCCT exception), as the kit's STEP reader makes them: tubes
// of 1.5 mm radius along arcs of some 120 and 500 mm. At the deflection the
// whole part is meshed with (0.004 of its 297 mm, 20 degrees) the chords
// may run 30 mm along them: the boundary chords bowed a good part of a
// millimetre under the tube, and the triangles between them and the cells
// stood steeply across it, one face's mesh 38 % larger than the face. Each
// face's mesh now keeps within a few hundredths of its area.
TEST (AlgoMesh_MesherFilesTest, FilletsAlongLongArcsKeepTheirArea)
{
    const char*       aTests = std::getenv ("VELTO_TESTS_DIR");
    const std::string aPath  = std::string (aTests && *aTests ? aTests : "Velto/tests") + "/data/AlgoMesh/trj8_fillets.brep";
    TopoDS_Shape      aShape;
    BRep_Builder      aBuilder;
    ASSERT_TRUE (BRepTools::Read (aShape, aPath.c_str(), aBuilder));
    ASSERT_TRUE (AlgoMeshTestTools::Mesh (aShape, 1.18835, 20. * M_PI / 180.));
    int aNbFaces = 0;
    for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next(), ++aNbFaces) {
        SCOPED_TRACE (aNbFaces);
        const TopoDS_Face&                      aFace = TopoDS::Face (anExp.Current());
        TopLoc_Location                         aLoc;
        const opencascade::handle<Poly_Triangulation> aTri = BRep_Tool::Triangulation (aFace, aLoc);
        ASSERT_FALSE (aTri.IsNull());
        double aMeshArea = 0.;
        for (int t = 1; t <= aTri->NbTriangles(); ++t) {
            int n1, n2, n3;
            aTri->Triangle (t).Get (n1, n2, n3);
            const gp_Pnt aP1 = aTri->Node (n1);
            aMeshArea += 0.5 * gp_Vec (aP1, aTri->Node (n2)).Crossed (gp_Vec (aP1, aTri->Node (n3))).Magnitude();
        }
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (aFace, aProps, 1e-9);
        EXPECT_NEAR (aMeshArea, aProps.Mass(), 0.03 * aProps.Mass());
    }
    EXPECT_EQ (aNbFaces, 2);
}
