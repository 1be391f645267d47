/*
 * Converts kernel surfaces to STEP surfaces, each returned in a STEPWGGeom_Surface record together
 * with the map from kernel (u, v) to written (u, v). Elementary surfaces take their position
 * through Frame, which makes it right-handed and notes the change of u, and Record then adds the
 * unit scales. Offset and trimmed surfaces convert their basis first and take over its map, while
 * swept surfaces convert their curve first and derive a scale from it. If a basis or curve cannot
 * be converted, the driver reports a failure and leaves the output object untouched.
 */
#include <STEPWGGeom_Drivers.hxx>

#include <STEPGGeom_Helper.hxx>
#include <STEPSchema_Axis1Placement.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_BSplineSurfaceWithKnots.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_CombinedBSplineSurface.hxx>
#include <STEPSchema_ConicalSurface.hxx>
#include <STEPSchema_Curve.hxx>
#include <STEPSchema_CylindricalSurface.hxx>
#include <STEPSchema_OffsetSurface.hxx>
#include <STEPSchema_Plane.hxx>
#include <STEPSchema_RationalBSplineSurface.hxx>
#include <STEPSchema_RectangularTrimmedSurface.hxx>
#include <STEPSchema_SphericalSurface.hxx>
#include <STEPSchema_SurfaceOfLinearExtrusion.hxx>
#include <STEPSchema_SurfaceOfRevolution.hxx>
#include <STEPSchema_ToroidalSurface.hxx>
#include <STEPSchema_Vector.hxx>
#include <STEPWGGeom_Helper.hxx>
#include <STEPWGGeom_Surface.hxx>
#include <STEPWG_Helper.hxx>

#include <gp_Ax2d.hxx>

namespace velto {
namespace internal {

namespace STEPWGGeom_SurfaceDriversLocal {

//! The right-handed frame that STEP writes for a kernel position, with the
//! map of the kernel's u onto the written one. A left-handed position keeps
//! its axis and turns its X direction round, so the point set stays and u
//! runs from pi backwards; the written surface's normal then runs against
//! the kernel's, which the record's map tells the faces.
struct Frame
{
    // Axes and UMap belong together: a change to one without the other would move parameter-plane
    // curves off their place on the surface. UMap works in kernel units, with angles in radians;
    // the unit scales are kept apart in the record.
    gp_Ax2    Axes;
    gp_Trsf2d UMap;

    Frame (const gp_Ax3& thePosition, bool theIsPlane)
    {
        // The test is needed because gp_Ax3::Ax2() reverses the main axis of a left-handed
        // position, which would also turn v round. For a right-handed one it changes nothing, and
        // UMap stays the identity.
        if (thePosition.Direct()) {
            Axes = thePosition.Ax2();
            return;
        }
        // With X reversed, the right-handed Y direction equals the kernel's left-handed one. A
        // point at angle u, cos(u) X + sin(u) Y, then lies at pi - u: u = 0 goes to pi and u =
        // pi/2 stays. On a plane only the first coordinate changes sign, so (3, 2) becomes (-3,
        // 2).
        Axes = gp_Ax2 (thePosition.Location(), thePosition.Direction(), thePosition.XDirection().Reversed());
        // Plane: u' = -u; surfaces of revolution: u' = pi - u.
        UMap.SetMirror (gp_Ax2d (gp_Pnt2d (theIsPlane ? 0.0 : M_PI / 2.0, 0.0), gp_Dir2d (0.0, 1.0)));
    }

