#ifndef _BaseGTopo_CurveOnSurface_HeaderFile
#define _BaseGTopo_CurveOnSurface_HeaderFile

#include <Base_Macro.hxx>

#include <BRep_CurveOnSurface.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! The kernel's pcurve representation with the tag of the source that made it,
//! so that one edge can carry several pcurves on one surface and location
//! (several source faces sharing a surface) and each can be replaced alone.
class VELTO_EXPORT BaseGTopo_CurveOnSurface : public BRep_CurveOnSurface
{
public:
    BaseGTopo_CurveOnSurface (const opencascade::handle<Geom2d_Curve>& theCurve,
                              const opencascade::handle<Geom_Surface>& theSurface,
                              const TopLoc_Location&                   theLocation,
                              int64_t                                  theTag = 0)
        : BRep_CurveOnSurface (theCurve, theSurface, theLocation), myTag (theTag) {}

    int64_t Tag() const { return myTag; }
    void SetTag (int64_t theTag) { myTag = theTag; }

    DEFINE_STANDARD_RTTIEXT (BaseGTopo_CurveOnSurface, BRep_CurveOnSurface)

private:
    int64_t myTag;
};

}
}

#endif
