#include <IGESGTopo_Helper.hxx>

#include <ShapeFix_Edge.hxx>
#include <Standard_Failure.hxx>

namespace velto {
namespace internal {

void IGESGTopo_Helper::FixEdge (const TopoDS_Edge& theEdge, Base_GeneratorV2&, const opencascade::handle<Geom_Surface>&)
{
    try {
        ShapeFix_Edge aFix;
        aFix.FixSameParameter (theEdge);
    } catch (const Standard_Failure&) {
    }
}

} // namespace internal
} // namespace velto