    //! Turns the axis over, keeping X: u' = -u after the map so far.
    void Flip()
    {
        // Reversing the axis while keeping X also reverses Y, hence the change of sign in u.
        // Heights along the axis change sign too; UMap does not cover that, so the caller must
        // negate its V scale.
        Axes = gp_Ax2 (Axes.Location(), Axes.Direction().Reversed(), Axes.XDirection());
        gp_Trsf2d aMirror;
        aMirror.SetMirror (gp_Ax2d (gp_Pnt2d (0.0, 0.0), gp_Dir2d (0.0, 1.0)));
        // PreMultiply applies the new mirror after the existing map. For a left-handed position pi
        // - u becomes u - pi; the other order would give pi + u, the same angle but a full turn
        // away.
        UMap.PreMultiply (aMirror);
    }
};

// Packs a converted surface with its parameter map. The frame's axes are not kept, as the entity
// already holds them. A scale may be negative, which IsSenseReversed counts along with the mirror.
template <typename E>
boost::intrusive_ptr<STEPWGGeom_Surface> Record (const boost::intrusive_ptr<E>& theSurface, const Frame& theFrame,
                                                  double theUScale, double theVScale)
{
    boost::intrusive_ptr<STEPWGGeom_Surface> aRecord (new STEPWGGeom_Surface (theSurface));
    aRecord->myTrsf   = theFrame.UMap;
    aRecord->myUScale = theUScale;
    aRecord->myVScale = theVScale;
    return aRecord;
}

// Kernel length of one written length unit: lengths are divided by it, and parameters that measure
// length get its inverse as their scale.
double LengthCoef (const Base_GDriverContext& theContext)
{
    return theContext.Generator()->UnitCoef();
}

// Radians in one written angle unit. If it is pi/180, an angle of pi/2 is written as 90.
double AngleCoef (const Base_GDriverContext& theContext)
{
    return theContext.Generator()->AngleCoef();
}

// Converts the surface under an offset or a trim and returns the whole record rather than the bare
// entity, because the dependent surface needs the basis's map as well. The result can be null, so
// callers test it and its Surface().
boost::intrusive_ptr<STEPWGGeom_Surface> Basis (const opencascade::handle<Geom_Surface>& theBasis, Base_GDriverContext& theContext)
{
    return STEPWG_DriverTools::Paste<STEPWGGeom_Surface> (*theContext.Generator(), theBasis);
}

} // namespace STEPWGGeom_SurfaceDriversLocal

// =======================================================================
template <>
void STEPWG_TransientDriver<Geom_Plane>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                  boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                  Base_GDriverContext&                           theContext) const
{
    namespace L = STEPWGGeom_SurfaceDriversLocal;
    // The cast is unchecked: the driver must be called only with an object of its own class. The
    // same holds for the other drivers here that use static_cast on the source.
    const Geom_Plane& aPlane = static_cast<const Geom_Plane&> (*theSource);
    const double      aCoef  = L::LengthCoef (theContext);
    const L::Frame    aFrame (aPlane.Position(), true);
    boost::intrusive_ptr<STEPSchema_Plane> anEntity = make_intrusive<STEPSchema_Plane>();
    anEntity->position = STEPWGGeom_Helper::ConvertAxis (aFrame.Axes, aCoef);
    // Both parameters of a plane are lengths, so both get the length scale. With a coefficient of
    // 10 and a left-handed position, kernel (30, 20) maps to (-3, 2).
    theObject          = L::Record (anEntity, aFrame, 1.0 / aCoef, 1.0 / aCoef);
}

template <>
void STEPWG_TransientDriver<Geom_CylindricalSurface>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                               boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                               Base_GDriverContext&                           theContext) const
{
    namespace L = STEPWGGeom_SurfaceDriversLocal;
    const Geom_CylindricalSurface& aSurface = static_cast<const Geom_CylindricalSurface&> (*theSource);
    const double                   aCoef    = L::LengthCoef (theContext);
    const L::Frame                 aFrame (aSurface.Position(), false);
    boost::intrusive_ptr<STEPSchema_CylindricalSurface> anEntity = make_intrusive<STEPSchema_CylindricalSurface>();
    anEntity->position = STEPWGGeom_Helper::ConvertAxis (aFrame.Axes, aCoef);
    anEntity->radius   = aSurface.Radius() / aCoef;
    // Here u is an angle and v a length along the axis. With a length coefficient of 10 and an
    // angle coefficient of pi/180, a right-handed cylinder maps kernel (pi/2, 50) to (90, 5).
    theObject          = L::Record (anEntity, aFrame, 1.0 / L::AngleCoef (theContext), 1.0 / aCoef);
}

