/*
 * Gives each operation of X3DBase_NodeVisitor a default body, so that a derived visitor is
 * concrete without writing any of them. The VisitEnter defaults return true and the rest do
 * nothing, which means the full tree is walked unless a derived class says otherwise. A visitor
 * that overrides one operation, say for X3DShape_Shape, is therefore still led through the groups
 * and transforms above it.
 */
#ifndef _X3DBase_VoidNodeVisitor_HeaderFile
#define _X3DBase_VoidNodeVisitor_HeaderFile

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

//! Visitor that enters every node and does nothing: concrete visitors derive
//! from it and override only what they need.
class VELTO_EXPORT X3DBase_VoidNodeVisitor : public X3DBase_NodeVisitor
{
public:
    // Defined in the .cxx file, although its body is empty.
    ~X3DBase_VoidNodeVisitor() override;

    // The default must be true: with false, a derived visitor would never reach nodes below a
    // group unless it overrode this too. Overriding one VisitEnter in a derived class hides the
    // other overloads for calls made on that derived type; calls through X3DBase_NodeVisitor, as
    // the nodes make them, still find them all.
    bool VisitEnter (const X3DGrouping_Group&) override { return true; }
    void VisitLeave (const X3DGrouping_Group&) override {}
    bool VisitEnter (const X3DGrouping_Switch&) override { return true; }
    void VisitLeave (const X3DGrouping_Switch&) override {}
    bool VisitEnter (const X3DGrouping_Transform&) override { return true; }
    void VisitLeave (const X3DGrouping_Transform&) override {}
    bool VisitEnter (const X3DShape_Appearance&) override { return true; }
    void VisitLeave (const X3DShape_Appearance&) override {}
    bool VisitEnter (const X3DShape_Shape&) override { return true; }
    void VisitLeave (const X3DShape_Shape&) override {}
    bool VisitEnter (const X3DRendering_PointSet&) override { return true; }
    void VisitLeave (const X3DRendering_PointSet&) override {}
    bool VisitEnter (const X3DRendering_LineSet&) override { return true; }
    void VisitLeave (const X3DRendering_LineSet&) override {}
    bool VisitEnter (const X3DRendering_IndexedLineSet&) override { return true; }
    void VisitLeave (const X3DRendering_IndexedLineSet&) override {}
    bool VisitEnter (const X3DRendering_IndexedTriangleSet&) override { return true; }
    void VisitLeave (const X3DRendering_IndexedTriangleSet&) override {}
    bool VisitEnter (const X3DGeometry3D_IndexedFaceSet&) override { return true; }
    void VisitLeave (const X3DGeometry3D_IndexedFaceSet&) override {}
    bool VisitEnter (const X3DGeometry3D_Box&) override { return true; }
    void VisitLeave (const X3DGeometry3D_Box&) override {}
    bool VisitEnter (const X3DGeometry3D_Cone&) override { return true; }
    void VisitLeave (const X3DGeometry3D_Cone&) override {}
    bool VisitEnter (const X3DGeometry3D_Cylinder&) override { return true; }
    void VisitLeave (const X3DGeometry3D_Cylinder&) override {}
    bool VisitEnter (const X3DGeometry3D_Sphere&) override { return true; }
    void VisitLeave (const X3DGeometry3D_Sphere&) override {}

    // An empty body ignores the node; the walk goes on with whatever follows it.
    void operator() (const X3DCore_MetadataDouble&) override {}
    void operator() (const X3DCore_MetadataFloat&) override {}
    void operator() (const X3DCore_MetadataInteger&) override {}
    void operator() (const X3DCore_MetadataString&) override {}

    // True here lets the members of a set reach the operator() overloads, so a visitor that
    // overrides only the one for X3DCore_MetadataString also sees strings inside nested sets.
    bool VisitEnter (const X3DCore_MetadataSet&) override { return true; }
    void VisitLeave (const X3DCore_MetadataSet&) override {}

    void operator() (const X3DCore_WorldInfo&) override {}
    void operator() (const X3DShape_FillProperties&) override {}
    void operator() (const X3DShape_LineProperties&) override {}
    void operator() (const X3DShape_Material&) override {}
    void operator() (const X3DShape_TwoSidedMaterial&) override {}
    void operator() (const X3DRendering_Color&) override {}
    void operator() (const X3DRendering_Normal&) override {}
    void operator() (const X3DRendering_TextureCoordinate&) override {}
    void operator() (const X3DNavigation_Viewpoint&) override {}

    bool VisitEnter (const X3DTexturing_ImageTexture&) override { return true; }
    void VisitLeave (const X3DTexturing_ImageTexture&) override {}
    bool VisitEnter (const X3DTexturing_PixelTexture&) override { return true; }
    void VisitLeave (const X3DTexturing_PixelTexture&) override {}

    void operator() (const X3DTexturing_TextureProperties&) override {}
    void operator() (const X3DTexturing_TextureTransform&) override {}

    bool VisitEnter (const X3DTexturing_MultiTexture&) override { return true; }
    void VisitLeave (const X3DTexturing_MultiTexture&) override {}
    bool VisitEnter (const X3DTexturing_MultiTextureTransform&) override { return true; }
    void VisitLeave (const X3DTexturing_MultiTextureTransform&) override {}

    // A new operation in the base needs its default added here, otherwise this class and the
    // visitors relying on it become abstract.
    bool VisitEnter (const X3DNavigation_LOD&) override { return true; }
    void VisitLeave (const X3DNavigation_LOD&) override {}
};

} // namespace internal
} // namespace velto

#endif
