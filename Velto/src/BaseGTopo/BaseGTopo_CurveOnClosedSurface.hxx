/*
 * Adds an integer tag to the kernel's two-pcurve representation, leaving curves, surface, location
 * and continuity to the base class.
 */
#ifndef _BaseGTopo_CurveOnClosedSurface_HeaderFile
#define _BaseGTopo_CurveOnClosedSurface_HeaderFile

#include <Base_Macro.hxx>

#include <BRep_CurveOnClosedSurface.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! The kernel's seam representation (two pcurves on a closed surface) with
//! the tag of the source that made it; see BaseGTopo_CurveOnSurface.
class VELTO_EXPORT BaseGTopo_CurveOnClosedSurface : public BRep_CurveOnClosedSurface
{
public:
    BaseGTopo_CurveOnClosedSurface (const opencascade::handle<Geom2d_Curve>& theCurve1,
                                    const opencascade::handle<Geom2d_Curve>& theCurve2,
                                    const opencascade::handle<Geom_Surface>& theSurface,
                                    const TopLoc_Location&                   theLocation,
                                    GeomAbs_Shape                            theContinuity,
                                    int64_t                                  theTag = 0)
        : BRep_CurveOnClosedSurface (theCurve1, theCurve2, theSurface, theLocation, theContinuity),
          myTag (theTag) {}

    int64_t Tag() const { return myTag; }
    // The tag takes part in choosing what BaseGTopo_Builder::UpdateEdge replaces: after a change
    // from 1 to 2 on an attached representation, a call with tag 1 leaves it in place.
    void SetTag (int64_t theTag) { myTag = theTag; }

    DEFINE_STANDARD_RTTIEXT (BaseGTopo_CurveOnClosedSurface, BRep_CurveOnClosedSurface)

private:
    // Compared for equality only; 0, the constructor's default, is a tag like the others.
    int64_t myTag;
};

}
}

#endif
