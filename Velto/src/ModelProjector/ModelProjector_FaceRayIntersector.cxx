#include <ModelProjector_FaceRayIntersector.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRepTopAdaptor_TopolTool.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_BoundSortBox.hxx>
#include <Bnd_Box.hxx>
#include <Geom_BSplineSurface.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Line.hxx>
#include <IntCurveSurface_HInter.hxx>
#include <IntCurveSurface_IntersectionPoint.hxx>
#include <IntCurveSurface_ThePolygonOfHInter.hxx>
#include <IntCurveSurface_ThePolyhedronOfHInter.hxx>
#include <IntCurveSurface_ThePolyhedronToolOfHInter.hxx>
#include <Intf_Tool.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Lin.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velto {
namespace internal {

namespace {

// The kernel's line range for rays, its intersector tolerance.
constexpr double THE_RAY_FIRST          = 0.0;
constexpr double THE_RAY_LAST           = 1e20;
constexpr double THE_INTERSECTOR_TOLERANCE = 1e-7;

//! Sample parameters of one direction of a surface with C2 breaks: each
//! interval gets its share of theNb (as the kernel's intersector samples).
void FaceRayIntersectorSamples (const TColStd_Array1OfReal& theBreaks, int theNb, TColStd_Array1OfReal& theParams)
{
    const int aNbIntervals = theBreaks.Length() - 1;
    const double aScale    = 1.0 / (theBreaks (aNbIntervals + 1) - theBreaks (1));
    std::vector<int> aSubs (aNbIntervals);
    int              aTotal = 0;
    for (int i = 1; i <= aNbIntervals; ++i) {
        aSubs[i - 1] = static_cast<int> (theNb * (theBreaks (i + 1) - theBreaks (i)) * aScale) + 1;
        aTotal += aSubs[i - 1];
    }
    theParams.Resize (1, aTotal + 1, false);
    int anIndex = 1;
    for (int i = 1; i <= aNbIntervals; ++i) {
        theParams.SetValue (anIndex++, theBreaks (i));
        const double aStep = (theBreaks (i + 1) - theBreaks (i)) / aSubs[i - 1];
        double       aT    = theBreaks (i);
        for (int j = 1; j < aSubs[i - 1]; ++j) {
            aT += aStep;
            theParams.SetValue (anIndex++, aT);
        }
    }
    theParams.SetValue (anIndex, theBreaks (aNbIntervals + 1));
}

} // namespace

ModelProjector_FaceRayIntersector::ModelProjector_FaceRayIntersector (const TopoDS_Face& theFace) : myFace (theFace) {}

ModelProjector_FaceRayIntersector::~ModelProjector_FaceRayIntersector() = default;

void ModelProjector_FaceRayIntersector::Prepare()
{
    myIsPrepared = true;
    mySurface                        = new BRepAdaptor_Surface (myFace, true);
    const GeomAbs_SurfaceType aType  = mySurface->GetType();
    const bool                anIsQuadric = aType == GeomAbs_Plane || aType == GeomAbs_Cylinder || aType == GeomAbs_Cone
                              || aType == GeomAbs_Sphere || aType == GeomAbs_Torus;
    if (!anIsQuadric) {
        // The kernel's polyhedron: the face's own sample counts, 20 to 40 a
        // direction, redistributed when one direction is 100 times longer.
        BRepTopAdaptor_TopolTool aTool (mySurface);
        int                      aNbU = aTool.NbSamplesU();
        int                      aNbV = aTool.NbSamplesV();
        const double             aU0 = mySurface->FirstUParameter(), aU1 = mySurface->LastUParameter();
        const double             aV0 = mySurface->FirstVParameter(), aV1 = mySurface->LastVParameter();
        const double             aDU = (aU1 - aU0) / mySurface->UResolution (1.0);
        const double             aDV = (aV1 - aV0) / mySurface->VResolution (1.0);
        const int                aMax = 40;
        aNbU                          = std::min (std::max (aNbU, 20), aMax);
        aNbV                          = std::min (std::max (aNbV, 20), aMax);
        if (!(aDU > Precision::Confusion() && aDV > Precision::Confusion())) {
            return; // flat in one direction: the kernel's intersector is never ready
        }
        if (std::max (aDU, aDV) > std::min (aDU, aDV) * 100.0) {
            const int aMin = 10;
            aNbU           = std::max (static_cast<int> (std::sqrt (aDU / aDV) * aMax), aMin);
            aNbV           = aMax * aMax / aNbU;
            if (aNbV < aMin) {
                aNbV = aMin;
                aNbU = aMax * aMax / aMin;
            }
        }
        const int aNbUBreaks = mySurface->NbUIntervals (GeomAbs_C2);
        const int aNbVBreaks = mySurface->NbVIntervals (GeomAbs_C2);
        if (aNbUBreaks > 1 || aNbVBreaks > 1) {
            TColStd_Array1OfReal aUBreaks (1, aNbUBreaks + 1), aVBreaks (1, aNbVBreaks + 1);
            mySurface->UIntervals (aUBreaks, GeomAbs_C2);
            mySurface->VIntervals (aVBreaks, GeomAbs_C2);
            TColStd_Array1OfReal aUParams (1, 2), aVParams (1, 2);
            FaceRayIntersectorSamples (aUBreaks, aNbU, aUParams);
            FaceRayIntersectorSamples (aVBreaks, aNbV, aVParams);
            myPolyhedron.reset (new IntCurveSurface_ThePolyhedronOfHInter (mySurface, aUParams, aVParams));
        } else {
            myPolyhedron.reset (new IntCurveSurface_ThePolyhedronOfHInter (mySurface, aNbU, aNbV, aU0, aV0, aU1, aV1));
        }
    }

    double aMinTol3d = BRep_Tool::Tolerance (myFace);
    double aMaxTol3d = aMinTol3d;
    bool   aHasNoCurve = false;
    for (TopExp_Explorer anExp (myFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        const double       aTol   = BRep_Tool::Tolerance (anEdge);
        aMinTol3d                 = std::min (aMinTol3d, aTol);
        aMaxTol3d                 = std::max (aMaxTol3d, aTol);
        EdgeCurve aCurve;
        aCurve.myCurve = BRep_Tool::Curve (anEdge, aCurve.myFirst, aCurve.myLast);
        aHasNoCurve    = aHasNoCurve || aCurve.myCurve.IsNull();
        myEdges.push_back (aCurve);
    }
    myMaxTol3d = aMaxTol3d;
    myMinTol2d = std::max (std::max (mySurface->UResolution (aMinTol3d), mySurface->VResolution (aMinTol3d)), THE_INTERSECTOR_TOLERANCE);
    myMaxTol2d = std::max (std::max (mySurface->UResolution (aMaxTol3d), mySurface->VResolution (aMaxTol3d)), THE_INTERSECTOR_TOLERANCE);
    myCanThrow = aHasNoCurve && myMaxTol2d > myMinTol2d;
    myIsReady  = true;

    // The face's box bounds every hit that can hide where it is computed
    // from poles or in closed form (a plane's from its edges: its IN and ON
    // points lie within them); sampled boxes (other surfaces, a B-spline
    // face reaching beyond its surface's bounds, Bezier faces) may miss a
    // bulge, so such faces are always intersected.
    bool anIsBounded = anIsQuadric;
    if (aType == GeomAbs_BSplineSurface) {
        double aU0, aU1, aV0, aV1;
        mySurface->BSpline()->Bounds (aU0, aU1, aV0, aV1);
        const double aPTol = Precision::Parametric (Precision::Confusion());
        anIsBounded        = mySurface->FirstUParameter() - aU0 >= -aPTol && mySurface->FirstVParameter() - aV0 >= -aPTol
                    && mySurface->LastUParameter() - aU1 <= aPTol && mySurface->LastVParameter() - aV1 <= aPTol;
    }
    if (aType == GeomAbs_Plane) {
        for (TopExp_Explorer anExp (myFace, TopAbs_EDGE); anExp.More() && anIsBounded; anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            if (!BRep_Tool::IsGeometric (anEdge)) {
                continue;
            }
            const GeomAbs_CurveType aCurveType = BRepAdaptor_Curve (anEdge).GetType();
            anIsBounded = aCurveType == GeomAbs_Line || aCurveType == GeomAbs_Circle || aCurveType == GeomAbs_Ellipse
                       || aCurveType == GeomAbs_BSplineCurve || aCurveType == GeomAbs_BezierCurve;
        }
    }
    Bnd_Box aBox;
    BRepBndLib::Add (myFace, aBox, false);
    if (anIsBounded && !aBox.IsVoid() && !aBox.IsOpen()) {
        aBox.Get (myBoxMin[0], myBoxMin[1], myBoxMin[2], myBoxMax[0], myBoxMax[1], myBoxMax[2]);
        // A hit lies on the surface within the kernel's root tolerance, ON
        // points within the widest edge tolerance, and parameters may pass
        // the domain by a hair.
        myBoxMargin = myMaxTol3d + 1e-6 + 1e-7 * gp_Pnt (myBoxMin[0], myBoxMin[1], myBoxMin[2]).Distance (gp_Pnt (myBoxMax[0], myBoxMax[1], myBoxMax[2]));
        myHasBox    = true;
    }
}

TopAbs_State ModelProjector_FaceRayIntersector::Classify (const gp_Pnt2d& theUV, const gp_Pnt& thePoint, bool& theIsDefined)
{
    theIsDefined = true;
    // The kernel classifies with the face taken forward, built at the first
    // use; kept here for every ray of the face, the wide one too.
    TopoDS_Face aForward = myFace;
    aForward.Orientation (TopAbs_FORWARD);
    if (!myClassifier) {
        myClassifier.reset (new BRepTopAdaptor_FClass2d (aForward, myMinTol2d));
    }
    TopAbs_State aState = myClassifier->Perform (theUV, true);
    if (aState != TopAbs_OUT || !(myMaxTol2d > myMinTol2d)) {
        return aState;
    }
    if (!myWideClassifier) {
        myWideClassifier.reset (new BRepTopAdaptor_FClass2d (aForward, myMaxTol2d));
    }
    if (myWideClassifier->Perform (theUV, true) != TopAbs_ON) {
        return TopAbs_OUT;
    }
    // Within the widest tolerance of the boundary: ON only near an edge.
    for (const EdgeCurve& anEdge : myEdges) {
        if (anEdge.myCurve.IsNull()) {
            theIsDefined = false;
            return TopAbs_UNKNOWN;
        }
        GeomAPI_ProjectPointOnCurve aProjection (thePoint, anEdge.myCurve, anEdge.myFirst, anEdge.myLast);
        if (aProjection.NbPoints() > 0 && aProjection.LowerDistance() <= myMaxTol3d) {
            return TopAbs_ON;
        }
    }
    return TopAbs_OUT;
}

bool ModelProjector_FaceRayIntersector::Hides (const gp_Lin& theLine, double theThreshold)
{
    if (!myIsPrepared) {
        Prepare();
    }
    if (!myIsReady) {
        return false;
    }
    if (myHasBox) {
        // No hit lies farther along the ray than the box's far corner.
        const gp_XYZ& aDirection = theLine.Direction().XYZ();
        double        aFar       = -std::numeric_limits<double>::max();
        for (int c = 0; c < 8; ++c) {
            const gp_XYZ aCorner ((c & 1) ? myBoxMax[0] : myBoxMin[0], (c & 2) ? myBoxMax[1] : myBoxMin[1], (c & 4) ? myBoxMax[2] : myBoxMin[2]);
            aFar = std::max (aFar, aCorner.Dot (aDirection));
        }
        if (aFar - theLine.Location().XYZ().Dot (aDirection) + myBoxMargin <= theThreshold) {
            return false;
        }
    }
    const opencascade::handle<GeomAdaptor_Curve> aLine = new GeomAdaptor_Curve (new Geom_Line (theLine));
    IntCurveSurface_HInter                       aHits;
    double                                       aFirst = THE_RAY_FIRST;
    double                                       aLast  = THE_RAY_LAST;
    if (!myPolyhedron) {
        aHits.Perform (aLine, mySurface);
    } else {
        // The line clipped to the polyhedron's box, 5 % wider, as the kernel
        // does: the clipped range also filters the hits.
        Intf_Tool aClip;
        Bnd_Box   aLineBox;
        aClip.LinBox (theLine, myPolyhedron->Bounding(), aLineBox);
        if (aClip.NbSegments() == 0) {
            return false;
        }
        for (int s = 1; s <= aClip.NbSegments(); ++s) {
            double       aBegin  = aClip.BeginParam (s);
            double       anEnd   = aClip.EndParam (s);
            const double aMargin = 0.05 * (anEnd - aBegin);
            aBegin -= aMargin;
            anEnd += aMargin;
            if ((anEnd - aBegin) < 1e-10) {
                aBegin -= 1e-10;
                anEnd += 1e-10;
            }
            if (s == 1) {
                aFirst = aBegin;
                aLast  = anEnd;
            } else {
                aFirst = std::min (aFirst, aBegin);
                aLast  = std::max (aLast, anEnd);
            }
        }
        if (aFirst > THE_RAY_LAST || aLast < THE_RAY_FIRST) {
            return false;
        }
        aFirst = std::max (aFirst, THE_RAY_FIRST);
        aLast  = std::min (aLast, THE_RAY_LAST);
        if (aFirst > aLast - 1e-9) {
            return false;
        }
        if (aLast <= theThreshold) {
            return false; // every hit the kernel keeps lies within the clipped range
        }
        if (!myBoxSorter) {
            // Built at the first line that reaches the polyhedron, as the
            // kernel does: many faces never need it, and it is large.
            myBoxSorter.reset (new Bnd_BoundSortBox());
            myBoxSorter->Initialize (IntCurveSurface_ThePolyhedronToolOfHInter::Bounding (*myPolyhedron),
                                     IntCurveSurface_ThePolyhedronToolOfHInter::ComponentsBounding (*myPolyhedron));
        }
        IntCurveSurface_ThePolygonOfHInter aPolygon (aLine, aFirst, aLast, 2);
        aHits.Perform (aLine, aPolygon, mySurface, *myPolyhedron, *myBoxSorter);
    }
    if (!aHits.IsDone() || aHits.NbPoints() == 0) {
        return false;
    }
    auto aCanHide = [&] (double theW) { return theW >= aFirst && theW <= aLast && theW > theThreshold; };
    if (!myCanThrow) {
        for (int i = aHits.NbPoints(); i >= 1; --i) {
            const IntCurveSurface_IntersectionPoint& aHit = aHits.Point (i);
            if (!aCanHide (aHit.W())) {
                continue;
            }
            bool               anIsDefined = true;
            const TopAbs_State aState      = Classify (gp_Pnt2d (aHit.U(), aHit.V()), aHit.Pnt(), anIsDefined);
            if (aState == TopAbs_IN || aState == TopAbs_ON) {
                return true;
            }
        }
        return false;
    }
    // Where the kernel's boundary test can throw (an edge without 3D curve),
    // a throw on any hit, hiding or not, sends the whole ray to the test
    // without boundary tolerance. Both answers come from the hits that can
    // hide; only where they differ must the other hits (the costly ones, at
    // the origin on the boundary) be classified to learn whether one throws.
    bool aHides = false;
    for (int i = aHits.NbPoints(); i >= 1; --i) {
        const IntCurveSurface_IntersectionPoint& aHit = aHits.Point (i);
        if (!aCanHide (aHit.W())) {
            continue;
        }
        bool               anIsDefined = true;
        const TopAbs_State aState      = Classify (gp_Pnt2d (aHit.U(), aHit.V()), aHit.Pnt(), anIsDefined);
        if (!anIsDefined) {
            return HidesWithoutTolerance (aHits, aFirst, aLast, theThreshold);
        }
        aHides = aHides || aState == TopAbs_IN || aState == TopAbs_ON;
    }
    const bool aHidesWithoutTolerance = HidesWithoutTolerance (aHits, aFirst, aLast, theThreshold);
    if (aHides == aHidesWithoutTolerance) {
        return aHides;
    }
    for (int i = aHits.NbPoints(); i >= 1; --i) {
        const IntCurveSurface_IntersectionPoint& aHit = aHits.Point (i);
        if (aCanHide (aHit.W())) {
            continue;
        }
        bool anIsDefined = true;
        Classify (gp_Pnt2d (aHit.U(), aHit.V()), aHit.Pnt(), anIsDefined);
        if (!anIsDefined) {
            return aHidesWithoutTolerance;
        }
    }
    return aHides;
}

bool ModelProjector_FaceRayIntersector::HidesWithoutTolerance (const IntCurveSurface_HInter& theHits, double theFirst, double theLast,
                                                               double theThreshold)
{
    if (!myPlainClassifier) {
        TopoDS_Face aForward = myFace;
        aForward.Orientation (TopAbs_FORWARD);
        myPlainClassifier.reset (new BRepTopAdaptor_FClass2d (aForward, 0.0));
    }
    for (int i = theHits.NbPoints(); i >= 1; --i) {
        const IntCurveSurface_IntersectionPoint& aHit = theHits.Point (i);
        const double                             aW   = aHit.W();
        if (aW < theFirst || aW > theLast || aW <= theThreshold) {
            continue;
        }
        const TopAbs_State aState = myPlainClassifier->Perform (gp_Pnt2d (aHit.U(), aHit.V()), true);
        if (aState == TopAbs_IN || aState == TopAbs_ON) {
            return true;
        }
    }
    return false;
}

} // namespace internal
} // namespace velto
