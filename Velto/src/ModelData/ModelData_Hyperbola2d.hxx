#ifndef _ModelData_Hyperbola2d_HeaderFile
#define _ModelData_Hyperbola2d_HeaderFile

#include <ModelData_Conic2d.hxx>

class Geom2d_Hyperbola;

namespace velto {

//! A hyperbola with its major axis along the placement's X direction.
class VELTO_EXPORT ModelData_Hyperbola2d : public ModelData_Conic2d
{
public:
    ModelData_Hyperbola2d (const ModelData_Axis2Placement2d& thePosition, double theMajorRadius, double theMinorRadius);

    ModelData_Hyperbola2d (const opencascade::handle<Geom2d_Hyperbola>& theGeom);

    operator const opencascade::handle<Geom2d_Hyperbola>& () const;

    double MajorRadius() const;
    double MinorRadius() const;
};

} // namespace velto

#endif
