// The full check of a cut's result against the kernel's own
// (BRepCheck_Analyzer with its geometric controls): the same answer on a
// table of sound and broken solids, and on OCCT's BRep files, each on one
// thread and side by side.

#include <IFCGTest.hxx>

#include <IFCGTopo_Validity.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace IFCGTopo_ValidityTestLocal {

namespace vi = velto::internal;

//! A box with a round hole through it and a square one beside: faces of
//! several wires, planar and curved.
TopoDS_Shape Holed()
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 6., 2.).Shape();
    TopoDS_Compound    aTools;
    BRep_Builder       aBuilder;
    aBuilder.MakeCompound (aTools);
    aBuilder.Add (aTools, BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (3., 3., -1.), gp::DZ()), 1., 4.).Shape());
    aBuilder.Add (aTools, BRepPrimAPI_MakeBox (gp_Pnt (6., 2., -1.), 2., 2., 4.).Shape());
    return BRepAlgoAPI_Cut (aBox, aTools).Shape();
}

std::vector<TopoDS_Shape> FacesOf (const TopoDS_Shape& theShape)
{
    std::vector<TopoDS_Shape> aFaces;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFaces.push_back (anExp.Current());
    }
    return aFaces;
}

//! Whether both checks, on one thread and side by side, answer as the
//! kernel's; its answer.
bool ExpectKernelAnswer (const TopoDS_Shape& theShape, const std::string& theName)
{
    const bool isValid = BRepCheck_Analyzer (theShape, true).IsValid();
    EXPECT_EQ (vi::IFCGTopo_Validity::IsValid (theShape, false), isValid) << theName;
    EXPECT_EQ (vi::IFCGTopo_Validity::IsValid (theShape, true), isValid) << theName;
    return isValid;
}

} // namespace IFCGTopo_ValidityTestLocal

