#ifndef _ACISGGeom_SplSurDriverHelper_HeaderFile
#define _ACISGGeom_SplSurDriverHelper_HeaderFile

#include <ACISGGeom_SplSurTypedDriver.hxx>

class Geom_Curve;

namespace velto {
namespace internal {

class BaseGGeom_Surface;

//! Chooses between the approximation stored with a spline surface and its
//! exact construction (setting 5087 prefers the stored one).
class VELTO_EXPORT ACISGGeom_SplSurDriverHelper
{
public:
    //! True when the result holds a surface.
    static bool Paste (const ACISGGeom_SplSurTypedDriver&             theTyped,
                       const opencascade::handle<Standard_Transient>& theSource,
                       opencascade::handle<Standard_Transient>&       theResult,
                       Base_GeneratorV2*                              theGenerator);

    //! The stored full approximation as a B-spline surface in a wrapper.
    static bool PasteApproximation (const opencascade::handle<Standard_Transient>& theSource,
                                    opencascade::handle<Standard_Transient>&       theResult,
                                    Base_GeneratorV2*                              theGenerator);

    //! The kernel curve of a curve definition, null when it gives none. The
    //! result may be shared with other consumers: never change it in place.
    static opencascade::handle<Geom_Curve> PasteCurve (const opencascade::handle<Standard_Transient>& theSource,
                                                       Base_GeneratorV2*                              theGenerator);

    //! The surface wrapper of a surface definition, null when it gives none.
    static opencascade::handle<BaseGGeom_Surface> PasteSurface (const opencascade::handle<Standard_Transient>& theSource,
                                                                Base_GeneratorV2*                              theGenerator);
};

} // namespace internal
} // namespace velto

#endif
