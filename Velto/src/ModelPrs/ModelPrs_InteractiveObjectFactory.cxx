/*
 * Builds the kernel objects that display one model representation. DoCreate sends a visitor into
 * the representation; the visitor merges the appearances along the path and makes either one
 * object or one for each body or vertex set. DoCreate then merges the transformations along the
 * same path and, if any remain, wraps each object in a connection that carries the placement. The
 * objects themselves are built without the placement, and the order and length of the visitor's
 * list carry over into the result, null entries included.
 */
#include <ModelPrs_InteractiveObjectFactory.hxx>

#include <Base_NoAssignment.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PolyShapeImpl.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelData_Representation.hxx>
#include <ModelPrs_AppearanceHelper.hxx>
#include <ModelPrs_BRepRepresentationInteractiveObject.hxx>
#include <ModelPrs_ConnectedInteractive.hxx>
#include <ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <X3DAIS_Helper.hxx>
#include <X3DAIS_InteractiveObjectFactory.hxx>

#include <AIS_MultipleConnectedInteractive.hxx>
#include <Prs3d_Drawer.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopLoc_Location.hxx>

namespace velto {

namespace {

using internal::ModelPrs_AppearanceHelper;
using internal::ModelPrs_InteractiveObjectFactoryHelper;

Handle (AIS_InteractiveObject) IOF_ObjectOfNode (const Handle (internal::X3DCore_X3DNode) & theNode, const ModelData_Appearance& theAppearance)
{
    // A null node has nothing to draw. The null handle goes into the object list like any other
    // entry, and DoCreate passes it through.
    if (theNode.IsNull()) {
        return Handle (AIS_InteractiveObject)();
    }
    Handle (Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
    // The general setup goes first and the appearance second; in the other order the setup could
    // overwrite what the appearance has set.
    internal::X3DAIS_Helper::Setup (aDrawer);
    ModelPrs_AppearanceHelper::UpdateDrawer (theAppearance, aDrawer);
    return internal::X3DAIS_InteractiveObjectFactory::Create (theNode, aDrawer);
}

Handle (internal::X3DCore_X3DNode) IOF_NodeOf (const ModelData_PolyShape& theShape)
{
    if (theShape.IsNull()) {
        return Handle (internal::X3DCore_X3DNode)();
    }
    // Poly shape lists and vertex sets both come here through their common base. The cast relies
    // on the implementation of a non-null poly shape being a ModelData_PolyShapeImpl.
    return static_cast<const internal::ModelData_PolyShapeImpl*> (theShape.Impl())->ToX3D();
}

//! The own appearance over the path's: the path's object itself when there is
//! none, so that bodies without one share it.
ModelData_Appearance IOF_OwnAppearance (const ModelData_Appearance& thePath, const ModelData_Appearance& theOwn)
{
    if (theOwn.IsNull()) {
        return thePath;
    }
    // The path's appearance also serves the remaining bodies, so the merge is made in a new object
    // and the path's one stays as it was.
    ModelData_Appearance aResult;
    aResult.CopyAndOverrideWith (thePath);
    aResult.CopyAndCombineWith (theOwn);
    return aResult;
}

// Collects the objects of one DoCreate call in myObjects. It holds the path by reference, so it
// must not outlive the path it was given.
class IOF_RepresentationVisitor : public ModelData_Part::RepresentationVisitor, private internal::Base_NoAssignment
{
public:
    IOF_RepresentationVisitor (const ModelPrs_InteractiveObjectFactory::PathType& thePath, bool theSplit)
    : myPath (thePath), mySplit (theSplit)
    {
    }

    void operator() (const ModelData_BRepRepresentation& theRep) override
    {
        ModelData_Appearance anAppearance;
        ModelPrs_InteractiveObjectFactoryHelper::CombineAppearances (myPath, anAppearance);
        // One drawer is handed to every object of this pass, so a later change made to it through
        // one body also concerns its siblings.
        Handle (Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
        ModelPrs_AppearanceHelper::Setup (aDrawer);
        auto anAdd = [&] (const Handle (AIS_InteractiveObject) & theObject) {
            theObject->SetAttributes (aDrawer);
            myObjects.push_back (theObject);
        };
        if (!mySplit) {
            anAdd (new internal::ModelPrs_BRepRepresentationInteractiveObject (theRep, anAppearance));
            return;
        }
        const ModelData_BodyList& aBodies = theRep.Get();
        // Objects follow the order of the body list: three bodies give three entries, an empty
        // list gives none.
        for (size_t anIndex = 0; anIndex < aBodies.Size(); ++anIndex) {
            const ModelData_Body& aBody = aBodies.Element (anIndex);
            anAdd (new internal::ModelPrs_BRepRepresentationInteractiveObject (
                theRep, aBody, IOF_OwnAppearance (anAppearance, theRep.Appearance (aBody))));
        }
    }

    void operator() (const ModelData_PolyRepresentation& theRep) override
    {
        const ModelData_PolyShapeList& aList = theRep.Get();
        // A null list adds no entry at all, whereas a null node further down adds a null entry.
        if (aList.IsNull()) {
            return;
        }
        ModelData_Appearance anAppearance;
        ModelPrs_InteractiveObjectFactoryHelper::CombineAppearances (myPath, anAppearance);
        if (!mySplit) {
            myObjects.push_back (IOF_ObjectOfNode (IOF_NodeOf (aList), anAppearance));
            return;
        }
        for (size_t anIndex = 0; anIndex < aList.Size(); ++anIndex) {
            const ModelData_PolyVertexSet& aSet = aList.Element (anIndex);
            myObjects.push_back (IOF_ObjectOfNode (IOF_NodeOf (aSet), IOF_OwnAppearance (anAppearance, aSet.Appearance())));
        }
    }

    ModelPrs_InteractiveObjectFactory::ObjectList myObjects;

private:
    const ModelPrs_InteractiveObjectFactory::PathType& myPath;
    bool                                               mySplit;
};

} // namespace

ModelPrs_InteractiveObjectFactory::ObjectList ModelPrs_InteractiveObjectFactory::DoCreate (const ModelData_Representation& theRep,
                                                                                           const PathType& thePath,
                                                                                           bool            theSplit)
{
    IOF_RepresentationVisitor aVisitor (thePath, theSplit);
    if (!theRep.IsNull()) {
        theRep.Accept (aVisitor);
    }
    ObjectList aResult;
    aResult.reserve (aVisitor.myObjects.size());
    TopLoc_Location aLocation;
    ModelPrs_InteractiveObjectFactoryHelper::CombineTransformations (thePath, aLocation);
    for (const Handle (AIS_InteractiveObject)& anObject : aVisitor.myObjects) {
        // CombineTransformations skips identities, so a path without placement leaves the location
        // empty and the object goes out unwrapped. The null test also keeps null objects away from
        // Connect below, while the entry stays so that positions match the visitor's list.
        if (anObject.IsNull() || aLocation.IsIdentity()) {
            aResult.push_back (anObject);
            continue;
        }
        Handle (TopLoc_Datum3D) aTrsf = new TopLoc_Datum3D (aLocation.Transformation());
        Handle (AIS_InteractiveObject) aWrapper;
        // An object that is already a group of connections gets a group as its wrapper, which also
        // takes over its transform persistence. Everything else gets a single connection.
        if (Handle (AIS_MultipleConnectedInteractive) aMultiple = Handle (AIS_MultipleConnectedInteractive)::DownCast (anObject)) {
            Handle (AIS_MultipleConnectedInteractive) aNew = new AIS_MultipleConnectedInteractive();
            aNew->Connect (aMultiple, aTrsf, aMultiple->TransformPersistence());
            // A kernel object starts without a highlight drawer, and the code after the branches
            // dereferences it, so this has to come first.
            internal::ModelPrs_BRepRepresentationObjectBase::SetupHighlight (*aNew);
            aWrapper = aNew;
        } else {
            Handle (internal::ModelPrs_ConnectedInteractive) aNew = new internal::ModelPrs_ConnectedInteractive();
            aNew->Connect (anObject, aTrsf);
            aWrapper = aNew;
        }
        // Highlighting then uses the triangulation that is there and does not make the kernel mesh
        // the shape again.
        aWrapper->HilightAttributes()->SetAutoTriangulation (false);
        aResult.push_back (aWrapper);
    }
    return aResult;
}

Handle (AIS_InteractiveObject) ModelPrs_InteractiveObjectFactory::Create (const ModelData_PolyVertexSet& theSet)
{
    if (theSet.IsNull()) {
        return Handle (AIS_InteractiveObject)();
    }
    // No path is involved here, so the result has neither inherited appearance nor placement.
    return IOF_ObjectOfNode (IOF_NodeOf (theSet), theSet.Appearance());
}

} // namespace velto
