#ifndef _ParaWGTopo_EdgeCurveRemover_HeaderFile
#define _ParaWGTopo_EdgeCurveRemover_HeaderFile

#include <ParaBase_Entity.hxx>
#include <ParaBase_VoidEntityVisitor.hxx>

namespace velto {
namespace internal {

//! Makes tolerant edges: an edge whose every halfedge in a loop carries a
//! face-side curve of its own loses its edge curve.
class VELTO_EXPORT ParaWGTopo_EdgeCurveRemover : public ParaBase_VoidEntityVisitor
{
public:
    using ParaBase_VoidEntityVisitor::VisitEnter;

    bool VisitEnter (const EDGE& theNode) override;

    //! Takes the GEOMETRIC_OWNER record whose owner is theCurve out of the
    //! ring of theCurve's basis.
    static void UnlinkGeometricOwner (const opencascade::handle<ParaBase_Entity>& theCurve);
};

} // namespace internal
} // namespace velto

#endif
