/*
 * Turns scene graph elements into one X3D node tree, bottom up. For an element, Update puts on the
 * appearance, then a Transform for a placed instance, then the name and the metadata; UpdateParent
 * hangs the finished node under its parent's. These steps share two stores: myCache, which gives
 * one X3D node per appearance, material, colour or texture object, and myNamedGroups, which keeps
 * later names from walking finished groups again. ApplyDefaultAppearance belongs after the
 * instances are done, because a shape that has an appearance no longer takes one from an instance
 * above it.
 */
#include <ModelAlgo_PolyAccumulatorHelper.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PolyShapeListImpl.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_TextureSet.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_XmlFormatHelper.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DCore_MetadataDouble.hxx>
#include <X3DCore_MetadataFloat.hxx>
#include <X3DCore_MetadataInteger.hxx>
#include <X3DCore_MetadataSet.hxx>
#include <X3DCore_MetadataString.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_AppearanceHelper.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_MaterialHelper.hxx>
#include <X3DShape_Shape.hxx>
#include <X3DTexturing_TextureHelper.hxx>
#include <X3DCachedTextureNode.hxx>

#include <NCollection_IncAllocator.hxx>

#include <climits>
#include <unordered_set>
#include <vector>
#include <cstdio>

namespace velto {
namespace internal {

namespace {

//! One metadata node per property, gathered into a set from the second on.
class ModelAlgo_PolyAccumulatorHelper_PropertyConverter : public ModelData_PropertyTable::Visitor
{
public:
    void operator() (const Base_UTF16String& theName, int theValue) override
    {
        Add (new X3DCore_MetadataInteger (Name (theName), theValue));
    }

    void operator() (const Base_UTF16String& theName, long theValue) override
    {
        // The integer node takes an int, so a wider value goes out as text instead of being cut:
        // with a 32-bit int, 2147483647 is still an integer node, while 3000000000 becomes a
        // string node. Where long is itself 32 bits wide, the text branch is not reached.
        if (theValue >= INT_MIN && theValue <= INT_MAX) {
            Add (new X3DCore_MetadataInteger (Name (theName), static_cast<int> (theValue)));
        } else {
            Add (new X3DCore_MetadataString (Name (theName), Print (ModelData_XmlFormatHelper::I64Format(), theValue)));
        }
    }

    void operator() (const Base_UTF16String& theName, float theValue) override
    {
        Add (new X3DCore_MetadataFloat (Name (theName), theValue));
    }

    void operator() (const Base_UTF16String& theName, double theValue) override
    {
        Add (new X3DCore_MetadataDouble (Name (theName), theValue));
    }

    void operator() (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue) override
    {
        // The time is written as its underlying integer in text form, with no conversion to a
        // calendar date.
        Add (new X3DCore_MetadataString (Name (theName),
                                         Print (ModelData_XmlFormatHelper::I64Format(), static_cast<long> (theValue.myValue))));
    }

    void operator() (const Base_UTF16String& theName, const Base_UTF16String& theValue) override
    {
        Add (new X3DCore_MetadataString (Name (theName), Name (theValue)));
    }

    void operator() (const Base_UTF16String& theName, const ModelData_Point& theValue) override
    {
        Add (new X3DCore_MetadataString (Name (theName), Point (theValue)));
    }

    void operator() (const Base_UTF16String& theName, const ModelData_Box& theValue) override
    {
        // Both corners share one string, the minimum first, with a single space between them; a
        // reader has to split it by position.
        const std::string aText = std::string (Point (theValue.MinCorner()).Data()) + " " + Point (theValue.MaxCorner()).Data();
        Add (new X3DCore_MetadataString (Name (theName), Base_String (aText.c_str())));
    }

    // Null when no property was visited, the property's own node after one, and a set after two or
    // more. Callers must handle all three forms.
    const opencascade::handle<X3DCore_MetadataObjectNode>& Result() const { return myResult; }

private:
    static Base_String Name (const Base_UTF16String& theText) { return theText.ToUTF8(); }

