/*
 * Builds the model tree from balanced enter and leave calls. Two stacks hold the state of the
 * walk: the accumulated scales and the open levels. Entering a non-null node pushes exactly one
 * entry on each, whichever branch it takes, and leaving pops one of each, so a missing or extra
 * call shifts every later node. Geometry is converted at the scale on top, which is why the scale
 * belongs to the keys of parts and shared subtrees. Those keys also hold addresses of scene
 * objects, so the scene must stay alive and unchanged during the walk.
 */
#include <FBXModelG_ProductStructureConverter.hxx>

#include <Base_Logger.hxx>
#include <FBXBase_Line.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXBase_Node.hxx>
#include <FBXGGeom_LineConverter.hxx>
#include <FBXGGeom_MeshConverter.hxx>
#include <FBXModelG_AppearanceConverter.hxx>
#include <FBXModelG_ProductStructureVisitorWithConverter.hxx>
#include <FBXModelG_TransformationConverter.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

FBXModelG_ProductStructureConverter::FBXModelG_ProductStructureConverter (double theFactor, const Base_UTF16String& theTextureFolder)
: myScales (1, ModelData_XYZ (1.0, 1.0, 1.0)),
  myRoot (Base_UTF16String ("RootAssembly")),
  myFactor (theFactor),
  myTextures (theTextureFolder),
  myIsTooDeepTold (false)
{
    // Pushed here and not in the initialiser list: myLevels is declared before myRoot, so myRoot
    // would not exist yet. The level's copy has to name the same assembly as myRoot, since Model()
    // returns what the children add through the level.
    myLevels.push_back (Level { myRoot, ModelData_Transformation(), false });
}

void FBXModelG_ProductStructureConverter::ExtractAndPushScale (const FBXBase_Node& theNode)
{
    const ModelData_XYZ&  aParent    = myScales.back();
    const FBXBase_Vector3 aLocal     = theNode.LclScaling();
    const FBXBase_Vector3 aGeometric = theNode.GeometricScaling();
    const ModelData_XYZ   aScale (aParent.X() * aLocal[0] * aGeometric[0], aParent.Y() * aLocal[1] * aGeometric[1],
                                  aParent.Z() * aLocal[2] * aGeometric[2]);
    // One bad axis drops the node's whole scaling, not that axis alone. An entry is pushed all the
    // same, as VisitLeave pops one for this node too.
    if (!std::isfinite (aScale.X()) || !std::isfinite (aScale.Y()) || !std::isfinite (aScale.Z())) {
        VELTO_LOG_WARNING ("FBX: node \"" << theNode.Name() << "\" has a scaling that is not finite; its parent's is kept");
        myScales.push_back (aParent);
        return;
    }
    myScales.push_back (aScale);
}