TEST (IFCGTopo_Validity, AnswersAsTheKernelOnSoundAndBrokenSolids)
{
    namespace L = IFCGTopo_ValidityTestLocal;
    BRep_Builder              aBuilder;
    const TopoDS_Shape        aHoled = L::Holed();
    std::vector<TopoDS_Shape> aFaces = L::FacesOf (aHoled);
    ASSERT_GE (aFaces.size(), 10u);

    // A corner moved off its edges and faces, beyond its tolerance.
    const TopoDS_Shape aMoved = BRepBuilderAPI_Copy (aHoled).Shape();
    {
        const TopoDS_Vertex aCorner = TopoDS::Vertex (TopExp_Explorer (aMoved, TopAbs_VERTEX).Current());
        aBuilder.UpdateVertex (aCorner, BRep_Tool::Pnt (aCorner).Translated (gp_Vec (0.01, 0.02, 0.03)), 1e-7);
    }
    // A corner whose point on one of its faces, as that face's parameters
    // tell it, lies off the corner: the test of a vertex on its face.
    const TopoDS_Shape anOffFace = BRepBuilderAPI_Copy (aHoled).Shape();
    {
        const TopoDS_Face   aFace = TopoDS::Face (TopExp_Explorer (anOffFace, TopAbs_FACE).Current());
        const TopoDS_Vertex aCorner = TopoDS::Vertex (TopExp_Explorer (aFace, TopAbs_VERTEX).Current());
        const gp_Pnt2d      aFar (BRep_Tool::Parameters (aCorner, aFace).Translated (gp_Vec2d (0.5, 0.5)));
        aBuilder.UpdateVertex (aCorner, aFar.X(), aFar.Y(), aFace, BRep_Tool::Tolerance (aCorner));
    }
    // An edge whose curve on one of its faces lies off its own curve, and
    // one no longer taken for of the same parameter on its faces: the tests
    // of an edge on its face.
    const TopoDS_Shape anOffCurve = BRepBuilderAPI_Copy (aHoled).Shape();
    {
        const TopoDS_Face            aFace = TopoDS::Face (TopExp_Explorer (anOffCurve, TopAbs_FACE).Current());
        const TopoDS_Edge            anEdge = TopoDS::Edge (TopExp_Explorer (aFace, TopAbs_EDGE).Current());
        double                       aFirst = 0., aLast = 0.;
        const Handle (Geom2d_Curve)  aCurve = BRep_Tool::CurveOnSurface (anEdge, aFace, aFirst, aLast);
        ASSERT_FALSE (aCurve.IsNull());
        const Handle (Geom2d_Curve) aMoved = Handle (Geom2d_Curve)::DownCast (aCurve->Translated (gp_Vec2d (0.3, 0.2)));
        aBuilder.UpdateEdge (anEdge, aMoved, aFace, BRep_Tool::Tolerance (anEdge));
    }
    const TopoDS_Shape aNotSameParameter = BRepBuilderAPI_Copy (aHoled).Shape();
    aBuilder.SameParameter (TopoDS::Edge (TopExp_Explorer (aNotSameParameter, TopAbs_EDGE).Current()), false);
    std::vector<TopoDS_Shape> aMissing (aFaces.begin() + 1, aFaces.end());
    std::vector<TopoDS_Shape> aTurned (aFaces);
    aTurned[1].Reverse();
    std::vector<TopoDS_Shape> aTwice (aFaces);
    aTwice.push_back (aFaces[0]);
    // A box's face bounded by a wire that crosses itself.
    const TopoDS_Shape        aBox = BRepPrimAPI_MakeBox (2., 1., 1.).Shape();
    std::vector<TopoDS_Shape> aBowTie = L::FacesOf (aBox);
    {
        const TopoDS_Face   aFace = TopoDS::Face (aBowTie[0]);
        std::vector<gp_Pnt> aCorners;
        for (TopExp_Explorer anExp (aFace, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
            const gp_Pnt aPoint = BRep_Tool::Pnt (TopoDS::Vertex (anExp.Current()));
            if (std::none_of (aCorners.begin(), aCorners.end(), [&] (const gp_Pnt& theCorner) { return theCorner.Distance (aPoint) < 1e-9; })) {
                aCorners.push_back (aPoint);
            }
        }
        ASSERT_EQ (aCorners.size(), 4u);
        TopLoc_Location aPlace;
        aBowTie[0] = BRepBuilderAPI_MakeFace (BRep_Tool::Surface (aFace, aPlace),
                                              BRepBuilderAPI_MakePolygon (aCorners[0], aCorners[2], aCorners[1], aCorners[3], true).Wire(), true)
                         .Face();
    }
    TopoDS_Compound aTwo;
    aBuilder.MakeCompound (aTwo);
    aBuilder.Add (aTwo, aHoled);
    aBuilder.Add (aTwo, BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (20., 0., 0.), gp::DZ()), 2., 3.).Shape());

    // Two boxes along one edge under a roof over both, one solid: that edge
    // lies on four faces, two running it each way; with one of those faces
    // turned, three one way.
    const TopoDS_Shape anAlong = BRepAlgoAPI_Fuse (BRepAlgoAPI_Fuse (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(),
                                                                     BRepPrimAPI_MakeBox (gp_Pnt (1., 1., 0.), 1., 1., 1.).Shape())
                                                       .Shape(),
                                                   BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 1.), 2., 2., 1.).Shape())
                                     .Shape();
    std::vector<TopoDS_Shape> anAlongTurned = L::FacesOf (anAlong);
    const auto                isOnTheSharedLine = [] (const TopoDS_Shape& theVertex) {
        const gp_Pnt aPoint = BRep_Tool::Pnt (TopoDS::Vertex (theVertex));
        return std::abs (aPoint.X() - 1.) < 1e-9 && std::abs (aPoint.Y() - 1.) < 1e-9;
    };
    const auto aTurnedAt = std::find_if (anAlongTurned.begin(), anAlongTurned.end(), [&] (const TopoDS_Shape& theFace) {
        for (TopExp_Explorer anEdge (theFace, TopAbs_EDGE); anEdge.More(); anEdge.Next()) {
            TopoDS_Vertex aFirst, aLast;
            TopExp::Vertices (TopoDS::Edge (anEdge.Current()), aFirst, aLast);
            if (isOnTheSharedLine (aFirst) && isOnTheSharedLine (aLast)) {
                return true;
            }
        }
        return false;
    });
    ASSERT_NE (aTurnedAt, anAlongTurned.end());
    aTurnedAt->Reverse();
    // A box holding a face inside it, neither forward nor reversed.
    std::vector<TopoDS_Shape> anInside = L::FacesOf (BRepPrimAPI_MakeBox (2., 1., 1.).Shape());
    anInside.push_back (BRepBuilderAPI_MakeFace (gp_Pln (gp_Pnt (1., 0., 0.), gp::DX()), 0., 1., 0., 1.).Face().Oriented (TopAbs_INTERNAL));

    struct Case
    {
        const char*  Name;
        TopoDS_Shape Shape;
        bool         IsValid; //!< the kernel's answer, that the table holds both
    };
    const Case aCases[] = {
        { "a box of holes", aHoled, true },
        { "a box of holes turned inside out", aHoled.Reversed(), true },
        { "two solids", aTwo, true },
        { "a corner moved off", aMoved, false },
        { "a corner off one face", anOffFace, false },
        { "an edge's curve off one face", anOffCurve, false },
        { "an edge not of the same parameter", aNotSameParameter, false },
        { "a face missing", IFCGTest::SolidOf (aMissing), false },
        { "a face turned", IFCGTest::SolidOf (aTurned), false },
        { "a face twice", IFCGTest::SolidOf (aTwice), false },
        { "a face crossing itself", IFCGTest::SolidOf (aBowTie), false },
        { "two boxes along an edge", IFCGTest::SolidOf (L::FacesOf (anAlong)), true },
        { "two boxes along an edge, a face there turned", IFCGTest::SolidOf (anAlongTurned), false },
        { "a box holding a face inside", IFCGTest::SolidOf (anInside), false },
    };
    for (const Case& aCase : aCases) {
        EXPECT_EQ (L::ExpectKernelAnswer (aCase.Shape, aCase.Name), aCase.IsValid) << aCase.Name;
    }
}

