#include <GTopo_SHELLDriver.hxx>

#include <GTopo_TopoEntityDriverHelper.hxx>
#include <ParaSchema_SHELL.hxx>

#include <Base_GeneratorV2.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Shell.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GTopo_SHELLDriver::GetSourceType()
{
    return STANDARD_TYPE (SHELL);
}

void GTopo_SHELLDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                               opencascade::handle<Standard_Transient>&       theResult,
                               Base_GeneratorV2*                              theGenerator) const
{
    const SHELL&           aShell = static_cast<const SHELL&> (*theSource);
    BRep_Builder           aBuilder;
    TopoDS_Shape           aContainer;
    const ParaBase_Entity* aFirst = nullptr;
    if (!aShell.face.IsEmpty() || !aShell.front_face.IsEmpty()) {
        TopoDS_Shell aKernelShell;
        aBuilder.MakeShell (aKernelShell);
        aContainer = aKernelShell;
        aFirst     = !aShell.face.IsEmpty() ? aShell.face.get() : aShell.front_face.get();
    } else if (!aShell.edge.IsEmpty() || !aShell.vertex.IsEmpty()) {
        TopoDS_Compound aCompound;
        aBuilder.MakeCompound (aCompound);
        aContainer = aCompound;
        aFirst     = !aShell.edge.IsEmpty() ? aShell.edge.get() : aShell.vertex.get();
    }
    if (!aContainer.IsNull() && GTopo_TopoEntityDriverHelper::PasteSiblings (aFirst, aContainer, theGenerator)) {
        theResult = new TopoDS_HShape (aContainer);
        GTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
        return;
    }
    theGenerator->AddWarning (theSource, "Skipping shell without subshapes");
    theResult.Nullify();
}

} // namespace internal
} // namespace velto
