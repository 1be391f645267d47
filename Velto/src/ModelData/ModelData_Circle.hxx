#ifndef _ModelData_Circle_HeaderFile
#define _ModelData_Circle_HeaderFile

#include <ModelData_Conic.hxx>

class Geom_Circle;

namespace velto {

//! A circle of the given radius about the placement's location.
class VELTO_EXPORT ModelData_Circle : public ModelData_Conic
{
public:
    ModelData_Circle (const ModelData_Axis2Placement& thePosition, double theRadius);

    ModelData_Circle (const opencascade::handle<Geom_Circle>& theGeom);

    operator const opencascade::handle<Geom_Circle>& () const;

    double Radius() const;
};

} // namespace velto

#endif