template <>
void STEPWG_TransientDriver<Geom_ConicalSurface>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                           boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                           Base_GDriverContext&                           theContext) const
{
    namespace L = STEPWGGeom_SurfaceDriversLocal;
    const Geom_ConicalSurface& aSurface = static_cast<const Geom_ConicalSurface&> (*theSource);
    const double               aCoef    = L::LengthCoef (theContext);
    const double               anAngle  = aSurface.SemiAngle();
    // The kernel's v runs along the generatrix, STEP's along the axis; a
    // negative kernel angle is the cone opening the other way round.
    L::Frame aFrame (aSurface.Position(), false);
    // A step v along the generatrix climbs v * cos(angle) along the axis. At 60 degrees and a
    // coefficient of 1, v = 10 becomes a written v of 5, and the radius grows by 5 * tan(60), the
    // same as the kernel's 10 * sin(60).
    double   aVScale = std::cos (anAngle) / aCoef;
    // STEP's semi-angle is written as a positive value, so a negative one is expressed by
    // reversing the axis. At -30 degrees, v = 2 shrinks the radius by 1; the written v is about
    // -1.732, and -1.732 * tan(30) is again -1. Flip and the negated scale must stay together: the
    // mirror in u and the sign in v cancel in IsSenseReversed, so the normal keeps its sense.
    if (anAngle < 0.0) {
        aFrame.Flip();
        aVScale = -aVScale;
    }
    boost::intrusive_ptr<STEPSchema_ConicalSurface> anEntity = make_intrusive<STEPSchema_ConicalSurface>();
    anEntity->position   = STEPWGGeom_Helper::ConvertAxis (aFrame.Axes, aCoef);
    // The reference radius belongs to v = 0, a circle that the flip leaves in place, so it needs
    // no correction.
    anEntity->radius     = aSurface.RefRadius() / aCoef;
    anEntity->semi_angle = std::fabs (anAngle) / L::AngleCoef (theContext);
    theObject            = L::Record (anEntity, aFrame, 1.0 / L::AngleCoef (theContext), aVScale);
}

template <>
void STEPWG_TransientDriver<Geom_SphericalSurface>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                             boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                             Base_GDriverContext&                           theContext) const
{
    namespace L = STEPWGGeom_SurfaceDriversLocal;
    const Geom_SphericalSurface& aSurface = static_cast<const Geom_SphericalSurface&> (*theSource);
    const double                 aCoef    = L::LengthCoef (theContext);
    const L::Frame               aFrame (aSurface.Position(), false);
    boost::intrusive_ptr<STEPSchema_SphericalSurface> anEntity = make_intrusive<STEPSchema_SphericalSurface>();
    anEntity->position = STEPWGGeom_Helper::ConvertAxis (aFrame.Axes, aCoef);
    anEntity->radius   = aSurface.Radius() / aCoef;
    const double anAngleScale = 1.0 / L::AngleCoef (theContext);
    // Both sphere parameters are angles, so the length coefficient affects only the location and
    // the radius. The axis is kept for a left-handed position, which leaves the latitude v
    // unchanged.
    theObject                 = L::Record (anEntity, aFrame, anAngleScale, anAngleScale);
}

template <>
void STEPWG_TransientDriver<Geom_ToroidalSurface>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                            boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                            Base_GDriverContext&                           theContext) const
{
    namespace L = STEPWGGeom_SurfaceDriversLocal;
    const Geom_ToroidalSurface& aSurface = static_cast<const Geom_ToroidalSurface&> (*theSource);
    const double                aCoef    = L::LengthCoef (theContext);
    const L::Frame              aFrame (aSurface.Position(), false);
    boost::intrusive_ptr<STEPSchema_ToroidalSurface> anEntity = make_intrusive<STEPSchema_ToroidalSurface>();
    anEntity->position     = STEPWGGeom_Helper::ConvertAxis (aFrame.Axes, aCoef);
    anEntity->major_radius = aSurface.MajorRadius() / aCoef;
    anEntity->minor_radius = aSurface.MinorRadius() / aCoef;
    const double anAngleScale = 1.0 / L::AngleCoef (theContext);
    // As on the sphere, u and v are both angles. The coefficient scales the two radii alike, so
    // their ratio stays as in the kernel.
    theObject                 = L::Record (anEntity, aFrame, anAngleScale, anAngleScale);
}

