// Kernel curves to IGES lines, arcs, conic arcs, B-spline and offset curves.

#include <IGESWGGeom_Drivers.hxx>

#include <Algo_Curve.hxx>
#include <Algo_Transform.hxx>
#include <Base_GeneratorV2.hxx>
#include <IGESWGGeom_CurveContext.hxx>
#include <IGESWGGeom_Helper.hxx>

#include <IGESSchema_BSplineCurve.hxx>
#include <IGESSchema_CircularArc.hxx>
#include <IGESSchema_ConicArc.hxx>
#include <IGESSchema_Line.hxx>
#include <IGESSchema_OffsetCurve.hxx>
#include <IGESSchema_TransformationMatrix.hxx>

#include <ElCLib.hxx>
#include <GeomAPI.hxx>
#include <Precision.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace IGESWGGeom_CurveDriversLocal {

//! The range to write and the coefficient of the call: the context's when
//! it is a curve context, else the curve's own bounds in model space.
struct CurveCall
{
    CurveCall (const Geom_Curve& theCurve, Base_GDriverContext& theContext)
        : Generator (theContext.Generator())
    {
        // The context decides the range when it carries one; the dynamic_cast gives null for a
        // plain driver context.
        const IGESWGGeom_CurveContext* aCurveContext = dynamic_cast<const IGESWGGeom_CurveContext*> (&theContext);
        if (aCurveContext) {
            First        = aCurveContext->First;
            Last         = aCurveContext->Last;
            IsParametric = aCurveContext->IsParametric;
        } else {
            First        = theCurve.FirstParameter();
            Last         = theCurve.LastParameter();
            IsParametric = false;
        }
        // Lengths are divided by this later. With a coefficient of 25.4 a radius of 50.8 is
        // written as 2; in a parameter plane it stays 50.8.
        Coef = IsParametric || !Generator ? 1.0 : Generator->UnitCoef();
    }

    //! False, with a Fail on the curve, when the range cannot be written.
    bool IsWritable (const opencascade::handle<Standard_Transient>& theSource) const
    {
        // Both tests are needed: isfinite catches NaN and true infinities, while the kernel marks
        // an unbounded end with a large finite number, 2e100, that only Precision::IsInfinite
        // catches. Coef must be positive because it is a divisor.
        if (std::isfinite (First) && std::isfinite (Last) && !Precision::IsInfinite (First) && !Precision::IsInfinite (Last)
            && std::isfinite (Coef) && Coef > 0.) {
            return true;
        }
        // Without a generator there is nowhere to report to, and the caller learns of the failure
        // from the return value only.
        if (Generator) {
            Generator->AddFail (theSource, "An unbounded curve range cannot be written");
        }
        return false;
    }

    // Null when the context has no generator; Coef is then 1.
    Base_GeneratorV2* Generator;
    // First and Last are not fixed after construction: the drivers of periodic curves shift them
    // in place through AdjustPeriodic.
    double            First;
    double            Last;
    bool              IsParametric;
    double            Coef;
};

// Moves the range by whole periods so that it starts within the curve's own bounds and ends after
// its start. On a circle, -π/2 to π/2 becomes 3π/2 to 5π/2. Ends that coincide become a full
// period. Curves that are not periodic keep their range.
void AdjustPeriodic (const Geom_Curve& theCurve, double& theFirst, double& theLast)
{
    if (theCurve.IsPeriodic()) {
        ElCLib::AdjustPeriodic (theCurve.FirstParameter(), theCurve.LastParameter(), 1e-7, theFirst, theLast);
    }
}

