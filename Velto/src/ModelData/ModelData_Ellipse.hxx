#ifndef _ModelData_Ellipse_HeaderFile
#define _ModelData_Ellipse_HeaderFile

#include <ModelData_Conic.hxx>

class Geom_Ellipse;

namespace velto {

//! An ellipse with its major axis along the placement's X direction.
class VELTO_EXPORT ModelData_Ellipse : public ModelData_Conic
{
public:
    ModelData_Ellipse (const ModelData_Axis2Placement& thePosition, double theMajorRadius, double theMinorRadius);

    ModelData_Ellipse (const opencascade::handle<Geom_Ellipse>& theGeom);

    operator const opencascade::handle<Geom_Ellipse>& () const;

    double MajorRadius() const;
    double MinorRadius() const;
};

} // namespace velto

#endif
