#ifndef _ModelProjector_MarkerPointSheet_HeaderFile
#define _ModelProjector_MarkerPointSheet_HeaderFile

#include <Base_Macro.hxx>
#include <ModelProjector_Quad.hxx>

#include <Geom_Surface.hxx>
#include <gp_Vec.hxx>

#include <array>
#include <memory>

namespace velto {
namespace internal {

//! An adaptive sampling of the markers of a face's parameter rectangle: a
//! quad tree split uniformly three levels deep and two levels further
//! wherever an edge's midpoint disagrees with its equal ends. After
//! construction it is a cursor over the linked points.
class VELTO_EXPORT ModelProjector_MarkerPointSheet
{
public:
    //! A cursor over points of another sheet (no tree of its own).
    explicit ModelProjector_MarkerPointSheet (const std::shared_ptr<ModelProjector_MarkerPoint>& theStart)
        : Start (theStart), Current (theStart)
    {
    }

    //! Corners in the order (Umin, Vmin), (Umin, Vmax), (Umax, Vmin), (Umax, Vmax).
    ModelProjector_MarkerPointSheet (const opencascade::handle<Geom_Surface>& theSurface, const gp_Vec& theView,
                                     std::array<gp_Pnt2d, 4> theCorners, double theTolerance);

    ~ModelProjector_MarkerPointSheet();

    void Reset() { Current = Start; }

    bool MoreLeft() const { return !Current->Left.expired(); }
    bool MoreRight() const { return !Current->Right.expired(); }
    bool MoreBottom() const { return !Current->Bottom.expired(); }
    bool MoreTop() const { return !Current->Top.expired(); }

    void NextLeft() { Current = Current->Left.lock(); }
    void NextRight() { Current = Current->Right.lock(); }
    void NextBottom() { Current = Current->Bottom.lock(); }
    void NextTop() { Current = Current->Top.lock(); }

    std::shared_ptr<ModelProjector_MarkerPoint> Start;
    std::shared_ptr<ModelProjector_MarkerPoint> Current;
    std::shared_ptr<ModelProjector_Quad>        Root;
};

VELTO_EXPORT std::shared_ptr<ModelProjector_MarkerPoint> ComputeMarkerPoint (const opencascade::handle<Geom_Surface>& theSurface,
                                                                             const gp_Vec& theView, gp_Pnt2d theUV,
                                                                             double theTolerance);

VELTO_EXPORT void DoComputeUndefinedMarker (const opencascade::handle<Geom_Surface>& theSurface, const gp_Vec& theView,
                                            ModelProjector_MarkerPoint& thePoint, double theTolerance);

//! The point itself, then its bottom, right, top and left neighbours.
VELTO_EXPORT void ComputeUndefinedMarkers (const opencascade::handle<Geom_Surface>& theSurface, const gp_Vec& theView,
                                           ModelProjector_MarkerPoint& thePoint, double theTolerance);

//! Equal ends with a different midpoint: the outline does something between them.
VELTO_EXPORT bool HasNewInfo (std::shared_ptr<ModelProjector_MarkerPoint> theA, std::shared_ptr<ModelProjector_MarkerPoint> theB,
                              std::shared_ptr<ModelProjector_MarkerPoint> theMiddle);

VELTO_EXPORT void SubdivideQuad (const opencascade::handle<Geom_Surface>& theSurface, const gp_Vec& theView,
                                 std::shared_ptr<ModelProjector_Quad> theQuad, double theTolerance);

} // namespace internal
} // namespace velto

#endif
