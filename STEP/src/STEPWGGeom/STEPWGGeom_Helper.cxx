/*
 * Builds STEP points, directions, vectors and placements out of kernel values, the placements
 * being put together from the point and direction conversions. The length coefficient divides 3D
 * locations only; directions and parameter-plane values pass unscaled. One default placement is
 * shared for the whole run, and a start-up step registered during static initialisation creates
 * it. The other results are new entities that the caller may change.
 */
#include <STEPWGGeom_Helper.hxx>

#include <STEPBase_Helper.hxx>
#include <STEPSchema_Axis1Placement.hxx>
#include <STEPSchema_Axis2Placement2d.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_Direction.hxx>
#include <STEPSchema_Vector.hxx>

namespace velto {
namespace internal {

namespace STEPWGGeom_HelperLocal {

// The coefficient 1.0 fits any length unit because the origin is zero in all of them, which is
// what lets files with different units share the result.
boost::intrusive_ptr<STEPSchema_Axis2Placement3d> MakeDefaultAxis()
{
    return STEPWGGeom_Helper::ConvertAxis (gp_Ax2 (gp_Pnt (0., 0., 0.), gp_Dir (0., 0., 1.), gp_Dir (1., 0., 0.)), 1.0);
}

//! The library's start-up makes the shared placement before the first
//! writer runs.
const bool THE_IS_REGISTERED = (STEPBase_Helper::RegisterStartUp (STEPBase_StartUpStep_GeometryHelper,
                                                                   &STEPWGGeom_Helper::InitStatic),
                                true);

} // namespace STEPWGGeom_HelperLocal

// =======================================================================
boost::intrusive_ptr<STEPSchema_CartesianPoint> STEPWGGeom_Helper::ConvertPoint (const gp_Pnt& thePoint, double theCoef)
{
    boost::intrusive_ptr<STEPSchema_CartesianPoint> aPoint = make_intrusive<STEPSchema_CartesianPoint>();
    aPoint->coordinates.resize (3);
    // The coefficient is the kernel length of one written unit and must not be zero: with 1000, a
    // kernel X of 2500 is written as 2.5.
    aPoint->coordinates[0] = thePoint.X() / theCoef;
    aPoint->coordinates[1] = thePoint.Y() / theCoef;
    aPoint->coordinates[2] = thePoint.Z() / theCoef;
    return aPoint;
}

boost::intrusive_ptr<STEPSchema_CartesianPoint> STEPWGGeom_Helper::ConvertPoint (const gp_Pnt2d& thePoint, double)
{
    boost::intrusive_ptr<STEPSchema_CartesianPoint> aPoint = make_intrusive<STEPSchema_CartesianPoint>();
    // The number of coordinates is what tells a parameter-plane point from a point in space, so
    // exactly two are written.
    aPoint->coordinates.resize (2);
    aPoint->coordinates[0] = thePoint.X();
    aPoint->coordinates[1] = thePoint.Y();
    return aPoint;
}

// =======================================================================
boost::intrusive_ptr<STEPSchema_Direction> STEPWGGeom_Helper::ConvertDirection (const gp_Dir& theDirection)
{
    boost::intrusive_ptr<STEPSchema_Direction> aDirection = make_intrusive<STEPSchema_Direction>();
    // A gp_Dir has unit length and no length unit, so the ratios need no coefficient.
    aDirection->direction_ratios.resize (3);
    aDirection->direction_ratios[0] = theDirection.X();
    aDirection->direction_ratios[1] = theDirection.Y();
    aDirection->direction_ratios[2] = theDirection.Z();
    return aDirection;
}

boost::intrusive_ptr<STEPSchema_Direction> STEPWGGeom_Helper::ConvertDirection (const gp_Dir2d& theDirection)
{
    boost::intrusive_ptr<STEPSchema_Direction> aDirection = make_intrusive<STEPSchema_Direction>();
    aDirection->direction_ratios.resize (2);
    aDirection->direction_ratios[0] = theDirection.X();
    aDirection->direction_ratios[1] = theDirection.Y();
    return aDirection;
}

// =======================================================================
boost::intrusive_ptr<STEPSchema_Vector> STEPWGGeom_Helper::ConvertVector (const gp_Dir& theDirection)
{
    boost::intrusive_ptr<STEPSchema_Vector> aVector = make_intrusive<STEPSchema_Vector>();
    aVector->orientation = ConvertDirection (theDirection);
    // Magnitude 1 means one written length unit for each step of the parameter. Whoever uses the
    // vector must therefore scale that parameter, as the extrusion driver does with its V scale.
    aVector->magnitude   = 1.0;
    return aVector;
}

boost::intrusive_ptr<STEPSchema_Vector> STEPWGGeom_Helper::ConvertVector (const gp_Dir2d& theDirection)
{
    boost::intrusive_ptr<STEPSchema_Vector> aVector = make_intrusive<STEPSchema_Vector>();
    aVector->orientation = ConvertDirection (theDirection);
    aVector->magnitude   = 1.0;
    return aVector;
}

// =======================================================================
boost::intrusive_ptr<STEPSchema_Axis2Placement3d> STEPWGGeom_Helper::ConvertAxis (const gp_Ax2& theAxes, double theCoef)
{
    boost::intrusive_ptr<STEPSchema_Axis2Placement3d> aPlacement = make_intrusive<STEPSchema_Axis2Placement3d>();
    aPlacement->location      = ConvertPoint (theAxes.Location(), theCoef);
    // STEP derives the Y direction from axis and ref_direction as a right-handed frame. That
    // matches gp_Ax2, which is right-handed by construction; a left-handed gp_Ax3 has to be turned
    // into such a frame before it comes here.
    aPlacement->axis          = ConvertDirection (theAxes.Direction());
    aPlacement->ref_direction = ConvertDirection (theAxes.XDirection());
    return aPlacement;
}

boost::intrusive_ptr<STEPSchema_Axis2Placement2d> STEPWGGeom_Helper::ConvertAxis (const gp_Ax22d& theAxes, double)
{
    boost::intrusive_ptr<STEPSchema_Axis2Placement2d> aPlacement = make_intrusive<STEPSchema_Axis2Placement2d>();
    aPlacement->location      = ConvertPoint (theAxes.Location(), 1.0);
    // Only the X direction is stored. A gp_Ax22d can also be left-handed, and the entity has no
    // place for that, so the sense of its Y direction does not reach the result.
    aPlacement->ref_direction = ConvertDirection (theAxes.XDirection());
    return aPlacement;
}

boost::intrusive_ptr<STEPSchema_Axis1Placement> STEPWGGeom_Helper::ConvertAxis (const gp_Ax1& theAxis, double theCoef)
{
    boost::intrusive_ptr<STEPSchema_Axis1Placement> aPlacement = make_intrusive<STEPSchema_Axis1Placement>();
    aPlacement->location = ConvertPoint (theAxis.Location(), theCoef);
    // A gp_Ax1 has no X direction, so this placement fixes a line and its sense but no zero angle
    // around it.
    aPlacement->axis     = ConvertDirection (theAxis.Direction());
    return aPlacement;
}

// =======================================================================
boost::intrusive_ptr<STEPSchema_Axis2Placement3d> STEPWGGeom_Helper::DefaultAxis (bool theFresh)
{
    // Never destroyed: entities released after the library's exit handlers
    // ran would reach a release queue that is gone.
    static const boost::intrusive_ptr<STEPSchema_Axis2Placement3d>* const THE_SHARED =
        new boost::intrusive_ptr<STEPSchema_Axis2Placement3d> (STEPWGGeom_HelperLocal::MakeDefaultAxis());
    // The first call creates the shared placement even when theFresh is true, since the static
    // above is initialised before this line. C++ makes that initialisation happen once, also when
    // threads arrive together.
    return theFresh ? STEPWGGeom_HelperLocal::MakeDefaultAxis() : *THE_SHARED;
}

void STEPWGGeom_Helper::InitStatic()
{
    // The result is dropped; the call matters only for initialising the static inside DefaultAxis.
    // Without it the first DefaultAxis call would do the same work later.
    DefaultAxis (false);
}

} // namespace internal
} // namespace velto
