#ifndef _TornavellGui_TreeViewPMIItem_HeaderFile
#define _TornavellGui_TreeViewPMIItem_HeaderFile

#include <Base_Macro.hxx>
#include <UZBase_TreeViewModelItem.hxx>

#include <oneapi/tbb/spin_mutex.h>

namespace velto {

//! An item of the PMI tree: the tree's root, and the placeholder shown under
//! an element whose PMI is not read yet. Removing children only detaches
//! them, so the elements' PMI roots move in and out of the visible root
//! without being destroyed.
class VELTO_EXPORT TornavellGui_TreeViewPMIItem : public UZBase_TreeViewModelItem
{
public:
    TornavellGui_TreeViewPMIItem();
    //! Deletes the children still attached.
    ~TornavellGui_TreeViewPMIItem() override;

    //! 888999
    static int GetTypeId();
    int        TypeId() const override;

    //! Detaches without deleting; the child keeps its parent link.
    void RemoveChild (UZBase_TreeViewModelItem* theChild) override;
    void RemoveChildren() override;
    //! The deleting removal of every child.
    void DeleteChildren() { UZBase_TreeViewModelItem::RemoveChildren(); }

    QString Label() const override;
    QString IconPath() const override;

protected:
    //! Guards the replacement of a graphical item's object.
    tbb::spin_mutex myLock;
};

} // namespace velto

#endif
