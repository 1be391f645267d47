#ifndef _ModelData_Conic2d_HeaderFile
#define _ModelData_Conic2d_HeaderFile

#include <ModelData_Curve2d.hxx>
#include <ModelData_Axis2Placement2d.hxx>
#include <ModelData_Point2d.hxx>

class Geom2d_Conic;

namespace velto {

//! The common base of circles, ellipses, hyperbolas and parabolas in the plane.
class VELTO_EXPORT ModelData_Conic2d : public ModelData_Curve2d
{
public:
    ModelData_Conic2d (const opencascade::handle<Geom2d_Conic>& theGeom, ModelData_CurveType theType);

    operator const opencascade::handle<Geom2d_Conic>& () const;

    //! A reference into the kernel object.
    const ModelData_Axis2Placement2d& Position() const;

    //! The conic's own parameter of the point, by kind; the largest finite
    //! double for a kind that is not a conic.
    double Parameter (const ModelData_Point2d& thePoint) const;
};

} // namespace velto

#endif
