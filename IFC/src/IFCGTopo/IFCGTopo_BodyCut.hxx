#ifndef _IFCGTopo_BodyCut_HeaderFile
#define _IFCGTopo_BodyCut_HeaderFile

#include <Base_Macro.hxx>

#include <IFCGTopo_ClipBody.hxx>
#include <IFCGTopo_PlanarClip.hxx>

#include <Precision.hxx>
#include <gp_XYZ.hxx>

#include <algorithm>
#include <vector>

namespace velto {
namespace internal {

//! The convex cut of IFCGTopo_PlanarClip::Cut on a body as
//! IFCGTopo_ClipBody reads it, its result left in the clip's own form: the
//! faces of what is left on their points, neither built nor tested, so
//! that one cut's result is the body of the next.
class VELTO_EXPORT IFCGTopo_BodyCut
{
public:
    //! An axis-aligned box of points, empty until a point is added: what
    //! lies outside a tool's box widened by the fuzzy value a cut leaves as
    //! it is, and a wall of many openings has most of its faces there.
    struct Box
    {
        gp_XYZ Min { Precision::Infinite(), Precision::Infinite(), Precision::Infinite() };
        gp_XYZ Max { -Precision::Infinite(), -Precision::Infinite(), -Precision::Infinite() };

        void Add (const gp_XYZ& thePoint)
        {
            Min.SetCoord (std::min (Min.X(), thePoint.X()), std::min (Min.Y(), thePoint.Y()), std::min (Min.Z(), thePoint.Z()));
            Max.SetCoord (std::max (Max.X(), thePoint.X()), std::max (Max.Y(), thePoint.Y()), std::max (Max.Z(), thePoint.Z()));
        }
        void Widen (double theMargin)
        {
            Min -= gp_XYZ (theMargin, theMargin, theMargin);
            Max += gp_XYZ (theMargin, theMargin, theMargin);
        }
        bool Holds (const gp_XYZ& thePoint) const
        {
            return thePoint.X() >= Min.X() && thePoint.X() <= Max.X() && thePoint.Y() >= Min.Y() && thePoint.Y() <= Max.Y()
                && thePoint.Z() >= Min.Z() && thePoint.Z() <= Max.Z();
        }
        bool Meets (const Box& theOther) const
        {
            return Min.X() <= theOther.Max.X() && Max.X() >= theOther.Min.X() && Min.Y() <= theOther.Max.Y() && Max.Y() >= theOther.Min.Y()
                && Min.Z() <= theOther.Max.Z() && Max.Z() >= theOther.Min.Z();
        }
    };

    //! What the cut makes of a body and a tool.
    enum class Outcome
    {
        Declined, //!< the boolean decides
        Missed,   //!< the body stays as it is
        Cut       //!< the faces of what is left
    };

    //! The body of theBodyPoints and theFaces less theTool, as
    //! IFCGTopo_PlanarClip::Cut decides it, in the clip's own form: with Outcome::Cut,
    //! thePieces receive the faces of what is left and thePoints the points
    //! they use (the body's first, as many as theBodyPoints holds corners).
    //! Nothing of the result is built or checked for soundness here.
    static Outcome Cut (const IFCGTopo_ClipBody::Points&            theBodyPoints,
                        const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                        const IFCGTopo_PlanarClip::Convex&          theTool,
                        IFCGTopo_ClipBody::Points&                  thePoints,
                        std::vector<IFCGTopo_ClipBody::Piece>&      thePieces);
};

} // namespace internal
} // namespace velto

#endif
