/*
 * Builds the JT scene graph from the model's scene graph in two steps per element: Map creates the
 * JT counterpart, and the visit methods link it to its parent. Two stacks carry the state: the
 * builders of the JT models being filled, and the nodes from the outermost model root down to the
 * current element. An element that the splitter selects gets a child model of its own, which sits
 * on both stacks while its content is visited. Counterparts of an instance's child must be created
 * after the instance was entered, since names and the current builder come from the stacks. Each
 * enter needs its matching leave.
 */
#include <JTModelXDEWG_SceneGraphConverter.hxx>

#include <JTModelXDEWG_PropertyTableConverter.hxx>

#include <JTBase_PropertyHelper.hxx>
#include <JTE_GroupNodeElement.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_LineProperties.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_SceneGraphSplitter.hxx>
#include <ModelData_Transformation.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

// Creates the node of a part around its converted target. The target is held by handle, so it
// stays alive as long as the creator does.
class PartCreator : public JTModelXDEWG_SceneGraphConverter::Creator
{
public:
    explicit PartCreator (const opencascade::handle<JTWGTopo_PartTarget>& theTarget) : myTarget (theTarget) {}
    opencascade::handle<JTE_GroupNodeElement> Create (JTWGTopo_ModelBuilder& theBuilder, const TCollection_ExtendedString& theName) const override
    {
        return theBuilder.CreatePart (myTarget, 0, theName);
    }

private:
    opencascade::handle<JTWGTopo_PartTarget> myTarget;
};

// Creates the node of an assembly. It lets assemblies share the partition logic with parts, and
// needs no state because the name is all the builder takes.
class AssemblyCreator : public JTModelXDEWG_SceneGraphConverter::Creator
{
public:
    opencascade::handle<JTE_GroupNodeElement> Create (JTWGTopo_ModelBuilder& theBuilder, const TCollection_ExtendedString& theName) const override
    {
        return theBuilder.CreateAssembly (theName);
    }
};

} // namespace

// The targets, marks and parameters come from the caller. Pushing the first builder also puts its
// top node on the node stack, so the stack has a parent for the first element.
JTModelXDEWG_SceneGraphConverter::JTModelXDEWG_SceneGraphConverter (const boost::shared_ptr<JTWGTopo_ModelBuilder>& theBuilder,
                                                                    const JTModelXDEWG_PartTargetMap&               theTargets,
                                                                    const JTModelXDEWG_LayerMarks&                  theMarks,
                                                                    const JT_WriterParameters&                      theParameters)
    : myTargets (theTargets), myMarks (theMarks), myParameters (theParameters)
{
    PushBuilder (theBuilder);
}

// The top node enters the node stack flagged as an assembly and as a model root. The first flag
// lets ConnectToModel add children to it; the second tells VisitLeavePartOrAssembly where a child
// model ends.
void JTModelXDEWG_SceneGraphConverter::PushBuilder (const boost::shared_ptr<JTWGTopo_ModelBuilder>& theBuilder)
{
    myBuilders.push_back (theBuilder);
    myNodes.emplace_back (theBuilder->TopNode(), true, true);
}

// Expects the model's root entry on top of the node stack, so the nodes below that root must have
// been popped before.
void JTModelXDEWG_SceneGraphConverter::PopBuilder()
{
    myBuilders.pop_back();
    myNodes.pop_back();
}

void JTModelXDEWG_SceneGraphConverter::PushNode (const opencascade::handle<JTE_BaseNodeElement>& theNode, bool theIsAssembly)
{
    // Read before the new entry is added, because afterwards back() is the new entry itself.
    const int aDepth = myNodes.back().Depth + 1;
    myNodes.emplace_back (theNode, theIsAssembly, false);
    myNodes.back().Depth = aDepth;
}

void JTModelXDEWG_SceneGraphConverter::PopNode()
{
    myNodes.pop_back();
}

// Links a node to the entry on top of the stack, so it must run before the node itself is pushed.
// An assembly entry takes it as a further child, an instance entry as the element it refers to. If
// the top entry is neither, or holds a null node, nothing is linked.
void JTModelXDEWG_SceneGraphConverter::ConnectToModel (const opencascade::handle<JTE_BaseNodeElement>& theNode)
{
    const StackData& anEntry = myNodes.back();
    if (anEntry.IsAssembly) {
        if (JTE_GroupNodeElement* aGroup = dynamic_cast<JTE_GroupNodeElement*> (anEntry.Node.get())) {
            JTWGTopo_ModelBuilder::AddToAssembly (theNode, *aGroup);
        }
    } else if (JTE_InstanceNodeElement* anInstance = dynamic_cast<JTE_InstanceNodeElement*> (anEntry.Node.get())) {
        JTWGTopo_ModelBuilder::AttachToInstance (theNode, *anInstance);
    }
}

