/*
 * Builds a region's shape from its chain of shells. They are first pasted into one compound; for a
 * region of type 'S' its contents are then sorted into a solid and a compound of free shapes, and
 * for other types the compound is passed on as it is.
 */
#include <GTopo_REGIONDriver.hxx>

#include <GTopo_TopoEntityDriverHelper.hxx>
#include <ParaSchema_REGION.hxx>

#include <Algo_Shape.hxx>
#include <Base_GeneratorV2.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Solid.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GTopo_REGIONDriver::GetSourceType()
{
    return STANDARD_TYPE (REGION);
}

void GTopo_REGIONDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                opencascade::handle<Standard_Transient>&       theResult,
                                Base_GeneratorV2*                              theGenerator) const
{
    const REGION&   aRegion = static_cast<const REGION&> (*theSource);
    BRep_Builder    aBuilder;
    TopoDS_Compound aShells;
    aBuilder.MakeCompound (aShells);
    TopoDS_Shape aContainer = aShells;
    // The returned flag is not needed: if nothing was pasted, aResult stays null and ends in the
    // fail below.
    GTopo_TopoEntityDriverHelper::PasteSiblings (aRegion.shell.get(), aContainer, theGenerator);
    TopoDS_Shape aResult;
    if (aRegion.type == 'S') {
        TopoDS_Solid aSolid;
        aBuilder.MakeSolid (aSolid);
        TopoDS_Shape    aSolidShape = aSolid;
        const bool      hasShells   = AddChildren (aContainer, aSolidShape, TopAbs_SHELL, TopAbs_SHAPE);
        // Edges and vertices are gathered apart from the solid, which is to hold shells alone.
        TopoDS_Compound aFree;
        aBuilder.MakeCompound (aFree);
        TopoDS_Shape aFreeShape = aFree;
        const bool   hasEdges    = AddChildren (aContainer, aFreeShape, TopAbs_EDGE, TopAbs_WIRE);
        const bool   hasVertices = AddChildren (aContainer, aFreeShape, TopAbs_VERTEX, TopAbs_EDGE);
        const bool   hasFree     = hasEdges || hasVertices;
        if (hasShells && !hasFree) {
            aResult = aSolidShape;
        } else if (hasShells) {
            // Two shells and one loose edge, for example, give a compound with two children: the
            // solid with both shells, and a compound with the edge.
            TopoDS_Compound aBoth;
            aBuilder.MakeCompound (aBoth);
            aBuilder.Add (aBoth, aSolidShape);
            aBuilder.Add (aBoth, aFreeShape);
            aResult = aBoth;
        } else if (hasFree) {
            aResult = aFreeShape;
        }
    } else if (aContainer.NbChildren() > 0) {
        // An empty compound is not a null shape, so the children are counted to let an empty
        // region fail.
        aResult = aContainer;
    }
    if (aResult.IsNull()) {
        theGenerator->AddFail (theSource, "No contents translated");
    } else {
        theResult = new TopoDS_HShape (aResult);
    }
    GTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
