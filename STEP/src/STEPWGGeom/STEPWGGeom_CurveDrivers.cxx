/*
 * Converts kernel curves, in space and in the plane, into STEP curve entities, with one driver
 * specialization for each curve class. The 3D drivers divide coordinates, radii and distances by
 * the generator's length coefficient, while the 2D drivers write them unscaled. B-splines and
 * trimmed curves share one template each for both dimensions. Offset and trimmed curves first send
 * their basis curve back through the generator, and when that gives nothing they add a Fail and
 * leave theObject as it was. Otherwise a driver sets theObject as its last step, when the entity
 * is filled.
 */
#include <STEPWGGeom_Drivers.hxx>

#include <STEPGGeom_Helper.hxx>
#include <STEPSchema_Axis2Placement2d.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_BSplineCurveWithKnots.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_Circle.hxx>
#include <STEPSchema_Curve.hxx>
#include <STEPSchema_CombinedBSplineCurve.hxx>
#include <STEPSchema_Direction.hxx>
#include <STEPSchema_Ellipse.hxx>
#include <STEPSchema_Line.hxx>
#include <STEPSchema_OffsetCurve2d.hxx>
#include <STEPSchema_OffsetCurve3d.hxx>
#include <STEPSchema_ParameterValueEntity.hxx>
#include <STEPSchema_RationalBSplineCurve.hxx>
#include <STEPSchema_TrimmedCurve.hxx>
#include <STEPSchema_Vector.hxx>
#include <STEPWGGeom_Helper.hxx>
#include <STEPWG_Helper.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>