    template <typename T>
    static Base_String Print (const char* theFormat, T theValue)
    {
        // The longest 64-bit integer, -9223372036854775808, takes 20 characters, so 64 bytes leave
        // ample room for the integers printed here.
        char aBuffer[64];
        std::snprintf (aBuffer, sizeof (aBuffer), theFormat, theValue);
        return Base_String (aBuffer);
    }

    static Base_String Point (const ModelData_Point& thePoint)
    {
        char aBuffer[96];
        std::snprintf (aBuffer, sizeof (aBuffer), ModelData_XmlFormatHelper::XYZFormat(), thePoint.X(), thePoint.Y(), thePoint.Z());
        return Base_String (aBuffer);
    }

    // Keeps a lone property free of a wrapping set. For properties A, B and C: A becomes the
    // result itself, B creates the set and gives {A, B}, and C goes straight into it, giving {A,
    // B, C} in the order of the visit.
    void Add (const opencascade::handle<X3DCore_MetadataObjectNode>& theNode)
    {
        if (myResult.IsNull()) {
            myResult = theNode;
            return;
        }
        if (mySet.IsNull()) {
            mySet = new X3DCore_MetadataSet();
            // The first node must enter the set before myResult is turned to the set; the other
            // way round the set would be added to itself and the first property lost.
            mySet->Add (X3DCore_MetadataSet::MemberType (myResult.get()));
            myResult = mySet;
        }
        mySet->Add (X3DCore_MetadataSet::MemberType (theNode.get()));
    }

