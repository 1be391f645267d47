/*
 * Resolves the one stored tree item to its concrete kind with dynamic_cast, so a caller can ask
 * for either kind and go on with the answer that is not null.
 */
#include <TornavellGui_AISInteractiveObjectOwner.hxx>

#include <TornavellGui_TreeViewPMIGraphicalItem.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

namespace velto {

IMPLEMENT_STANDARD_RTTIEXT (TornavellGui_AISInteractiveObjectOwner, Standard_Transient)

TornavellGui_TreeViewShapeItem* TornavellGui_AISInteractiveObjectOwner::TreeItem() const
{
    return dynamic_cast<TornavellGui_TreeViewShapeItem*> (myItem);
}

TornavellGui_TreeViewPMIGraphicalItem* TornavellGui_AISInteractiveObjectOwner::PMIItem() const
{
    return dynamic_cast<TornavellGui_TreeViewPMIGraphicalItem*> (myItem);
}

} // namespace velto
