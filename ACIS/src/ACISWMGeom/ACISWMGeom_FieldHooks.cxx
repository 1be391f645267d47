/*
 * Writes the stretches of geometry records whose fields depend on the target version or on the
 * object's own state. The functions are static and keep nothing between calls, so the output rests
 * on the arguments alone. Single values go out through theWriter, while pointers, inline objects
 * and the target version come from theFormatter. Fields carry no names here, so each call must
 * fall at its place in the record, and the order of writes is the format.
 */
#include <ACISWMGeom_FieldHooks.hxx>

#include <ACISBase_DataFormatter.hxx>
#include <ACISBase_Formatter.hxx>
#include <ACISGeom_Bs3CurveDef.hxx>
#include <ACISGeom_Bs3SurfaceDef.hxx>
#include <ACISGeom_IntCur.hxx>
#include <ACISGeom_IntCurve.hxx>
#include <ACISGeom_PCurveDef.hxx>
#include <ACISGeom_ParCur.hxx>
#include <ACISGeom_SplSur.hxx>

namespace velto {
namespace internal {

void ACISWMGeom_FieldHooks::WriteIntCurSecondApprox (const ACISGeom_IntCur& theCurve, std::ostream& theStream,
                                                     ACISBase_DataFormatter& theWriter,
                                                     ACISBase_Formatter&     theFormatter)
{
    const int aVersion = theFormatter.TargetVersion();
    if (aVersion < 1200) {
        return;
    }
    theWriter.FormatInteger (theStream, -1);
    if (aVersion >= 1600) {
        theWriter.Format (theStream, ACISGeom::ApproxLevel_None);
        theWriter.FormatLogical (theStream, false, "F", "T");
        return;
    }
    // Up to 1599 the reader takes a full block here, whatever the level.
    if (!theCurve.approxCurve.IsNull()) {
        theCurve.approxCurve->Write (theStream, &theFormatter);
    } else {
        // A definition made with no data takes the place of the null handle. Skipping the block
        // would shift every later field out of its position for the reader.
        const opencascade::handle<ACISGeom_Bs3CurveDef> anEmpty = new ACISGeom_Bs3CurveDef();
        anEmpty->Write (theStream, &theFormatter);
    }
}

void ACISWMGeom_FieldHooks::WritePCurveDefKind (const ACISGeom_PCurveDef& theDefinition, std::ostream& theStream,
                                                ACISBase_DataFormatter& theWriter, ACISBase_Formatter& theFormatter)
{
    // Zero cannot carry a sign, so this kind writes its sense as a word of its own.
    if (theDefinition.kind == 0) {
        theWriter.FormatInteger (theStream, 0);
        theWriter.FormatLogical (theStream, theDefinition.reversed, "forward", "reversed");
        if (theFormatter.TargetVersion() >= 105) {
            theFormatter.FormatSubType (theStream, theDefinition.parCur);
        }
        return;
    }
    // The sign holds the sense, which relies on a positive stored kind: 2 goes out as 2 when
    // forward and as -2 when reversed.
    theWriter.FormatInteger (theStream, theDefinition.reversed ? -theDefinition.kind : theDefinition.kind);
    theFormatter.FormatPointer (theStream, theDefinition.intCurve);
}

void ACISWMGeom_FieldHooks::WriteSplSurApprox (const ACISGeom_SplSur& theSurface, std::ostream& theStream,
                                               ACISBase_DataFormatter& theWriter, ACISBase_Formatter& theFormatter)
{
    // One flag picks both the level written and the layout below, so the two agree for any stored
    // level.
    const bool isFull = theSurface.approxLevel == ACISGeom::ApproxLevel_Full;
    if (theFormatter.TargetVersion() >= 500) {
        theWriter.Format (theStream, isFull ? ACISGeom::ApproxLevel_Full : ACISGeom::ApproxLevel_None);
    }
    if (isFull) {
        if (!theSurface.approxSurface.IsNull()) {
            theSurface.approxSurface->Write (theStream, &theFormatter);
        } else {
            const opencascade::handle<ACISGeom_Bs3SurfaceDef> anEmpty = new ACISGeom_Bs3SurfaceDef();
            anEmpty->Write (theStream, &theFormatter);
        }
        // The tolerance follows the spline block even when that block is the empty one.
        theWriter.FormatReal (theStream, theSurface.fitTolerance);
    } else {
        theWriter.FormatInterval (theStream, theSurface.uRangeStart, theSurface.uRangeEnd);
        theWriter.FormatInterval (theStream, theSurface.vRangeStart, theSurface.vRangeEnd);
        // The casts give Format the enum types, so closures and singularities are written as such
        // and not as plain numbers. In each pair u comes before v.
        theWriter.Format (theStream, static_cast<ACISGeom::Closure> (theSurface.uClosure));
        theWriter.Format (theStream, static_cast<ACISGeom::Closure> (theSurface.vClosure));
        theWriter.Format (theStream, static_cast<ACISGeom::Singularity> (theSurface.uSingularity));
        theWriter.Format (theStream, static_cast<ACISGeom::Singularity> (theSurface.vSingularity));
    }
    theWriter.WriteEOL (theStream, 8);
}

} // namespace internal
} // namespace velto
