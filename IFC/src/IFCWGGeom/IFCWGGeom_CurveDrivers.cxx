/*
 * Converts Open CASCADE 3D curves to IFC4 curve entities, one DoPaste specialisation per kernel
 * class. Each reads the source handle, fills a new entity and hands it back through theObject.
 * Lengths and positions are divided by the generator's unit coefficient, while directions, weights
 * and knots are not. Trimmed and offset curves first convert their basis curve through
 * IFCWG_DriverTools::Paste; if that yields nothing they report a failure and leave theObject as it
 * was.
 */
#include <IFCWGGeom_Drivers.hxx>

#include <IFC4Schema_IfcAxis2Placement3D.hxx>
#include <IFC4Schema_IfcBSplineCurveWithKnots.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcCircle.hxx>
#include <IFC4Schema_IfcDirection.hxx>
#include <IFC4Schema_IfcEllipse.hxx>
#include <IFC4Schema_IfcLine.hxx>
#include <IFC4Schema_IfcOffsetCurve3D.hxx>
#include <IFC4Schema_IfcRationalBSplineCurveWithKnots.hxx>
#include <IFC4Schema_IfcTrimmedCurve.hxx>
#include <IFC4Schema_IfcVector.hxx>
#include <IFCWGGeom_Helper.hxx>
#include <IFCWG_Helper.hxx>

namespace velto {
namespace internal {

namespace IFCWGGeom_CurveDriversLocal {

// Knot distributions without a counterpart among the cases, such as GeomAbs_NonUniform, are
// written as UNSPECIFIED.
IFC4Schema_IfcKnotType KnotSpec (GeomAbs_BSplKnotDistribution theDistribution)
{
    switch (theDistribution) {
        case GeomAbs_Uniform:         return IFC4Schema_IfcKnotType_UNIFORM_KNOTS;
        case GeomAbs_QuasiUniform:    return IFC4Schema_IfcKnotType_QUASI_UNIFORM_KNOTS;
        case GeomAbs_PiecewiseBezier: return IFC4Schema_IfcKnotType_PIECEWISE_BEZIER_KNOTS;
        default:                      return IFC4Schema_IfcKnotType_UNSPECIFIED;
    }
}

//! The conic's own placement, its X direction along the first semi-axis.
void SetPosition (IFC4Schema_IfcConic& theConic, const Geom_Conic& theSource, double theCoef)
{
    // Position is a select between a 2D and a 3D placement; the 3D one goes straight into it. The
    // coefficient is needed for the placement's origin.
    theConic.Position.myEntity = IFCWGGeom_Helper::ConvertAxis3d (theSource.Position(), theCoef);
}

} // namespace IFCWGGeom_CurveDriversLocal

// =======================================================================
template <>
void IFCWG_TransientDriver<Geom_Line>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                Base_GDriverContext&                           theContext) const
{
    // The cast is unchecked, here and in the other drivers that use it: theSource must be a
    // non-null handle to an object of the driver's class.
    const Geom_Line& aLine = static_cast<const Geom_Line&> (*theSource);
    boost::intrusive_ptr<IFC4Schema_IfcLine> anEntity = make_intrusive<IFC4Schema_IfcLine>();
    // The point is a position and takes the coefficient; the direction below is a unit vector
    // without a length unit and takes none.
    anEntity->Pnt = IFCWGGeom_Helper::ConvertPoint (aLine.Position().Location(), theContext.Generator()->UnitCoef());
    anEntity->Dir = IFCWGGeom_Helper::ConvertVector (aLine.Position().Direction());
    theObject = anEntity;
}

template <>
void IFCWG_TransientDriver<Geom_Circle>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                  boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                  Base_GDriverContext&                           theContext) const
{
    const Geom_Circle& aCircle = static_cast<const Geom_Circle&> (*theSource);
    const double       aCoef = theContext.Generator()->UnitCoef();
    boost::intrusive_ptr<IFC4Schema_IfcCircle> anEntity = make_intrusive<IFC4Schema_IfcCircle>();
    IFCWGGeom_CurveDriversLocal::SetPosition (*anEntity, aCircle, aCoef);
    // Dividing turns kernel lengths into the file's unit: with a coefficient of 1000 a radius of
    // 500 is written as 0.5. The placement has to use the same coefficient, or the circle would
    // change its size relative to its position.
    anEntity->Radius = aCircle.Radius() / aCoef;
    theObject = anEntity;
}

