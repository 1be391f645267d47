#include <ACISGTopo_ShellDriver.hxx>

#include <ACISTopo_Shell.hxx>
#include <ACISTopo_SubShell.hxx>
#include <ACISTopo_Wire.hxx>

#include <Algo_Shape.hxx>
#include <Base_GeneratorHelper.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Shell.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGTopo_ShellDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISTopo_Shell);
}

void ACISGTopo_ShellDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                   opencascade::handle<Standard_Transient>&       theResult,
                                   Base_GeneratorV2*                              theGenerator) const
{
    const ACISTopo_Shell& aShell = static_cast<const ACISTopo_Shell&> (*theSource);
    BRep_Builder          aBuilder;
    TopoDS_Shape          aFaces;
    TopoDS_Shape          aRest;
    bool                  isShellUsed = false;
    auto aMakeShell = [&aBuilder, &aFaces]() {
        if (aFaces.IsNull()) {
            TopoDS_Shell aNew;
            aBuilder.MakeShell (aNew);
            aFaces = aNew;
        }
    };
    auto aMakeRest = [&aBuilder, &aRest]() {
        if (aRest.IsNull()) {
            TopoDS_Compound aNew;
            aBuilder.MakeCompound (aNew);
            aRest = aNew;
        }
    };
    if (!aShell.FirstChild().IsNull()) {
        aMakeShell();
        isShellUsed = PasteAndAddChildren (aShell, aFaces, theGenerator);
    }
    if (!aShell.wire.Entity().IsNull()) {
        aMakeRest();
        PasteAndAddSiblings (aShell.wire.Entity(), aRest, theGenerator);
    }
    if (!aShell.subshell.Entity().IsNull()) {
        aMakeRest();
        PasteAndAddSiblings (aShell.subshell.Entity(), aRest, theGenerator);
        aMakeShell();
        isShellUsed = AddChildren (aRest, aFaces, TopAbs_FACE, TopAbs_SHAPE) || isShellUsed;
    }
    Base_GeneratorHelper::ShapeList aList;
    if (isShellUsed) {
        aList.push_back (aFaces);
    }
    CollectResult (aRest, TopAbs_EDGE, aList, theResult);
    ACISGTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
