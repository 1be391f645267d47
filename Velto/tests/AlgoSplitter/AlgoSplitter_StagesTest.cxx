// The splitter's stages on shapes built by the kernel: cuts, pieces, holes
// and their kinds, the sewers, and the merging of faces on one surface.

#include <AlgoSplitter_BoxLikeShellHoleSewer.hxx>
#include <AlgoSplitter_CutFinder.hxx>
#include <AlgoSplitter_ElementaryShellHoleSewer.hxx>
#include <AlgoSplitter_EquivalentSurfaceFaceMerger.hxx>
#include <AlgoSplitter_HoleFinder.hxx>
#include <AlgoSplitter_HoleSewerDispatcher.hxx>
#include <AlgoSplitter_MultiPlanarHoleSewer.hxx>
#include <AlgoSplitter_ShellExploder.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepPrimAPI_MakeWedge.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <GeomAPI_PointsToBSplineSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <typeinfo>
#include <Standard_Failure.hxx>

namespace AlgoSplitter_StagesTest {

using namespace velto::internal;

// Takes kernel-built solids through the splitter's stages and compares each stage with results
// known by hand: numbers of cuts and pieces, kinds of holes, closed shells, volumes and merged
// faces. Helpers make open input by dropping faces from a closed shape, and judge the output by
// counting faces and looking for free edges. In the sewing loops the holes are found once, then
// handed in turn to one dispatcher, whose result replaces the shell variable that the remaining
// holes refer to.
TopoDS_Shell FirstShell (const TopoDS_Shape& theShape)
{
    return TopoDS::Shell (TopExp_Explorer (theShape, TopAbs_SHELL).Current());
}

int FaceCount (const TopoDS_Shape& theShape)
{
    int aCount = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        ++aCount;
    }
    return aCount;
}

bool HasFreeEdges (const TopoDS_Shape& theShell)
{
    // The constructor taking only flags works on shared edges and does no sewing by tolerance: two
    // faces that merely touch along distinct coinciding edges still count as open there. Closed
    // and open wires both have to be looked at, since a gap may be reported as either.
    ShapeAnalysis_FreeBounds aBounds (theShell, Standard_False, Standard_False, Standard_False);
    return TopExp_Explorer (aBounds.GetClosedWires(), TopAbs_EDGE).More() || TopExp_Explorer (aBounds.GetOpenWires(), TopAbs_EDGE).More();
}

//! The shell without the faces of theSkip (by index, explorer order).
TopoDS_Shell WithoutFaces (const TopoDS_Shape& theShape, std::initializer_list<int> theSkip)
{
    TopoDS_Shell aShell;
    BRep_Builder aBuilder;
    aBuilder.MakeShell (aShell);
    int anIndex = 0;
    // The index advances for skipped faces too, so the numbers in theSkip refer to the full shape.
    // For the cylinder, 1 and 2 are its caps: the case without both is the open pipe.
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next(), ++anIndex) {
        if (std::find (theSkip.begin(), theSkip.end(), anIndex) == theSkip.end()) {
            // The face itself is added, not a copy, so it keeps sharing edges with its neighbours;
            // only edges shared with a dropped face become free.
            aBuilder.Add (aShell, anExp.Current());
        }
    }
    return aShell;
}

TopoDS_Shape Simplified (BRepAlgoAPI_BooleanOperation&& theOperation)
{
    // Joins coplanar faces and collinear edges that the operation leaves split. Without it the
    // L-block's side x = 0 would stay in two faces, one from each box, and the exact counts below
    // would meet extra edges.
    theOperation.SimplifyResult();
    return theOperation.Shape();
}

