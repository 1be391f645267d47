/*
 * Builds small IFC4 entities (points, directions, placements, trims) from kernel values, and works
 * out the divisors that turn kernel parameters into file parameters. Placements are composed from
 * the point and direction conversions, so the unit division happens in one place and directions
 * stay free of it. Apart from the shared default placement, the conversions keep no state and give
 * a new entity on each call. The scale methods look at the IFC entity that was made, not at the
 * kernel object it came from.
 */
#include <IFCWGGeom_Helper.hxx>

#include <Base_GeneratorV2.hxx>
#include <IFC4GGeom_Helper.hxx>
#include <IFC4Schema_IfcArbitraryOpenProfileDef.hxx>
#include <IFC4Schema_IfcAxis1Placement.hxx>
#include <IFC4Schema_IfcAxis2Placement3D.hxx>
#include <IFC4Schema_IfcBSplineSurface.hxx>
#include <IFC4Schema_IfcBoundedCurve.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcCurve.hxx>
#include <IFC4Schema_IfcCylindricalSurface.hxx>
#include <IFC4Schema_IfcDirection.hxx>
#include <IFC4Schema_IfcParameterValueEntity.hxx>
#include <IFC4Schema_IfcPlane.hxx>
#include <IFC4Schema_IfcRectangularTrimmedSurface.hxx>
#include <IFC4Schema_IfcSphericalSurface.hxx>
#include <IFC4Schema_IfcSurfaceOfRevolution.hxx>
#include <IFC4Schema_IfcToroidalSurface.hxx>
#include <IFC4Schema_IfcVector.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <mutex>