void FBXModelG_ProductStructureConverter::VisitEnter (const FBXBase_Node* theNode)
{
    if (!theNode) {
        return;
    }
    // Copied before the push: the node's own transformation is converted against its parent's
    // scale, and afterwards back() is the node's own.
    const ModelData_XYZ aParentScale = myScales.back();
    ExtractAndPushScale (*theNode);
    // A copy: the push below may move the levels.
    const Level                    aParent    = myLevels.back();
    const ModelData_Transformation aLocal     = FBXModelG_TransformationConverter::Convert (*theNode, aParentScale, myFactor);
    // A carried level has no assembly of its own, so its placement is put in front of the local
    // one: a carry moving by 5 in x and a local move by 2 place the node at 7 in the assembly
    // above.
    const ModelData_Transformation aPlacement = aParent.myIsCarried ? aParent.myCarry.Multiplied (aLocal) : aLocal;
    const Base_UTF16String         aName (theNode->Name().c_str());
    if (!myIsRootSeen) {
        // The scene's root node is no node of the file (FBX's implicit root,
        // the Collada scene): it makes no level, its placement (the turn to
        // the model's axes, a unit) goes to the nodes below it.
        myIsRootSeen = true;
        // A first node that has an attribute or places another node is handled like any other node
        // instead.
        if (theNode->NodeAttributeCount() == 0 && !theNode->Instanced()) {
            myLevels.push_back (Level { aParent.myAssembly, aPlacement, true });
            return;
        }
    }
    if (const FBXBase_Node* aPlaced = theNode->Instanced()) {
        ModelData_Assembly aParentAssembly = aParent.myAssembly;
        // Runs a nested walk on this same converter. This node's scale is already on top of the
        // stack, so the placed subtree is built at it.
        const ModelData_Assembly aShared = Shared (*aPlaced);
        if (!aShared.IsNull()) {
            aParentAssembly.AddInstance (ModelData_Instance (aShared, aPlacement, Base_UTF16String()));
        }
        // Anything below such a node goes beside the placed assembly.
        myLevels.push_back (Level { aParentAssembly, aPlacement, true });
        return;
    }
    const ModelData_Part           aPart        = MakePart (*theNode);
    // A part shared with nodes met before keeps their name; the placement
    // carries this node's.
    const Base_UTF16String anInstanceName = aPart.IsNull() || aPart.Name() == aName ? Base_UTF16String() : aName;
    const bool                     hasChildren  = theNode->ChildCount() > 0;
    const bool                     hasAttribute = theNode->NodeAttributeCount() > 0;
    ModelData_Assembly             aParentAssembly = aParent.myAssembly;

    // The root level counts too: with 1024 entries open a node still gets its own assembly and
    // makes 1025, and its children then take the branch below. There the stack goes on growing,
    // but the nesting of assemblies does not.
    if (myLevels.size() <= static_cast<size_t> (THE_MAX_DEPTH)) {
        ModelData_Assembly anOwn (aName);
        if (!aPart.IsNull()) {
            if (hasChildren) {
                // Unplaced, because anOwn receives the node's placement below; placing the part as
                // well would apply it twice.
                anOwn.AddInstance (ModelData_Instance (aPart, anInstanceName));
            } else {
                aParentAssembly.AddInstance (ModelData_Instance (aPart, aPlacement, anInstanceName));
            }
        }
        // A hidden node or a camera with children still gets its assembly, just without a part;
        // without children it leaves nothing. The assembly is placed while still empty of its
        // children, which reach it later through the level pushed here.
        if (hasChildren || !hasAttribute) {
            aParentAssembly.AddInstance (ModelData_Instance (anOwn, aPlacement, Base_UTF16String()));
        }
        myLevels.push_back (Level { anOwn, ModelData_Transformation(), false });
        return;
    }
    if (!myIsTooDeepTold) {
        myIsTooDeepTold = true;
        VELTO_LOG_WARNING ("FBX: nodes are nested deeper than " << THE_MAX_DEPTH
                                                                << " levels; the deeper ones are placed in the assembly of their "
                                                                   "ancestor at that level");
    }
    // Even with children the part goes straight into the ancestor's assembly, and the children
    // follow beside it, placed through the carry.
    if (!aPart.IsNull()) {
        aParentAssembly.AddInstance (ModelData_Instance (aPart, aPlacement, anInstanceName));
    }
    if (!hasChildren && !hasAttribute) {
        aParentAssembly.AddInstance (ModelData_Instance (ModelData_Assembly (aName), aPlacement, Base_UTF16String()));
    }
    myLevels.push_back (Level { aParentAssembly, aPlacement, true });
}

void FBXModelG_ProductStructureConverter::VisitLeave()
{
    // The root level and the first scale stay.
    if (myLevels.size() > 1) {
        myLevels.pop_back();
    }
    if (myScales.size() > 1) {
        myScales.pop_back();
    }
}

ModelData_Assembly FBXModelG_ProductStructureConverter::Shared (const FBXBase_Node& theNode)
{
    const ModelData_XYZ& aScale = myScales.back();
    // The values are copied out of the reference, as the nested walk below pushes onto myScales. A
    // node placed twice at scale 2 gives one assembly; placed at 1 and at 2 it gives two, because
    // the geometry holds the scale.
    const auto           aKey   = std::make_pair (&theNode, std::array<double, 3> { aScale.X(), aScale.Y(), aScale.Z() });
    const auto           aFound = myShared.find (aKey);
    if (aFound != myShared.end()) {
        return aFound->second;
    }
    // The readers refuse such files; a scene made otherwise must not recurse forever.
    if (std::find (mySharing.begin(), mySharing.end(), &theNode) != mySharing.end()) {
        VELTO_LOG_WARNING ("FBX: node \"" << theNode.Name() << "\" places itself; that placement is left out");
        return ModelData_Assembly();
    }
    ModelData_Assembly aShared { Base_UTF16String (theNode.Name().c_str()) };
    mySharing.push_back (&theNode);
    // The walk enters theNode itself, so its own transformation and scaling apply inside aShared,
    // below the placement of the node placing it. VisitEnter has set myIsRootSeen before coming
    // here, so theNode is not taken for the scene's root.
    myLevels.push_back (Level { aShared, ModelData_Transformation(), false });
    FBXModelG_ProductStructureVisitorWithConverter (*this).Visit (&theNode);
    myLevels.pop_back();
    mySharing.pop_back();
    myShared.emplace (aKey, aShared);
    return aShared;
}

