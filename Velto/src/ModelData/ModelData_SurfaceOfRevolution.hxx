/*
 * Wraps a kernel surface of revolution, either built from a meridian and an axis given as point
 * plus direction or taken from an existing kernel handle.
 */
#ifndef _ModelData_SurfaceOfRevolution_HeaderFile
#define _ModelData_SurfaceOfRevolution_HeaderFile

#include <ModelData_SweptSurface.hxx>
#include <ModelData_Point.hxx>

class Geom_SurfaceOfRevolution;

namespace velto {

//! A meridian curve revolved about an axis.
class VELTO_EXPORT ModelData_SurfaceOfRevolution : public ModelData_SweptSurface
{
public:
    ModelData_SurfaceOfRevolution (const ModelData_Curve& theMeridian, const ModelData_Point& theAxisLocation, const ModelData_Direction& theAxisDirection);

    ModelData_SurfaceOfRevolution (const opencascade::handle<Geom_SurfaceOfRevolution>& theGeom);

    // The reference reads the handle stored inside this object, so it must not outlive it.
    operator const opencascade::handle<Geom_SurfaceOfRevolution>& () const;

    //! The location of the axis.
    const ModelData_Point& Location() const;
};

} // namespace velto

#endif
