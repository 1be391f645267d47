#ifndef _ModelData_CylindricalSurface_HeaderFile
#define _ModelData_CylindricalSurface_HeaderFile

#include <ModelData_ElementarySurface.hxx>

class Geom_CylindricalSurface;

namespace velto {

//! A cylinder of the given radius about the placement's main axis.
class VELTO_EXPORT ModelData_CylindricalSurface : public ModelData_ElementarySurface
{
public:
    ModelData_CylindricalSurface (const ModelData_Axis3Placement& thePosition, double theRadius);

    ModelData_CylindricalSurface (const opencascade::handle<Geom_CylindricalSurface>& theGeom);

    operator const opencascade::handle<Geom_CylindricalSurface>& () const;

    double Radius() const;
};

} // namespace velto

#endif
