#include <AlgoTolerance_EdgeEnds.hxx>

#include <AlgoTolerance_ActualToleranceProvider.hxx>
#include <AlgoTolerance_ToleranceProvider.hxx>
#include <AlgoTolerance_ToleranceProviderHelper.hxx>
#include <Algo_Edge.hxx>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GProp_GProps.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <NCollection_DataMap.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pln.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Relative area change below which a face is not measured: a tenth of
//! the change the writers report, so that a face reported is always
//! measured whatever the bound below leaves out.
constexpr double THE_UNMEASURED = 1e-7;

//! The relative precision of the areas compared.
constexpr double THE_AREA_PRECISION = 1e-9;

//! Distance from its face, relative to the face's size, beyond which an
//! edge lies plainly off it.
constexpr double THE_FAR_EDGE = 1e-3;

//! Points sampled along each edge when looking for edges off their face.
constexpr int THE_NB_SAMPLES = 8;

//! Points at which an edge's curve is compared with its face-side curve:
//! the kernel's own count for the same check.
constexpr int THE_NB_CONTROL = 23;

//! Edges within this of their faces lie on them to the kernel's confusion
//! distance (and its rounding).
constexpr double THE_EXACT_EDGE = 1.5e-7;

//! An edge of a face and the range its vertices give it.
struct AlgoTolerance_EdgeEndsRange
{
    TopoDS_Edge myEdge;
    double      myFirst;
    double      myLast;
};

//! The distances of the edge's vertices from its curve's ends; false for an
//! edge without a curve or without both vertices.
bool AlgoTolerance_EdgeEndsOf (const TopoDS_Edge& theEdge, opencascade::handle<Geom_Curve>& theCurve, double& theFirst, double& theLast,
                               gp_Pnt thePoints[2], double theGaps[2])
{
    if (BRep_Tool::Degenerated (theEdge)) {
        return false;
    }
    theCurve = BRep_Tool::Curve (theEdge, theFirst, theLast);
    TopoDS_Vertex aFirst, aLast;
    TopExp::Vertices (theEdge, aFirst, aLast);
    if (theCurve.IsNull() || aFirst.IsNull() || aLast.IsNull()) {
        return false;
    }
    thePoints[0] = BRep_Tool::Pnt (aFirst);
    thePoints[1] = BRep_Tool::Pnt (aLast);
    theGaps[0]   = thePoints[0].Distance (theCurve->Value (theFirst));
    theGaps[1]   = thePoints[1].Distance (theCurve->Value (theLast));
    return true;
}

//! AlgoTolerance_EdgeEnds::AreaChange, which may throw on a damaged face.
double AlgoTolerance_EdgeEndsAreaChange (const TopoDS_Face& theFace, const AlgoTolerance_EdgeEnds::EndedEdges& theIsEnded);

//! For a face of three straight edges on a plane, as a mesh's faces are,
//! half the area of its vertices' triangle as the plane sees it: a bound
//! below the face's area by far while its edges end near the vertices, and
//! found without integrating the face. 0 for any other face.
double AlgoTolerance_EdgeEndsTriangleBound (const TopoDS_Face& theFace)
{
    const opencascade::handle<Geom_Plane> aPlane = opencascade::handle<Geom_Plane>::DownCast (BRep_Tool::Surface (theFace));
    if (aPlane.IsNull()) {
        return 0.;
    }
    // Three edges, each between two of three points, each point the end of
    // two edges: a triangle.
    gp_XYZ aPoints[3];
    int    aNbEnds[3] = {0, 0, 0};
    int    aNbPoints = 0, aNbEdges = 0;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge&                    anEdge = TopoDS::Edge (anExp.Current());
        double                                aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
        if (++aNbEdges > 3 || aCurve.IsNull() || aCurve->DynamicType() != STANDARD_TYPE (Geom_Line)) {
            return 0.;
        }
        TopoDS_Vertex aVertices[2];
        TopExp::Vertices (anEdge, aVertices[0], aVertices[1]);
        int anIndices[2] = {-1, -1};
        for (int i = 0; i < 2; ++i) {
            if (aVertices[i].IsNull()) {
                return 0.;
            }
            const gp_XYZ aPoint = BRep_Tool::Pnt (aVertices[i]).XYZ();
            const int    anIndex = static_cast<int> (
                std::find_if (aPoints, aPoints + aNbPoints, [&aPoint] (const gp_XYZ& theOther) { return theOther.IsEqual (aPoint, 0.); })
                - aPoints);
            if (anIndex == aNbPoints) {
                if (aNbPoints == 3) {
                    return 0.;
                }
                aPoints[aNbPoints++] = aPoint;
            }
            anIndices[i] = anIndex;
            ++aNbEnds[anIndex];
        }
        if (anIndices[0] == anIndices[1]) {
            return 0.;
        }
    }
    if (aNbEdges != 3 || aNbPoints != 3 || aNbEnds[0] != 2 || aNbEnds[1] != 2 || aNbEnds[2] != 2) {
        return 0.;
    }
    const gp_XYZ aNormal = aPlane->Position().Direction().XYZ();
    return 0.25 * std::abs (((aPoints[1] - aPoints[0]) ^ (aPoints[2] - aPoints[0])) * aNormal);
}

} // namespace

