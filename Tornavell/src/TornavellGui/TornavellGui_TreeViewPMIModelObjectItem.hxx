#ifndef _TornavellGui_TreeViewPMIModelObjectItem_HeaderFile
#define _TornavellGui_TreeViewPMIModelObjectItem_HeaderFile

#include <TornavellGui_TreeViewPMIItem.hxx>

#include <ModelData_SceneGraphElement.hxx>

#include <QMetaObject>

#include <TopLoc_Location.hxx>

namespace velto {

class TornavellGui_TreeViewModelObjectItem;

//! The root of one element's PMI in the PMI tree, bound to the element's
//! structure-tree item. It follows the lazy reading of the element's PMI and
//! remembers the model view last chosen for it.
class VELTO_EXPORT TornavellGui_TreeViewPMIModelObjectItem : public TornavellGui_TreeViewPMIItem
{
    Q_OBJECT

public:
    enum StateOfComputing
    {
        NotComputed = 0, //!< not looked at, or providers wait and nothing was asked
        Requested   = 1,
        Computing   = 2,
        Computed    = 3
    };

    explicit TornavellGui_TreeViewPMIModelObjectItem (TornavellGui_TreeViewModelObjectItem* theItem);
    ~TornavellGui_TreeViewPMIModelObjectItem() override;

    //! 888988
    static int GetTypeId();
    int        TypeId() const override;

    TornavellGui_TreeViewModelObjectItem* StructureItem() const { return myItem; }

    QString Label() const override;
    QString IconPath() const override;

    ModelData_SceneGraphElement GetReferenceOrSGE() const;
    ModelData_SceneGraphElement GetSGE() const;
    //! Where the element's PMI stands in the model: for an instance, its
    //! ancestors' placement times its own transformation; else the identity.
    TopLoc_Location             Placement() const;

    //! Computed as soon as the table has nothing left to read.
    StateOfComputing GetComputingState();
    void             SetComputingState (StateOfComputing theState) { myState = theState; }
    //! Whether the element's PMI table still waits to be read.
    bool             HasPMIProviders() const;

    int  CurrentModelView() const { return myCurrentModelView; }
    void SetCurrentModelView (int theRow) { myCurrentModelView = theRow; }

private:
    TornavellGui_TreeViewModelObjectItem* myItem;
    StateOfComputing                      myState;
    int                                   myCurrentModelView;
    QMetaObject::Connection               myLabelConnection;
};

} // namespace velto

#endif