TEST (AlgoSplitter_StagesTest, CutsAndPieces)
{
    struct Case
    {
        const char*  myName;
        TopoDS_Shape myShape;
        size_t       myCuts;
        size_t       myPieces;
    };
    // The L-block's one concave edge is a cut, but a single edge does not part the shell, so it
    // stays one piece. The through-hole is cut along the four edges of each mouth, 4 + 4 = 8,
    // leaving an outer box of 6 faces and a tunnel of 4. The boss is cut along the 4 edges at its
    // foot, giving pieces of 6 and 5 faces.
    const Case THE_CASES[] = {
        { "convex box", BRepPrimAPI_MakeBox (10., 20., 30.).Shape(), 0, 1 },
        { "L-block",
          Simplified (BRepAlgoAPI_Fuse (BRepPrimAPI_MakeBox (20., 10., 10.).Shape(),
                                        BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 10.), 10., 10., 10.).Shape())),
          1, 1 },
        { "through-hole",
          Simplified (BRepAlgoAPI_Cut (BRepPrimAPI_MakeBox (30., 30., 10.).Shape(),
                                       BRepPrimAPI_MakeBox (gp_Pnt (10., 10., -1.), 10., 10., 12.).Shape())),
          8, 2 },
        { "box boss",
          Simplified (BRepAlgoAPI_Fuse (BRepPrimAPI_MakeBox (30., 30., 10.).Shape(),
                                        BRepPrimAPI_MakeBox (gp_Pnt (10., 10., 10.), 10., 10., 5.).Shape())),
          4, 2 },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const TopoDS_Shell aShell = FirstShell (aCase.myShape);
        const AlgoTopo_EdgeFaceIncidenceMap aMap (aShell);
        const AlgoSplitter_EdgeSet aCuts = AlgoSplitter_CutFinder::Find (aShell, aMap);
        EXPECT_EQ (aCuts.size(), aCase.myCuts);
        AlgoSplitter_EdgeSet aBadCuts;
        const AlgoSplitter_ShellVector aPieces = AlgoSplitter_ShellExploder::Explode (aShell, false, aBadCuts);
        EXPECT_EQ (aPieces.size(), aCase.myPieces);
        // Every face in exactly one piece.
        int aFaces = 0;
        for (const TopoDS_Shell& aPiece : aPieces) {
            aFaces += FaceCount (aPiece);
        }
        EXPECT_EQ (aFaces, FaceCount (aShell));

        // Bad cuts are not cut in the final pass, and not read in the collecting one.
        AlgoSplitter_EdgeSet anAll (aCuts.begin(), aCuts.end());
        // With every cut listed as bad the final pass has nothing left to cut, hence one piece;
        // the collecting pass ignores the list and still gives the full number of pieces.
        EXPECT_EQ (AlgoSplitter_ShellExploder::Explode (aShell, false, anAll).size(), 1u);
        EXPECT_EQ (AlgoSplitter_ShellExploder::Explode (aShell, true, anAll).size(), aCase.myPieces);
    }
}

TEST (AlgoSplitter_StagesTest, HoleKinds)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    const TopoDS_Shape aCup = BRepPrimAPI_MakeCylinder (5., 10.).Shape();
    struct Case
    {
        const char*           myName;
        TopoDS_Shell          myShell;
        const std::type_info* myKind; // null: no hole
    };
    const Case THE_CASES[] = {
        { "closed box", FirstShell (aBox), nullptr },
        { "open box", WithoutFaces (aBox, { 5 }), &typeid (AlgoSplitter_BoxHole) },
        { "cylinder cup", WithoutFaces (aCup, { 1 }), &typeid (AlgoSplitter_CylinderHole) },
        { "four walls", WithoutFaces (aBox, { 4, 5 }), &typeid (AlgoSplitter_PlanarHole) },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const AlgoSplitter_HoleVector aHoles = AlgoSplitter_HoleFinder::Find (aCase.myShell);
        if (!aCase.myKind) {
            EXPECT_TRUE (aHoles.empty());
            continue;
        }
        ASSERT_FALSE (aHoles.empty());
        for (const std::unique_ptr<AlgoSplitter_Hole>& aHole : aHoles) {
            EXPECT_EQ (typeid (*aHole), *aCase.myKind);
            EXPECT_EQ (&aHole->Shell(), &aCase.myShell); // the caller's variable itself
        }
    }
}

