#ifndef _AlgoBlend_Support_HeaderFile
#define _AlgoBlend_Support_HeaderFile

#include <Base_Macro.hxx>

#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

namespace velto {
namespace internal {

//! What a blend rests on along one side: a surface or a curve.
class VELTO_EXPORT AlgoBlend_Support
{
public:
    AlgoBlend_Support() : myIsSurface (false) {}

    explicit AlgoBlend_Support (const opencascade::handle<Geom_Geometry>& theGeometry)
        : myGeometry (theGeometry), myIsSurface (!theGeometry.IsNull() && theGeometry->IsKind (STANDARD_TYPE (Geom_Surface)))
    {}

    const opencascade::handle<Geom_Geometry>& Geometry() const { return myGeometry; }
    bool IsSurface() const { return myIsSurface; }

    //! Null when the support is of the other kind.
    opencascade::handle<Geom_Surface> Surface() const { return opencascade::handle<Geom_Surface>::DownCast (myGeometry); }
    opencascade::handle<Geom_Curve>   Curve() const { return opencascade::handle<Geom_Curve>::DownCast (myGeometry); }

private:
    opencascade::handle<Geom_Geometry> myGeometry;
    bool                               myIsSurface;
};

} // namespace internal
} // namespace velto

#endif
