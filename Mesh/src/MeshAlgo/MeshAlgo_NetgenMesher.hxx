#ifndef _MeshAlgo_NetgenMesher_HeaderFile
#define _MeshAlgo_NetgenMesher_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <MeshAlgo_NetgenFactory.hxx>
#include <Mesh_SMDS.hxx>

#include <NCollection_IncAllocator.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_IndexedMap.hxx>
#include <NCollection_List.hxx>
#include <NCollection_StdAllocator.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <functional>
#include <memory>
#include <vector>

class BRepLProp_SLProps;
class gp_Pnt;
class gp_Pnt2d;

namespace netgen {
class MeshingParameters;
class Mesh;
}

namespace velto {

class Mesh_NetgenMeshDS;

namespace internal {

class Mesh_ShapeSizeProvider;

//! One Netgen meshing run over one shape, in stages: set-up of the maps and
//! the local mesh-size field (Prepare), a Netgen point on every vertex,
//! edge division and boundary segments, face meshing (parameter space
//! first, tangent plane second), surface optimisation, hand-over to the mesh
//! data and, on request, tetrahedra inside the solids. With the setting
//! VELTO_MESH_USE_NATIVE_NETGEN, Netgen's own pipeline meshes the shape
//! instead. Runs hold the process-wide Netgen lock and silence the standard
//! streams; Netgen's messages go to the file VELTO_NETGEN_LOG_FILE names
//! (appended), or nowhere.
class VELTO_EXPORT MeshAlgo_NetgenMesher
{
public:
    //! The maximum element size of a face and the range of its boundary
    //! segments (1-based Netgen segment numbers, none when last < first).
    struct FaceData
    {
        double myMaxH         = 0.;
        int    myFirstSegment = 0;
        int    myLastSegment  = 0;
    };

    //! The division points of an edge, along its curve's parameter.
    class EdgeInfo
    {
    public:
        struct Pnt
        {
            double myX, myY, myZ;
            double myParameter;
        };
        typedef std::vector<Pnt, NCollection_StdAllocator<Pnt>> PntVector;

        explicit EdgeInfo (const Handle (NCollection_BaseAllocator)& theAllocator) : myPoints (PntVector::allocator_type (theAllocator)) {}

        PntVector myPoints;
    };

    typedef std::vector<int, NCollection_StdAllocator<int>>                                       PointNumbers;
    typedef NCollection_IndexedMap<TopoDS_Shape, TopTools_ShapeMapHasher>                         ShapeMap;
    typedef NCollection_IndexedDataMap<TopoDS_Shape, NCollection_List<TopoDS_Shape>, TopTools_ShapeMapHasher> EdgeMap;
    typedef std::vector<FaceData, NCollection_StdAllocator<FaceData>>                             FaceDataVector;
    typedef std::function<void (const TopoDS_Edge&, EdgeInfo&)>                                   EdgeDivider;

    //! What a run of Netgen's meshers needs of the process while it lasts:
    //! the process-wide Netgen lock, both standard streams silenced, and
    //! Netgen's message streams (at level 0) sent to the file
    //! VELTO_NETGEN_LOG_FILE names (appended) or nowhere; all put back at
    //! the end, also when an exception leaves the run.
    class VELTO_EXPORT Session
    {
    public:
        Session();
        ~Session();

        Session (const Session&) = delete;
        Session& operator= (const Session&) = delete;

    private:
        struct Data;
        std::unique_ptr<Data> myData;
    };

    //! Default parameters, no Netgen objects yet; reads the native setting.
    explicit MeshAlgo_NetgenMesher (const TopoDS_Shape& theShape);
    ~MeshAlgo_NetgenMesher();

    //! Turns the factory parameters into Netgen's meshing parameters (also
    //! into Netgen's process-wide ones). A segment count below 1 acts as 1.
    void SetParameters (const MeshAlgo_NetgenFactory::Parameters& theParameters);

    //! The whole run; false when cancelled, for a shape without faces, when
    //! asked tetrahedra were not made, or in native mode when Netgen failed.
    //! A run cancelled at any stage, the last one too, leaves the mesh data
    //! empty.
    bool Compute();

    //! Empties mesh data a cancelled run filled in part.
    static void DropMeshData (Mesh_SMDS& theData);

    //! Maps, Netgen mesh with face descriptors, per-face maximum sizes and the
    //! local size field. Stops after the face map for a shape without faces.
    void Prepare();

    //! The first step of Prepare: the maps, the Netgen mesh with its face
    //! descriptors and the per-face maximum sizes, without restrictions of
    //! the local size.
    void PrepareMaps();

    //! Replaces the division of edges from the local mesh size.
    void SetEdgeDivider (const EdgeDivider& theDivider) { myDivider = theDivider; }

    //! Lowers the local mesh size at thePoint to theH (after PrepareMaps).
    void RestrictLocalH (const gp_Pnt& thePoint, double theH);