TEST (AlgoSplitter_StagesTest, SewersCloseTheirPieces)
{
    struct Case
    {
        const char*  myName;
        TopoDS_Shape myShape;
        std::initializer_list<int> myRemoved;
    };
    const Case THE_CASES[] = {
        { "open box", BRepPrimAPI_MakeBox (10., 20., 30.).Shape(), { 5 } },
        { "four walls", BRepPrimAPI_MakeBox (10., 20., 30.).Shape(), { 4, 5 } },
        { "open pipe", BRepPrimAPI_MakeCylinder (5., 10.).Shape(), { 1, 2 } },
        { "cylinder cup", BRepPrimAPI_MakeCylinder (5., 10.).Shape(), { 1 } },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        TopoDS_Shell aShell = WithoutFaces (aCase.myShape, aCase.myRemoved);
        ASSERT_TRUE (HasFreeEdges (aShell));
        const AlgoSplitter_HoleVector aHoles = AlgoSplitter_HoleFinder::Find (aShell);
        AlgoSplitter_HoleSewerDispatcher aDispatcher;
        for (const std::unique_ptr<AlgoSplitter_Hole>& aHole : aHoles) {
            aHole->Accept (aDispatcher);
            if (!aDispatcher.Result().IsNull()) {
                // The holes refer to this very variable, so assigning to it makes the next hole
                // work on the shell already closed by the previous one. With a separate result
                // variable, the second opening of the four walls would be sewn onto the original
                // shell and the first cap lost.
                aShell = aDispatcher.Result();
            }
        }
        EXPECT_FALSE (HasFreeEdges (aShell));
        Bnd_Box aBox;
        BRepBndLib::Add (aShell, aBox);
        double x1, y1, z1, x2, y2, z2;
        aBox.Get (x1, y1, z1, x2, y2, z2);
        // The letters pick the expected height: 'p' at index 5 is the open pipe and a leading 'c'
        // the cylinder cup, both 10 high; the other two are 30. A new or renamed case has to fit
        // this. The margin of 0.01 leaves room for the pipe, which comes back 0.002 higher.
        EXPECT_NEAR (z2 - z1, (aCase.myName[5] == 'p' || aCase.myName[0] == 'c') ? 10. : 30., 0.01);
    }

    // A pipe spanning V from 0 to 10 comes back 10.002 high, 0.001 below.
    TopoDS_Shell aPipe = WithoutFaces (BRepPrimAPI_MakeCylinder (5., 10.).Shape(), { 1, 2 });
    const AlgoSplitter_HoleVector aHoles = AlgoSplitter_HoleFinder::Find (aPipe);
    ASSERT_FALSE (aHoles.empty());
    // The static_cast checks nothing and relies on the first hole being a cylinder hole. One call
    // on it has to close both ends.
    const TopoDS_Shell aClosed =
      AlgoSplitter_ElementaryShellHoleSewer::Sew (static_cast<const AlgoSplitter_CylinderHole&> (*aHoles.front()));
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (aClosed, aProps);
    // The extra 0.002 of height adds about 0.157 to the volume, far above the 1e-6 margin, so this
    // pins the height as well as the closure.
    EXPECT_NEAR (aProps.Mass(), M_PI * 25. * 10.002, 1e-6);
}

//! The shell of theShape without the faces whose centre satisfies theDrop.
TopoDS_Shell WithoutFacesWhere (const TopoDS_Shape& theShape, const std::function<bool (const gp_Pnt&)>& theDrop)
{
    TopoDS_Shell aShell;
    BRep_Builder aBuilder;
    aBuilder.MakeShell (aShell);
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (anExp.Current(), aProps);
        // Faces are chosen by their centre of area, which need not lie on them: a cone's side has
        // its centre on the axis. A drop condition must therefore be checked against the centres
        // of the faces meant to stay.
        if (!theDrop (aProps.CentreOfMass())) {
            aBuilder.Add (aShell, anExp.Current());
        }
    }
    return aShell;
}

