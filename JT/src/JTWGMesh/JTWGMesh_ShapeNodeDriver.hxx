#ifndef _JTWGMesh_ShapeNodeDriver_HeaderFile
#define _JTWGMesh_ShapeNodeDriver_HeaderFile

#include <JTE_PointAndPolylineSetShapeLODElement.hxx>
#include <JTE_TriStripSetShapeLODElement.hxx>

#include <Base_GeneratorV2.hxx>

#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <gp_Trsf.hxx>

namespace velto {
namespace internal {

//! The encoding of X3D geometry into JT shape LOD elements: face sets into
//! topologically compressed tri-strip sets (closed first: the coder needs a
//! closed 2-manifold; the faces added are of group -1, which readers drop),
//! line and point sets into polyline and point set LODs. Coordinates are
//! placed and written in the writer's polygon unit. The model's geometry is
//! not changed.
class VELTO_EXPORT JTWGMesh_ShapeNodeDriver
{
public:
    //! Null (a Fail message on the face set) when it cannot become a closed
    //! 2-manifold.
    static opencascade::handle<JTE_TriStripSetShapeLODElement> Paste (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theFaceSet,
                                                                      const gp_Trsf&                                           thePlacement,
                                                                      Base_GeneratorV2*                                        theGenerator);

    //! Fills theElement with the points, each primitive a run of
    //! theCounts[i] of them.
    static void PastePointOrPolylineSet (const X3DBase_MFVec3d&                                         theCoordinates,
                                         const X3DBase_MFInt32&                                         theCounts,
                                         const gp_Trsf&                                                 thePlacement,
                                         bool                                                           theIsPolyline,
                                         const opencascade::handle<JTE_PointAndPolylineSetShapeLODElement>& theElement,
                                         Base_GeneratorV2*                                              theGenerator);

    //! The length scale of written coordinates: 1 over the polygon unit in
    //! millimetres.
    static double Scale (const Base_GeneratorV2* theGenerator);
};

} // namespace internal
} // namespace velto

#endif
