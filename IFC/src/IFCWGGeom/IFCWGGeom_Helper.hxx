#ifndef _IFCWGGeom_Helper_HeaderFile
#define _IFCWGGeom_Helper_HeaderFile

#include <Base_Macro.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

class gp_Dir;
class gp_Pnt;

namespace velto {
namespace internal {

class IFC4Schema_IfcAxis2Placement3D;
class IFC4Schema_IfcCartesianPoint;
class IFC4Schema_IfcDirection;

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
};

} // namespace internal
} // namespace velto

#endif
