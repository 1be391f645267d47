#ifndef _ModelData_ConicalSurface_HeaderFile
#define _ModelData_ConicalSurface_HeaderFile

#include <ModelData_ElementarySurface.hxx>

class Geom_ConicalSurface;

namespace velto {

//! A cone with the given semi-angle (radians) and the reference radius in
//! the placement's plane.
class VELTO_EXPORT ModelData_ConicalSurface : public ModelData_ElementarySurface
{
public:
    ModelData_ConicalSurface (const ModelData_Axis3Placement& thePosition, double theSemiAngle, double theRefRadius);

    ModelData_ConicalSurface (const opencascade::handle<Geom_ConicalSurface>& theGeom);

    operator const opencascade::handle<Geom_ConicalSurface>& () const;

    double Angle() const;
    double Radius() const;
};

} // namespace velto

#endif
