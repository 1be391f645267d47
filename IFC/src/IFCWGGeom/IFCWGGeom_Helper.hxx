#ifndef _IFCWGGeom_Helper_HeaderFile
#define _IFCWGGeom_Helper_HeaderFile

#include <Base_Macro.hxx>

#include <IFC4Schema_BaseEntity.hxx>
#include <IFC4Schema_IfcTrimmingSelect.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

class gp_Ax1;
class gp_Ax2;
class gp_Dir;
class gp_Pnt;

namespace velto {
namespace internal {

class Base_GeneratorV2;
class IFC4Schema_IfcAxis1Placement;
class IFC4Schema_IfcAxis2Placement3D;
class IFC4Schema_IfcCartesianPoint;
class IFC4Schema_IfcCurve;
class IFC4Schema_IfcDirection;
class IFC4Schema_IfcSurface;
class IFC4Schema_IfcVector;

//! Geometry of the IFC writer: placements, points and directions as IFC4
//! entities, lengths divided by the writer's unit coefficient.
class VELTO_EXPORT IFCWGGeom_Helper
{
public:
    //! Makes the shared default placement before any writer runs.
    static void InitStatic();

    //! The identity placement (origin, axis Z, reference direction X): the
    //! one entity every use shares, or a new one with theIsNew.
    static boost::intrusive_ptr<IFC4Schema_IfcAxis2Placement3D> DefaultAxis (bool theIsNew);

    static boost::intrusive_ptr<IFC4Schema_IfcCartesianPoint> ConvertPoint (const gp_Pnt& thePoint, double theCoef);

    //! Written as stored, not normalised again.
    static boost::intrusive_ptr<IFC4Schema_IfcDirection> ConvertDirection (const gp_Dir& theDir);

    //! Magnitude 1: a parameter along it counts file length units.
    static boost::intrusive_ptr<IFC4Schema_IfcVector> ConvertVector (const gp_Dir& theDir);

    //! Location, Axis and RefDirection, all written.
    static boost::intrusive_ptr<IFC4Schema_IfcAxis2Placement3D> ConvertAxis3d (const gp_Ax2& theAxes, double theCoef);

    static boost::intrusive_ptr<IFC4Schema_IfcAxis1Placement> ConvertAxis (const gp_Ax1& theAxis, double theCoef);

    //! One parameter value, as given (already in the curve's own units).
    static IFC4Schema_List<IFC4Schema_IfcTrimmingSelect> CreateTrim (double theParameter);

    //! What a kernel parameter of the curve theCurve was made from is
    //! divided by to give theCurve's parameter.
    static double CurveParameterScale (const boost::intrusive_ptr<IFC4Schema_IfcCurve>& theCurve, const Base_GeneratorV2& theGenerator);

    //! The same for the two parameters of a surface: angles for the turning
    //! directions of elementary surfaces and revolutions, lengths for planes
    //! and straight directions, 1 for B-splines and any other surface.
    static void SurfaceParametersScale (const boost::intrusive_ptr<IFC4Schema_IfcSurface>& theSurface,
                                        const Base_GeneratorV2&                             theGenerator,
                                        double&                                             theUScale,
                                        double&                                             theVScale);
};

} // namespace internal
} // namespace velto

#endif
