/*
 * Links one PMI record with its presentation in both directions: the presentation gets an owner
 * that refers to this item, and the item keeps the presentation for later callers. The label comes
 * from the record, while the icon and the PMI root are found through the parents and so depend on
 * where the item hangs in the tree.
 */
#include <TornavellGui_TreeViewPMIGraphicalItem.hxx>

#include <TornavellGui_AISInteractiveObjectOwner.hxx>
#include <TornavellGui_Helper.hxx>
#include <TornavellGui_TreeViewPMIModelObjectItem.hxx>

#include <ModelPrs_View3dObjectImpl.hxx>

#include <AIS_InteractiveObject.hxx>

namespace velto {

TornavellGui_TreeViewPMIGraphicalItem::TornavellGui_TreeViewPMIGraphicalItem (const ModelData_PMIData& theData)
    : myData (theData)
{}

TornavellGui_TreeViewPMIGraphicalItem::~TornavellGui_TreeViewPMIGraphicalItem() = default;

int TornavellGui_TreeViewPMIGraphicalItem::GetTypeId()
{
    return 888966;
}

int TornavellGui_TreeViewPMIGraphicalItem::TypeId() const
{
    return GetTypeId();
}

QString TornavellGui_TreeViewPMIGraphicalItem::Label() const
{
    return myData.IsNull() ? QString() : TornavellGui_Helper::ToQString (myData.Name());
}

QString TornavellGui_TreeViewPMIGraphicalItem::IconPath() const
{
    return Parent() ? Parent()->IconPath() : QString();
}

TornavellGui_TreeViewPMIModelObjectItem* TornavellGui_TreeViewPMIGraphicalItem::ObjectParent() const
{
    // Goes two levels up, past the category; null if either level is absent or the upper one is of
    // another type.
    return Parent() ? dynamic_cast<TornavellGui_TreeViewPMIModelObjectItem*> (Parent()->Parent()) : nullptr;
}

void TornavellGui_TreeViewPMIGraphicalItem::SetAISInteractiveObject (const ModelPrs_View3dObject& theObject)
{
    if (!theObject.IsNull()) {
        // Done before locking, so the spin lock is held just for the exchange below. A null object
        // skips this step and simply empties myObject.
        theObject.Impl()->Object()->SetOwner (new TornavellGui_AISInteractiveObjectOwner (this));
    }
    tbb::spin_mutex::scoped_lock aLock (myLock);
    if (myObject != theObject) {
        myObject = theObject;
    }
}

ModelPrs_View3dObject TornavellGui_TreeViewPMIGraphicalItem::GetAISInteractiveObject()
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    // The copy is made while the lock is still held.
    return myObject;
}

} // namespace velto
