#ifndef _IFCGTopo_PrismFit_HeaderFile
#define _IFCGTopo_PrismFit_HeaderFile

#include <Base_Macro.hxx>

#include <IFCGTopo_PlanarClip.hxx>

#include <TopoDS_Shape.hxx>
#include <gp_XY.hxx>

#include <vector>

namespace velto {
namespace internal {

//! The polygon of a prism bounding a half space fitted to the body it cuts
//! and parted into convex polygons: IFCGTopo_PlanarClip::FitToBody and
//! SplitConvex, on hulls, clipped, tidied and parted rings in the prism's
//! plane.
class VELTO_EXPORT IFCGTopo_PrismFit
{
public:
    //! IFCGTopo_PlanarClip::FitToBody.
    static bool Fit (const TopoDS_Shape& theBody, IFCGTopo_PlanarClip::Prism& thePrism, std::vector<gp_XY>* theSeenHull);

    //! IFCGTopo_PlanarClip::SplitConvex.
    static bool Split (const IFCGTopo_PlanarClip::Prism& thePrism, const std::vector<gp_XY>& theSeenHull,
                       std::vector<IFCGTopo_PlanarClip::Prism>& theParts);
};

} // namespace internal
} // namespace velto

#endif
