#ifndef _X3DRendering_LineSet_HeaderFile
#define _X3DRendering_LineSet_HeaderFile

#include <X3DBase_MFInt32.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>

namespace velto {
namespace internal {

//! Polylines stored one after the other in the coordinate array; entry i of
//! vertexCount is the number of points of polyline i.
class VELTO_EXPORT X3DRendering_LineSet : public X3DRendering_X3DGeometryNode
{
public:
    X3DRendering_LineSet() {}

    const opencascade::handle<X3DBase_MFInt32>& VertexCount() const { return myVertexCount; }
    void SetVertexCount (const opencascade::handle<X3DBase_MFInt32>& theList) { myVertexCount = theList; }

    int NumberOfPolylines() const { return static_cast<int> (X3DBase_Size (myVertexCount)); }

    using X3DRendering_X3DGeometryNode::NumberOfVertices;
    using X3DRendering_X3DGeometryNode::Coordinate;

    //! Number of points of polyline i.
    int NumberOfVertices (int thePolyline) const { return (*myVertexCount)[thePolyline]; }

    //! Point j of polyline i.
    const ModelData_Point& Coordinate (int thePolyline, int theVertex) const
    {
        return X3DRendering_X3DGeometryNode::Coordinate (Offset (thePolyline) + theVertex);
    }

    //! Colour j of polyline i.
    const ModelData_Color& VertexColor (int thePolyline, int theVertex) const
    {
        return Color (Offset (thePolyline) + theVertex);
    }

    //! Appends the points as one polyline (also when there are none).
    void AddPolyline (const ModelData_Point* thePoints, size_t theCount);

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DRendering_LineSet, X3DRendering_X3DGeometryNode)

private:
    //! Index of the first point of a polyline: the sum of the counts before it.
    int Offset (int thePolyline) const;

private:
    opencascade::handle<X3DBase_MFInt32> myVertexCount;
};

} // namespace internal
} // namespace velto

#endif
