/*
 * Creates and sizes the normal and texture coordinate arrays on demand. Either the node or the
 * field inside it may be null. The array accessors fill in what is missing, and the reserve
 * methods go through them.
 */
#include <X3DRendering_X3DComposedGeometryNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_X3DComposedGeometryNode, X3DRendering_X3DGeometryNode)

X3DBase_MFVec3f& X3DRendering_X3DComposedGeometryNode::NormalArray()
{
    if (myNormalNode.IsNull()) {
        myNormalNode = new X3DRendering_Normal();
    }
    if (myNormalNode->Field().IsNull()) {
        myNormalNode->SetField (new X3DBase_MFVec3f());
    }
    return *myNormalNode->Field();
}

X3DBase_MFVec2f& X3DRendering_X3DComposedGeometryNode::TexCoordArray()
{
    if (myTexCoordNode.IsNull()) {
        myTexCoordNode = new X3DRendering_TextureCoordinate();
    }
    if (myTexCoordNode->Field().IsNull()) {
        myTexCoordNode->SetField (new X3DBase_MFVec2f());
    }
    return *myTexCoordNode->Field();
}

void X3DRendering_X3DComposedGeometryNode::ReserveNormals (size_t theCount)
{
    // Zero must not reach NormalArray, which would create an empty array and make HasNormals true.
    if (theCount != 0) {
        NormalArray().reserve (theCount);
    }
}

void X3DRendering_X3DComposedGeometryNode::ReserveUVCoordinates (size_t theCount)
{
    if (theCount != 0) {
        TexCoordArray().reserve (theCount);
    }
}

void X3DRendering_X3DComposedGeometryNode::Reserve (const X3DRendering_X3DComposedGeometryNode& theOther)
{
    X3DRendering_X3DGeometryNode::Reserve (theOther);
    if (!theOther.myNormalNode.IsNull()) {
        // The cast makes the sum a size_t; with 100 normals here and 50 there, room for 150 is
        // reserved.
        ReserveNormals (NumberOfNormals() + static_cast<size_t> (theOther.NumberOfNormals()));
    }
    if (!theOther.myTexCoordNode.IsNull()) {
        ReserveUVCoordinates (NumberOfTexCoords() + static_cast<size_t> (theOther.NumberOfTexCoords()));
    }
}

} // namespace internal
} // namespace velto
