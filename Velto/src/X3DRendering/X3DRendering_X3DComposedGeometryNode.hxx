#ifndef _X3DRendering_X3DComposedGeometryNode_HeaderFile
#define _X3DRendering_X3DComposedGeometryNode_HeaderFile

#include <X3DRendering_Normal.hxx>
#include <X3DRendering_TextureCoordinate.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>

namespace velto {
namespace internal {

//! Geometry node with normals, texture coordinates and the X3D flags of
//! composed geometry. `solid` is false by default (X3D says true): meshes
//! converted from CAD data are often open, and back faces must stay visible.
class VELTO_EXPORT X3DRendering_X3DComposedGeometryNode : public X3DRendering_X3DGeometryNode
{
public:
    X3DRendering_X3DComposedGeometryNode() {}

    const opencascade::handle<X3DRendering_Normal>& NormalNode() const { return myNormalNode; }
    void SetNormalNode (const opencascade::handle<X3DRendering_Normal>& theNode) { myNormalNode = theNode; }

    const opencascade::handle<X3DRendering_TextureCoordinate>& TexCoordNode() const { return myTexCoordNode; }
    void SetTexCoordNode (const opencascade::handle<X3DRendering_TextureCoordinate>& theNode) { myTexCoordNode = theNode; }

    bool Ccw() const             { return myCcw; }
    bool ColorPerVertex() const  { return myColorPerVertex; }
    bool NormalPerVertex() const { return myNormalPerVertex; }
    bool Solid() const           { return mySolid; }
    void SetCcw (bool theValue)             { myCcw = theValue; }
    void SetColorPerVertex (bool theValue)  { myColorPerVertex = theValue; }
    void SetNormalPerVertex (bool theValue) { myNormalPerVertex = theValue; }
    void SetSolid (bool theValue)           { mySolid = theValue; }

    bool HasNormals() const   { return !myNormalNode.IsNull() && !myNormalNode->Field().IsNull(); }
    bool HasTexCoords() const { return !myTexCoordNode.IsNull() && !myTexCoordNode->Field().IsNull(); }

    int NumberOfNormals() const   { return HasNormals() ? static_cast<int> (myNormalNode->Field()->size()) : 0; }
    int NumberOfTexCoords() const { return HasTexCoords() ? static_cast<int> (myTexCoordNode->Field()->size()) : 0; }

    const X3DBase_MFVec3f& Normals() const { return *myNormalNode->Field(); }
    X3DBase_MFVec3f&       GetNormals()    { return *myNormalNode->Field(); }
    const ModelData_BaseVector<float>& Normal (int theIndex) const { return (*myNormalNode->Field())[theIndex]; }

    const X3DBase_MFVec2f& TexCoords() const { return *myTexCoordNode->Field(); }
    X3DBase_MFVec2f&       GetTexCoords()    { return *myTexCoordNode->Field(); }
    const ModelData_Point2d& TexCoord (int theIndex) const { return (*myTexCoordNode->Field())[theIndex]; }

    void ReserveNormals (size_t theCount);
    void ReserveUVCoordinates (size_t theCount);

    using X3DRendering_X3DGeometryNode::Reserve;

    //! The geometry-node Reserve, then normals and texture coordinates for
    //! those kinds that the other node has.
    void Reserve (const X3DRendering_X3DComposedGeometryNode& theOther);

    DEFINE_STANDARD_RTTIEXT (X3DRendering_X3DComposedGeometryNode, X3DRendering_X3DGeometryNode)

protected:
    //! The arrays, created (with their nodes) when absent.
    X3DBase_MFVec3f& NormalArray();
    X3DBase_MFVec2f& TexCoordArray();

private:
    opencascade::handle<X3DRendering_Normal>            myNormalNode;
    opencascade::handle<X3DRendering_TextureCoordinate> myTexCoordNode;
    bool myCcw             = true;
    bool myColorPerVertex  = true;
    bool myNormalPerVertex = true;
    bool mySolid           = false;
};

} // namespace internal
} // namespace velto

#endif