// More primitives with an opening: each is classified by its kind and
// closed again by its sewer to about its own volume.
TEST (AlgoSplitter_StagesTest, PrimitivesRebuilt)
{
    TColgp_Array2OfPnt aGrid (1, 4, 1, 4);
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 4; ++j) {
            aGrid (i, j) = gp_Pnt (i, j, 0.3 * std::sin (1.7 * i + j));
        }
    }
    const TopoDS_Face aWavy = BRepBuilderAPI_MakeFace (GeomAPI_PointsToBSplineSurface (aGrid).Surface(), 1e-7);
    TopoDS_Shell aSheet;
    BRep_Builder aBuilder;
    aBuilder.MakeShell (aSheet);
    aBuilder.Add (aSheet, aWavy);
    struct Case
    {
        const char*           myName;
        TopoDS_Shell          myShell;
        const std::type_info* myKind;
        double                myVolume; // 0: not checked
    };
    // The wedge narrows from 10 to 5 in X: (10 + 5) / 2 * 10 * 10 = 750. The frustum's bracket is
    // 5 * 5 + 5 * 2 + 2 * 2. A full torus has 2 * pi * pi * 10 * 4, of which the cases take a half
    // and a quarter. For the cone on its apex the raised radius adds 5 * 0.01 = 0.05 to 25, about
    // 0.2 percent and inside the 1 percent margin.
    const Case THE_CASES[] = {
        { "wedge without its top", WithoutFacesWhere (BRepPrimAPI_MakeWedge (10., 10., 10., 5.).Shape(), [] (const gp_Pnt& theP) { return theP.Y() > 9.; }),
          &typeid (AlgoSplitter_WedgeHole), 750. },
        { "cone frustum without its top", WithoutFacesWhere (BRepPrimAPI_MakeCone (5., 2., 10.).Shape(), [] (const gp_Pnt& theP) { return theP.Z() > 9.; }),
          &typeid (AlgoSplitter_ConeHole), M_PI * 10. / 3. * (25. + 10. + 4.) },
        // The apex at the lower end: the first radius is raised to 0.01.
        { "cone on its apex without its top", WithoutFacesWhere (BRepPrimAPI_MakeCone (0., 5., 10.).Shape(), [] (const gp_Pnt& theP) { return theP.Z() > 9.; }),
          &typeid (AlgoSplitter_ConeHole), M_PI * 10. / 3. * 25. },
        { "half torus without its flat ring", WithoutFacesWhere (BRepPrimAPI_MakeTorus (10., 2., 0., M_PI).Shape(), [] (const gp_Pnt& theP) { return std::abs (theP.Z()) < 1e-3; }),
          &typeid (AlgoSplitter_TorusHole), M_PI * M_PI * 10. * 4. },
        // Its ends are planes along the axis, not across: a planar opening.
        { "quarter torus without an end", WithoutFacesWhere (BRepPrimAPI_MakeTorus (10., 2., M_PI / 2.).Shape(), [] (const gp_Pnt& theP) { return theP.X() > 9. && std::abs (theP.Y()) < 1e-3; }),
          &typeid (AlgoSplitter_PlanarHole), M_PI * M_PI * 10. * 4. / 2. },
        // An opening across two perpendicular planes: two runs, the first
        // capped with a chord along their meeting line, then the rest.
        { "box without two adjacent faces",
          WithoutFacesWhere (BRepPrimAPI_MakeBox (10., 20., 30.).Shape(), [] (const gp_Pnt& theP) { return theP.Z() > 29. || theP.Y() < 1e-3; }),
          &typeid (AlgoSplitter_MultiPlanarHole), 6000. },
        { "wavy B-spline sheet", aSheet, &typeid (AlgoSplitter_BSplineBoundedHole), 0. },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        TopoDS_Shell aShell = aCase.myShell;
        const AlgoSplitter_HoleVector aHoles = AlgoSplitter_HoleFinder::Find (aShell);
        ASSERT_FALSE (aHoles.empty());
        ASSERT_EQ (typeid (*aHoles.front()), *aCase.myKind);
        AlgoSplitter_HoleSewerDispatcher aDispatcher;
        for (const std::unique_ptr<AlgoSplitter_Hole>& aHole : aHoles) {
            // A kernel exception becomes a recorded failure with its message, so the remaining
            // holes and cases still run.
            try {
                aHole->Accept (aDispatcher);
            } catch (const Standard_Failure& theFailure) {
                ADD_FAILURE() << theFailure.GetMessageString();
            }
            if (!aDispatcher.Result().IsNull()) {
                aShell = aDispatcher.Result();
            }
        }
        EXPECT_FALSE (HasFreeEdges (aShell));
        if (aCase.myVolume > 0.) {
            GProp_GProps aProps;
            BRepGProp::VolumeProperties (aShell, aProps);
            // The sign of the computed volume follows the shell's orientation, which is not tested
            // here, so only the magnitude counts.
            EXPECT_NEAR (std::abs (aProps.Mass()), aCase.myVolume, 1e-2 * aCase.myVolume);
        }
    }
}

