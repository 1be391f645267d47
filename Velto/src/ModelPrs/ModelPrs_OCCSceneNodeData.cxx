/*
 * Implements node data on top of a kernel interactive object. Transformed wraps a master object in
 * a connected copy with its own location, and IsSame looks through that wrapping to tell whether
 * two nodes show the same master. The scene node is attached to the object as its owner, which
 * lets code holding only the object find the node again. Precompute follows the connections down
 * to the face sets and prepares their primitives. Most methods accept a null object and then do
 * nothing or return a null node.
 */
#include <ModelPrs_OCCSceneNodeData.hxx>

#include <ModelPrs_AppearanceHelper.hxx>
#include <ModelPrs_ConnectedInteractive.hxx>
#include <ModelPrs_OCCInteractiveObjectOwner.hxx>
#include <X3DAIS_IndexedFaceSet.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_MultipleConnectedInteractive.hxx>
#include <TopLoc_Datum3D.hxx>

namespace velto {
namespace internal {

namespace {

// Goes one level down only, and returns null for an object that is not a connected copy.
Handle(AIS_InteractiveObject) ModelPrs_OCCSceneNodeData_Reference (const Handle(AIS_InteractiveObject)& theObject)
{
    Handle(AIS_ConnectedInteractive) aConnected = Handle(AIS_ConnectedInteractive)::DownCast (theObject);
    return aConnected.IsNull() ? Handle(AIS_InteractiveObject)() : aConnected->ConnectedTo();
}

}

// With masters M and N, two copies of M are the same, and so are M and a copy of M, in either
// order; M and N are not, nor are their copies. A missing object on either side also counts as the
// same.
bool ModelPrs_OCCSceneNodeData::IsSame (const ModelPrs_SceneNodeData& theOther) const
{
    // Node data of another class gives a null object here and so falls under the missing-object
    // case below.
    const ModelPrs_OCCSceneNodeData* anOther = dynamic_cast<const ModelPrs_OCCSceneNodeData*> (&theOther);
    const Handle(AIS_InteractiveObject) anOtherObject = anOther ? anOther->myObject : Handle(AIS_InteractiveObject)();
    if (myObject.IsNull() || anOtherObject.IsNull() || myObject == anOtherObject) {
        return true;
    }
    const Handle(AIS_InteractiveObject) aMine   = ModelPrs_OCCSceneNodeData_Reference (myObject);
    const Handle(AIS_InteractiveObject) aTheirs = ModelPrs_OCCSceneNodeData_Reference (anOtherObject);
    if (!aMine.IsNull() && !aTheirs.IsNull()) {
        return aMine == aTheirs;
    }
    if (!aMine.IsNull()) {
        return aMine == anOtherObject;
    }
    if (!aTheirs.IsNull()) {
        return aTheirs == myObject;
    }
    return false;
}

// The copy refers to this object instead of duplicating its presentation. Appearance and geometry
// are carried over, but the owner is not; it has to be set on the copy with SetOwner.
std::shared_ptr<ModelPrs_SceneNodeData> ModelPrs_OCCSceneNodeData::Transformed (
    const ModelData_Transformation& theTransformation) const
{
    const Handle(TopLoc_Datum3D) aLocation = new TopLoc_Datum3D (theTransformation);
    Handle(AIS_InteractiveObject) aCopy;
    // An assembly needs a multiple-connected wrapper, as a plain connected one refers to a single
    // presentation. DownCast gives null for a null object, which therefore goes to the other
    // branch.
    if (Handle(AIS_MultipleConnectedInteractive) aMultiple = Handle(AIS_MultipleConnectedInteractive)::DownCast (myObject)) {
        Handle(AIS_MultipleConnectedInteractive) aNew = new AIS_MultipleConnectedInteractive();
        aNew->Connect (myObject, aLocation, myObject->TransformPersistence());
        aCopy = aNew;
    } else {
        Handle(AIS_ConnectedInteractive) aNew = new ModelPrs_ConnectedInteractive();
        // Without an object the wrapper stays unconnected, yet it exists, so IsNull on the result
        // is false.
        if (!myObject.IsNull()) {
            aNew->Connect (myObject, aLocation);
        }
        aCopy = aNew;
    }
    std::shared_ptr<ModelPrs_OCCSceneNodeData> aResult = std::make_shared<ModelPrs_OCCSceneNodeData> (aCopy);
    aResult->myAppearance = myAppearance;
    aResult->myGeometry   = myGeometry;
    return aResult;
}

ModelPrs_SceneNode ModelPrs_OCCSceneNodeData::Owner() const
{
    if (myObject.IsNull()) {
        return ModelPrs_SceneNode();
    }
    const Handle(ModelPrs_OCCInteractiveObjectOwner) anOwner =
        Handle(ModelPrs_OCCInteractiveObjectOwner)::DownCast (myObject->GetOwner());
    // An owner of another class is treated like no owner and gives a null node.
    return anOwner.IsNull() ? ModelPrs_SceneNode() : anOwner->SceneNode();
}

void ModelPrs_OCCSceneNodeData::SetOwner (const ModelPrs_SceneNode& theNode)
{
    if (!myObject.IsNull()) {
        myObject->SetOwner (new ModelPrs_OCCInteractiveObjectOwner (theNode));
    }
}

void ModelPrs_OCCSceneNodeData::EraseOwner()
{
    if (!myObject.IsNull()) {
        myObject->SetOwner (Handle(Standard_Transient)());
    }
}

void ModelPrs_OCCSceneNodeData::SetAppearance (const ModelData_Appearance& theAppearance)
{
    myAppearance = theAppearance;
    ModelPrs_AppearanceHelper::UpdateAppearance (myObject, theAppearance, -1, false);
}

void ModelPrs_OCCSceneNodeData::SetTransformation (const ModelData_Transformation& theTransformation)
{
    // Without an object the transformation is dropped, not kept for an object set later.
    if (!myObject.IsNull()) {
        myObject->SetLocalTransformation (static_cast<const gp_Trsf&> (theTransformation));
    }
}

void ModelPrs_OCCSceneNodeData::Precompute (ModelPrs_DisplayMode theMode, ModelPrs_SelectionMode)
{
    DoPrecompute (myObject, theMode);
}

void ModelPrs_OCCSceneNodeData::DoPrecompute (const Handle(AIS_InteractiveObject)& theObject, ModelPrs_DisplayMode theMode)
{
    Handle(AIS_InteractiveObject) anObject = theObject;
    // Copies may refer to other copies, so the chain is followed to its end. A null object ends
    // the loop and matches neither branch below.
    while (Handle(AIS_ConnectedInteractive) aConnected = Handle(AIS_ConnectedInteractive)::DownCast (anObject)) {
        anObject = aConnected->ConnectedTo();
    }
    if (Handle(AIS_MultipleConnectedInteractive) aMultiple = Handle(AIS_MultipleConnectedInteractive)::DownCast (anObject)) {
        // Children may be copies or assemblies themselves, hence the recursion. An assembly of two
        // copies of face sets F and G ends up computing F and G.
        for (PrsMgr_ListOfPresentableObjectsIter anIter (aMultiple->Children()); anIter.More(); anIter.Next()) {
            DoPrecompute (Handle(AIS_InteractiveObject)::DownCast (anIter.Value()), theMode);
        }
    } else if (const Handle(X3DAIS_IndexedFaceSet) aFaceSet = Handle(X3DAIS_IndexedFaceSet)::DownCast (anObject)) {
        aFaceSet->ComputePrimitives (theMode);
    }
}

} // namespace internal
} // namespace velto
