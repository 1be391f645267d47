#ifndef _ModelData_Circle2d_HeaderFile
#define _ModelData_Circle2d_HeaderFile

#include <ModelData_Conic2d.hxx>

class Geom2d_Circle;

namespace velto {

//! A circle of the given radius about the placement's location.
class VELTO_EXPORT ModelData_Circle2d : public ModelData_Conic2d
{
public:
    ModelData_Circle2d (const ModelData_Axis2Placement2d& thePosition, double theRadius);

    ModelData_Circle2d (const opencascade::handle<Geom2d_Circle>& theGeom);

    operator const opencascade::handle<Geom2d_Circle>& () const;

    double Radius() const;
};

} // namespace velto

#endif
