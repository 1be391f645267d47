/*
 * Declares the double-dispatch interface through which the node model is walked: a node's Accept
 * passes the node itself to the overload for its class, so a visitor receives the concrete type
 * without casting. Operations come in two shapes, a bool VisitEnter paired with a void VisitLeave,
 * and a single operator() for nodes that are reported in one call. Apart from the destructor the
 * operations are pure virtual, so a visitor interested in a few node types derives from
 * X3DBase_VoidNodeVisitor, which supplies the defaults.
 */
#ifndef _X3DBase_NodeVisitor_HeaderFile
#define _X3DBase_NodeVisitor_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

// Forward declarations are enough because the operations take the nodes by reference. They also
// keep this header independent of the node headers; a visitor that reads a node's fields has to
// include the header of that node itself.
class X3DGrouping_Group;
class X3DGrouping_Switch;
class X3DGrouping_Transform;
class X3DShape_Appearance;
class X3DShape_Shape;
class X3DRendering_PointSet;
class X3DRendering_LineSet;
class X3DRendering_IndexedLineSet;
class X3DRendering_IndexedTriangleSet;
class X3DGeometry3D_IndexedFaceSet;
class X3DGeometry3D_Box;
class X3DGeometry3D_Cone;
class X3DGeometry3D_Cylinder;
class X3DGeometry3D_Sphere;
class X3DCore_MetadataDouble;
class X3DCore_MetadataFloat;
class X3DCore_MetadataInteger;
class X3DCore_MetadataString;
class X3DCore_MetadataSet;
class X3DCore_WorldInfo;
class X3DShape_FillProperties;
class X3DShape_LineProperties;
class X3DShape_Material;
class X3DShape_TwoSidedMaterial;
class X3DRendering_Color;
class X3DRendering_Normal;
class X3DRendering_TextureCoordinate;
class X3DNavigation_Viewpoint;
class X3DTexturing_ImageTexture;
class X3DTexturing_PixelTexture;
class X3DTexturing_TextureProperties;
class X3DTexturing_TextureTransform;
class X3DTexturing_MultiTexture;
class X3DTexturing_MultiTextureTransform;
class X3DNavigation_LOD;

//! Visitor over the X3D node model. The order of the operations is part of
//! the interface: visitors in other libraries of the kit override by it, so
//! new operations may only be appended.
//!
//! Nodes with children get a VisitEnter/VisitLeave pair: VisitEnter decides
//! whether what lies below the node is walked, VisitLeave is called in any
//! case, so visitors may keep stacks pushed in one and popped in the other.
class VELTO_EXPORT X3DBase_NodeVisitor
{
public:
    // Virtual, so that deleting a visitor through a pointer to this base runs the derived
    // destructor. It is the one operation here that is not pure, and its body is in the .cxx file.
    virtual ~X3DBase_NodeVisitor();

    // The bool is the answer to "walk what lies below?". Returning false skips the contents but
    // not the matching VisitLeave, so a visitor that pushes state here must push it before
    // returning false as well, or the pop in VisitLeave would remove an outer node's entry.
    virtual bool VisitEnter (const X3DGrouping_Group& theNode) = 0;
    virtual void VisitLeave (const X3DGrouping_Group& theNode) = 0;
    virtual bool VisitEnter (const X3DGrouping_Switch& theNode) = 0;
    virtual void VisitLeave (const X3DGrouping_Switch& theNode) = 0;
    virtual bool VisitEnter (const X3DGrouping_Transform& theNode) = 0;
    virtual void VisitLeave (const X3DGrouping_Transform& theNode) = 0;
    virtual bool VisitEnter (const X3DShape_Appearance& theNode) = 0;
    virtual void VisitLeave (const X3DShape_Appearance& theNode) = 0;
    virtual bool VisitEnter (const X3DShape_Shape& theNode) = 0;
    virtual void VisitLeave (const X3DShape_Shape& theNode) = 0;
    virtual bool VisitEnter (const X3DRendering_PointSet& theNode) = 0;
    virtual void VisitLeave (const X3DRendering_PointSet& theNode) = 0;
    virtual bool VisitEnter (const X3DRendering_LineSet& theNode) = 0;
    virtual void VisitLeave (const X3DRendering_LineSet& theNode) = 0;
    virtual bool VisitEnter (const X3DRendering_IndexedLineSet& theNode) = 0;
    virtual void VisitLeave (const X3DRendering_IndexedLineSet& theNode) = 0;
    virtual bool VisitEnter (const X3DRendering_IndexedTriangleSet& theNode) = 0;
    virtual void VisitLeave (const X3DRendering_IndexedTriangleSet& theNode) = 0;
    virtual bool VisitEnter (const X3DGeometry3D_IndexedFaceSet& theNode) = 0;
    virtual void VisitLeave (const X3DGeometry3D_IndexedFaceSet& theNode) = 0;
    virtual bool VisitEnter (const X3DGeometry3D_Box& theNode) = 0;
    virtual void VisitLeave (const X3DGeometry3D_Box& theNode) = 0;
    virtual bool VisitEnter (const X3DGeometry3D_Cone& theNode) = 0;
    virtual void VisitLeave (const X3DGeometry3D_Cone& theNode) = 0;
    virtual bool VisitEnter (const X3DGeometry3D_Cylinder& theNode) = 0;
    virtual void VisitLeave (const X3DGeometry3D_Cylinder& theNode) = 0;
    virtual bool VisitEnter (const X3DGeometry3D_Sphere& theNode) = 0;
    virtual void VisitLeave (const X3DGeometry3D_Sphere& theNode) = 0;

