#ifndef _ModelData_TrimmedCurve_HeaderFile
#define _ModelData_TrimmedCurve_HeaderFile

#include <ModelData_Curve.hxx>

class Geom_TrimmedCurve;

namespace velto {

//! A basis curve restricted to [first, last], in the same sense; the
//! parameters of a periodic basis are adjusted into its period.
class VELTO_EXPORT ModelData_TrimmedCurve : public ModelData_Curve
{
public:
    ModelData_TrimmedCurve (const ModelData_Curve& theBasis, double theFirst, double theLast);

    ModelData_TrimmedCurve (const opencascade::handle<Geom_TrimmedCurve>& theGeom);

    operator const opencascade::handle<Geom_TrimmedCurve>& () const;

    //! Wrapped through the factory, so it comes back as the right class.
    ModelData_Curve BasisCurve() const;
};

} // namespace velto

#endif
