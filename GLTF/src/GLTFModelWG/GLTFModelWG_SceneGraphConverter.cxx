/*
 * Builds the glTF node tree in three stages that must run in order. MapParts writes the triangle
 * sets and fills the geometry map; the visit callbacks then create nodes and only look sets up in
 * that map; AddNodesToDocument finally moves the nodes and the scene into the document. During the
 * visit, the cache's open path gives each new node its parent, while the appearance stack follows
 * the nesting of instance, part and set. Each push on either must be matched by a pop, or later
 * nodes get the wrong parent or material.
 */
#include <GLTFModelWG_SceneGraphConverter.hxx>

#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <GLTFBase_WriterContext.hxx>
#include <GLTFModelWG_PolyRepresentationConverter.hxx>
#include <GLTFModelWG_TransformationConverter.hxx>
#include <GLTF_WriterParameters.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <unordered_set>

namespace velto {
namespace internal {

namespace {

//! Keeps the polygonal representation it is shown.
class GLTFModelWG_PolyPicker : public ModelData_Part::RepresentationVisitor
{
public:
    void operator() (const ModelData_BRepRepresentation&) override {}
    // Were several shown, the last would stay; when none is, myRep remains as constructed, which
    // the callers test with IsNull.
    void operator() (const ModelData_PolyRepresentation& theRep) override { myRep = theRep; }

