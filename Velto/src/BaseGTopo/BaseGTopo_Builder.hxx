#ifndef _BaseGTopo_Builder_HeaderFile
#define _BaseGTopo_Builder_HeaderFile

#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Edge.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! Attaches tagged pcurves to kernel edges. Only representations of the same
//! surface, location and tag are replaced; the kernel's own representations and
//! those of other tags stay. Calls for one edge must not overlap: the edge's
//! shared data is changed without a lock.
class VELTO_EXPORT BaseGTopo_Builder
{
public:
    //! Attaches theCurve on theSurface at theLocation over [theFirst, theLast].
    //! A null curve only removes the representations with the same tag.
    static void UpdateEdge (const TopoDS_Edge&                       theEdge,
                            const opencascade::handle<Geom2d_Curve>& theCurve,
                            const opencascade::handle<Geom_Surface>& theSurface,
                            const TopLoc_Location&                   theLocation,
                            double                                   theFirst,
                            double                                   theLast,
                            int64_t                                  theTag);

    //! The seam form: theCurve1 and theCurve2 are the two pcurves of a seam
    //! edge on a closed surface, theCurve1 for the edge's forward orientation.
    static void UpdateEdge (const TopoDS_Edge&                       theEdge,
                            const opencascade::handle<Geom2d_Curve>& theCurve1,
                            const opencascade::handle<Geom2d_Curve>& theCurve2,
                            const opencascade::handle<Geom_Surface>& theSurface,
                            const TopLoc_Location&                   theLocation,
                            double                                   theFirst,
                            double                                   theLast,
                            int64_t                                  theTag);
};

}
}

#endif
