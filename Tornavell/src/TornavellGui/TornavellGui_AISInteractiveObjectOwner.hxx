#ifndef _TornavellGui_AISInteractiveObjectOwner_HeaderFile
#define _TornavellGui_AISInteractiveObjectOwner_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

namespace velto {

class UZBase_TreeViewModelItem;

//! The owner set on an interactive object of the view: it points back to
//! the structure-tree item the object shows, so picks find their item.
class VELTO_EXPORT TornavellGui_AISInteractiveObjectOwner : public Standard_Transient
{
public:
    explicit TornavellGui_AISInteractiveObjectOwner (UZBase_TreeViewModelItem* theItem)
        : myTreeItem (theItem)
    {}

    UZBase_TreeViewModelItem* TreeItem() const { return myTreeItem; }

    DEFINE_STANDARD_RTTIEXT (TornavellGui_AISInteractiveObjectOwner, Standard_Transient)

private:
    UZBase_TreeViewModelItem* myTreeItem;
};

} // namespace velto

#endif
