// Kernel surfaces to IGES analytic surfaces, surfaces of revolution,
// tabulated cylinders, B-spline and offset surfaces, each with the map of
// the kernel parameters onto the written entity's.

#include <IGESWGGeom_Drivers.hxx>

#include <AlgoGeom_SurfaceNormalEvaluator.hxx>
#include <Base_GeneratorV2.hxx>
#include <IGESWGGeom_Helper.hxx>
#include <IGESWGGeom_Surface.hxx>
#include <IGESWGGeom_SurfaceContext.hxx>

#include <IGESSchema_BSplineSurface.hxx>
#include <IGESSchema_ConicalSurface.hxx>
#include <IGESSchema_CylindricalSurface.hxx>
#include <IGESSchema_Direction.hxx>
#include <IGESSchema_Line.hxx>
#include <IGESSchema_OffsetSurface.hxx>
#include <IGESSchema_PlaneSurface.hxx>
#include <IGESSchema_Point.hxx>
#include <IGESSchema_SphericalSurface.hxx>
#include <IGESSchema_SurfaceOfRevolution.hxx>
#include <IGESSchema_TabulatedCylinder.hxx>
#include <IGESSchema_ToroidalSurface.hxx>

#include <Precision.hxx>
#include <ShapeAnalysis.hxx>
#include <gp_Ax2d.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace IGESWGGeom_SurfaceDriversLocal {

const double THE_DEGREES = 57.29577951308232;

//! The face's data of the call: the surface context's, or the surface's own
//! bounds with a forward face.
struct SurfaceCall
{
    SurfaceCall (const Geom_Surface& theSurface, Base_GDriverContext& theContext)
        : Generator (theContext.Generator()), Face (theContext.Generator())
    {
        if (const IGESWGGeom_SurfaceContext* aContext = dynamic_cast<const IGESWGGeom_SurfaceContext*> (&theContext)) {
            Face = *aContext;
        } else {
            theSurface.Bounds (Face.U1, Face.U2, Face.V1, Face.V2);
        }
        Coef      = Generator ? Generator->UnitCoef() : 1.0;
        WriteMode = Generator ? IGESWGGeom_Helper::WriteMode (*Generator) : 1;
    }

    bool IsBS() const { return WriteMode != 1; }

    Base_GeneratorV2*         Generator;
    IGESWGGeom_SurfaceContext Face;
    double                    Coef;
    int                       WriteMode;
};

template <typename E>
opencascade::handle<IGESWGGeom_Surface> Result (const boost::intrusive_ptr<E>& theEntity, double theUScale, double theVScale)
{
    opencascade::handle<IGESWGGeom_Surface> aResult = new IGESWGGeom_Surface (IGESBase_MakeWrapper (theEntity));
    aResult->myUScale = theUScale;
    aResult->myVScale = theVScale;
    return aResult;
}

//! Writes theSurface as the surface of revolution of its u = 0 iso-curve,
//! with theText as the Info on the source.
void AsRevolution (const opencascade::handle<Standard_Transient>&     theSource,
                   const opencascade::handle<Geom_ElementarySurface>& theSurface,
                   const char*                                        theText,
                   opencascade::handle<Standard_Transient>&           theResult,
                   Base_GDriverContext&                               theContext)
{
    Base_GeneratorV2* aGenerator = theContext.Generator();
    if (!aGenerator) {
        return;
    }
    aGenerator->Impl().AddMessage (theSource, Message_Info, aGenerator->tr (theText).Value());
    const opencascade::handle<Geom_SurfaceOfRevolution> aRevolution = IGESWGGeom_Helper::ConvertToSurfaceOfRevolution (theSurface);
    boost::intrusive_ptr<Base_Binder> aBinder;
    aGenerator->Impl().Paste (Base_GeneratorSource::Of (aRevolution), theResult, aBinder, theContext, true);
}

