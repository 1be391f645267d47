/*
 * Declares the interface through which code handles VRML 1.0 nodes by their concrete type. Leaf
 * nodes arrive at one call operator each, while grouping nodes have an enter and leave pair around
 * their children. The overload is picked at compile time from the static type of the argument, so
 * the caller must hold the node as its own class to reach the matching one. The functions are pure
 * except the destructor, so a concrete visitor must define each of them.
 */
#ifndef _VRMLV1RM_EntityVisitor_HeaderFile
#define _VRMLV1RM_EntityVisitor_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

// Forward declarations are enough, as the nodes are only passed by reference; an implementation
// that looks into a node must include its schema header.
class VRMLV1Schema_AsciiText;
class VRMLV1Schema_BaseEntity;
class VRMLV1Schema_Cone;
class VRMLV1Schema_Coordinate3;
class VRMLV1Schema_Cube;
class VRMLV1Schema_Cylinder;
class VRMLV1Schema_FontStyle;
class VRMLV1Schema_Group;
class VRMLV1Schema_IndexedFaceSet;
class VRMLV1Schema_IndexedLineSet;
class VRMLV1Schema_LOD;
class VRMLV1Schema_Material;
class VRMLV1Schema_MaterialBinding;
class VRMLV1Schema_MatrixTransform;
class VRMLV1Schema_Normal;
class VRMLV1Schema_NormalBinding;
class VRMLV1Schema_PointSet;
class VRMLV1Schema_Rotation;
class VRMLV1Schema_Scale;
class VRMLV1Schema_Separator;
class VRMLV1Schema_ShapeHints;
class VRMLV1Schema_Sphere;
class VRMLV1Schema_Switch;
class VRMLV1Schema_Texture2;
class VRMLV1Schema_Texture2Transform;
class VRMLV1Schema_TextureCoordinate2;
class VRMLV1Schema_Transform;
class VRMLV1Schema_Translation;
class VRMLV1Schema_WWWAnchor;

//! Walks a tree of VRML 1.0 nodes in file order. A grouping node's
//! VisitEnter tells whether its children are visited; its VisitLeave comes
//! in every case. Separators and anchors reach the Group pair.
class VELTO_EXPORT VRMLV1RM_EntityVisitor
{
public:
    virtual void operator() (const VRMLV1Schema_AsciiText& theNode) = 0;
    // Takes a node held as the base class: overload resolution does not look at the type it has at
    // run time.
    virtual void operator() (const VRMLV1Schema_BaseEntity& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_Cone& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_Coordinate3& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_Cube& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_Cylinder& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_FontStyle& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_IndexedFaceSet& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_IndexedLineSet& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_Material& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_MaterialBinding& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_MatrixTransform& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_Normal& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_NormalBinding& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_PointSet& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_Rotation& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_Scale& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_ShapeHints& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_Sphere& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_Texture2& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_Texture2Transform& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_TextureCoordinate2& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_Transform& theNode) = 0;
    virtual void operator() (const VRMLV1Schema_Translation& theNode) = 0;

    // An LOD can also be passed as a Group, as its driver does; this closer match keeps it out of
    // the Group pair when it is held as an LOD.
    virtual bool VisitEnter (const VRMLV1Schema_LOD& theNode) = 0;
    // Comes even after VisitEnter returned false, so state pushed on entry can be popped here
    // without a test.
    virtual void VisitLeave (const VRMLV1Schema_LOD& theNode) = 0;
    virtual bool VisitEnter (const VRMLV1Schema_Switch& theNode) = 0;
    virtual void VisitLeave (const VRMLV1Schema_Switch& theNode) = 0;
    virtual bool VisitEnter (const VRMLV1Schema_Group& theNode) = 0;
    virtual void VisitLeave (const VRMLV1Schema_Group& theNode) = 0;
    virtual bool VisitEnter (const VRMLV1Schema_Separator& theNode) = 0;
    virtual void VisitLeave (const VRMLV1Schema_Separator& theNode) = 0;
    virtual bool VisitEnter (const VRMLV1Schema_WWWAnchor& theNode) = 0;
    virtual void VisitLeave (const VRMLV1Schema_WWWAnchor& theNode) = 0;

    // Virtual, so that a visitor may be deleted through a pointer to this class.
    virtual ~VRMLV1RM_EntityVisitor();
};

} // namespace internal
} // namespace velto

#endif