double AlgoTolerance_EdgeEnds::Gap (const TopoDS_Face& theFace)
{
    double aGap = 0.;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        opencascade::handle<Geom_Curve> aCurve;
        double                          aFirst = 0., aLast = 0., aGaps[2] = { 0., 0. };
        gp_Pnt                          aPoints[2];
        if (AlgoTolerance_EdgeEndsOf (TopoDS::Edge (anExp.Current()), aCurve, aFirst, aLast, aPoints, aGaps)) {
            aGap = std::max (aGap, std::max (aGaps[0], aGaps[1]));
        }
    }
    return aGap;
}

double AlgoTolerance_EdgeEnds::AreaChange (const TopoDS_Face& theFace)
{
    return AreaChange (theFace, [] (const TopoDS_Edge&) { return true; });
}

double AlgoTolerance_EdgeEnds::AreaChange (const TopoDS_Face& theFace, const EndedEdges& theIsEnded)
{
    // A face the kernel cannot bound or integrate (an edge whose range runs
    // backwards) is not measured: it must not take the write down with it,
    // and the writer names it when it leaves it out.
    try {
        return AlgoTolerance_EdgeEndsAreaChange (theFace, theIsEnded);
    } catch (const Standard_Failure&) {
        return 0.;
    }
}

namespace {

//! Where the face-side curves of a face end, by the vertex each end is at,
//! as points of the face's surface; and a thousandth of the face's size.
struct AlgoTolerance_EdgeEndsLoop
{
    NCollection_DataMap<TopoDS_Shape, std::vector<gp_Pnt>, TopTools_ShapeMapHasher> myEnds;
    double                                                                         myFar = 0.;

    explicit AlgoTolerance_EdgeEndsLoop (const TopoDS_Face& theFace)
    {
        Bnd_Box aBox;
        BRepBndLib::Add (theFace, aBox, false);
        myFar = aBox.IsVoid() ? 0. : THE_FAR_EDGE * std::sqrt (aBox.SquareExtent());
        const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
        if (aSurface.IsNull()) {
            return;
        }
        for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            double             aFirst = 0., aLast = 0.;
            const opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (anEdge, theFace, aFirst, aLast);
            TopoDS_Vertex      aVertices[2];
            TopExp::Vertices (anEdge, aVertices[0], aVertices[1]);
            if (aCurve.IsNull() || Precision::IsInfinite (aFirst) || Precision::IsInfinite (aLast)) {
                continue;
            }
            for (int i = 0; i < 2; ++i) {
                if (aVertices[i].IsNull()) {
                    continue;
                }
                const gp_Pnt2d aUV = aCurve->Value (i == 0 ? aFirst : aLast);
                if (!myEnds.IsBound (aVertices[i])) {
                    myEnds.Bind (aVertices[i], std::vector<gp_Pnt>());
                }
                myEnds.ChangeFind (aVertices[i]).push_back (aSurface->Value (aUV.X(), aUV.Y()));
            }
        }
    }