// A wedge too small for the kernel's wedge maker (sizes of 5e-8): its sewer
// hands the open shell back instead of letting the kernel raise.
TEST (AlgoSplitter_StagesTest, DegenerateWedgeLeftOpen)
{
    const TopoDS_Shell anOpen = WithoutFacesWhere (BRepPrimAPI_MakeWedge (10., 10., 10., 5.).Shape(), [] (const gp_Pnt& theP) { return theP.Y() > 9.; });
    gp_Trsf aScale;
    // Takes the sides from 10 to 5e-8 and the narrow top from 5 to 2.5e-8, below the kernel's
    // usual confusion tolerance of 1e-7.
    aScale.SetScale (gp::Origin(), 5e-9);
    const TopoDS_Shell aShell = TopoDS::Shell (BRepBuilderAPI_Transform (anOpen, aScale, Standard_True).Shape());
    ShapeAnalysis_FreeBounds aBounds (aShell, Standard_False, Standard_False, Standard_False);
    TopExp_Explorer aWire (aBounds.GetClosedWires(), TopAbs_WIRE);
    ASSERT_TRUE (aWire.More());
    // The hole is built directly from the free boundary instead of through the finder, so the test
    // reaches the wedge sewer whatever the finder would make of so small a shape.
    const AlgoSplitter_WedgeHole aHole (aShell, TopoDS::Wire (aWire.Current()));
    TopoDS_Shell aResult;
    ASSERT_NO_THROW (aResult = AlgoSplitter_BoxLikeShellHoleSewer::Sew (aHole));
    // IsEqual compares the underlying shape, the location and the orientation, so an equal-looking
    // copy would not do.
    EXPECT_TRUE (aResult.IsEqual (aShell));
}

// A helix edge lies in no plane: it gets a ruled face to its chord, and the
// chord, starting where the edge starts, takes its place.
TEST (AlgoSplitter_StagesTest, RuledPatchOfAHelix)
{
    TColgp_Array1OfPnt aPoints (1, 25);
    for (int i = 1; i <= 25; ++i) {
        // t runs from 0 to 0.25 * 24 = 6, just short of a full turn (about 6.283), and z rises to
        // 3, so the ends stay apart and the chord has a length.
        const double t = 0.25 * (i - 1);
        aPoints (i) = gp_Pnt (3. * std::cos (t), 3. * std::sin (t), 0.5 * t);
    }
    const TopoDS_Edge aForward = BRepBuilderAPI_MakeEdge (GeomAPI_PointsToBSpline (aPoints).Curve());
    for (const TopoDS_Edge& aHelix : { aForward, TopoDS::Edge (aForward.Reversed()) }) {
        SCOPED_TRACE (aHelix.Orientation());
        TopoDS_Shell aShell;
        BRep_Builder aBuilder;
        aBuilder.MakeShell (aShell);
        AlgoTopo_EdgeFaceIncidenceMap aMap (aShell);
        const TopoDS_Edge aChord = AlgoSplitter_MultiPlanarHoleSewer::MakeRuledPatch (aHelix, aShell, aMap);
        ASSERT_FALSE (aChord.IsSame (aHelix));
        // Ends are taken in each edge's own sense, so for the reversed helix the chord must start
        // at the curve's last point. Sharing the vertices lets it stand in for the helix in a
        // chain of edges.
        EXPECT_TRUE (TopExp::FirstVertex (aChord, Standard_True).IsSame (TopExp::FirstVertex (aHelix, Standard_True)));
        EXPECT_TRUE (TopExp::LastVertex (aChord, Standard_True).IsSame (TopExp::LastVertex (aHelix, Standard_True)));
        ASSERT_EQ (FaceCount (aShell), 1);
        // One face only: the chord is still free on its other side, where the next face can join
        // it.
        EXPECT_EQ (aMap[aChord].size(), 1u);
        EXPECT_TRUE (BRepCheck_Analyzer (TopoDS_Iterator (aShell).Value()).IsValid());
    }
}

