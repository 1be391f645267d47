/*
 * Collects runs of points into one line set. Add stores points at once but only counts them as
 * open; EndPolyline turns that count into an entry of the vertex counts.
 */
#include <X3DRendering_LineSetBuilder.hxx>

namespace velto {
namespace internal {

X3DRendering_LineSetBuilder::X3DRendering_LineSetBuilder (size_t thePointCount, size_t thePolylineCount)
: myLineSet (new X3DRendering_LineSet()),
  myOpenCount (0)
{
    myLineSet->SetCoord (new X3DBase_MFVec3d());
    myLineSet->ReserveCoordinates (thePointCount);
    myLineSet->SetVertexCount (new X3DBase_MFInt32());
    myLineSet->VertexCount()->reserve (thePolylineCount);
}

X3DRendering_LineSetBuilder::~X3DRendering_LineSetBuilder()
{
    // The line set may outlive the builder through its handle, so the last points still get their
    // count.
    EndPolyline();
}

void X3DRendering_LineSetBuilder::Add (const ModelData_Point* thePoints, size_t theCount)
{
    myLineSet->AddCoordinates (thePoints, theCount);
    myOpenCount += theCount;
}

void X3DRendering_LineSetBuilder::EndPolyline()
{
    if (myOpenCount != 0) {
        // Runs of 2 and 3 points added without a close between them make one polyline of 5.
        myLineSet->VertexCount()->push_back (static_cast<int> (myOpenCount));
        myOpenCount = 0;
    }
}

const opencascade::handle<X3DRendering_LineSet>& X3DRendering_LineSetBuilder::Result()
{
    EndPolyline();
    return myLineSet;
}

} // namespace internal
} // namespace velto
