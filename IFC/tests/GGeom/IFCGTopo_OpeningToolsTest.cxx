// The helpers the cut of openings asks of planar solids, judged by the
// kernel: the classifier of points (on a table of solids: a box, an
// L-shaped prism, a box with a hole through it, two boxes apart, a box
// less a tilted wedge, a faceted brep's triangles; at random points clear
// of their faces, on the planes of their faces, at their corners and edges
// and a step off them; and the shapes it does not read); and the merge of
// a faceted brep's triangles into the sides they make; and openings that
// overlap, cut as their union where it is convex.

#include <IFCGTest.hxx>

#include <IFCGTopo_ConvexUnion.hxx>
#include <IFCGTopo_FaceMerge.hxx>
#include <IFCGTopo_Helper.hxx>
#include <IFCGTopo_Polyhedron.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace IFCGTopo_OpeningToolsTestLocal {

namespace vi = velto::internal;

double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

int NbFaces (const TopoDS_Shape& theShape)
{
    int aCount = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        ++aCount;
    }
    return aCount;
}

//! The prism of the outline thePoints (x, y) from z 0 to theHeight.
TopoDS_Shape Prism (const std::vector<gp_Pnt>& thePoints, double theHeight)
{
    BRepBuilderAPI_MakePolygon aPolygon;
    for (const gp_Pnt& aPoint : thePoints) {
        aPolygon.Add (aPoint);
    }
    aPolygon.Close();
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aPolygon.Wire(), true).Face();
    return BRepPrimAPI_MakePrism (aFace, gp_Vec (0., 0., theHeight)).Shape();
}

//! The prism of the outline thePoints (x, y; counterclockwise, star-shaped
//! about its first point) from z 0 to theHeight as a faceted brep's
//! triangles, sewn into a solid: each end a fan from that point, each side
//! two triangles.
TopoDS_Shape Triangles (const std::vector<gp_Pnt>& thePoints, double theHeight)
{
    BRepBuilderAPI_Sewing aSewing (1e-6);
    const auto            aTriangle = [&] (const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& c) {
        aSewing.Add (BRepBuilderAPI_MakeFace (BRepBuilderAPI_MakePolygon (a, b, c, true).Wire(), true).Face());
    };
    const gp_Vec anUp (0., 0., theHeight);
    const size_t n = thePoints.size();
    for (size_t i = 1; i + 1 < n; ++i) {
        aTriangle (thePoints[0], thePoints[i + 1], thePoints[i]);
        aTriangle (thePoints[0].Translated (anUp), thePoints[i].Translated (anUp), thePoints[i + 1].Translated (anUp));
    }
    for (size_t i = 0; i < n; ++i) {
        const gp_Pnt& a = thePoints[i];
        const gp_Pnt& b = thePoints[(i + 1) % n];
        aTriangle (a, b, b.Translated (anUp));
        aTriangle (a, b.Translated (anUp), a.Translated (anUp));
    }
    aSewing.Perform();
    TopoDS_Solid aSolid;
    BRep_Builder aBuilder;
    aBuilder.MakeSolid (aSolid);
    aBuilder.Add (aSolid, TopoDS::Shell (TopExp_Explorer (aSewing.SewedShape(), TopAbs_SHELL).Current()));
    return aSolid;
}

//! The kernel's distance from thePoint to the nearest face of theShape.
double FaceDistance (const TopoDS_Shape& theShape, const gp_Pnt& thePoint)
{
    const TopoDS_Vertex aVertex = BRepBuilderAPI_MakeVertex (thePoint).Vertex();
    double              aNearest = std::numeric_limits<double>::infinity();
    for (TopExp_Explorer aFace (theShape, TopAbs_FACE); aFace.More(); aFace.Next()) {
        BRepExtrema_DistShapeShape aDistance (aVertex, aFace.Current());
        aNearest = std::min (aNearest, aDistance.Value());
    }
    return aNearest;
}

} // namespace IFCGTopo_OpeningToolsTestLocal

namespace IOTT = IFCGTopo_OpeningToolsTestLocal;