// As long as the current model holds just its root, the next element goes into that model itself
// instead of a further partition.
bool JTModelXDEWG_SceneGraphConverter::CanPartition() const
{
    return !myBuilders.back()->HasOnlyRoot();
}

// Without a splitter nothing is partitioned. Types other than assembly and part, such as
// instances, give false.
bool JTModelXDEWG_SceneGraphConverter::ToPartition (const ModelData_SceneGraphElement& theElement) const
{
    const boost::shared_ptr<ModelData_SceneGraphSplitter>& aSplitter = myParameters.JTImpl().mySplitter;
    if (!aSplitter) {
        return false;
    }
    if (theElement.TypeId() == ModelData_Assembly::GetTypeId()) {
        return aSplitter->ToPartition (static_cast<const ModelData_Assembly&> (theElement));
    }
    if (theElement.TypeId() == ModelData_Part::GetTypeId()) {
        return aSplitter->ToPartition (static_cast<const ModelData_Part&> (theElement));
    }
    return false;
}

// An element's own name wins. With instance names overridden, an unnamed part below an instance
// "Bolt:2" is called "Bolt:2"; with no name on either, the result is empty.
TCollection_ExtendedString JTModelXDEWG_SceneGraphConverter::Name (const ModelData_SceneGraphElement& theElement, bool theUseInstanceName) const
{
    const Base_UTF16String aName = theElement.Name();
    if (!aName.IsEmpty()) {
        return aName.ToExtendedString();
    }
    if (myParameters.OverrideInstanceNames() && theUseInstanceName && !myInstances.empty()) {
        // The false stops the recursion: an unnamed instance would otherwise ask for its own name
        // again and again.
        return Name (*myInstances.back(), false);
    }
    return TCollection_ExtendedString();
}

// With instance names overridden the node is created without a name, even if the instance has one,
// as that name can then serve the child. The transformation becomes the first attribute that is
// added here, ahead of those of the appearance.
opencascade::handle<Standard_Transient> JTModelXDEWG_SceneGraphConverter::Map (const ModelData_Instance& theInstance)
{
    const TCollection_ExtendedString aName = myParameters.OverrideInstanceNames() ? TCollection_ExtendedString() : Name (theInstance, true);
    JTWGTopo_ModelBuilder&           aBuilder  = CurrentBuilder();
    const opencascade::handle<JTE_InstanceNodeElement> aNode = aBuilder.CreateInstance (aName, false);
    if (theInstance.HasTransformation()) {
        aNode->Attributes.push_back (JTBase_ElementRef (aBuilder.CreateTransform (theInstance.Transformation())));
    }
    ConvertAttributesAndProperties (theInstance, *aNode, aBuilder);
    return opencascade::handle<Standard_Transient> (aNode);
}

opencascade::handle<Standard_Transient> JTModelXDEWG_SceneGraphConverter::Map (const ModelData_Part& thePart)
{
    opencascade::handle<JTWGTopo_PartTarget>         aTarget;
    JTModelXDEWG_PartTargetMap::const_accessor       anAccessor;
    // An entry may also be present with a null target, which is why the check below looks at the
    // handle and not at the result of the search.
    if (myTargets.find (anAccessor, thePart)) {
        aTarget = anAccessor->second;
    }
    // a part the writer did not convert gets an empty node rather than none
    if (aTarget.IsNull()) {
        aTarget = new JTWGTopo_PartTarget();
    }
    return MapPartOrAssembly (thePart, PartCreator (aTarget));
}

opencascade::handle<Standard_Transient> JTModelXDEWG_SceneGraphConverter::Map (const ModelData_Assembly& theAssembly)
{
    return MapPartOrAssembly (theAssembly, AssemblyCreator());
}

