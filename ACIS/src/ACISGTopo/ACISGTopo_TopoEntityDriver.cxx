/*
 * Gives the drivers of topological entities their common steps: converting a chain of siblings
 * into a target shape, moving sub-shapes from one shape to another, and forming a result from what
 * is left over. The chain is walked by Base_GeneratorHelper, which learns the next entity from the
 * small provider class defined here.
 */
#include <ACISGTopo_TopoEntityDriver.hxx>

#include <ACISTopo_TopoEntity.hxx>

#include <Algo_Shape.hxx>
#include <Base_GeneratorHelper.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>

#include <utility>

namespace velto {
namespace internal {

namespace {

//! The next sibling of a topological entity.
class ACISGTopo_NextTopoEntityProvider : public Base_GeneratorHelper::NextEntityProvider
{
public:
    // An entity that is not topological yields a null handle, which stands for the end of the
    // chain just as a missing sibling does.
    opencascade::handle<Standard_Transient> operator() (const opencascade::handle<Standard_Transient>& theEntity) const override
    {
        const ACISTopo_TopoEntity* anEntity = dynamic_cast<const ACISTopo_TopoEntity*> (theEntity.get());
        return anEntity ? opencascade::handle<Standard_Transient> (anEntity->Next()) : opencascade::handle<Standard_Transient>();
    }
};

} // namespace

bool ACISGTopo_TopoEntityDriver::PasteAndAddSiblings (const opencascade::handle<Standard_Transient>& theFirst,
                                                      TopoDS_Shape&                                  theTarget,
                                                      Base_GeneratorV2*                              theGenerator)
{
    // An absent first entity is normal, for example a loop without coedges, and counts as nothing
    // added.
    if (theFirst.IsNull()) {
        return false;
    }
    const ACISGTopo_NextTopoEntityProvider          aNext;
    const Base_GeneratorHelper::VoidSkipEntityFunctor aSkip;
    return Base_GeneratorHelper::PasteAndAddSiblings (aNext, aSkip, theFirst, theTarget, theGenerator);
}

bool ACISGTopo_TopoEntityDriver::PasteAndAddChildren (const ACISTopo_TopoEntity& theEntity,
                                                      TopoDS_Shape&              theTarget,
                                                      Base_GeneratorV2*          theGenerator)
{
    return PasteAndAddSiblings (theEntity.FirstChild(), theTarget, theGenerator);
}

bool ACISGTopo_TopoEntityDriver::AddChildren (const TopoDS_Shape& theFrom, TopoDS_Shape& theTo, TopAbs_ShapeEnum theFind,
                                              TopAbs_ShapeEnum theAvoid)
{
    // The qualified name is needed: a plain AddChildren would find this member first and call
    // itself without end.
    return velto::internal::AddChildren (theFrom, theTo, theFind, theAvoid);
}

void ACISGTopo_TopoEntityDriver::CollectResult (const TopoDS_Shape& theFrom, TopAbs_ShapeEnum theVertexAvoid,
                                                std::vector<TopoDS_Shape, NCollection_StdAllocator<TopoDS_Shape>>& theList,
                                                opencascade::handle<Standard_Transient>&                           theResult)
{
    // The source may be null, as when a shell has neither wires nor subshells; theList is then
    // used as it came.
    if (!theFrom.IsNull()) {
        // Each pair holds the type to find and the type to avoid. Wires inside shells are passed
        // over because they already belong to the faces there.
        const std::pair<TopAbs_ShapeEnum, TopAbs_ShapeEnum> aGroups[2] = {{TopAbs_WIRE, TopAbs_SHELL}, {TopAbs_VERTEX, theVertexAvoid}};
        for (const auto& aGroup : aGroups) {
            TopoDS_Compound aCompound;
            BRep_Builder().MakeCompound (aCompound);
            TopoDS_Shape aTarget = aCompound;
            // A group with no match adds nothing, so no empty compound gets into the result.
            if (AddChildren (theFrom, aTarget, aGroup.first, aGroup.second)) {
                theList.push_back (Algo_Shape::TrySimplify (aTarget));
            }
        }
    }
    if (!theList.empty()) {
        theResult = new TopoDS_HShape (Base_GeneratorHelper::CreateOneShape (theList));
    }
}

} // namespace internal
} // namespace velto