namespace velto {
namespace internal {

void IFCWGGeom_Helper::InitStatic()
{
    // The returned pointer is dropped on purpose: the call is made for its side effect of building
    // the shared placement.
    DefaultAxis (false);
}

boost::intrusive_ptr<IFC4Schema_IfcAxis2Placement3D> IFCWGGeom_Helper::DefaultAxis (bool theIsNew)
{
    // The placement gets its own point and directions, so a new one shares nothing with the shared
    // one. The coefficient 1 has no effect, as the origin's coordinates are zero.
    const auto aMake = [] {
        boost::intrusive_ptr<IFC4Schema_IfcAxis2Placement3D> anAxis = make_intrusive<IFC4Schema_IfcAxis2Placement3D>();
        anAxis->Location = ConvertPoint (gp_Pnt (0., 0., 0.), 1.);
        anAxis->Axis = ConvertDirection (gp_Dir (0., 0., 1.));
        anAxis->RefDirection = ConvertDirection (gp_Dir (1., 0., 0.));
        return anAxis;
    };
    if (theIsNew) {
        return aMake();
    }
    // Built once and only read afterwards: writers on several threads share
    // it. Never released: entities are freed through a list that belongs to
    // the thread, which is gone when the process's statics are destroyed.
    static std::once_flag                                        aFlag;
    static boost::intrusive_ptr<IFC4Schema_IfcAxis2Placement3D>* aShared = nullptr;
    // Threads arriving together wait here until the first has finished, so none sees a null
    // aShared. If building throws, the flag stays unset and the next call tries again.
    std::call_once (aFlag, [&] { aShared = new boost::intrusive_ptr<IFC4Schema_IfcAxis2Placement3D> (aMake()); });
    // This copies the pointer, not the entity: a change made through it would show in all places
    // that use the default. A caller that means to alter the placement asks for a new one.
    return *aShared;
}

boost::intrusive_ptr<IFC4Schema_IfcCartesianPoint> IFCWGGeom_Helper::ConvertPoint (const gp_Pnt& thePoint, double theCoef)
{
    boost::intrusive_ptr<IFC4Schema_IfcCartesianPoint> aPoint = make_intrusive<IFC4Schema_IfcCartesianPoint>();
    // theCoef is a divisor and must not be zero: with 1000, a kernel X of 2500 is written as 2.5.
    aPoint->Coordinates = { thePoint.X() / theCoef, thePoint.Y() / theCoef, thePoint.Z() / theCoef };
    return aPoint;
}

boost::intrusive_ptr<IFC4Schema_IfcDirection> IFCWGGeom_Helper::ConvertDirection (const gp_Dir& theDir)
{
    boost::intrusive_ptr<IFC4Schema_IfcDirection> aDir = make_intrusive<IFC4Schema_IfcDirection>();
    aDir->DirectionRatios = { theDir.X(), theDir.Y(), theDir.Z() };
    return aDir;
}

boost::intrusive_ptr<IFC4Schema_IfcVector> IFCWGGeom_Helper::ConvertVector (const gp_Dir& theDir)
{
    boost::intrusive_ptr<IFC4Schema_IfcVector> aVector = make_intrusive<IFC4Schema_IfcVector>();
    aVector->Orientation = ConvertDirection (theDir);
    aVector->Magnitude = 1.;
    return aVector;
}

boost::intrusive_ptr<IFC4Schema_IfcAxis2Placement3D> IFCWGGeom_Helper::ConvertAxis3d (const gp_Ax2& theAxes, double theCoef)
{
    boost::intrusive_ptr<IFC4Schema_IfcAxis2Placement3D> aPlacement = make_intrusive<IFC4Schema_IfcAxis2Placement3D>();
    aPlacement->Location = ConvertPoint (theAxes.Location(), theCoef);
    aPlacement->Axis = ConvertDirection (theAxes.Direction());
    // gp_Ax2 keeps its X direction perpendicular to the main one, so RefDirection needs no
    // correction against Axis.
    aPlacement->RefDirection = ConvertDirection (theAxes.XDirection());
    return aPlacement;
}

boost::intrusive_ptr<IFC4Schema_IfcAxis1Placement> IFCWGGeom_Helper::ConvertAxis (const gp_Ax1& theAxis, double theCoef)
{
    boost::intrusive_ptr<IFC4Schema_IfcAxis1Placement> aPlacement = make_intrusive<IFC4Schema_IfcAxis1Placement>();
    aPlacement->Location = ConvertPoint (theAxis.Location(), theCoef);
    aPlacement->Axis = ConvertDirection (theAxis.Direction());
    return aPlacement;
}

IFC4Schema_List<IFC4Schema_IfcTrimmingSelect> IFCWGGeom_Helper::CreateTrim (double theParameter)
{
    boost::intrusive_ptr<IFC4Schema_IfcParameterValueEntity> aValue = make_intrusive<IFC4Schema_IfcParameterValueEntity>();
    aValue->myValue = theParameter;
    // The list starts with one element, which makes front() valid to fill in place.
    IFC4Schema_List<IFC4Schema_IfcTrimmingSelect> aTrim (1);
    aTrim.front().myEntity = aValue;
    return aTrim;
}

double IFCWGGeom_Helper::CurveParameterScale (const boost::intrusive_ptr<IFC4Schema_IfcCurve>& theCurve, const Base_GeneratorV2& theGenerator)
{
    // A null curve gives 1, leaving the parameter as it is.
    return theCurve ? IFC4GGeom_Helper::CurveParameterScale (*theCurve, theGenerator) : 1.;
}

void IFCWGGeom_Helper::SurfaceParametersScale (const boost::intrusive_ptr<IFC4Schema_IfcSurface>& theSurface,
                                               const Base_GeneratorV2&                             theGenerator,
                                               double&                                             theUScale,
                                               double&                                             theVScale)
{
    const double aLength = theGenerator.UnitCoef();
    const double anAngle = theGenerator.AngleCoef();
    // These values stand for whatever no branch below recognises, a null surface included, since
    // dynamic_cast of null gives null.
    theUScale = 1.;
    theVScale = 1.;
    // A trimmed surface counts in its basis' parameters; the chain the
    // writer makes is one link long, a read one is followed to its end.
    IFC4Schema_IfcSurface* aSurface = theSurface.get();
    // A trimmed surface that names itself as its basis would never end the loop, so it returns
    // with both scales at 1.
    while (const auto* aTrimmed = dynamic_cast<const IFC4Schema_IfcRectangularTrimmedSurface*> (aSurface)) {
        if (aTrimmed->BasisSurface.get() == aSurface) {
            return;
        }
        aSurface = aTrimmed->BasisSurface.get();
    }
    // With a unit coefficient of 1000, a plane's u of 2500 becomes 2.5 in the file.
    if (dynamic_cast<const IFC4Schema_IfcPlane*> (aSurface)) {
        theUScale = aLength;
        theVScale = aLength;
    } else if (dynamic_cast<const IFC4Schema_IfcCylindricalSurface*> (aSurface)) {
        // On a cylinder u turns about the axis and v runs along it, hence one angle and one
        // length.
        theUScale = anAngle;
        theVScale = aLength;
    } else if (dynamic_cast<const IFC4Schema_IfcSphericalSurface*> (aSurface)
               || dynamic_cast<const IFC4Schema_IfcToroidalSurface*> (aSurface)) {
        theUScale = anAngle;
        theVScale = anAngle;
    } else if (const auto* aRevolution = dynamic_cast<const IFC4Schema_IfcSurfaceOfRevolution*> (aSurface)) {
        theUScale = anAngle;
        // Along v a revolution counts in its profile curve's parameter, so the scale is asked of
        // that curve. A profile of another kind keeps 1 for v, while u is still an angle.
        if (const auto* aProfile = dynamic_cast<const IFC4Schema_IfcArbitraryOpenProfileDef*> (aRevolution->SweptCurve.get())) {
            theVScale = CurveParameterScale (aProfile->Curve, theGenerator);
        }
    }
}

} // namespace internal
} // namespace velto
