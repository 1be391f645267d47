/*
 * Turns kernel surfaces into IFC4 surface entities. Planes, cylinders, spheres and tori go through
 * one template that writes the frame and then the radii, while a cone becomes a revolved line
 * segment. Extrusions and revolutions are first cut to a finite patch, made into a B-spline and
 * passed to the B-spline driver. Cones, extrusions and revolutions need the face's parameter box
 * from the context, so they fail when asked for without it. A driver assigns the result only once
 * its entity is complete; on failure it adds a message and leaves the result untouched.
 */
#include <IFCWGGeom_Drivers.hxx>

#include <IFC4Schema_IfcArbitraryOpenProfileDef.hxx>
#include <IFC4Schema_IfcAxis1Placement.hxx>
#include <IFC4Schema_IfcAxis2Placement3D.hxx>
#include <IFC4Schema_IfcBSplineSurfaceWithKnots.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcCylindricalSurface.hxx>
#include <IFC4Schema_IfcDirection.hxx>
#include <IFC4Schema_IfcLine.hxx>
#include <IFC4Schema_IfcPlane.hxx>
#include <IFC4Schema_IfcRationalBSplineSurfaceWithKnots.hxx>
#include <IFC4Schema_IfcRectangularTrimmedSurface.hxx>
#include <IFC4Schema_IfcSphericalSurface.hxx>
#include <IFC4Schema_IfcSurfaceOfRevolution.hxx>
#include <IFC4Schema_IfcToroidalSurface.hxx>
#include <IFC4Schema_IfcTrimmedCurve.hxx>
#include <IFC4Schema_IfcVector.hxx>
#include <IFCWGGeom_Helper.hxx>
#include <IFCWGGeom_SurfaceDriverContext.hxx>
#include <IFCWG_Helper.hxx>

#include <GeomAPI.hxx>
#include <gp.hxx>
#include <GeomConvert.hxx>
#include <Geom2d_Curve.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>

