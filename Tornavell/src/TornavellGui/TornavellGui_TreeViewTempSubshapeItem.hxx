#ifndef _TornavellGui_TreeViewTempSubshapeItem_HeaderFile
#define _TornavellGui_TreeViewTempSubshapeItem_HeaderFile

#include <TornavellGui_TreeViewSubshapeItem.hxx>

namespace velto {

//! A face picked in the 3D view while it stays selected. It is not in the
//! tree: its parent link points at the body the face belongs to, so that the
//! lookups up the tree work, and it always reads as shown.
class VELTO_EXPORT TornavellGui_TreeViewTempSubshapeItem : public TornavellGui_TreeViewSubshapeItem
{
    Q_OBJECT

public:
    TornavellGui_TreeViewTempSubshapeItem (const ModelData_Shape& theShape, const TopLoc_Location& theLocation,
                                           const ModelData_BRepRepresentation& theRep);
    ~TornavellGui_TreeViewTempSubshapeItem() override;

    //! 888822
    static int GetTypeId();
    int        TypeId() const override;

    ItemStates state() const override { return Checked; }
    //! The item is beside the tree: a state change would reach the body's
    //! counters of its children, which do not count it.
    void       setState (ItemStates, bool) override {}

    //! The body the face was picked on; not made a child of it.
    void SetBody (UZBase_TreeViewModelItem* theBody) { SetParentLink (theBody); }
};

} // namespace velto

#endif