// =======================================================================
template <>
void STEPWG_TransientDriver<Geom_BSplineSurface>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                           boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                           Base_GDriverContext&                           theContext) const
{
    // A handle is taken here instead of a reference because it may be pointed at a modified copy
    // below.
    opencascade::handle<Geom_BSplineSurface> aSurface = opencascade::handle<Geom_BSplineSurface>::DownCast (theSource);
    // STEP has no periodic B-splines: the clamped form passes through the
    // same points with the same parameters.
    if (aSurface->IsUPeriodic() || aSurface->IsVPeriodic()) {
        // SetUNotPeriodic and SetVNotPeriodic change the surface in place, and the source belongs
        // to the caller's model, so they must work on a copy. Each direction is tested by itself,
        // as a surface may be periodic in one only.
        aSurface = opencascade::handle<Geom_BSplineSurface>::DownCast (aSurface->Copy());
        if (aSurface->IsUPeriodic()) {
            aSurface->SetUNotPeriodic();
        }
        if (aSurface->IsVPeriodic()) {
            aSurface->SetVNotPeriodic();
        }
    }
    const double aCoef = STEPWGGeom_SurfaceDriversLocal::LengthCoef (theContext);

    boost::intrusive_ptr<STEPSchema_BSplineSurfaceWithKnots> aKnots = make_intrusive<STEPSchema_BSplineSurfaceWithKnots>();
    // Knots and multiplicities have to be read after the clamping, from the same surface as the
    // poles. In each direction the multiplicities then add up to poles + degree + 1: for degree 3
    // with 4 poles, 4 + 4 = 8. Knot values are not scaled, so the parameters stay those of the
    // kernel.
    aKnots->u_multiplicities = STEPWG_Helper::ArrayToVector (aSurface->UMultiplicities());
    aKnots->v_multiplicities = STEPWG_Helper::ArrayToVector (aSurface->VMultiplicities());
    aKnots->u_knots          = STEPWG_Helper::ArrayToVector (aSurface->UKnots());
    aKnots->v_knots          = STEPWG_Helper::ArrayToVector (aSurface->VKnots());
    aKnots->knot_spec        = STEPSchema_KnotType_UNSPECIFIED;

    const bool isRational = aSurface->IsURational() || aSurface->IsVRational();
    // aBase points at the entity that receives the attributes common to all B-spline surfaces: the
    // knots entity itself, or the combined one if there are weights. It owns nothing; aKnots and
    // aCombined keep their entities alive until the end of the method.
    STEPSchema_BSplineSurface* aBase = aKnots.get();
    boost::intrusive_ptr<STEPSchema_CombinedBSplineSurface> aCombined;
    if (isRational) {
        aCombined = make_intrusive<STEPSchema_CombinedBSplineSurface>();
        aBase     = aCombined.get();
    }
    aBase->u_degree = aSurface->UDegree();
    aBase->v_degree = aSurface->VDegree();
    const TColgp_Array2OfPnt& aPoles = aSurface->Poles();
    // ColLength() is the length of a column, that is the number of rows, and RowLength() the
    // number of columns. Rows follow u and columns follow v, so 4 by 3 poles give four lists of
    // three points.
    aBase->control_points_list.resize (static_cast<size_t> (aPoles.ColLength()));
    for (int i = aPoles.LowerRow(); i <= aPoles.UpperRow(); ++i) {
        // The pole array need not start at 0, so the lower row is subtracted: with a lower bound
        // of 1, pole (1, 1) becomes the first point of list 0.
        STEPSchema_List<boost::intrusive_ptr<STEPSchema_CartesianPoint>>& aRow =
            aBase->control_points_list[static_cast<size_t> (i - aPoles.LowerRow())];
        aRow.reserve (static_cast<size_t> (aPoles.RowLength()));
        for (int j = aPoles.LowerCol(); j <= aPoles.UpperCol(); ++j) {
            aRow.push_back (STEPWGGeom_Helper::ConvertPoint (aPoles (i, j), aCoef));
        }
    }
    aBase->surface_form   = STEPSchema_BSplineSurfaceForm_UNSPECIFIED;
    // A surface that was periodic still closes on itself after the clamping, and these flags are
    // where the written entity says so.
    aBase->u_closed       = aSurface->IsUClosed() ? STEPSchema_Logical_T : STEPSchema_Logical_F;
    aBase->v_closed       = aSurface->IsVClosed() ? STEPSchema_Logical_T : STEPSchema_Logical_F;
    aBase->self_intersect = STEPSchema_Logical_F;

    boost::intrusive_ptr<STEPSchema_Surface> anEntity = aKnots;
    if (aCombined) {
        boost::intrusive_ptr<STEPSchema_RationalBSplineSurface> aWeights = make_intrusive<STEPSchema_RationalBSplineSurface>();
        // Weights() may be dereferenced here because aCombined exists only for a surface rational
        // in u or v; for a polynomial one it can be null. The weights come from the same surface
        // as the poles, so both grids have the same size, and being plain ratios they are not
        // divided by the coefficient.
        aWeights->weights_data = STEPWG_Helper::ArrayToVector (*aSurface->Weights());
        aCombined->Parts().push_back (aKnots);
        aCombined->Parts().push_back (aWeights);
        anEntity = aCombined;
    }
    // Poles are scaled but parameters are not, so the record keeps the map it was constructed
    // with.
    theObject = boost::intrusive_ptr<STEPWGGeom_Surface> (new STEPWGGeom_Surface (anEntity));
}