//! The location, axis and reference direction of an analytic entity.
template <typename E>
void SetFrame (E& theEntity, const Geom_ElementarySurface& theSurface, double theCoef)
{
    theEntity.location           = IGESWGGeom_Helper::ConvertGpPntToIGESPoint (theSurface.Location(), theCoef);
    theEntity.axis               = IGESWGGeom_Helper::ConvertGpDirToIGESDirection (theSurface.Position().Direction());
    theEntity.referenceDirection = IGESWGGeom_Helper::ConvertGpDirToIGESDirection (theSurface.Position().XDirection());
}

//! Mirror of the parameter plane in the u axis: (u, v) -> (u, -v).
gp_Trsf2d MirrorV()
{
    gp_Trsf2d aMirror;
    aMirror.SetMirror (gp_Ax2d (gp_Pnt2d (0., 0.), gp_Dir2d (1., 0.)));
    return aMirror;
}

gp_Trsf2d Translation (double theU, double theV)
{
    gp_Trsf2d aTranslation;
    aTranslation.SetTranslation (gp_Vec2d (theU, theV));
    return aTranslation;
}

//! Moves a window [theStart, theEnd] of a periodic direction into the
//! knot range [theLow, theHigh] of the non-periodic copy; answers the shift.
double ShiftIntoPeriod (double& theStart, double& theEnd, double theLow, double theHigh)
{
    if (theStart >= theLow - Precision::PConfusion() && theEnd <= theHigh + Precision::PConfusion()) {
        return 0.;
    }
    const double aShift = ShapeAnalysis::AdjustToPeriod (theStart, theLow, theHigh);
    theStart += aShift;
    theEnd += aShift;
    return aShift;
}

//! Makes a periodic direction of theSurface non-periodic with the window
//! [theStart, theEnd] inside its knots: the window is moved into the period,
//! and one that then crosses the seam gets a knot at its start, made the
//! origin (the surface keeps its shape and its parameters). Answers the
//! window's shift.
double Unperiodise (Geom_BSplineSurface& theSurface, bool theIsU, double& theStart, double& theEnd)
{
    const int    aNbKnots = theIsU ? theSurface.NbUKnots() : theSurface.NbVKnots();
    const double aLow     = theIsU ? theSurface.UKnot (1) : theSurface.VKnot (1);
    const double aHigh    = theIsU ? theSurface.UKnot (aNbKnots) : theSurface.VKnot (aNbKnots);
    const double aShift   = ShiftIntoPeriod (theStart, theEnd, aLow, aHigh);
    if (theEnd > aHigh + Precision::PConfusion() && theEnd - theStart < aHigh - aLow + Precision::PConfusion()) {
        int anIndex = 0, aNext = 0;
        if (theIsU) {
            theSurface.LocateU (theStart, Precision::PConfusion(), anIndex, aNext);
            if (anIndex != aNext) {
                theSurface.InsertUKnot (theStart, 1, Precision::PConfusion());
                theSurface.LocateU (theStart, Precision::PConfusion(), anIndex, aNext);
            }
            theSurface.SetUOrigin (anIndex);
        } else {
            theSurface.LocateV (theStart, Precision::PConfusion(), anIndex, aNext);
            if (anIndex != aNext) {
                theSurface.InsertVKnot (theStart, 1, Precision::PConfusion());
                theSurface.LocateV (theStart, Precision::PConfusion(), anIndex, aNext);
            }
            theSurface.SetVOrigin (anIndex);
        }
    }
    if (theIsU) {
        theSurface.SetUNotPeriodic();
    } else {
        theSurface.SetVNotPeriodic();
    }
    return aShift;
}

} // namespace IGESWGGeom_SurfaceDriversLocal