    // Metadata nodes that hold plain values are handed over in one call. There is no result, so a
    // visitor cannot use it to steer the walk.
    virtual void operator() (const X3DCore_MetadataDouble& theNode) = 0;
    virtual void operator() (const X3DCore_MetadataFloat& theNode) = 0;
    virtual void operator() (const X3DCore_MetadataInteger& theNode) = 0;
    virtual void operator() (const X3DCore_MetadataString& theNode) = 0;

    // A metadata set holds further metadata nodes, hence the pair instead of operator(). Sets can
    // nest: for a set A whose only member is a set B, the calls are enter A, enter B, leave B,
    // leave A, which is the order a stack needs.
    virtual bool VisitEnter (const X3DCore_MetadataSet& theNode) = 0;
    virtual void VisitLeave (const X3DCore_MetadataSet& theNode) = 0;

    virtual void operator() (const X3DCore_WorldInfo& theNode) = 0;
    virtual void operator() (const X3DShape_FillProperties& theNode) = 0;
    virtual void operator() (const X3DShape_LineProperties& theNode) = 0;
    virtual void operator() (const X3DShape_Material& theNode) = 0;
    virtual void operator() (const X3DShape_TwoSidedMaterial& theNode) = 0;
    virtual void operator() (const X3DRendering_Color& theNode) = 0;
    virtual void operator() (const X3DRendering_Normal& theNode) = 0;
    virtual void operator() (const X3DRendering_TextureCoordinate& theNode) = 0;
    virtual void operator() (const X3DNavigation_Viewpoint& theNode) = 0;

    // These pairs stand between two runs of operator() overloads. Sorting the operations by shape
    // would change the declaration order, which has to stay as it is.
    virtual bool VisitEnter (const X3DTexturing_ImageTexture& theNode) = 0;
    virtual void VisitLeave (const X3DTexturing_ImageTexture& theNode) = 0;
    virtual bool VisitEnter (const X3DTexturing_PixelTexture& theNode) = 0;
    virtual void VisitLeave (const X3DTexturing_PixelTexture& theNode) = 0;

    virtual void operator() (const X3DTexturing_TextureProperties& theNode) = 0;
    virtual void operator() (const X3DTexturing_TextureTransform& theNode) = 0;

    virtual bool VisitEnter (const X3DTexturing_MultiTexture& theNode) = 0;
    virtual void VisitLeave (const X3DTexturing_MultiTexture& theNode) = 0;
    virtual bool VisitEnter (const X3DTexturing_MultiTextureTransform& theNode) = 0;
    virtual void VisitLeave (const X3DTexturing_MultiTextureTransform& theNode) = 0;

    // An operation added as pure virtual makes each visitor class that lacks an override abstract,
    // so a new one here also needs a default in X3DBase_VoidNodeVisitor.
    virtual bool VisitEnter (const X3DNavigation_LOD& theNode) = 0;
    virtual void VisitLeave (const X3DNavigation_LOD& theNode) = 0;
};

} // namespace internal
} // namespace velto

#endif