ModelData_Appearance FBXModelG_ProductStructureConverter::Appearance (const FBXBase_Node& theNode)
{
    // The order counts: the lists A, B and B, A are converted separately. A node without materials
    // uses the empty list, which is a key like any other.
    std::vector<const FBXBase_SurfaceMaterial*> aKey;
    for (int i = 0; i < theNode.GetMaterialCount(); ++i) {
        aKey.push_back (theNode.GetMaterial (i));
    }
    const auto anIt = myAppearances.find (aKey);
    if (anIt != myAppearances.end()) {
        return anIt->second;
    }
    const ModelData_Appearance anAppearance = FBXModelG_AppearanceConverter::TryConvert (&theNode, myTextures);
    myAppearances.emplace (std::move (aKey), anAppearance);
    return anAppearance;
}

ModelData_Part FBXModelG_ProductStructureConverter::MakePart (const FBXBase_Node& theNode)
{
    if (theNode.NodeAttributeCount() == 0) {
        return ModelData_Part();
    }
    if (!theNode.GetVisibility() || !theNode.Show()) {
        // Hidden geometry is left out; it is told (TellHidden), each node
        // once however often it is placed. Hidden lights and cameras are
        // told as such by the reader.
        const FBXBase_Object::Kind aKind = theNode.GetNodeAttribute (0)->GetKind();
        // The order of the tests matters: only meshes and lines are inserted, and a size of 1
        // right after a successful insertion marks the first one.
        if ((aKind == FBXBase_Object::MeshKind || aKind == FBXBase_Object::LineKind) && myHidden.insert (&theNode).second
            && myHidden.size() == 1) {
            myFirstHidden = theNode.Name();
        }
        return ModelData_Part();
    }
    // One part for every node placing the same geometry at the same scale
    // with the same materials: converted once, however often it is placed.
    PartKey aKey { theNode.GetNodeAttribute (0), { myScales.back().X(), myScales.back().Y(), myScales.back().Z() }, {} };
    for (int i = 0; i < theNode.GetMaterialCount(); ++i) {
        aKey.myMaterials.push_back (theNode.GetMaterial (i));
    }
    const auto aFound = myParts.find (aKey);
    if (aFound != myParts.end()) {
        return aFound->second;
    }
    const ModelData_PolyVertexSet aSet = ConvertAttribute (*aKey.myAttribute);
    ModelData_Part                aPart;
    if (!aSet.IsNull()) {
        aPart = ModelData_Part (ModelData_PolyRepresentation (aSet), Base_UTF16String (theNode.Name().c_str()));
        aPart.SetAppearance (Appearance (theNode));
    }
    // A null part is kept too, so an attribute without geometry is not tried again.
    myParts.emplace (std::move (aKey), aPart);
    return aPart;
}

ModelData_PolyVertexSet FBXModelG_ProductStructureConverter::ConvertAttribute (const FBXBase_NodeAttribute& theAttribute) const
{
    // A scale of negative product mirrors the points and turns the faces.
    const ModelData_XYZ& aScale = myScales.back();
    // With mirroring, a scale of (2, 3, 4) becomes (-2, 3, 4), whose product -24 turns the faces;
    // (-2, 3, 4) becomes (2, 3, 4) and they stay as they are.
    const ModelData_XYZ  aGeometryScale (myIsMirrored ? -aScale.X() : aScale.X(), aScale.Y(), aScale.Z());
    if (theAttribute.GetKind() == FBXBase_Object::MeshKind) {
        return FBXGGeom_MeshConverter::Convert (static_cast<const FBXBase_Mesh&> (theAttribute), aGeometryScale, myFactor);
    }
    if (theAttribute.GetKind() == FBXBase_Object::LineKind) {
        return FBXGGeom_LineConverter::Convert (static_cast<const FBXBase_Line&> (theAttribute), aGeometryScale, myFactor);
    }
    return ModelData_PolyVertexSet();
}

void FBXModelG_ProductStructureConverter::TellHidden() const
{
    if (!myHidden.empty()) {
        VELTO_LOG_WARNING ("FBX: " << myHidden.size() << " hidden node(s) are not read"
                                   << (myFirstHidden.empty() ? std::string() : ", the first \"" + myFirstHidden + "\""));
    }
}

ModelData_Model FBXModelG_ProductStructureConverter::Model() const
{
    ModelData_Model aModel;
    aModel.AddRoot (myRoot);
    return aModel;
}

} // namespace internal
} // namespace velto