// =======================================================================
void IGESWGGeom_PlaneDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                    opencascade::handle<Standard_Transient>&       theResult,
                                    Base_GDriverContext&                           theContext) const
{
    namespace L = IGESWGGeom_SurfaceDriversLocal;
    const opencascade::handle<Geom_Plane> aPlane = opencascade::handle<Geom_Plane>::DownCast (theSource);
    const L::SurfaceCall aCall (*aPlane, theContext);
    const bool isFlipped = aCall.IsBS() && aCall.Face.IsFlipped();
    boost::intrusive_ptr<IGESSchema_PlaneSurface> anEntity (new IGESSchema_PlaneSurface());
    anEntity->location = IGESWGGeom_Helper::ConvertGpPntToIGESPoint (aPlane->Location(), aCall.Coef);
    const gp_Dir aNormal = aPlane->Position().Direction();
    anEntity->normal             = IGESWGGeom_Helper::ConvertGpDirToIGESDirection (isFlipped ? aNormal.Reversed() : aNormal);
    anEntity->referenceDirection = IGESWGGeom_Helper::ConvertGpDirToIGESDirection (aPlane->Position().XDirection());
    opencascade::handle<IGESWGGeom_Surface> aResult = L::Result (anEntity, 1. / aCall.Coef, 1. / aCall.Coef);
    if (isFlipped) {
        // The turned normal turns the plane's second direction with it.
        aResult->myTrsf = L::MirrorV();
    }
    theResult = aResult;
}

// =======================================================================
void IGESWGGeom_CylindricalSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                                 opencascade::handle<Standard_Transient>&       theResult,
                                                 Base_GDriverContext&                           theContext) const
{
    namespace L = IGESWGGeom_SurfaceDriversLocal;
    const opencascade::handle<Geom_CylindricalSurface> aCylinder = opencascade::handle<Geom_CylindricalSurface>::DownCast (theSource);
    const L::SurfaceCall aCall (*aCylinder, theContext);
    if (aCall.IsBS()) {
        L::AsRevolution (theSource, aCylinder, "Cylindrical surface was converted to the surface of revolution", theResult, theContext);
        return;
    }
    boost::intrusive_ptr<IGESSchema_CylindricalSurface> anEntity (new IGESSchema_CylindricalSurface());
    L::SetFrame (*anEntity, *aCylinder, aCall.Coef);
    anEntity->radius = aCylinder->Radius() / aCall.Coef;
    theResult        = L::Result (anEntity, L::THE_DEGREES, 1. / aCall.Coef);
}

// =======================================================================
void IGESWGGeom_ConicalSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                             opencascade::handle<Standard_Transient>&       theResult,
                                             Base_GDriverContext&                           theContext) const
{
    namespace L = IGESWGGeom_SurfaceDriversLocal;
    const opencascade::handle<Geom_ConicalSurface> aCone = opencascade::handle<Geom_ConicalSurface>::DownCast (theSource);
    const L::SurfaceCall aCall (*aCone, theContext);
    // The file's v of a conical surface runs along its axis, and the
    // kernel's IGES reader takes it for its own length along the generatrix:
    // parameter-space curves go on a surface of revolution, whose line
    // generatrix every reader parametrises alike.
    if (aCall.IsBS() || aCall.Face.HasPCurves) {
        L::AsRevolution (theSource, aCone, "Conical surface was converted to the surface of revolution", theResult, theContext);
        return;
    }
    boost::intrusive_ptr<IGESSchema_ConicalSurface> anEntity (new IGESSchema_ConicalSurface());
    L::SetFrame (*anEntity, *aCone, aCall.Coef);
    anEntity->radius    = aCone->RefRadius() / aCall.Coef;
    anEntity->semiAngle = aCone->SemiAngle() * 180. * 0.3183098861837907;
    theResult           = L::Result (anEntity, L::THE_DEGREES, std::cos (aCone->SemiAngle()) / aCall.Coef);
}

// =======================================================================
void IGESWGGeom_SphericalSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                               opencascade::handle<Standard_Transient>&       theResult,
                                               Base_GDriverContext&                           theContext) const
{
    namespace L = IGESWGGeom_SurfaceDriversLocal;
    const opencascade::handle<Geom_SphericalSurface> aSphere = opencascade::handle<Geom_SphericalSurface>::DownCast (theSource);
    const L::SurfaceCall aCall (*aSphere, theContext);
    if (aCall.IsBS()) {
        L::AsRevolution (theSource, aSphere, "Spherical surface was converted to the surface of revolution", theResult, theContext);
        return;
    }
    boost::intrusive_ptr<IGESSchema_SphericalSurface> anEntity (new IGESSchema_SphericalSurface());
    L::SetFrame (*anEntity, *aSphere, aCall.Coef);
    anEntity->radius = aSphere->Radius() / aCall.Coef;
    theResult        = L::Result (anEntity, L::THE_DEGREES, L::THE_DEGREES);
}

