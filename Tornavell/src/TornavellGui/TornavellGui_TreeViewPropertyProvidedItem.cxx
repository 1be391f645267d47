#include <TornavellGui_TreeViewPropertyProvidedItem.hxx>

#include <TornavellGui_Helper.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <ModelData_Appearance.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_PropertyTableImpl.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <ModelData_RepresentationSelector.hxx>

#include <AIS_Shape.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Quantity_Color.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>

#include <cmath>

namespace velto {

namespace {

// Corners closer than this (squared) count as one point.
constexpr double THE_TreeItemSquareTolerance = 1e-14;
constexpr double THE_TreeItemFlatTolerance   = 1e-7;

double TreeItemSquareDistance (const ModelData_Point& theA, const ModelData_Point& theB)
{
    const double aDX = theA.X() - theB.X();
    const double aDY = theA.Y() - theB.Y();
    const double aDZ = theA.Z() - theB.Z();
    return aDX * aDX + aDY * aDY + aDZ * aDZ;
}

bool TreeItemSameBoxes (const ModelData_Box& theA, const ModelData_Box& theB)
{
    return TreeItemSquareDistance (theA.MinCorner(), theB.MinCorner()) <= THE_TreeItemSquareTolerance
        && TreeItemSquareDistance (theA.MaxCorner(), theB.MaxCorner()) <= THE_TreeItemSquareTolerance;
}

TornavellGui_TreeViewPropertyProvidedItem* TreeItemAsProvided (UZBase_TreeViewModelItem* theItem)
{
    return qobject_cast<TornavellGui_TreeViewPropertyProvidedItem*> (theItem);
}

// Shape items give their own sums and are not descended into; every other
// item passes the visit on to all its children whatever their state.
void TreeItemCollectProperties (UZBase_TreeViewModelItem*                                    theItem,
                                const TornavellGui_TreeViewPropertyProvidedItem::RepMode&   theRepMode,
                                TornavellLib_Helper::ValidationProperties&                   theSum,
                                bool&                                                        theIsComplete,
                                bool&                                                        theNoShapeSeen,
                                const TornavellGui_TreeViewPropertyProvidedItem*             theOrigin)
{
    if (theItem->TypeId() == TornavellGui_TreeViewShapeItem::GetTypeId() && theItem != theOrigin) {
        const UZBase_TreeViewModelItem::ItemStates aState = theItem->state();
        if (aState != UZBase_TreeViewModelItem::Checked && aState != UZBase_TreeViewModelItem::Loading) {
            return;
        }
        TornavellGui_TreeViewPropertyProvidedItem* aShape = TreeItemAsProvided (theItem);
        if (!aShape) {
            return;
        }
        theNoShapeSeen = false;
        const TornavellGui_TreeViewPropertyProvidedItem::PropertiesResult aResult = aShape->GetProperties (theRepMode);
        if (aResult.second) {
            theSum += aResult.first;
        }
        theIsComplete = theIsComplete && aResult.second;
        return;
    }
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        TreeItemCollectProperties (aChild, theRepMode, theSum, theIsComplete, theNoShapeSeen, theOrigin);
    }
}

} // namespace

TornavellGui_TreeViewPropertyProvidedItem::Data::~Data() = default;

TornavellGui_TreeViewPropertyProvidedItem::TornavellGui_TreeViewPropertyProvidedItem (QObject* theParent)
    : UZBase_TreeViewModelItem (theParent),
      myIsOwnAppearance (false),
      myWasShownOnce (false)
{
    static const int aRegistered = qRegisterMetaType<RepMode>();
    (void) aRegistered;
}

TornavellGui_TreeViewPropertyProvidedItem::~TornavellGui_TreeViewPropertyProvidedItem()
{
    DisconnectChildren();
}

int TornavellGui_TreeViewPropertyProvidedItem::GetTypeId()
{
    return 888899;
}

int TornavellGui_TreeViewPropertyProvidedItem::TypeId() const
{
    return GetTypeId();
}

void TornavellGui_TreeViewPropertyProvidedItem::ConnectChild (UZBase_TreeViewModelItem* theChild)
{
    TornavellGui_TreeViewPropertyProvidedItem* aChild = TreeItemAsProvided (theChild);
    if (!aChild) {
        return;
    }
    connect (aChild, &TornavellGui_TreeViewPropertyProvidedItem::bndBoxChanged,
             this,   &TornavellGui_TreeViewPropertyProvidedItem::onChildBndBoxChanged);
    connect (aChild, &TornavellGui_TreeViewPropertyProvidedItem::validationPropertiesChanged,
             this,   &TornavellGui_TreeViewPropertyProvidedItem::onChildValidationPropertiesChanged);
}

