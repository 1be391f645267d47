#include <IFCWGGeom_Helper.hxx>

#include <IFC4Schema_IfcAxis2Placement3D.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcDirection.hxx>

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <mutex>

namespace velto {
namespace internal {

void IFCWGGeom_Helper::InitStatic()
{
    DefaultAxis (false);
}

boost::intrusive_ptr<IFC4Schema_IfcAxis2Placement3D> IFCWGGeom_Helper::DefaultAxis (bool theIsNew)
{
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
    // Built once and only read afterwards: writers on several threads share it.
    static std::once_flag                                       aFlag;
    static boost::intrusive_ptr<IFC4Schema_IfcAxis2Placement3D> aShared;
    std::call_once (aFlag, [&] { aShared = aMake(); });
    return aShared;
}

boost::intrusive_ptr<IFC4Schema_IfcCartesianPoint> IFCWGGeom_Helper::ConvertPoint (const gp_Pnt& thePoint, double theCoef)
{
    boost::intrusive_ptr<IFC4Schema_IfcCartesianPoint> aPoint = make_intrusive<IFC4Schema_IfcCartesianPoint>();
    aPoint->Coordinates = { thePoint.X() / theCoef, thePoint.Y() / theCoef, thePoint.Z() / theCoef };
    return aPoint;
}

boost::intrusive_ptr<IFC4Schema_IfcDirection> IFCWGGeom_Helper::ConvertDirection (const gp_Dir& theDir)
{
    boost::intrusive_ptr<IFC4Schema_IfcDirection> aDir = make_intrusive<IFC4Schema_IfcDirection>();
    aDir->DirectionRatios = { theDir.X(), theDir.Y(), theDir.Z() };
    return aDir;
}

} // namespace internal
} // namespace velto