// =======================================================================
void IGESWGGeom_ToroidalSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                              opencascade::handle<Standard_Transient>&       theResult,
                                              Base_GDriverContext&                           theContext) const
{
    namespace L = IGESWGGeom_SurfaceDriversLocal;
    const opencascade::handle<Geom_ToroidalSurface> aTorus = opencascade::handle<Geom_ToroidalSurface>::DownCast (theSource);
    const L::SurfaceCall aCall (*aTorus, theContext);
    if (aCall.IsBS() || aTorus->MajorRadius() <= aTorus->MinorRadius()) {
        L::AsRevolution (theSource, aTorus, "Toroidal surface was converted to the surface of revolution", theResult, theContext);
        return;
    }
    boost::intrusive_ptr<IGESSchema_ToroidalSurface> anEntity (new IGESSchema_ToroidalSurface());
    L::SetFrame (*anEntity, *aTorus, aCall.Coef);
    anEntity->majorRadius = aTorus->MajorRadius() / aCall.Coef;
    anEntity->minorRadius = aTorus->MinorRadius() / aCall.Coef;
    // Parameter-space curves are laid out as the kernel's writer lays them,
    // which readers expect: the file's u runs round the tube and its v back
    // round the axis, (u, v) -> (v, 360 - u) in degrees. With one scale for
    // both directions the translation is in the file's units.
    opencascade::handle<IGESWGGeom_Surface> aResult = L::Result (anEntity, L::THE_DEGREES, L::THE_DEGREES);
    gp_Trsf2d aTurn;
    aTurn.SetRotation (gp_Pnt2d (0., 0.), -M_PI / 2.);
    aResult->myTrsf = L::Translation (0., 360.) * aTurn;
    theResult       = aResult;
}

