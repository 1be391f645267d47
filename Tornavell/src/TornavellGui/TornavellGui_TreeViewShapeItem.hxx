#ifndef _TornavellGui_TreeViewShapeItem_HeaderFile
#define _TornavellGui_TreeViewShapeItem_HeaderFile

#include <Base_Macro.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewPropertyProvidedItem.hxx>

#include <TopLoc_Location.hxx>

#include <utility>
#include <vector>

namespace velto {

class ModelData_Transformation;
class TornavellGui_ValidationPropertiesCache;

//! A structure-tree leaf below a part: a body or a polygonal set. It holds
//! the interactive object that draws it, the manipulator's move, its box and
//! its validation properties with their computing state. The item is made
//! for one rep mode; its first record serves the object, box and properties.
class VELTO_EXPORT TornavellGui_TreeViewShapeItem : public TornavellGui_TreeViewPropertyProvidedItem
{
    Q_OBJECT

public:
    typedef TornavellGui_TreeViewPartItem::StateOfComputing StateOfComputing;

    class VELTO_EXPORT Data : public TornavellGui_TreeViewPropertyProvidedItem::Data
    {
    public:
        explicit Data (const RepMode& theRepMode);
        ~Data() override;

        StateOfComputing                          myComputingState;
        TornavellLib_Helper::ValidationProperties myProperties;
        ModelPrs_View3dObject                     myObject;
    };

    explicit TornavellGui_TreeViewShapeItem (const RepMode& theRepMode = RepMode(), QObject* theParent = nullptr);
    ~TornavellGui_TreeViewShapeItem() override;

    //! 888833, also for body and poly items.
    static int GetTypeId();
    int        TypeId() const override;

    void AddRepMode (const RepMode& theRepMode) override;
    void setState (ItemStates theState, bool theToNotify) override;

    //! The rep mode of the first record; null without one.
    RepMode FirstRepMode() const;

    //! Stores the object in the first record and makes the item its owner,
    //! so picks in the view find the item. Nothing for a null rep mode.
    void                  SetAISInteractiveObject (const ModelPrs_View3dObject& theObject, const RepMode& theRepMode);
    ModelPrs_View3dObject GetAISInteractiveObject() const;
    //! Drops every record: objects, boxes, properties and states.
    void                  ClearAISInteractiveObject();
    void                  ChangeGhostHideEnabled (bool theIsEnabled);

    //! The first part item up the parent chain; null without one.
    TornavellGui_TreeViewPartItem* PartParent() const;

    //! Appends the looks the view draws the shape in, theInherited being the
    //! look of its part where it is placed: here its own over that one.
    virtual void ShownAppearances (const ModelData_Appearance& theInherited, std::vector<ModelData_Appearance>& theLooks);
    //! The one colour of the looks under its part's, else its own.
    bool         ShownColor (ModelData_Color& theColor) override;

    std::pair<TopLoc_Location, bool> GetChangedLoc() const;
    void                             SetChangedLoc (const TopLoc_Location& theLocation, bool theIsChanged);

    //! Stores the box in the first record unless it is the same within the
    //! corner tolerance; announces a change.
    void SetBndBox (const ModelData_Box& theBox);
    //! The stored box moved as the item's object was moved since it was made,
    //! so parents follow a dragged or exploded shape.
    ModelData_Box BndBox (const RepMode& theRepMode) const override;
    ModelData_Box BndBoxWithoutTrsf (const RepMode& theRepMode) const;
    using TornavellGui_TreeViewPropertyProvidedItem::UpdateBndBox;
    //! The shape's box under the transformation of its part instance.
    virtual void UpdateBndBox (const ModelData_Transformation& theTrsf);

    //! The first record's values; complete once computed or failed.
    PropertiesResult GetProperties (const RepMode& theRepMode) override;

    StateOfComputing GetPropertiesComputingState() const;
    void             SetPropertiesComputingState (StateOfComputing theState);

    void PropertiesShouldBeComputed();
    void PropertiesShouldntBeComputed();
    //! True when it moved a requested item to started.
    bool PropertiesComputationStarted();
    void PropertiesComputationFinished();
    void PropertiesComputationFailed();
    void SetProperties (const TornavellLib_Helper::ValidationProperties& theProperties);
    //! The triangle count is out of date after a re-mesh.
    void PropertiesShouldBeRecomputed();

    //! Computes a requested item once its part's objects exist; the item
    //! lock is not held during the computation.
    void ComputeProperties (TornavellGui_ValidationPropertiesCache& theCache);
    //! The values through the cache (computed there once per item), with the
    //! centroid moved into model coordinates.
    TornavellLib_Helper::ValidationProperties DoComputeProperties (TornavellGui_ValidationPropertiesCache& theCache);

protected:
    //! Computes all the values this kind of shape has into the entry.
    virtual void ComputeInto (TornavellLib_Helper::ValidationProperties& theProperties) const;
    //! Recounts the triangles only; false when this kind cannot.
    virtual bool RecountTriangles (TornavellLib_Helper::ValidationProperties& theProperties) const;

    //! The first record as this class's; null without one. Under the lock.
    Data* FirstData() const;

private:
    TopLoc_Location myChangedLoc;
    bool            myIsChanged;
    bool            myShouldBeRecomputed;
};

} // namespace velto

#endif