namespace velto {
namespace internal {

namespace STEPWGGeom_CurveDriversLocal {

// The divisor that takes a kernel length to a length of the file. With a coefficient of 25.4, a
// kernel radius of 50.8 is written as 2. Callers divide by it or hand it to the point and axis
// conversions; directions and weights carry no length and are not scaled.
double LengthCoef (const Base_GDriverContext& theContext)
{
    return theContext.Generator()->UnitCoef();
}

double AngleCoef (const Base_GDriverContext& theContext)
{
    return theContext.Generator()->AngleCoef();
}

//! STEP has no periodic B-splines: a periodic curve is written as its
//! clamped form, which passes through the same points.
template <typename C>
opencascade::handle<C> Clamped (const opencascade::handle<C>& theCurve)
{
    if (!theCurve->IsPeriodic()) {
        return theCurve;
    }
    // SetNotPeriodic changes the curve in place, so it works on a copy and the model's own curve
    // stays periodic. Poles and multiplicities change with it: a periodic quadratic circle with 6
    // poles and multiplicities 2, 2, 2, 2 becomes one with 7 poles and 3, 2, 2, 3. That satisfies
    // the STEP rule that the multiplicities add up to poles + degree + 1, here 10 = 7 + 2 + 1.
    opencascade::handle<C> aCopy = opencascade::handle<C>::DownCast (theCurve->Copy());
    aCopy->SetNotPeriodic();
    return aCopy;
}

//! Fills the B_SPLINE_CURVE attributes of theTarget and returns the entity to
//! write: theTarget itself for a polynomial curve, else a complex instance
//! with the knots and the weights as partial entities.
template <typename C, typename P>
boost::intrusive_ptr<STEPSchema_Curve> BSplineCurve (const opencascade::handle<C>& theSource, P theConvertPoint)
{
    // Everything below reads aCurve and not theSource, because poles, weights, knots and
    // multiplicities match each other only when they come from the same form of the curve.
    const opencascade::handle<C> aCurve = Clamped (theSource);

    boost::intrusive_ptr<STEPSchema_BSplineCurveWithKnots> aKnots = make_intrusive<STEPSchema_BSplineCurveWithKnots>();
    // Both lists run over the distinct knots and must keep the same length: entry i of one says
    // how often knot i of the other is repeated.
    aKnots->knot_multiplicities = STEPWG_Helper::ArrayToVector (aCurve->Multiplicities());
    aKnots->knots               = STEPWG_Helper::ArrayToVector (aCurve->Knots());
    aKnots->knot_spec           = STEPSchema_KnotType_UNSPECIFIED;

    // The common attributes go through aBase, so that one piece of code fills either the knots
    // entity or the complex instance. In the rational case aKnots holds just the knot data, and
    // the degree and the poles are set on the complex instance alone.
    STEPSchema_BSplineCurve* aBase = aKnots.get();
    boost::intrusive_ptr<STEPSchema_CombinedBSplineCurve> aCombined;
    if (aCurve->IsRational()) {
        aCombined = make_intrusive<STEPSchema_CombinedBSplineCurve>();
        aBase     = aCombined.get();
    }
    aBase->degree = aCurve->Degree();
    aBase->control_points_list.reserve (static_cast<size_t> (aCurve->NbPoles()));
    // Kernel poles count from 1 to NbPoles inclusive. The caller's functor turns each into a STEP
    // point, which is where 2D and 3D curves differ and where the length coefficient is applied.
    for (int i = 1; i <= aCurve->NbPoles(); ++i) {
        aBase->control_points_list.push_back (theConvertPoint (aCurve->Pole (i)));
    }
    aBase->curve_form     = STEPSchema_BSplineCurveForm_UNSPECIFIED;
    aBase->closed_curve   = aCurve->IsClosed() ? STEPSchema_Logical_T : STEPSchema_Logical_F;
    aBase->self_intersect = STEPSchema_Logical_F;
    // A polynomial curve needs no weights, so the knots entity, which is itself a B-spline curve
    // and now holds the common attributes, is the whole result.
    if (!aCombined) {
        return aKnots;
    }
    boost::intrusive_ptr<STEPSchema_RationalBSplineCurve> aWeights = make_intrusive<STEPSchema_RationalBSplineCurve>();
    aWeights->weights_data.reserve (static_cast<size_t> (aCurve->NbPoles()));
    // One weight for each pole in the same order, since STEP pairs the two lists by position. The
    // weights are ratios and stay the same in any length unit.
    for (int i = 1; i <= aCurve->NbPoles(); ++i) {
        aWeights->weights_data.push_back (aCurve->Weight (i));
    }
    // The complex instance takes both partial entities as its parts. Without the first it would
    // have no knots, and without the second no weights.
    aCombined->Parts().push_back (aKnots);
    aCombined->Parts().push_back (aWeights);
    return aCombined;
}

// Wraps a number as a typed parameter value. A trim of a TRIMMED_CURVE can hold a point or a
// parameter, and the type is what tells a reader which of the two it has.
boost::intrusive_ptr<STEPSchema_ParameterValueEntity> Parameter (double theValue)
{
    boost::intrusive_ptr<STEPSchema_ParameterValueEntity> aValue = make_intrusive<STEPSchema_ParameterValueEntity>();
    aValue->myValue = theValue;
    return aValue;
}

//! A TRIMMED_CURVE by parameters: theFirst and theLast are kernel
//! parameters, written in the basis curve's STEP parameter units.
template <typename C>
void TrimmedCurve (const opencascade::handle<C>& theCurve, boost::intrusive_ptr<Base_HandledObject>& theObject,
                   Base_GDriverContext& theContext)
{
    // The basis curve comes first because the trims cannot be written without it: their scale is
    // taken from the converted entity, not from the kernel curve.
    boost::intrusive_ptr<STEPSchema_Curve> aBasis =
        STEPWG_DriverTools::Paste<STEPSchema_Curve> (*theContext.Generator(), theCurve->BasisCurve());
    if (!aBasis) {
        theContext.Generator()->AddFail (opencascade::handle<Standard_Transient> (theCurve), "Failed to convert basis curve");
        return;
    }
    // Kernel parameters are divided by this scale, which depends on the kind of basis curve and on
    // the units of the generator. For example, a scale of 0.0174533 (one degree in radians) would
    // turn a kernel parameter of 1.5707963 into 90. Both trims must use the same scale, or the
    // written piece would differ in extent from the kernel's.
    const double aScale = STEPGGeom_Helper::CurveParameterScale (*aBasis, *theContext.Generator());
    boost::intrusive_ptr<STEPSchema_TrimmedCurve> aTrimmed = make_intrusive<STEPSchema_TrimmedCurve>();
    aTrimmed->basis_curve = aBasis;
    // Each trim is a list that may hold a point and a parameter for the same end. Just one entry
    // is added, the parameter.
    aTrimmed->trim_1.emplace_back();
    aTrimmed->trim_1.back().myEntity = Parameter (theCurve->FirstParameter() / aScale);
    aTrimmed->trim_2.emplace_back();
    aTrimmed->trim_2.back().myEntity = Parameter (theCurve->LastParameter() / aScale);
    // A kernel trimmed curve runs along its basis from the first to the last parameter; one built
    // against its basis holds a reversed basis instead. The sense is therefore true in each case,
    // and the trims keep their order.
    aTrimmed->sense_agreement       = true;
    // Names the parameter as the form to go by, in line with the trims above, which hold no
    // points.
    aTrimmed->master_representation = STEPSchema_TrimmingPreference_PARAMETER;
    theObject                       = aTrimmed;
}

} // namespace STEPWGGeom_CurveDriversLocal

// =======================================================================
template <>
void STEPWG_TransientDriver<Geom_Line>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                 boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                 Base_GDriverContext&                           theContext) const
{
    // The cast is not checked at run time, so this driver must be given a non-null Geom_Line. The
    // circle and ellipse drivers rely on their own types in the same way.
    const Geom_Line& aLine = static_cast<const Geom_Line&> (*theSource);
    boost::intrusive_ptr<STEPSchema_Line> anEntity = make_intrusive<STEPSchema_Line>();
    // Only the location is a length. The direction on the next line is a unit vector in the kernel
    // and is converted without the coefficient.
    anEntity->pnt = STEPWGGeom_Helper::ConvertPoint (aLine.Position().Location(), STEPWGGeom_CurveDriversLocal::LengthCoef (theContext));
    anEntity->dir = STEPWGGeom_Helper::ConvertVector (aLine.Position().Direction());
    theObject     = anEntity;
}

template <>
void STEPWG_TransientDriver<Geom2d_Line>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                   boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                   Base_GDriverContext&) const
{
    const Geom2d_Line& aLine = static_cast<const Geom2d_Line&> (*theSource);
    boost::intrusive_ptr<STEPSchema_Line> anEntity = make_intrusive<STEPSchema_Line>();
    // The coefficient of 1.0 keeps the 2D coordinates as the kernel has them, whatever length unit
    // the file uses. This is why the context is left unnamed in the 2D drivers that need no basis
    // curve.
    anEntity->pnt = STEPWGGeom_Helper::ConvertPoint (aLine.Position().Location(), 1.0);
    anEntity->dir = STEPWGGeom_Helper::ConvertVector (aLine.Position().Direction());
    theObject     = anEntity;
}