    //! Sets a face's maximum element size (after PrepareMaps).
    void SetFaceMaxH (int theFaceIndex, double theH) { myFaceData.at (static_cast<size_t> (theFaceIndex - 1)).myMaxH = theH; }

    //! After Convert: logs one warning with the number of faces that got no
    //! triangles, under theMesher's name; true when there are none.
    bool CheckFaces (const char* theMesher) const;

    void MeshVertices();
    void MeshEdges();
    //! Faces Netgen cannot mesh stay empty.
    void MeshFaces();
    void Optimize();

    //! Hands the Netgen mesh to the mesh data: the volume mesh, every Netgen
    //! point and surface triangle in the whole mesh, each face's triangles in
    //! its record.
    void Convert();

    //! Netgen's own pipeline, one step after the other (with progress and
    //! cancellation between steps); its mesh reaches the mesh data as in the
    //! staged run.
    bool NetgenCompute();

    //! The maximum element size along an edge: the smallest maximum of its
    //! faces, the largest double for an edge on no face.
    double MinMaxH (const NCollection_List<TopoDS_Shape>& theFaces) const;
    double MinMaxH (const TopoDS_Edge& theEdge) const;
    double MinMaxH (int theEdgeIndex) const;

    //! The local-size restrictions of Prepare; theH reports the size applied.
    void ConstrainEdge (int theEdgeIndex, double& theH);
    void ConstrainFace (int theFaceIndex, double& theH);
    void ConstrainTriangle (const gp_Pnt2d& theUV0, const gp_Pnt2d& theUV1, const gp_Pnt2d& theUV2,
                            BRepLProp_SLProps& thePoints, BRepLProp_SLProps& theCurvatures, int theDepth,
                            double theH, double theMaxH, double& theHMin) const;
    void ConstrainClosedFaceEdges (int theFaceIndex);

    //! Division points from the local mesh size.
    void DivideEdge (const TopoDS_Edge& theEdge, EdgeInfo& theInfo) const;

    //! One edge occurrence's boundary segments on a face.
    void AddSegments (const TopoDS_Edge& theEdge, const EdgeInfo& theInfo, const PointNumbers& thePoints,
                      const TopoDS_Face& theFace, int theFaceIndex, int theEdgeIndex, int& theCount);

    Base_ProgressStatus& ProgressStatus() { return myStatus; }
    Mesh_SMDS&           MeshData() { return myData; }

    const MeshAlgo_NetgenFactory::Parameters& Parameters() const { return myParameters; }
    const netgen::MeshingParameters*          MeshingParameters() const { return myMeshingParameters.get(); }
    const ShapeMap&                           Vertices() const { return myVertices; }
    const ShapeMap&                           Faces() const { return myFaces; }
    const EdgeMap&                            Edges() const { return myEdges; }
    const FaceDataVector&                     Data() const { return myFaceData; }
    const std::shared_ptr<Mesh_NetgenMeshDS>& VolumeMesh() const { return myVolumeMesh; }
    bool                                      IsNative() const { return myIsNative; }

    //! The run's Netgen mesh; null before Prepare.
    netgen::Mesh* NetgenMesh() const;

private:
    MeshAlgo_NetgenMesher (const MeshAlgo_NetgenMesher&) = delete;
    MeshAlgo_NetgenMesher& operator= (const MeshAlgo_NetgenMesher&) = delete;

    //! The staged run, inside the lock and the redirected streams.
    bool ComputeStaged();

    //! The faces of the staged run, by face descriptor (the face index).
    std::vector<TopoDS_Face> FacesByDescriptor() const;

    //! The whole mesh and the face records; theFaces[d - 1] is the B-rep
    //! face of Netgen face descriptor d.
    void Convert (const std::vector<TopoDS_Face>& theFaces);

    //! Faces without triangles get a warning; true when there are none.
    bool CheckFaces (const std::vector<TopoDS_Face>& theFaces, const char* theMesher) const;

    //! Whether the tetrahedra asked for were made (else logged).
    bool CheckVolume (bool theMeshed) const;

private:
    Base_ProgressStatus                        myStatus;
    Mesh_SMDS                                  myData;
    TopoDS_Shape                               myShape;
    Handle (NCollection_IncAllocator)          myAllocator;
    ShapeMap                                   myVertices;
    ShapeMap                                   myFaces;
    EdgeMap                                    myEdges;
    FaceDataVector                             myFaceData;
    MeshAlgo_NetgenFactory::Parameters         myParameters;
    std::shared_ptr<netgen::MeshingParameters> myMeshingParameters;
    std::shared_ptr<Mesh_ShapeSizeProvider>    mySizes;
    std::shared_ptr<Mesh_NetgenMeshDS>         myVolumeMesh;
    bool                                       myIsNative;
    EdgeDivider                                myDivider;
};

} // namespace internal
} // namespace velto

#endif