// At random points in and around each solid's box, clear of its faces by
// more than the tolerance asked, the classifier answers as the kernel's,
// and its distance to the faces is the kernel's; at each corner and at the
// middle of each face it answers ON, and farther than the tolerance off
// the middle of a face along its normal, IN or OUT as the kernel does.
TEST (IFCGTopo_Polyhedron, AgreesWithTheKernel)
{
    TopoDS_Compound aTwoBoxes;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aTwoBoxes);
    aBuilder.Add (aTwoBoxes, BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), 10., 10., 10.).Shape());
    aBuilder.Add (aTwoBoxes, BRepPrimAPI_MakeBox (gp_Pnt (15., 0., 0.), 10., 10., 10.).Shape());
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), 100., 50., 30.).Shape();
    const TopoDS_Shape aHalfSpace =
        BRepPrimAPI_MakeHalfSpace (BRepBuilderAPI_MakeFace (gp_Pln (gp_Pnt (0., 0., 20.), gp_Dir (0.3, 0., 1.)), -1e3, 1e3, -1e3, 1e3).Face(),
                                   gp_Pnt (0., 0., 1e3))
            .Solid();
    const struct
    {
        const char*  Name;
        TopoDS_Shape Solid;
    } THE_SOLIDS[] = {
        { "box", aBox },
        { "L-shaped prism", IOTT::Prism ({ gp_Pnt (0., 0., 0.), gp_Pnt (40., 0., 0.), gp_Pnt (40., 10., 0.), gp_Pnt (10., 10., 0.),
                                          gp_Pnt (10., 30., 0.), gp_Pnt (0., 30., 0.) },
                                        25.) },
        { "box with a hole through it", BRepAlgoAPI_Cut (aBox, BRepPrimAPI_MakeBox (gp_Pnt (30., -10., 10.), 40., 70., 10.).Shape()).Shape() },
        { "two boxes apart", aTwoBoxes },
        { "box less a tilted wedge", BRepAlgoAPI_Cut (aBox, aHalfSpace).Shape() },
        { "triangles", IOTT::Triangles ({ gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.), gp_Pnt (10., 20., 0.), gp_Pnt (0., 20., 0.) }, 30.) },
    };
    std::mt19937 aRandom (7);
    for (const auto& aCase : THE_SOLIDS) {
        const vi::IFCGTopo_Polyhedron aPolyhedron (aCase.Solid);
        ASSERT_TRUE (aPolyhedron.IsRead()) << aCase.Name;
        BRepClass3d_SolidClassifier aKernel (aCase.Solid);
        Bnd_Box                     aBox;
        BRepBndLib::Add (aCase.Solid, aBox, false);
        aBox.Enlarge (5.);
        double x0, y0, z0, x1, y1, z1;
        aBox.Get (x0, y0, z0, x1, y1, z1);
        std::uniform_real_distribution<double> x (x0, x1), y (y0, y1), z (z0, z1);
        const double                           aTolerance = 1e-3;
        int                                    aNbIn = 0, aNbOut = 0;
        for (int i = 0; i < 300; ++i) {
            const gp_Pnt aPoint (x (aRandom), y (aRandom), z (aRandom));
            const double aDistance = IOTT::FaceDistance (aCase.Solid, aPoint);
            EXPECT_NEAR (aPolyhedron.Distance (aPoint), aDistance, 1e-9) << aCase.Name << " " << i;
            if (aDistance <= 2. * aTolerance) {
                continue;
            }
            aKernel.Perform (aPoint, aTolerance);
            EXPECT_EQ (aPolyhedron.State (aPoint, aTolerance), aKernel.State()) << aCase.Name << " " << i;
            (aKernel.State() == TopAbs_IN ? aNbIn : aNbOut)++;
        }
        EXPECT_GT (aNbIn, 0) << aCase.Name;
        EXPECT_GT (aNbOut, 0) << aCase.Name;
        TopTools_IndexedMapOfShape aCorners;
        TopExp::MapShapes (aCase.Solid, TopAbs_VERTEX, aCorners);
        for (int i = 1; i <= aCorners.Extent(); ++i) {
            EXPECT_EQ (aPolyhedron.State (BRep_Tool::Pnt (TopoDS::Vertex (aCorners (i))), aTolerance), TopAbs_ON) << aCase.Name;
        }
        // Points on the planes of the faces, off the faces: in a hole's
        // mouth, beside an L's arm, each plane through some of them.
        for (TopExp_Explorer aFace (aCase.Solid, TopAbs_FACE); aFace.More(); aFace.Next()) {
            TopLoc_Location aLocation;
            const gp_Pln    aPlane =
                opencascade::handle<Geom_Plane>::DownCast (BRep_Tool::Surface (TopoDS::Face (aFace.Current()), aLocation))->Pln();
            for (int i = 0; i < 30; ++i) {
                const gp_Pnt aPoint (x (aRandom), y (aRandom), z (aRandom));
                const gp_Pnt anOnPlane (aPoint.XYZ() - aPlane.Axis().Direction().XYZ() * aPlane.Axis().Direction().XYZ().Dot (aPoint.XYZ() - aPlane.Location().XYZ()));
                if (IOTT::FaceDistance (aCase.Solid, anOnPlane) > 2. * aTolerance) {
                    aKernel.Perform (anOnPlane, aTolerance);
                    EXPECT_EQ (aPolyhedron.State (anOnPlane, aTolerance), aKernel.State()) << aCase.Name << " on a plane, " << i;
                }
            }
        }
        // The middle of each edge, and a step off it along the normal of
        // each face the edge bounds, either way.
        for (TopExp_Explorer aFace (aCase.Solid, TopAbs_FACE); aFace.More(); aFace.Next()) {
            TopLoc_Location aLocation;
            const gp_Dir    aNormal =
                opencascade::handle<Geom_Plane>::DownCast (BRep_Tool::Surface (TopoDS::Face (aFace.Current()), aLocation))->Axis().Direction();
            for (TopExp_Explorer anEdge (aFace.Current(), TopAbs_EDGE); anEdge.More(); anEdge.Next()) {
                TopoDS_Vertex aFirst, aLast;
                TopExp::Vertices (TopoDS::Edge (anEdge.Current()), aFirst, aLast);
                const gp_XYZ aMiddle = 0.5 * (BRep_Tool::Pnt (aFirst).XYZ() + BRep_Tool::Pnt (aLast).XYZ());
                EXPECT_EQ (aPolyhedron.State (gp_Pnt (aMiddle), aTolerance), TopAbs_ON) << aCase.Name;
                for (const double aStep : { -0.01, 0.01 }) {
                    const gp_Pnt anOff (aMiddle + aNormal.XYZ() * aStep);
                    aKernel.Perform (anOff, aTolerance);
                    EXPECT_EQ (aPolyhedron.State (anOff, aTolerance), aKernel.State()) << aCase.Name << " " << aStep;
                }
            }
        }
    }
    // Solids it does not read: one turned inside out, a half space's of one
    // face, a curved one.
    EXPECT_FALSE (vi::IFCGTopo_Polyhedron (aBox.Reversed()).IsRead());
    EXPECT_FALSE (vi::IFCGTopo_Polyhedron (aHalfSpace).IsRead());
    EXPECT_FALSE (vi::IFCGTopo_Polyhedron (BRepPrimAPI_MakeCylinder (5., 10.).Shape()).IsRead());
    EXPECT_FALSE (vi::IFCGTopo_Polyhedron (TopoDS_Shape()).IsRead());
}

