#include <ModelData_Shell.hxx>

#include <BRep_Builder.hxx>

namespace velto {

ModelData_Shell::ModelData_Shell (const ModelData_Face& theFace)
{
    Append (theFace);
}

bool ModelData_Shell::Append (const ModelData_Face& theFace)
{
    if (theFace.IsNull()) {
        return false;
    }
    BRep_Builder aBuilder;
    if (IsNull()) {
        TopoDS_Shell aContainer;
        aBuilder.MakeShell (aContainer);
        SetImpl (new internal::ModelData_ShapeImpl (aContainer));
    }
    // Added in place: every handle sharing this shell sees the child. The
    // kernel refuses a container that was itself added somewhere (frozen).
    aBuilder.Add (Impl()->Shape(), static_cast<const TopoDS_Shape&> (theFace));
    return true;
}

} // namespace velto