// =======================================================================
void IGESWGGeom_BSplineSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                             opencascade::handle<Standard_Transient>&       theResult,
                                             Base_GDriverContext&                           theContext) const
{
    namespace L = IGESWGGeom_SurfaceDriversLocal;
    const opencascade::handle<Geom_BSplineSurface> aSource = opencascade::handle<Geom_BSplineSurface>::DownCast (theSource);
    const L::SurfaceCall aCall (*aSource, theContext);
    const opencascade::handle<Geom_BSplineSurface> aSurface = opencascade::handle<Geom_BSplineSurface>::DownCast (aSource->Copy());
    const bool isUPeriodic = aSource->IsUPeriodic(), isVPeriodic = aSource->IsVPeriodic();

    double aU1 = aCall.Face.U1, aU2 = aCall.Face.U2, aV1 = aCall.Face.V1, aV2 = aCall.Face.V2;
    gp_Trsf2d aTrsf;
    if (aCall.IsBS() && aCall.Face.IsFlipped()) {
        aSurface->VReverse();
        const double aStart = aSurface->VReversedParameter (aV2), anEnd = aSurface->VReversedParameter (aV1);
        // v of the reversed copy is its reversed parameter: an affine map.
        const double aSum = aSurface->VReversedParameter (0.);
        aTrsf = L::Translation (0., aSum) * L::MirrorV();
        aV1   = aStart;
        aV2   = anEnd;
    }
    if (isUPeriodic) {
        const double aShift = L::Unperiodise (*aSurface, true, aU1, aU2);
        aTrsf = L::Translation (aShift, 0.) * aTrsf;
    }
    if (isVPeriodic) {
        const double aShift = L::Unperiodise (*aSurface, false, aV1, aV2);
        aTrsf = L::Translation (0., aShift) * aTrsf;
    }

    boost::intrusive_ptr<IGESSchema_BSplineSurface> anEntity (new IGESSchema_BSplineSurface());
    const int aNbU = aSurface->NbUPoles(), aNbV = aSurface->NbVPoles();
    anEntity->upperIndexU    = aNbU - 1;
    anEntity->upperIndexV    = aNbV - 1;
    anEntity->degreeU        = aSurface->UDegree();
    anEntity->degreeV        = aSurface->VDegree();
    anEntity->closedUFlag    = aSurface->IsUClosed() ? 1 : 0;
    anEntity->closedVFlag    = aSurface->IsVClosed() ? 1 : 0;
    const bool isRational    = aSurface->IsURational() || aSurface->IsVRational();
    anEntity->polynomialFlag = isRational ? 0 : 1;
    anEntity->periodicUFlag  = isUPeriodic ? 1 : 0;
    anEntity->periodicVFlag  = isVPeriodic ? 1 : 0;
    const TColStd_Array1OfReal& aUKnots = aSurface->UKnotSequence();
    const TColStd_Array1OfReal& aVKnots = aSurface->VKnotSequence();
    anEntity->knotsU.assign (aUKnots.begin(), aUKnots.end());
    anEntity->knotsV.assign (aVKnots.begin(), aVKnots.end());
    anEntity->weights.reserve (static_cast<size_t> (aNbU * aNbV));
    anEntity->controlPoints.reserve (static_cast<size_t> (aNbU * aNbV));
    for (int v = 1; v <= aNbV; ++v) {
        for (int u = 1; u <= aNbU; ++u) {
            anEntity->weights.push_back (isRational ? aSurface->Weight (u, v) : 1.0);
            anEntity->controlPoints.push_back (IGESWGGeom_Helper::ConvertGpPntToArrayPoint (aSurface->Pole (u, v), aCall.Coef));
        }
    }
    anEntity->uRange = { aU1, aU2 };
    anEntity->vRange = { aV1, aV2 };
    opencascade::handle<IGESWGGeom_Surface> aResult = L::Result (anEntity, 1., 1.);
    aResult->myTrsf = aTrsf;
    theResult       = aResult;
}

