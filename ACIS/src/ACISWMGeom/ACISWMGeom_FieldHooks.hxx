#ifndef _ACISWMGeom_FieldHooks_HeaderFile
#define _ACISWMGeom_FieldHooks_HeaderFile

#include <Base_Macro.hxx>

#include <ostream>

namespace velto {
namespace internal {

class ACISBase_DataFormatter;
class ACISBase_Formatter;
class ACISGeom_IntCur;
class ACISGeom_PCurveDef;
class ACISGeom_SplSur;

//! The parts of the geometry records that are not plain field lists, as
//! the generated writer drivers call them.
class VELTO_EXPORT ACISWMGeom_FieldHooks
{
public:
    //! From version 1200 the reader expects a real and, up to 1599, the
    //! B-spline block of a second approximation: -1 and the curve's own
    //! approximation there; from 1600 -1, level "none" and "F".
    static void WriteIntCurSecondApprox (const ACISGeom_IntCur& theCurve, std::ostream& theStream,
                                         ACISBase_DataFormatter& theWriter, ACISBase_Formatter& theFormatter);

    //! Kind 0: "0", the sense and (from 105) the par_cur; another kind: the
    //! kind signed by the sense and the pointer to the intcurve.
    static void WritePCurveDefKind (const ACISGeom_PCurveDef& theDefinition, std::ostream& theStream,
                                    ACISBase_DataFormatter& theWriter, ACISBase_Formatter& theFormatter);

    //! The level (from 500) and its layout. No writer of the summary block
    //! exists: a summary-level surface is written at level "none" (its
    //! ranges, closures and singularities), which the reader reads back.
    static void WriteSplSurApprox (const ACISGeom_SplSur& theSurface, std::ostream& theStream,
                                   ACISBase_DataFormatter& theWriter, ACISBase_Formatter& theFormatter);
};

} // namespace internal
} // namespace velto

#endif
