#include <MeshAlgo_MefistoMesher.hxx>

#include <Base_Allocator.hxx>
#include <Base_IncrementalMeshTriangulator.hxx>
#include <Base_ProgressScope.hxx>
#include <MeshAlgo_MEFISTO_2D.hxx>
#include <MeshAlgo_NetgenMesher.hxx>
#include <MeshAlgo_Regular_1D.hxx>
#include <Mesh_SMDSImpl.hxx>
#include <Mesh_ShapeSizeProvider.hxx>

#include <NCollection_IncAllocator.hxx>
#include <TopoDS.hxx>
#include <gp_Pnt.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

double MeshAlgo_MefistoMesher::GlobalLimit() const
{
    double aLimit = myGlobAbsMaxSize > 0. ? myGlobAbsMaxSize : 2e100;
    if (myGlobRelMaxSize > 0.) {
        // An empty box has the diagonal -1: no relative limit then.
        const double aRelative = myGlobRelMaxSize * Base_IncrementalMeshTriangulator::BBDiag (myShape);
        if (aRelative > 0.) {
            aLimit = std::min (aLimit, aRelative);
        }
    }
    return aLimit;
}

bool MeshAlgo_MefistoMesher::Compute()
{
    // The faces are filled by Netgen's 2D mesher, whose state is process-wide.
    const MeshAlgo_NetgenMesher::Session aSession;

    const double aLimit  = GlobalLimit();
    const double aFactor = std::abs (myLocRelMaxSize);
    const std::shared_ptr<Mesh_ShapeSizeProvider> aSizes = std::allocate_shared<Mesh_ShapeSizeProvider> (
        Base_Allocator<Mesh_ShapeSizeProvider>(), myShape, new NCollection_IncAllocator (24600));
    aSizes->Init();
    const MeshAlgo_Regular_1D anEdgeRule (aSizes, aFactor, aLimit);
    const MeshAlgo_MEFISTO_2D aFaceRule (aSizes, aFactor, aLimit);

    // The boundary and the faces as the Netgen mesher stages them, without its
    // local size field: each face at its constant size.
    MeshAlgo_NetgenMesher aStages (myShape);
    MeshAlgo_NetgenFactory::Parameters aParameters;
    aParameters.myGlobAbsMaxSize = aLimit < 1e100 ? aLimit : -1.;
    aParameters.myLocRelMaxSize  = -1.;
    aParameters.myGlobRelMinSize = -1.;
    aStages.SetParameters (aParameters);
    aStages.ProgressStatus() = myStatus;
    aStages.MeshData()       = myData;
    // The local size follows the edges' segments, so that a face grows from
    // its boundary's segments to its own size rather than jumping there.
    aStages.SetEdgeDivider ([&anEdgeRule, &aStages] (const TopoDS_Edge& theEdge, MeshAlgo_NetgenMesher::EdgeInfo& theInfo) {
        anEdgeRule.Compute (theEdge, theInfo);
        for (size_t k = 0; k + 1 < theInfo.myPoints.size(); ++k) {
            const gp_Pnt aFirst (theInfo.myPoints[k].myX, theInfo.myPoints[k].myY, theInfo.myPoints[k].myZ);
            const gp_Pnt aNext (theInfo.myPoints[k + 1].myX, theInfo.myPoints[k + 1].myY, theInfo.myPoints[k + 1].myZ);
            const double aLength = aFirst.Distance (aNext);
            if (aLength > 0.) {
                aStages.RestrictLocalH (aFirst, aLength);
                aStages.RestrictLocalH (aNext, aLength);
            }
        }
    });

    const bool aResult = [&]() {
        Base_ProgressScope aScope (myStatus, -1.f);
        aScope.SetRange (0.f, 100.f);
        {
            Base_ProgressScope aMapScope (aScope, 5.f);
            aStages.PrepareMaps();
        }
        if (aStages.Faces().IsEmpty()) {
            return !myStatus.WasCanceled();
        }
        for (int f = 1; f <= aStages.Faces().Extent(); ++f) {
            aStages.SetFaceMaxH (f, aFaceRule.Size (TopoDS::Face (aStages.Faces() (f))));
        }
        if (myStatus.WasCanceled()) {
            return false;
        }
        {
            Base_ProgressScope anEdgeScope (aScope, 10.f);
            aStages.MeshVertices();
            aStages.MeshEdges();
        }
        {
            Base_ProgressScope aFaceScope (aScope, 60.f);
            aStages.MeshFaces();
        }
        if (myStatus.WasCanceled()) {
            return false;
        }
        {
            Base_ProgressScope anOptimizeScope (aScope, 20.f);
            aStages.Optimize();
        }
        if (myStatus.WasCanceled()) {
            return false;
        }
        Base_ProgressScope aLastScope (aScope, 5.f);
        aStages.Convert();
        // The Netgen mesh was only the means: no volume mesh comes of this run.
        myData.Impl()->myNetgenMeshDS.reset();
        aStages.CheckFaces ("Mefisto");
        return true;
    }();
    // Asked once more after the run's own scope has closed: a cancel asked
    // while the last stage ran is a cancelled run, and nothing of it is kept.
    if (myStatus.WasCanceled()) {
        MeshAlgo_NetgenMesher::DropMeshData (myData);
        return false;
    }
    return aResult;
}

} // namespace internal
} // namespace velto