// =======================================================================
template <>
void STEPWG_TransientDriver<Geom_Circle>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                   boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                   Base_GDriverContext&                           theContext) const
{
    const Geom_Circle& aCircle = static_cast<const Geom_Circle&> (*theSource);
    const double       aCoef   = STEPWGGeom_CurveDriversLocal::LengthCoef (theContext);
    boost::intrusive_ptr<STEPSchema_Circle> anEntity = make_intrusive<STEPSchema_Circle>();
    // The placement and the radius must be divided by the same coefficient. Scaling one alone
    // would move the circle relative to its size.
    anEntity->position.myEntity = STEPWGGeom_Helper::ConvertAxis (aCircle.Position(), aCoef);
    anEntity->radius            = aCircle.Radius() / aCoef;
    theObject                   = anEntity;
}

template <>
void STEPWG_TransientDriver<Geom2d_Circle>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                     boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                     Base_GDriverContext&) const
{
    const Geom2d_Circle& aCircle = static_cast<const Geom2d_Circle&> (*theSource);
    boost::intrusive_ptr<STEPSchema_Circle> anEntity = make_intrusive<STEPSchema_Circle>();
    // A 2D position gives a 2D placement, yet the entity is the same STEP circle as in space: the
    // placement's type alone tells the two apart.
    anEntity->position.myEntity = STEPWGGeom_Helper::ConvertAxis (aCircle.Position(), 1.0);
    anEntity->radius            = aCircle.Radius();
    theObject                   = anEntity;
}

