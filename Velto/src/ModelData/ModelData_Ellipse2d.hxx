#ifndef _ModelData_Ellipse2d_HeaderFile
#define _ModelData_Ellipse2d_HeaderFile

#include <ModelData_Conic2d.hxx>

class Geom2d_Ellipse;

namespace velto {

//! An ellipse with its major axis along the placement's X direction.
class VELTO_EXPORT ModelData_Ellipse2d : public ModelData_Conic2d
{
public:
    ModelData_Ellipse2d (const ModelData_Axis2Placement2d& thePosition, double theMajorRadius, double theMinorRadius);

    ModelData_Ellipse2d (const opencascade::handle<Geom2d_Ellipse>& theGeom);

    operator const opencascade::handle<Geom2d_Ellipse>& () const;

    double MajorRadius() const;
    double MinorRadius() const;
};

} // namespace velto

#endif