namespace velto {
namespace internal {

namespace IFCWGGeom_SurfaceDriversLocal {

//! The surface's frame made right-handed: the same origin and X and Y
//! directions (so the parameters keep their meaning), the main direction
//! turned round when the kernel's frame is left-handed.
gp_Ax2 RightHanded (const gp_Ax3& theFrame)
{
    // gp_Ax2 derives Y as main direction cross X, so it can hold only right-handed frames. For X
    // (1,0,0), Y (0,1,0) and main direction (0,0,-1), Direct() is false; the main direction is
    // turned to (0,0,1), and its cross product with X gives back Y (0,1,0).
    const gp_Dir aMain = theFrame.Direct() ? theFrame.Direction() : theFrame.Direction().Reversed();
    return gp_Ax2 (theFrame.Location(), aMain, theFrame.XDirection());
}

//! An elementary surface E of the kernel's S at its right-handed frame,
//! its radii set by theRadii.
template <typename E, typename S, typename R>
void Elementary (const opencascade::handle<Standard_Transient>& theSource, boost::intrusive_ptr<Base_HandledObject>& theObject,
                 Base_GDriverContext& theContext, R theRadii)
{
    // The cast is unchecked: theSource must be an S, which holds as long as a driver is run only
    // for the class it is specialised on.
    const S&     aSurface = static_cast<const S&> (*theSource);
    const double aCoef = theContext.Generator()->UnitCoef();
    boost::intrusive_ptr<E> anEntity = make_intrusive<E>();
    anEntity->Position = IFCWGGeom_Helper::ConvertAxis3d (RightHanded (aSurface.Position()), aCoef);
    // The callback gets the unit coefficient as well, because radii are lengths and must be
    // divided just as the position is.
    theRadii (*anEntity, aSurface, aCoef);
    theObject = anEntity;
}

template <typename E, typename S>
void Elementary (const opencascade::handle<Standard_Transient>& theSource, boost::intrusive_ptr<Base_HandledObject>& theObject,
                 Base_GDriverContext& theContext)
{
    // For a surface fully described by its frame, such as a plane, there are no radii to set.
    Elementary<E, S> (theSource, theObject, theContext, [] (E&, const S&, double) {});
}

//! The face's parameter box, for the surfaces written only as far as their
//! face reaches. False, with a Fail message on theSource, when the request
//! came without one (no face, or a face whose outer wire has no
//! parameter-plane curves).
bool FaceBounds (const opencascade::handle<Standard_Transient>& theSource, Base_GDriverContext& theContext,
                 double& theUMin, double& theVMin, double& theUMax, double& theVMax, double& theGap)
{
    // A plain context makes the cast give null, and a void box holds no limits to read; both count
    // as having no bounds. The callers return at once on false.
    const auto* aContext = dynamic_cast<const IFCWGGeom_SurfaceDriverContext*> (&theContext);
    if (!aContext || aContext->FaceBounds.IsVoid()) {
        theContext.Generator()->AddFail (theSource, "Surface has no face bounds");
        return false;
    }
    // Get returns limits already widened by the gap: curves from 0 to 10 with a gap of 0.1 give
    // -0.1 to 10.1. The gap is handed out separately so that a caller can tell this widening from
    // a real difference in extent.
    aContext->FaceBounds.Get (theUMin, theVMin, theUMax, theVMax);
    theGap = aContext->FaceBounds.GetGap();
    return true;
}

IFC4Schema_IfcKnotType KnotSpec (GeomAbs_BSplKnotDistribution theU, GeomAbs_BSplKnotDistribution theV)
{
    // The IFC entity has one knot type for both directions, so a type is claimed only when u and v
    // agree. Uniform in u with quasi-uniform in v gives UNSPECIFIED.
    if (theU != theV) {
        return IFC4Schema_IfcKnotType_UNSPECIFIED;
    }
    switch (theU) {
        case GeomAbs_Uniform:         return IFC4Schema_IfcKnotType_UNIFORM_KNOTS;
        case GeomAbs_QuasiUniform:    return IFC4Schema_IfcKnotType_QUASI_UNIFORM_KNOTS;
        case GeomAbs_PiecewiseBezier: return IFC4Schema_IfcKnotType_PIECEWISE_BEZIER_KNOTS;
        // Non-uniform knots end here too; the knots and multiplicities written beside this value
        // describe them in full.
        default:                      return IFC4Schema_IfcKnotType_UNSPECIFIED;
    }
}

//! The B-spline form of theTrimmed (the part of theSource a face uses),
//! written by the B-spline driver; a Fail message on theSource when that
//! gives nothing. The memo keeps the new B-spline alive with its entity.
void PasteBSplineForm (const opencascade::handle<Standard_Transient>&          theSource,
                       const opencascade::handle<Geom_RectangularTrimmedSurface>& theTrimmed,
                       boost::intrusive_ptr<Base_HandledObject>&                theObject,
                       Base_GeneratorV2&                                        theGenerator)
{
    // The conversion needs finite limits in both directions, which is why callers pass a trimmed
    // surface and not the source itself.
    const opencascade::handle<Geom_BSplineSurface> aBSpline = GeomConvert::SurfaceToBSplineSurface (theTrimmed);
    // Only the generator is passed on, not the face's context: the B-spline driver writes the
    // whole surface and does not look for a box.
    const boost::intrusive_ptr<IFC4Schema_IfcSurface> anEntity = IFCWG_DriverTools::Paste<IFC4Schema_IfcSurface> (aBSpline, theGenerator);
    if (!anEntity) {
        theGenerator.AddFail (theSource, "Failed to convert basis surface");
        return;
    }
    theObject = anEntity;
}

} // namespace IFCWGGeom_SurfaceDriversLocal

// =======================================================================
template <>
void IFCWG_TransientDriver<Geom_Plane>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                 boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                 Base_GDriverContext&                           theContext) const
{
    // Position alone defines the plane, so the form without a radius callback is enough.
    IFCWGGeom_SurfaceDriversLocal::Elementary<IFC4Schema_IfcPlane, Geom_Plane> (theSource, theObject, theContext);
}

template <>
void IFCWG_TransientDriver<Geom_CylindricalSurface>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                              boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                              Base_GDriverContext&                           theContext) const
{
    IFCWGGeom_SurfaceDriversLocal::Elementary<IFC4Schema_IfcCylindricalSurface, Geom_CylindricalSurface> (
        theSource, theObject, theContext, [] (auto& theEntity, const auto& theSurface, double theCoef) {
            // The radius shares the divisor of Position; a different one would change the
            // cylinder's size relative to its place.
            theEntity.Radius = theSurface.Radius() / theCoef;
        });
}

