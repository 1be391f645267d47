/*
 * Gives the picked-face item its own type id and passes shape, location and representation
 * unchanged to the base item.
 */
#include <TornavellGui_TreeViewTempSubshapeItem.hxx>

namespace velto {

TornavellGui_TreeViewTempSubshapeItem::TornavellGui_TreeViewTempSubshapeItem (const ModelData_Shape&              theShape,
                                                                              const TopLoc_Location&              theLocation,
                                                                              const ModelData_BRepRepresentation& theRep)
    : TornavellGui_TreeViewSubshapeItem (theShape, theLocation, theRep)
{}

TornavellGui_TreeViewTempSubshapeItem::~TornavellGui_TreeViewTempSubshapeItem() = default;

int TornavellGui_TreeViewTempSubshapeItem::GetTypeId()
{
    // Differs from the base item's 888844, so a lookup by type id tells a picked face from a tree
    // piece.
    return 888822;
}

int TornavellGui_TreeViewTempSubshapeItem::TypeId() const
{
    return GetTypeId();
}

} // namespace velto
