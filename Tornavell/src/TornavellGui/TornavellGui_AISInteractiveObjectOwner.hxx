#ifndef _TornavellGui_AISInteractiveObjectOwner_HeaderFile
#define _TornavellGui_AISInteractiveObjectOwner_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

namespace velto {

class TornavellGui_TreeViewPMIGraphicalItem;
class TornavellGui_TreeViewShapeItem;
class UZBase_TreeViewModelItem;

//! The owner set on an interactive object of the view: it points back to
//! the structure-tree or PMI-tree item the object shows, so picks find their
//! item.
class VELTO_EXPORT TornavellGui_AISInteractiveObjectOwner : public Standard_Transient
{
public:
    explicit TornavellGui_AISInteractiveObjectOwner (UZBase_TreeViewModelItem* theItem)
        : myItem (theItem)
    {}

    void SetItem (UZBase_TreeViewModelItem* theItem) { myItem = theItem; }

    //! The item as a shape item of the structure tree; null otherwise.
    TornavellGui_TreeViewShapeItem*        TreeItem() const;
    //! The item as a graphical item of the PMI tree; null otherwise.
    TornavellGui_TreeViewPMIGraphicalItem* PMIItem() const;

    DEFINE_STANDARD_RTTIEXT (TornavellGui_AISInteractiveObjectOwner, Standard_Transient)

private:
    UZBase_TreeViewModelItem* myItem;
};

} // namespace velto

#endif