//! The transformation from the conic's own plane (its position, origin at
//! the scaled location) to model space; attached as a matrix entity unless
//! it is the identity.
void Place (const gp_Ax2& thePosition, double theCoef, IGESSchema_BaseEntity& theEntity)
{
    // The location is a length and is divided by the coefficient; the directions are not. theCoef
    // must be nonzero, which IsWritable has checked for the callers here.
    const gp_Pnt aLocation (thePosition.Location().XYZ() / theCoef);
    const gp_Ax3 aLocal (aLocation, thePosition.Direction(), thePosition.XDirection());
    gp_Trsf      aTrsf;
    // Maps coordinates given in the local frame to the global one: with the location at (10, 0,
    // 0), global axes and a coefficient of 1, the local point (2, 0, 0) goes to (12, 0, 0).
    aTrsf.SetTransformation (aLocal, gp::XOY());
    if (!Algo_Transform::IsIdentity (aTrsf)) {
        boost::intrusive_ptr<IGESSchema_TransformationMatrix> aMatrix (new IGESSchema_TransformationMatrix());
        // The location was scaled above, so 1.0 is passed here and not theCoef.
        IGESWGGeom_Helper::SetTrsfMatrixValues (aTrsf, *aMatrix, 1.0);
        theEntity.transformation = aMatrix;
    }
}

} // namespace IGESWGGeom_CurveDriversLocal

// =======================================================================
void IGESWGGeom_BSplineCurveDriver::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                             boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                             Base_GDriverContext&                           theContext) const
{
    namespace L = IGESWGGeom_CurveDriversLocal;
    const opencascade::handle<Geom_BSplineCurve> aSource = opencascade::handle<Geom_BSplineCurve>::DownCast (theSource);
    // The range is checked before any entity is made; on an early return theObject is left as it
    // came.
    L::CurveCall aCall (*aSource, theContext);
    if (!aCall.IsWritable (theSource)) {
        return;
    }
    // The work is done on a copy, because Segment and SetNotPeriodic below change the curve and
    // the source belongs to the model.
    const opencascade::handle<Geom_BSplineCurve> aCurve = opencascade::handle<Geom_BSplineCurve>::DownCast (aSource->Copy());
    L::AdjustPeriodic (*aCurve, aCall.First, aCall.Last);
    // After the adjustment only the end can lie outside the bounds. For a period from 0 to 1, a
    // range of 0.75 to 1.25 is cut out here, while 0.25 to 0.75 is not and keeps the whole curve
    // with a narrower parameter range.
    if (aCurve->IsPeriodic() && aCall.Last > aCurve->LastParameter() + Precision::PConfusion()) {
        // A range across the end of the period lies past the knots the
        // curve keeps once it is no longer periodic: the kernel's reader
        // crashed on such an entity. The span is written as a curve of its
        // own, of the same parameters.
        try {
            OCC_CATCH_SIGNALS
            aCurve->Segment (aCall.First, aCall.Last);
        } catch (const Standard_Failure&) {
            aCall.Generator->AddFail (theSource, "Failed to cut a periodic curve to its range");
            return;
        }
    }
    // Must come before the knots and poles are read, since it changes both. A curve that went
    // through Segment is no longer periodic and skips this.
    if (aCurve->IsPeriodic()) {
        aCurve->SetNotPeriodic();
    }
    boost::intrusive_ptr<IGESSchema_BSplineCurve> anEntity (new IGESSchema_BSplineCurve());
    anEntity->degree         = aCurve->Degree();
    anEntity->planarFlag     = 0;
    // Tells whether the curve as written is closed, so a piece cut out above is judged by its own
    // ends.
    anEntity->closedFlag     = aCurve->IsClosed() ? 1 : 0;
    // The flag is the reverse of rational: 1 stands for a polynomial curve, whose weights are all
    // equal.
    anEntity->polynomialFlag = aCurve->IsRational() ? 0 : 1;
    anEntity->periodicFlag   = 0;

    // The sequence repeats each knot by its multiplicity, giving poles + degree + 1 values. A
    // cubic with 4 poles and knots 0 and 1 of multiplicity 4 gives 8 values.
    const TColStd_Array1OfReal& aKnots = aCurve->KnotSequence();
    anEntity->knots.reserve (static_cast<size_t> (aKnots.Length()));
    for (int i = aKnots.Lower(); i <= aKnots.Upper(); ++i) {
        anEntity->knots.push_back (aKnots (i));
    }
    const int aNbPoles = aCurve->NbPoles();
    anEntity->weights.reserve (static_cast<size_t> (aNbPoles));
    anEntity->controlPoints.reserve (static_cast<size_t> (aNbPoles));
    const bool isRational = aCurve->IsRational();
    for (int i = 1; i <= aNbPoles; ++i) {
        // Weights are written for polynomial curves too, as 1.0, so that weights and control
        // points have the same count.
        anEntity->weights.push_back (isRational ? aCurve->Weight (i) : 1.0);
        // Only the poles are lengths and are scaled; knots, weights and the parameter range are
        // not.
        anEntity->controlPoints.push_back (IGESWGGeom_Helper::ConvertGpPntToArrayPoint (aCurve->Pole (i), aCall.Coef));
    }
    // The adjusted range, in the same parameters as the knots written above.
    anEntity->parameterRange = { aCall.First, aCall.Last };
    anEntity->normal         = { 0., 0., 1. };
    theObject = anEntity;
}