// =======================================================================
template <>
void STEPWG_TransientDriver<Geom_Ellipse>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                    boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                    Base_GDriverContext&                           theContext) const
{
    const Geom_Ellipse& anEllipse = static_cast<const Geom_Ellipse&> (*theSource);
    const double        aCoef     = STEPWGGeom_CurveDriversLocal::LengthCoef (theContext);
    boost::intrusive_ptr<STEPSchema_Ellipse> anEntity = make_intrusive<STEPSchema_Ellipse>();
    anEntity->position.myEntity = STEPWGGeom_Helper::ConvertAxis (anEllipse.Position(), aCoef);
    // The first semi-axis lies along the X direction of the placement, which is where the kernel
    // keeps the major radius. Exchanging the two radii would turn the ellipse by 90 degrees.
    anEntity->semi_axis_1       = anEllipse.MajorRadius() / aCoef;
    anEntity->semi_axis_2       = anEllipse.MinorRadius() / aCoef;
    theObject                   = anEntity;
}

template <>
void STEPWG_TransientDriver<Geom2d_Ellipse>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                      boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                      Base_GDriverContext&) const
{
    const Geom2d_Ellipse& anEllipse = static_cast<const Geom2d_Ellipse&> (*theSource);
    boost::intrusive_ptr<STEPSchema_Ellipse> anEntity = make_intrusive<STEPSchema_Ellipse>();
    anEntity->position.myEntity = STEPWGGeom_Helper::ConvertAxis (anEllipse.Position(), 1.0);
    // The radii stay unscaled to match the placement above, which is converted with 1.0.
    anEntity->semi_axis_1       = anEllipse.MajorRadius();
    anEntity->semi_axis_2       = anEllipse.MinorRadius();
    theObject                   = anEntity;
}

// =======================================================================
template <>
void STEPWG_TransientDriver<Geom_BSplineCurve>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                         boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                         Base_GDriverContext&                           theContext) const
{
    // The coefficient is read once and captured by value, so converting each pole does not ask the
    // generator again. The downcast must succeed, as the shared template uses the curve without a
    // null test.
    const double aCoef = STEPWGGeom_CurveDriversLocal::LengthCoef (theContext);
    theObject          = STEPWGGeom_CurveDriversLocal::BSplineCurve (
        opencascade::handle<Geom_BSplineCurve>::DownCast (theSource),
        [aCoef] (const gp_Pnt& thePole) { return STEPWGGeom_Helper::ConvertPoint (thePole, aCoef); });
}

template <>
void STEPWG_TransientDriver<Geom2d_BSplineCurve>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                           boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                           Base_GDriverContext&) const
{
    // The shared template does the work here too, including the clamping of periodic curves and
    // the weights. Just the pole conversion differs, with plane points and no scaling.
    theObject = STEPWGGeom_CurveDriversLocal::BSplineCurve (
        opencascade::handle<Geom2d_BSplineCurve>::DownCast (theSource),
        [] (const gp_Pnt2d& thePole) { return STEPWGGeom_Helper::ConvertPoint (thePole, 1.0); });
}

