#ifndef _TornavellGui_TreeViewSubshapeItem_HeaderFile
#define _TornavellGui_TreeViewSubshapeItem_HeaderFile

#include <TornavellGui_TreeViewPropertyProvidedItem.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Shape.hxx>

#include <TopLoc_Location.hxx>

namespace velto {

class TornavellGui_TreeViewPartItem;
class TornavellGui_TreeViewShapeItem;

//! A piece of a body's topology (face, wire, edge, vertex, shell, solid or
//! body) of a B-rep representation: its name, property table and appearance
//! live in the representation, so edits reach the model. Its validation
//! properties are computed at once on the caller's thread.
class VELTO_EXPORT TornavellGui_TreeViewSubshapeItem : public TornavellGui_TreeViewPropertyProvidedItem
{
    Q_OBJECT

public:
    class VELTO_EXPORT Data : public TornavellGui_TreeViewPropertyProvidedItem::Data
    {
    public:
        explicit Data (const RepMode& theRepMode);
        ~Data() override;

        TornavellLib_Helper::ValidationProperties myProperties;
    };

    //! The box and the properties are the shape's under the location.
    TornavellGui_TreeViewSubshapeItem (const ModelData_Shape& theShape, const TopLoc_Location& theLocation,
                                       const ModelData_BRepRepresentation& theRep);
    ~TornavellGui_TreeViewSubshapeItem() override;

    //! 888844
    static int GetTypeId();
    int        TypeId() const override;

    const ModelData_Shape&              Shape() const { return myShape; }
    const ModelData_BRepRepresentation& Representation() const { return myRep; }

    //! The state of the part it belongs to; unchecked without one.
    ItemStates state() const override;
    QString    Label() const override;
    void       SetLabel (const QString& theText) override;
    //! As SetLabel; true when the representation now holds exactly the text.
    bool       Rename (const QString& theText);
    QString    IconPath() const override;
    QString    TypeName() const override;

    ModelData_PropertyTable CustomProperties() const override;
    void                    FlushCustomPropertiesProviders() const override;
    ModelData_Appearance    Appearance() override;
    bool                    SetAppearance (const ModelData_Appearance& theAppearance, bool theIsOwnCopy) override;
    void                    ClearAppearance() override;
    ModelPrs_View3dObject   VisualBndBox (const RepMode& theRepMode) override;
    PropertiesResult        GetProperties (const RepMode& theRepMode) override;

    //! Only the B-rep's box is kept; no change is announced.
    void SetBndBox (const ModelData_Box& theBox, const RepMode& theRepMode);

    TornavellGui_TreeViewPartItem*  PartParent() const;
    TornavellGui_TreeViewPartItem*  FindOwnerPartItem() const { return PartParent(); }
    //! The body (or other shape item) the piece belongs to.
    TornavellGui_TreeViewShapeItem* BodyParent() const;

private:
    Data* RecordData() const;

private:
    ModelData_BRepRepresentation myRep;
    ModelData_Shape              myShape;
    TopLoc_Location              myLocation;
};

} // namespace velto

#endif