template <>
void IFCWG_TransientDriver<Geom_SphericalSurface>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                            boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                            Base_GDriverContext&                           theContext) const
{
    IFCWGGeom_SurfaceDriversLocal::Elementary<IFC4Schema_IfcSphericalSurface, Geom_SphericalSurface> (
        theSource, theObject, theContext, [] (auto& theEntity, const auto& theSurface, double theCoef) {
            // Position already carries the centre, so the radius is the one value left to set.
            theEntity.Radius = theSurface.Radius() / theCoef;
        });
}

template <>
void IFCWG_TransientDriver<Geom_ToroidalSurface>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                           boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                           Base_GDriverContext&                           theContext) const
{
    IFCWGGeom_SurfaceDriversLocal::Elementary<IFC4Schema_IfcToroidalSurface, Geom_ToroidalSurface> (
        theSource, theObject, theContext, [] (auto& theEntity, const auto& theSurface, double theCoef) {
            // Both radii are lengths: with a coefficient of 1000, 2000 and 500 become 2 and 0.5.
            theEntity.MajorRadius = theSurface.MajorRadius() / theCoef;
            theEntity.MinorRadius = theSurface.MinorRadius() / theCoef;
        });
}

// =======================================================================
template <>
void IFCWG_TransientDriver<Geom_ConicalSurface>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                          boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                          Base_GDriverContext&                           theContext) const
{
    // IFC4 has no cone: a straight profile in the plane of the axis and the
    // X direction, turned about the axis, as far as the face reaches.
    namespace L = IFCWGGeom_SurfaceDriversLocal;
    double aUMin = 0., aVMin = 0., aUMax = 0., aVMax = 0., aGap = 0.;
    // A cone has no end of its own along v, so without a box there would be no finite segment to
    // write.
    if (!L::FaceBounds (theSource, theContext, aUMin, aVMin, aUMax, aVMax, aGap)) {
        return;
    }
    const Geom_ConicalSurface& aCone = static_cast<const Geom_ConicalSurface&> (*theSource);
    const double               aCoef = theContext.Generator()->UnitCoef();
    const gp_Ax2               aFrame = L::RightHanded (aCone.Position());
    // With the right-handed frame this is the cone's own Y direction, the one u turns towards from
    // X.
    const gp_Dir               aY = aFrame.Direction().Crossed (aFrame.XDirection());
    // The profile must lie in the x-y plane of its Position. Taking the reversed Y as the main
    // direction keeps X as x and makes y, which is (-Y) cross X, the cone's axis. Without the
    // reversal y would point the opposite way along the axis, and the revolution would turn
    // against u.
    const gp_Ax2               aProfileFrame (aFrame.Location(), aY.Reversed(), aFrame.XDirection());

    // The generatrix at u = 0 lies in the plane of X and the axis, so bringing it into that plane
    // loses nothing. It is taken from the cone itself rather than from the adjusted frame, so its
    // parameter stays the cone's v.
    const opencascade::handle<Geom2d_Curve> aGeneratrix =
        GeomAPI::To2d (aCone.UIso (0.), gp_Pln (gp_Ax3 (aProfileFrame)));
    gp_Pnt2d aPoint;
    gp_Vec2d aTangent;
    // Parameter 0 gives the line's origin, where v is 0. For a reference radius of 500 and a
    // half-angle of 30 degrees the point is (500, 0) and the tangent about (0.5, 0.866).
    aGeneratrix->D1 (0., aPoint, aTangent);

    boost::intrusive_ptr<IFC4Schema_IfcCartesianPoint> aPnt = make_intrusive<IFC4Schema_IfcCartesianPoint>();
    // Profile coordinates are two-dimensional, so the point and direction are filled here and not
    // by the helper, which writes three values. Only the point is divided by the unit coefficient;
    // the direction has no unit.
    aPnt->Coordinates = { aPoint.X() / aCoef, aPoint.Y() / aCoef };
    boost::intrusive_ptr<IFC4Schema_IfcDirection> aDirection = make_intrusive<IFC4Schema_IfcDirection>();
    aDirection->DirectionRatios = { aTangent.X(), aTangent.Y() };
    boost::intrusive_ptr<IFC4Schema_IfcVector> aVector = make_intrusive<IFC4Schema_IfcVector>();
    aVector->Orientation = aDirection;
    // The tangent has unit length, so with magnitude 1 the line's parameter is a distance in file
    // units and can be trimmed with v divided by the coefficient.
    aVector->Magnitude = 1.;
    boost::intrusive_ptr<IFC4Schema_IfcLine> aLine = make_intrusive<IFC4Schema_IfcLine>();
    aLine->Pnt = aPnt;
    aLine->Dir = aVector;

    // The cone's v and the line's parameter both run along the generatrix.
    boost::intrusive_ptr<IFC4Schema_IfcTrimmedCurve> aSegment = make_intrusive<IFC4Schema_IfcTrimmedCurve>();
    aSegment->BasisCurve = aLine;
    // With v from 0 to 3000 and a coefficient of 1000 the trims are 0 and 3. No clamping to the
    // surface's own limits is needed, as v is unbounded on a cone.
    aSegment->Trim1 = IFCWGGeom_Helper::CreateTrim (aVMin / aCoef);
    aSegment->Trim2 = IFCWGGeom_Helper::CreateTrim (aVMax / aCoef);
    // Trim1 comes from the smaller v, so the segment runs the same way as the line.
    aSegment->SenseAgreement = true;
    aSegment->MasterRepresentation = IFC4Schema_IfcTrimmingPreference_PARAMETER;

    boost::intrusive_ptr<IFC4Schema_IfcArbitraryOpenProfileDef> aProfile = make_intrusive<IFC4Schema_IfcArbitraryOpenProfileDef>();
    aProfile->ProfileType = IFC4Schema_IfcProfileTypeEnum_CURVE;
    aProfile->Curve = aSegment;

    boost::intrusive_ptr<IFC4Schema_IfcSurfaceOfRevolution> anEntity = make_intrusive<IFC4Schema_IfcSurfaceOfRevolution>();
    anEntity->SweptCurve = aProfile;
    // This must be the frame the profile was brought into above; using the cone's own frame would
    // lay the segment in the wrong plane.
    anEntity->Position = IFCWGGeom_Helper::ConvertAxis3d (aProfileFrame, aCoef);
    // The axis, like the profile, is given in the coordinates of Position:
    // through its origin along its y axis, which is the cone's axis.
    anEntity->AxisPosition = IFCWGGeom_Helper::ConvertAxis (gp_Ax1 (gp::Origin(), gp::DY()), aCoef);
    theObject = anEntity;
}

