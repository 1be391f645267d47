/*
 * Element converts the caller's shape to NURBS, has FillTopology write the index arrays, and then
 * walks the faces, wires and edges a second time to append the geometry. Nothing but the order of
 * visits ties the two walks together: surface i belongs to face i and pcurve i to coedge i, so
 * both loops must keep the same nesting and counting. Curves go through Covering or Limited to get
 * the right range and clamped ends, then through AddCurve, which passes the knots to AddKnots.
 * Stored indices start at 0, while OCCT maps start at 1.
 */
#ifndef _JTBRepFixture_HeaderFile
#define _JTBRepFixture_HeaderFile

// Fills a JT B-rep element from an OCCT shape the way a JT writer lays it
// out: one region over the shells, each kind's children as consecutive
// ranges; with geometry, every face, edge and coedge gets its own NURBS
// surface, curve and pcurve (from the kernel's NURBS conversion of the
// shape), knots stored whole, weights for every rational control point.

#include <gtest/gtest.h>

#include <JTBRep_Model.hxx>
#include <JTE_JTBRepElement.hxx>

#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <gp_Lin2d.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <map>
#include <memory>
#include <vector>

namespace JTBRepFixture {

using velto::internal::JTE_JTBRepElement;

//! The topology arrays; theOwners gets the face of every coedge.
inline void FillTopology (const TopoDS_Shape& theShape, JTE_JTBRepElement& theElement, std::map<int, int>& theOwners)
{
    // These maps compare shapes without their orientation, so an edge shared by two faces gets one
    // index although each face meets it in its own direction. A box has 12 edges here but 24
    // coedges.
    TopTools_IndexedMapOfShape anEdges, aVertices;
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    TopExp::MapShapes (theShape, TopAbs_VERTEX, aVertices);
    JTE_JTBRepElement::TopologyData_type& aTopo = theElement.Topology;
    std::vector<TopoDS_Shape>             aShells;
    for (TopExp_Explorer anExp (theShape, TopAbs_SHELL); anExp.More(); anExp.Next()) {
        aShells.push_back (anExp.Current());
    }
    if (aShells.empty()) {
        // An explorer that looks for faces in a face returns that face itself, so the loop below
        // works unchanged with the shape standing in for its shell.
        aShells.push_back (theShape); // a lone face
    }
    aTopo.Regions.FirstShell = {0};
    // Ranges include their last index: two shells give 0 to 1.
    aTopo.Regions.LastShell  = {static_cast<int32_t> (aShells.size()) - 1};
    // The counters run on over the whole shape and do not restart in each parent, so the ranges
    // join up. In a box, face 1 has loop 1, and that loop has coedges 4 to 7. A parent without
    // children gets a last index one below its first.
    int aFace = 0, aLoop = 0, aCoEdge = 0;
    for (const TopoDS_Shape& aShell : aShells) {
        aTopo.Shells.FirstFace.push_back (aFace);
        for (TopExp_Explorer aFaces (aShell, TopAbs_FACE); aFaces.More(); aFaces.Next(), ++aFace) {
            aTopo.Faces.FirstLoop.push_back (aLoop);
            // Surfaces are not shared between faces, so the face number serves as the surface
            // number. Element must append exactly one surface per face, in this order.
            aTopo.Faces.Surface.push_back (aFace);
            aTopo.Faces.Reversed.push_back (aFaces.Current().Orientation() == TopAbs_REVERSED ? 1 : 0);
            // loops run on the face as its surface lies (the face's own
            // orientation is its flag)
            for (TopExp_Explorer aWires (aFaces.Current().Oriented (TopAbs_FORWARD), TopAbs_WIRE); aWires.More(); aWires.Next(), ++aLoop) {
                aTopo.Loops.FirstCoEdge.push_back (aCoEdge);
                for (TopExp_Explorer aCoEdges (aWires.Current(), TopAbs_EDGE); aCoEdges.More(); aCoEdges.Next(), ++aCoEdge) {
                    // FindIndex counts from 1 and returns 0 for an unknown shape. The map was
                    // built from the same shape, so each edge met here is in it.
                    aTopo.CoEdges.Edge.push_back (anEdges.FindIndex (aCoEdges.Current()) - 1);
                    // A seam edge is met twice in its loop. Both coedges name the same edge, but
                    // each has its own number and therefore its own pcurve.
                    aTopo.CoEdges.PCSCurve.push_back (aCoEdge);
                    aTopo.CoEdges.Reversed.push_back (aCoEdges.Current().Orientation() == TopAbs_REVERSED ? 1 : 0);
                    theOwners[aCoEdge] = aFace;
                }
                aTopo.Loops.LastCoEdge.push_back (aCoEdge - 1);
            }
            aTopo.Faces.LastLoop.push_back (aLoop - 1);
        }
        aTopo.Shells.LastFace.push_back (aFace - 1);
    }
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        TopoDS_Vertex aFirst, aLast;
        // Without its optional flag, Vertices ignores the orientation of the edge and returns the
        // ends in the sense of the forward edge. That matches the curves in Element, which are
        // taken from the forward edge too.
        TopExp::Vertices (TopoDS::Edge (anEdges (i)), aFirst, aLast);
        // -1 marks an end without a vertex. On a closed edge both ends give the same index.
        aTopo.Edges.StartVertex.push_back (aFirst.IsNull() ? -1 : aVertices.FindIndex (aFirst) - 1);
        aTopo.Edges.EndVertex.push_back (aLast.IsNull() ? -1 : aVertices.FindIndex (aLast) - 1);
        // Element builds its edge map with the same call on the same shape, so curve i - 1 there
        // belongs to edge i - 1 here.
        aTopo.Edges.MCSCurve.push_back (i - 1);
    }
    JTE_JTBRepElement::TopologicalEntityCounts_type& aCounts = theElement.TopologicalCounts;
    aCounts.Regions  = 1;
    aCounts.Shells   = static_cast<int32_t> (aShells.size());
    aCounts.Faces    = aFace;
    aCounts.Loops    = aLoop;
    aCounts.CoEdges  = aCoEdge;
    aCounts.Edges    = anEdges.Extent();
    aCounts.Vertices = aVertices.Extent();
}