void TornavellGui_TreeViewPropertyProvidedItem::AddChild (UZBase_TreeViewModelItem* theChild)
{
    UZBase_TreeViewModelItem::AddChild (theChild);
    ConnectChild (theChild);
}

void TornavellGui_TreeViewPropertyProvidedItem::AddChildren (const ListOfTreeViewModelItems& theChildren)
{
    UZBase_TreeViewModelItem::AddChildren (theChildren);
    for (UZBase_TreeViewModelItem* aChild : theChildren) {
        ConnectChild (aChild);
    }
}

void TornavellGui_TreeViewPropertyProvidedItem::DisconnectChildren()
{
    for (UZBase_TreeViewModelItem* aChild : Children()) {
        TornavellGui_TreeViewPropertyProvidedItem* aProvided = TreeItemAsProvided (aChild);
        if (!aProvided) {
            continue;
        }
        disconnect (aProvided, &TornavellGui_TreeViewPropertyProvidedItem::bndBoxChanged,
                    this,      &TornavellGui_TreeViewPropertyProvidedItem::onChildBndBoxChanged);
        disconnect (aProvided, &TornavellGui_TreeViewPropertyProvidedItem::validationPropertiesChanged,
                    this,      &TornavellGui_TreeViewPropertyProvidedItem::onChildValidationPropertiesChanged);
    }
}

void TornavellGui_TreeViewPropertyProvidedItem::RemoveChildren()
{
    DisconnectChildren();
    UZBase_TreeViewModelItem::RemoveChildren();
}

void TornavellGui_TreeViewPropertyProvidedItem::setState (ItemStates theState, bool theToNotify)
{
    UZBase_TreeViewModelItem::setState (theState, theToNotify);
    const ItemStates aState = state();
    if ((theToNotify || isSelected()) && (aState == Checked || aState == Unchecked)) {
        Q_EMIT validationPropertiesChanged (RepMode());
    }
}

void TornavellGui_TreeViewPropertyProvidedItem::DoSetState (ItemStates theState)
{
    const ItemStates anOld = state();
    UZBase_TreeViewModelItem::DoSetState (theState);
    if (anOld == theState) {
        return;
    }
    if (theState == Checked && !myWasShownOnce) {
        myWasShownOnce = true;
    }
    if (theState == Checked || theState == Unchecked) {
        Q_EMIT bndBoxChanged (RepMode());
    }
}

QString TornavellGui_TreeViewPropertyProvidedItem::TypeName() const
{
    return QString();
}

size_t TornavellGui_TreeViewPropertyProvidedItem::GetDataIndexForRepMode (const RepMode& theRepMode, bool& theFound) const
{
    for (size_t anIndex = 0; anIndex < myData.size(); ++anIndex) {
        const RepMode& aStored = myData[anIndex]->myRepMode;
        if (aStored && theRepMode->IsEqual (*aStored)) {
            theFound = true;
            return anIndex;
        }
    }
    theFound = false;
    return myData.size();
}

size_t TornavellGui_TreeViewPropertyProvidedItem::GetDataIndexForRepMode (const RepMode& theRepMode,
                                                                         bool           theAddIfMissing,
                                                                         bool&          theFound)
{
    const size_t anIndex = static_cast<const TornavellGui_TreeViewPropertyProvidedItem*> (this)->GetDataIndexForRepMode (
        theRepMode, theFound);
    if (!theFound && theAddIfMissing) {
        AddRepMode (theRepMode);
        theFound = true;
    }
    return anIndex;
}

void TornavellGui_TreeViewPropertyProvidedItem::AddRepMode (const RepMode& theRepMode)
{
    myData.push_back (std::make_shared<Data> (theRepMode));
}

void TornavellGui_TreeViewPropertyProvidedItem::RemoveRepMode (const RepMode& theRepMode)
{
    if (!theRepMode) {
        return;
    }
    // The record dies outside the lock: a subclass record may hold objects
    // whose release takes time.
    std::shared_ptr<Data> aRemoved;
    {
        Lock::scoped_lock aGuard (myLock);
        bool         aFound  = false;
        const size_t anIndex = GetDataIndexForRepMode (theRepMode, aFound);
        if (aFound) {
            aRemoved = myData[anIndex];
            myData.erase (myData.begin() + static_cast<std::ptrdiff_t> (anIndex));
        }
    }
}

size_t TornavellGui_TreeViewPropertyProvidedItem::NumberOfRepModes() const
{
    Lock::scoped_lock aGuard (myLock);
    return myData.size();
}