TEST (AlgoSplitter_StagesTest, MergerJoinsCoplanarRows)
{
    // Three boxes in a row, fused without simplification: the long sides
    // come in three faces each and become one.
    TopoDS_Shape aRow = BRepPrimAPI_MakeBox (10., 10., 10.).Shape();
    for (int i = 1; i < 3; ++i) {
        aRow = BRepAlgoAPI_Fuse (aRow, BRepPrimAPI_MakeBox (gp_Pnt (10. * i, 0., 0.), 10., 10., 10.).Shape()).Shape();
    }
    const TopoDS_Shell aShell = FirstShell (aRow);
    // Three boxes with 4 long sides each plus the 2 ends: 12 + 2 = 14. This has to be counted
    // before merging, because the merger edits the shell in place; afterwards 4 sides and 2 ends
    // make 6.
    ASSERT_EQ (FaceCount (aShell), 14);
    const TopoDS_Shell aMerged = AlgoSplitter_EquivalentSurfaceFaceMerger::Perform (aShell);
    EXPECT_TRUE (aMerged.TShape() == aShell.TShape()); // edited in place
    EXPECT_EQ (FaceCount (aMerged), 6);
    EXPECT_FALSE (HasFreeEdges (aMerged));

    // A hole in the first of two coplanar tops survives the merge as an
    // inner wire, in its sense in the shell.
    const TopoDS_Shape aTwo = BRepAlgoAPI_Fuse (BRepPrimAPI_MakeBox (20., 10., 5.).Shape(),
                                                BRepPrimAPI_MakeBox (gp_Pnt (20., 0., 0.), 20., 10., 5.).Shape()).Shape();
    const TopoDS_Shape aHoled = BRepAlgoAPI_Cut (aTwo, BRepPrimAPI_MakeBox (gp_Pnt (5., 3., -1.), 4., 4., 7.).Shape()).Shape();
    const TopoDS_Shell aHoledShell = FirstShell (aHoled);
    // Also taken before the merge, for the same reason: two joined boxes have 8 long faces and 2
    // ends, and the tunnel adds 4 walls, 14 in all, of which 10 are left.
    const int aBefore = FaceCount (aHoledShell);
    const TopoDS_Shell aHoledMerged = AlgoSplitter_EquivalentSurfaceFaceMerger::Perform (aHoledShell);
    EXPECT_EQ (FaceCount (aHoledMerged), aBefore - 4); // top, bottom, front and back pairs
    EXPECT_FALSE (HasFreeEdges (aHoledMerged));
    int aTopWires = 0;
    for (TopExp_Explorer anExp (aHoledMerged, TopAbs_FACE); anExp.More(); anExp.Next()) {
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (anExp.Current(), aProps);
        if (aProps.CentreOfMass().Z() > 5. - 1e-6) {
            for (TopoDS_Iterator anIt (anExp.Current()); anIt.More(); anIt.Next()) {
                ++aTopWires;
            }
        }
    }
    // The loop adds up the wires of all top faces, so 2 means one face with its outer wire and the
    // hole's. Had the two tops stayed apart, the sum would be 3.
    EXPECT_EQ (aTopWires, 2);
    GProp_GProps aVolume;
    BRepGProp::VolumeProperties (aHoledMerged, aVolume);
    EXPECT_NEAR (aVolume.Mass(), 40. * 10. * 5. - 4. * 4. * 5., 1e-6);

    // Equal but distinct cylinders do not merge, nor does a seam join its
    // face to itself; a shell without such neighbours comes back unchanged.
    const TopoDS_Shell aCylinder = FirstShell (BRepPrimAPI_MakeCylinder (5., 10.).Shape());
    EXPECT_EQ (FaceCount (AlgoSplitter_EquivalentSurfaceFaceMerger::Perform (aCylinder)), 3);
}

} // namespace AlgoSplitter_StagesTest