// =======================================================================
void IGESWGGeom_SurfaceOfRevolutionDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                                  opencascade::handle<Standard_Transient>&       theResult,
                                                  Base_GDriverContext&                           theContext) const
{
    namespace L = IGESWGGeom_SurfaceDriversLocal;
    const opencascade::handle<Geom_SurfaceOfRevolution> aSurface = opencascade::handle<Geom_SurfaceOfRevolution>::DownCast (theSource);
    const L::SurfaceCall aCall (*aSurface, theContext);
    if (!aCall.Generator) {
        return;
    }
    const IGESWGGeom_SurfaceContext& aFace = aCall.Face;
    const opencascade::handle<Geom_Curve>& aBasis = aSurface->BasisCurve();
    const bool isForward = aFace.Orientation == TopAbs_FORWARD;
    const bool isReversedFace = aFace.Orientation == TopAbs_REVERSED;
    bool isGeneratrixReversed = !aFace.IsFlipped();
    bool isRangeReversed      = (isForward && !aFace.URev) || (isReversedFace && aFace.URev);
    if (!isForward && !isReversedFace) {
        // Internal and external faces have no side: the range stays and the
        // generatrix turns when both or neither direction was turned.
        isRangeReversed      = false;
        isGeneratrixReversed = aFace.URev == aFace.VRev;
    }
    opencascade::handle<Geom_Curve> aGeneratrix = aBasis;
    if (isGeneratrixReversed) {
        aGeneratrix = opencascade::handle<Geom_Curve>::DownCast (aBasis->Copy());
        aGeneratrix->Reverse();
    }
    double aFirst = aFace.V1, aLast = aFace.V2;
    if (isRangeReversed) {
        aFirst = aBasis->ReversedParameter (aFace.V2);
        aLast  = aBasis->ReversedParameter (aFace.V1);
    }
    double aStartAngle = aFace.U1, anEndAngle = aFace.U2;
    if (aFace.URev) {
        aStartAngle = 2. * M_PI - aFace.U2;
        anEndAngle  = 2. * M_PI - aFace.U1;
    }
    const IGESSchema_EntityPtr aGeneratrixEntity = IGESWGGeom_Helper::PasteOwnCurve (*aCall.Generator, aGeneratrix, aFirst, aLast, false);
    if (!aGeneratrixEntity) {
        aCall.Generator->AddFail (theSource, "Failed to convert basis curve for Surface of revolution");
        return;
    }
    const gp_Ax1 anAxis = aSurface->Axis();
    boost::intrusive_ptr<IGESSchema_Line> anAxisLine (new IGESSchema_Line());
    anAxisLine->startPoint = IGESWGGeom_Helper::ConvertGpPntToArrayPoint (anAxis.Location(), aCall.Coef);
    anAxisLine->endPoint =
        IGESWGGeom_Helper::ConvertGpPntToArrayPoint (anAxis.Location().Translated (gp_Vec (anAxis.Direction())), aCall.Coef);
    boost::intrusive_ptr<IGESSchema_SurfaceOfRevolution> anEntity (new IGESSchema_SurfaceOfRevolution());
    anEntity->axisLine       = anAxisLine;
    anEntity->generatrix     = aGeneratrixEntity;
    anEntity->startAngle     = aStartAngle;
    anEntity->terminateAngle = anEndAngle;

    // The written entity's parameters are (generatrix parameter, angle);
    // the generatrix parameter of the written curve is affine in the kernel
    // v, and a line is read over [0, 1] between its end points.
    const double aSign   = isGeneratrixReversed ? -1. : 1.;
    const double anOffset = isGeneratrixReversed ? aBasis->ReversedParameter (0.) : 0.;
    const bool   isLine  = aGeneratrix->IsKind (STANDARD_TYPE (Geom_Line));
    const double aLength = aLast - aFirst;
    const double aScale  = isLine && std::fabs (aLength) > Precision::PConfusion() ? 1. / aLength : 1.;
    gp_Trsf2d aSwap;
    aSwap.SetMirror (gp_Ax2d (gp_Pnt2d (0., 0.), gp_Dir2d (0.7071067811865475, 0.7071067811865475)));
    gp_Trsf2d aTrsf = L::Translation (0., anOffset - (isLine ? aFirst : 0.));
    if (aSign < 0.) {
        aTrsf = aTrsf * L::MirrorV();
    }
    opencascade::handle<IGESWGGeom_Surface> aResult = L::Result (anEntity, aScale, 1.);
    aResult->myTrsf = aSwap * aTrsf;
    theResult       = aResult;
}

// =======================================================================
void IGESWGGeom_SurfaceOfLinearExtrusionDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                                       opencascade::handle<Standard_Transient>&       theResult,
                                                       Base_GDriverContext&                           theContext) const
{
    namespace L = IGESWGGeom_SurfaceDriversLocal;
    const opencascade::handle<Geom_SurfaceOfLinearExtrusion> aSurface =
        opencascade::handle<Geom_SurfaceOfLinearExtrusion>::DownCast (theSource);
    const L::SurfaceCall aCall (*aSurface, theContext);
    if (!aCall.Generator) {
        return;
    }
    double aUMin = 0., aUMax = 0., aVMin = 0., aVMax = 0.;
    aSurface->Bounds (aUMin, aUMax, aVMin, aVMax);
    if (Precision::IsInfinite (aUMin) || Precision::IsInfinite (aUMax)) {
        aUMin = aCall.Face.U1;
        aUMax = aCall.Face.U2;
    }
    const double aV1 = aCall.Face.V1, aV2 = aCall.Face.V2;
    opencascade::handle<Geom_Curve> aDirectrix = aSurface->BasisCurve();
    if (std::fabs (aV1) > 1e-7) {
        aDirectrix = opencascade::handle<Geom_Curve>::DownCast (
            aDirectrix->Translated (aSurface->Value (aUMin, 0.), aSurface->Value (aUMin, aV1)));
    }
    const IGESSchema_EntityPtr aDirectrixEntity = IGESWGGeom_Helper::PasteOwnCurve (*aCall.Generator, aDirectrix, aUMin, aUMax, false);
    if (!aDirectrixEntity) {
        aCall.Generator->AddFail (theSource, "Failed to convert basis curve for Surface of linear extrusion");
        return;
    }
    boost::intrusive_ptr<IGESSchema_TabulatedCylinder> anEntity (new IGESSchema_TabulatedCylinder());
    anEntity->directrix      = aDirectrixEntity;
    anEntity->terminatePoint = IGESWGGeom_Helper::ConvertGpPntToArrayPoint (aSurface->Value (aUMin, aV2), aCall.Coef);
    // The entity's u and v both run over [0, 1]: u along the directrix's
    // range, v from the directrix to the terminate point. Readers that keep
    // to the standard (the kernel's among them) map parameter-space curves so.
    const double aLength = aV2 - aV1;
    const double aSpan   = aUMax - aUMin;
    opencascade::handle<IGESWGGeom_Surface> aResult = L::Result (anEntity, 1., 1.);
    aResult->SetShiftThenScale (gp_Vec2d (-aUMin, -aV1), aSpan > Precision::PConfusion() ? 1. / aSpan : 1.,
                                std::fabs (aLength) > Precision::PConfusion() ? 1. / aLength : 1.);
    theResult       = aResult;
}

