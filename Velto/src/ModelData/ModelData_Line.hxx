#ifndef _ModelData_Line_HeaderFile
#define _ModelData_Line_HeaderFile

#include <ModelData_Curve.hxx>
#include <ModelData_Direction.hxx>
#include <ModelData_Point.hxx>

class Geom_Line;

namespace velto {

//! A line: origin + u * direction. The direction is normalised on
//! construction (the kernel rejects a zero direction).
class VELTO_EXPORT ModelData_Line : public ModelData_Curve
{
public:
    ModelData_Line (const ModelData_Point& theOrigin, const ModelData_Direction& theDirection);

    ModelData_Line (const opencascade::handle<Geom_Line>& theGeom);

    operator const opencascade::handle<Geom_Line>& () const;

    //! References into the kernel object.
    const ModelData_Point& Location() const;
    const ModelData_Direction& Direction() const;

    //! The projection parameter (P - origin) . direction.
    double Parameter (const ModelData_Point& thePoint) const;
};

} // namespace velto

#endif
