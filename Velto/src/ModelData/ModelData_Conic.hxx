#ifndef _ModelData_Conic_HeaderFile
#define _ModelData_Conic_HeaderFile

#include <ModelData_Curve.hxx>
#include <ModelData_Axis2Placement.hxx>
#include <ModelData_Point.hxx>

class Geom_Conic;

namespace velto {

//! The common base of circles, ellipses, hyperbolas and parabolas.
class VELTO_EXPORT ModelData_Conic : public ModelData_Curve
{
public:
    ModelData_Conic (const opencascade::handle<Geom_Conic>& theGeom, ModelData_CurveType theType);

    operator const opencascade::handle<Geom_Conic>& () const;

    //! A reference into the kernel object.
    const ModelData_Axis2Placement& Position() const;

    //! The conic's own parameter of the point, by kind; the largest finite
    //! double for a kind that is not a conic.
    double Parameter (const ModelData_Point& thePoint) const;
};

} // namespace velto

#endif
