#ifndef _Algo_SurfaceProcessor_HeaderFile
#define _Algo_SurfaceProcessor_HeaderFile

#include <Base_Macro.hxx>

#include <Geom_Surface.hxx>
#include <Standard_Transient.hxx>
#include <gp_Trsf2d.hxx>

namespace velto {
namespace internal {

//! Puts a better representation in place of a surface over the bounds of the
//! face that uses it, and tells whether the normal is reversed (exactly one
//! parameter direction reversed) and which 2D transformation carries the old
//! parameters to the new ones. The result always receives a surface; it may
//! be the same handle as the input.
class VELTO_EXPORT Algo_SurfaceProcessor : public Standard_Transient
{
public:
    //! Over the surface's own bounds; the surface must not be null.
    bool Process (const opencascade::handle<Geom_Surface>& theSurface, opencascade::handle<Geom_Surface>& theResult,
                  bool& theReversed, gp_Trsf2d& theTrsf) const
    {
        double aU1, aU2, aV1, aV2;
        theSurface->Bounds (aU1, aU2, aV1, aV2);
        return Process (theSurface, aU1, aU2, aV1, aV2, theResult, theReversed, theTrsf);
    }

    //! Sets theReversed to false and theTrsf to the identity first.
    virtual bool Process (const opencascade::handle<Geom_Surface>& theSurface, double theU1, double theU2,
                          double theV1, double theV2, opencascade::handle<Geom_Surface>& theResult,
                          bool& theReversed, gp_Trsf2d& theTrsf) const = 0;

    DEFINE_STANDARD_RTTIEXT (Algo_SurfaceProcessor, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