template <>
void IFCWG_TransientDriver<Geom_Ellipse>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                   boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                   Base_GDriverContext&                           theContext) const
{
    const Geom_Ellipse& anEllipse = static_cast<const Geom_Ellipse&> (*theSource);
    const double        aCoef = theContext.Generator()->UnitCoef();
    boost::intrusive_ptr<IFC4Schema_IfcEllipse> anEntity = make_intrusive<IFC4Schema_IfcEllipse>();
    IFCWGGeom_CurveDriversLocal::SetPosition (*anEntity, anEllipse, aCoef);
    // SemiAxis1 lies along the placement's X direction, which in the kernel is the major axis.
    // Swapping the two radii would turn the ellipse by 90 degrees.
    anEntity->SemiAxis1 = anEllipse.MajorRadius() / aCoef;
    anEntity->SemiAxis2 = anEllipse.MinorRadius() / aCoef;
    theObject = anEntity;
}

// =======================================================================
template <>
void IFCWG_TransientDriver<Geom_BSplineCurve>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                        boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                        Base_GDriverContext&                           theContext) const
{
    // A handle and not a reference, because a periodic source is replaced by a copy below.
    opencascade::handle<Geom_BSplineCurve> aCurve = opencascade::handle<Geom_BSplineCurve>::DownCast (theSource);
    // IFC has no periodic form: a copy made non-periodic passes through the
    // same points; the source stays as it is. The kernel leaves the copy's
    // end knots open, which readers that take the knot range for the
    // curve's misread: the ends are clamped, the curve unchanged.
    if (aCurve->IsPeriodic()) {
        // Copy returns a general geometry handle, hence the second downcast. Without the copy,
        // SetNotPeriodic would change the curve that the model itself uses.
        aCurve = opencascade::handle<Geom_BSplineCurve>::DownCast (aCurve->Copy());
        aCurve->SetNotPeriodic();
        // Has to follow SetNotPeriodic, as it works on the bounds and knots of the non-periodic
        // form. Poles, weights and knots may now differ in number from the source's, so everything
        // below reads aCurve and not theSource.
        aCurve->Segment (aCurve->FirstParameter(), aCurve->LastParameter());
    }
    const double aCoef = theContext.Generator()->UnitCoef();
    // For a rational curve both pointers refer to the same entity: aRational gives access to the
    // weights, anEntity to the attributes shared with the plain form.
    boost::intrusive_ptr<IFC4Schema_IfcBSplineCurveWithKnots>      anEntity;
    boost::intrusive_ptr<IFC4Schema_IfcRationalBSplineCurveWithKnots> aRational;
    if (aCurve->IsRational()) {
        aRational = make_intrusive<IFC4Schema_IfcRationalBSplineCurveWithKnots>();
        aRational->WeightsData.reserve (static_cast<size_t> (aCurve->NbPoles()));
        // Kernel poles and weights are numbered from 1. The weights are written in the order of
        // the control points below, one for each, so the two lists have to stay in step.
        for (int i = 1; i <= aCurve->NbPoles(); ++i) {
            aRational->WeightsData.push_back (aCurve->Weight (i));
        }
        anEntity = aRational;
    } else {
        anEntity = make_intrusive<IFC4Schema_IfcBSplineCurveWithKnots>();
    }
    anEntity->Degree = aCurve->Degree();
    anEntity->ControlPointsList.reserve (static_cast<size_t> (aCurve->NbPoles()));
    for (int i = 1; i <= aCurve->NbPoles(); ++i) {
        // The poles are stored without their weights multiplied in, so only the coordinates take
        // the coefficient.
        anEntity->ControlPointsList.push_back (IFCWGGeom_Helper::ConvertPoint (aCurve->Pole (i), aCoef));
    }
    anEntity->CurveForm = IFC4Schema_IfcBSplineCurveForm_UNSPECIFIED;
    // Tells whether the end points coincide, so a formerly periodic curve is still written as
    // closed.
    anEntity->ClosedCurve = aCurve->IsClosed() ? IFC4Schema_IfcLogical_T : IFC4Schema_IfcLogical_F;
    // Unknown: no test for self-intersection is made here.
    anEntity->SelfIntersect = IFC4Schema_IfcLogical_U;
    // Knots holds each distinct value once, with its count at the same place in
    // KnotMultiplicities. The counts add up to poles + degree + 1: a cubic with 4 poles and
    // clamped ends has knots 0 and 1 with counts 4 and 4, and 8 = 4 + 3 + 1.
    anEntity->KnotMultiplicities = IFCWG_Helper::ArrayToVector (aCurve->Multiplicities());
    anEntity->Knots = IFCWG_Helper::ArrayToVector (aCurve->Knots());
    // Taken from the curve as it is written, after any change to the non-periodic form, so that it
    // describes the knots given above.
    anEntity->KnotSpec = IFCWGGeom_CurveDriversLocal::KnotSpec (aCurve->KnotDistribution());
    theObject = anEntity;
}

