#ifndef _X3DAIS_IndexedFaceSet_HeaderFile
#define _X3DAIS_IndexedFaceSet_HeaderFile

#include <ModelPrs_DisplayMode.hxx>
#include <X3DAIS_Geometry.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>

namespace velto {
namespace internal {

//! The kernel object of an X3D triangle mesh: faces as one triangle array,
//! edges (all, or only the feature edges) as one segment array, picked
//! through its vertices. The arrays can be built ahead, on a worker thread,
//! with ComputePrimitives; Compute then only wraps them.
class VELTO_EXPORT X3DAIS_IndexedFaceSet : public X3DAIS_Geometry
{
public:
    X3DAIS_IndexedFaceSet (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theNode,
                           const opencascade::handle<X3DShape_Appearance>&           theAppearance);

    opencascade::handle<X3DGeometry3D_IndexedFaceSet> Node() const;

    //! Drops both arrays and builds those the mode needs. A face set whose
    //! indices point outside its arrays builds none.
    void ComputePrimitives (ModelPrs_DisplayMode theMode);

    //! The arrays built ahead, null outside ComputePrimitives .. Compute.
    const opencascade::handle<Graphic3d_ArrayOfTriangles>& Triangles() const { return myTriangles; }
    const opencascade::handle<Graphic3d_ArrayOfSegments>&  Edges() const { return myEdges; }

    void Compute (const opencascade::handle<PrsMgr_PresentationManager>& thePrsMgr,
                  const opencascade::handle<Prs3d_Presentation>&         thePrs,
                  const Standard_Integer                                 theMode) override;

    void ComputeSelection (const opencascade::handle<SelectMgr_Selection>& theSelection,
                           const Standard_Integer                          theMode) override;

    DEFINE_STANDARD_RTTIEXT (X3DAIS_IndexedFaceSet, X3DAIS_Geometry)

private:
    opencascade::handle<Graphic3d_ArrayOfTriangles> myTriangles;
    opencascade::handle<Graphic3d_ArrayOfSegments>  myEdges;
};

} // namespace internal
} // namespace velto

#endif
