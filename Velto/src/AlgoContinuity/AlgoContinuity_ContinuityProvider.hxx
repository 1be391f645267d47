#ifndef _AlgoContinuity_ContinuityProvider_HeaderFile
#define _AlgoContinuity_ContinuityProvider_HeaderFile

#include <Base_Macro.hxx>
#include <ModelCheck_Continuity.hxx>

#include <GeomAbs_Shape.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

namespace velto {
namespace internal {

//! The continuity geometry really has: through offset and trimming wrappers,
//! with offsets one level lower, and tangent continuity recognised where the
//! kernel reports a B-spline representation as only C0.
class VELTO_EXPORT AlgoContinuity_ContinuityProvider
{
public:
    //! The level of the same name; C0 for a value outside the kernel's seven.
    static ModelCheck_Continuity ConvertFromOCC (GeomAbs_Shape theShape);

    //! The continuity of an offset of geometry of the given continuity.
    static ModelCheck_Continuity DowngradeContinuity (ModelCheck_Continuity theContinuity);

    //! The argument must not be null.
    static ModelCheck_Continuity Continuity (const opencascade::handle<Geom_Curve>& theCurve);
    static ModelCheck_Continuity Continuity (const opencascade::handle<Geom2d_Curve>& theCurve);
    static ModelCheck_Continuity Continuity (const opencascade::handle<Geom_Surface>& theSurface);

private:
    template <typename T>
    static ModelCheck_Continuity DoContinuity (const T& theGeometry);
};

} // namespace internal
} // namespace velto

#endif
