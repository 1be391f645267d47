#ifndef _ModelSimplifier_TriangleBVHWrapper_HeaderFile
#define _ModelSimplifier_TriangleBVHWrapper_HeaderFile

#include <Base_Macro.hxx>

#include <BVH_Box.hxx>
#include <BVH_Object.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <array>

namespace velto {
namespace internal {

//! One triangle of a placed face's mesh as an object of the kernel's
//! bounding volume hierarchy: the face it belongs to, its corners in model
//! coordinates and its box (widened by 1e-5).
class VELTO_EXPORT ModelSimplifier_TriangleBVHWrapper : public BVH_Object<double, 3>
{
public:
    //! Triangle theIndex (from 1) of the face's mesh.
    ModelSimplifier_TriangleBVHWrapper (const TopoDS_Face& theFace, int theIndex);

    //! The same from a mesh already at hand and the transformation that
    //! places its nodes.
    ModelSimplifier_TriangleBVHWrapper (const TopoDS_Face& theFace, const Poly_Triangulation& theMesh,
                                        const gp_Trsf& thePlacement, int theIndex);

    BVH_Box<double, 3> Box() const override { return myBox; }

    const TopoDS_Face&            Face() const { return myFace; }
    const std::array<gp_Pnt, 3>& Triangle() const { return myTriangle; }

private:
    void Init (const Poly_Triangulation& theMesh, const gp_Trsf& thePlacement, int theIndex);

private:
    TopoDS_Face           myFace;
    std::array<gp_Pnt, 3> myTriangle;
    BVH_Box<double, 3>    myBox;
};

} // namespace internal
} // namespace velto

#endif
