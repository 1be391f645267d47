// Splitting solids into closed pieces, judged by the kernel: every piece
// valid and closed, the volumes adding up, the pieces fusing back into the
// input, and the input left as it was.

#include <ModelAlgo_SolidSplitter.hxx>
#include <VeltoLogCapture.hxx>
#include <VeltoTest.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Reader.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace ModelAlgo_SolidSplitterTest {

double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

TopoDS_Solid FirstSolid (const TopoDS_Shape& theShape)
{
    TopExp_Explorer anExp (theShape, TopAbs_SOLID);
    return anExp.More() ? TopoDS::Solid (anExp.Current()) : TopoDS_Solid();
}

TopoDS_Solid Fused (const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond)
{
    BRepAlgoAPI_Fuse aFuse (theFirst, theSecond);
    aFuse.SimplifyResult();
    return FirstSolid (aFuse.Shape());
}

TopoDS_Solid Cut (const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond)
{
    BRepAlgoAPI_Cut aCut (theFirst, theSecond);
    aCut.SimplifyResult();
    return FirstSolid (aCut.Shape());
}

TopoDS_Shape Box (double x, double y, double z, double dx, double dy, double dz)
{
    return BRepPrimAPI_MakeBox (gp_Pnt (x, y, z), dx, dy, dz).Shape();
}

TopoDS_Shape Cylinder (double x, double y, double z, double r, double h)
{
    return BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (x, y, z), gp::DZ()), r, h).Shape();
}

//! The underlying shapes and triangulations of the input, to see it untouched.
std::vector<const void*> Fingerprint (const TopoDS_Shape& theShape)
{
    std::vector<const void*> aPrint;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        aPrint.push_back (anExp.Current().TShape().get());
        aPrint.push_back (BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc).get());
        aPrint.push_back (BRep_Tool::Surface (TopoDS::Face (anExp.Current()), aLoc).get());
    }
    return aPrint;
}

//! Splits the solid and checks the pieces against it; the piece count.
size_t CheckSplit (const TopoDS_Solid& theSolid, double theVolumeTolerance = 1e-3)
{
    const std::vector<const void*> aBefore = Fingerprint (theSolid);
    const velto::ModelData_BodyList aBodies = velto::ModelAlgo_SolidSplitter().Split (velto::ModelData_Solid (theSolid));
    EXPECT_EQ (Fingerprint (theSolid), aBefore) << "the input was modified";
    EXPECT_GE (aBodies.Size(), 1u);
    double aSum = 0.;
    TopoDS_Shape aFused;
    for (size_t i = 0; i < aBodies.Size(); ++i) {
        const TopoDS_Shape aPiece = static_cast<const TopoDS_Shape&> (aBodies.Element (i));
        SCOPED_TRACE (i);
        EXPECT_TRUE (BRepCheck_Analyzer (aPiece).IsValid());
        for (TopExp_Explorer anExp (aPiece, TopAbs_SHELL); anExp.More(); anExp.Next()) {
            ShapeAnalysis_FreeBounds aBounds (anExp.Current(), Standard_False, Standard_False, Standard_False);
            EXPECT_FALSE (TopExp_Explorer (aBounds.GetClosedWires(), TopAbs_EDGE).More()) << "open piece";
            EXPECT_FALSE (TopExp_Explorer (aBounds.GetOpenWires(), TopAbs_EDGE).More()) << "open piece";
        }
        const double aVolume = Volume (aPiece);
        EXPECT_GT (aVolume, 0.);
        aSum += aVolume;
        aFused = aFused.IsNull() ? aPiece : BRepAlgoAPI_Fuse (aFused, aPiece).Shape();
    }
    const double anInput = Volume (theSolid);
    EXPECT_NEAR (aSum, anInput, theVolumeTolerance * anInput);
    EXPECT_NEAR (Volume (BRepAlgoAPI_Cut (theSolid, aFused).Shape()), 0., theVolumeTolerance * anInput);
    EXPECT_NEAR (Volume (BRepAlgoAPI_Cut (aFused, theSolid).Shape()), 0., theVolumeTolerance * anInput);
    return aBodies.Size();
}

struct Case
{
    const char*                         myName;
    std::function<TopoDS_Solid()>       myMake;
    size_t                              myPieces; // 0: not checked
};

