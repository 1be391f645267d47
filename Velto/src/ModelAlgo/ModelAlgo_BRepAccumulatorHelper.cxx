/*
 * Builds one kernel shape bottom-up from a scene graph. The visitor takes a part's bodies out of
 * its B-rep representation, Update places the shape gathered for an element, and UpdateParent then
 * hands that placed shape to the parent's accumulator. Update has to come before UpdateParent for
 * the same element, or the parent would receive the shape without its transformation.
 */
#include <ModelAlgo_BRepAccumulatorHelper.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_Transformation.hxx>

#include <BRep_Builder.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Compound.hxx>

namespace velto {
namespace internal {

void ModelAlgo_BRepAccumulatorHelper::Update (const ModelData_SceneGraphElement& theElement, TopoDS_Shape& theShape)
{
    // Parts and assemblies pass through unchanged; the type check also has to precede the cast
    // below.
    if (theShape.IsNull() || theElement.IsNull() || theElement.TypeId() != ModelData_Instance::GetTypeId()) {
        return;
    }
    const ModelData_Instance& anInstance = static_cast<const ModelData_Instance&> (theElement);
    if (anInstance.HasTransformation()) {
        // Instances may scale or mirror (unit maps, mirrored copies): the
        // kernel takes such a location only when asked. A mirror turns the
        // faces' normals inwards; reversed, the copy is a solid again (its
        // volume positive, not subtracted from the others').
        const gp_Trsf& aTrsf = anInstance.Transformation();
        theShape.Move (TopLoc_Location (aTrsf), false);
        if (aTrsf.IsNegative()) {
            theShape.Reverse();
        }
    }
}

void ModelAlgo_BRepAccumulatorHelper::UpdateParent (const ModelData_SceneGraphElement&,
                                                    const TopoDS_Shape& theShape,
                                                    const ModelData_SceneGraphElement& theParent,
                                                    TopoDS_Shape& theParentShape,
                                                    bool theIsRoot,
                                                    int theRootCount)
{
    BRep_Builder aBuilder;
    // At a count of 2 the result gathered so far becomes the first child of a new compound, and
    // this root's shape is added next to it further down.
    if (theRootCount == 2 && theIsRoot) {
        TopoDS_Compound aCompound;
        aBuilder.MakeCompound (aCompound);
        if (!theParentShape.IsNull()) {
            aBuilder.Add (aCompound, theParentShape);
        }
        theParentShape = aCompound;
    }
    if (theShape.IsNull()) {
        return;
    }
    // The kernel's builder adds only to a shape that can hold the child, so a parent shape that
    // already exists must be a compound here.
    if (!theParentShape.IsNull()) {
        aBuilder.Add (theParentShape, theShape);
        return;
    }
    // An assembly gets its compound even for a single child, whereas an instance takes over its
    // child's shape directly, without a wrapper.
    if (!theParent.IsNull() && theParent.TypeId() != ModelData_Instance::GetTypeId()) {
        TopoDS_Compound aCompound;
        aBuilder.MakeCompound (aCompound);
        aBuilder.Add (aCompound, theShape);
        theParentShape = aCompound;
        return;
    }
    theParentShape = theShape;
}

void ModelAlgo_BRepAccumulatorRepresentationVisitor::operator() (const ModelData_BRepRepresentation& theRep)
{
    // A null body list leaves the earlier result in place; otherwise the last visited
    // representation replaces it.
    const ModelData_BodyList& aBodies = theRep.Get();
    if (!aBodies.IsNull()) {
        myShape = aBodies.ToOCC();
    }
}

} // namespace internal
} // namespace velto