// =======================================================================
template <>
void IFCWG_TransientDriver<Geom_BSplineSurface>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                          boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                          Base_GDriverContext&                           theContext) const
{
    opencascade::handle<Geom_BSplineSurface> aSurface = opencascade::handle<Geom_BSplineSurface>::DownCast (theSource);
    // As for curves: the periodic form made non-periodic on a copy, its
    // open end knots clamped.
    if (aSurface->IsUPeriodic() || aSurface->IsVPeriodic()) {
        // Removing periodicity changes a surface in place, so it is done on a copy and the model's
        // geometry stays as it was. From here on aSurface means the copy, so the degrees, poles,
        // weights and knots written below agree with one another.
        aSurface = opencascade::handle<Geom_BSplineSurface>::DownCast (aSurface->Copy());
        // Both calls are made even if one direction is periodic; the call for the other direction
        // changes nothing.
        aSurface->SetVNotPeriodic();
        aSurface->SetUNotPeriodic();
        double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
        aSurface->Bounds (aU1, aU2, aV1, aV2);
        // Cutting to the full bounds keeps the same shape but recomputes the end poles and knots.
        // This has to come after both directions are non-periodic, since the bounds are read from
        // that form.
        aSurface->Segment (aU1, aU2, aV1, aV2);
    }
    const double aCoef = theContext.Generator()->UnitCoef();
    // Weights varying in one direction are enough to need the rational entity, which holds one
    // weight per pole.
    const bool   isRational = aSurface->IsURational() || aSurface->IsVRational();
    boost::intrusive_ptr<IFC4Schema_IfcBSplineSurfaceWithKnots> anEntity;
    if (isRational) {
        boost::intrusive_ptr<IFC4Schema_IfcRationalBSplineSurfaceWithKnots> aRational =
            make_intrusive<IFC4Schema_IfcRationalBSplineSurfaceWithKnots>();
        const TColStd_Array2OfReal* aWeights = aSurface->Weights();
        if (aWeights) {
            aRational->WeightsData = IFCWG_Helper::ArrayToVector (*aWeights);
        }
        // The rational entity is kept through its base type, so the fields common to both kinds
        // are filled once below.
        anEntity = aRational;
    } else {
        anEntity = make_intrusive<IFC4Schema_IfcBSplineSurfaceWithKnots>();
    }
    anEntity->UDegree = aSurface->UDegree();
    anEntity->VDegree = aSurface->VDegree();
    const TColgp_Array2OfPnt& aPoles = aSurface->Poles();
    // In the kernel's arrays ColLength is the number of rows, here the poles along u, and
    // RowLength the number of columns, along v. A net of 4 poles in u by 3 in v gives 4 lists of 3
    // points.
    anEntity->ControlPointsList.resize (static_cast<size_t> (aPoles.ColLength()));
    // The array's indices need not start at 0, so the lower row is subtracted to get the list's
    // index.
    for (int u = aPoles.LowerRow(); u <= aPoles.UpperRow(); ++u) {
        IFC4Schema_List<boost::intrusive_ptr<IFC4Schema_IfcCartesianPoint>>& aRow =
            anEntity->ControlPointsList[static_cast<size_t> (u - aPoles.LowerRow())];
        aRow.reserve (static_cast<size_t> (aPoles.RowLength()));
        for (int v = aPoles.LowerCol(); v <= aPoles.UpperCol(); ++v) {
            aRow.push_back (IFCWGGeom_Helper::ConvertPoint (aPoles (u, v), aCoef));
        }
    }
    anEntity->SurfaceForm = IFC4Schema_IfcBSplineSurfaceForm_UNSPECIFIED;
    // Closed is a matter of shape, not of periodicity: a periodic surface opened above still meets
    // itself and is written as closed.
    anEntity->UClosed = aSurface->IsUClosed() ? IFC4Schema_IfcLogical_T : IFC4Schema_IfcLogical_F;
    anEntity->VClosed = aSurface->IsVClosed() ? IFC4Schema_IfcLogical_T : IFC4Schema_IfcLogical_F;
    // Self-intersection is not tested here, so it is written as unknown.
    anEntity->SelfIntersect = IFC4Schema_IfcLogical_U;
    anEntity->UMultiplicities = IFCWG_Helper::ArrayToVector (aSurface->UMultiplicities());
    anEntity->VMultiplicities = IFCWG_Helper::ArrayToVector (aSurface->VMultiplicities());
    // Knots are written undivided, unlike the poles. SurfaceParametersScale answers 1 for
    // B-splines to match; scaling the knots here would put trims of this surface out of step with
    // it.
    anEntity->UKnots = IFCWG_Helper::ArrayToVector (aSurface->UKnots());
    anEntity->VKnots = IFCWG_Helper::ArrayToVector (aSurface->VKnots());
    anEntity->KnotSpec = IFCWGGeom_SurfaceDriversLocal::KnotSpec (aSurface->UKnotDistribution(), aSurface->VKnotDistribution());
    theObject = anEntity;
}