    //! Whether the curves ending at theVertex end farther apart than a
    //! thousandth of the face's size.
    bool IsOpenAt (const TopoDS_Vertex& theVertex) const
    {
        const std::vector<gp_Pnt>* aPoints = myEnds.Seek (theVertex);
        if (!aPoints || myFar <= 0.) {
            return false;
        }
        for (size_t i = 0; i < aPoints->size(); ++i) {
            for (size_t j = i + 1; j < aPoints->size(); ++j) {
                if ((*aPoints)[i].Distance ((*aPoints)[j]) > myFar) {
                    return true;
                }
            }
        }
        return false;
    }
};

} // namespace

AlgoTolerance_EdgeEnds::EndedEdges AlgoTolerance_EdgeEnds::OpenEnded (const TopoDS_Face& theFace, const EndedEdges& theIsKept)
{
    // The loop's ends only for a kept edge off its vertices at all: most
    // are not, and a box of a B-spline face is not free.
    std::shared_ptr<std::unique_ptr<AlgoTolerance_EdgeEndsLoop>> aLoop = std::make_shared<std::unique_ptr<AlgoTolerance_EdgeEndsLoop>>();
    return [theFace, theIsKept, aLoop] (const TopoDS_Edge& theEdge) {
        if (!theIsKept (theEdge)) {
            return true;
        }
        opencascade::handle<Geom_Curve> aCurve;
        double                          aFirst = 0., aLast = 0., aGaps[2] = { 0., 0. };
        gp_Pnt                          aPoints[2];
        if (!AlgoTolerance_EdgeEndsOf (theEdge, aCurve, aFirst, aLast, aPoints, aGaps)
            || std::max (aGaps[0], aGaps[1]) <= Precision::Confusion()) {
            return false;
        }
        if (!*aLoop) {
            aLoop->reset (new AlgoTolerance_EdgeEndsLoop (theFace));
        }
        TopoDS_Vertex aVertices[2];
        TopExp::Vertices (theEdge, aVertices[0], aVertices[1]);
        return (*aLoop)->IsOpenAt (aVertices[0]) || (*aLoop)->IsOpenAt (aVertices[1]);
    };
}

namespace {

double AlgoTolerance_EdgeEndsAreaChange (const TopoDS_Face& theFace, const AlgoTolerance_EdgeEnds::EndedEdges& theIsEnded)
{
    std::vector<AlgoTolerance_EdgeEndsRange> aRanges;
    double                                   aCut = 0.;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge&              anEdge = TopoDS::Edge (anExp.Current());
        opencascade::handle<Geom_Curve> aCurve;
        double                          aFirst = 0., aLast = 0., aGaps[2] = { 0., 0. };
        gp_Pnt                          aPoints[2];
        if (!AlgoTolerance_EdgeEndsOf (anEdge, aCurve, aFirst, aLast, aPoints, aGaps)
            || std::max (aGaps[0], aGaps[1]) <= Precision::Confusion() || !theIsEnded (anEdge)) {
            continue;
        }
        // Where the readers end the edge: a projected end only where it
        // comes nearer the vertex than the curve's end does, so that a
        // vertex lying beside the end leaves it there.
        Algo_Edge::Range aRange = { aFirst, aLast };
        if (!Algo_Edge::ComputeCurveRange ({ aPoints[0], aPoints[1] }, aCurve, { aFirst, aLast }, Precision::Confusion(), aRange)) {
            continue;
        }
        // The routine may move a periodic curve's range by whole periods.
        if (aCurve->IsPeriodic()) {
            const double aShift = aCurve->Period() * std::round ((aFirst - aRange[0]) / aCurve->Period());
            aRange              = { aRange[0] + aShift, aRange[1] + aShift };
        }
        // A vertex beside its curve's end that projects onto that end
        // leaves the edge as it is.
        if (aRange[0] == aFirst && aRange[1] == aLast) {
            continue;
        }
        if (aRange[1] > aRange[0]) {
            aRanges.push_back ({ anEdge, aRange[0], aRange[1] });
            // The pieces of curve cut off or added at either end.
            GeomAdaptor_Curve anAdaptor (aCurve);
            aCut += GCPnts_AbscissaPoint::Length (anAdaptor, std::min (aFirst, aRange[0]), std::max (aFirst, aRange[0]))
                  + GCPnts_AbscissaPoint::Length (anAdaptor, std::min (aLast, aRange[1]), std::max (aLast, aRange[1]));
        }
    }
    if (aRanges.empty()) {
        return 0.;
    }
    // Both areas integrated adaptively to a relative 1e-9: the fixed order
    // is off by up to 2e-3 on rational B-spline faces, far more than the
    // changes looked for.
    GProp_GProps anOwn;
    BRepGProp::SurfaceProperties (theFace, anOwn, THE_AREA_PRECISION);
    if (!(std::abs (anOwn.Mass()) > 0.)) {
        return 0.;
    }
    // The area a reader gains or loses lies between the pieces cut off and
    // the far side of the face: about their length times the face's extent,
    // a few times that on a curved face, hence the tenth. Most faces with
    // vertices off their ends are large for their gaps, and their second
    // integration is not needed.
    Bnd_Box aBox;
    BRepBndLib::Add (theFace, aBox, false);
    if (!aBox.IsVoid() && aCut * std::sqrt (aBox.SquareExtent()) <= THE_UNMEASURED * std::abs (anOwn.Mass())) {
        return 0.;
    }
    BRepBuilderAPI_Copy aCopier (theFace, true, false);
    const TopoDS_Face   aCopy = TopoDS::Face (aCopier.Shape());
    BRep_Builder        aBuilder;
    for (const AlgoTolerance_EdgeEndsRange& aRange : aRanges) {
        const TopoDS_Shape& aCopied = aCopier.ModifiedShape (aRange.myEdge);
        if (aCopied.ShapeType() == TopAbs_EDGE) {
            aBuilder.Range (TopoDS::Edge (aCopied), aCopy, aRange.myFirst, aRange.myLast);
        }
    }
    GProp_GProps aMoved;
    BRepGProp::SurfaceProperties (aCopy, aMoved, THE_AREA_PRECISION);
    return (aMoved.Mass() - anOwn.Mass()) / anOwn.Mass();
}

} // namespace