//! Appends one B-spline's knots as a stored whole (sub-list 3: first and
//! last value, then every interior flat knot once).
inline void AddKnots (const TColStd_Array1OfReal& theFlat, int theDegree, int theIndex,
                      velto::internal::JTCodec_CompressedEntityListForNonTrivialKnotVector& theList, std::vector<double>& theValues)
{
    // The curve or surface number goes into the list and its values go into the shared array, so
    // both must be appended in the same order.
    theList.Lists[3].push_back (theIndex);
    theValues.push_back (theFlat.First());
    // The bounds skip degree + 1 knots at either end, which is right only for clamped ends. Degree
    // 2 with 0 0 0 0.5 1 1 1 gives 0, 0.5, 1; degree 1 with 0 0 1 1 has an empty loop and gives 0,
    // 1. A double interior knot stands twice in the flat sequence and is written twice.
    for (int j = theFlat.Lower() + theDegree + 1; j <= theFlat.Upper() - theDegree - 1; ++j) {
        theValues.push_back (theFlat (j));
    }
    theValues.push_back (theFlat.Last());
}

//! Fills the curve record with one curve (dimension theDim: 2 or 3).
template <typename C, typename P>
void AddCurve (const opencascade::handle<C>& theCurve, int theIndex, int theDim, velto::internal::JTCodec_CompressedCurveData& theData,
               int64_t& theRunning, P thePole)
{
    theData.Fields[0].push_back (0);
    theData.Fields[1].push_back (theCurve->Degree());
    theData.Fields[2].push_back (theCurve->NbPoles());
    // A rational curve counts its weight as one more dimension: 3 for a pcurve, 4 for a space
    // curve.
    theData.Fields[3].push_back (theCurve->IsRational() ? theDim + 1 : theDim);
    theData.Fields[4].push_back (0);
    AddKnots (theCurve->KnotSequence(), theCurve->Degree(), theIndex, theData.KnotEntities, theData.Knots);
    for (int k = 1; k <= theCurve->NbPoles(); ++k) {
        // Pole returns the plain point, not multiplied by its weight. The callback must append
        // exactly theDim numbers, or the poles of the curves after it would shift.
        thePole (theCurve->Pole (k), theData.ControlPoints);
        if (theCurve->IsRational()) {
            // The index runs over all rational poles of this record, not over one curve. After a
            // rational curve with 3 poles, which takes 0 to 2, the next rational curve starts at
            // 3; a non-rational one in between moves nothing.
            theData.Weights.Indices.push_back (static_cast<int32_t> (theRunning++));
            theData.Weights.Weights.push_back (theCurve->Weight (k));
        }
    }
}

//! A curve of an edge or a pcurve limited to [theFirst, theLast] and not
//! periodic.
template <typename C>
opencascade::handle<C> Limited (const opencascade::handle<C>& theCurve, double theFirst, double theLast)
{
    // Both calls below change the curve in place, and the source still belongs to the shape, so
    // the work is done on a copy. The handle must not be null. The requested range is clipped to
    // that of the copy, so rounding in the edge's range does not ask for parameters beyond the
    // curve.
    opencascade::handle<C> aCopy = opencascade::handle<C>::DownCast (theCurve->Copy());
    if (aCopy->IsPeriodic()) {
        aCopy->SetNotPeriodic();
    }
    // a curve made not periodic keeps unclamped ends; cutting clamps them
    aCopy->Segment (std::max (theFirst, aCopy->FirstParameter()), std::min (theLast, aCopy->LastParameter()));
    return aCopy;
}

