#ifndef _IGESGTopo_CurveTargetToWireConverter_HeaderFile
#define _IGESGTopo_CurveTargetToWireConverter_HeaderFile

#include <Base_GeneratorHelper.hxx>

namespace velto {
namespace internal {

//! Turns converted curves into wires for the generator helper's sibling
//! collection: a wire stays as it is, an edge goes into a new wire, any
//! other shape gives an empty wire; a result without shape gives none.
class VELTO_EXPORT IGESGTopo_CurveTargetToWireConverter : public Base_GeneratorHelper::ShapeConverterFunctor
{
public:
    TopoDS_Shape operator() (const opencascade::handle<Standard_Transient>& theResult) const override;

    TopoDS_Shape operator() (const TopoDS_Shape&                               theShape,
                             const Base_GeneratorHelper::NextEntityProvider& theProvider,
                             const opencascade::handle<Standard_Transient>&    theResult) const override;

    static TopoDS_Shape ToWire (const TopoDS_Shape& theShape);
};

} // namespace internal
} // namespace velto

#endif