// =======================================================================
void IGESWGGeom_CircleDriver::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                       boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                       Base_GDriverContext&                           theContext) const
{
    namespace L = IGESWGGeom_CurveDriversLocal;
    const opencascade::handle<Geom_Circle> aCircle = opencascade::handle<Geom_Circle>::DownCast (theSource);
    L::CurveCall aCall (*aCircle, theContext);
    if (!aCall.IsWritable (theSource)) {
        return;
    }
    L::AdjustPeriodic (*aCircle, aCall.First, aCall.Last);
    // A full turn is marked by equal start and end points, as IGES expects of a closed arc.
    // Computing both from the same parameter makes them exactly equal, whereas sin(2π) in floating
    // point is not quite sin(0). This must follow AdjustPeriodic, which would turn equal ends back
    // into a full period.
    if (std::fabs (aCall.Last - aCall.First - 2. * M_PI) <= 9.999999999999999e-10) {
        aCall.Last = aCall.First;
    }
    const double r = aCircle->Radius() / aCall.Coef;
    boost::intrusive_ptr<IGESSchema_CircularArc> anArc (new IGESSchema_CircularArc());
    anArc->zDisplacement = 0.;
    // The arc is described in its own plane around the origin; Place supplies the real centre and
    // orientation through the matrix.
    anArc->center        = { 0., 0. };
    anArc->startPoint    = { r * std::cos (aCall.First), r * std::sin (aCall.First) };
    anArc->endPoint      = { r * std::cos (aCall.Last), r * std::sin (aCall.Last) };
    L::Place (aCircle->Position(), aCall.Coef, *anArc);
    theObject = anArc;
}

// =======================================================================
void IGESWGGeom_EllipseDriver::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                        boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                        Base_GDriverContext&                           theContext) const
{
    namespace L = IGESWGGeom_CurveDriversLocal;
    const opencascade::handle<Geom_Ellipse> anEllipse = opencascade::handle<Geom_Ellipse>::DownCast (theSource);
    L::CurveCall aCall (*anEllipse, theContext);
    if (!aCall.IsWritable (theSource)) {
        return;
    }
    L::AdjustPeriodic (*anEllipse, aCall.First, aCall.Last);
    // A full ellipse gets identical end points in the same way as a full circle, again after the
    // periodic adjustment.
    if (std::fabs (aCall.Last - aCall.First - 2. * M_PI) <= 9.999999999999999e-10) {
        aCall.Last = aCall.First;
    }
    const double a = anEllipse->MajorRadius() / aCall.Coef;
    const double b = anEllipse->MinorRadius() / aCall.Coef;
    boost::intrusive_ptr<IGESSchema_ConicArc> anArc (new IGESSchema_ConicArc());
    // Form 1 is the ellipse among the conic arcs and has to agree with the coefficients below.
    anArc->formNumber    = 1;
    // The factors of x², xy, y², x, y and the constant, in that order. For a = 2 and b = 1 they
    // are 0.25, 0, 1, 0, 0, -1, and the point (2, 0) gives 0.25 * 4 - 1 = 0. The linear terms
    // vanish because the centre is at the origin.
    anArc->coefficients  = { 1. / (a * a), 0., 1. / (b * b), 0., 0., -1. };
    anArc->zDisplacement = 0.;
    // The parameter is that of the kernel's ellipse, not the polar angle of the point: with a = 2
    // and b = 1, π/4 gives about (1.414, 0.707).
    anArc->startPoint    = { a * std::cos (aCall.First), b * std::sin (aCall.First) };
    anArc->endPoint      = { a * std::cos (aCall.Last), b * std::sin (aCall.Last) };
    L::Place (anEllipse->Position(), aCall.Coef, *anArc);
    theObject = anArc;
}

