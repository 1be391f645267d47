#include <ACISGTopo_LumpDriver.hxx>

#include <ACISGTopo_GeneratorContext.hxx>
#include <ACISTopo_Lump.hxx>
#include <ACISTopo_Shell.hxx>

#include <Algo_Shape.hxx>
#include <Base_GeneratorHelper.hxx>

#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Solid.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGTopo_LumpDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISTopo_Lump);
}

void ACISGTopo_LumpDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                  opencascade::handle<Standard_Transient>&       theResult,
                                  Base_GeneratorV2*                              theGenerator) const
{
    const ACISTopo_Lump& aLump = static_cast<const ACISTopo_Lump&> (*theSource);
    BRep_Builder         aBuilder;
    TopoDS_Compound      aCompound;
    aBuilder.MakeCompound (aCompound);
    TopoDS_Shape aShells = aCompound;
    PasteAndAddSiblings (aLump.shell.Entity(), aShells, theGenerator);

    int          aNbShells = 0;
    TopoDS_Shape aLast;
    for (TopExp_Explorer anExp (aShells, TopAbs_SHELL); anExp.More(); anExp.Next()) {
        ++aNbShells;
        aLast = anExp.Current();
    }
    const ACISGTopo_GeneratorContext* aContext = dynamic_cast<const ACISGTopo_GeneratorContext*> (theGenerator->Context().get());
    const bool toMakeSolids = aContext ? aContext->Parameters().TryCreateSolids() : true;

    Base_GeneratorHelper::ShapeList aList;
    if (aNbShells >= 2) {
        TopoDS_Solid aSolid;
        aBuilder.MakeSolid (aSolid);
        TopoDS_Shape aTarget = aSolid;
        AddChildren (aShells, aTarget, TopAbs_SHELL, TopAbs_SHAPE);
        aList.push_back (aTarget);
    } else if (aNbShells == 1) {
        if (toMakeSolids && Algo_Shape::IsClosed (aLast)) {
            TopoDS_Solid aSolid;
            aBuilder.MakeSolid (aSolid);
            aBuilder.Add (aSolid, aLast);
            aList.push_back (aSolid);
        } else {
            aList.push_back (aLast);
        }
    }
    CollectResult (aShells, TopAbs_WIRE, aList, theResult);
    ACISGTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