// =======================================================================
void IGESWGGeom_OffsetSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                            opencascade::handle<Standard_Transient>&       theResult,
                                            Base_GDriverContext&                           theContext) const
{
    namespace L = IGESWGGeom_SurfaceDriversLocal;
    const opencascade::handle<Geom_OffsetSurface> aSurface = opencascade::handle<Geom_OffsetSurface>::DownCast (theSource);
    const L::SurfaceCall aCall (*aSurface, theContext);
    if (!aCall.Generator) {
        return;
    }
    opencascade::handle<Standard_Transient> aBasisResult;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    aCall.Generator->Impl().Paste (Base_GeneratorSource::Of (aSurface->BasisSurface()), aBasisResult, aBinder, theContext, true);
    const IGESWGGeom_Surface* aBasis = dynamic_cast<const IGESWGGeom_Surface*> (aBasisResult.get());
    const IGESSchema_EntityPtr aBasisEntity = aBasis ? aBasis->Entity() : IGESSchema_EntityPtr();
    if (!aBasisEntity) {
        aCall.Generator->AddFail (theSource, "Failed to convert basis surface for offset Surface");
        return;
    }
    double aUMin = 0., aUMax = 0., aVMin = 0., aVMax = 0.;
    aSurface->Bounds (aUMin, aUMax, aVMin, aVMax);
    if (Precision::IsInfinite (aUMin) || Precision::IsInfinite (aUMax)) {
        aUMin = aCall.Face.U1;
        aUMax = aCall.Face.U2;
    }
    if (Precision::IsInfinite (aVMin) || Precision::IsInfinite (aVMax)) {
        aVMin = aCall.Face.V1;
        aVMax = aCall.Face.V2;
    }
    gp_Dir aNormal;
    AlgoGeom_SurfaceNormalEvaluator::Normal (*aSurface, (aUMin + aUMax) * 0.5, (aVMin + aVMax) * 0.5, aNormal);
    boost::intrusive_ptr<IGESSchema_OffsetSurface> anEntity (new IGESSchema_OffsetSurface());
    anEntity->indicator   = IGESWGGeom_Helper::ConvertGpDirToArrayDir (aNormal);
    anEntity->distance    = aSurface->Offset() / aCall.Coef;
    anEntity->baseSurface = aBasisEntity;
    // The offset surface has its basis's parameters, in the kernel and in
    // the file alike.
    opencascade::handle<IGESWGGeom_Surface> aResult = L::Result (anEntity, aBasis->myUScale, aBasis->myVScale);
    aResult->myTrsf = aBasis->myTrsf;
    theResult       = aResult;
}

} // namespace internal
} // namespace velto
