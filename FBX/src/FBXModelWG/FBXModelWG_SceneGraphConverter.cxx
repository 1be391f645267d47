/*
 * Builds the FBX scene in two passes. MapParts fills the cache with a mesh or line per polygonal
 * set; the visit then builds the node tree and attaches the cached geometry, so sets not mapped
 * beforehand get none. During the visit a stack of nodes, whose top is the parent of the next one,
 * and a stack of appearances grow and shrink with the nesting: what an enter step pushes, the
 * matching leave step must pop. An instance's node is kept aside for the element it places to take
 * over.
 */
#include <FBXModelWG_SceneGraphConverter.hxx>

#include <Base_ProgressScope.hxx>
#include <FBXBase_AxisSystem.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_Node.hxx>
#include <FBXModelWG_PolyRepresentationConverter.hxx>
#include <FBXModelWG_TransformConvertor.hxx>
#include <FBXUtility_ModelHelper.hxx>
#include <FBX_WriterParameters.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>

namespace velto {
namespace internal {

namespace FBXModelWG_SceneGraphConverterTools {

//! Keeps the polygonal representation it is shown.
class PolyPicker : public ModelData_Part::RepresentationVisitor
{
public:
    void operator() (const ModelData_BRepRepresentation&) override {}
    void operator() (const ModelData_PolyRepresentation& theRep) override { myRep = theRep; }