// Twelve of OCCT's BRep files (data/brep of Open-Cascade-SAS/OCCT at
// 284acce0, LGPL-2.1 with the OCCT exception; kept whole in the tests' data
// folder), half of them refused by the kernel's check: faces without a
// shell, free vertices, bad orientations, a solid of negative volume. The
// same question over a whole folder of BRep files (every 4th under 200 kB,
// in the order of their names), as the corpus check asks it of OCCT's
// data/brep: IFCGTOPO_VALIDITY_BREP_DIR names the folder.
TEST (IFCGTopo_Validity, AnswersAsTheKernelOnOcctFiles)
{
    namespace L = IFCGTopo_ValidityTestLocal;
    std::vector<std::filesystem::path> aFiles;
    size_t                             aStep = 1;
    if (const char* aFolder = std::getenv ("IFCGTOPO_VALIDITY_BREP_DIR"); aFolder && *aFolder) {
        std::error_code anError;
        for (const auto& anEntry : std::filesystem::directory_iterator (aFolder, anError)) {
            if (anEntry.path().extension() == ".brep" && anEntry.file_size (anError) < 200000) {
                aFiles.push_back (anEntry.path());
            }
        }
        ASSERT_FALSE (aFiles.empty()) << "no BRep file in " << aFolder;
        aStep = 4;
    } else {
        const char* aTests = std::getenv ("VELTO_TESTS_DIR");
        for (const char* aName : { "bug25967_face-no-sh-fwd.brep", "bug32737_free_verts.brep", "OCC535.brep", "pro12675b.brep",
                                   "bug27170_f.brep", "bug28745_case1_cut.brep", "bug30354_vol_neg.brep", "OCC298.brep",
                                   "buc60776d.brep", "bug23853_cylinder.brep", "bug32424.brep", "bug22793_Void.brep" }) {
            aFiles.push_back (std::filesystem::path (aTests ? aTests : "IFC/tests") / "data" / "occt_brep" / aName);
        }
    }
    std::sort (aFiles.begin(), aFiles.end());
    int aNbValid = 0, aNbInvalid = 0;
    for (size_t i = 0; i < aFiles.size(); i += aStep) {
        TopoDS_Shape aShape;
        BRep_Builder aBuilder;
        if (!BRepTools::Read (aShape, aFiles[i].string().c_str(), aBuilder) || aShape.IsNull()) {
            // Some of OCCT's files are empty on purpose; each fixture reads.
            EXPECT_GT (aStep, 1u) << "cannot read " << aFiles[i].string();
            continue;
        }
        (L::ExpectKernelAnswer (aShape, aFiles[i].filename().string()) ? aNbValid : aNbInvalid) += 1;
    }
    EXPECT_GT (aNbValid, 0);
    EXPECT_GT (aNbInvalid, 0);
}
