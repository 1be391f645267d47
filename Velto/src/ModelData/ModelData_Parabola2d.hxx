#ifndef _ModelData_Parabola2d_HeaderFile
#define _ModelData_Parabola2d_HeaderFile

#include <ModelData_Conic2d.hxx>

class Geom2d_Parabola;

namespace velto {

//! A parabola with its axis of symmetry along the placement's X direction.
class VELTO_EXPORT ModelData_Parabola2d : public ModelData_Conic2d
{
public:
    ModelData_Parabola2d (const ModelData_Axis2Placement2d& thePosition, double theFocal);

    ModelData_Parabola2d (const opencascade::handle<Geom2d_Parabola>& theGeom);

    operator const opencascade::handle<Geom2d_Parabola>& () const;

    double Focal() const;
};

} // namespace velto

#endif
