#ifndef _X3DRendering_X3DGeometryNode_HeaderFile
#define _X3DRendering_X3DGeometryNode_HeaderFile

#include <X3DBase_MFVec3d.hxx>
#include <X3DCore_X3DNode.hxx>
#include <X3DRendering_Color.hxx>

namespace velto {
namespace internal {

//! Base of the geometry nodes: coordinates (three doubles each, held directly
//! rather than through a Coordinate node) and optional RGBA colours.
//! Accessors do no range check: callers stay within the sizes.
class VELTO_EXPORT X3DRendering_X3DGeometryNode : public X3DCore_X3DNode
{
public:
    X3DRendering_X3DGeometryNode() {}

    const opencascade::handle<X3DRendering_Color>& ColorNode() const { return myColorNode; }
    void SetColorNode (const opencascade::handle<X3DRendering_Color>& theNode) { myColorNode = theNode; }

    const opencascade::handle<X3DBase_MFVec3d>& Coord() const { return myCoord; }
    void SetCoord (const opencascade::handle<X3DBase_MFVec3d>& theCoord) { myCoord = theCoord; }

    int NumberOfVertices() const { return myCoord.IsNull() ? 0 : static_cast<int> (myCoord->size()); }
    const ModelData_Point& Coordinate (int theIndex) const { return (*myCoord)[theIndex]; }

    //! True when the node has a colour node with a colour field.
    bool HasColors() const { return !myColorNode.IsNull() && !myColorNode->Field().IsNull(); }
    int NumberOfColors() const { return HasColors() ? static_cast<int> (myColorNode->Field()->size()) : 0; }
    const X3DBase_MFColor& Colors() const { return *myColorNode->Field(); }
    X3DBase_MFColor&       GetColors()    { return *myColorNode->Field(); }
    const ModelData_Color& Color (int theIndex) const { return (*myColorNode->Field())[theIndex]; }

    //! n = 0 does nothing; otherwise creates the array when absent and reserves.
    void ReserveCoordinates (size_t theCount);
    void ReserveColors (size_t theCount);

    void AddCoordinate (const ModelData_Point& thePoint);
    void AddCoordinates (const ModelData_Point* thePoints, size_t theCount);
    void AddColor (const ModelData_Color& theColor);
    void AddColors (const ModelData_Color* theColors, size_t theCount);

    //! Reserves as many coordinates (and colours) as the other node has.
    void Reserve (const X3DRendering_X3DGeometryNode& theOther);

    //! Appends the other node's coordinates, and its colours when it has
    //! some. Index lists are the subclasses' business.
    void Append (const X3DRendering_X3DGeometryNode& theOther);

    DEFINE_STANDARD_RTTIEXT (X3DRendering_X3DGeometryNode, X3DCore_X3DNode)

protected:
    X3DBase_MFVec3d& CoordArray();
    X3DBase_MFColor& ColorArray();

private:
    opencascade::handle<X3DRendering_Color> myColorNode;
    opencascade::handle<X3DBase_MFVec3d>    myCoord;
};

} // namespace internal
} // namespace velto

#endif
