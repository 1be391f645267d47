/*
 * Grows one box from the points of the visited geometry nodes, while a stack of composed
 * placements follows the walk through the transforms. Entering a transform pushes the product of
 * the top and the node's own placement, and leaving it pops that product again. The geometry
 * handlers hand their points to Add, which reads the top of the stack, so the result depends on
 * enter and leave calls coming in pairs.
 */
#include <X3DExp_NodeBoundingBoxCalculator.hxx>

#include <X3DBase_SceneGraph.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DRendering_IndexedTriangleSet.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DRendering_PointSet.hxx>

namespace velto {
namespace internal {

X3DExp_NodeBoundingBoxCalculator::X3DExp_NodeBoundingBoxCalculator()
{
    myStack.push_back (ModelData_Transformation());
}

X3DExp_NodeBoundingBoxCalculator::X3DExp_NodeBoundingBoxCalculator (const ModelData_Transformation& theTrsf)
{
    // The starting placement stays at the bottom of the stack, so Add has a top to read even
    // before a transform is entered.
    myStack.push_back (theTrsf);
}

void X3DExp_NodeBoundingBoxCalculator::Add (const ModelData_Point& thePoint)
{
    gp_Pnt aPoint (thePoint.X(), thePoint.Y(), thePoint.Z());
    const gp_Trsf& aTrsf = myStack.back();
    aPoint.Transform (aTrsf);
    const double aCoef = X3DBase_SceneGraph::UnitCoef();
    // The unit coefficient comes after the placement because translations are in scene units too.
    // With a coefficient of 0.001, a translation of 10 and a coordinate of 5 give 0.015; scaling
    // first would give 10.005.
    myBox.Add (ModelData_Point (aPoint.X() * aCoef, aPoint.Y() * aCoef, aPoint.Z() * aCoef));
}

bool X3DExp_NodeBoundingBoxCalculator::VisitEnter (const X3DGrouping_Transform& theNode)
{
    ModelData_Transformation aNodeTrsf;
    X3DGrouping_Transform::Convert (theNode, aNodeTrsf);
    ModelData_Transformation aTop = myStack.back();
    // The node's placement goes on the right, so a point passes through the innermost transform
    // first and the outer ones after it.
    aTop.Multiply (aNodeTrsf);
    myStack.push_back (aTop);
    return true;
}

void X3DExp_NodeBoundingBoxCalculator::VisitLeave (const X3DGrouping_Transform&)
{
    // A leave without its enter must not remove the starting placement.
    if (myStack.size() > 1) {
        myStack.pop_back();
    }
}

bool X3DExp_NodeBoundingBoxCalculator::VisitEnter (const X3DRendering_PointSet& theNode)
{
    const int aNb = theNode.NumberOfVertices();
    for (int i = 0; i < aNb; ++i) {
        Add (theNode.Coordinate (i));
    }
    return true;
}

bool X3DExp_NodeBoundingBoxCalculator::VisitEnter (const X3DRendering_LineSet& theNode)
{
    // The polylines lie one after the other in the coordinate array; walking
    // it once avoids the per-polyline offset sums, and counts that claim
    // more points than there are stop at the end of the array.
    const int aNbPoints = theNode.NumberOfVertices();
    int anOffset = 0;
    for (int i = 0; i < theNode.NumberOfPolylines() && anOffset < aNbPoints; ++i) {
        const int aCount = theNode.NumberOfVertices (i);
        for (int j = 0; j < aCount && anOffset + j < aNbPoints; ++j) {
            Add (theNode.X3DRendering_X3DGeometryNode::Coordinate (anOffset + j));
        }
        // A negative count must not move the offset back. With counts 3 and 2 over 4 points, the
        // first polyline adds points 0 to 2 and the second only point 3.
        anOffset += aCount > 0 ? aCount : 0;
    }
    return true;
}

bool X3DExp_NodeBoundingBoxCalculator::VisitEnter (const X3DRendering_IndexedTriangleSet& theNode)
{
    const int aNbPoints = theNode.NumberOfVertices();
    const opencascade::handle<X3DBase_MFInt32>& anIndex = theNode.Index();
    // Rounds down to whole triangles: 8 indices give 6 corners.
    const size_t aNbCorners = X3DBase_Size (anIndex) / 3 * 3;
    for (size_t i = 0; i < aNbCorners; ++i) {
        const int aVertex = (*anIndex)[i];
        if (aVertex >= 0 && aVertex < aNbPoints) {
            Add (theNode.Coordinate (aVertex));
        }
    }
    return true;
}

bool X3DExp_NodeBoundingBoxCalculator::VisitEnter (const X3DGeometry3D_IndexedFaceSet& theNode)
{
    const int aNbPoints = theNode.NumberOfVertices();
    const int aNbFaces  = theNode.NumberOfFaces();
    for (int f = 0; f < aNbFaces; ++f) {
        for (int c = 0; c < 3; ++c) {
            // Going through the corners leaves out coordinates that no face uses, so they do not
            // enlarge the box.
            const int aVertex = theNode.CoordinateIndex (f, c);
            if (aVertex >= 0 && aVertex < aNbPoints) {
                Add (theNode.X3DRendering_X3DGeometryNode::Coordinate (aVertex));
            }
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
