/*
 * Writes a model's scene graph into an XDE document while the model walks it. Each part or
 * assembly gets one label, remembered in myLabels, and each accepted instance gets a component
 * label under the assembly being visited. The component waits on myInstances until the element it
 * refers to is visited and linked to it. For an assembly A with two instances of part P, the
 * result is one label for A, one for P and two components under A that both refer to P.
 */
#include <ModelXDE_Converter_ShapeAppender.hxx>

#include <Base_OCCHelper.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>

#include <BRep_Builder.hxx>
#include <Quantity_Color.hxx>
#include <NCollection_IncAllocator.hxx>
#include <TDF_TagSource.hxx>
#include <TDataStd_Name.hxx>
#include <TDataStd_TreeNode.hxx>
#include <TDataStd_UAttribute.hxx>
#include <TNaming_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_Location.hxx>
#include <XCAFDoc_ShapeTool.hxx>

namespace velto {
namespace internal {

// The map's nodes come from an incremental allocator, which frees its memory as a whole; this fits
// a map that only grows during the walk.
ModelXDE_Converter_ShapeAppender::ModelXDE_Converter_ShapeAppender (const opencascade::handle<XCAFDoc_ShapeTool>& theShapeTool,
                                                                    const opencascade::handle<XCAFDoc_ColorTool>& theColorTool,
                                                                    const opencascade::handle<XCAFDoc_LayerTool>& theLayerTool)
: myShapeTool (theShapeTool),
  myColorTool (theColorTool),
  myLayerTool (theLayerTool),
  myLabels (10, ModelData_BaseObjectHash(), std::equal_to<ModelData_SceneGraphElement>(),
            NCollection_StdAllocator<std::pair<const ModelData_SceneGraphElement, TDF_Label> > (new NCollection_IncAllocator (24600)))
{}

ModelXDE_Converter_ShapeAppender::~ModelXDE_Converter_ShapeAppender()
{}

void ModelXDE_Converter_ShapeAppender::SetNameAndColor (const TDF_Label&            theLabel,
                                                        const Base_UTF16String&     theName,
                                                        const ModelData_Appearance& theAppearance) const
{
    TDataStd_Name::Set (theLabel, theName.IsEmpty() ? TCollection_ExtendedString ("unnamed") : theName.ToExtendedString());
    if (theAppearance.IsNull()) {
        return;
    }
    // ToColor overwrites this start value. Only red, green and blue go on to the document; the
    // alpha value is not written.
    ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
    theAppearance.ToColor (aColor);
    myColorTool->SetColor (theLabel, Quantity_Color (aColor.R(), aColor.G(), aColor.B(), Quantity_TOC_RGB), XCAFDoc_ColorGen);
}

void ModelXDE_Converter_ShapeAppender::Link (const TDF_Label& theComponent, const TDF_Label& theReferred)
{
    // The label is null for a part without a B-rep shape, and then there is nothing to refer to.
    if (theReferred.IsNull()) {
        return;
    }
    // A reference is a tree node under the ShapeRefGUID tree: the referred shape is the father and
    // its components are the children. Three instances of one part give one father with three
    // children.
    const opencascade::handle<TDataStd_TreeNode> aReferred  = TDataStd_TreeNode::Set (theReferred, XCAFDoc::ShapeRefGUID());
    const opencascade::handle<TDataStd_TreeNode> aComponent = TDataStd_TreeNode::Set (theComponent, XCAFDoc::ShapeRefGUID());
    // Detaches the component from any earlier father, so that it refers to one shape only.
    aComponent->Remove();
    aReferred->Append (aComponent);
}

// Tells ahead of the visit whether an element will have a label, so that no component is made for
// nothing. Its test for parts must match the one used when a part is visited. Elements of other
// types answer true, as an assembly gets its label on entry.
bool ModelXDE_Converter_ShapeAppender::HasLabel (const ModelData_SceneGraphElement& theElement) const
{
    if (theElement.IsNull()) {
        return false;
    }
    if (theElement.TypeId() != ModelData_Part::GetTypeId() || myLabels.count (theElement) > 0) {
        return true;
    }
    const ModelData_BRepRepresentation aRep = static_cast<const ModelData_Part&> (theElement).BRepRepresentation();
    return !aRep.IsNull() && aRep.Get().Size() > 0;
}

// A part met for the first time gets its shape, sub-shape attributes, name and colour; a later
// visit only links the stored label to the current instance. A part without a shape leaves the
// label null and is not entered in the map.
void ModelXDE_Converter_ShapeAppender::operator() (const ModelData_Part& thePart)
{
    TDF_Label  aLabel;
    const auto aFound = myLabels.find (thePart);
    if (aFound != myLabels.end()) {
        aLabel = aFound->second;
    } else if (HasLabel (thePart)) {
        const ModelData_BRepRepresentation aRep = thePart.BRepRepresentation();
        aLabel                                  = TDF_TagSource::NewChild (myShapeTool->Label());
        myShapeTool->SetShape (aLabel, aRep.Get().ToOCC());
        myLabels.emplace (thePart, aLabel);
        for (ModelData_BRepRepresentation::SubshapeIterator anIt (aRep); anIt.HasNext();) {
            const ModelData_Shape& aSubshape = anIt.Next();
            const TDF_Label        aSubLabel = myShapeTool->AddSubShape (aLabel, aSubshape);
            // A sub-shape for which the tool gives no label is passed over, and its name and
            // colour are not written.
            if (!aSubLabel.IsNull()) {
                SetNameAndColor (aSubLabel, aRep.Name (aSubshape), aRep.Appearance (aSubshape));
            }
        }
        SetNameAndColor (aLabel, thePart.Name(), thePart.Appearance());
    }
    // The last entry is the component of the innermost open instance. The stack is empty for a
    // part at the root, which is referred to by nothing.
    if (!myInstances.empty()) {
        Link (myInstances.back(), aLabel);
    }
}

// Returns true only for an assembly not seen before. For a known one the walk must not go down
// again, or its components would be added to the same label twice; the link to the current
// instance is still made.
bool ModelXDE_Converter_ShapeAppender::VisitEnter (const ModelData_Assembly& theAssembly)
{
    TDF_Label  aLabel;
    bool       isNew  = false;
    const auto aFound = myLabels.find (theAssembly);
    if (aFound != myLabels.end()) {
        aLabel = aFound->second;
    } else {
        isNew  = true;
        aLabel = TDF_TagSource::NewChild (myShapeTool->Label());
        // This attribute marks the label as an assembly; without it the shape tool would take the
        // label for a plain shape.
        TDataStd_UAttribute::Set (aLabel, XCAFDoc::AssemblyGUID());
        // Filled from the components by the final assembly update.
        TopoDS_Compound aCompound;
        BRep_Builder().MakeCompound (aCompound);
        TNaming_Builder (aLabel).Generated (aCompound);
        myLabels.emplace (theAssembly, aLabel);
        SetNameAndColor (aLabel, theAssembly.Name(), theAssembly.Appearance());
    }
    if (!myInstances.empty()) {
        Link (myInstances.back(), aLabel);
    }
    // Pushed for known assemblies too, because VisitLeave pops without a test.
    myAssemblies.emplace_back (aLabel, isNew);
    return isNew;
}

void ModelXDE_Converter_ShapeAppender::VisitLeave (const ModelData_Assembly&)
{
    myAssemblies.pop_back();
}

bool ModelXDE_Converter_ShapeAppender::VisitEnter (const ModelData_Instance& theInstance)
{
    // A root instance is not written; an instance of nothing, or of a part
    // that gets no label, would make a component referring to nothing.
    if (myAssemblies.empty() || !HasLabel (theInstance.Reference())) {
        // A refused instance is recorded as well, so that its VisitLeave finds an entry of its own
        // to pop.
        myInstanceEntered.push_back (false);
        return false;
    }
    const TDF_Label aComponent = TDF_TagSource::NewChild (myAssemblies.back().first);
    // A component gets a location even when the instance has no transformation; it is then the
    // identity.
    XCAFDoc_Location::Set (aComponent, theInstance.HasTransformation()
                                           ? TopLoc_Location (static_cast<const gp_Trsf&> (theInstance.Transformation()))
                                           : Base_OCCHelper::IdentityLocation());
    SetNameAndColor (aComponent, theInstance.Name(), theInstance.Appearance());
    // Must happen before the walk goes on to the referred element, whose visit takes this
    // component from the end of the stack.
    myInstances.push_back (aComponent);
    myInstanceEntered.push_back (true);
    return true;
}

void ModelXDE_Converter_ShapeAppender::VisitLeave (const ModelData_Instance&)
{
    // Only an accepted instance put a component on myInstances. With a refused instance inside an
    // accepted one, the flags are true, false and the stack holds one component; leaving the inner
    // one drops just its flag, and the outer component stays in place.
    if (myInstanceEntered.back()) {
        myInstances.pop_back();
    }
    myInstanceEntered.pop_back();
}

} // namespace internal
} // namespace velto