// =======================================================================
template <>
void STEPWG_TransientDriver<Geom_OffsetCurve>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                        boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                        Base_GDriverContext&                           theContext) const
{
    const opencascade::handle<Geom_OffsetCurve> aCurve = opencascade::handle<Geom_OffsetCurve>::DownCast (theSource);
    // The generator picks the driver for whatever curve lies below, so the basis may be of any
    // kind it can convert. The Fail names the offset curve as its source, not the basis.
    boost::intrusive_ptr<STEPSchema_Curve> aBasis =
        STEPWG_DriverTools::Paste<STEPSchema_Curve> (*theContext.Generator(), aCurve->BasisCurve());
    if (!aBasis) {
        theContext.Generator()->AddFail (theSource, "Failed to convert basis curve");
        return;
    }
    boost::intrusive_ptr<STEPSchema_OffsetCurve3d> anEntity = make_intrusive<STEPSchema_OffsetCurve3d>();
    anEntity->basis_curve    = aBasis;
    // The offset is a length like the coordinates of the basis curve, so it is divided by the same
    // coefficient. With 25.4, a kernel offset of 12.7 is written as 0.5.
    anEntity->distance       = aCurve->Offset() / STEPWGGeom_CurveDriversLocal::LengthCoef (theContext);
    // The unknown value of the STEP logical: whether the offset curve crosses itself is not
    // computed here. An offset can do so even when its basis does not, for example inside a tight
    // bend.
    anEntity->self_intersect = STEPSchema_Logical_U;
    anEntity->ref_direction  = STEPWGGeom_Helper::ConvertDirection (aCurve->Direction());
    theObject                = anEntity;
}

template <>
void STEPWG_TransientDriver<Geom2d_OffsetCurve>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                          boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                          Base_GDriverContext&                           theContext) const
{
    const opencascade::handle<Geom2d_OffsetCurve> aCurve = opencascade::handle<Geom2d_OffsetCurve>::DownCast (theSource);
    // Unlike the other 2D drivers with a body of their own, this one uses the context, to convert
    // the basis curve and to report a failure.
    boost::intrusive_ptr<STEPSchema_Curve> aBasis =
        STEPWG_DriverTools::Paste<STEPSchema_Curve> (*theContext.Generator(), aCurve->BasisCurve());
    if (!aBasis) {
        theContext.Generator()->AddFail (theSource, "Failed to convert basis curve");
        return;
    }
    boost::intrusive_ptr<STEPSchema_OffsetCurve2d> anEntity = make_intrusive<STEPSchema_OffsetCurve2d>();
    anEntity->basis_curve    = aBasis;
    // Not divided, because the 2D basis curve is written without scaling and the distance has to
    // be in the same measure.
    anEntity->distance       = aCurve->Offset();
    anEntity->self_intersect = STEPSchema_Logical_U;
    theObject                = anEntity;
}

// =======================================================================
template <>
void STEPWG_TransientDriver<Geom_TrimmedCurve>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                         boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                         Base_GDriverContext&                           theContext) const
{
    // The template sets theObject only on success, so a basis curve that cannot be converted
    // leaves the caller with a Fail and no new entity.
    STEPWGGeom_CurveDriversLocal::TrimmedCurve (opencascade::handle<Geom_TrimmedCurve>::DownCast (theSource), theObject, theContext);
}

template <>
void STEPWG_TransientDriver<Geom2d_TrimmedCurve>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                           boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                           Base_GDriverContext&                           theContext) const
{
    // The 2D case also takes its parameter scale from the converted basis entity. No factor of 1.0
    // is assumed here, unlike for the coordinates of the 2D drivers above.
    STEPWGGeom_CurveDriversLocal::TrimmedCurve (opencascade::handle<Geom2d_TrimmedCurve>::DownCast (theSource), theObject, theContext);
}

} // namespace internal
} // namespace velto