// =======================================================================
template <>
void IFCWG_TransientDriver<Geom_RectangularTrimmedSurface>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                                     boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                                     Base_GDriverContext&                           theContext) const
{
    const Geom_RectangularTrimmedSurface& aTrimmed = static_cast<const Geom_RectangularTrimmedSurface&> (*theSource);
    Base_GeneratorV2&                     aGen = *theContext.Generator();
    // The face's context goes on, so that a basis written as far as the face
    // reaches sees the face's box.
    const boost::intrusive_ptr<IFC4Schema_IfcSurface> aBasis =
        IFCWG_DriverTools::Paste<IFC4Schema_IfcSurface> (aTrimmed.BasisSurface(), theContext);
    // With no basis there is nothing to trim, so theObject stays as it was.
    if (!aBasis) {
        aGen.AddFail (theSource, "Failed to convert basis surface");
        return;
    }
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    aTrimmed.Bounds (aU1, aU2, aV1, aV2);
    double aUScale = 1., aVScale = 1.;
    // The scales depend on the entity actually written: a cone, for instance, has become a
    // revolution by now. For a cylinder trimmed to u from 0 to pi and v from 0 to 3000, an angle
    // coefficient of pi/180 and a unit coefficient of 1000 give U2 = 180 and V2 = 3.
    IFCWGGeom_Helper::SurfaceParametersScale (aBasis, aGen, aUScale, aVScale);
    boost::intrusive_ptr<IFC4Schema_IfcRectangularTrimmedSurface> anEntity = make_intrusive<IFC4Schema_IfcRectangularTrimmedSurface>();
    anEntity->BasisSurface = aBasis;
    anEntity->U1 = aU1 / aUScale;
    anEntity->V1 = aV1 / aVScale;
    anEntity->U2 = aU2 / aUScale;
    anEntity->V2 = aV2 / aVScale;
    // Bounds gives the lower limit first in both directions, so the patch runs with its basis'
    // parameters.
    anEntity->Usense = true;
    anEntity->Vsense = true;
    theObject = anEntity;
}