TEST (ModelAlgo_SolidSplitterTest, Primitives)
{
    const Case THE_CASES[] = {
        { "convex box", [] { return TopoDS::Solid (Box (0., 0., 0., 10., 20., 30.)); }, 1 },
        { "L-block", [] { return Fused (Box (0., 0., 0., 20., 10., 10.), Box (0., 0., 10., 10., 10., 10.)); }, 1 },
        { "through-hole", [] { return Cut (Box (0., 0., 0., 30., 30., 10.), Box (10., 10., -1., 10., 10., 12.)); }, 1 }, // the walls are a cavity of the block
        { "box boss", [] { return Fused (Box (0., 0., 0., 30., 30., 10.), Box (10., 10., 10., 10., 10., 5.)); }, 2 },
        { "many box bosses",
          [] {
              TopoDS_Shape aShape = Box (0., 0., 0., 50., 50., 5.);
              for (int i = 0; i < 3; ++i) {
                  aShape = BRepAlgoAPI_Fuse (aShape, Box (5. + 15. * i, 20., 5., 8., 8., 4.)).Shape();
              }
              return FirstSolid (aShape);
          },
          4 },
        { "cylinder boss", [] { return Fused (Box (0., 0., 0., 30., 30., 10.), Cylinder (15., 15., 10., 5., 8.)); }, 2 },
        { "cylindrical through-hole", [] { return Cut (Box (0., 0., 0., 30., 30., 10.), Cylinder (15., 15., -1., 5., 12.)); }, 0 },
        { "blind hole", [] { return Cut (Box (0., 0., 0., 30., 30., 10.), Cylinder (15., 15., 4., 5., 8.)); }, 0 },
        { "stepped shaft", [] { return Fused (Cylinder (0., 0., 0., 10., 20.), Cylinder (0., 0., 20., 5., 20.)); }, 2 },
        // The void goes with the piece that holds it: the volumes still add up.
        { "box boss over a void",
          [] {
              return Cut (Fused (Box (0., 0., 0., 30., 30., 10.), Box (10., 10., 10., 10., 10., 5.)), Box (2., 2., 2., 4., 4., 4.));
          },
          2 },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const TopoDS_Solid aSolid = aCase.myMake();
        ASSERT_FALSE (aSolid.IsNull());
        const size_t aPieces = CheckSplit (aSolid);
        if (aCase.myPieces != 0) {
            EXPECT_EQ (aPieces, aCase.myPieces);
        }
    }
}

// The bottle's thread cannot be capped piece by piece: the solid is kept
// whole, with a warning, rather than returned as open or inverted pieces.
TEST (ModelAlgo_SolidSplitterTest, PieceThatCannotBeClosedKeepsTheSolidWhole)
{
    TopoDS_Shape aShape;
    BRep_Builder aBuilder;
    ASSERT_TRUE (BRepTools::Read (aShape, VeltoTest::DataPath ("brep/bottle.brep").c_str(), aBuilder));
    const TopoDS_Solid aSolid = FirstSolid (aShape);
    VeltoTest::LogCapture aLog;
    const velto::ModelData_BodyList aBodies = velto::ModelAlgo_SolidSplitter().Split (velto::ModelData_Solid (aSolid));
    ASSERT_EQ (aBodies.Size(), 1u);
    EXPECT_TRUE (static_cast<const TopoDS_Shape&> (aBodies.First()).IsSame (aSolid));
    EXPECT_EQ (aLog.Count ("kept whole"), 1u);
}

TEST (ModelAlgo_SolidSplitterTest, TestFiles)
{
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    // bottle.brep: PieceThatCannotBeClosedKeepsTheSolidWhole.
    for (const char* aFile : { "brep/wedge_ok.brep", "step/screw.step" }) {
        SCOPED_TRACE (aFile);
        TopoDS_Shape aShape;
        const std::string aPath = VeltoTest::DataPath (aFile);
        if (std::string (aFile).compare (0, 5, "brep/") == 0) {
            BRep_Builder aBuilder;
            BRepTools::Read (aShape, aPath.c_str(), aBuilder);
        } else {
            STEPControl_Reader aReader;
            ASSERT_EQ (aReader.ReadFile (aPath.c_str()), IFSelect_RetDone);
            aReader.TransferRoots();
            aShape = aReader.OneShape();
        }
        int aSolids = 0;
        for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next(), ++aSolids) {
            CheckSplit (TopoDS::Solid (anExp.Current()));
        }
        EXPECT_GT (aSolids, 0);
    }
}