double AlgoTolerance_EdgeEnds::OffSurface (const TopoDS_Face& theFace)
{
    return OffSurface (theFace, [] (const TopoDS_Edge&) { return true; });
}

double AlgoTolerance_EdgeEnds::OffSurface (const TopoDS_Face& theFace, const EndedEdges& theIsEnded)
{
    double aWorst = 0.;
    try {
        const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
        Bnd_Box                                 aBox;
        BRepBndLib::Add (theFace, aBox, false);
        if (aSurface.IsNull() || aBox.IsVoid()) {
            return 0.;
        }
        // Real edges often lie a little beyond the tolerance they were
        // given, which readers absorb: only an edge off by a share of the
        // face's size bounds another face.
        const double aFar = THE_FAR_EDGE * std::sqrt (aBox.SquareExtent());
        for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            // The curves of an edge not same-parameter meet at other
            // parameters: the writers make edges so before they get here.
            if (BRep_Tool::Degenerated (anEdge) || !BRep_Tool::SameParameter (anEdge) || !theIsEnded (anEdge)) {
                continue;
            }
            double                                aFirst = 0., aLast = 0., aFirst2d = 0., aLast2d = 0.;
            const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
            if (aCurve.IsNull()) {
                continue;
            }
            const double aTolerance = BRep_Tool::Tolerance (anEdge);
            // A mesh's edges are lines on planes that keep no curves of them:
            // the kernel would project each onto the plane only to sample how
            // far the line is from its projection. That is the line's distance
            // to the plane, which runs straight between its ends: ends well
            // within what counts settle every sample.
            gp_Pln aPlane;
            if (aCurve->DynamicType() == STANDARD_TYPE (Geom_Line)
                && AlgoTolerance_ToleranceProviderHelper::IsLineOnBarePlane (anEdge, theFace, aPlane)
                && std::max (aPlane.Distance (aCurve->Value (aFirst)), aPlane.Distance (aCurve->Value (aLast)))
                       <= 0.5 * std::max (aTolerance, aFar)) {
                continue;
            }
            const opencascade::handle<Geom2d_Curve> aCurve2d = BRep_Tool::CurveOnSurface (anEdge, theFace, aFirst2d, aLast2d);
            if (aCurve2d.IsNull()) {
                continue;
            }
            for (int i = 0; i <= THE_NB_SAMPLES; ++i) {
                const double   aParameter = aFirst + (aLast - aFirst) * i / THE_NB_SAMPLES;
                const gp_Pnt2d aUV        = aCurve2d->Value (aParameter);
                const double   aDistance  = aCurve->Value (aParameter).Distance (aSurface->Value (aUV.X(), aUV.Y()));
                if (aDistance > aTolerance && aDistance > aFar) {
                    aWorst = std::max (aWorst, aDistance);
                }
            }
        }
    } catch (const Standard_Failure&) {
        return aWorst;
    }
    return aWorst;
}

