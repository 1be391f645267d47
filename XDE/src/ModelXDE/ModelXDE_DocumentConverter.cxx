/*
 * Turns document labels into model elements. Each Map overload has the builder make a target for a
 * label, then puts what the label carries, such as name, layers, colour, placement or shape, on
 * the target's element. The layers are made first, in the constructor, so that Map can add
 * elements to them. Map does not place an element in the structure: the visit calls hand the
 * target to the same builder, and as the leave calls pass no target on, they must pair with the
 * enter calls in nesting order. Converted labels are not remembered here, so the caller must say
 * whether a target is new.
 */
#include <ModelXDE_DocumentConverter.hxx>

#include <Algo_Transform.hxx>
#include <Base_OCCHelper.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_Transformation.hxx>

#include <NCollection_IncAllocator.hxx>
#include <Quantity_Color.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_Location.hxx>
#include <XCAFDoc_ShapeTool.hxx>

namespace velto {
namespace internal {

// The document handle must not be null, as its main label is read at once. The nodes of the layer
// map come from an incremental allocator, which gives its memory back as a whole and not node by
// node. ConvertLayers needs the layer tool, the builder and the map, so it runs in the body, after
// the members are set.
ModelXDE_DocumentConverter::ModelXDE_DocumentConverter (const opencascade::handle<TDocStd_Document>& theDocument,
                                                        const ModelData_Model&                       theModel)
: myDocument (theDocument),
  myColorTool (XCAFDoc_DocumentTool::ColorTool (theDocument->Main())),
  myLayerTool (XCAFDoc_DocumentTool::LayerTool (theDocument->Main())),
  myBuilder (theModel),
  myLayers (0, BaseXDE_LabelHash(), BaseXDE_LabelEqual(),
            NCollection_StdAllocator<std::pair<const TDF_Label, ModelData_Layer> > (new NCollection_IncAllocator (24600)))
{
    ConvertLayers();
}

// Search counts from 1, so a result of 1 means that the text starts with the prefix: "=>[0:1:1:2]"
// gives an empty name, while "Nut =>[0:1:1:2]" is kept whole.
Base_UTF16String ModelXDE_DocumentConverter::Name (const TDF_Label& theLabel)
{
    opencascade::handle<TDataStd_Name> aName;
    if (!theLabel.FindAttribute (TDataStd_Name::GetID(), aName)) {
        return Base_UTF16String();
    }
    const TCollection_ExtendedString& aText = aName->Get();
    if (aText.IsEmpty() || Base_OCCHelper::IsSpace (aText) || aText.Search ("=>[0:1:1:") == 1) {
        return Base_UTF16String();
    }
    return Base_UTF16String (aText);
}

// Run once by the constructor. A second call would add new layers to the model, while emplace
// would keep the first ones in the map, so elements would go on joining the first ones.
void ModelXDE_DocumentConverter::ConvertLayers()
{
    TDF_LabelSequence aLabels;
    myLayerTool->GetLayerLabels (aLabels);
    ModelData_Model aModel = myBuilder.Model();
    for (TDF_LabelSequence::Iterator anIt (aLabels); anIt.More(); anIt.Next()) {
        ModelData_Layer aLayer ((ModelData_BaseObject::initialized()));
        opencascade::handle<TDataStd_Name> aName;
        if (anIt.Value().FindAttribute (TDataStd_Name::GetID(), aName)) {
            // Layer names are taken as they are, without the filter of Name().
            aLayer.SetName (Base_UTF16String (aName->Get()));
        }
        if (!myLayerTool->IsVisible (anIt.Value())) {
            aLayer.IsVisible() = false;
        }
        // The layer is still empty here. ConvertLayer later adds elements through the map's copy,
        // so this depends on copies of a layer sharing their content with the one in the model.
        myLayers.emplace (anIt.Value(), aLayer);
        aModel.AddLayer (aLayer);
    }
}

// A label may be on several layers, and the element then joins each one found in the map. A label
// without layers leaves the element in none.
void ModelXDE_DocumentConverter::ConvertLayer (const TDF_Label& theLabel, const TargetHandle& theTarget)
{
    TDF_LabelSequence aLayers;
    myLayerTool->GetLayers (theLabel, aLayers);
    for (TDF_LabelSequence::Iterator anIt (aLayers); anIt.More(); anIt.Next()) {
        const auto aFound = myLayers.find (anIt.Value());
        if (aFound != myLayers.end()) {
            aFound->second.Add (theTarget->Element());
        }
    }
}

ModelData_Appearance ModelXDE_DocumentConverter::Appearance (const TDF_Label& theLabel) const
{
    Quantity_Color aColor;
    // The first colour found wins, in the order generic, surface, curve: a label with a red
    // surface colour and a blue curve colour gives red. The order must stay the same as in
    // LabelColor of the tests.
    for (XCAFDoc_ColorType aType : { XCAFDoc_ColorGen, XCAFDoc_ColorSurf, XCAFDoc_ColorCurv }) {
        if (myColorTool->GetColor (theLabel, aType, aColor)) {
            // Inserting into the model's repository, and not making a separate appearance, is what
            // lets elements of one colour share it. The alpha is fixed at 1, so the result is
            // opaque.
            return myBuilder.AppearanceRepository().Insert (ModelData_Color (static_cast<float> (aColor.Red()),
                                                                             static_cast<float> (aColor.Green()),
                                                                             static_cast<float> (aColor.Blue()), 1.f));
        }
    }
    return ModelData_Appearance();
}

void ModelXDE_DocumentConverter::ConvertColor (const TDF_Label& theLabel, const TargetHandle& theTarget) const
{
    const ModelData_Appearance anAppearance = Appearance (theLabel);
    // Without a colour the element's appearance is left untouched rather than set to null.
    if (!anAppearance.IsNull()) {
        ModelData_SceneGraphElement anElement = theTarget->Element();
        anElement.SetAppearance (anAppearance);
    }
}

// Colours of an assembly label are not carried over; the document description in the tests leaves
// them out in the same way.
ModelXDE_DocumentConverter::TargetHandle ModelXDE_DocumentConverter::Map (const Assembly& theAssembly)
{
    const TargetHandle aTarget = myBuilder.CreateAssembly (Name (theAssembly.myLabel));
    ConvertLayer (theAssembly.myLabel, aTarget);
    return aTarget;
}

ModelXDE_DocumentConverter::TargetHandle ModelXDE_DocumentConverter::Map (const Instance& theInstance)
{
    const TargetHandle aTarget = myBuilder.CreateInstance (Name (theInstance.myLabel));
    ConvertColor (theInstance.myLabel, aTarget);
    ConvertLayer (theInstance.myLabel, aTarget);
    opencascade::handle<XCAFDoc_Location> aLocation;
    if (theInstance.myLabel.FindAttribute (XCAFDoc_Location::GetID(), aLocation)) {
        const gp_Trsf aTrsf = aLocation->Get().Transformation();
        // An identity placement is not stored, so HasTransformation() can tell placed instances
        // from unplaced ones.
        if (!Algo_Transform::IsIdentity (aTrsf)) {
            // The cast holds because CreateInstance made the target. Nothing is written back to
            // the target, so the change reaches the model through the data that the copy shares
            // with the element.
            ModelData_Instance anInstance = static_cast<const ModelData_Instance&> (aTarget->Element());
            anInstance.SetTransformation (ModelData_Transformation (aTrsf));
        }
    }
    return aTarget;
}

ModelXDE_DocumentConverter::TargetHandle ModelXDE_DocumentConverter::Map (const Part& thePart)
{
    const TargetHandle aTarget = myBuilder.CreatePart (Name (thePart.myLabel));
    ConvertColor (thePart.myLabel, aTarget);
    ConvertLayer (thePart.myLabel, aTarget);
    ModelData_Part               aPart = static_cast<const ModelData_Part&> (aTarget->Element());
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    TopoDS_Shape                 aShape;
    // A label without a shape gives a part without a representation.
    if (XCAFDoc_ShapeTool::GetShape (thePart.myLabel, aShape)) {
        aRep.Add (aShape);
        aPart.AddRepresentation (aRep);
    }
    // Names and colours of sub-shapes are set after the representation has joined the part, and
    // they reach it through the shared data. A sub-shape with neither leaves no entry in the
    // representation.
    TDF_LabelSequence aSubShapes;
    XCAFDoc_ShapeTool::GetSubShapes (thePart.myLabel, aSubShapes);
    for (TDF_LabelSequence::Iterator anIt (aSubShapes); anIt.More(); anIt.Next()) {
        TopoDS_Shape aSubShape;
        if (!XCAFDoc_ShapeTool::GetShape (anIt.Value(), aSubShape) || aSubShape.IsNull()) {
            continue;
        }
        const Base_UTF16String aName = Name (anIt.Value());
        if (!aName.IsEmpty()) {
            aRep.SetName (aSubShape, aName);
        }
        const ModelData_Appearance anAppearance = Appearance (anIt.Value());
        if (!anAppearance.IsNull()) {
            aRep.SetAppearance (aSubShape, anAppearance);
        }
    }
    return aTarget;
}

void ModelXDE_DocumentConverter::VisitEnter (const Assembly&, const TargetHandle& theTarget, bool theIsNew)
{
    myBuilder.VisitEnterAssembly (theTarget, theIsNew);
}

void ModelXDE_DocumentConverter::VisitLeave (const Assembly&, const TargetHandle&)
{
    myBuilder.VisitLeaveAssembly();
}

void ModelXDE_DocumentConverter::VisitEnter (const Instance&, const TargetHandle& theTarget, bool theIsNew)
{
    myBuilder.VisitEnterInstance (theTarget, theIsNew);
}

void ModelXDE_DocumentConverter::VisitLeave (const Instance&, const TargetHandle&)
{
    myBuilder.VisitLeaveInstance();
}

// A part has no children to walk, so it is entered and left in one step.
void ModelXDE_DocumentConverter::operator() (const Part&, const TargetHandle& theTarget, bool theIsNew)
{
    myBuilder.VisitEnterPart (theTarget, theIsNew);
    myBuilder.VisitLeavePart();
}

} // namespace internal
} // namespace velto
