// What the writer does with bodies and models it cannot write as they
// are: every body kept, solids the kernel can read, failures reported.

#include <IGESExport.hxx>

#include <Base_RWInfo.hxx>
#include <Base_Writer_Private.hxx>
#include <IGES_Writer_Private.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BRepClass3d.hxx>
#include <Geom2d_Curve.hxx>
#include <TopoDS_Solid.hxx>

#include <fstream>

namespace {

//! A part of several bodies of the given shapes.
velto::ModelData_Part PartOf (const std::vector<TopoDS_Shape>& theShapes)
{
    velto::ModelData_BRepRepresentation aRepresentation (velto::ModelData_BaseObject::initialized {});
    for (const TopoDS_Shape& aShape : theShapes) {
        aRepresentation.Add (aShape);
    }
    return velto::ModelData_Part (aRepresentation, velto::Base_UTF16String ("bodies"));
}

uint64_t Warnings (const velto::IGES_Writer& theWriter)
{
    return theWriter.Private()->RWInfo()->myWarningCount.load();
}

uint64_t Failures (const velto::IGES_Writer& theWriter)
{
    return theWriter.Private()->RWInfo()->myFailCount.load();
}

TEST (IGESExport_FaultsTest, EveryBodyOfSeveralSolidsIsWritten)
{
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (20., 0., 0.));
    const TopoDS_Shape aFirst  = BRepPrimAPI_MakeBox (10., 10., 10.).Shape();
    const TopoDS_Shape aSecond = BRepPrimAPI_MakeBox (10., 10., 10.).Shape().Moved (aMove);
    velto::ModelData_Model aModel;
    aModel.AddRoot (PartOf ({ aFirst, aSecond }));
    for (const int aMode : { 1, 0 }) {
        velto::IGES_Writer aWriter;
        aWriter.Parameters().WriteMode() = aMode;
        const std::string aPath = VeltoTest::TempDir() + "/two.igs";
        ASSERT_TRUE (IGESExport::Write (aWriter, aModel, aPath));
        const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (IGESExport::ReadWithKernel (aPath));
        EXPECT_EQ (aMeasures.Faces, 12) << aMode;
        EXPECT_NEAR (aMeasures.Area, 1200., 1e-6) << aMode;
        if (aMode == 1) {
            EXPECT_EQ (aMeasures.Solids, 2);
        }
    }
}

TEST (IGESExport_FaultsTest, CavityMetFirstStaysACavity)
{
    const TopoDS_Shape aCut = IGESExport::BoxWithCavity();
    TopoDS_Solid aSolid;
    TopExp_Explorer aSolids (aCut, TopAbs_SOLID);
    const TopoDS_Solid& aSource = TopoDS::Solid (aSolids.Current());
    const TopoDS_Shell anOuter = BRepClass3d::OuterShell (aSource);
    BRep_Builder aBuilder;
    aBuilder.MakeSolid (aSolid);
    for (TopExp_Explorer aShells (aSource, TopAbs_SHELL); aShells.More(); aShells.Next()) {
        if (!aShells.Current().IsSame (anOuter)) {
            aBuilder.Add (aSolid, aShells.Current());
        }
    }
    aBuilder.Add (aSolid, anOuter);
    const std::string aPath = VeltoTest::TempDir() + "/cavity.igs";
    velto::IGES_Writer aWriter;
    ASSERT_TRUE (IGESExport::Write (aWriter, IGESExport::SinglePart (aSolid, "cavity"), aPath));
    const VeltoTest::ShapeMeasures anExpected = VeltoTest::Measure (aCut);
    const TopoDS_Shape aBack = IGESExport::ReadWithKernel (aPath);
    const VeltoTest::ShapeMeasures aRead = VeltoTest::Measure (aBack);
    EXPECT_EQ (aRead.Shells, 2);
    EXPECT_NEAR (aRead.Volume, anExpected.Volume, 1e-6 * anExpected.Volume);
    EXPECT_TRUE (aRead.IsValid);
}

//! The box with one edge's 3D curve taken away; with theAllPCurves its
//! curves on the faces too.
TopoDS_Shape BoxWithoutCurve (bool theAllPCurves)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    TopExp_Explorer anEdges (aBox, TopAbs_EDGE);
    const TopoDS_Edge anEdge = TopoDS::Edge (anEdges.Current());
    BRep_Builder aBuilder;
    aBuilder.UpdateEdge (anEdge, opencascade::handle<Geom_Curve>(), BRep_Tool::Tolerance (anEdge));
    if (theAllPCurves) {
        for (TopExp_Explorer aFaces (aBox, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            const TopoDS_Face& aFace = TopoDS::Face (aFaces.Current());
            aBuilder.UpdateEdge (anEdge, opencascade::handle<Geom2d_Curve>(), aFace, BRep_Tool::Tolerance (anEdge));
        }
    }
    return aBox;
}