// =======================================================================
void IGESWGGeom_LineDriver::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                     boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                     Base_GDriverContext&                           theContext) const
{
    namespace L = IGESWGGeom_CurveDriversLocal;
    const opencascade::handle<Geom_Line> aLine = opencascade::handle<Geom_Line>::DownCast (theSource);
    L::CurveCall aCall (*aLine, theContext);
    if (!aCall.IsWritable (theSource)) {
        return;
    }
    // Both points are in model units here; scaling comes only when they are stored, so the 1e-7
    // below is compared with the unscaled length.
    const gp_Pnt aStart = aLine->Value (aCall.First), anEnd = aLine->Value (aCall.Last);
    // A degenerate line is reported as information only, and the entity is still written.
    if (aStart.Distance (anEnd) <= 1e-7 && aCall.Generator) {
        aCall.Generator->Impl().AddMessage (theSource, Message_Info,
                                           aCall.Generator->tr ("Line: start and terminate points are the same").Value());
    }
    boost::intrusive_ptr<IGESSchema_Line> anEntity (new IGESSchema_Line());
    anEntity->startPoint = IGESWGGeom_Helper::ConvertGpPntToArrayPoint (aStart, aCall.Coef);
    anEntity->endPoint   = IGESWGGeom_Helper::ConvertGpPntToArrayPoint (anEnd, aCall.Coef);
    theObject = anEntity;
}

// =======================================================================
void IGESWGGeom_OffsetCurveDriver::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                            boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                            Base_GDriverContext&                           theContext) const
{
    namespace L = IGESWGGeom_CurveDriversLocal;
    const opencascade::handle<Geom_OffsetCurve> anOffset = opencascade::handle<Geom_OffsetCurve>::DownCast (theSource);
    L::CurveCall aCall (*anOffset, theContext);
    // A generator is required because the basis curve has to be converted through it.
    if (!aCall.IsWritable (theSource) || !aCall.Generator) {
        return;
    }
    const opencascade::handle<Geom_Curve>& aBasis = anOffset->BasisCurve();
    // A bounded basis is written over its own full range, not the offset's; the offset's range
    // goes into parameterRange below.
    double aFirst = aBasis->FirstParameter(), aLast = aBasis->LastParameter();
    // One unbounded end is enough to replace both.
    if (Precision::IsInfinite (aFirst) || Precision::IsInfinite (aLast)) {
        // An unbounded basis is written over the offset's own range.
        aFirst = aCall.First;
        aLast  = aCall.Last;
    }
    const IGESSchema_EntityPtr aBase = IGESWGGeom_Helper::PasteCurve (*aCall.Generator, aBasis, aFirst, aLast, false);
    // The offset entity needs its base curve, so nothing is written when the basis could not be
    // converted.
    if (!aBase) {
        aCall.Generator->AddFail (theSource, "Failed to convert basis curve for offset curve");
        return;
    }
    boost::intrusive_ptr<IGESSchema_OffsetCurve> anEntity (new IGESSchema_OffsetCurve());
    anEntity->baseCurve          = aBase;
    anEntity->distanceFlag       = 1;
    anEntity->functionCoordinate = 0;
    anEntity->taperType          = 0;
    // The distance is the same at both ends, in line with the distance flag of 1 for a uniform
    // offset. An offset of 5 with a coefficient of 2.5 gives 2 twice.
    anEntity->distances          = { anOffset->Offset() / aCall.Coef, anOffset->Offset() / aCall.Coef };
    anEntity->distanceParameters = { 0., 0. };
    anEntity->planeNormal        = IGESWGGeom_Helper::ConvertGpDirToArrayDir (anOffset->Direction());
    anEntity->parameterRange     = { aCall.First, aCall.Last };
    theObject = anEntity;
}