ModelData_Box TornavellGui_TreeViewPropertyProvidedItem::BndBox (const RepMode& theRepMode) const
{
    ModelData_Box aBox;
    if (!theRepMode) {
        return aBox;
    }
    Lock::scoped_lock aGuard (myLock);
    bool         aFound  = false;
    const size_t anIndex = GetDataIndexForRepMode (theRepMode, aFound);
    if (aFound && !myData[anIndex]->myBndBox.IsInfinite()) {
        aBox.Add (myData[anIndex]->myBndBox);
    }
    return aBox;
}

bool TornavellGui_TreeViewPropertyProvidedItem::UpdateBndBox (const RepMode& theRepMode)
{
    if (!theRepMode) {
        return false;
    }
    size_t anIndex = 0;
    {
        Lock::scoped_lock aGuard (myLock);
        bool aFound = false;
        anIndex     = GetDataIndexForRepMode (theRepMode, true, aFound);
    }
    // Children are asked without our lock: no item lock is held while taking
    // another's.
    ModelData_Box aNewBox;
    if (state() != Unchecked) {
        for (UZBase_TreeViewModelItem* aChild : Children()) {
            TornavellGui_TreeViewPropertyProvidedItem* aProvided = TreeItemAsProvided (aChild);
            if (!aProvided || aProvided->state() == Unchecked) {
                continue;
            }
            const ModelData_Box aChildBox = aProvided->BndBox (theRepMode);
            if (!aChildBox.IsInfinite()) {
                aNewBox.Add (aChildBox);
            }
        }
    }
    Lock::scoped_lock aGuard (myLock);
    // Another thread may have removed records meanwhile: look again.
    bool aFound = false;
    anIndex     = GetDataIndexForRepMode (theRepMode, true, aFound);
    if (TreeItemSameBoxes (aNewBox, myData[anIndex]->myBndBox)) {
        return false;
    }
    myData[anIndex]->myBndBox = aNewBox;
    return true;
}

void TornavellGui_TreeViewPropertyProvidedItem::onChildBndBoxChanged (RepMode theRepMode)
{
    if (TypeId() == TornavellGui_TreeViewPartItem::GetTypeId() && state() == Loading) {
        return;
    }
    if (theRepMode) {
        if (UpdateBndBox (theRepMode)) {
            Q_EMIT bndBoxChanged (theRepMode);
        }
        return;
    }
    std::vector<RepMode> aRepModes;
    {
        Lock::scoped_lock aGuard (myLock);
        for (const std::shared_ptr<Data>& aData : myData) {
            if (aData->myRepMode) {
                aRepModes.push_back (aData->myRepMode);
            }
        }
    }
    for (const RepMode& aRepMode : aRepModes) {
        onChildBndBoxChanged (aRepMode);
    }
}

void TornavellGui_TreeViewPropertyProvidedItem::onChildValidationPropertiesChanged (RepMode theRepMode)
{
    Q_EMIT validationPropertiesChanged (theRepMode);
}

ModelData_PropertyTable TornavellGui_TreeViewPropertyProvidedItem::CustomProperties() const
{
    return ModelData_PropertyTable();
}

void TornavellGui_TreeViewPropertyProvidedItem::FlushCustomPropertiesProviders() const
{}

void TornavellGui_TreeViewPropertyProvidedItem::FlushProviders (const ModelData_PropertyTable& theTable)
{
    if (!theTable.IsNull()) {
        theTable.Impl()->FlushProviders();
    }
}

bool TornavellGui_TreeViewPropertyProvidedItem::RenameInRepresentation (const ModelData_BRepRepresentation& theRep,
                                                                        const ModelData_Shape&              theShape,
                                                                        const QString&                      theText)
{
    ModelData_BRepRepresentation aRep = theRep;
    if (!aRep.IsNull()) {
        aRep.SetName (theShape, Base_UTF16String (theText.toUtf8().constData()));
    }
    const QString aStored = aRep.IsNull() ? QString() : TornavellGui_Helper::ToQString (aRep.Name (theShape));
    if (UZBase_TreeViewModel* aModel = Model()) {
        aModel->onItemLabelChanged (this);
    }
    Q_EMIT labelChanged();
    return aStored == theText;
}

ModelData_Appearance TornavellGui_TreeViewPropertyProvidedItem::Appearance()
{
    return ModelData_Appearance();
}

bool TornavellGui_TreeViewPropertyProvidedItem::SetAppearance (const ModelData_Appearance&, bool theIsOwnCopy)
{
    myIsOwnAppearance = theIsOwnCopy;
    return false;
}

