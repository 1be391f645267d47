#ifndef _BaseGGeom_BaseSurfaceV2_HeaderFile
#define _BaseGGeom_BaseSurfaceV2_HeaderFile

#include <BaseGGeom_ParametricTransformer.hxx>
#include <Base_HandledObject.hxx>

namespace velto {
namespace internal {

//! A converted surface of a writer, T being the target format's handle to
//! its surface entity, with the re-parametrisation from the kernel surface's
//! (u, v) to the target surface's. Counted like the target's entities, so a
//! generator result can hold it beside them.
template <typename T>
class BaseGGeom_BaseSurfaceV2 : public Base_HandledObject, public BaseGGeom_ParametricTransformer
{
public:
    typedef T SurfaceHandle;

    explicit BaseGGeom_BaseSurfaceV2 (const T& theSurface = T()) : mySurface (theSurface) {}

    const T& Surface() const { return mySurface; }

    void SetSurface (const T& theSurface) { mySurface = theSurface; }

    //! Takes theOther's transformation and scales; the surface stays.
    void AssignTransformation (const BaseGGeom_ParametricTransformer& theOther)
    {
        myTrsf   = theOther.myTrsf;
        myUScale = theOther.myUScale;
        myVScale = theOther.myVScale;
    }

private:
    T mySurface;
};

}
}

#endif