    opencascade::handle<X3DCore_MetadataObjectNode> myResult;
    // Null until the second property arrives; from then on myResult refers to this same set.
    opencascade::handle<X3DCore_MetadataSet>        mySet;
};

//! The node with every shape below it that has no appearance replaced by a
//! copy carrying theAppearance (same geometry, name and metadata), and every
//! group on the way copied; the node itself when nothing below it lacks an
//! appearance.
opencascade::handle<X3DCore_X3DChildNode> ModelAlgo_PolyAccumulatorHelper_WithAppearance (
    const opencascade::handle<X3DCore_X3DChildNode>& theNode,
    const opencascade::handle<X3DShape_Appearance>&  theAppearance)
{
    if (const X3DShape_Shape* aShape = dynamic_cast<const X3DShape_Shape*> (theNode.get())) {
        // An appearance set nearer to the shape wins, so the shape is returned as it is and counts
        // as unchanged for the groups above it.
        if (!aShape->Appearance().IsNull()) {
            return theNode;
        }
        opencascade::handle<X3DShape_Shape> aCopy = new X3DShape_Shape();
        // The geometry is shared by handle, not duplicated, so a part shown in five appearances
        // costs five small shape nodes but one mesh.
        aCopy->SetGeometry (aShape->Geometry());
        aCopy->SetAppearance (theAppearance);
        aCopy->SetDEF (aShape->DEF());
        aCopy->SetMetadata (aShape->Metadata());
        return aCopy;
    }
    const X3DGrouping_X3DGroupingNode* aGroup = dynamic_cast<const X3DGrouping_X3DGroupingNode*> (theNode.get());
    if (aGroup == nullptr) {
        // A null node or one that is neither a shape nor a group comes back untouched, so the
        // recursion needs no separate null check.
        return theNode;
    }
    X3DGrouping_X3DGroupingNode::ChildrenList aChildren;
    bool                                      isChanged = false;
    for (const X3DGrouping_X3DGroupingNode::ChildType& aChild : aGroup->Children()) {
        aChildren.push_back (ModelAlgo_PolyAccumulatorHelper_WithAppearance (aChild, theAppearance));
        // Handles compare by the node they point to, so a child counts as changed exactly when the
        // recursive call returned another node. The call stands on its own line above, outside the
        // short-circuit, so that children after the first changed one are processed too.
        isChanged = isChanged || aChildren.back() != aChild;
    }
    if (!isChanged) {
        return theNode;
    }
    // From here at least one child was replaced. The group may hang under other instances, so it
    // is left alone and a new group takes the new list, in which unchanged children are still
    // shared with the old group.
    opencascade::handle<X3DGrouping_X3DGroupingNode> aCopy;
    if (const X3DGrouping_Transform* aTransform = dynamic_cast<const X3DGrouping_Transform*> (aGroup)) {
        opencascade::handle<X3DGrouping_Transform> aNew = new X3DGrouping_Transform();
        const double* aC = aTransform->Center();
        const double* aR = aTransform->Rotation();
        const double* aS = aTransform->Scale();
        const double* aO = aTransform->ScaleOrientation();
        const double* aT = aTransform->Translation();
        // Every component of the placement has to be carried over; one left out would keep its
        // default value and move, turn or resize this copy relative to the original.
        aNew->SetCenter (aC[0], aC[1], aC[2]);
        aNew->SetRotation (aR[0], aR[1], aR[2], aR[3]);
        aNew->SetScale (aS[0], aS[1], aS[2]);
        aNew->SetScaleOrientation (aO[0], aO[1], aO[2], aO[3]);
        aNew->SetTranslation (aT[0], aT[1], aT[2]);
        aCopy = aNew;
    } else if (aGroup->IsKind (STANDARD_TYPE (X3DGrouping_Group))) {
        aCopy = new X3DGrouping_Group();
    } else {
        // The accumulation makes only groups and transforms; other grouping
        // kinds take the appearance in place.
        X3DShape_AppearanceHelper::ApplyAppearance (theNode, theAppearance);
        return theNode;
    }
    aCopy->SetDEF (aGroup->DEF());
    aCopy->SetMetadata (aGroup->Metadata());
    // The bounds can be taken over as they are, since only appearances differ below the copy.
    aCopy->SetBBoxCenter (aGroup->BBoxCenter()[0], aGroup->BBoxCenter()[1], aGroup->BBoxCenter()[2]);
    aCopy->SetBBoxSize (aGroup->BBoxSize()[0], aGroup->BBoxSize()[1], aGroup->BBoxSize()[2]);
    for (const X3DGrouping_X3DGroupingNode::ChildType& aChild : aChildren) {
        aCopy->AddChildren (aChild);
    }
    return aCopy;
}

} // namespace

// The cache only grows during the life of the helper, which suits an incremental allocator: it
// hands out entries from blocks of 24600 bytes and gives the memory back as a whole when it is
// destroyed.
ModelAlgo_PolyAccumulatorHelper::ModelAlgo_PolyAccumulatorHelper()
    : myCache (0, ModelData_BaseObjectHash(), std::equal_to<ModelData_BaseObject>(),
               CacheType::allocator_type (new NCollection_IncAllocator (24600)))
{
}

const ModelData_Appearance& ModelAlgo_PolyAccumulatorHelper::DefaultAppearance()
{
    // Built on first use and then the same object for every caller, so AppearanceNode finds it in
    // the cache after the first shape that needs it. The initialization of a local static is
    // thread-safe.
    static const ModelData_Appearance aDefault { ModelData_Material() };
    return aDefault;
}

// One map serves three kinds of key: appearances, materials or colours, and texture sets. The kind
// of the key decides the type of the node stored under it, which is what the DownCast calls rely
// on; a new kind of key must keep to that pairing.
opencascade::handle<X3DShape_Appearance> ModelAlgo_PolyAccumulatorHelper::AppearanceNode (const ModelData_Appearance& theAppearance)
{
    const auto aFound = myCache.find (theAppearance);
    if (aFound != myCache.end()) {
        return opencascade::handle<X3DShape_Appearance>::DownCast (aFound->second);
    }
    opencascade::handle<X3DShape_Appearance> aNode = new X3DShape_Appearance();
    // The node is stored while still empty. The map and aNode hold the same object, so the
    // material and textures set below show up in the cached entry as well.
    myCache.emplace (theAppearance, aNode);

    const ModelData_MaterialObject aMaterial = theAppearance.Material();
    const ModelData_ColorObject    aColor    = theAppearance.GenericColor();
    // A material takes precedence, and the generic colour counts only without one. When both are
    // null, the appearance node is still returned, but with no material node.
    const ModelData_BaseObject     aSource   = !aMaterial.IsNull() ? ModelData_BaseObject (aMaterial) : ModelData_BaseObject (aColor);
    if (!aSource.IsNull()) {
        // Looked up apart from the appearance, so two appearances built on the same material
        // object share one X3D material node.
        const auto aCached = myCache.find (aSource);
        opencascade::handle<X3DShape_Material> aMaterialNode;
        if (aCached != myCache.end()) {
            aMaterialNode = opencascade::handle<X3DShape_Material>::DownCast (aCached->second);
        } else {
            aMaterialNode = new X3DShape_Material();
            if (!aMaterial.IsNull()) {
                X3DShape_MaterialHelper::Convert (aMaterial, *aMaterialNode);
            } else {
                X3DShape_MaterialHelper::Convert (aColor, *aMaterialNode);
            }
            myCache.emplace (aSource, aMaterialNode);
        }
        aNode->SetMaterial (aMaterialNode);
    }

    const ModelData_TextureSet aTextures = theAppearance.TextureSet();
    if (!aTextures.IsNull()) {
        const auto aCached = myCache.find (aTextures);
        opencascade::handle<X3DCachedTextureNode> aTextureNode;
        if (aCached != myCache.end()) {
            aTextureNode = opencascade::handle<X3DCachedTextureNode>::DownCast (aCached->second);
        } else {
            opencascade::handle<X3DTexturing_X3DTextureNode>          aTexture;
            opencascade::handle<X3DTexturing_X3DTextureTransformNode> aTransform;
            X3DTexturing_TextureHelper::Convert (aTextures, aTexture, aTransform);
            // A texture set converts into two nodes, a texture and its transform, while the cache
            // holds one node per key; this wrapper keeps the pair together. Only its two members
            // go into the appearance, never the wrapper.
            aTextureNode = new X3DCachedTextureNode (aTexture, aTransform);
            myCache.emplace (aTextures, aTextureNode);
        }
        aNode->SetTexture (aTextureNode->Texture());
        aNode->SetTextureTransform (aTextureNode->TextureTransform());
    }
    return aNode;
}

void ModelAlgo_PolyAccumulatorHelper::ConvertAppearance (const ModelData_SceneGraphElement& theElement, NodeType& theNode)
{
    // An assembly is skipped even if it carries an appearance, so its children keep what they have
    // and may still take one from an instance higher up.
    if (theNode.IsNull() || theElement.IsNull() || theElement.TypeId() == ModelData_Assembly::GetTypeId()) {
        return;
    }
    const ModelData_Appearance anAppearance = theElement.Appearance();
    if (anAppearance.IsNull()) {
        return;
    }
    const opencascade::handle<X3DShape_Appearance> aNode = AppearanceNode (anAppearance);
    if (theElement.TypeId() == ModelData_Instance::GetTypeId()) {
        // The node below an instance may be shared by other instances with
        // other appearances: the shapes that take this one are copies.
        theNode = ModelAlgo_PolyAccumulatorHelper_WithAppearance (theNode, aNode);
    } else {
        // For elements other than instances the shapes are changed in place, so each occurrence of
        // the part shows this appearance.
        X3DShape_AppearanceHelper::ApplyAppearance (theNode, aNode);
    }
}

void ModelAlgo_PolyAccumulatorHelper::ApplyDefaultAppearance (const NodeType& theNode)
{
    if (!theNode.IsNull()) {
        X3DShape_AppearanceHelper::ApplyAppearance (theNode, AppearanceNode (DefaultAppearance()));
    }
}

void ModelAlgo_PolyAccumulatorHelper::Update (const ModelData_SceneGraphElement& theElement, NodeType& theNode)
{
    if (theNode.IsNull()) {
        return;
    }
    // Comes before the Transform is added, so the appearance is resolved on the child's own tree,
    // and the name and metadata below then land on the Transform when there is one.
    ConvertAppearance (theElement, theNode);
    if (theElement.TypeId() == ModelData_Instance::GetTypeId()) {
        const ModelData_Instance& anInstance = static_cast<const ModelData_Instance&> (theElement);
        if (anInstance.HasTransformation()) {
            opencascade::handle<X3DGrouping_Transform> aTransform = new X3DGrouping_Transform();
            aTransform->Set (anInstance.Transformation(), X3DBase_SceneGraph::UnitCoef());
            // The child's node is placed under the new Transform without being copied, so
            // instances of one part can share the same subtree, each with its own placement.
            aTransform->AddChildren (theNode);
            theNode = aTransform;
        }
    }
    const Base_UTF16String aName = theElement.Name();
    // A placeholder name is not passed down, which leaves the shapes open to a better name from
    // above: with a part called "unnamed1" in an assembly called "Frame", the part's unnamed
    // shapes end up as "Frame".
    if (!aName.IsEmpty() && !IsIndentifyNoName (aName)) {
        theNode->SetDEF (aName.ToUTF8());
        SetNamesByShapes (aName, theNode);
    }
    ModelAlgo_PolyAccumulatorHelper_PropertyConverter aConverter;
    const ModelData_PropertyTable aTable = theElement.Properties();
    if (!aTable.IsNull()) {
        aTable.Accept (aConverter);
    }
    theNode->SetMetadata (aConverter.Result());
}

void ModelAlgo_PolyAccumulatorHelper::UpdateParent (const ModelData_SceneGraphElement&,
                                                    const NodeType& theNode,
                                                    const ModelData_SceneGraphElement& theParent,
                                                    NodeType& theParentNode,
                                                    bool theIsRoot,
                                                    int theRootCount)
{
    // At a root count of 2, what the parent node holds so far moves under a new group, which then
    // receives this root. Without it, a first root whose node is itself a group would swallow the
    // second as its child. This precedes the null check, so the group is made even when this root
    // has no geometry.
    if (theRootCount == 2 && theIsRoot) {
        opencascade::handle<X3DGrouping_Group> aTop = new X3DGrouping_Group();
        if (!theParentNode.IsNull()) {
            aTop->AddChildren (theParentNode);
        }
        theParentNode = aTop;
    }
    if (theNode.IsNull()) {
        return;
    }
    if (!theParentNode.IsNull()) {
        if (X3DGrouping_X3DGroupingNode* aGroup = dynamic_cast<X3DGrouping_X3DGroupingNode*> (theParentNode.get())) {
            aGroup->AddChildren (theNode);
        }
        return;
    }
    // The first child of a parent that is not an instance opens a group, even if no second child
    // follows, so that later children have somewhere to go. An instance takes its child's node
    // directly, as does the top level for a root without a parent.
    if (!theParent.IsNull() && theParent.TypeId() != ModelData_Instance::GetTypeId()) {
        opencascade::handle<X3DGrouping_Group> aGroup = new X3DGrouping_Group();
        aGroup->AddChildren (theNode);
        theParentNode = aGroup;
        return;
    }
    theParentNode = theNode;
}

void ModelAlgo_PolyAccumulatorHelper::SetNamesByShapes (const Base_UTF16String& theName, NodeType theNode)
{
    // A subtree shared by many groups is named once: walking it once per
    // path costs the product of the sharing counts of every level. A group
    // named before holds no unnamed shape: the names of the levels above a
    // part, each walking all below it, pass it by.
    const Base_String aName     = theName.ToUTF8();
    // Under an empty or placeholder name the shapes stay without a proper name after the walk, so
    // those groups must not enter myNamedGroups; a set local to this call then guards against
    // walking a group twice.
    const bool        isProper  = !aName.IsEmpty() && !IsIndentifyNoName (Base_UTF16String (aName));
    std::unordered_set<NodeType, Base_TransientHash, Base_TransientEqual> aWalked;
    // Under a proper name every group walked is named when the walk ends.
    auto& aVisited = isProper ? myNamedGroups : aWalked;
    // True once per group: it marks the group at the moment it is accepted, before its children
    // are read, so a group reachable by two paths is put on the stack only once. The check of
    // myNamedGroups also spares finished groups when the name is a placeholder.
    const auto aVisit = [&] (const NodeType& theGroup) {
        return myNamedGroups.count (theGroup) == 0 && aVisited.insert (theGroup).second;
    };
    std::vector<const X3DGrouping_X3DGroupingNode*> aStack;
    // A node that is not a group leaves the stack empty and nothing is renamed; Update has already
    // set the name on such a node itself.
    if (const X3DGrouping_X3DGroupingNode* aRoot = dynamic_cast<const X3DGrouping_X3DGroupingNode*> (theNode.get())) {
        if (aVisit (theNode)) {
            aStack.push_back (aRoot);
        }
    }
    while (!aStack.empty()) {
        const X3DGrouping_X3DGroupingNode* aGroup = aStack.back();
        aStack.pop_back();
        for (const X3DGrouping_X3DGroupingNode::ChildType& aChild : aGroup->Children()) {
            if (aChild.IsNull()) {
                continue;
            }
            if (aChild->IsKind (STANDARD_TYPE (X3DShape_X3DShapeNode))) {
                const Base_String& aDEF = aChild->DEF();
                // A placeholder left by the source file counts as no name and is overwritten.
                // Under the name "Bolt", a shape called "unnamed1" becomes "Bolt", while one
                // called "Head" stays.
                if (aDEF.IsEmpty() || IsIndentifyNoName (Base_UTF16String (aDEF))) {
                    aChild->SetDEF (aName);
                }
            } else if (const auto aChildGroup = dynamic_cast<const X3DGrouping_X3DGroupingNode*> (aChild.get())) {
                if (aVisit (aChild)) {
                    aStack.push_back (aChildGroup);
                }
            }
        }
    }
}

// The comparison is exact and case-sensitive. "unnamed1" has 8 units, one more than "unnamed", and
// matches; "unnamed" alone, "unnamed12" and "Unnamed1" do not, and so count as proper names.
bool ModelAlgo_PolyAccumulatorHelper::IsIndentifyNoName (const Base_UTF16String& theName) const
{
    static const Base_UTF16String anUnspecified ("unspecified");
    static const Base_UTF16String anUnnamed ("unnamed");
    if (theName == anUnspecified) {
        return true;
    }
    const auto& aUnits = theName.String();
    if (aUnits.size() != anUnnamed.String().size() + 1) {
        return false;
    }
    // The size check above guarantees enough units in theName for this prefix comparison, which
    // takes its length from the first range alone.
    return std::equal (anUnnamed.String().begin(), anUnnamed.String().end(), aUnits.begin());
}

void ModelAlgo_PolyAccumulatorRepresentationVisitor::operator() (const ModelData_PolyRepresentation& theRep)
{
    // The first representation that yielded a group wins; later ones are not even fetched. An
    // empty one leaves myNode null, so the search goes on with the next.
    if (!myNode.IsNull()) {
        return;
    }
    const ModelData_PolyShapeList& aShapes = theRep.Get();
    if (aShapes.IsNull() || aShapes.Size() == 0) {
        return;
    }
    // This is the list's own group rather than a copy, so names and appearances set on it or on
    // its shapes later are seen by whoever else holds that group.
    myNode = ModelData_ImplTool::ImplOf<ModelData_PolyShapeListImpl> (aShapes)->Group();
}

} // namespace internal
} // namespace velto
