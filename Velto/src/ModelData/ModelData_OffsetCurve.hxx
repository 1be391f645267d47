#ifndef _ModelData_OffsetCurve_HeaderFile
#define _ModelData_OffsetCurve_HeaderFile

#include <ModelData_Curve.hxx>
#include <ModelData_Direction.hxx>

class Geom_OffsetCurve;

namespace velto {

//! A curve at a constant distance from its basis, in the direction of
//! tangent x reference direction. The basis must be at least tangent-continuous.
class VELTO_EXPORT ModelData_OffsetCurve : public ModelData_Curve
{
public:
    ModelData_OffsetCurve (const ModelData_Curve& theBasis, double theOffset, const ModelData_Direction& theDirection);

    ModelData_OffsetCurve (const opencascade::handle<Geom_OffsetCurve>& theGeom);

    operator const opencascade::handle<Geom_OffsetCurve>& () const;

    //! Wrapped through the factory, so it comes back as the right class.
    ModelData_Curve BasisCurve() const;
    double Offset() const;
    const ModelData_Direction& Direction() const;
};

} // namespace velto

#endif
