// A whole filleted box: the kernel's fillet written as XT writes blends
// (planes, a BLENDED_EDGE face, its spring lines as intersections of blend
// bounds with their supports, its ends as intersections of the blend with
// the end planes, every chart sampled from the kernel's edges) reads back to
// the kernel's volume, with procedural geometry and without.

#include <ParaReaderTest.hxx>
#include <ParaTestBuilder.hxx>

#include <BRepAdaptor_Surface.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <gp_Lin.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>

#include <gtest/gtest.h>

#include <map>

using namespace ParaReaderTest;
using ParaTestBuilder::Link;
using ParaTestBuilder::Vec;

namespace {

// Rounds one edge of a box with the kernel, rewrites the solid as a graph of XT nodes, reads the
// graph back and compares the two shapes. FilletedBox returns the solid together with its one
// curved face, and Build turns both into nodes. Build leaves the topology to the builder's Body
// and only decides which surface or curve node a face or edge gets, through two callbacks set
// before Body runs and cleared after it. The test does all this twice, with the procedural
// geometry setting on and off, and measures volume, validity and the blend's distance from the
// cylinder.
struct Fillet
{
    TopoDS_Shape Shape;
    // A face found by exploring Shape, so IsSame can recognise it there; it stays null if the
    // fillet left no curved face.
    TopoDS_Face  Blend;
};

//! The box 40 × 30 × 20 with its edge along X at y = 0, z = 0 rounded by 5.
Fillet FilletedBox()
{
    const TopoDS_Shape       aBox = BRepPrimAPI_MakeBox (40, 30, 20).Shape();
    BRepFilletAPI_MakeFillet aFillet (aBox);
    // The explorer meets a box edge once from each adjoining face, so the matching edge reaches
    // Add twice, with the same radius.
    for (TopExp_Explorer anExp (aBox, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        const gp_Pnt       a = BRep_Tool::Pnt (TopExp::FirstVertex (anEdge)), b = BRep_Tool::Pnt (TopExp::LastVertex (anEdge));
        // Both ends must lie on y = 0, z = 0. One end would not be enough: the edge from (0, 0, 0)
        // to (0, 30, 0) also has such an end, but its other end has y = 30.
        if (std::fabs (a.Y()) < 1e-9 && std::fabs (a.Z()) < 1e-9 && std::fabs (b.Y()) < 1e-9 && std::fabs (b.Z()) < 1e-9) {
            aFillet.Add (5.0, anEdge);
        }
    }
    Fillet aResult;
    // Shape() runs the fillet on demand, so no separate Build call is needed.
    aResult.Shape = aFillet.Shape();
    for (TopExp_Explorer anExp (aResult.Shape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        // The box has only plane faces, so the one face of another type is the fillet's.
        if (BRepAdaptor_Surface (TopoDS::Face (anExp.Current())).GetType() != GeomAbs_Plane) {
            aResult.Blend = TopoDS::Face (anExp.Current());
        }
    }
    return aResult;
}

//! The chart of an edge: points along its curve, in metres.
opencascade::handle<CHART> Chart (ParaTestBuilder::Builder& theBuilder, const TopoDS_Edge& theEdge, opencascade::handle<LIMIT> theEnds[2])
{
    opencascade::handle<CHART> aChart = theBuilder.New<CHART>();
    double                     aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
    // 24 steps give 25 points with both ends included; a spring line of length 40 gets one about
    // every 1.67.
    const int                  aCount = 24;
    for (int i = 0; i <= aCount; ++i) {
        // The range is the curve's own, so the points run along the curve whichever way the edge
        // is oriented in its face.
        aChart->hvec.push_back (Vec (aCurve->Value (aFirst + (aLast - aFirst) * i / aCount).XYZ(), 0.001));
    }
    aChart->base_parameter = 0.0;
    aChart->base_scale     = 1.0;
    aChart->chordal_error  = 1e-8;
    aChart->angular_error  = 1e-6;
    for (int i = 0; i < 2; ++i) {
        theEnds[i]       = theBuilder.New<LIMIT>();
        theEnds[i]->type = 'L';
        // The limits repeat the first and last chart points, so the curve's ends match its chart
        // exactly. The chart must be filled by now.
        theEnds[i]->hvec.push_back (i == 0 ? aChart->hvec.front() : aChart->hvec.back());
    }
    return aChart;
}

//! The builder's nodes of the filleted box.
void Build (const Fillet& theFillet, ParaTestBuilder::Builder& theBuilder)
{
    TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
    TopExp::MapShapesAndAncestors (theFillet.Shape, TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
    // The plane nodes first, so that the blend can name its supports.
    TopTools_IndexedMapOfShape                        aPlaneFaces;
    // Runs in step with aPlaneFaces: the face with map index n has its node at n - 1, because the
    // map counts from 1.
    std::vector<opencascade::handle<ParaBase_Entity>> aPlaneNodes;
    for (TopExp_Explorer anExp (theFillet.Shape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        if (anExp.Current().IsSame (theFillet.Blend)) {
            continue;
        }
        double aU, aV;
        aPlaneFaces.Add (anExp.Current());
        aPlaneNodes.push_back (theBuilder.Surface (BRep_Tool::Surface (TopoDS::Face (anExp.Current())), aU, aV));
    }
    // Finds the plane on the other side of a blend edge, as a zero-based index into aPlaneNodes.
    // Callers index with the result directly, so the edge must border a plane face.
    auto aNeighbour = [&] (const TopoDS_Edge& theEdge) -> int {
        for (TopTools_ListOfShape::Iterator anIt (aFacesOfEdges.FindFromKey (theEdge)); anIt.More(); anIt.Next()) {
            if (!anIt.Value().IsSame (theFillet.Blend)) {
                return aPlaneFaces.FindIndex (anIt.Value()) - 1;
            }
        }
        return -1;
    };
    // The spring lines name the supports; the spine is the blend cylinder's
    // axis over the blend's length.
    const opencascade::handle<Geom_CylindricalSurface> aCylinder =
        opencascade::handle<Geom_CylindricalSurface>::DownCast (BRep_Tool::Surface (theFillet.Blend));
    EXPECT_FALSE (aCylinder.IsNull());
    // The blend is bounded by two straight spring lines and by arcs at its ends, so the curve type
    // alone sorts its edges.
    std::vector<TopoDS_Edge> aSprings, anEnds;
    for (TopExp_Explorer anExp (theFillet.Blend, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        double             f, l;
        (BRep_Tool::Curve (anEdge, f, l)->IsKind (STANDARD_TYPE (Geom_Line)) ? aSprings : anEnds).push_back (anEdge);
    }
    // The blend has two supports, and the loop below takes one spring line for each.
    EXPECT_EQ (aSprings.size(), 2u);
    const double                      r     = aCylinder->Radius();
    const gp_Ax1                      anAxis = aCylinder->Axis();
    opencascade::handle<BLENDED_EDGE> aBlend = theBuilder.New<BLENDED_EDGE>();
    aBlend->sense                            = theFillet.Blend.Orientation() == TopAbs_REVERSED ? '-' : '+';
    aBlend->blend_type                       = 'R';
    double aRadii[2];
    for (int i = 0; i < 2; ++i) {
        // Spring i decides support i, so surface[i] and range[i] of the blend always speak of the
        // same plane.
        const int                       aSupport = aNeighbour (aSprings[static_cast<size_t> (i)]);
        const TopoDS_Face&              aFace    = TopoDS::Face (aPlaneFaces (aSupport + 1));
        const opencascade::handle<PLANE> aPlane  = opencascade::handle<PLANE>::DownCast (aPlaneNodes[static_cast<size_t> (aSupport)]);
        Link (aBlend->surface[static_cast<size_t> (i)], aPlane);
        const gp_XYZ aNormal (aPlane->normal.X, aPlane->normal.Y, aPlane->normal.Z);
        // Node lengths are in metres; back in kernel units the origin can be compared with the
        // cylinder's axis.
        const gp_XYZ anOrigin (aPlane->pvec.X * 1000, aPlane->pvec.Y * 1000, aPlane->pvec.Z * 1000);
        // Signed distance of the cylinder's axis from the support, along the plane's normal as
        // turned by its sense. The axis runs at y = 5, z = 5, so for the plane z = 0 a normal
        // along +Z gives 5 and a range of 0.005, and one along -Z gives -5 and -0.005.
        const double aSide = (aPlane->sense == '-' ? -1.0 : 1.0) * aNormal.Dot (anAxis.Location().XYZ() - anOrigin);
        aRadii[i]          = (aSide > 0 ? r : -r) / 1000.0;
        (void) aFace;
    }
    aBlend->range = {{aRadii[0], aRadii[1]}};
    // Starts as an inverted range that the first vertex replaces.
    double aFirst = 1e100, aLast = -1e100;
    for (const TopoDS_Edge& aSpring : aSprings) {
        for (const TopoDS_Vertex& aVertex : {TopExp::FirstVertex (aSpring), TopExp::LastVertex (aSpring)}) {
            // A line's parameter is the distance from its origin, so each vertex is projected onto
            // the axis. The two extremes end up 40 apart, the length of the rounded edge.
            const double t = ElCLib::Parameter (gp_Lin (anAxis), BRep_Tool::Pnt (aVertex));
            aFirst = std::min (aFirst, t);
            aLast  = std::max (aLast, t);
        }
    }
    opencascade::handle<LINE> aLine = theBuilder.New<LINE>();
    aLine->sense                    = '+';
    aLine->pvec                     = Vec (anAxis.Location().XYZ(), 0.001);
    // A unit direction, so unlike the location it is not scaled to metres.
    aLine->direction                = Vec (anAxis.Direction().XYZ());
    opencascade::handle<TRIMMED_CURVE> aSpine = theBuilder.New<TRIMMED_CURVE>();
    aSpine->sense                             = '+';
    Link (aSpine->basis_curve, aLine);
    aSpine->point_1 = Vec (ElCLib::Value (aFirst, gp_Lin (anAxis)).XYZ(), 0.001);
    aSpine->point_2 = Vec (ElCLib::Value (aLast, gp_Lin (anAxis)).XYZ(), 0.001);
    // The line's parameters are lengths and shrink with the points, so that parm_1 on the basis
    // line gives point_1 and parm_2 gives point_2.
    aSpine->parm_1  = aFirst / 1000.0;
    aSpine->parm_2  = aLast / 1000.0;
    Link (aBlend->spine, aSpine);

    // The edges of the blend face become intersections.
    TopTools_IndexedMapOfShape                        aBlendEdges;
    // Runs in step with aBlendEdges, as the plane nodes do with their faces; each edge must be
    // added together with its curve.
    std::vector<opencascade::handle<ParaBase_Entity>> aCurves;
    for (const TopoDS_Edge& aSpring : aSprings) {
        const int                         aSupport = aNeighbour (aSpring);
        opencascade::handle<BLEND_BOUND> aBound    = theBuilder.New<BLEND_BOUND>();
        aBound->sense                              = '+';
        // The bound carries the index of the opposite support: a spring line on surface[0] gets 1,
        // one on surface[1] gets 0. The nodes are compared by identity, so the blend must already
        // be linked to the same plane nodes.
        aBound->boundary = aBlend->surface[0].get() == aPlaneNodes[static_cast<size_t> (aSupport)].get() ? 1 : 0;
        Link (aBound->blend, aBlend);
        opencascade::handle<INTERSECTION> aCurve = theBuilder.New<INTERSECTION>();
        aCurve->sense                            = '+';
        Link (aCurve->surface[0], aBound);
        Link (aCurve->surface[1], aPlaneNodes[static_cast<size_t> (aSupport)]);
        opencascade::handle<LIMIT> aLimits[2];
        // Chart also fills aLimits, so it has to run before the start and end links below.
        Link (aCurve->chart, Chart (theBuilder, aSpring, aLimits));
        Link (aCurve->start, aLimits[0]);
        Link (aCurve->end, aLimits[1]);
        aBlendEdges.Add (aSpring);
        aCurves.push_back (aCurve);
    }
    for (const TopoDS_Edge& anEnd : anEnds) {
        opencascade::handle<INTERSECTION> aCurve = theBuilder.New<INTERSECTION>();
        aCurve->sense                            = '+';
        // An end arc lies on the blend surface itself, where a spring line goes through a blend
        // bound.
        Link (aCurve->surface[0], aBlend);
        Link (aCurve->surface[1], aPlaneNodes[static_cast<size_t> (aNeighbour (anEnd))]);
        opencascade::handle<LIMIT> aLimits[2];
        Link (aCurve->chart, Chart (theBuilder, anEnd, aLimits));
        Link (aCurve->start, aLimits[0]);
        Link (aCurve->end, aLimits[1]);
        aBlendEdges.Add (anEnd);
        aCurves.push_back (aCurve);
    }
    // Hands out the nodes made above, so that a face shares its plane with the blend and the
    // intersections that refer to it.
    theBuilder.FaceSurface = [&] (const TopoDS_Face& theFace) -> opencascade::handle<ParaBase_Entity> {
        if (theFace.IsSame (theFillet.Blend)) {
            return aBlend;
        }
        const int anIndex = aPlaneFaces.FindIndex (theFace);
        return anIndex > 0 ? aPlaneNodes[static_cast<size_t> (anIndex - 1)] : opencascade::handle<ParaBase_Entity>();
    };
    // The map ignores orientation, so an edge finds the same curve from either of its faces. Edges
    // away from the blend get a null handle.
    theBuilder.EdgeCurve = [&] (const TopoDS_Edge& theEdge) -> opencascade::handle<ParaBase_Entity> {
        const int anIndex = aBlendEdges.FindIndex (theEdge);
        return anIndex > 0 ? aCurves[static_cast<size_t> (anIndex - 1)] : opencascade::handle<ParaBase_Entity>();
    };
    theBuilder.SetFirst (theBuilder.Body (theFillet.Shape));
    // Both callbacks hold references to locals of this function and must not outlive it, while the
    // builder does.
    theBuilder.FaceSurface = nullptr;
    theBuilder.EdgeCurve   = nullptr;
}

} // namespace

TEST (ParaReader_Fillet, FilletedBoxReadsToTheKernelsVolume)
{
    const Fillet aFillet = FilletedBox();
    ASSERT_FALSE (aFillet.Blend.IsNull());
    // The box has 24000, and the rounding removes (25 - 25π/4) × 40, about 214.6, which leaves
    // about 23785.4. The relative tolerance of 1e-6 below thus allows about 0.024.
    const double aVolume = Volume (aFillet.Shape);
    for (const bool isProcedural : {true, false}) {
        // Declared before the builder and the model, so it covers the writing, the reading and the
        // checks of one pass.
        const BoolSetting        aSetting (velto::Base_Settings::Common_ProceduralGeometry, isProcedural);
        ParaTestBuilder::Builder aBuilder;
        Build (aFillet, aBuilder);
        velto::ModelData_Model aModel;
        // Stops the test on failure, since the checks below need the model; the streamed flag
        // tells which pass failed.
        ASSERT_TRUE (ReadAndTransfer (aBuilder.File(), aModel)) << isProcedural;
        const std::vector<velto::ModelData_Part> aParts = Parts (aModel);
        ASSERT_EQ (aParts.size(), 1u);
        const TopoDS_Shape aRead = ShapeOf (aParts[0]);
        // Seven faces: the six planes of the box and the blend.
        EXPECT_EQ (Count (aRead, TopAbs_FACE), Count (aFillet.Shape, TopAbs_FACE)) << isProcedural;
        EXPECT_TRUE (IsValid (aRead)) << isProcedural << ": " << Problems (aRead);
        // The face on a procedural blend takes the blend's B-spline
        // approximation, whose sections are the ball's arcs; the swept
        // blend here is the exact cylinder. Both read within 4e-7.
        EXPECT_NEAR (Volume (aRead), aVolume, aVolume * 1e-6) << isProcedural;
        // The blend face lies on the kernel's fillet cylinder (parabolic
        // sections were 1 % of the radius off it).
        const opencascade::handle<Geom_CylindricalSurface> aCylinder =
            opencascade::handle<Geom_CylindricalSurface>::DownCast (BRep_Tool::Surface (aFillet.Blend));
        ASSERT_FALSE (aCylinder.IsNull());
        const gp_Lin anAxis (aCylinder->Axis());
        // Counts the faces measured, since the distance check inside the loop would pass unnoticed
        // if no curved face came back.
        int          aBlends = 0;
        for (TopExp_Explorer anExp (aRead, TopAbs_FACE); anExp.More(); anExp.Next()) {
            const TopoDS_Face& aFace = TopoDS::Face (anExp.Current());
            if (BRepAdaptor_Surface (aFace).GetType() == GeomAbs_Plane) {
                continue;
            }
            ++aBlends;
            double aU1, aU2, aV1, aV2;
            // Limits the samples to the trimmed face, as the surface beneath may reach far beyond
            // it.
            BRepTools::UVBounds (aFace, aU1, aU2, aV1, aV2);
            const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace);
            double aMax = 0.;
            // An 11 × 11 grid that includes the borders of the parameter range.
            for (int i = 0; i <= 10; ++i) {
                for (int j = 0; j <= 10; ++j) {
                    const gp_Pnt aPoint = aSurface->Value (aU1 + (aU2 - aU1) * i / 10., aV1 + (aV2 - aV1) * j / 10.);
                    // The axis is an infinite line, so the distance to it does not depend on where
                    // along the blend the point lies.
                    aMax = std::max (aMax, std::fabs (anAxis.Distance (aPoint) - aCylinder->Radius()));
                }
            }
            EXPECT_LT (aMax, 1e-7) << isProcedural;
        }
        EXPECT_EQ (aBlends, 1) << isProcedural;
    }
}