// Without a partition the counterpart is the group node itself. With one, the partition node
// belongs to the current model while the group node is created in the child model, and the
// returned object keeps partition, child builder and node together for the visit.
opencascade::handle<Standard_Transient> JTModelXDEWG_SceneGraphConverter::MapPartOrAssembly (const ModelData_SceneGraphElement& theElement,
                                                                                            const Creator&                     theCreator)
{
    const TCollection_ExtendedString aName = Name (theElement, true);
    if (CanPartition() && ToPartition (theElement)) {
        boost::shared_ptr<JTWGTopo_ModelBuilder>            aChild;
        const opencascade::handle<JTE_PartitionNodeElement> aPartition =
            CurrentBuilder().CreatePartition (aName, theElement.TypeId() == ModelData_Assembly::GetTypeId(), aChild);
        const opencascade::handle<JTE_GroupNodeElement> aNode = theCreator.Create (*aChild, aName);
        // Uses the child's builder, so that the attributes and properties end up in the same model
        // as the node they belong to.
        ConvertAttributesAndProperties (theElement, *aNode, *aChild);
        return new JTModelXDEWG_SceneGraphConverter_PartitionTarget (aPartition, aChild, aNode);
    }
    const opencascade::handle<JTE_GroupNodeElement> aNode = theCreator.Create (CurrentBuilder(), aName);
    ConvertAttributesAndProperties (theElement, *aNode, CurrentBuilder());
    return opencascade::handle<Standard_Transient> (aNode);
}

// Looks for a copy of the partition node that lives in the model being filled. The result is null
// if there is no copy yet or if the copies belong to other models.
opencascade::handle<JTE_PartitionNodeElement> JTModelXDEWG_SceneGraphConverter::FindInCurrentModel (const JTE_PartitionNodeElement& thePartition) const
{
    const auto aList = myClones.find (&thePartition);
    if (aList == myClones.end()) {
        return opencascade::handle<JTE_PartitionNodeElement>();
    }
    const JTDS_LSG& anLSG = *myBuilders.back()->LSG();
    for (const opencascade::handle<JTE_PartitionNodeElement>& aClone : aList->second) {
        // An id found in this model may belong to a different element, so the pointers are
        // compared as well.
        if (anLSG.Element (aClone->ObjectId()).get() == aClone.get()) {
            return aClone;
        }
    }
    return opencascade::handle<JTE_PartitionNodeElement>();
}

// The key is the address of the first partition node, not of a copy. Callers must therefore pass
// that node on every visit, or the copies already made are not found.
void JTModelXDEWG_SceneGraphConverter::RegisterClone (const JTE_PartitionNodeElement&                      thePartition,
                                                      const opencascade::handle<JTE_PartitionNodeElement>& theClone)
{
    myClones[&thePartition].push_back (theClone);
}

// Links the counterpart to its parent and makes it the current node. For a partition the parent
// gets the partition node, and the first visit also switches to the child model. A first visit
// then leaves three new entries on the node stack: partition, child model root, group node. Other
// visits leave one. VisitLeavePartOrAssembly undoes both cases.
void JTModelXDEWG_SceneGraphConverter::VisitEnterPartOrAssembly (const ModelData_SceneGraphElement&             theElement,
                                                                 const opencascade::handle<Standard_Transient>& theCounterpart,
                                                                 bool                                           theIsFirst)
{
    const bool isAssembly = theElement.TypeId() == ModelData_Assembly::GetTypeId();
    opencascade::handle<JTE_BaseNodeElement> aNode;
    if (const opencascade::handle<JTE_GroupNodeElement> aGroup = opencascade::handle<JTE_GroupNodeElement>::DownCast (theCounterpart)) {
        ConnectToModel (aGroup);
        aNode = aGroup;
    } else if (const opencascade::handle<JTModelXDEWG_SceneGraphConverter_PartitionTarget> aTarget =
                   opencascade::handle<JTModelXDEWG_SceneGraphConverter_PartitionTarget>::DownCast (theCounterpart)) {
        aNode                                             = aTarget->Node;
        const opencascade::handle<JTE_PartitionNodeElement>& r = aTarget->Partition;
        opencascade::handle<JTE_PartitionNodeElement>     s;
        // A partition node can be linked only within its own model. Take a part first met in the
        // outermost model and then twice inside a partitioned assembly: the first of these two
        // visits does not find the node in the assembly's model and makes a copy, the second one
        // reuses that copy.
        if (CurrentBuilder().LSG()->Element (r->ObjectId()).get() == r.get()) {
            s = r;
        } else {
            s = FindInCurrentModel (*r);
            if (s.IsNull()) {
                s = CurrentBuilder().ClonePartition (aTarget->Builder->Model());
                RegisterClone (*r, s);
            }
        }
        ConnectToModel (s);
        // The child model is filled once. Later visits just refer to it, so its builder is not
        // entered again.
        if (theIsFirst) {
            myNodes.emplace_back (s, isAssembly, false);
            PushBuilder (aTarget->Builder);
            // The child's root is on top of the stack by now, so this links the group node inside
            // the child model, while the call above linked the partition in the parent model.
            ConnectToModel (aNode);
        }
    }
    // Runs even when the counterpart was of neither kind and the node is null. The pop on leaving
    // then still has its entry, and children of a null node are simply not linked.
    PushNode (aNode, isAssembly);
}

