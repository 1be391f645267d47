#ifndef _ParaModelXDEG_PCurveBuilder_HeaderFile
#define _ParaModelXDEG_PCurveBuilder_HeaderFile

#include <Base_Macro.hxx>

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Gives the faces of a body read from XT that lie on a closed surface and
//! came without p-curves p-curves chained round their loops, for healing to
//! keep rather than project each edge alone.
class VELTO_EXPORT ParaModelXDEG_PCurveBuilder
{
public:
    //! Builds the p-curves of a face on a periodic surface whose file gave none:
    //! healing projects each edge alone and may put it a period off, or turn
    //! a loop round. Each edge's curve is projected and the loop chained with
    //! period shifts so each fin starts where the one before ended; a seam used
    //! twice gets both sides. Only a face whose every loop closes, whose one
    //! outer loop runs anticlockwise round inner ones that run clockwise within
    //! it, is given them; any other is left to healing. All p-curves are made
    //! before any is added, so a face is given all of them or none: true when
    //! it was given them.
    static bool Build (const TopoDS_Face& theFace, double thePrecision);
};

} // namespace internal
} // namespace velto

#endif