// =======================================================================
template <>
void STEPWG_TransientDriver<Geom_OffsetSurface>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                          boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                          Base_GDriverContext&                           theContext) const
{
    const Geom_OffsetSurface& aSurface = static_cast<const Geom_OffsetSurface&> (*theSource);
    boost::intrusive_ptr<STEPWGGeom_Surface> aBasis = STEPWGGeom_SurfaceDriversLocal::Basis (aSurface.BasisSurface(), theContext);
    // A record may exist without a surface in it, so both are checked before the basis is used.
    // The failure is reported against the offset surface, not its basis.
    if (!aBasis || !aBasis->Surface()) {
        theContext.Generator()->AddFail (theSource, "Failed to convert basis surface");
        return;
    }
    boost::intrusive_ptr<STEPSchema_OffsetSurface> anEntity = make_intrusive<STEPSchema_OffsetSurface>();
    anEntity->basis_surface = aBasis->Surface();
    // The offset runs along the normal: a basis written with its normal
    // turned round needs the opposite distance for the same surface.
    const double aDistance  = aSurface.Offset() / STEPWGGeom_SurfaceDriversLocal::LengthCoef (theContext);
    // For a left-handed basis plane, a kernel offset of 50 with a coefficient of 10 is written as
    // -5. A flipped cone with a right-handed position keeps the sign, since its normal was not
    // turned.
    anEntity->distance       = aBasis->IsSenseReversed() ? -aDistance : aDistance;
    anEntity->self_intersect = STEPSchema_Logical_F;
    boost::intrusive_ptr<STEPWGGeom_Surface> aRecord (new STEPWGGeom_Surface (anEntity));
    // An offset surface has the parameters of its basis, so the basis's mirror and scales hold for
    // it unchanged.
    aRecord->AssignTransformation (*aBasis);
    theObject = aRecord;
}

template <>
void STEPWG_TransientDriver<Geom_RectangularTrimmedSurface>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                                      boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                                      Base_GDriverContext&                           theContext) const
{
    const Geom_RectangularTrimmedSurface& aSurface = static_cast<const Geom_RectangularTrimmedSurface&> (*theSource);
    boost::intrusive_ptr<STEPWGGeom_Surface> aBasis = STEPWGGeom_SurfaceDriversLocal::Basis (aSurface.BasisSurface(), theContext);
    if (!aBasis || !aBasis->Surface()) {
        theContext.Generator()->AddFail (theSource, "Failed to convert basis surface");
        return;
    }
    double aU1, aU2, aV1, aV2;
    aSurface.Bounds (aU1, aU2, aV1, aV2);
    // The bounds in the written basis's parameters; a map that turns a
    // direction round makes the trim run against it.
    gp_Pnt2d aLow (aU1, aV1), aHigh (aU2, aV2);
    // aLow and aHigh are the images of the kernel's corners, not sorted values. On a left-handed
    // cylinder with radians as the written unit, u from 0 to pi/2 becomes pi to pi/2.
    aBasis->Transform (aLow);
    aBasis->Transform (aHigh);
    boost::intrusive_ptr<STEPSchema_RectangularTrimmedSurface> anEntity = make_intrusive<STEPSchema_RectangularTrimmedSurface>();
    anEntity->basis_surface = aBasis->Surface();
    anEntity->u1            = aLow.X();
    anEntity->u2            = aHigh.X();
    anEntity->v1            = aLow.Y();
    anEntity->v2            = aHigh.Y();
    // The senses are read from the order of the mapped bounds: pi to pi/2 gives a false usense.
    // Sorting the bounds instead would select the other part of a closed basis or lose the
    // direction. Equal bounds count as running forward.
    anEntity->usense        = aHigh.X() >= aLow.X();
    anEntity->vsense        = aHigh.Y() >= aLow.Y();
    boost::intrusive_ptr<STEPWGGeom_Surface> aRecord (new STEPWGGeom_Surface (anEntity));
    aRecord->AssignTransformation (*aBasis);
    theObject = aRecord;
}

