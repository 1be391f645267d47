/*
 * Stores the cone's dimensions and part flags as plain values, which setters replace and visitors
 * read through Accept.
 */
#ifndef _X3DGeometry3D_Cone_HeaderFile
#define _X3DGeometry3D_Cone_HeaderFile

#include <X3DRendering_X3DGeometryNode.hxx>

namespace velto {
namespace internal {

//! The X3D Cone primitive. Colours and coordinates stay empty: the polygonal factory meshes the
//! primitive on demand.
class VELTO_EXPORT X3DGeometry3D_Cone : public X3DRendering_X3DGeometryNode
{
public:
    X3DGeometry3D_Cone() {}

    float Height() const { return myHeight; }
    // The value is stored as given, zero and negative ones included, so code that meshes the cone
    // has to deal with them.
    void SetHeight (float theValue) { myHeight = theValue; }
    float BottomRadius() const { return myBottomRadius; }
    void SetBottomRadius (float theValue) { myBottomRadius = theValue; }
    bool Side() const { return mySide; }
    void SetSide (bool theValue) { mySide = theValue; }
    bool Bottom() const { return myBottom; }
    void SetBottom (bool theValue) { myBottom = theValue; }
    bool Solid() const { return mySolid; }
    void SetSolid (bool theValue) { mySolid = theValue; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DGeometry3D_Cone, X3DRendering_X3DGeometryNode)

private:
    // These are the X3D default field values, so a node whose fields are left out needs no setter
    // calls.
    float myHeight       = 2.f;
    float myBottomRadius = 1.f;
    bool  mySide         = true;
    bool  myBottom       = true;
    // In X3D a solid shape need not be visible from inside.
    bool  mySolid        = true;
};

} // namespace internal
} // namespace velto

#endif
