/*
 * Stores and grows the coordinates and colours of a geometry node. CoordArray and ColorArray
 * create the storage on first need, and the reserve, add and append methods write through them, so
 * callers need no set-up. Reserve makes room for another node's data, while Append copies it.
 */
#include <X3DRendering_X3DGeometryNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_X3DGeometryNode, X3DCore_X3DNode)

X3DBase_MFVec3d& X3DRendering_X3DGeometryNode::CoordArray()
{
    if (myCoord.IsNull()) {
        myCoord = new X3DBase_MFVec3d();
    }
    return *myCoord;
}

X3DBase_MFColor& X3DRendering_X3DGeometryNode::ColorArray()
{
    if (myColorNode.IsNull()) {
        myColorNode = new X3DRendering_Color();
    }
    // The node is kept when just its field is missing, so other holders of the handle see the new
    // array too.
    if (myColorNode->Field().IsNull()) {
        myColorNode->SetField (new X3DBase_MFColor());
    }
    return *myColorNode->Field();
}

void X3DRendering_X3DGeometryNode::ReserveCoordinates (size_t theCount)
{
    // Zero returns without creating an array, so Coord stays null if it was null.
    if (theCount != 0) {
        CoordArray().reserve (theCount);
    }
}

void X3DRendering_X3DGeometryNode::ReserveColors (size_t theCount)
{
    if (theCount != 0) {
        ColorArray().reserve (theCount);
    }
}

void X3DRendering_X3DGeometryNode::AddCoordinate (const ModelData_Point& thePoint)
{
    CoordArray().push_back (thePoint);
}

void X3DRendering_X3DGeometryNode::AddCoordinates (const ModelData_Point* thePoints, size_t theCount)
{
    CoordArray().Append (thePoints, theCount);
}

void X3DRendering_X3DGeometryNode::AddColor (const ModelData_Color& theColor)
{
    ColorArray().push_back (theColor);
}

void X3DRendering_X3DGeometryNode::AddColors (const ModelData_Color* theColors, size_t theCount)
{
    ColorArray().Append (theColors, theCount);
}

void X3DRendering_X3DGeometryNode::Reserve (const X3DRendering_X3DGeometryNode& theOther)
{
    // Room for the total, not the increment: 100 held plus 50 in the other gives 150.
    ReserveCoordinates (NumberOfVertices() + static_cast<size_t> (theOther.NumberOfVertices()));
    if (!theOther.myColorNode.IsNull()) {
        ReserveColors (NumberOfColors() + static_cast<size_t> (theOther.NumberOfColors()));
    }
}

void X3DRendering_X3DGeometryNode::Append (const X3DRendering_X3DGeometryNode& theOther)
{
    if (theOther.NumberOfVertices() > 0) {
        // Copy through a size taken first: the other node may be this one.
        const size_t aCount = theOther.NumberOfVertices();
        X3DBase_MFVec3d& aDst = CoordArray();
        // With room for the whole result up front, the loop below does not reallocate while it
        // reads. This matters when both nodes are the same, since source and destination are then
        // one array.
        aDst.reserve (aDst.size() + aCount);
        for (size_t i = 0; i < aCount; ++i) {
            aDst.push_back ((*theOther.myCoord)[i]);
        }
    }
    if (!theOther.myColorNode.IsNull()) {
        const size_t aCount = theOther.NumberOfColors();
        X3DBase_MFColor& aDst = ColorArray();
        aDst.reserve (aDst.size() + aCount);
        for (size_t i = 0; i < aCount; ++i) {
            aDst.push_back ((*theOther.myColorNode->Field())[i]);
        }
    }
}

} // namespace internal
} // namespace velto