TEST (IGESExport_FaultsTest, EdgeWithoutModelCurveIsBuiltFromItsPCurve)
{
    const std::string aPath = VeltoTest::TempDir() + "/nocurve.igs";
    velto::IGES_Writer aWriter;
    ASSERT_TRUE (IGESExport::Write (aWriter, IGESExport::SinglePart (BoxWithoutCurve (false), "box"), aPath));
    std::string aFailures;
    const VeltoTest::ShapeMeasures aRead = VeltoTest::Measure (IGESExport::ReadWithKernel (aPath, &aFailures));
    EXPECT_TRUE (aFailures.empty()) << aFailures;
    EXPECT_EQ (aRead.Solids, 1);
    EXPECT_NEAR (aRead.Volume, 6000., 6000. * 1e-6);
    EXPECT_EQ (Failures (aWriter), 0u);
}

TEST (IGESExport_FaultsTest, UnwritableSolidIsWrittenFaceByFace)
{
    const std::string aPath = VeltoTest::TempDir() + "/fallback.igs";
    velto::IGES_Writer aWriter;
    ASSERT_TRUE (IGESExport::Write (aWriter, IGESExport::SinglePart (BoxWithoutCurve (true), "box"), aPath));
    EXPECT_GE (Warnings (aWriter), 1u);
    std::string aFailures;
    const VeltoTest::ShapeMeasures aRead = VeltoTest::Measure (IGESExport::ReadWithKernel (aPath, &aFailures));
    EXPECT_TRUE (aFailures.empty()) << aFailures;
    EXPECT_EQ (aRead.Faces, 6);
}

TEST (IGESExport_FaultsTest, UnknownWriteModeWritesSolids)
{
    const std::string aPath = VeltoTest::TempDir() + "/mode2.igs";
    velto::IGES_Writer aWriter;
    aWriter.Parameters().WriteMode() = 2;
    ASSERT_TRUE (IGESExport::Write (aWriter, IGESExport::SinglePart (BRepPrimAPI_MakeCylinder (2., 3.).Shape(), "c"), aPath));
    EXPECT_EQ (Warnings (aWriter), 1u);
    const VeltoTest::ShapeMeasures aRead = VeltoTest::Measure (IGESExport::ReadWithKernel (aPath));
    EXPECT_EQ (aRead.Solids, 1);
    EXPECT_NEAR (aRead.Volume, M_PI * 12., M_PI * 12e-6);
}

TEST (IGESExport_FaultsTest, WriteFileNeedsASuccessfulTransfer)
{
    const std::string aPath = VeltoTest::TempDir() + "/none.igs";
    velto::IGES_Writer aWriter;
    EXPECT_FALSE (aWriter.WriteFile (velto::Base_UTF16String (aPath.c_str())));
    EXPECT_FALSE (std::ifstream (aPath).good());
    // An empty model, or one of empty assemblies only, converts to nothing.
    velto::ModelData_Model anEmpty;
    anEmpty.AddRoot (velto::ModelData_Assembly (velto::Base_UTF16String ("empty")));
    EXPECT_FALSE (aWriter.Transfer (anEmpty));
    EXPECT_FALSE (aWriter.WriteFile (velto::Base_UTF16String (aPath.c_str())));
}

TEST (IGESExport_FaultsTest, FailedWriteIsReported)
{
    velto::IGES_Writer aWriter;
    ASSERT_TRUE (aWriter.Transfer (IGESExport::SinglePart (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(), "box")));
    EXPECT_FALSE (aWriter.WriteFile (velto::Base_UTF16String ("/dev/full")));
    const std::string aMissing = VeltoTest::TempDir() + "/no/such/folder/box.igs";
    EXPECT_FALSE (aWriter.WriteFile (velto::Base_UTF16String (aMissing.c_str())));
    const std::string aPath = VeltoTest::TempDir() + "/box.igs";
    EXPECT_TRUE (aWriter.WriteFile (velto::Base_UTF16String (aPath.c_str())));
}

TEST (IGESExport_FaultsTest, MeshOnlyPartIsWrittenAndLeftAsItWas)
{
    velto::ModelData_Model aModel;
    const velto::ModelData_PolyRepresentation aPoly (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (10., 20., 30.).Shape()),
                                                     velto::ModelAlgo_BRepMesherParameters(), true);
    const velto::ModelData_Part aPart (aPoly, velto::Base_UTF16String ("mesh"));
    aModel.AddRoot (aPart);
    velto::IGES_Writer aWriter;
    const std::string aPath = VeltoTest::TempDir() + "/mesh.igs";
    ASSERT_TRUE (IGESExport::Write (aWriter, aModel, aPath));
    // The B-rep made from the mesh is the writer's own: later writers of
    // the same model find the caller's part as it was.
    EXPECT_TRUE (aPart.BRepRepresentation().IsNull());
    EXPECT_NEAR (VeltoTest::Measure (IGESExport::ReadWithKernel (aPath)).Area, 2200., 1e-6);
}

} // namespace