TEST (IFCGTopo_FaceMerge, MergesTrianglesIntoTheSidesTheyMake)
{
    const struct
    {
        const char*         Name;
        std::vector<gp_Pnt> Outline;
        int                 Sides;
    } THE_CASES[] = {
        { "box", { gp_Pnt (0., 0., 0.), gp_Pnt (1000., 0., 0.), gp_Pnt (1000., 600., 0.), gp_Pnt (0., 600., 0.) }, 6 },
        { "L-shaped prism",
          { gp_Pnt (600., 400., 0.), gp_Pnt (0., 400., 0.), gp_Pnt (0., 0., 0.), gp_Pnt (1000., 0., 0.), gp_Pnt (1000., 1000., 0.), gp_Pnt (600., 1000., 0.) },
          8 },
    };
    for (const auto& aCase : THE_CASES) {
        const TopoDS_Shape aTriangles = IOTT::Triangles (aCase.Outline, 2100.);
        ASSERT_TRUE (BRepCheck_Analyzer (aTriangles).IsValid()) << aCase.Name;
        const TopoDS_Shape aMerged = vi::IFCGTopo_FaceMerge::Merged (aTriangles);
        EXPECT_TRUE (BRepCheck_Analyzer (aMerged).IsValid()) << aCase.Name;
        EXPECT_EQ (IOTT::NbFaces (aMerged), aCase.Sides) << aCase.Name;
        EXPECT_NEAR (IOTT::Volume (aMerged), IOTT::Volume (aTriangles), 1e-9 * IOTT::Volume (aTriangles)) << aCase.Name;
    }
    // Left as they are.
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1000., 600., 2100.).Shape();
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (300., 2100.).Shape();
    const TopoDS_Shape aFace = TopExp_Explorer (aBox, TopAbs_FACE).Current();
    for (const TopoDS_Shape& aShape : { aBox, aCylinder, aFace, TopoDS_Shape() }) {
        EXPECT_TRUE (vi::IFCGTopo_FaceMerge::Merged (aShape).IsSame (aShape));
    }
}

