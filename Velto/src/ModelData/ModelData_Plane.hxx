#ifndef _ModelData_Plane_HeaderFile
#define _ModelData_Plane_HeaderFile

#include <ModelData_ElementarySurface.hxx>

class Geom_Plane;

namespace velto {

//! A plane; its main direction is the normal.
class VELTO_EXPORT ModelData_Plane : public ModelData_ElementarySurface
{
public:
    ModelData_Plane (const ModelData_Axis3Placement& thePosition);
    ModelData_Plane (const ModelData_Point& theOrigin, const ModelData_Direction& theNormal);
    //! The plane A x + B y + C z + D = 0.
    ModelData_Plane (double theA, double theB, double theC, double theD);

    ModelData_Plane (const opencascade::handle<Geom_Plane>& theGeom);

    operator const opencascade::handle<Geom_Plane>& () const;
};

} // namespace velto

#endif
