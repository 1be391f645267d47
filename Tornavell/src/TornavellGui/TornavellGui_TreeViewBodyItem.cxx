/*
 * Connects a tree item for one body to the representation that stores the body's data. Queries go
 * to the representation on each call, so nothing read from it is cached in this class, and a null
 * representation gives empty values. Appearance changes first pass through the shape-level state,
 * then reach the representation. Geometry results, such as the box and the validation properties,
 * are computed from the body alone.
 */
#include <TornavellGui_TreeViewBodyItem.hxx>

#include <TornavellGui_Helper.hxx>

#include <Base_UTF16String.hxx>
#include <ModelAlgo_BoundingBox.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_PropertyTableImpl.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelPrs_BRepRepresentationHelper.hxx>
#include <UZBase_TreeViewModel.hxx>

#include <TopExp_Explorer.hxx>

namespace velto {

namespace {

const char* BodyItemIconName (ModelData_BodyType theType)
{
    switch (theType) {
        case ModelData_BT_Acorn: return "vertex";
        case ModelData_BT_Wireframe: return "wireframe";
        case ModelData_BT_Sheet: return "shell";
        case ModelData_BT_Solid: return "solid";
        default: break;
    }
    return nullptr;
}

// Depth first in iterator order, as the representation keeps one record per
// sub-shape whatever its depth.
void BodyItemRemoveSubshapeAppearances (internal::ModelData_BRepRepresentationImpl& theRep, const ModelData_Shape& theShape)
{
    // Only sub-shapes lose their record; the shape passed in keeps its own, which ClearAppearance
    // removes for the body. A sub-shape shared by several parents is reached once through each of
    // them, so removal has to tolerate a record that is already gone.
    for (ModelData_Shape::Iterator anIt (theShape); anIt.HasNext();) {
        const ModelData_Shape aSub = anIt.Next();
        theRep.RemoveAppearance (aSub);
        BodyItemRemoveSubshapeAppearances (theRep, aSub);
    }
}

} // namespace

TornavellGui_TreeViewBodyItem::TornavellGui_TreeViewBodyItem (const ModelData_Body&               theBody,
                                                              const ModelData_BRepRepresentation& theRep)
    : TornavellGui_TreeViewShapeItem (std::make_shared<ModelData_RepresentationMaskSelector> (1)),
      myRep (theRep),
      myBody (theBody)
{}

TornavellGui_TreeViewBodyItem::~TornavellGui_TreeViewBodyItem() = default;

QString TornavellGui_TreeViewBodyItem::TypeName() const
{
    switch (myBody.BodyType()) {
        case ModelData_BT_Acorn: return TornavellGui_TreeViewPropertyProvidedItem::tr ("Acorn Body");
        case ModelData_BT_Wireframe: return TornavellGui_TreeViewPropertyProvidedItem::tr ("Wireframe Body");
        case ModelData_BT_Sheet: return TornavellGui_TreeViewPropertyProvidedItem::tr ("Sheet Body");
        case ModelData_BT_Solid: return TornavellGui_TreeViewPropertyProvidedItem::tr ("Solid Body");
        default: break;
    }
    // A body type outside the four cases has an empty type name, and Label then has no fallback
    // text to show.
    return QString();
}

QString TornavellGui_TreeViewBodyItem::IconPath() const
{
    const QString aTemplate = QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-%1");
    const char*   aName     = BodyItemIconName (myBody.BodyType());
    return aName ? aTemplate.arg (QLatin1String (aName)) : aTemplate;
}

QString TornavellGui_TreeViewBodyItem::Label() const
{
    const QString aName = myRep.IsNull() ? QString() : TornavellGui_Helper::ToQString (myRep.Name (myBody));
    // An unnamed solid is labelled "Solid Body". The fallback is computed on each call and never
    // written to the representation.
    return aName.isEmpty() ? TypeName() : aName;
}

void TornavellGui_TreeViewBodyItem::SetLabel (const QString& theText)
{
    // The outcome is dropped here; a caller that must know whether the text was stored uses
    // Rename.
    Rename (theText);
}

bool TornavellGui_TreeViewBodyItem::Rename (const QString& theText)
{
    // The representation is passed on without a null check, so that case is left to the base class
    // helper.
    return RenameInRepresentation (myRep, myBody, theText);
}

ModelData_PropertyTable TornavellGui_TreeViewBodyItem::CustomProperties() const
{
    return myRep.IsNull() ? ModelData_PropertyTable() : myRep.PropertyTable (myBody);
}

void TornavellGui_TreeViewBodyItem::FlushCustomPropertiesProviders() const
{
    FlushProviders (CustomProperties());
}

ModelData_Appearance TornavellGui_TreeViewBodyItem::Appearance()
{
    return myRep.IsNull() ? ModelData_Appearance() : myRep.Appearance (myBody);
}

bool TornavellGui_TreeViewBodyItem::SetAppearance (const ModelData_Appearance& theAppearance, bool theIsOwnCopy)
{
    SetOwnAppearance (theIsOwnCopy);
    if (!myRep.IsNull()) {
        myRep.SetAppearance (myBody, theAppearance);
    }
    Q_EMIT appearanceChanged();
    // Compares the underlying objects, not their values: an equal appearance held in another
    // object counts as not set. With a null representation the result is true only for a null
    // appearance.
    return Appearance().Impl() == theAppearance.Impl();
}

void TornavellGui_TreeViewBodyItem::ClearAppearance()
{
    TornavellGui_TreeViewShapeItem::ClearAppearance();
    if (!myRep.IsNull()) {
        // The removal is offered by the implementation class, hence the cast. The null check must
        // come first, as there is no implementation object to call otherwise.
        static_cast<internal::ModelData_BRepRepresentationImpl*> (myRep.Impl())->RemoveAppearance (myBody);
    }
}

void TornavellGui_TreeViewBodyItem::ClearChildrenAppearance()
{
    // With child items present, the base class does the clearing through them. A body without
    // child items can still have coloured sub-shapes, so their records are then removed directly
    // in the representation.
    if (!Children().empty()) {
        TornavellGui_TreeViewShapeItem::ClearChildrenAppearance();
        return;
    }
    if (!myRep.IsNull() && !myBody.IsNull()) {
        BodyItemRemoveSubshapeAppearances (*static_cast<internal::ModelData_BRepRepresentationImpl*> (myRep.Impl()),
                                           myBody);
    }
}

void TornavellGui_TreeViewBodyItem::ShownAppearances (const ModelData_Appearance&        theInherited,
                                                      std::vector<ModelData_Appearance>& theLooks)
{
    // Collected apart from theLooks, which may already hold entries from other items; front()
    // below must be this body's look and not one of theirs.
    std::vector<ModelData_Appearance> aBodyLook;
    TornavellGui_TreeViewShapeItem::ShownAppearances (theInherited, aBodyLook);
    if (myRep.IsNull() || myBody.IsNull()) {
        theLooks.insert (theLooks.end(), aBodyLook.begin(), aBodyLook.end());
        return;
    }
    // The sorting the view draws by, one group of sub-shapes per look; an
    // edge's own colour is not what a person takes for the body's.
    internal::ModelPrs_BRepRepresentationHelper::AppearanceMap aGroups;
    // The first look is the one handed down to sub-shapes that have none of their own. Taking
    // front() relies on the base class call above having appended at least one entry.
    internal::ModelPrs_BRepRepresentationHelper::Sort (myRep, myBody, aBodyLook.front(), aGroups, true);
    std::vector<ModelData_Appearance> aFaced, anOthers;
    for (const auto& aGroup : aGroups) {
        // A single face is enough to count the whole group as faced, so the explorer is only asked
        // for its first hit.
        const bool hasFace = TopExp_Explorer (aGroup.second, TopAbs_FACE).More();
        (hasFace ? aFaced : anOthers).push_back (aGroup.first);
    }
    // With a red group holding faces and a black group holding only edges, just red is reported. A
    // wireframe has no faced group, so its edge looks are reported instead.
    const std::vector<ModelData_Appearance>& aShown = aFaced.empty() ? anOthers : aFaced;
    theLooks.insert (theLooks.end(), aShown.begin(), aShown.end());
}

void TornavellGui_TreeViewBodyItem::UpdateBndBox (const ModelData_Transformation& theTrsf)
{
    ModelData_Box aBox;
    // A null body skips the computation, and the cleared box is stored in place of the previous
    // one.
    aBox.Clear();
    if (!myBody.IsNull()) {
        // The size the user reads: a mesh's deflection or a tolerance would
        // widen the box on every side.
        ModelAlgo_BoundingBox::ComputeExact (myBody, theTrsf, aBox);
    }
    SetBndBox (aBox);
}

void TornavellGui_TreeViewBodyItem::ComputeInto (TornavellLib_Helper::ValidationProperties& theProperties) const
{
    theProperties = TornavellLib_Helper::ComputeValidationProperties (myBody);
}

bool TornavellGui_TreeViewBodyItem::RecountTriangles (TornavellLib_Helper::ValidationProperties& theProperties) const
{
    // Only the triangle count is overwritten; the other properties keep the values the caller
    // passed in.
    theProperties.myNumberOfTriangles = TornavellLib_Helper::GetNumOfTriangles (myBody);
    return true;
}

} // namespace velto
