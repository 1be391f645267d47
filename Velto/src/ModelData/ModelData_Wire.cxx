#include <ModelData_Wire.hxx>

#include <BRep_Builder.hxx>

namespace velto {

ModelData_Wire::ModelData_Wire (const ModelData_Edge& theEdge)
{
    Append (theEdge);
}

bool ModelData_Wire::Append (const ModelData_Edge& theEdge)
{
    if (theEdge.IsNull()) {
        return false;
    }
    BRep_Builder aBuilder;
    if (IsNull()) {
        TopoDS_Wire aContainer;
        aBuilder.MakeWire (aContainer);
        SetImpl (new internal::ModelData_ShapeImpl (aContainer));
    }
    // Added in place: every handle sharing this wire sees the child. The
    // kernel refuses a container that was itself added somewhere (frozen).
    aBuilder.Add (Impl()->Shape(), static_cast<const TopoDS_Shape&> (theEdge));
    return true;
}

} // namespace velto
