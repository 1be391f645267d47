#ifndef _STEPWGGeom_Surface_HeaderFile
#define _STEPWGGeom_Surface_HeaderFile

#include <BaseGGeom_BaseSurfaceV2.hxx>
#include <STEPSchema_Surface.hxx>

namespace velto {
namespace internal {

//! What a surface driver returns: the STEP surface and the map from the
//! kernel surface's (u, v) to the STEP surface's, which parameter-plane
//! curves on the surface go through.
class VELTO_EXPORT STEPWGGeom_Surface : public BaseGGeom_BaseSurfaceV2<boost::intrusive_ptr<STEPSchema_Surface>>
{
public:
    explicit STEPWGGeom_Surface (const boost::intrusive_ptr<STEPSchema_Surface>& theSurface = nullptr)
    : BaseGGeom_BaseSurfaceV2<boost::intrusive_ptr<STEPSchema_Surface>> (theSurface)
    {}

    //! True when the map turns the parameter plane over: the STEP surface's
    //! normal then runs against the kernel surface's, and faces on it state
    //! the opposite sense.
    bool IsSenseReversed() const
    {
        // A negative scale factor of a 2D map is a half turn: no reversal.
        return myTrsf.HVectorialPart().Determinant() * myUScale * myVScale < 0.0;
    }
};

} // namespace internal
} // namespace velto

#endif
