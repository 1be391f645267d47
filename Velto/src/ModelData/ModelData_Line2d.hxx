#ifndef _ModelData_Line2d_HeaderFile
#define _ModelData_Line2d_HeaderFile

#include <ModelData_Curve2d.hxx>
#include <ModelData_Direction2d.hxx>
#include <ModelData_Point2d.hxx>

class Geom2d_Line;

namespace velto {

//! A line: origin + u * direction. The direction is normalised on
//! construction (the kernel rejects a zero direction).
class VELTO_EXPORT ModelData_Line2d : public ModelData_Curve2d
{
public:
    ModelData_Line2d (const ModelData_Point2d& theOrigin, const ModelData_Direction2d& theDirection);

    ModelData_Line2d (const opencascade::handle<Geom2d_Line>& theGeom);

    operator const opencascade::handle<Geom2d_Line>& () const;

    //! References into the kernel object.
    const ModelData_Point2d& Location() const;
    const ModelData_Direction2d& Direction() const;

    //! The projection parameter (P - origin) . direction.
    double Parameter (const ModelData_Point2d& thePoint) const;
};

} // namespace velto

#endif