void JTModelXDEWG_SceneGraphConverter::VisitLeavePartOrAssembly()
{
    PopNode();
    // After the element's own node is gone, a model root on top means that the element had opened
    // a child model. The size check spares the outermost root, which must stay for the next
    // element.
    if (myNodes.back().IsModelRoot && myNodes.size() > 1) {
        // Must be fetched before PopBuilder, after which the current builder is that of the parent
        // model.
        const opencascade::handle<JTE_PartitionNodeElement> aRoot = CurrentBuilder().RootPartition();
        PopBuilder();
        const StackData& anEntry = myNodes.back();
        if (JTE_PartitionNodeElement* aPartition = dynamic_cast<JTE_PartitionNodeElement*> (anEntry.Node.get())) {
            // Brings the partition node in the parent model up to date with the root of the
            // finished child, which is possible only now that the child's content is complete.
            CurrentBuilder().SyncUp (*aPartition, *aRoot, anEntry.Depth);
        }
        PopNode();
    }
}

// A part has no children to visit here, so it is entered and left in one go, which also closes a
// child model opened for it.
void JTModelXDEWG_SceneGraphConverter::operator() (const ModelData_Part&                          thePart,
                                                   const opencascade::handle<Standard_Transient>& theCounterpart,
                                                   bool                                           theIsFirst)
{
    VisitEnterPartOrAssembly (thePart, theCounterpart, theIsFirst);
    VisitLeavePartOrAssembly();
}

// The stack grows whatever is returned, so VisitLeave must follow even after false. False stands
// for an assembly visited before, whose children are already linked.
bool JTModelXDEWG_SceneGraphConverter::VisitEnter (const ModelData_Assembly&                      theAssembly,
                                                   const opencascade::handle<Standard_Transient>& theCounterpart,
                                                   bool                                           theIsFirst)
{
    VisitEnterPartOrAssembly (theAssembly, theCounterpart, theIsFirst);
    return theIsFirst;
}

void JTModelXDEWG_SceneGraphConverter::VisitLeave (const ModelData_Assembly&, const opencascade::handle<Standard_Transient>&)
{
    VisitLeavePartOrAssembly();
}

bool JTModelXDEWG_SceneGraphConverter::VisitEnter (const ModelData_Instance&                      theInstance,
                                                   const opencascade::handle<Standard_Transient>& theCounterpart,
                                                   bool                                           theIsFirst)
{
    const opencascade::handle<JTE_InstanceNodeElement> aNode = opencascade::handle<JTE_InstanceNodeElement>::DownCast (theCounterpart);
    ConnectToModel (aNode);
    // Pushed as a non-assembly, so that the next part or assembly is attached to the instance as
    // its referred element.
    PushNode (aNode, false);
    // Keeps a bare address for Name, so the instance must stay alive until VisitLeave.
    myInstances.push_back (&theInstance);
    return theIsFirst;
}

void JTModelXDEWG_SceneGraphConverter::VisitLeave (const ModelData_Instance&, const opencascade::handle<Standard_Transient>&)
{
    myInstances.pop_back();
    // Done while the instance node is still on top of the stack, after its child was attached.
    if (const JTE_InstanceNodeElement* anInstance = dynamic_cast<const JTE_InstanceNodeElement*> (myNodes.back().Node.get())) {
        CurrentBuilder().DecorateInstanceName (*anInstance);
    }
    PopNode();
}