// =======================================================================
void IGESWGGeom_TrimmedCurveDriver::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                             boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                             Base_GDriverContext&                           theContext) const
{
    namespace L = IGESWGGeom_CurveDriversLocal;
    const opencascade::handle<Geom_TrimmedCurve> aTrimmed = opencascade::handle<Geom_TrimmedCurve>::DownCast (theSource);
    // Built from the trimmed curve, so without a curve context the range is that of the trim and
    // not of the basis.
    L::CurveCall aCall (*aTrimmed, theContext);
    if (!aCall.Generator) {
        return;
    }
    // Another trimmed curve over the same basis gets an entity of its own,
    // written over its own range.
    const IGESSchema_EntityPtr aBasis =
        IGESWGGeom_Helper::PasteOwnCurve (*aCall.Generator, aTrimmed->BasisCurve(), aCall.First, aCall.Last, aCall.IsParametric);
    if (!aBasis) {
        aCall.Generator->AddFail (theSource, "Failed to translate basis curve for trimmed curve");
        return;
    }
    // The trimmed curve has no entity of its own kind: the basis curve's entity, limited to the
    // trim range, stands for it.
    theObject = aBasis;
}

// =======================================================================
void IGESWGGeom_Curve2dDriver::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                        boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                        Base_GDriverContext&                           theContext) const
{
    const opencascade::handle<Geom2d_Curve> aCurve2d = opencascade::handle<Geom2d_Curve>::DownCast (theSource);
    Base_GeneratorV2* aGenerator = theContext.Generator();
    if (!aGenerator) {
        return;
    }
    const IGESWGGeom_CurveContext* aCurveContext = dynamic_cast<const IGESWGGeom_CurveContext*> (&theContext);
    const double aFirst        = aCurveContext ? aCurveContext->First : aCurve2d->FirstParameter();
    const double aLast         = aCurveContext ? aCurveContext->Last : aCurve2d->LastParameter();
    // Without a curve context a 2d curve is taken as parametric and its lengths stay unscaled,
    // whereas CurveCall takes model space as its default.
    const bool   isParametric  = aCurveContext ? aCurveContext->IsParametric : true;
    // The 2d curve is laid into the global XY plane, so that the 3d drivers can write it, with z =
    // 0.
    opencascade::handle<Geom_Curve> aCurve = GeomAPI::To3d (aCurve2d, gp_Pln (gp::XOY()));
    if (aCurve.IsNull()) {
        return;
    }
    // Preprocessing comes before the paste so that the curve it leaves in aCurve is the one
    // converted. The range is const and is handed on unchanged.
    if (Algo_Curve::PreprocessCurve (aCurve, aFirst, aLast)) {
        aGenerator->Impl().AddMessage (theSource, Message_Info,
                                       aGenerator->tr ("parametric curve has been preprocessed for curve2d driver").Value());
    }
    theObject = IGESWGGeom_Helper::PasteCurve (*aGenerator, aCurve, aFirst, aLast, isParametric);
}

} // namespace internal
} // namespace velto
