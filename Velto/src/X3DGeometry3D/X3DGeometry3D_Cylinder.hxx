/*
 * Stores the cylinder's dimensions and part flags as plain values, which setters replace and
 * visitors read through Accept.
 */
#ifndef _X3DGeometry3D_Cylinder_HeaderFile
#define _X3DGeometry3D_Cylinder_HeaderFile

#include <X3DRendering_X3DGeometryNode.hxx>

namespace velto {
namespace internal {

//! The X3D Cylinder primitive. Colours and coordinates stay empty: the polygonal factory meshes the
//! primitive on demand.
class VELTO_EXPORT X3DGeometry3D_Cylinder : public X3DRendering_X3DGeometryNode
{
public:
    X3DGeometry3D_Cylinder() {}

    float Height() const { return myHeight; }
    void SetHeight (float theValue) { myHeight = theValue; }
    float Radius() const { return myRadius; }
    // The radius is stored as given, zero and negative values included; code that meshes the
    // cylinder has to deal with them.
    void SetRadius (float theValue) { myRadius = theValue; }
    bool Side() const { return mySide; }
    void SetSide (bool theValue) { mySide = theValue; }
    // The side and the two caps are switched independently, so all three can be off, which leaves
    // no surface.
    bool Top() const { return myTop; }
    void SetTop (bool theValue) { myTop = theValue; }
    bool Bottom() const { return myBottom; }
    void SetBottom (bool theValue) { myBottom = theValue; }
    bool Solid() const { return mySolid; }
    void SetSolid (bool theValue) { mySolid = theValue; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DGeometry3D_Cylinder, X3DRendering_X3DGeometryNode)

private:
    // These are the X3D default field values, so a node whose fields are left out needs no setter
    // calls.
    float myHeight = 2.f;
    float myRadius = 1.f;
    bool  mySide   = true;
    bool  myTop    = true;
    bool  myBottom = true;
    bool  mySolid  = true;
};

} // namespace internal
} // namespace velto

#endif