// =======================================================================
template <>
void STEPWG_TransientDriver<Geom_SurfaceOfLinearExtrusion>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                                     boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                                     Base_GDriverContext&                           theContext) const
{
    const Geom_SurfaceOfLinearExtrusion& aSurface = static_cast<const Geom_SurfaceOfLinearExtrusion&> (*theSource);
    boost::intrusive_ptr<STEPSchema_Curve> aCurve =
        STEPWG_DriverTools::Paste<STEPSchema_Curve> (*theContext.Generator(), aSurface.BasisCurve());
    // The curve is converted before any entity is made, so a failure leaves nothing half built.
    if (!aCurve) {
        theContext.Generator()->AddFail (theSource, "Failed to convert swept curve");
        return;
    }
    const double aCoef = STEPWGGeom_SurfaceDriversLocal::LengthCoef (theContext);
    boost::intrusive_ptr<STEPSchema_SurfaceOfLinearExtrusion> anEntity = make_intrusive<STEPSchema_SurfaceOfLinearExtrusion>();
    anEntity->swept_curve    = aCurve;
    // The direction is written as a vector of magnitude 1, so the distance swept is measured by v
    // alone. This is why v takes the inverse length coefficient below: 2500 with a coefficient of
    // 1000 becomes 2.5.
    anEntity->extrusion_axis = STEPWGGeom_Helper::ConvertVector (aSurface.Direction());
    boost::intrusive_ptr<STEPWGGeom_Surface> aRecord (new STEPWGGeom_Surface (anEntity));
    // u is the parameter of the swept curve, so its scale depends on the kind of curve that was
    // written and is taken from the converted entity, not from the kernel curve.
    aRecord->myUScale = 1.0 / STEPGGeom_Helper::CurveParameterScale (*aCurve, *theContext.Generator());
    aRecord->myVScale = 1.0 / aCoef;
    theObject         = aRecord;
}

template <>
void STEPWG_TransientDriver<Geom_SurfaceOfRevolution>::DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                                                                boost::intrusive_ptr<Base_HandledObject>&      theObject,
                                                                Base_GDriverContext&                           theContext) const
{
    const Geom_SurfaceOfRevolution& aSurface = static_cast<const Geom_SurfaceOfRevolution&> (*theSource);
    boost::intrusive_ptr<STEPSchema_Curve> aCurve =
        STEPWG_DriverTools::Paste<STEPSchema_Curve> (*theContext.Generator(), aSurface.BasisCurve());
    if (!aCurve) {
        theContext.Generator()->AddFail (theSource, "Failed to convert swept curve");
        return;
    }
    const double aCoef = STEPWGGeom_SurfaceDriversLocal::LengthCoef (theContext);
    boost::intrusive_ptr<STEPSchema_SurfaceOfRevolution> anEntity = make_intrusive<STEPSchema_SurfaceOfRevolution>();
    anEntity->swept_curve   = aCurve;
    // The axis location is a point in space and is scaled like the swept curve's own points;
    // otherwise the curve would turn about a displaced axis.
    anEntity->axis_position = STEPWGGeom_Helper::ConvertAxis (aSurface.Axis(), aCoef);
    boost::intrusive_ptr<STEPWGGeom_Surface> aRecord (new STEPWGGeom_Surface (anEntity));
    // The roles are swapped compared with the extrusion: u is the angle of rotation and v the
    // parameter of the swept curve. Exchanging the two scales would go unnoticed only where both
    // happen to be equal.
    aRecord->myUScale = 1.0 / STEPWGGeom_SurfaceDriversLocal::AngleCoef (theContext);
    aRecord->myVScale = 1.0 / STEPGGeom_Helper::CurveParameterScale (*aCurve, *theContext.Generator());
    theObject         = aRecord;
}

} // namespace internal
} // namespace velto
