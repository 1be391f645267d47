#ifndef _MeshAlgo_MefistoMesher_HeaderFile
#define _MeshAlgo_MefistoMesher_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <Mesh_SMDS.hxx>

#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! One Mefisto meshing run over one shape: the edges divided by the 1D rule
//! (MeshAlgo_Regular_1D), points shared by faces made once so that faces
//! conform, and each face filled by Netgen's 2D mesher at the constant size
//! of the 2D rule (MeshAlgo_MEFISTO_2D). The result has the whole mesh and
//! each face's triangles once, and no Netgen volume mesh.
class VELTO_EXPORT MeshAlgo_MefistoMesher
{
public:
    explicit MeshAlgo_MefistoMesher (const TopoDS_Shape& theShape) : myShape (theShape) {}

    //! False when cancelled; faces left empty are reported in one warning.
    //! A shape without faces gives no triangles and true.
    bool Compute();

    //! The global maximum element length L: the absolute size when positive
    //! (else 2e100), lowered to the relative size times the shape's diagonal
    //! where that product is positive.
    double GlobalLimit() const;

    Base_ProgressStatus& ProgressStatus() { return myStatus; }
    Mesh_SMDS&           MeshData() { return myData; }

public:
    double myGlobAbsMaxSize = -1.;
    double myGlobRelMaxSize = -1.;
    double myLocRelMaxSize  = 0.05;

private:
    Base_ProgressStatus myStatus;
    Mesh_SMDS           myData;
    TopoDS_Shape        myShape;
};

} // namespace internal
} // namespace velto

#endif