// =======================================================================
template <>
void IFCWG_TransientDriver<Geom_TrimmedCurve>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                        boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                        Base_GDriverContext&                           theContext) const
{
    const Geom_TrimmedCurve& aTrimmed = static_cast<const Geom_TrimmedCurve&> (*theSource);
    Base_GeneratorV2&        aGen = *theContext.Generator();
    const boost::intrusive_ptr<IFC4Schema_IfcCurve> aBasis = IFCWG_DriverTools::Paste<IFC4Schema_IfcCurve> (aTrimmed.BasisCurve(), aGen);
    // Without a basis there is nothing to trim. The failure is reported for the trimmed curve, and
    // theObject is not set.
    if (!aBasis) {
        aGen.AddFail (theSource, "Failed to convert basis curve");
        return;
    }
    // The trims stay the kernel's own parameters on the basis, in the basis
    // entity's units; no reduction to one period.
    const double aScale = IFCWGGeom_Helper::CurveParameterScale (aBasis, aGen);
    boost::intrusive_ptr<IFC4Schema_IfcTrimmedCurve> anEntity = make_intrusive<IFC4Schema_IfcTrimmedCurve>();
    anEntity->BasisCurve = aBasis;
    // Both ends use one scale, so the range keeps its proportions: with a scale of 1000, the range
    // 0 to 2500 becomes 0 to 2.5. A range across the seam of a periodic basis, such as 5 to 7 on a
    // circle in radians, keeps its last parameter above the first.
    anEntity->Trim1 = IFCWGGeom_Helper::CreateTrim (aTrimmed.FirstParameter() / aScale);
    anEntity->Trim2 = IFCWGGeom_Helper::CreateTrim (aTrimmed.LastParameter() / aScale);
    // A kernel trimmed curve runs in the direction of its basis curve from the first to the last
    // parameter; a reversed one has a reversed basis. The sense therefore always agrees.
    anEntity->SenseAgreement = true;
    // The trims are made from parameters alone, so the parameter is the form readers have to
    // follow.
    anEntity->MasterRepresentation = IFC4Schema_IfcTrimmingPreference_PARAMETER;
    theObject = anEntity;
}

template <>
void IFCWG_TransientDriver<Geom_OffsetCurve>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                       boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                       Base_GDriverContext&                           theContext) const
{
    const Geom_OffsetCurve& anOffset = static_cast<const Geom_OffsetCurve&> (*theSource);
    Base_GeneratorV2&       aGen = *theContext.Generator();
    const boost::intrusive_ptr<IFC4Schema_IfcCurve> aBasis = IFCWG_DriverTools::Paste<IFC4Schema_IfcCurve> (anOffset.BasisCurve(), aGen);
    // As for trimmed curves, a basis that cannot be converted ends the work with a failure on the
    // offset curve itself.
    if (!aBasis) {
        aGen.AddFail (theSource, "Failed to convert basis curve");
        return;
    }
    boost::intrusive_ptr<IFC4Schema_IfcOffsetCurve3D> anEntity = make_intrusive<IFC4Schema_IfcOffsetCurve3D>();
    anEntity->BasisCurve = aBasis;
    // The offset is signed, and dividing keeps the sign. Together with the reference direction it
    // decides on which side of the basis the curve lies, so neither may be flipped alone.
    anEntity->Distance = anOffset.Offset() / aGen.UnitCoef();
    anEntity->SelfIntersect = IFC4Schema_IfcLogical_F;
    // A pure direction, passed without the coefficient.
    anEntity->RefDirection = IFCWGGeom_Helper::ConvertDirection (anOffset.Direction());
    theObject = anEntity;
}

} // namespace internal
} // namespace velto