    ModelData_PolyRepresentation myRep;
};

std::string GLTFModelWG_UTF8 (const Base_UTF16String& theName)
{
    return std::string (theName.ToUTF8().Data());
}

} // namespace

// The context, parameters and status are held by reference and must outlive the converter. Lengths
// are divided by myScale: 250 in the model becomes 0.25 in the file.
GLTFModelWG_SceneGraphConverter::GLTFModelWG_SceneGraphConverter (GLTFBase_WriterContext&      theContext,
                                                                  const GLTF_WriterParameters& theParameters,
                                                                  const Base_ProgressStatus&   theStatus)
: myStatus (theStatus),
  myContext (theContext),
  myParameters (theParameters),
  myScale (1000.)
{}

// MapParts and the part visit both choose through here, with the same selector, so the sets the
// visit looks up are those that were mapped.
ModelData_PolyRepresentation GLTFModelWG_SceneGraphConverter::SelectedRepresentation (const ModelData_Part& thePart) const
{
    GLTFModelWG_PolyPicker aPicker;
    if (!thePart.IsNull()) {
        thePart.Impl()->Accept (aPicker, myParameters.Impl()->myRepresentationSelector, nullptr);
    }
    return aPicker.myRep;
}

bool GLTFModelWG_SceneGraphConverter::MapParts (const GLTFModelWG_Helper::PartList& theParts)
{
    // The buffer's size is known closely beforehand: reserved at once, a
    // large buffer is never copied while it grows.
    size_t                          aBytes = 0;
    // Sets already counted, by the identity of their data: one shared by several parts is written
    // once and must be counted once.
    std::unordered_set<const void*> aCounted;
    for (const GLTFModelWG_Helper::PartList::value_type& aPart : theParts) {
        const ModelData_PolyRepresentation aRep = SelectedRepresentation (aPart.first);
        if (aRep.IsNull()) {
            continue;
        }
        const ModelData_PolyShapeList& aShapes = aRep.Get();
        for (size_t i = 0; i < aShapes.Size(); ++i) {
            const ModelData_PolyVertexSet& aShape = aShapes.Element (i);
            if (aShape.IsNull() || aShape.TypeId() != ModelData_IndexedTriangleSet::GetTypeId()
                || !aCounted.insert (aShape.Impl()).second) {
                continue;
            }
            const auto& aSet = static_cast<const ModelData_IndexedTriangleSet&> (aShape);
            // Two faces on four vertices with normals and no colours count 2 * 12 + 4 * 24 + 16 =
            // 136 bytes.
            aBytes += size_t (aSet.NumberOfFaces()) * 12
                    + size_t (aSet.NumberOfVertices()) * (12 + (aSet.HasNormals() ? 12 : 0) + (aSet.HasColors() ? 16 : 0)) + 16;
        }
    }
    myContext.BufferBuilder().Reserve (aBytes);

    Base_ProgressScope aScope (myStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (theParts.size()));
    // Summed over all parts, so that the log gets one warning rather than one per set.
    size_t aNbNoArea = 0;
    for (const GLTFModelWG_Helper::PartList::value_type& aPart : theParts) {
        if (myStatus.WasCanceled()) {
            return false;
        }
        Base_ProgressScope aStep (aScope, 1.f);
        GLTFModelWG_PolyRepresentationConverter::Convert (SelectedRepresentation (aPart.first), myGeometryMap,
                                                          myContext.BufferBuilder(), myScale, aNbNoArea);
    }
    if (aNbNoArea > 0) {
        VELTO_LOG_WARNING ("glTF writer: " << aNbNoArea << " triangles of no area are left out");
    }
    // Also reached when there are parts but they hold only polylines, or sets that gave no
    // accessors.
    if (myGeometryMap.IsEmpty()) {
        VELTO_LOG_WARNING ("glTF writer: the model holds no triangles to write");
        return false;
    }
    return true;
}

// The id is the count of nodes stored so far: after "0", "1" and "2" comes "3". A node must
// therefore go through AddNode before the next one is created, or both get the same id.
std::shared_ptr<GLTFBase_Node> GLTFModelWG_SceneGraphConverter::CreateNode (const std::string& theName)
{
    const auto aNode = std::make_shared<GLTFBase_Node>();
    aNode->myId      = std::to_string (myCache.NumberOfNodes());
    aNode->myName    = theName;
    return aNode;
}

// Links the node under the open one, or into the scene when none is open, and leaves it open
// itself; the caller pops it once its children are done.
void GLTFModelWG_SceneGraphConverter::AddNode (const std::shared_ptr<GLTFBase_Node>& theNode)
{
    if (GLTFBase_Node* aParent = myCache.Top()) {
        aParent->myChildren.push_back (theNode->myId);
    } else {
        myScene.myNodes.push_back (theNode->myId);
    }
    myCache.Push (theNode);
}

void GLTFModelWG_SceneGraphConverter::AddNodeGeometry (const ModelData_PolyVertexSet& theSet, GLTFBase_Node& theNode)
{
    // Pushed even when the set has no accessors, so that the Pop at the end matches on every path.
    myAppearances.Push (theSet.Appearance());
    const std::shared_ptr<GLTFModelWG_AccessorIndices> anIndices = myGeometryMap.Find (theSet);
    if (anIndices) {
        GLTFBase_Document&     aDocument = myContext.Document();
        GLTFBase_MeshPrimitive aPrimitive;
        // Colours per vertex take the place of a material. A set with a single colour, or whose
        // colours were not written, gets its material from the appearances pushed so far.
        if (theSet.NumberOfColors() > 1 && !anIndices->myColors.empty()) {
            aPrimitive.SetAttribute ("COLOR_0", anIndices->myColors);
        } else {
            myAppearances.TryAddMaterial (aPrimitive, aDocument);
        }
        aPrimitive.myIndicesAccessorId = anIndices->myIndices;
        if (!anIndices->myPositions.empty()) {
            aPrimitive.SetAttribute ("POSITION", anIndices->myPositions);
        }
        if (!anIndices->myNormals.empty()) {
            aPrimitive.SetAttribute ("NORMAL", anIndices->myNormals);
        }
        // Every occurrence of a set with the same material is the same mesh.
        std::string aKey = aPrimitive.myIndicesAccessorId + '|' + aPrimitive.myMaterialId;
        // Indices "2", no material and positions "0" give "2||POSITION=0". The key is completed
        // before the primitive is moved into a mesh below.
        for (const std::pair<std::string, std::string>& anAttribute : aPrimitive.myAttributes) {
            aKey += '|' + anAttribute.first + '=' + anAttribute.second;
        }
        const auto aShared = myMeshes.find (aKey);
        if (aShared != myMeshes.end()) {
            theNode.myMeshId = aShared->second;
        } else {
            GLTFBase_Mesh aMesh;
            aMesh.myPrimitives.push_back (std::move (aPrimitive));
            // If the append fails, the node stays without a mesh and no key is stored, so the next
            // occurrence tries again.
            if (const GLTFBase_Mesh* anAppended = aDocument.myMeshes.Append (std::move (aMesh), GLTFBase_AppendIdPolicy::GenerateOnEmpty)) {
                theNode.myMeshId = anAppended->myId;
                myMeshes.emplace (aKey, anAppended->myId);
            }
        }
    }
    myAppearances.Pop();
}

bool GLTFModelWG_SceneGraphConverter::HasRoom()
{
    // The flag is never reset, so the refusal is reported once and every later call returns false.
    // With THE_MAX_NODES nodes stored, the next request is the one refused.
    if (!myIsTooLarge && myCache.NumberOfNodes() >= THE_MAX_NODES) {
        myIsTooLarge = true;
        ModelG_ExpansionBound::Refuse ("glTF");
    }
    return !myIsTooLarge;
}

// An instance and the element it places are one node: the instance's
// placement and name (the element's when it has none). A node for each
// would add a level that holds nothing, and the file read back would add it
// again on every round trip.
GLTFBase_Node* GLTFModelWG_SceneGraphConverter::TakeInstanceNode (const Base_UTF16String& theName)
{
    // Cleared as it is handed out, so that only the first element below the instance merges with
    // its node.
    GLTFBase_Node* aNode = myInstanceNode;
    myInstanceNode       = nullptr;
    if (aNode && aNode->myName.empty()) {
        aNode->myName = GLTFModelWG_UTF8 (theName);
    }
    return aNode;
}

bool GLTFModelWG_SceneGraphConverter::VisitEnter (const ModelData_Assembly& theAssembly)
{
    if (!HasRoom()) {
        return false;
    }
    const bool isOwn = TakeInstanceNode (theAssembly.Name()) == nullptr;
    if (isOwn) {
        const std::shared_ptr<GLTFBase_Node> aNode = CreateNode (GLTFModelWG_UTF8 (theAssembly.Name()));
        // Only a node at the top of the scene is turned; under an open parent the turn would be
        // applied a second time. An assembly that took an instance's node keeps that instance's
        // placement.
        if (myCache.Top() == nullptr && myTurnRoots.count (static_cast<const ModelData_BaseObject&> (theAssembly).Impl()) > 0) {
            GLTFModelWG_TransformationConverter::Convert (myRootTurn, *aNode, myScale);
        }
        AddNode (aNode);
    }
    // Remembered for VisitLeave: an assembly merged into its instance's node must not pop it, as
    // leaving the instance does that.
    myAssemblyNodes.push_back (isOwn);
    return true;
}

void GLTFModelWG_SceneGraphConverter::VisitLeave (const ModelData_Assembly&)
{
    // Nothing is popped once the budget is spent, since a refused element pushed nothing; the tree
    // is then given up as a whole by AddNodesToDocument.
    if (!myIsTooLarge && !myAssemblyNodes.empty() && myAssemblyNodes.back()) {
        myCache.Pop();
    }
    if (!myAssemblyNodes.empty()) {
        myAssemblyNodes.pop_back();
    }
}

bool GLTFModelWG_SceneGraphConverter::VisitEnter (const ModelData_Instance& theInstance)
{
    if (!HasRoom()) {
        return false;
    }
    const std::shared_ptr<GLTFBase_Node> aNode = CreateNode (GLTFModelWG_UTF8 (theInstance.Name()));
    GLTFModelWG_TransformationConverter::Convert (theInstance.Transformation(), *aNode, myScale);
    AddNode (aNode);
    // The raw pointer stays valid because the cache now shares ownership of the node.
    myInstanceNode = aNode.get();
    myAppearances.Push (theInstance.Appearance());
    return true;
}

void GLTFModelWG_SceneGraphConverter::VisitLeave (const ModelData_Instance&)
{
    // An element with nothing to write returns without taking the node, so the pointer is dropped
    // here before it can reach an element outside this instance.
    myInstanceNode = nullptr;
    if (!myIsTooLarge) {
        myCache.Pop();
        myAppearances.Pop();
    }
}

void GLTFModelWG_SceneGraphConverter::operator() (const ModelData_Part& thePart)
{
    const ModelData_PolyRepresentation aRep = SelectedRepresentation (thePart);
    if (aRep.IsNull()) {
        return;
    }
    const ModelData_PolyShapeList& aShapes = aRep.Get();
    // The size is tested first, so that an empty part, which needs no node, cannot trigger the
    // refusal.
    if (aShapes.Size() == 0 || !HasRoom()) {
        return;
    }
    myAppearances.Push (thePart.Appearance());
    GLTFBase_Node* anOwn = TakeInstanceNode (thePart.Name());
    const bool     isOwn = anOwn == nullptr;
    std::shared_ptr<GLTFBase_Node> aPartNode;
    if (isOwn) {
        aPartNode = CreateNode (GLTFModelWG_UTF8 (thePart.Name()));
        if (myCache.Top() == nullptr && myTurnRoots.count (static_cast<const ModelData_BaseObject&> (thePart).Impl()) > 0) {
            GLTFModelWG_TransformationConverter::Convert (myRootTurn, *aPartNode, myScale);
        }
        anOwn = aPartNode.get();
    }
    // A single set puts its mesh on the part's node. With three sets, a part with a node of its
    // own makes four nodes, and one placed by an instance adds three below the instance's node.
    if (aShapes.Size() == 1) {
        AddNodeGeometry (aShapes.Element (0), *anOwn);
        if (isOwn) {
            AddNode (aPartNode);
        }
    } else {
        // The part's node must be open before the loop, both to become the parent of the shape
        // nodes and to use up its id.
        if (isOwn) {
            AddNode (aPartNode);
        }
        for (size_t i = 0; i < aShapes.Size(); ++i) {
            const ModelData_PolyVertexSet&       aShape     = aShapes.Element (i);
            const std::shared_ptr<GLTFBase_Node> aShapeNode = CreateNode (GLTFModelWG_UTF8 (aShape.Name()));
            AddNodeGeometry (aShape, *aShapeNode);
            AddNode (aShapeNode);
            // Closed at once, so the next shape becomes a sibling and not a child.
            myCache.Pop();
        }
    }
    // A node taken from an instance stays open until that instance is left.
    if (isOwn) {
        myCache.Pop();
    }
    myAppearances.Pop();
}

// Can succeed only once per conversion, as it moves the nodes and the scene out of the converter.
bool GLTFModelWG_SceneGraphConverter::AddNodesToDocument()
{
    if (myIsTooLarge) {
        return false;
    }
    GLTFBase_Document& aDocument = myContext.Document();
    aDocument.myNodes.Reserve (myCache.NumberOfNodes());
    for (const std::shared_ptr<GLTFBase_Node>& aNode : myCache.CreatedNodes()) {
        // Copied for the error message, as the node is moved from in the next statement.
        const std::string anId = aNode->myId;
        if (!aDocument.myNodes.Append (std::move (*aNode), GLTFBase_AppendIdPolicy::GenerateOnEmpty)) {
            VELTO_LOG_ERROR ("glTF writer: key " << anId << " already exists in the nodes");
            return false;
        }
    }
    myCache.CreatedNodes().clear();
    return aDocument.SetDefaultScene (std::move (myScene), GLTFBase_AppendIdPolicy::GenerateOnEmpty);
}

} // namespace internal
} // namespace velto
