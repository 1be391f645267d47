#ifndef _ModelData_TrimmedCurve2d_HeaderFile
#define _ModelData_TrimmedCurve2d_HeaderFile

#include <ModelData_Curve2d.hxx>

class Geom2d_TrimmedCurve;

namespace velto {

//! A basis curve restricted to [first, last], in the same sense; the
//! parameters of a periodic basis are adjusted into its period.
class VELTO_EXPORT ModelData_TrimmedCurve2d : public ModelData_Curve2d
{
public:
    ModelData_TrimmedCurve2d (const ModelData_Curve2d& theBasis, double theFirst, double theLast);

    ModelData_TrimmedCurve2d (const opencascade::handle<Geom2d_TrimmedCurve>& theGeom);

    operator const opencascade::handle<Geom2d_TrimmedCurve>& () const;

    //! Wrapped through the factory, so it comes back as the right class.
    ModelData_Curve2d BasisCurve() const;
};

} // namespace velto

#endif
