#include <ModelData_Solid.hxx>

#include <BRep_Builder.hxx>

namespace velto {

ModelData_Solid::ModelData_Solid (const ModelData_Shell& theShell)
{
    Append (theShell);
}

bool ModelData_Solid::Append (const ModelData_Shell& theShell)
{
    if (theShell.IsNull()) {
        return false;
    }
    BRep_Builder aBuilder;
    if (IsNull()) {
        TopoDS_Solid aContainer;
        aBuilder.MakeSolid (aContainer);
        SetImpl (new internal::ModelData_ShapeImpl (aContainer));
    }
    // Added in place: every handle sharing this solid sees the child. The
    // kernel refuses a container that was itself added somewhere (frozen).
    aBuilder.Add (Impl()->Shape(), static_cast<const TopoDS_Shape&> (theShell));
    return true;
}

} // namespace velto
