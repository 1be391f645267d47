#ifndef _ModelData_OffsetCurve2d_HeaderFile
#define _ModelData_OffsetCurve2d_HeaderFile

#include <ModelData_Curve2d.hxx>

class Geom2d_OffsetCurve;

namespace velto {

//! A 2D curve at a constant distance from its basis. The basis must be at
//! least tangent-continuous.
class VELTO_EXPORT ModelData_OffsetCurve2d : public ModelData_Curve2d
{
public:
    ModelData_OffsetCurve2d (const ModelData_Curve2d& theBasis, double theOffset);

    ModelData_OffsetCurve2d (const opencascade::handle<Geom2d_OffsetCurve>& theGeom);

    operator const opencascade::handle<Geom2d_OffsetCurve>& () const;

    //! Wrapped through the factory, so it comes back as the right class.
    ModelData_Curve2d BasisCurve() const;
    double Offset() const;
};

} // namespace velto

#endif