bool AlgoTolerance_EdgeEnds::IsCurveOffFaceCurve (const TopoDS_Face& theFace)
{
    try {
        AlgoTolerance_ActualToleranceProvider aMeasured (theFace, THE_NB_CONTROL);
        for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            if (!BRep_Tool::Degenerated (anEdge)
                && aMeasured.Tolerance (anEdge) > std::max (BRep_Tool::Tolerance (anEdge), THE_EXACT_EDGE)) {
                return true;
            }
        }
    } catch (const Standard_Failure&) {
        return false;
    }
    return false;
}

double AlgoTolerance_EdgeEnds::ToleranceStrip (const TopoDS_Face& theFace)
{
    double aStrip = 0.;
    try {
        for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            if (BRep_Tool::Degenerated (anEdge)) {
                continue;
            }
            GProp_GProps aLength;
            BRepGProp::LinearProperties (anEdge, aLength);
            aStrip += aLength.Mass() * BRep_Tool::Tolerance (anEdge);
        }
    } catch (const Standard_Failure&) {
        // Unmeasured, the strip allows nothing.
        return 0.;
    }
    return aStrip;
}

bool AlgoTolerance_EdgeEnds::IsWithinTolerance (const TopoDS_Face& theFace, double theChange)
{
    if (!std::isfinite (theChange)) {
        return false;
    }
    double anArea = 0.;
    try {
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (theFace, aProps);
        anArea = std::abs (aProps.Mass());
    } catch (const Standard_Failure&) {
        return false;
    }
    return std::isfinite (anArea) && std::abs (theChange) * anArea <= ToleranceStrip (theFace);
}

std::vector<double> AlgoTolerance_EdgeEnds::Measure (const std::vector<TopoDS_Face>&                 theFaces,
                                                    const std::function<double (const TopoDS_Face&)>& theMeasure)
{
    std::vector<double> aResults (theFaces.size(), 0.);
    tbb::parallel_for (tbb::blocked_range<size_t> (0, theFaces.size()), [&] (const tbb::blocked_range<size_t>& theRange) {
        for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
            aResults[i] = theMeasure (theFaces[i]);
        }
    });
    return aResults;
}

bool AlgoTolerance_EdgeEnds::IsBoundaryLoose (const TopoDS_Face& theFace, AlgoTolerance_ToleranceProvider* theTolerances)
{
    double aMoved = 0.;
    if (const double aGap = Gap (theFace)) {
        Bnd_Box aBox;
        BRepBndLib::Add (theFace, aBox, false);
        if (!aBox.IsVoid()) {
            aMoved += aGap * std::sqrt (aBox.SquareExtent());
        }
    }
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        if (BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        const double aTolerance = theTolerances ? theTolerances->Tolerance (anEdge) : BRep_Tool::Tolerance (anEdge);
        if (aTolerance > THE_EXACT_EDGE) {
            GProp_GProps aLength;
            BRepGProp::LinearProperties (anEdge, aLength);
            aMoved += aLength.Mass() * aTolerance;
        }
    }
    if (aMoved <= 0.) {
        return false;
    }
    // The vertices of a mesh lie off their edges' ends by rounding alone,
    // and most of its triangles are far from loose: the integration is left
    // to those the bound does not settle. The bound holds as the moves are
    // small for the triangle: its area changes by at most about thrice them.
    if (aMoved <= 1e-6 * AlgoTolerance_EdgeEndsTriangleBound (theFace)) {
        return false;
    }
    GProp_GProps anArea;
    BRepGProp::SurfaceProperties (theFace, anArea);
    return aMoved > 1e-6 * std::abs (anArea.Mass());
}

} // namespace internal
} // namespace velto