//! The kernel's NURBS conversion leaves some straight pcurves shorter than
//! their edges (it counts on their extrapolation): those get a straight
//! B-spline over the edge's whole range, parametrised alike.
inline opencascade::handle<Geom2d_BSplineCurve> Covering (const opencascade::handle<Geom2d_BSplineCurve>& theCurve, double theFirst, double theLast)
{
    // The tolerance lets a range through that differs only by rounding. For an edge over [0, 10],
    // a pcurve over [0, 10] is cut here, while one over [0, 4] goes on to the straight
    // replacement.
    if (theFirst >= theCurve->FirstParameter() - 1e-9 && theLast <= theCurve->LastParameter() + 1e-9) {
        return Limited (theCurve, theFirst, theLast);
    }
    // Outside its knots the curve is evaluated by extending its end span, which gives the points
    // the kernel would use.
    const gp_Pnt2d aStart = theCurve->Value (theFirst), anEnd = theCurve->Value (theLast), aMiddle = theCurve->Value (0.5 * (theFirst + theLast));
    // The middle point shows whether the extended curve is still straight. A miss is reported to
    // the test, but the function goes on and returns the line. The two ends must differ, because
    // gp_Dir2d throws on a zero vector.
    EXPECT_LT (gp_Lin2d (aStart, gp_Dir2d (gp_Vec2d (aStart, anEnd))).Distance (aMiddle), 1e-9) << "a curved pcurve shorter than its edge";
    TColgp_Array1OfPnt2d    aPoles (1, 2);
    TColStd_Array1OfReal    aKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    aPoles (1) = aStart;
    aPoles (2) = anEnd;
    aKnots (1) = theFirst;
    aKnots (2) = theLast;
    // Multiplicity 2 is degree + 1, which clamps both ends as AddKnots needs. The sum, 4, equals 2
    // poles + degree 1 + 1, as a B-spline requires.
    aMults (1) = aMults (2) = 2;
    return new Geom2d_BSplineCurve (aPoles, aKnots, aMults, 1);
}