TEST (IFCGTopo_ConvexUnion, OverlappingOpeningsAreCutAsTheirUnion)
{
    using Box = std::array<double, 6>;
    const auto aSolid = [] (const Box& b) { return BRepPrimAPI_MakeBox (gp_Pnt (b[0], b[1], b[2]), gp_Pnt (b[3], b[4], b[5])).Shape(); };
    const auto aConvex = [&] (const Box& b) {
        vi::IFCGTopo_PlanarClip::Convex aResult;
        EXPECT_TRUE (vi::IFCGTopo_PlanarClip::MakeConvex (aSolid (b), aResult));
        return aResult;
    };
    // Two by two: united only where they overlap and their union is convex.
    const struct
    {
        const char* Name;
        Box         A, B;
        bool        IsUnited;
    } THE_PAIRS[] = {
        { "overlapping along one side", { 0., 0., 0., 1000., 600., 2100. }, { 40., 0., 0., 1040., 600., 2100. }, true },
        { "one inside the other", { 0., 0., 0., 1000., 600., 2100. }, { 100., 100., 100., 900., 500., 2000. }, true },
        { "overlapping, one higher", { 0., 0., 0., 1000., 600., 2100. }, { 40., 0., 0., 1040., 600., 2150. }, false },
        { "touching along a side", { 0., 0., 0., 1000., 600., 2100. }, { 1000., 0., 0., 2000., 600., 2100. }, false },
        { "apart", { 0., 0., 0., 1000., 600., 2100. }, { 1100., 0., 0., 2100., 600., 2100. }, false },
    };
    for (const auto& aPair : THE_PAIRS) {
        vi::IFCGTopo_PlanarClip::Convex aUnion;
        ASSERT_EQ (vi::IFCGTopo_ConvexUnion::Unite (aConvex (aPair.A), aConvex (aPair.B), aUnion), aPair.IsUnited) << aPair.Name;
        if (aPair.IsUnited) {
            EXPECT_EQ (aUnion.Sides.size(), 6u) << aPair.Name;
            EXPECT_EQ (aUnion.Corners.size(), 8u) << aPair.Name;
        }
    }
    // A wall of doors each 40 past the one before: each cut after the one
    // before meets its faces along its own, which the planar cut declined.
    // Judged by the kernel's exact cut of all of them at once.
    const struct
    {
        const char*                Name;
        std::function<Box (int i)> Opening;
        // Whether the planar cut takes all of them.
        bool                       IsAllCut;
    } THE_WALLS[] = {
        { "doors of one height", [] (int i) { return Box { 100. + 40. * i, -150., 0., 1100. + 40. * i, 450., 2100. }; }, true },
        { "two rows of windows", [] (int i) { return Box { 100. + 80. * (i / 2), -150., i % 2 ? 1500. : 200., 700. + 80. * (i / 2), 450., i % 2 ? 2500. : 1200. }; }, true },
        { "doors of two heights", [] (int i) { return Box { 100. + 40. * i, -150., 0., 1100. + 40. * i, 450., i % 2 ? 2100. : 2000. }; }, false },
    };
    const int aCount = 16;
    for (const auto& aWall : THE_WALLS) {
        const TopoDS_Shape   aBody = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), gp_Pnt (4000., 300., 3000.)).Shape();
        TopTools_ListOfShape aTools;
        for (int i = 0; i < aCount; ++i) {
            aTools.Append (aSolid (aWall.Opening (i)));
        }
        TopoDS_Shape      aPass;
        std::vector<bool> isCut;
        ASSERT_TRUE (vi::IFCGTopo_Helper::PlanarCut (aBody, aTools, aPass, isCut)) << aWall.Name;
        TopTools_ListOfShape aDeclined;
        int                  i = 0;
        for (TopTools_ListOfShape::Iterator anIt (aTools); anIt.More(); anIt.Next(), ++i) {
            if (!isCut[i]) {
                aDeclined.Append (anIt.Value());
            }
        }
        if (aWall.IsAllCut) {
            EXPECT_TRUE (aDeclined.IsEmpty()) << aWall.Name;
        }
        TopoDS_Shape aResult = aPass;
        if (!aDeclined.IsEmpty()) {
            ASSERT_TRUE (vi::IFCGTopo_Helper::BooleanCut (aPass, aDeclined, aResult)) << aWall.Name;
        }
        TopTools_ListOfShape anArguments;
        anArguments.Append (aBody);
        BRepAlgoAPI_Cut aKernel;
        aKernel.SetArguments (anArguments);
        aKernel.SetTools (aTools);
        aKernel.Build();
        ASSERT_TRUE (aKernel.IsDone()) << aWall.Name;
        EXPECT_TRUE (BRepCheck_Analyzer (aResult).IsValid()) << aWall.Name;
        const double aVolume = IOTT::Volume (aKernel.Shape());
        EXPECT_NEAR (IOTT::Volume (aResult), aVolume, 1e-9 * aVolume) << aWall.Name;
        GProp_GProps anOurs, aTheirs;
        BRepGProp::SurfaceProperties (aResult, anOurs);
        BRepGProp::SurfaceProperties (aKernel.Shape(), aTheirs);
        EXPECT_NEAR (anOurs.Mass(), aTheirs.Mass(), 1e-9 * aTheirs.Mass()) << aWall.Name;
    }
}