// Voids in different pieces: each goes into the piece around it, so every
// piece holds exactly its own material, not the void's volume on top.
TEST (ModelAlgo_SolidSplitterTest, EachVoidGoesIntoItsPiece)
{
    TopoDS_Shape aShape = Fused (Box (0., 0., 0., 30., 30., 10.), Box (10., 10., 10., 10., 10., 5.));
    aShape = Cut (aShape, Box (2., 2., 2., 4., 4., 4.));   // in the plate
    const TopoDS_Solid aSolid = Cut (aShape, Box (13., 13., 11., 4., 4., 2.)); // in the boss
    ASSERT_FALSE (aSolid.IsNull());
    ASSERT_NEAR (Volume (aSolid), 9000. + 500. - 64. - 32., 1e-6);
    const velto::ModelData_BodyList aBodies = velto::ModelAlgo_SolidSplitter().Split (velto::ModelData_Solid (aSolid));
    ASSERT_EQ (aBodies.Size(), 2u);
    std::vector<double> aVolumes;
    for (size_t i = 0; i < aBodies.Size(); ++i) {
        const TopoDS_Shape aPiece = static_cast<const TopoDS_Shape&> (aBodies.Element (i));
        int aShells = 0;
        for (TopExp_Explorer anExp (aPiece, TopAbs_SHELL); anExp.More(); anExp.Next()) {
            ++aShells;
        }
        EXPECT_EQ (aShells, 2) << "piece " << i;
        aVolumes.push_back (Volume (aPiece));
    }
    std::sort (aVolumes.begin(), aVolumes.end());
    EXPECT_NEAR (aVolumes[0], 500. - 32., 0.5);
    EXPECT_NEAR (aVolumes[1], 9000. - 64., 0.5);
}

//! A solid whose one shell faces inwards, as a cavity piece comes out.
TopoDS_Solid Inverted (const TopoDS_Shape& theShape)
{
    TopoDS_Solid aSolid;
    BRep_Builder aBuilder;
    aBuilder.MakeSolid (aSolid);
    aBuilder.Add (aSolid, TopExp_Explorer (theShape, TopAbs_SHELL).Current().Reversed());
    return aSolid;
}

// A cavity that cuts its container apart: every part replaces the
// container, in its place, and a later cavity cuts each part. No material
// is lost.
TEST (ModelAlgo_SolidSplitterTest, CavityCuttingAPieceApartKeepsAllParts)
{
    const TopoDS_Solid aContainer = TopoDS::Solid (Box (0., 0., 0., 30., 10., 10.));
    const TopoDS_Solid anOther = TopoDS::Solid (Box (100., 0., 0., 10., 10., 10.));
    velto::ModelAlgo_SolidSplitterSolids aSolids = {
        aContainer, Inverted (Box (10., -1., -1., 5., 12., 12.)), anOther, Inverted (Box (20., -1., -1., 2., 12., 12.))
    };
    velto::ResolveInvertedSolids (aSolids, false);
    ASSERT_EQ (aSolids.size(), 4u);
    double aSum = 0.;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE (i);
        const double aVolume = Volume (aSolids[i]);
        EXPECT_GT (aVolume, 0.);
        aSum += aVolume;
        Bnd_Box aBox;
        BRepBndLib::Add (aSolids[i], aBox);
        EXPECT_LT (aBox.CornerMax().X(), 31.) << "a part of the container";
    }
    EXPECT_NEAR (aSum, 3000. - 500. - 200., 1e-6);
    EXPECT_TRUE (aSolids[3].IsSame (anOther));
}

// The final pass never makes a solid of a piece left open. With nothing
// learnt from a collecting pass, the bottle's body piece is only partly
// capped (its thread openings span several planes): the pass gives
// nothing, with a warning, and the caller keeps the input whole.
TEST (ModelAlgo_SolidSplitterTest, PieceOpenInTheFinalPassGivesNothing)
{
    TopoDS_Shape aShape;
    BRep_Builder aBuilder;
    ASSERT_TRUE (BRepTools::Read (aShape, VeltoTest::DataPath ("brep/bottle.brep").c_str(), aBuilder));
    const TopoDS_Solid aSolid = FirstSolid (aShape);
    velto::ModelAlgo_SolidSplitterEdgeSet aBadCuts;
    VeltoTest::LogCapture aLog;
    EXPECT_TRUE (velto::InnerSplit (aSolid, false, aBadCuts).empty());
    EXPECT_EQ (aLog.Count ("stays open"), 1u);
}

} // namespace ModelAlgo_SolidSplitterTest