template <>
void IFCWG_TransientDriver<Geom_SurfaceOfLinearExtrusion>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                                    boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                                    Base_GDriverContext&                           theContext) const
{
    namespace L = IFCWGGeom_SurfaceDriversLocal;
    double aUMin = 0., aVMin = 0., aUMax = 0., aVMax = 0., aGap = 0.;
    // An extrusion is endless along its direction, so the box supplies the v limits needed for a
    // finite B-spline.
    if (!L::FaceBounds (theSource, theContext, aUMin, aVMin, aUMax, aVMax, aGap)) {
        return;
    }
    const opencascade::handle<Geom_Surface> aSurface = opencascade::handle<Geom_Surface>::DownCast (theSource);
    // A face's box reaches a gap beyond its pcurves, which the kernel
    // refuses to trim a bounded profile to.
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    // Only u, the profile's parameter, is clamped. With a profile from 0 to 10 and a box from -0.1
    // to 10.1, the patch runs from 0 to 10; v takes the box as it is, because the extrusion has no
    // limit there.
    aSurface->Bounds (aU1, aU2, aV1, aV2);
    const opencascade::handle<Geom_RectangularTrimmedSurface> aTrimmed = new Geom_RectangularTrimmedSurface (
        aSurface, std::max (aUMin, aU1), std::min (aUMax, aU2), aVMin, aVMax, true, true);
    // The failure message names the extrusion, not the temporary trimmed surface, so it points at
    // an object of the model.
    L::PasteBSplineForm (theSource, aTrimmed, theObject, *theContext.Generator());
}

template <>
void IFCWG_TransientDriver<Geom_SurfaceOfRevolution>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                               boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                               Base_GDriverContext&                           theContext) const
{
    namespace L = IFCWGGeom_SurfaceDriversLocal;
    double aUMin = 0., aVMin = 0., aUMax = 0., aVMax = 0., aGap = 0.;
    // The box is required even when the whole profile ends up being used, since the choice below
    // compares against it.
    if (!L::FaceBounds (theSource, theContext, aUMin, aVMin, aUMax, aVMax, aGap)) {
        return;
    }
    const opencascade::handle<Geom_Surface> aSurface = opencascade::handle<Geom_Surface>::DownCast (theSource);
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    // The gap keeps the box's widening from counting as a difference. With a profile from 0 to 10
    // and a gap of 0.1, a box reaching 10.1 gives 10 - 10.1, which is not above 0.1, so the whole
    // profile is kept; a box ending at 4 gives 6, so v stops at 4. The lower limit is clamped to
    // the profile's start, as the kernel would refuse to trim before it.
    aSurface->Bounds (aU1, aU2, aV1, aV2);
    // One full turn; along the profile only as far as the face reaches when
    // the profile runs beyond it (a revolved infinite line).
    const opencascade::handle<Geom_RectangularTrimmedSurface> aTrimmed =
        aV2 - aVMax > aGap ? new Geom_RectangularTrimmedSurface (aSurface, 0., 2. * M_PI, std::max (aVMin, aV1), aVMax, true, true)
                           : new Geom_RectangularTrimmedSurface (aSurface, 0., 2. * M_PI, true, true);
    // The patch is finite by now, a full turn in u and a limited stretch of profile in v, as the
    // B-spline conversion needs.
    L::PasteBSplineForm (theSource, aTrimmed, theObject, *theContext.Generator());
}

} // namespace internal
} // namespace velto