    ModelData_PolyRepresentation myRep;
};

std::string UTF8 (const Base_UTF16String& theName)
{
    return std::string (theName.ToUTF8().Data());
}

} // namespace FBXModelWG_SceneGraphConverterTools

// The parameters and the format text are kept by address and have to outlive the converter. The
// unit scale factor is the coefficient over ten: 10 gives 1.0, 25.4 gives 2.54. The scene is the
// first member, so it exists when the appearances are given it.
FBXModelWG_SceneGraphConverter::FBXModelWG_SceneGraphConverter (const FBX_WriterParameters& theParameters, const char* theFormat)
: myScene (FBXUtility_ModelHelper::CreateModel()),
  myParameters (&theParameters),
  myFormat (theFormat),
  myCoefficient (FBXModelWG_Helper::UnitCoefficient (theParameters.LengthUnit())),
  myAppearances (new FBXModelWG_AppearanceAccumulator (*myScene))
{
    // FBX scene units are centimetres per unit.
    myScene->GlobalSettings().SetUnitScaleFactor (myCoefficient / 10.0);
    myScene->GlobalSettings().SetOriginalUnitScaleFactor (0.1);
    // The model's coordinates are written as they are, in its own axes:
    // the file says Z up, so that readers (ours too) stand it up again.
    myScene->GlobalSettings().SetAxisSystem (FBXBase_AxisSystem::ZUpRightHanded());
    // The root at the bottom gives SetCurrentNode a parent from the first call on.
    myNodes.push_back (myScene->RootNode());
}

FBXModelWG_SceneGraphConverter::~FBXModelWG_SceneGraphConverter()
{}

ModelData_PolyRepresentation FBXModelWG_SceneGraphConverter::SelectedRepresentation (const ModelData_Part& thePart) const
{
    FBXModelWG_SceneGraphConverterTools::PolyPicker aPicker;
    if (!thePart.IsNull()) {
        thePart.Impl()->Accept (aPicker, myParameters->Impl()->myRepresentationSelector, nullptr);
    }
    return aPicker.myRep;
}

bool FBXModelWG_SceneGraphConverter::MapParts (const FBXModelWG_Helper::PartList& theParts)
{
    Base_ProgressScope aScope (myStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (theParts.size()));
    for (const FBXModelWG_Helper::PartList::value_type& aPart : theParts) {
        if (myStatus.WasCanceled()) {
            return false;
        }
        Base_ProgressScope aStep (aScope, 1.f);
        FBXModelWG_PolyRepresentationConverter::Convert (SelectedRepresentation (aPart.first), myCache, myCoefficient, *myScene, myFormat);
    }
    return !myCache.IsEmpty();
}

FBXBase_Node* FBXModelWG_SceneGraphConverter::CreateNode (const std::string& theName)
{
    return myScene->CreateNode (theName);
}

void FBXModelWG_SceneGraphConverter::SetCurrentNode (FBXBase_Node* theNode)
{
    myNodes.back()->AddChild (theNode);
    myNodes.push_back (theNode);
}

void FBXModelWG_SceneGraphConverter::PopNode()
{
    // The root stays.
    if (myNodes.size() > 1) {
        myNodes.pop_back();
    }
}

// An instance and the element it places are one node of the scene: the
// instance's placement and name (the element's when it has none). A node
// for each would add a level that holds nothing, and the file read back
// would add it again on every round trip.
FBXBase_Node* FBXModelWG_SceneGraphConverter::TakeInstanceNode (const Base_UTF16String& theName)
{
    FBXBase_Node* aNode = myInstanceNode;
    // Cleared at once so that one element alone takes the node: with an assembly under the
    // instance, the assembly's children get nodes of their own.
    myInstanceNode      = nullptr;
    if (aNode && aNode->Name().empty()) {
        aNode->SetName (FBXModelWG_SceneGraphConverterTools::UTF8 (theName));
    }
    return aNode;
}

bool FBXModelWG_SceneGraphConverter::VisitEnter (const ModelData_Assembly& theAssembly)
{
    // A taken node is the current one already, so the assembly's children land under it without a
    // push.
    const bool isOwn = TakeInstanceNode (theAssembly.Name()) == nullptr;
    if (isOwn) {
        SetCurrentNode (CreateNode (FBXModelWG_SceneGraphConverterTools::UTF8 (theAssembly.Name())));
    }
    // VisitLeave needs this to know whose node is on top: a taken one is popped by the instance's
    // own VisitLeave, and popping it here too would drop the parent of what follows.
    myAssemblyNodes.push_back (isOwn);
    return true;
}

void FBXModelWG_SceneGraphConverter::VisitLeave (const ModelData_Assembly&)
{
    if (!myAssemblyNodes.empty() && myAssemblyNodes.back()) {
        PopNode();
    }
    if (!myAssemblyNodes.empty()) {
        myAssemblyNodes.pop_back();
    }
}

bool FBXModelWG_SceneGraphConverter::VisitEnter (const ModelData_Instance& theInstance)
{
    FBXBase_Node* aNode = CreateNode (FBXModelWG_SceneGraphConverterTools::UTF8 (theInstance.Name()));
    if (theInstance.HasTransformation()) {
        FBXModelWG_TransformConvertor::Convert (theInstance.Transformation(), myCoefficient, *aNode);
    }
    SetCurrentNode (aNode);
    myInstanceNode = aNode;
    myAppearances->Push (theInstance.Appearance());
    return true;
}

void FBXModelWG_SceneGraphConverter::VisitLeave (const ModelData_Instance&)
{
    // A part without shapes returns before taking the node; left set, the pointer would let the
    // next element take a node that is no longer current.
    myInstanceNode = nullptr;
    PopNode();
    myAppearances->Pop();
}

void FBXModelWG_SceneGraphConverter::operator() (const ModelData_Part& thePart)
{
    // The same selection as in MapParts, so the sets met here are the ones the cache was filled
    // from.
    const ModelData_PolyRepresentation aRep = SelectedRepresentation (thePart);
    // This return and the next come before any push, so both stacks stay balanced.
    if (aRep.IsNull()) {
        return;
    }
    const ModelData_PolyShapeList& aShapes = aRep.Get();
    if (aShapes.Size() == 0) {
        return;
    }
    myAppearances->Push (thePart.Appearance());
    FBXBase_Node* anOwn   = TakeInstanceNode (thePart.Name());
    const bool    isOwn   = anOwn == nullptr;
    if (isOwn) {
        anOwn = CreateNode (FBXModelWG_SceneGraphConverterTools::UTF8 (thePart.Name()));
        SetCurrentNode (anOwn);
    }
    // A part of one set is one node holding its geometry.
    if (aShapes.Size() == 1) {
        // The set's own name is not written in this case; a set the cache lacks leaves the node
        // without geometry.
        SetGeometry (aShapes.Element (0), *anOwn);
    } else {
        for (size_t i = 0; i < aShapes.Size(); ++i) {
            TryCreateGeometryNode (aShapes.Element (i));
        }
    }
    if (isOwn) {
        PopNode();
    }
    myAppearances->Pop();
}

void FBXModelWG_SceneGraphConverter::TryCreateGeometryNode (const ModelData_PolyVertexSet& theSet)
{
    // Asked before the node is made, so a set without geometry leaves no empty node behind.
    if (!myCache.Find (theSet)) {
        return;
    }
    FBXBase_Node* aNode = CreateNode (FBXModelWG_SceneGraphConverterTools::UTF8 (theSet.Name()));
    SetCurrentNode (aNode);
    SetGeometry (theSet, *aNode);
    PopNode();
}

void FBXModelWG_SceneGraphConverter::SetGeometry (const ModelData_PolyVertexSet& theSet, FBXBase_Node& theNode)
{
    FBXBase_NodeAttribute* anAttribute = myCache.Find (theSet);
    if (!anAttribute) {
        return;
    }
    // Comes after the early return so that Push and Pop stay paired, and before the material is
    // asked for so that the set's own appearance takes part.
    myAppearances->Push (theSet.Appearance());
    FBXBase_Node* aNode = &theNode;
    aNode->SetNodeAttribute (anAttribute);
    if (anAttribute->GetKind() == FBXBase_Object::MeshKind) {
        const FBXBase_LayerElementMaterial* aMaterials = static_cast<FBXBase_Mesh*> (anAttribute)->GetElementMaterial();
        // Materials the mesh brings itself win over the appearances; an element with an empty
        // direct array does not count as such.
        if (aMaterials && !aMaterials->DirectArray().empty()) {
            for (FBXBase_SurfaceMaterial* aMaterial : aMaterials->DirectArray()) {
                aNode->AddMaterial (aMaterial);
            }
        } else if (FBXBase_SurfaceMaterial* aPhong = myAppearances->GetCurentPhong()) {
            aNode->AddMaterial (aPhong);
            // Other readers give a mesh a material only through its material
            // element: every polygon takes the node's first one. Each node
            // sharing the mesh has its own material there.
            if (!aMaterials) {
                FBXBase_LayerElementMaterial* anElement = static_cast<FBXBase_Mesh*> (anAttribute)->CreateElementMaterial();
                anElement->SetMappingMode (FBXBase_LayerElement::eAllSame);
                anElement->SetReferenceMode (FBXBase_LayerElement::eIndexToDirect);
                // With one mapping for the whole mesh a single index is enough: 0, the node's
                // first material. A second node sharing the mesh finds this element, skips the
                // block and adds its own material, so a red and a blue occurrence can share one
                // mesh.
                anElement->IndexArray().assign (1, 0);
            }
        }
    } else if (FBXBase_SurfaceMaterial* aPhong = myAppearances->GetCurentPhong()) {
        // A line's colour is its node's material too.
        aNode->AddMaterial (aPhong);
    }
    myAppearances->Pop();
}

} // namespace internal
} // namespace velto
