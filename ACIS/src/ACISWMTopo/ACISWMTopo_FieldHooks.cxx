/*
 * Writes the parts of face, loop and coedge records that vary with the target version or with what
 * the object holds. Each function is static, reads its object without changing it and appends to
 * the stream at the current position.
 */
#include <ACISWMTopo_FieldHooks.hxx>

#include <ACISBase_DataFormatter.hxx>
#include <ACISBase_Formatter.hxx>
#include <ACISGeom_Surface.hxx>
#include <ACISTopo_CoEdge.hxx>
#include <ACISTopo_Face.hxx>
#include <ACISTopo_Loop.hxx>

namespace velto {
namespace internal {

void ACISWMTopo_FieldHooks::WriteFaceParamBox (const ACISTopo_Face& theFace, std::ostream& theStream,
                                               ACISBase_DataFormatter& theWriter, ACISBase_Formatter& theFormatter)
{
    if (theFormatter.TargetVersion() < 1000) {
        return;
    }
    theWriter.FormatLogical (theStream, theFace.paramBox != nullptr);
    if (theFace.paramBox) {
        // Bounds go out by parameter, not by corner: Low (0, 5) and High (2, 7) are written as 0 2
        // 5 7.
        const ACISTopo_ParamBox& aBox = *theFace.paramBox;
        theWriter.FormatReal (theStream, aBox.Low[0]);
        theWriter.FormatReal (theStream, aBox.High[0]);
        theWriter.FormatReal (theStream, aBox.Low[1]);
        theWriter.FormatReal (theStream, aBox.High[1]);
    }
}

void ACISWMTopo_FieldHooks::WriteLoopTypeExtras (const ACISTopo_Loop& theLoop, std::ostream& theStream,
                                                 ACISBase_DataFormatter& theWriter, ACISBase_Formatter& theFormatter)
{
    // Only the loop type is tested here, not the target version.
    if (theLoop.loopType == 0) {
        return;
    }
    // The handle stays null for a loop without a face, and the pointer is still written so that
    // the field keeps its place.
    opencascade::handle<ACISBase_Entity> aSurface;
    if (theLoop.face.HasEntity()) {
        aSurface = theLoop.face->surface.Entity();
    }
    theFormatter.FormatPointer (theStream, aSurface);
    theWriter.FormatLogical (theStream, false);
}

void ACISWMTopo_FieldHooks::WriteCoEdgeSense (const ACISTopo_CoEdge& theCoEdge, std::ostream& theStream,
                                              ACISBase_DataFormatter& theWriter, ACISBase_Formatter& theFormatter)
{
    if (theFormatter.TargetVersion() >= 202) {
        // The word for false comes first in the argument list.
        theWriter.FormatLogical (theStream, theCoEdge.reversed, "forward", "reversed");
    } else {
        theWriter.FormatInteger (theStream, theCoEdge.reversed ? 1 : 0);
    }
}

} // namespace internal
} // namespace velto
