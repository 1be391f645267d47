#ifndef _ModelProjector_OutlineDetection_HeaderFile
#define _ModelProjector_OutlineDetection_HeaderFile

#include <ModelProjector_OutlineDetectionHelper.hxx>
#include <ModelProjector_ProjectionGeneratorCollection.hxx>

#include <Bnd_Box2d.hxx>
#include <Geom_Plane.hxx>
#include <TopoDS_Shape.hxx>

#include <array>
#include <memory>

class BRepClass_FaceExplorer;

namespace velto {
namespace internal {

//! Traces the silhouettes of the curved faces of a shape for one view: the
//! zero lines of view · normal, marched from start points found on a marker
//! sheet, cut where they meet the face's edges.
class VELTO_EXPORT ModelProjector_OutlineDetection
{
public:
    enum Offset : int32_t
    {
        UOffset  = 0,
        VOffset  = 1,
        NoOffset = 2
    };

    enum Direction : int32_t
    {
        Forward  = 0,
        Backward = 1
    };

    enum StepDirection : int32_t
    {
        UForward  = 0,
        UBackward = 1,
        VForward  = 2,
        VBackward = 3
    };

    //! The working state of the face being traced.
    struct OutlineDetectData
    {
        TopoDS_Face                       Face;
        opencascade::handle<Geom_Surface> Surface;
        Bnd_Box2d                         UVBox;
        gp_Vec                            ViewDirection;
        double                            Tolerance    = 1e-7;
        double                            Deflection   = 0.01;
        double                            USampleCount = 0.0;
        double                            VSampleCount = 0.0;
    };

    ModelProjector_OutlineDetection();

    void Perform (const TopoDS_Shape& theShape, const opencascade::handle<Geom_Plane>& thePlane,
                  ModelProjector_EdgeParamMap& theEdgeParams);

    void Perform (const TopoDS_Face& theFace, const opencascade::handle<Geom_Plane>& thePlane,
                  ModelProjector_EdgeParamMap& theEdgeParams);
    //! As above; the edges' cut parameters are offered to theOffers, so that
    //! faces can be traced side by side and their offers applied in order.
    void Perform (const TopoDS_Face& theFace, const opencascade::handle<Geom_Plane>& thePlane,
                  ModelProjector_EdgeParamOffers& theOffers);

    size_t GetNumOfOutlines() const { return myOutlines.size(); }

    ModelProjector_OutlineVector& GetOutlinesVec() { return myOutlines; }

    void DataInit (const TopoDS_Face& theFace, const opencascade::handle<Geom_Plane>& thePlane);

    const OutlineDetectData& Data() const { return myData; }

    bool FindOutlinePointInSegment (const gp_Pnt2d& theA, const gp_Pnt2d& theB, const OutlineDetectData& theData,
                                    gp_Pnt2d& thePoint) const;

    bool DoFindOutlinePointInSegment (const gp_Pnt2d& theA, double theMarkerA, const gp_Pnt2d& theB, double theMarkerB,
                                      const OutlineDetectData& theData, gp_Pnt2d& thePoint, size_t theDepth) const;

    bool FindNextOutlinePoint (const gp_Pnt2d& theCurrent, const OutlineDetectData& theData, Offset theOffset,
                               Direction theDirection, gp_Pnt2d& theNext, Offset& theNextOffset) const;

    StepDirection DefineStepDir (Offset theOffset, Direction theDirection) const;

    static std::array<StepDirection, 3> GenerateDirectionsArray (StepDirection thePreferred);

    bool FindOutline (gp_Pnt2d theStart, const OutlineDetectData& theData, std::vector<gp_Pnt2d>& thePoints) const;

    //! Adds silhouette points between the traced ones where the chord
    //! between two strays from the silhouette.
    void RefineTrace (std::vector<gp_Pnt2d>& thePoints, const OutlineDetectData& theData) const;

    void AddOnFaceOutlines (const std::vector<opencascade::handle<Geom2d_Curve>>& thePieces, const OutlineDetectData& theData);

    bool FindFirstOutlinePoints (const ModelProjector_SegmentVector& theSegments, const OutlineDetectData& theData,
                                 std::vector<gp_Pnt2d>& thePoints) const;

    Offset SelectPrefOffset (const gp_Pnt2d& theA, const gp_Pnt2d& theB) const;

    //! A periodic face meets itself at its seam, so a silhouette along the
    //! seam is traced once at each side of the parameter box: a piece that
    //! lies on an outline already made for the face is not kept twice.
    bool IsTracedAlready (const opencascade::handle<Geom_Curve>& theCurve, const OutlineDetectData& theData) const;

private:
    ModelProjector_OutlineVector myOutlines;
    OutlineDetectData            myData;
    //! Classifies points of myExplorerFace; one serves every piece of a face,
    //! finding the face's parameter bounds once.
    std::shared_ptr<BRepClass_FaceExplorer> myExplorer;
    TopoDS_Face                             myExplorerFace;
    double                                  myClassificationTolerance = 0.0;
};

} // namespace internal
} // namespace velto

#endif
