#ifndef _ModelData_Hyperbola_HeaderFile
#define _ModelData_Hyperbola_HeaderFile

#include <ModelData_Conic.hxx>

class Geom_Hyperbola;

namespace velto {

//! A hyperbola with its major axis along the placement's X direction.
class VELTO_EXPORT ModelData_Hyperbola : public ModelData_Conic
{
public:
    ModelData_Hyperbola (const ModelData_Axis2Placement& thePosition, double theMajorRadius, double theMinorRadius);

    ModelData_Hyperbola (const opencascade::handle<Geom_Hyperbola>& theGeom);

    operator const opencascade::handle<Geom_Hyperbola>& () const;

    double MajorRadius() const;
    double MinorRadius() const;
};

} // namespace velto

#endif
