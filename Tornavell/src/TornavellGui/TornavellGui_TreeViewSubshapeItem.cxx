/*
 * Shows a single shape of a B-rep representation as a tree node, reading its name, look and custom
 * properties from the representation on each request instead of keeping copies. The constructor
 * makes the node's record and measures its box under the given location; the outline and the
 * validation properties are filled into that record when first asked for. The check state is not
 * stored but taken from the part above. Edits to the name or look go back into the representation
 * under the same shape.
 */
#include <TornavellGui_TreeViewSubshapeItem.hxx>

#include <TornavellGui_Helper.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <Base_UTF16String.hxx>
#include <ModelAlgo_BoundingBox.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_PropertyTableImpl.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_Transformation.hxx>
#include <UZBase_TreeViewModel.hxx>

namespace velto {

TornavellGui_TreeViewSubshapeItem::Data::Data (const RepMode& theRepMode)
    : TornavellGui_TreeViewPropertyProvidedItem::Data (theRepMode)
{}

TornavellGui_TreeViewSubshapeItem::Data::~Data() = default;

TornavellGui_TreeViewSubshapeItem::TornavellGui_TreeViewSubshapeItem (const ModelData_Shape&              theShape,
                                                                      const TopLoc_Location&              theLocation,
                                                                      const ModelData_BRepRepresentation& theRep)
    : myRep (theRep),
      myShape (theShape),
      myLocation (theLocation)
{
    // The record has to exist before SetBndBox is called below, since that writes into it and does
    // nothing without one. Its selector is then handed back to SetBndBox, which ignores selectors
    // that are not B-rep ones.
    myData.push_back (std::make_shared<Data> (std::make_shared<ModelData_RepresentationMaskSelector> (1)));
    ModelData_Box aBox;
    // A null shape keeps this cleared box. Otherwise the location enters the computation itself,
    // so the stored box is already placed and readers need not move it.
    aBox.Clear();
    if (!theShape.IsNull()) {
        ModelAlgo_BoundingBox::ComputeExact (theShape, ModelData_Transformation (theLocation.Transformation()), aBox);
    }
    SetBndBox (aBox, myData.front()->myRepMode);
    setSearchable (false);
}

TornavellGui_TreeViewSubshapeItem::~TornavellGui_TreeViewSubshapeItem() = default;

int TornavellGui_TreeViewSubshapeItem::GetTypeId()
{
    return 888844;
}

int TornavellGui_TreeViewSubshapeItem::TypeId() const
{
    return GetTypeId();
}

// The cast is unchecked and relies on the constructor having pushed this class's Data. No lock is
// taken here, because SetBndBox calls this while holding it.
TornavellGui_TreeViewSubshapeItem::Data* TornavellGui_TreeViewSubshapeItem::RecordData() const
{
    return myData.empty() ? nullptr : static_cast<Data*> (myData.front().get());
}

TornavellGui_TreeViewPartItem* TornavellGui_TreeViewSubshapeItem::PartParent() const
{
    for (UZBase_TreeViewModelItem* anItem = Parent(); anItem; anItem = anItem->Parent()) {
        if (anItem->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId()) {
            return static_cast<TornavellGui_TreeViewPartItem*> (anItem);
        }
    }
    return nullptr;
}

TornavellGui_TreeViewShapeItem* TornavellGui_TreeViewSubshapeItem::BodyParent() const
{
    for (UZBase_TreeViewModelItem* anItem = Parent(); anItem; anItem = anItem->Parent()) {
        // This id is shared by body and polygonal items, so the nearest of either kind is
        // returned, however many subshape levels lie between.
        if (anItem->TypeId() == TornavellGui_TreeViewShapeItem::GetTypeId()) {
            return static_cast<TornavellGui_TreeViewShapeItem*> (anItem);
        }
    }
    return nullptr;
}

// Follows the part directly: the state of a body or another subshape in between is not considered,
// and a node outside any part counts as unchecked.
UZBase_TreeViewModelItem::ItemStates TornavellGui_TreeViewSubshapeItem::state() const
{
    const TornavellGui_TreeViewPartItem* aPart = PartParent();
    return aPart ? aPart->state() : Unchecked;
}

QString TornavellGui_TreeViewSubshapeItem::TypeName() const
{
    switch (myShape.Type()) {
        case ModelData_ST_Body:
            switch (ModelData_Body::Cast (myShape).BodyType()) {
                // Translated through the base class, as Qt looks texts up by class name; calling
                // this class's own tr would look in another context and miss translations filed
                // under the base.
                case ModelData_BT_Acorn: return TornavellGui_TreeViewPropertyProvidedItem::tr ("Acorn Body");
                case ModelData_BT_Wireframe: return TornavellGui_TreeViewPropertyProvidedItem::tr ("Wireframe Body");
                case ModelData_BT_Sheet: return TornavellGui_TreeViewPropertyProvidedItem::tr ("Sheet Body");
                case ModelData_BT_Solid: return TornavellGui_TreeViewPropertyProvidedItem::tr ("Solid Body");
                default: return QString();
            }
        case ModelData_ST_Solid: return TornavellGui_TreeViewPropertyProvidedItem::tr ("Solid");
        case ModelData_ST_Shell: return TornavellGui_TreeViewPropertyProvidedItem::tr ("Shell");
        case ModelData_ST_Face: return TornavellGui_TreeViewPropertyProvidedItem::tr ("Face");
        case ModelData_ST_Wire: return TornavellGui_TreeViewPropertyProvidedItem::tr ("Wire");
        case ModelData_ST_Edge: return TornavellGui_TreeViewPropertyProvidedItem::tr ("Edge");
        case ModelData_ST_Vertex: return TornavellGui_TreeViewPropertyProvidedItem::tr ("Vertex");
        default: return QString();
    }
}

// Several types share a picture: an acorn body uses "vertex", a sheet body "shell" and a wire
// "edge", so a sheet body's path ends in STRUCTUREPANEL-shell.
QString TornavellGui_TreeViewSubshapeItem::IconPath() const
{
    const QString aTemplate = QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-%1");
    const char*   aName     = nullptr;
    switch (myShape.Type()) {
        case ModelData_ST_Body:
            switch (ModelData_Body::Cast (myShape).BodyType()) {
                case ModelData_BT_Acorn: aName = "vertex"; break;
                case ModelData_BT_Wireframe: aName = "wireframe"; break;
                case ModelData_BT_Sheet: aName = "shell"; break;
                case ModelData_BT_Solid: aName = "solid"; break;
                default: break;
            }
            break;
        case ModelData_ST_Solid: aName = "solid"; break;
        case ModelData_ST_Shell: aName = "shell"; break;
        case ModelData_ST_Face: aName = "face"; break;
        case ModelData_ST_Wire:
        case ModelData_ST_Edge: aName = "edge"; break;
        case ModelData_ST_Vertex: aName = "vertex"; break;
        default: break;
    }
    return aName ? aTemplate.arg (QLatin1String (aName)) : aTemplate;
}

QString TornavellGui_TreeViewSubshapeItem::Label() const
{
    // A name in the representation wins; the type name with its number is only a fallback and is
    // not written back.
    const QString aName = myRep.IsNull() ? QString() : TornavellGui_Helper::ToQString (myRep.Name (myShape));
    if (!aName.isEmpty()) {
        return aName;
    }
    QString             aLabel = TypeName();
    const ModelData_ShapeType aType = myShape.Type();
    UZBase_TreeViewModelItem* aParent = Parent();
    // The range test depends on the enumerators from face to vertex being contiguous. An only
    // child gets no number, so a single face reads "Face", while the third of five children reads
    // "Face3".
    if (aType >= ModelData_ST_Face && aType <= ModelData_ST_Vertex && aParent && aParent->NumberOfChildren() != 1) {
        // The position counts children of every type. The const_cast only matches the list's
        // element type, as the pointer is merely compared; a node missing from the list gives -1
        // and stays unnumbered.
        const int aPosition = aParent->Children().indexOf (const_cast<TornavellGui_TreeViewSubshapeItem*> (this));
        if (aPosition >= 0) {
            aLabel += QString::number (aPosition + 1);
        }
    }
    return aLabel;
}

// Drops the result; a caller that must know whether the representation took the name uses Rename.
void TornavellGui_TreeViewSubshapeItem::SetLabel (const QString& theText)
{
    Rename (theText);
}

bool TornavellGui_TreeViewSubshapeItem::Rename (const QString& theText)
{
    return RenameInRepresentation (myRep, myShape, theText);
}

ModelData_PropertyTable TornavellGui_TreeViewSubshapeItem::CustomProperties() const
{
    return myRep.IsNull() ? ModelData_PropertyTable() : myRep.PropertyTable (myShape);
}

void TornavellGui_TreeViewSubshapeItem::FlushCustomPropertiesProviders() const
{
    // Without a representation the table is null, which FlushProviders accepts.
    FlushProviders (CustomProperties());
}

ModelData_Appearance TornavellGui_TreeViewSubshapeItem::Appearance()
{
    if (myRep.IsNull()) {
        return ModelData_Appearance();
    }
    ModelData_Appearance anAppearance = myRep.Appearance (myShape);
    if (myShape.Type() == ModelData_ST_Body && ModelData_Body::Cast (myShape).BodyType() == ModelData_BT_Solid) {
        // A solid body shows the colour its solids carry.
        for (ModelData_Shape::Iterator anIt (myShape); anIt.HasNext();) {
            const ModelData_Appearance aChild = myRep.Appearance (anIt.Next());
            if (!aChild.IsNull()) {
                anAppearance = aChild;
            }
        }
    }
    return anAppearance;
}

bool TornavellGui_TreeViewSubshapeItem::SetAppearance (const ModelData_Appearance& theAppearance, bool theIsOwnCopy)
{
    SetOwnAppearance (theIsOwnCopy);
    if (!myRep.IsNull()) {
        myRep.SetAppearance (myShape, theAppearance);
    }
    // Emitted after the representation is updated, so a listener that asks for Appearance() reads
    // the new look.
    Q_EMIT appearanceChanged();
    // Compares the implementation objects and not the colours: a different object with equal
    // values gives false.
    return (myRep.IsNull() ? ModelData_Appearance() : myRep.Appearance (myShape)).Impl() == theAppearance.Impl();
}

void TornavellGui_TreeViewSubshapeItem::ClearAppearance()
{
    TornavellGui_TreeViewPropertyProvidedItem::ClearAppearance();
    if (!myRep.IsNull()) {
        // Removal is called on the implementation class, hence the cast. Only this node's shape is
        // passed, while Appearance() of a solid body also reads what its solids carry.
        static_cast<internal::ModelData_BRepRepresentationImpl*> (myRep.Impl())->RemoveAppearance (myShape);
    }
}

void TornavellGui_TreeViewSubshapeItem::SetBndBox (const ModelData_Box& theBox, const RepMode& theRepMode)
{
    if (!TornavellGui_Helper::IsBRepSelector (theRepMode)) {
        return;
    }
    {
        Lock::scoped_lock aGuard (myLock);
        Data*             aData = RecordData();
        // A box equal within the tolerance ends the call here, so the parent is not made to read
        // its children again for nothing.
        if (!aData || IsSameBox (theBox, aData->myBndBox)) {
            return;
        }
        aData->myBndBox = theBox;
    }
    // Set without bndBoxChanged: the parent must read this box again.
    ForgetParentChildBoxes();
}

ModelPrs_View3dObject TornavellGui_TreeViewSubshapeItem::VisualBndBox (const RepMode& theRepMode)
{
    if (!TornavellGui_Helper::IsBRepSelector (theRepMode)) {
        return ModelPrs_View3dObject();
    }
    Data* aData = RecordData();
    if (!aData) {
        return ModelPrs_View3dObject();
    }
    // Built at the first request and kept in the record, so a node that is never outlined costs no
    // presentation object.
    if (aData->myVisualBndBox.IsNull()) {
        aData->myVisualBndBox = TornavellGui_Helper::RecalculateVisualBndBox (aData->myBndBox);
    }
    return aData->myVisualBndBox;
}

// The rep mode is ignored, as there is one record. The result is always marked complete because
// missing values are computed right here, in the caller's thread; the first call on a large shape
// can therefore take time.
TornavellGui_TreeViewPropertyProvidedItem::PropertiesResult TornavellGui_TreeViewSubshapeItem::GetProperties (const RepMode&)
{
    Data* aData = RecordData();
    if (!aData) {
        return PropertiesResult (TornavellLib_Helper::ValidationProperties(), true);
    }
    const TornavellLib_Helper::ValidationProperties& aStored = aData->myProperties;
    // Absent means negative, so a computed zero, such as an edge's volume stored as 0, counts as a
    // value. All four must be absent to compute; if that yields nothing, the next call tries
    // again.
    const bool isEmpty = aStored.myNumberOfTriangles < 0 && aStored.mySurfaceArea < 0. && aStored.myVolume < 0.
                      && !aStored.myHasCentroid;
    if (isEmpty && !myShape.IsNull()) {
        aData->myProperties = TornavellLib_Helper::ComputeValidationProperties (myShape);
        // Placed once, straight after computing: the stored values already include the location,
        // and placing them on each call would move the centroid further every time.
        aData->myProperties.Place (myLocation.Transformation());
    }
    return PropertiesResult (aData->myProperties, true);
}

} // namespace velto
