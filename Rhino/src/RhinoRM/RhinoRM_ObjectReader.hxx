#ifndef _RhinoRM_ObjectReader_HeaderFile
#define _RhinoRM_ObjectReader_HeaderFile

#include <RhinoBase_Archive.hxx>
#include <RhinoBase_Model.hxx>

#include <string>

namespace velto {
namespace internal {

//! Reads CLASS chunks (a class id, the object's data) into the geometry of
//! the file: curves, surfaces, meshes, B-reps, points and extrusions. A
//! class it does not know is reported by name and skipped.
class VELTO_EXPORT RhinoRM_ObjectReader
{
public:
    //! theStamp is the writer's stamp (some layouts follow it).
    RhinoRM_ObjectReader (RhinoBase_Archive& theArchive, uint32_t theStamp);

    //! Reads the CLASS chunk at the archive's position into theObject's
    //! kind and geometry; returns false, with theSkipped naming the kind,
    //! for classes that are not read.
    bool ReadObject (RhinoBase_Object& theObject, std::string& theSkipped);

    //! A CLASS chunk that must hold a curve; null for anything else.
    RhinoBase_CurvePtr   ReadCurveClass();
    RhinoBase_SurfacePtr ReadSurfaceClass();
    RhinoBase_MeshPtr    ReadMeshClass();

    //! Sets the trims' types and the vertices of a B-rep whose file stores
    //! none (Rhino 1 and 2): each vertex is where the trims of a loop meet.
    //! Each trim runs along the 2D curve of its own index, and each edge
    //! lists its trims.
    static void PlaceLegacyVertices (RhinoBase_Brep& theBrep);

    //! The kind of object that a class id names, for messages ("" unknown).
    static std::string ClassName (const RhinoBase_Uuid& theId);

private:
    enum ClassKind { Unknown, NurbsCurve, NurbsSurface, PlaneSurface, PolyCurve, LineCurve, ArcCurve, PolylineCurve, Mesh,
                     Brep, Point, PointCloud, RevSurface, SumSurface, Extrusion, InstanceRef };

    static ClassKind KindOf (const RhinoBase_Uuid& theId);

    //! Enters a CLASS chunk and its data chunk; returns the class.
    ClassKind BeginClass (RhinoBase_Uuid& theId);
    void      EndClass();

    RhinoBase_CurvePtr   ReadCurve (ClassKind theKind);
    RhinoBase_SurfacePtr ReadSurface (ClassKind theKind);

    std::shared_ptr<RhinoBase_Curve> ReadNurbsCurve();
    std::shared_ptr<RhinoBase_Curve> ReadLine();
    std::shared_ptr<RhinoBase_Curve> ReadArc();
    std::shared_ptr<RhinoBase_Curve> ReadPolyline();
    std::shared_ptr<RhinoBase_Curve> ReadPolyCurve();
    std::shared_ptr<RhinoBase_Surface> ReadNurbsSurface();
    std::shared_ptr<RhinoBase_Surface> ReadPlaneSurface();
    std::shared_ptr<RhinoBase_Surface> ReadRevSurface();
    std::shared_ptr<RhinoBase_Surface> ReadSumSurface();
    std::shared_ptr<RhinoBase_Mesh>    ReadMesh();
    std::shared_ptr<RhinoBase_Brep>    ReadBrep();
    //! The B-rep of Rhino 2 after its version byte (2.theMinor).
    std::shared_ptr<RhinoBase_Brep>    ReadLegacyBrep (int theMinor);
    std::shared_ptr<RhinoBase_Extrusion> ReadExtrusion();

    void ReadDoubles (std::vector<double>& theValues, size_t theCount);
    void ReadBrepMeshes (std::vector<RhinoBase_MeshPtr>& theMeshes, size_t theNbFaces);

private:
    RhinoBase_Archive& myArchive;
    uint32_t           myStamp;
    size_t             myClassDepth;
};

} // namespace internal
} // namespace velto

#endif
