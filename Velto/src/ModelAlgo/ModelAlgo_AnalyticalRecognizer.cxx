#include <ModelAlgo_AnalyticalRecognizer.hxx>

#include <AlgoRecognition_Curve2d.hxx>
#include <AlgoRecognition_Curve3d.hxx>
#include <AlgoRecognition_Surface.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_ShapeImpl.hxx>
#include <ModelG_WriterHelper.hxx>

#include <BRepTools.hxx>
#include <Precision.hxx>
#include <TopAbs.hxx>
#include <BRepTools_Modification.hxx>
#include <BRepTools_Modifier.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <BSplCLib.hxx>
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2dConvert.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Conic.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Vec2d.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <ElSLib.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <ShapeFix.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include <boost/intrusive_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace velto {

namespace internal {

//! Where the points of a face land on its new, analytic surface: the
//! parameters of a point on the new surface, with the periods chosen so that
//! the face stays one piece, and, where the new surface's parameterisation
//! is singular (a pole, an apex), taken from the neighbouring points.
class ModelAlgo_AR_FaceMap
{
public:
    ModelAlgo_AR_FaceMap() {}

    ModelAlgo_AR_FaceMap (const TopoDS_Face& theFace, const Handle (Geom_Surface)& theOld, const Handle (Geom_Surface)& theNew)
        : myOld (theOld), myNew (theNew)
    {
        double aUMin = 0., aUMax = 0., aVMin = 0., aVMax = 0.;
        BRepTools::UVBounds (theFace, aUMin, aUMax, aVMin, aVMax);
        myCentre = gp_XY ((aUMin + aUMax) / 2., (aVMin + aVMax) / 2.);
        // A linear model of the map around the face's centre chooses the
        // periods; it need only be right to a fraction of a turn.
        const double aStepU = std::max (1e-6, 1e-3 * (aUMax - aUMin));
        const double aStepV = std::max (1e-6, 1e-3 * (aVMax - aVMin));
        myCentreImage = Principal (myCentre);
        const gp_XY aDU = Nearest (Principal (myCentre + gp_XY (aStepU, 0.)), myCentreImage) - myCentreImage;
        const gp_XY aDV = Nearest (Principal (myCentre + gp_XY (0., aStepV)), myCentreImage) - myCentreImage;
        myJacobianU = aDU / aStepU;
        myJacobianV = aDV / aStepV;
    }

    //! The image of an old parameter pair, on the period nearest to theNear
    //! (or to the linear model's guess without it).
    gp_XY Map (const gp_XY& theOld, const gp_XY* theNear) const
    {
        const gp_XY aGuess = theNear != nullptr ? *theNear : Predict (theOld);
        gp_XY aResult = Nearest (Principal (theOld), aGuess);
        if (IsSingular (aResult)) {
            // Every u is the same point here (a pole, an apex): u is taken a
            // hair inside the face, so that it continues the curves there.
            const gp_XY aNudged = theOld + 1e-6 * (myCentre - theOld);
            aResult.SetX (Nearest (Principal (aNudged), aGuess).X());
        }
        return aResult;
    }

    gp_XY Predict (const gp_XY& theOld) const
    {
        const gp_XY aDelta = theOld - myCentre;
        return myCentreImage + aDelta.X() * myJacobianU + aDelta.Y() * myJacobianV;
    }

    const Handle (Geom_Surface)& Old() const { return myOld; }

private:
    //! The parameters of an old parameter pair's point on the new surface,
    //! in their first period.
    gp_XY Principal (const gp_XY& theOld) const
    {
        const gp_Pnt aPoint = myOld->Value (theOld.X(), theOld.Y());
        double u = 0., v = 0.;
        if (const Handle (Geom_Plane) aPlane = Handle (Geom_Plane)::DownCast (myNew)) {
            ElSLib::Parameters (aPlane->Pln(), aPoint, u, v);
        } else if (const Handle (Geom_CylindricalSurface) aCylinder = Handle (Geom_CylindricalSurface)::DownCast (myNew)) {
            ElSLib::Parameters (aCylinder->Cylinder(), aPoint, u, v);
        } else if (const Handle (Geom_ConicalSurface) aCone = Handle (Geom_ConicalSurface)::DownCast (myNew)) {
            ElSLib::Parameters (aCone->Cone(), aPoint, u, v);
        } else if (const Handle (Geom_SphericalSurface) aSphere = Handle (Geom_SphericalSurface)::DownCast (myNew)) {
            ElSLib::Parameters (aSphere->Sphere(), aPoint, u, v);
        } else if (const Handle (Geom_ToroidalSurface) aTorus = Handle (Geom_ToroidalSurface)::DownCast (myNew)) {
            ElSLib::Parameters (aTorus->Torus(), aPoint, u, v);
        }
        return gp_XY (u, v);
    }

    //! theValue moved by whole periods as near to theNear as possible.
    gp_XY Nearest (const gp_XY& theValue, const gp_XY& theNear) const
    {
        gp_XY aResult = theValue;
        if (myNew->IsUPeriodic()) {
            const double aPeriod = myNew->UPeriod();
            aResult.SetX (theValue.X() + aPeriod * std::round ((theNear.X() - theValue.X()) / aPeriod));
        }
        if (myNew->IsVPeriodic()) {
            const double aPeriod = myNew->VPeriod();
            aResult.SetY (theValue.Y() + aPeriod * std::round ((theNear.Y() - theValue.Y()) / aPeriod));
        }
        return aResult;
    }

    bool IsSingular (const gp_XY& theUV) const
    {
        gp_Pnt aPoint;
        gp_Vec aDU, aDV;
        myNew->D1 (theUV.X(), theUV.Y(), aPoint, aDU, aDV);
        return aDU.Magnitude() < 1e-9;
    }

private:
    Handle (Geom_Surface) myOld;
    Handle (Geom_Surface) myNew;
    gp_XY                 myCentre;
    gp_XY                 myCentreImage;
    gp_XY                 myJacobianU;
    gp_XY                 myJacobianV;
};

//! Hands every face surface, edge curve and curve on a face to the
//! recognisers and replaces what they recognise; vertices keep their points.
//!
//! A recognised curve or surface has a parameterisation of its own: a
//! replaced curve is turned to run the old way and its vertices get their
//! parameters on it, and the curve of an edge on a face whose surface or
//! edge curve changed is carried over point by point.
class ShapeModification : public BRepTools_Modification
{
public:
    //! A replaced edge curve: the old one and the vertex parameters on the
    //! new one.
    struct NewCurveData
    {
        Handle (Geom_Curve) myOld;
        Handle (Geom_Curve) myNew;
        double              myFirst;
        double              myLast;
    };

    explicit ShapeModification (const ModelAlgo_AnalyticalRecognizerParameters& theParameters)
        : myParameters (theParameters), myIsGeometryChanged (false) {}

    bool IsGeometryChanged() const { return myIsGeometryChanged; }

    Standard_Boolean NewSurface (const TopoDS_Face& theFace, Handle (Geom_Surface)& theSurface, TopLoc_Location& theLocation,
                                 Standard_Real& theTolerance, Standard_Boolean& theReverseWires,
                                 Standard_Boolean& theReverseFace) override
    {
        if (!myParameters.ProcessSurfaces()) {
            return false;
        }
        theReverseWires = false;
        theReverseFace  = false;
        const Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theFace, theLocation);
        if (aSurface.IsNull()) {
            return false;
        }
        theTolerance = 1e-7;
        AlgoRecognition_Surface aRecogniser (boost::intrusive_ptr<Geom_Surface> (aSurface.get()));
        aRecogniser.SetTolerance (1e-7);
        if (!aRecogniser.Perform() || aRecogniser.Status() != 3 || !aRecogniser.Result()) {
            return false;
        }
        // An analytic surface is its own result: nothing to replace.
        if (aRecogniser.Result().get() == aSurface.get()) {
            return false;
        }
        Handle (Geom_Surface) aNew = ModelAlgo_AR_Unwrap (Handle (Geom_Surface) (aRecogniser.Result().get()));
        if (!aNew->IsKind (STANDARD_TYPE (Geom_ElementarySurface))) {
            return false;
        }
        if (const Handle (Geom_SphericalSurface) aSphere = Handle (Geom_SphericalSurface)::DownCast (aNew)) {
            aNew = AlignSphere (theFace, aSurface, aSphere);
        }
        const ModelAlgo_AR_FaceMap aMap (theFace, aSurface, aNew);
        if (!CanCarryOver (theFace, aMap)) {
            return false;
        }
        theSurface = aNew;
        myFaces.emplace (theFace.TShape().get(), aMap);
        // The face keeps its side: when the new surface's normal points the
        // other way, the face is turned over, and so are its wires.
        theReverseFace      = IsNormalReversed (theFace, aSurface, aNew);
        theReverseWires     = theReverseFace;
        myIsGeometryChanged = true;
        return true;
    }

    Standard_Boolean NewCurve (const TopoDS_Edge& theEdge, Handle (Geom_Curve)& theCurve, TopLoc_Location& theLocation,
                               Standard_Real& theTolerance) override
    {
        if (!myParameters.ProcessCurves()) {
            return false;
        }
        double aFirst = 0., aLast = 0.;
        const Handle (Geom_Curve) aCurve = BRep_Tool::Curve (theEdge, theLocation, aFirst, aLast);
        if (aCurve.IsNull()) {
            return false;
        }
        theTolerance = BRep_Tool::Tolerance (theEdge);
        // Over the curve's own range, not the edge's (unless it has none).
        const bool isBounded = !Precision::IsInfinite (aCurve->FirstParameter()) && !Precision::IsInfinite (aCurve->LastParameter());
        AlgoRecognition_Curve3d aRecogniser (boost::intrusive_ptr<Geom_Curve> (aCurve.get()),
                                             isBounded ? std::array<double, 2> { { aCurve->FirstParameter(), aCurve->LastParameter() } }
                                                       : std::array<double, 2> { { aFirst, aLast } });
        // The new curve must stay within the edge's tolerance of the old one
        // (the recogniser's own tolerance is meant for measuring).
        aRecogniser.SetTolerance (std::max (theTolerance, 1e-7));
        // A curve that shrinks to a point has no curve to put in its place.
        if (!aRecogniser.Perform() || !aRecogniser.Result()) {
            return false;
        }
        Handle (Geom_Curve) aResult = aRecogniser.Result().get();
        // A line or conic is its own result: nothing to replace.
        if (aResult == aCurve) {
            return false;
        }
        // The new curve runs the old way, and the edge's ends get their
        // parameters on it.
        aResult = ModelAlgo_AR_Unwrap (aResult);
        gp_Pnt aPoint;
        gp_Vec aTangent;
        aCurve->D1 ((aFirst + aLast) / 2., aPoint, aTangent);
        if (aTangent.Dot (aResult->DN (ProjectOn (aResult, aPoint, theTolerance), 1)) < 0.) {
            aResult = aResult->Reversed();
        }
        NewCurveData aData { aCurve, aResult, 0., 0. };
        const gp_Pnt aStart = aCurve->Value (aFirst), anEnd = aCurve->Value (aLast);
        aData.myFirst = ProjectOn (aResult, aStart, theTolerance);
        aData.myLast  = ProjectOn (aResult, anEnd, theTolerance);
        if (aResult->IsPeriodic()) {
            if (aStart.Distance (anEnd) <= theTolerance) {
                aData.myLast = aData.myFirst + aResult->Period();
            }
            while (aData.myLast <= aData.myFirst) {
                aData.myLast += aResult->Period();
            }
        }
        // An edge whose ends do not land in order on the new curve (a curve
        // folding back, or a broken one) keeps its curve.
        if (!(aData.myLast > aData.myFirst) || aResult->Value (aData.myFirst).Distance (aStart) > theTolerance
            || aResult->Value (aData.myLast).Distance (anEnd) > theTolerance) {
            return false;
        }
        myCurves.emplace (theEdge.TShape().get(), aData);
        theCurve            = aResult;
        myIsGeometryChanged = true;
        return true;
    }

    Standard_Boolean NewCurve2d (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const TopoDS_Edge&, const TopoDS_Face&,
                                 Handle (Geom2d_Curve)& theCurve, Standard_Real& theTolerance) override
    {
        const auto aFace  = myFaces.find (theFace.TShape().get());
        const auto aCurve = myCurves.find (theEdge.TShape().get());
        if (aFace != myFaces.end() || aCurve != myCurves.end()) {
            theCurve = CarryOver (theEdge, theFace, aFace == myFaces.end() ? nullptr : &aFace->second,
                                  aCurve == myCurves.end() ? nullptr : &aCurve->second);
            theTolerance = BRep_Tool::Tolerance (theEdge);
            return !theCurve.IsNull();
        }
        if (!myParameters.ProcessCurves2d()) {
            return false;
        }
        double aFirst = 0., aLast = 0.;
        const Handle (Geom2d_Curve) aPCurve = BRep_Tool::CurveOnSurface (theEdge, theFace, aFirst, aLast);
        if (aPCurve.IsNull()) {
            return false;
        }
        theTolerance = BRep_Tool::Tolerance (theEdge);
        if (IsAnalytic (aPCurve)) {
            return false; // nothing to gain, and its parameters must stay
        }
        // An unbounded curve is looked at over the edge's range.
        const bool isBounded = !Precision::IsInfinite (aPCurve->FirstParameter()) && !Precision::IsInfinite (aPCurve->LastParameter());
        AlgoRecognition_Curve2d aRecogniser (boost::intrusive_ptr<Geom2d_Curve> (aPCurve.get()),
                                             isBounded ? std::array<double, 2> { { aPCurve->FirstParameter(), aPCurve->LastParameter() } }
                                                       : std::array<double, 2> { { aFirst, aLast } });
        aRecogniser.SetTolerance (1e-7);
        if (!aRecogniser.Perform() || !aRecogniser.Result()) {
            return false;
        }
        // The edge's 3D curve fixes the pace: the new curve is taken only
        // when it runs through the same points at the same parameters.
        theCurve = AtSameParameters (aPCurve, aFirst, aLast, aRecogniser.Result().get());
        if (theCurve.IsNull()) {
            return false;
        }
        myIsGeometryChanged = true;
        return true;
    }

    Standard_Boolean NewPoint (const TopoDS_Vertex&, gp_Pnt&, Standard_Real&) override { return false; }

    //! On a replaced curve, a vertex gets its parameter on the new curve.
    Standard_Boolean NewParameter (const TopoDS_Vertex& theVertex, const TopoDS_Edge& theEdge, Standard_Real& theParameter,
                                   Standard_Real& theTolerance) override
    {
        const auto aFound = myCurves.find (theEdge.TShape().get());
        if (aFound == myCurves.end()) {
            return false;
        }
        // The vertex comes with its orientation composed with the edge's: on
        // a reversed edge its start is its last vertex.
        TopAbs_Orientation anEnd = theVertex.Orientation();
        if (theEdge.Orientation() == TopAbs_REVERSED) {
            anEnd = TopAbs::Reverse (anEnd);
        }
        theParameter = anEnd == TopAbs_REVERSED ? aFound->second.myLast : aFound->second.myFirst;
        theTolerance = BRep_Tool::Tolerance (theVertex);
        return true;
    }

    GeomAbs_Shape Continuity (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace1, const TopoDS_Face& theFace2,
                              const TopoDS_Edge&, const TopoDS_Face&, const TopoDS_Face&) override
    {
        return BRep_Tool::Continuity (theEdge, theFace1, theFace2);
    }

    DEFINE_STANDARD_RTTI_INLINE (ShapeModification, BRepTools_Modification)

private:
    //! The recognised geometry below any trims of it.
    static Handle (Geom_Curve) ModelAlgo_AR_Unwrap (Handle (Geom_Curve) theCurve)
    {
        while (const Handle (Geom_TrimmedCurve) aTrimmed = Handle (Geom_TrimmedCurve)::DownCast (theCurve)) {
            theCurve = aTrimmed->BasisCurve();
        }
        return theCurve;
    }

    static Handle (Geom_Surface) ModelAlgo_AR_Unwrap (Handle (Geom_Surface) theSurface)
    {
        while (const Handle (Geom_RectangularTrimmedSurface) aTrimmed =
                   Handle (Geom_RectangularTrimmedSurface)::DownCast (theSurface)) {
            theSurface = aTrimmed->BasisSurface();
        }
        return theSurface;
    }

    //! A line or conic of the parameter plane, also below a trim.
    static bool IsAnalytic (Handle (Geom2d_Curve) theCurve)
    {
        while (const Handle (Geom2d_TrimmedCurve) aTrimmed = Handle (Geom2d_TrimmedCurve)::DownCast (theCurve)) {
            theCurve = aTrimmed->BasisCurve();
        }
        return theCurve->IsKind (STANDARD_TYPE (Geom2d_Line)) || theCurve->IsKind (STANDARD_TYPE (Geom2d_Conic));
    }

    //! The recognised curve moved along itself so that it passes the old
    //! curve's points at the old curve's parameters over [theFirst,
    //! theLast]; null when no such move exists (another pace, or a conic
    //! whose parameter cannot be shifted).
    static Handle (Geom2d_Curve) AtSameParameters (const Handle (Geom2d_Curve)& theOld, double theFirst, double theLast,
                                                   Handle (Geom2d_Curve) theNew)
    {
        while (const Handle (Geom2d_TrimmedCurve) aTrimmed = Handle (Geom2d_TrimmedCurve)::DownCast (theNew)) {
            theNew = aTrimmed->BasisCurve();
        }
        const double aTolerance = 1e-7;
        try {
            gp_Pnt2d aPoint;
            gp_Vec2d aTangent;
            theOld->D1 ((theFirst + theLast) / 2., aPoint, aTangent);
            Geom2dAPI_ProjectPointOnCurve aMiddle (aPoint, theNew);
            if (aMiddle.NbPoints() == 0) {
                return Handle (Geom2d_Curve)();
            }
            if (aTangent.Dot (theNew->DN (aMiddle.LowerDistanceParameter(), 1)) < 0.) {
                theNew = theNew->Reversed();
            }
            Geom2dAPI_ProjectPointOnCurve aStart (theOld->Value (theFirst), theNew);
            if (aStart.NbPoints() == 0) {
                return Handle (Geom2d_Curve)();
            }
            const double aShift = aStart.LowerDistanceParameter() - theFirst;
            if (const Handle (Geom2d_Line) aLine = Handle (Geom2d_Line)::DownCast (theNew)) {
                theNew = new Geom2d_Line (aLine->Value (aShift), aLine->Direction());
            } else if (const Handle (Geom2d_Circle) aCircle = Handle (Geom2d_Circle)::DownCast (theNew)) {
                gp_Ax22d aPosition = aCircle->Position();
                aPosition.Rotate (aPosition.Location(), aShift);
                theNew = new Geom2d_Circle (aPosition, aCircle->Radius());
            } else if (std::abs (aShift) > Precision::PConfusion()) {
                return Handle (Geom2d_Curve)();
            }
            const int aCount = 9;
            for (int i = 0; i < aCount; ++i) {
                const double aParameter = theFirst + (theLast - theFirst) * i / (aCount - 1);
                if (theOld->Value (aParameter).Distance (theNew->Value (aParameter)) > aTolerance) {
                    return Handle (Geom2d_Curve)();
                }
            }
            return theNew;
        } catch (const Standard_Failure&) {
            return Handle (Geom2d_Curve)();
        }
    }

    static double ProjectOn (const Handle (Geom_Curve)& theCurve, const gp_Pnt& thePoint, double theTolerance)
    {
        gp_Pnt aProjection;
        double aParameter = 0.;
        ShapeAnalysis_Curve().Project (theCurve, thePoint, theTolerance, aProjection, aParameter, false);
        return aParameter;
    }

    //! The curve of the edge on the face after its surface, its 3D curve or
    //! both were replaced, over the edge's new range. Only the curve: the old
    //! one, its parameters stretched to the new range (same points, another
    //! pace, which the same-parameter step evens out). The surface: sampled,
    //! each point carried to the new surface, and interpolated. Null when
    //! that fails.
    static Handle (Geom2d_Curve) CarryOver (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                            const ModelAlgo_AR_FaceMap* theFaceMap, const NewCurveData* theCurve)
    {
        double aFirst = 0., aLast = 0.;
        const Handle (Geom2d_Curve) anOld = BRep_Tool::CurveOnSurface (theEdge, theFace, aFirst, aLast);
        if (anOld.IsNull() || !(aLast > aFirst)) {
            return Handle (Geom2d_Curve)();
        }
        const double aNewFirst = theCurve != nullptr ? theCurve->myFirst : aFirst;
        const double aNewLast  = theCurve != nullptr ? theCurve->myLast : aLast;
        try {
            if (theFaceMap == nullptr) {
                Handle (Geom2d_BSplineCurve) aCurve =
                    Geom2dConvert::CurveToBSplineCurve (new Geom2d_TrimmedCurve (anOld, aFirst, aLast));
                TColStd_Array1OfReal aKnots (1, aCurve->NbKnots());
                aCurve->Knots (aKnots);
                BSplCLib::Reparametrize (aNewFirst, aNewLast, aKnots);
                aCurve->SetKnots (aKnots);
                return aCurve;
            }
            const int aCount = 33;
            Handle (TColgp_HArray1OfPnt2d) aPoints     = new TColgp_HArray1OfPnt2d (1, aCount);
            Handle (TColStd_HArray1OfReal) aParameters = new TColStd_HArray1OfReal (1, aCount);
            gp_XY aPrevious;
            for (int i = 1; i <= aCount; ++i) {
                const double aFraction = double (i - 1) / (aCount - 1);
                const gp_XY  aNewUV    = theFaceMap->Map (anOld->Value (aFirst + (aLast - aFirst) * aFraction).XY(),
                                                          i == 1 ? nullptr : &aPrevious);
                aPrevious = aNewUV;
                aPoints->SetValue (i, gp_Pnt2d (aNewUV));
                aParameters->SetValue (i, aNewFirst + (aNewLast - aNewFirst) * aFraction);
            }
            Geom2dAPI_Interpolate anInterpolation (aPoints, aParameters, false, 1e-12);
            anInterpolation.Perform();
            if (!anInterpolation.IsDone()) {
                return Handle (Geom2d_Curve)();
            }
            return Handle (Geom2d_Curve) (anInterpolation.Curve());
        } catch (const Standard_Failure&) {
            return Handle (Geom2d_Curve)();
        }
    }

    //! Whether every curve on the face can be carried over to the new
    //! surface; a face where one cannot keeps its surface.
    static bool CanCarryOver (const TopoDS_Face& theFace, const ModelAlgo_AR_FaceMap& theFaceMap)
    {
        for (TopExp_Explorer anEdges (theFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            if (CarryOver (TopoDS::Edge (anEdges.Current()), theFace, &theFaceMap, nullptr).IsNull()) {
                return false;
            }
        }
        return true;
    }

    //! Any frame describes a sphere; the one chosen keeps the face's
    //! singular points and only them singular: the poles of the old surface
    //! when it has any, else the face's middle on the equator.
    static Handle (Geom_Surface) AlignSphere (const TopoDS_Face& theFace, const Handle (Geom_Surface)& theOld,
                                              const Handle (Geom_SphericalSurface)& theSphere)
    {
        double aUMin = 0., aUMax = 0., aVMin = 0., aVMax = 0.;
        BRepTools::UVBounds (theFace, aUMin, aUMax, aVMin, aVMax);
        const gp_Pnt aCentre = theSphere->Location();
        const gp_Vec aMiddle (aCentre, theOld->Value ((aUMin + aUMax) / 2., (aVMin + aVMax) / 2.));
        gp_Vec aNorth;
        double anOldU0 = 0., anOldU1 = 0., anOldV0 = 0., anOldV1 = 0.;
        theOld->Bounds (anOldU0, anOldU1, anOldV0, anOldV1);
        // A row or column of the old surface that is one point is a pole.
        const double aUMid = (anOldU0 + anOldU1) / 2., aVMid = (anOldV0 + anOldV1) / 2.;
        const struct { double myU, myV; bool myIsRow; } aCandidates[4] = {
            { aUMid, anOldV1, true }, { aUMid, anOldV0, true }, { anOldU1, aVMid, false }, { anOldU0, aVMid, false } };
        for (const auto& aCandidate : aCandidates) {
            if (Precision::IsInfinite (aCandidate.myU) || Precision::IsInfinite (aCandidate.myV)) {
                continue;
            }
            gp_Pnt aPoint;
            gp_Vec aDU, aDV;
            theOld->D1 (aCandidate.myU, aCandidate.myV, aPoint, aDU, aDV);
            if ((aCandidate.myIsRow ? aDU : aDV).Magnitude() < 1e-9 * theSphere->Radius()) {
                aNorth = gp_Vec (aCentre, aPoint);
                break;
            }
        }
        if (aNorth.Magnitude() < gp::Resolution()) {
            aNorth = aMiddle.Crossed (std::abs (aMiddle.Normalized().Z()) < 0.9 ? gp_Vec (0., 0., 1.) : gp_Vec (1., 0., 0.));
        }
        gp_Vec aX = aMiddle - aNorth.Normalized() * aMiddle.Dot (aNorth.Normalized());
        if (aX.Magnitude() < gp::Resolution()) {
            aX = aNorth.Crossed (gp_Vec (1., 0., 0.));
            if (aX.Magnitude() < gp::Resolution()) {
                aX = aNorth.Crossed (gp_Vec (0., 1., 0.));
            }
        }
        return new Geom_SphericalSurface (gp_Ax3 (aCentre, gp_Dir (aNorth), gp_Dir (aX)), theSphere->Radius());
    }

    //! Whether the new surface's normal points away from the old one's in
    //! the middle of the face.
    static bool IsNormalReversed (const TopoDS_Face& theFace, const Handle (Geom_Surface)& theOld, const Handle (Geom_Surface)& theNew)
    {
        double aUMin = 0., aUMax = 0., aVMin = 0., aVMax = 0.;
        BRepTools::UVBounds (theFace, aUMin, aUMax, aVMin, aVMax);
        GeomLProp_SLProps anOld (theOld, (aUMin + aUMax) / 2., (aVMin + aVMax) / 2., 1, 1e-9);
        if (!anOld.IsNormalDefined()) {
            return false;
        }
        const gp_Pnt2d    aUV = ShapeAnalysis_Surface (theNew).ValueOfUV (anOld.Value(), 1e-7);
        GeomLProp_SLProps aNew (theNew, aUV.X(), aUV.Y(), 1, 1e-9);
        return aNew.IsNormalDefined() && anOld.Normal().Dot (aNew.Normal()) < 0.;
    }

private:
    ModelAlgo_AnalyticalRecognizerParameters                     myParameters;
    bool                                                         myIsGeometryChanged;
    std::unordered_map<const TopoDS_TShape*, ModelAlgo_AR_FaceMap> myFaces;
    std::unordered_map<const TopoDS_TShape*, NewCurveData>       myCurves;
};

class ModelAlgo_AnalyticalRecognizerImpl
{
public:
    explicit ModelAlgo_AnalyticalRecognizerImpl (const ModelAlgo_AnalyticalRecognizerParameters& theParameters)
        : myParameters (theParameters) {}

    TopoDS_Shape Recognize (const TopoDS_Shape& theShape) const
    {
        if (theShape.IsNull()) {
            return theShape;
        }
        // Recognition only improves a body: one it fails on comes back as it
        // was.
        try {
            const Handle (ShapeModification) aModification = new ShapeModification (myParameters);
            BRepTools_Modifier aModifier (theShape, aModification);
            const TopoDS_Shape aResult = aModifier.ModifiedShape (theShape);
            if (aModification->IsGeometryChanged()) {
                // New curves and surfaces: the edges' 3D and 2D forms must
                // agree again.
                ShapeFix::SameParameter (aResult, true, 0.0);
            }
            return aResult;
        } catch (const Standard_Failure&) {
            return theShape;
        }
    }

    template <typename TRoot>
    void RecognizeParts (const TRoot& theRoot) const
    {
        ModelG_WriterHelper::NamedPartList aParts;
        ModelG_WriterHelper::AccumulateParts (theRoot, ModelData_SceneGraphElementAnyFilter(), aParts, false);
        for (const ModelG_WriterHelper::NamedPart& aPart : aParts) {
            const ModelData_BRepRepresentation aRep = aPart.first.BRepRepresentation();
            if (aRep.IsNull()) {
                continue;
            }
            const ModelData_BodyList& aBodies = aRep.Get();
            for (size_t i = 0; i < aBodies.Size(); ++i) {
                const ModelData_Body& aBody = aBodies.Element (i);
                aBody.Impl()->SetShape (Recognize (aBody));
            }
        }
    }

    ModelAlgo_AnalyticalRecognizerParameters myParameters;
};

} // namespace internal

ModelAlgo_AnalyticalRecognizer::ModelAlgo_AnalyticalRecognizer()
    : myImpl (std::make_shared<internal::ModelAlgo_AnalyticalRecognizerImpl> (ModelAlgo_AnalyticalRecognizerParameters()))
{
}

ModelAlgo_AnalyticalRecognizer::ModelAlgo_AnalyticalRecognizer (const ModelAlgo_AnalyticalRecognizerParameters& theParameters)
    : myImpl (std::make_shared<internal::ModelAlgo_AnalyticalRecognizerImpl> (theParameters))
{
}

ModelAlgo_AnalyticalRecognizerParameters& ModelAlgo_AnalyticalRecognizer::Parameters()             { return myImpl->myParameters; }
const ModelAlgo_AnalyticalRecognizerParameters& ModelAlgo_AnalyticalRecognizer::Parameters() const { return myImpl->myParameters; }

ModelData_Shape ModelAlgo_AnalyticalRecognizer::Perform (const ModelData_Shape& theShape) const
{
    return ModelData_ShapeFactory::Create (myImpl->Recognize (theShape.IsNull() ? TopoDS_Shape() : static_cast<const TopoDS_Shape&> (theShape)));
}

void ModelAlgo_AnalyticalRecognizer::Perform (const ModelData_Model& theModel) const
{
    myImpl->RecognizeParts (theModel);
}

void ModelAlgo_AnalyticalRecognizer::Perform (const ModelData_SceneGraphElement& theElement) const
{
    myImpl->RecognizeParts (theElement);
}

} // namespace velto
