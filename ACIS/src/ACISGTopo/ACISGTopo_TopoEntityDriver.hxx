#ifndef _ACISGTopo_TopoEntityDriver_HeaderFile
#define _ACISGTopo_TopoEntityDriver_HeaderFile

#include <ACISBase_ACISObjectGDriver.hxx>

#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>
#include <NCollection_StdAllocator.hxx>

#include <vector>

namespace velto {
namespace internal {

class ACISTopo_TopoEntity;

//! The base of the drivers of topological ACIS entities, with the walks of
//! their sibling chains through the generator.
class VELTO_EXPORT ACISGTopo_TopoEntityDriver : public ACISBase_ACISObjectGDriver
{
public:
    //! Converts theFirst and every following sibling and adds each produced
    //! shape to theTarget; true when something was added. A chain that comes
    //! back to an entity met before ends there.
    static bool PasteAndAddSiblings (const opencascade::handle<Standard_Transient>& theFirst,
                                     TopoDS_Shape&                                  theTarget,
                                     Base_GeneratorV2*                              theGenerator);

    //! PasteAndAddSiblings on the entity's first child.
    static bool PasteAndAddChildren (const ACISTopo_TopoEntity& theEntity,
                                     TopoDS_Shape&              theTarget,
                                     Base_GeneratorV2*          theGenerator);

    //! Adds to theTo every sub-shape of theFrom of type theFind outside
    //! sub-shapes of type theAvoid; true when one was added.
    static bool AddChildren (const TopoDS_Shape& theFrom, TopoDS_Shape& theTo, TopAbs_ShapeEnum theFind,
                             TopAbs_ShapeEnum theAvoid);

    //! Appends to theList the wires of theFrom outside shells, then its
    //! vertices outside shapes of type theVertexAvoid, each group as one
    //! simplified compound; finally the result holds one shape of the list
    //! (untouched for an empty list).
    static void CollectResult (const TopoDS_Shape& theFrom, TopAbs_ShapeEnum theVertexAvoid,
                               std::vector<TopoDS_Shape, NCollection_StdAllocator<TopoDS_Shape>>& theList,
                               opencascade::handle<Standard_Transient>&                           theResult);
};

} // namespace internal
} // namespace velto

#endif