void TornavellGui_TreeViewPropertyProvidedItem::ClearAppearance()
{
    ClearChildrenAppearance();
}

void TornavellGui_TreeViewPropertyProvidedItem::ClearChildrenAppearance()
{
    for (UZBase_TreeViewModelItem* aChild : Children()) {
        if (TornavellGui_TreeViewPropertyProvidedItem* aProvided = TreeItemAsProvided (aChild)) {
            aProvided->myIsOwnAppearance = false;
            aProvided->ClearAppearance();
        }
    }
}

ModelPrs_View3dObject TornavellGui_TreeViewPropertyProvidedItem::VisualBndBox (const RepMode& theRepMode)
{
    if (!theRepMode) {
        return ModelPrs_View3dObject();
    }
    {
        Lock::scoped_lock aGuard (myLock);
        bool         aFound  = false;
        const size_t anIndex = GetDataIndexForRepMode (theRepMode, aFound);
        if (!aFound) {
            return ModelPrs_View3dObject();
        }
        if (!myData[anIndex]->myVisualBndBox.IsNull()) {
            return myData[anIndex]->myVisualBndBox;
        }
    }
    return VisualBndBox (BndBox (theRepMode));
}

bool TornavellGui_TreeViewPropertyProvidedItem::IsSameBox (const ModelData_Box& theA, const ModelData_Box& theB)
{
    return TreeItemSameBoxes (theA, theB);
}

ModelPrs_View3dObject TornavellGui_TreeViewPropertyProvidedItem::VisualBndBox (const ModelData_Box& theBox)
{
    if (theBox.IsInfinite()
        || TreeItemSquareDistance (theBox.MinCorner(), theBox.MaxCorner()) <= THE_TreeItemSquareTolerance) {
        return ModelPrs_View3dObject();
    }
    const double aX0 = theBox.MinCorner().X(), aY0 = theBox.MinCorner().Y(), aZ0 = theBox.MinCorner().Z();
    const double aX1 = theBox.MaxCorner().X(), aY1 = theBox.MaxCorner().Y(), aZ1 = theBox.MaxCorner().Z();

    // A flat box has no solid: its outline is the open four-corner polyline
    // in its plane.
    TopoDS_Shape aShape;
    if (std::abs (aX1 - aX0) < THE_TreeItemFlatTolerance) {
        aShape = BRepBuilderAPI_MakePolygon (gp_Pnt (aX0, aY0, aZ0), gp_Pnt (aX0, aY0, aZ1),
                                             gp_Pnt (aX0, aY1, aZ1), gp_Pnt (aX0, aY1, aZ0)).Shape();
    } else if (std::abs (aY1 - aY0) < THE_TreeItemFlatTolerance) {
        aShape = BRepBuilderAPI_MakePolygon (gp_Pnt (aX0, aY0, aZ0), gp_Pnt (aX0, aY0, aZ1),
                                             gp_Pnt (aX1, aY0, aZ1), gp_Pnt (aX1, aY0, aZ0)).Shape();
    } else if (std::abs (aZ1 - aZ0) < THE_TreeItemFlatTolerance) {
        aShape = BRepBuilderAPI_MakePolygon (gp_Pnt (aX0, aY0, aZ0), gp_Pnt (aX0, aY1, aZ0),
                                             gp_Pnt (aX1, aY1, aZ0), gp_Pnt (aX1, aY0, aZ0)).Shape();
    } else {
        aShape = BRepPrimAPI_MakeBox (gp_Pnt (aX0, aY0, aZ0), gp_Pnt (aX1, aY1, aZ1)).Shape();
    }
    Handle (AIS_Shape) anObject = new AIS_Shape (aShape);
    anObject->SetColor (Quantity_Color (117. / 255., 1., 69. / 255., Quantity_TOC_RGB));
    return ModelPrs_View3dObject (anObject);
}

TornavellGui_TreeViewPropertyProvidedItem::PropertiesResult
TornavellGui_TreeViewPropertyProvidedItem::GetProperties (const RepMode& theRepMode)
{
    TornavellLib_Helper::ValidationProperties aSum;
    aSum.myNumberOfTriangles = 0;
    aSum.mySurfaceArea       = 0.;
    aSum.myVolume            = 0.;
    bool anIsComplete  = true;
    bool aNoShapeSeen  = true;
    TreeItemCollectProperties (this, theRepMode, aSum, anIsComplete, aNoShapeSeen, this);
    if (aNoShapeSeen) {
        return PropertiesResult (TornavellLib_Helper::ValidationProperties(), true);
    }
    return PropertiesResult (aSum, anIsComplete);
}

} // namespace velto