// Adds appearance, properties and layer mark to a node. The builder must be the one of the model
// that holds the node, since it owns the attribute list shared by nodes of equal appearance.
void JTModelXDEWG_SceneGraphConverter::ConvertAttributesAndProperties (const ModelData_SceneGraphElement& theElement,
                                                                       const JTE_BaseNodeElement&         theNode,
                                                                       JTWGTopo_ModelBuilder&             theBuilder)
{
    JTE_BaseNodeElement&       aNode        = const_cast<JTE_BaseNodeElement&> (theNode);
    const ModelData_Appearance anAppearance = theElement.Appearance();
    if (!anAppearance.IsNull()) {
        JTWGTopo_ModelBuilder::AttributeList* aList = theBuilder.FindAppearance (anAppearance);
        if (!aList) {
            // The list lives in the builder and is filled in place below. The next element with
            // this appearance finds it and refers to the same attribute elements instead of
            // creating new ones.
            aList = &theBuilder.AddAppearance (anAppearance);
            ModelData_Material aMaterial;
            if (anAppearance.ToMaterial (aMaterial)) {
                const opencascade::handle<JTE_MaterialAttributeElement> anElement = theBuilder.CreateMaterial();
                ModelData_Material&                                     aTarget   = anElement->Data.Material;
                aTarget.AmbientColor()                                            = aMaterial.AmbientColor();
                aTarget.DiffuseColor()                                            = aMaterial.DiffuseColor();
                aTarget.SpecularColor()                                           = aMaterial.SpecularColor();
                aTarget.EmissionColor()                                           = aMaterial.EmissionColor();
                const float aShininess                                            = aMaterial.Shininess();
                // Held within 1 to 128: 0.2 becomes 1, 50 stays and 200 becomes 128. A NaN fails
                // both comparisons and gives 128.
                aTarget.Shininess() = aShininess < 1.f ? 1.f : (aShininess < 128.f ? aShininess : 128.f);
                // The tolerance keeps rounding noise from counting: an alpha of 0.9995 leaves the
                // flags alone, 0.5 sets the bit. Bits already set are kept.
                if (std::abs (1.f - aMaterial.DiffuseColor().A()) > 0.001f) {
                    anElement->DataFlags = static_cast<unsigned short> (anElement->DataFlags | 0x10);
                }
                aList->push_back (anElement);
            }
            if (anAppearance.HasLineProperties()) {
                const ModelData_LineProperties& aLine = anAppearance.LineProperties();
                const opencascade::handle<JTE_LinestyleAttributeElement> aStyle = theBuilder.CreateLineStyle();
                aStyle->DataFlags = JTE_LinestyleAttributeElement::Convert (aLine.Type());
                // The sign of the factor is dropped, so -2 gives a width of 2.
                aStyle->LineWidth = std::abs (aLine.WidthScaleFactor());
                aList->push_back (aStyle);
            }
        }
        // Runs for new and reused lists alike, and appends after attributes the node already has,
        // such as an instance's transformation.
        for (const opencascade::handle<JTE_BaseAttributeData>& anAttribute : *aList) {
            aNode.Attributes.push_back (JTBase_ElementRef (anAttribute));
        }
    }
    ConvertProperties (theElement.Properties(), theNode, theBuilder);
    if (!myMarks.Marks.empty()) {
        const auto aMark = myMarks.Marks.find (theElement);
        if (aMark != myMarks.Marks.end()) {
            // Has to be created as initialized, because ConvertProperties leaves at once on a null
            // table.
            ModelData_PropertyTable aTable ((ModelData_BaseObject::initialized()));
            if (myMarks.IsSubNode) {
                aTable.Add (Base_UTF16String (JTBase_PropertyHelper::SUBNODEString()), Base_UTF16String ("1"));
            } else {
                // For a mark "7" the value is "1,7".
                aTable.Add (Base_UTF16String (JTBase_PropertyHelper::LAYERString()), Base_UTF16String (("1," + aMark->second).c_str()));
            }
            // Takes the same way as the element's own properties, including the check for reserved
            // names, and adds to the same meta data element.
            ConvertProperties (aTable, theNode, theBuilder);
        }
    }
}

void JTModelXDEWG_SceneGraphConverter::ConvertProperties (const ModelData_PropertyTable& theTable,
                                                          const JTE_BaseNodeElement&     theNode,
                                                          JTWGTopo_ModelBuilder&         theBuilder)
{
    // Leaves before the lookup below, so an element without a table gets no meta data element from
    // this call.
    if (theTable.IsNull()) {
        return;
    }
    // Finding an existing element matters because a marked node comes here twice, once for its own
    // table and once for the mark. The handle also keeps the list alive that the converter refers
    // to.
    const opencascade::handle<JTE_PropertyProxyMetaDataElement> aProxy = theBuilder.FindOrCreateProperty (theNode);
    JTModelXDEWG_PropertyTableConverter                         aConverter (aProxy->Properties, theBuilder, &theNode);
    theTable.Accept (aConverter);
}

} // namespace internal
} // namespace velto
