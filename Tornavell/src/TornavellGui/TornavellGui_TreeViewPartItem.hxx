#ifndef _TornavellGui_TreeViewPartItem_HeaderFile
#define _TornavellGui_TreeViewPartItem_HeaderFile

#include <TornavellGui_TreeViewModelObjectItem.hxx>

#include <TopLoc_Location.hxx>

#include <cstdint>
#include <utility>
#include <vector>

namespace velto {

//! A structure-tree item standing for a part (or an instance of one). It
//! owns the shape items of every rep mode and shows those of one at a time.
class VELTO_EXPORT TornavellGui_TreeViewPartItem : public TornavellGui_TreeViewModelObjectItem
{
    Q_OBJECT

public:
    //! Progress of work done per representation in the background: building
    //! a part's interactive objects, computing a body's properties.
    enum StateOfComputing : int32_t
    {
        ComputationFailed   = -1,
        NotComputed         = 0,
        ShouldBeComputed    = 1,
        ComputationStarted  = 2,
        ComputationFinished = 3
    };

    class VELTO_EXPORT Data : public TornavellGui_TreeViewPropertyProvidedItem::Data
    {
    public:
        explicit Data (const RepMode& theRepMode);
        ~Data() override;

        StateOfComputing         myAISComputingState;
        ListOfTreeViewModelItems mySavedChildren;
    };

    explicit TornavellGui_TreeViewPartItem (const ModelData_SceneGraphElement& theElement, QObject* theParent = nullptr);
    //! Deletes the saved children of every rep mode.
    ~TornavellGui_TreeViewPartItem() override;

    //! 888877
    static int GetTypeId();
    int        TypeId() const override;

    QString Label() const override;
    QString IconPath() const override;

    //! A shape item is kept under the rep mode of its first record; one
    //! without a rep mode is ignored.
    void AddChild (UZBase_TreeViewModelItem* theChild) override;
    void AddChildren (const ListOfTreeViewModelItems& theChildren) override;
    //! Keeps a shape item under the rep mode of its first record without
    //! showing it; false when it is not kept (not a shape item, or no rep
    //! mode). A display worker keeps the shapes it builds so; they are shown
    //! on the GUI thread (AddChild).
    bool SaveChild (UZBase_TreeViewModelItem* theChild);
    void AddRepMode (const RepMode& theRepMode) override;
    //! Deletes the rep mode's shapes; shown ones leave the part first (the
    //! model's rows of them must be removed before).
    void RemoveRepMode (const RepMode& theRepMode) override;

    bool SetAppearance (const ModelData_Appearance& theAppearance, bool theIsOwnCopy) override;
    void ClearChildrenAppearance() override;
    //! The look of the part where it is placed: the looks of its placements
    //! and its own, combined as the view combines them (assemblies give none).
    ModelData_Appearance PlacementAppearance() const;
    //! The one colour that all its shown shapes are drawn in (a body may take
    //! it from its faces), else its own: a part whose file coloured only its
    //! bodies reads the colour it is drawn in.
    bool ShownColor (ModelData_Color& theColor) override;

    ListOfTreeViewModelItems GetSavedChildren (const RepMode& theRepMode) const;
    ListOfTreeViewModelItems GetSavedChildren (size_t theIndex) const;
    size_t                   NumberOfSavedChildrenSet() const;

    //! -1 for a null rep mode, NotComputed for one never seen.
    StateOfComputing GetAISComputingState (const RepMode& theRepMode) const;
    void             SetAISComputingState (const RepMode& theRepMode, StateOfComputing theState);
    //! The shapes of the rep mode have their objects: parents take the new
    //! box and the shapes may compute their properties.
    void             AISComputationFinished (const RepMode& theRepMode);
    void             ClearAISInteractiveObjects (const RepMode& theRepMode);

    //! Shows the saved children of the rep mode (none for a null one); the
    //! children are neither deleted nor disconnected.
    void ReplaceChildren (const RepMode& theRepMode);
    //! Moves the rep mode's objects to the part's place; false when they
    //! already are there or there are none.
    bool UpdateSavedChildrenTrsf (const RepMode& theRepMode);

    //! Whether the row is unchecked because the view failed to show its
    //! part (its conversion gave nothing), not because the user left it
    //! out: both look alike in the tree, but only the user's choice keeps
    //! the part out of what an export was asked to write. The view sets it
    //! as it unchecks the row; the user's own change of the row, or of a
    //! row above it, takes it away.
    bool IsLeftOutByView() const { return myIsLeftOutByView; }
    void SetLeftOutByView (bool theIsLeftOut) { myIsLeftOutByView = theIsLeftOut; }

    std::pair<TopLoc_Location, bool> GetChangedLoc() const { return std::make_pair (myChangedLoc, myIsChanged); }
    void SetChangedLoc (const TopLoc_Location& theLocation, bool theIsChanged)
    {
        myChangedLoc = theLocation;
        myIsChanged  = theIsChanged;
    }

private:
    Data* PartData (size_t theIndex) const { return static_cast<Data*> (myData[theIndex].get()); }
    //! Copies of every record's saved children, in record order.
    std::vector<ListOfTreeViewModelItems> AllSavedChildren() const;

private:
    TopLoc_Location myChangedLoc;
    bool            myIsChanged;
    bool            myIsLeftOutByView = false;
};

} // namespace velto

#endif
