/*
 * Keeps the vertex counts in step with the shared coordinate array and finds where a polyline
 * starts in it.
 */
#include <X3DRendering_LineSet.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_LineSet, X3DRendering_X3DGeometryNode)

int X3DRendering_LineSet::Offset (int thePolyline) const
{
    int anOffset = 0;
    // With counts 3, 2 and 4, polyline 2 starts at 3 + 2 = 5. The sum is taken anew on each call,
    // so the cost grows with the polyline index.
    for (int i = 0; i < thePolyline; ++i) {
        anOffset += (*myVertexCount)[i];
    }
    return anOffset;
}

void X3DRendering_LineSet::AddPolyline (const ModelData_Point* thePoints, size_t theCount)
{
    // A new line set has no count list until its first polyline.
    if (myVertexCount.IsNull()) {
        myVertexCount = new X3DBase_MFInt32();
    }
    AddCoordinates (thePoints, theCount);
    myVertexCount->push_back (static_cast<int> (theCount));
}

void X3DRendering_LineSet::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        DoAccept (theVisitor);
        if (!ColorNode().IsNull()) {
            ColorNode()->Accept (theVisitor);
        }
    }
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
