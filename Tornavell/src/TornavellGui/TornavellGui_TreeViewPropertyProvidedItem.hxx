#ifndef _TornavellGui_TreeViewPropertyProvidedItem_HeaderFile
#define _TornavellGui_TreeViewPropertyProvidedItem_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Box.hxx>
#include <ModelPrs_View3dObject.hxx>
#include <TornavellLib_Helper.hxx>
#include <UZBase_TreeViewModelItem.hxx>

#include <oneapi/tbb/spin_mutex.h>

#include <QMetaType>

#include <memory>
#include <utility>
#include <vector>

namespace velto {

class ModelData_Appearance;
class ModelData_BRepRepresentation;
class ModelData_Color;
class ModelData_Shape;
class ModelData_PropertyTable;
class ModelData_RepresentationSelector;

//! The base of every structure-tree node: per-representation records with
//! the node's box, a subtree box that follows children's changes, summed
//! validation properties of the visible shapes below, appearance and custom
//! properties for subclasses, and the outline shown around a selected node.
//! Items live on the main thread; tasks read and write the records, hence
//! the lock.
class VELTO_EXPORT TornavellGui_TreeViewPropertyProvidedItem : public UZBase_TreeViewModelItem
{
    Q_OBJECT

public:
    typedef std::shared_ptr<ModelData_RepresentationSelector> RepMode;
    typedef std::pair<TornavellLib_Helper::ValidationProperties, bool> PropertiesResult;

private:
    class ChildBoxes;

public:
    //! One representation's record; subclasses derive their own.
    class VELTO_EXPORT Data
    {
    public:
        explicit Data (const RepMode& theRepMode);
        virtual ~Data();

        RepMode               myRepMode;
        ModelData_Box         myBndBox;
        ModelPrs_View3dObject myVisualBndBox;
        //! What a wide node last read of each child's box; null while unknown.
        std::unique_ptr<ChildBoxes> myChildBoxes;
    };

    explicit TornavellGui_TreeViewPropertyProvidedItem (QObject* theParent = nullptr);
    ~TornavellGui_TreeViewPropertyProvidedItem() override;

    //! 888899
    static int GetTypeId();
    int        TypeId() const override;

    void AddChild (UZBase_TreeViewModelItem* theChild) override;
    void AddChildren (const ListOfTreeViewModelItems& theChildren) override;
    void RemoveChild (UZBase_TreeViewModelItem* theChild) override;
    void RemoveChildren() override;
    void setState (ItemStates theState, bool theToNotify) override;

    virtual QString                 TypeName() const;
    virtual ModelData_Box           BndBox (const RepMode& theRepMode) const;
    virtual ModelData_PropertyTable CustomProperties() const;
    virtual void                    FlushCustomPropertiesProviders() const;
    virtual ModelData_Appearance    Appearance();
    virtual bool                    SetAppearance (const ModelData_Appearance& theAppearance, bool theIsOwnCopy);
    virtual void                    ClearAppearance();
    virtual void                    ClearChildrenAppearance();
    //! The colour the view draws the item in, as a person reads it off the
    //! screen: the one colour that everything drawn for it shows, else its
    //! own; false when neither is.
    virtual bool                    ShownColor (ModelData_Color& theColor);
    virtual ModelPrs_View3dObject   VisualBndBox (const RepMode& theRepMode);
    //! The sum over the visible shape items below; false when one of them is
    //! not computed yet. Without any visible shape: -1 everywhere, complete.
    virtual PropertiesResult        GetProperties (const RepMode& theRepMode);
    virtual void                    RemoveRepMode (const RepMode& theRepMode);
    //! Appends without looking for a duplicate.
    virtual void                    AddRepMode (const RepMode& theRepMode);

    //! The outline of a box: null for an infinite or point box, a four-point
    //! polyline for a flat one, else a solid box.
    static ModelPrs_View3dObject VisualBndBox (const ModelData_Box& theBox);

    //! The colour that every look shows, as the screen's eight bits a
    //! channel tell colours apart; false for no looks, a look without a
    //! colour or two that differ.
    static bool CommonColor (const std::vector<ModelData_Appearance>& theLooks, ModelData_Color& theColor);

    //! Both corners within the tolerance of the stored boxes.
    static bool IsSameBox (const ModelData_Box& theA, const ModelData_Box& theB);

    //! True when the stored box of the rep mode changed; the box is the union
    //! of the boxes of the children that are not unchecked.
    bool UpdateBndBox (const RepMode& theRepMode);

    //! Undoes the child connections made by AddChild(ren).
    void DisconnectChildren();

    bool IsOwnAppearance() const { return myIsOwnAppearance; }
    void SetOwnAppearance (bool theIsOwn) { myIsOwnAppearance = theIsOwn; }
    bool WasShownOnce() const { return myWasShownOnce; }

    //! The number of records, for the subclasses and tests.
    size_t NumberOfRepModes() const;

Q_SIGNALS:
    //! A null rep mode stands for every rep mode of the item.
    void bndBoxChanged (std::shared_ptr<velto::ModelData_RepresentationSelector> theRepMode);
    void validationPropertiesChanged (std::shared_ptr<velto::ModelData_RepresentationSelector> theRepMode);

protected:
    void DoSetState (ItemStates theState) override;

    //! Names a shape of a B-rep representation and tells the model and the
    //! views; true when the representation now holds exactly the text.
    bool RenameInRepresentation (const ModelData_BRepRepresentation& theRep, const ModelData_Shape& theShape,
                                 const QString& theText);
    //! Runs the table's pending providers; nothing for a null table.
    static void FlushProviders (const ModelData_PropertyTable& theTable);

    //! The children list changes only through these, so that the boxes read
    //! from the children are dropped with it.
    void DetachChildren();
    void DetachChild (UZBase_TreeViewModelItem* theChild);

    //! Drops what the records know of the children's boxes: the next change
    //! reads every child again.
    void ForgetChildBoxes();
    //! For a box changed without bndBoxChanged: the parent must not go on
    //! from the box it last read of this item.
    void ForgetParentChildBoxes();

    //! The first record whose rep mode is equal (IsEqual, not identity);
    //! the record count when there is none. The caller holds the lock.
    size_t GetDataIndexForRepMode (const RepMode& theRepMode, bool& theFound) const;
    //! As above; a missing record is added through AddRepMode when asked.
    size_t GetDataIndexForRepMode (const RepMode& theRepMode, bool theAddIfMissing, bool& theFound);

    //! Backs off before yielding, as the records are held only briefly.
    typedef tbb::spin_mutex Lock;

    mutable Lock                       myLock;
    std::vector<std::shared_ptr<Data>> myData;

private Q_SLOTS:
    void onChildBndBoxChanged (std::shared_ptr<velto::ModelData_RepresentationSelector> theRepMode);
    void onChildValidationPropertiesChanged (std::shared_ptr<velto::ModelData_RepresentationSelector> theRepMode);

private:
    void ConnectChild (UZBase_TreeViewModelItem* theChild);
    //! UpdateBndBox after a change reported by one child (null: unknown).
    bool RecomputeBndBox (const RepMode& theRepMode, const QObject* theChangedChild);
    void PassChildBndBoxChange (const QObject* theChild, const RepMode& theRepMode);

    bool myIsOwnAppearance;
    bool myWasShownOnce;
};

} // namespace velto

Q_DECLARE_METATYPE (std::shared_ptr<velto::ModelData_RepresentationSelector>)

#endif