//! The element of theShape (topology and geometry) with its entity model;
//! theShape is replaced by its NURBS form, the geometry the element holds.
inline opencascade::handle<JTE_JTBRepElement> Element (TopoDS_Shape& theShape, int theVersion = 905)
{
    using namespace velto::internal;
    // After the conversion the casts to B-spline types below can succeed. The flag asks for copied
    // geometry, so the shape passed in does not share it with the new one.
    theShape = BRepBuilderAPI_NurbsConvert (theShape, true).Shape();
    opencascade::handle<JTE_JTBRepElement> anElement = new JTE_JTBRepElement (0);
    std::map<int, int>                     anOwners;
    FillTopology (theShape, *anElement, anOwners);
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);

    JTE_JTBRepElement::SurfacesGeometricData_type& aSurfaces = anElement->Geometry.Surfaces;
    JTE_JTBRepElement::PCSCurvesGeometricData_type& aPCS     = anElement->Geometry.PCSCurves;
    JTCodec_CompressedCurveData&                    aMCS     = anElement->Geometry.MCSCurves;
    // Surfaces, pcurves and space curves each have their own weight list, so each list is numbered
    // from 0 by its own counter.
    int64_t aSurfaceWeights = 0, aPCSWeights = 0, anMCSWeights = 0;
    int     aFace = 0, aCoEdge = 0;
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next(), ++aFace) {
        // The forward orientation must match the one used in FillTopology. Otherwise the edges of
        // a reversed face would turn round here, and the pcurves would run against the stored
        // coedge flags.
        const TopoDS_Face                        aFaceShape = TopoDS::Face (aFaces.Current().Oriented (TopAbs_FORWARD));
        opencascade::handle<Geom_BSplineSurface> aSurface =
            opencascade::handle<Geom_BSplineSurface>::DownCast (BRep_Tool::Surface (aFaceShape)->Copy());
        if (aSurface->IsUPeriodic()) {
            aSurface->SetUNotPeriodic();
        }
        if (aSurface->IsVPeriodic()) {
            aSurface->SetVNotPeriodic();
        }
        double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
        aSurface->Bounds (aU1, aU2, aV1, aV2);
        // The cut runs over the full bounds, so it removes nothing. It is there to clamp the ends
        // that a direction made not periodic leaves open, since AddKnots drops degree + 1 knots at
        // each end.
        aSurface->Segment (aU1, aU2, aV1, aV2);
        aSurfaces.Fields[0].push_back (0);
        aSurfaces.Fields[1].push_back (aSurface->UDegree());
        aSurfaces.Fields[2].push_back (aSurface->VDegree());
        aSurfaces.Fields[3].push_back (aSurface->NbUPoles());
        aSurfaces.Fields[4].push_back (aSurface->NbVPoles());
        // One rational direction is enough to give the whole grid weights, including poles whose
        // weight is 1.
        const bool isRational = aSurface->IsURational() || aSurface->IsVRational();
        aSurfaces.Fields[5].push_back (isRational ? 4 : 3);
        aSurfaces.Fields[6].push_back (0);
        AddKnots (aSurface->UKnotSequence(), aSurface->UDegree(), aFace, aSurfaces.UEntities, aSurfaces.UKnots);
        AddKnots (aSurface->VKnotSequence(), aSurface->VDegree(), aFace, aSurfaces.VEntities, aSurfaces.VKnots);
        // U runs fastest: a grid of 2 by 2 is written as (1,1), (2,1), (1,2), (2,2). The weights
        // follow the same order, so changing the loops changes both.
        for (int v = 1; v <= aSurface->NbVPoles(); ++v) {
            for (int u = 1; u <= aSurface->NbUPoles(); ++u) {
                const gp_Pnt aPole = aSurface->Pole (u, v);
                aSurfaces.ControlPoints.insert (aSurfaces.ControlPoints.end(), {aPole.X(), aPole.Y(), aPole.Z()});
                if (isRational) {
                    aSurfaces.Weights.Indices.push_back (static_cast<int32_t> (aSurfaceWeights++));
                    aSurfaces.Weights.Weights.push_back (aSurface->Weight (u, v));
                }
            }
        }
        for (TopExp_Explorer aWires (aFaceShape, TopAbs_WIRE); aWires.More(); aWires.Next()) {
            for (TopExp_Explorer aCoEdges (aWires.Current(), TopAbs_EDGE); aCoEdges.More(); aCoEdges.Next(), ++aCoEdge) {
                // The edge keeps its orientation from the wire, because on a seam CurveOnSurface
                // uses it to choose between the two pcurves.
                const TopoDS_Edge& anEdge = TopoDS::Edge (aCoEdges.Current());
                double             aFirst = 0., aLast = 0.;
                // pcurves are stored in the direction of the loop
                const opencascade::handle<Geom2d_BSplineCurve> aSourceCurve =
                    opencascade::handle<Geom2d_BSplineCurve>::DownCast (BRep_Tool::CurveOnSurface (anEdge, aFaceShape, aFirst, aLast));
                opencascade::handle<Geom2d_BSplineCurve> aPCurve = Covering (aSourceCurve, aFirst, aLast);
                if (anEdge.Orientation() == TopAbs_REVERSED) {
                    // Covering returned a curve of its own, so the shape's pcurve stays as it was.
                    // Reversing keeps the range: over [2, 5], the point at 2 moves to 5.
                    aPCurve->Reverse();
                }
                AddCurve (aPCurve, aCoEdge, 2, aPCS.Curves, aPCSWeights,
                          [] (const gp_Pnt2d& theP, std::vector<double>& theOut) { theOut.insert (theOut.end(), {theP.X(), theP.Y()}); });
            }
        }
    }
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        double                                 aFirst = 0., aLast = 0.;
        // The map holds an edge as it was first met, perhaps reversed. Taken forward, its curve
        // runs from StartVertex to EndVertex.
        const TopoDS_Edge                      anEdge = TopoDS::Edge (anEdges (i).Oriented (TopAbs_FORWARD));
        const opencascade::handle<Geom_BSplineCurve> aSourceCurve = opencascade::handle<Geom_BSplineCurve>::DownCast (BRep_Tool::Curve (anEdge, aFirst, aLast));
        opencascade::handle<Geom_BSplineCurve>       aCurve       = Limited (aSourceCurve, aFirst, aLast);
        AddCurve (aCurve, i - 1, 3, aMCS, anMCSWeights,
                  [] (const gp_Pnt& theP, std::vector<double>& theOut) { theOut.insert (theOut.end(), {theP.X(), theP.Y(), theP.Z()}); });
    }
    // These counts follow from the numbering: one surface per face, one pcurve per coedge, one
    // space curve per edge.
    anElement->GeometricCounts.Surfaces  = aFace;
    anElement->GeometricCounts.PCSCurves = aCoEdge;
    anElement->GeometricCounts.MCSCurves = anEdges.Extent();
    // The model is made last, when the arrays and counts are complete. It receives a plain
    // pointer, so the element has to be kept alive through the returned handle.
    anElement->Model                     = std::make_shared<JTBRep_Model> (anElement.get(), theVersion);
    return anElement;
}

} // namespace JTBRepFixture

#endif
