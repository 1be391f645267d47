#ifndef _ModelData_Parabola_HeaderFile
#define _ModelData_Parabola_HeaderFile

#include <ModelData_Conic.hxx>

class Geom_Parabola;

namespace velto {

//! A parabola with its axis of symmetry along the placement's X direction.
class VELTO_EXPORT ModelData_Parabola : public ModelData_Conic
{
public:
    ModelData_Parabola (const ModelData_Axis2Placement& thePosition, double theFocal);

    ModelData_Parabola (const opencascade::handle<Geom_Parabola>& theGeom);

    operator const opencascade::handle<Geom_Parabola>& () const;

    double Focal() const;
};

} // namespace velto

#endif
