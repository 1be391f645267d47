/*
 * Reads those parts of ACIS records that need logic: counted lists, version-dependent fields and
 * layouts chosen by a value read just before. The hooks receive the object to fill and share the
 * stream position, so fields must be consumed in exact record order, even those whose values are
 * dropped. Some hooks take no input and derive values from fields read earlier, so they must run
 * after those. A count from the file passes AcceptCount before an array is sized by it, and nested
 * objects and laws are read through the parser or its drivers.
 */
#include <ACISMGeom_FieldHooks.hxx>

#include <ACISBase_ACISObjectMDriver.hxx>
#include <ACISBase_DataParser.hxx>
#include <ACISBase_Parser.hxx>
#include <ACISBase_TextDataParser.hxx>
#include <ACISGeom_BSplineTools.hxx>
#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_Bs3CurveDef.hxx>
#include <ACISGeom_Bs3SurfaceDef.hxx>
#include <ACISGeom_SkinSplSur_Curve.hxx>
#include <ACISGeom_SummaryBs3CurveDef.hxx>
#include <ACISGeom_SummaryBs3SurfaceDef.hxx>
#include <ACISGeom_VarCrossSection.hxx>
#include <ACISLaw_Law.hxx>
#include <ACISMGeom_GeneratedDrivers.hxx>
#include <Base_Logger.hxx>

#include <TColStd_HArray1OfTransient.hxx>

#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <climits>
#include <cmath>

namespace velto {
namespace internal {

// Derives a u direction for records that store none: it builds a gp_Ax3 on the normal and takes
// its X axis, so a normal of (0, 0, 1) gives (1, 0, 0). The point only locates the axes and has no
// effect on the result.
gp_XYZ ACISMGeom_FieldHooks::DefaultUDirection (const gp_XYZ& thePoint, const gp_XYZ& theNormal,
                                                const char* theRecord)
{
    const double aLength = theNormal.Modulus();
    // Checked before dividing, as gp_Dir throws on a vector of no length. The isfinite test also
    // catches NaN and overflow: a component of 1e200 squares past the range of double, the modulus
    // becomes infinite, and X is used.
    if (!std::isfinite (aLength) || aLength <= gp::Resolution()) {
        VELTO_LOG_WARNING ("An ACIS " << theRecord
                                      << " record before version 103 has a normal of no length; its u direction "
                                         "is taken along X");
        return gp_XYZ (1.0, 0.0, 0.0);
    }
    const gp_Ax3 anAxes (gp_Pnt (thePoint), gp_Dir (theNormal / aLength));
    return anAxes.XDirection().XYZ();
}

// Consumes no input: the direction is computed from rootPoint and normal, so both must be filled
// before this hook runs.
void ACISMGeom_FieldHooks::ReadPlaneUDirection (ACISGeom_PlaneDef& thePlane, const std::string&, std::istream&, ACISBase_DataParser&,
                                                ACISBase_Parser&)
{
    thePlane.uDirection = DefaultUDirection (thePlane.rootPoint, thePlane.normal, "plane");
}

void ACISMGeom_FieldHooks::ReadTorusUDirection (ACISGeom_TorusDef& theTorus, const std::string&, std::istream&, ACISBase_DataParser&,
                                                ACISBase_Parser&)
{
    theTorus.uOriginDirection = DefaultUDirection (theTorus.centre, theTorus.normal, "torus");
}

// Takes closure and parameter range from the full approximation already read into approxCurve.
// Without that curve, or once the record has ended, these fields keep their earlier values. The
// closure is copied ahead of the knot check, so it is kept even when the range cannot be set.
void ACISMGeom_FieldHooks::ReadIntCurFullRange (ACISGeom_IntCur& theCurve, const std::string& theTypeName,
                                                std::istream&, ACISBase_DataParser&, ACISBase_Parser& theParser)
{
    if (theCurve.approxCurve.IsNull() || theParser.IsRecordEnded()) {
        return;
    }
    const ACISGeom_Bs3CurveDef& anApprox = *theCurve.approxCurve;
    theCurve.closure                     = anApprox.closure;
    const opencascade::handle<TColStd_HArray1OfReal>&    aKnots = anApprox.knots;
    const opencascade::handle<TColStd_HArray1OfInteger>& aMults = anApprox.multiplicities;
    // An index computed from the multiplicities is used on the knots, so both arrays must have the
    // same bounds; otherwise it could fall outside the knot array.
    if (aKnots.IsNull() || aMults.IsNull() || aKnots->Length() == 0 || aKnots->Lower() != aMults->Lower()
        || aKnots->Upper() != aMults->Upper()) {
        VELTO_LOG_WARNING ("An ACIS " << theTypeName
                                      << " of approximation level full carries no B-spline knots; its parameter "
                                         "range stays unbounded");
        return;
    }
    // The ends are picked by degree and multiplicities, not simply taken as the outermost knots.
    theCurve.rangeStart = aKnots->Value (velto::acis::FirstUKnotIndex (anApprox.degree, aMults->Array1()));
    theCurve.rangeEnd   = aKnots->Value (velto::acis::LastUKnotIndex (anApprox.degree, aMults->Array1()));
}

// A summary has no multiplicities to consult, so its first and last knots serve as the range:
// knots 0, 0.5, 2 give 0 to 2. A missing or empty array leaves the range as it was.
void ACISMGeom_FieldHooks::ReadIntCurSummaryRange (ACISGeom_IntCur& theCurve, const std::string&, std::istream&,
                                                   ACISBase_DataParser&, ACISBase_Parser&)
{
    if (theCurve.approxSummary.IsNull() || theCurve.approxSummary->knots.IsNull()
        || theCurve.approxSummary->knots->Length() == 0) {
        return;
    }
    const TColStd_HArray1OfReal& aKnots = *theCurve.approxSummary->knots;
    theCurve.rangeStart                 = aKnots.First();
    theCurve.rangeEnd                   = aKnots.Last();
}

// Reads a second approximation whose layout depends on the file version. Below 1200 there is none.
// From 1200 to 1599 a real and a full curve follow. From 1600 the order is real, level, full curve
// if the level is full, flag, then summary if the level is summary. The real and the flag are
// dropped.
void ACISMGeom_FieldHooks::ReadIntCurSecondApprox (ACISGeom_IntCur& theCurve, const std::string&,
                                                   std::istream& theStream, ACISBase_DataParser& theCodec,
                                                   ACISBase_Parser& theParser)
{
    const int aVersion = theParser.FileVersion();
    if (aVersion < 1200) {
        return;
    }
    double aDropped = 0.0;
    theCodec.ParseReal (theStream, aDropped);
    // This starting value decides for versions 1200 to 1599, where no level is read and the full
    // curve is expected.
    ACISGeom::ApproxLevel aLevel = ACISGeom::ApproxLevel_Full;
    if (aVersion >= 1600) {
        theCodec.Parse (theStream, aLevel);
    }
    if (aLevel == ACISGeom::ApproxLevel_Full) {
        theCurve.secondApproxCurve = new ACISGeom_Bs3CurveDef();
        theCurve.secondApproxCurve->Read (theStream, &theParser);
    }
    if (aVersion >= 1600) {
        bool aFlag = false;
        theCodec.ParseLogical (theStream, aFlag, "F", "T");
        if (aLevel == ACISGeom::ApproxLevel_Summary) {
            theCurve.secondApproxSummary = new ACISGeom_SummaryBs3CurveDef();
            theCurve.secondApproxSummary->Read (theStream, &theParser);
        }
    }
}

// Reads a count and then that many laws into a 1-based array, null laws keeping their position. A
// count below 1, or one refused by AcceptCount, yields a null handle and not an empty array.
// Starting at -1 makes a count left unset end the same way.
opencascade::handle<TColStd_HArray1OfTransient> ACISMGeom_FieldHooks::ReadLaws (std::istream&        theStream,
                                                                               ACISBase_DataParser& theCodec,
                                                                               ACISBase_Parser&     theParser,
                                                                               const char*          theWhat)
{
    int aCount = -1;
    theCodec.ParseLong (theStream, aCount);
    if (aCount < 1 || !theParser.AcceptCount (aCount, 1, theStream, theWhat)) {
        return opencascade::handle<TColStd_HArray1OfTransient>();
    }
    opencascade::handle<TColStd_HArray1OfTransient> aLaws = new TColStd_HArray1OfTransient (1, aCount);
    for (int i = 1; i <= aCount; ++i) {
        opencascade::handle<ACISBase_ACISObject> aLaw;
        ACISBase_ACISObjectMDriver::PasteLaw (theStream, aLaw, theParser);
        aLaws->SetValue (i, aLaw);
    }
    return aLaws;
}

void ACISMGeom_FieldHooks::ReadLawIntCurSubLaws (ACISGeom_LawIntCur& theCurve, const std::string&,
                                                 std::istream& theStream, ACISBase_DataParser& theCodec,
                                                 ACISBase_Parser& theParser)
{
    const opencascade::handle<TColStd_HArray1OfTransient> aLaws = ReadLaws (theStream, theCodec, theParser, "sub-laws");
    if (!aLaws.IsNull()) {
        theCurve.subLaws = aLaws;
    }
}

void ACISMGeom_FieldHooks::ReadLawSplSurSubLaws (ACISGeom_LawSplSur& theSurface, const std::string&,
                                                 std::istream& theStream, ACISBase_DataParser& theCodec,
                                                 ACISBase_Parser& theParser)
{
    // Assigned without a test: when no laws are read subLaws becomes null, while the law curve
    // hook keeps its earlier array.
    theSurface.subLaws = ReadLaws (theStream, theCodec, theParser, "sub-laws");
}

// The leading integer selects the layout. Zero means the curve is given inline: a sense word, then
// from version 105 a subtype object. Another value carries the kind in its size and the sense in
// its sign, so -3 gives kind 3 reversed and 3 gives kind 3 forward; a record reference follows.
void ACISMGeom_FieldHooks::ReadPCurveDefKind (ACISGeom_PCurveDef& theDefinition, const std::string&,
                                              std::istream& theStream, ACISBase_DataParser& theCodec,
                                              ACISBase_Parser& theParser)
{
    int aValue = 0;
    theCodec.ParseLong (theStream, aValue);
    if (aValue == 0) {
        theDefinition.kind = 0;
        theCodec.ParseLogical (theStream, theDefinition.reversed, "forward", "reversed");
        if (theParser.FileVersion() >= 105) {
            opencascade::handle<ACISBase_SubTypeObject> aParCur;
            theParser.ParseSubType (theStream, aParCur);
            theDefinition.parCur = opencascade::handle<ACISGeom_ParCur>::DownCast (aParCur);
        }
        return;
    }
    // The most negative integer has no absolute value of its own.
    theDefinition.kind     = aValue < 0 ? (aValue == INT_MIN ? INT_MAX : -aValue) : aValue;
    theDefinition.reversed = aValue < 0;
    int aReference         = 0;
    theCodec.ParsePointer (theStream, aReference);
    // Only the index is kept here; ACISGeom_PCurve::ResolveReferences later turns it into the
    // intCurve handle and resets it to zero.
    theDefinition.pendingIndex = aReference;
}

// Reads the approximation level and the data that go with it. A full surface supplies ranges,
// closures and singularities itself. A summary supplies the ranges through its knots, and the rest
// is read from the stream. For other levels the ranges are read too. Below version 500 no level is
// stored, and the value already in approxLevel decides.
void ACISMGeom_FieldHooks::ReadSplSurApprox (ACISGeom_SplSur& theSurface, const std::string& theTypeName,
                                             std::istream& theStream, ACISBase_DataParser& theCodec,
                                             ACISBase_Parser& theParser)
{
    if (theParser.FileVersion() >= 500) {
        ACISGeom::ApproxLevel aLevel = static_cast<ACISGeom::ApproxLevel> (theSurface.approxLevel);
        theCodec.Parse (theStream, aLevel);
        theSurface.approxLevel = static_cast<int> (aLevel);
    }
    if (theSurface.approxLevel == ACISGeom::ApproxLevel_Full) {
        theSurface.approxSurface = new ACISGeom_Bs3SurfaceDef();
        theSurface.approxSurface->Read (theStream, &theParser);
        theCodec.ParseReal (theStream, theSurface.fitTolerance);
        if (theParser.IsRecordEnded()) {
            return;
        }
        const ACISGeom_Bs3SurfaceDef& anApprox = *theSurface.approxSurface;
        theSurface.uClosure                    = anApprox.uClosure;
        theSurface.vClosure                    = anApprox.vClosure;
        theSurface.uSingularity                = anApprox.uSingularity;
        theSurface.vSingularity                = anApprox.vSingularity;
        // The two directions are handled apart: with u knots only, the u range is set, the v range
        // keeps its earlier value and the warning is still logged.
        const bool hasU = !anApprox.uKnots.IsNull() && anApprox.uKnots->Length() > 0;
        const bool hasV = !anApprox.vKnots.IsNull() && anApprox.vKnots->Length() > 0;
        if (hasU) {
            theSurface.uRangeStart = anApprox.uKnots->First();
            theSurface.uRangeEnd   = anApprox.uKnots->Last();
        }
        if (hasV) {
            theSurface.vRangeStart = anApprox.vKnots->First();
            theSurface.vRangeEnd   = anApprox.vKnots->Last();
        }
        if (!hasU || !hasV) {
            VELTO_LOG_WARNING ("An ACIS " << theTypeName
                                          << " of approximation level full carries no B-spline knots; its ranges "
                                             "stay unbounded");
        }
        // Leaves before the common tail: at this level the closures and singularities came with
        // the surface, and reading them again would consume fields that belong to what follows.
        return;
    }
    if (theSurface.approxLevel == ACISGeom::ApproxLevel_Summary) {
        theSurface.approxSummary = new ACISGeom_SummaryBs3SurfaceDef();
        theSurface.approxSummary->Read (theStream, &theParser);
        theCodec.ParseReal (theStream, theSurface.fitTolerance);
        const ACISGeom_SummaryBs3SurfaceDef& aSummary = *theSurface.approxSummary;
        if (!aSummary.uKnots.IsNull() && aSummary.uKnots->Length() > 0) {
            theSurface.uRangeStart = aSummary.uKnots->First();
            theSurface.uRangeEnd   = aSummary.uKnots->Last();
        }
        if (!aSummary.vKnots.IsNull() && aSummary.vKnots->Length() > 0) {
            theSurface.vRangeStart = aSummary.vKnots->First();
            theSurface.vRangeEnd   = aSummary.vKnots->Last();
        }
    } else {
        theCodec.ParseInterval (theStream, theSurface.uRangeStart, theSurface.uRangeEnd);
        theCodec.ParseInterval (theStream, theSurface.vRangeStart, theSurface.vRangeEnd);
    }
    // Shared by the summary and the remaining levels. The stream order is u closure, v closure, u
    // singularity, v singularity. Each local is reloaded from the v member before its second use,
    // so that a v value left unset by Parse does not take over the u value.
    ACISGeom::Closure     aClosure     = static_cast<ACISGeom::Closure> (theSurface.uClosure);
    ACISGeom::Singularity aSingularity = static_cast<ACISGeom::Singularity> (theSurface.uSingularity);
    theCodec.Parse (theStream, aClosure);
    theSurface.uClosure = aClosure;
    aClosure            = static_cast<ACISGeom::Closure> (theSurface.vClosure);
    theCodec.Parse (theStream, aClosure);
    theSurface.vClosure = aClosure;
    theCodec.Parse (theStream, aSingularity);
    theSurface.uSingularity = aSingularity;
    aSingularity            = static_cast<ACISGeom::Singularity> (theSurface.vSingularity);
    theCodec.Parse (theStream, aSingularity);
    theSurface.vSingularity = aSingularity;
}

// Moves the stream past the sweep fields without keeping them; the surface argument is unnamed and
// the locals are overwritten as it goes. What counts is the order and number of reads, since one
// too many or too few would shift all that follows. Versions are tested on OriginalVersion, not
// FileVersion.
void ACISMGeom_FieldHooks::ReadSweepSurFields (ACISGeom_SweepSur&, const std::string&, std::istream& theStream,
                                               ACISBase_DataParser& theCodec, ACISBase_Parser& theParser)
{
    const int                                aOriginal = theParser.OriginalVersion();
    int                                      anInteger = 0;
    bool                                     aFlag     = false;
    double                                   aReal     = 0.0;
    double                                   aHigh     = 0.0;
    gp_XYZ                                   aVector;
    std::string                              aText;
    opencascade::handle<ACISBase_ACISObject> anObject;
    if (aOriginal > 9900) {
        theCodec.ParseLong (theStream, anInteger);
    }
    theCodec.ParseLogical (theStream, aFlag, "not_on", "on_xy");
    theCodec.ParseLong (theStream, anInteger);
    theParser.Paste (theStream, anObject);
    theCodec.ParseInterval (theStream, aReal, aHigh);
    bool isPlanar = false;
    theCodec.ParseLogical (theStream, isPlanar, "not_planar", "is_planar");
    if (isPlanar) {
        theCodec.ParsePosition (theStream, aVector);
        theCodec.ParseVector (theStream, aVector);
        // A planar sweep gives a position and a vector; from 21500 another position and three
        // vectors follow, six triples in all instead of two.
        if (aOriginal >= 21500) {
            theCodec.ParsePosition (theStream, aVector);
            for (int i = 0; i < 3; ++i) {
                theCodec.ParseVector (theStream, aVector);
            }
        }
    }
    theCodec.ParseLong (theStream, anInteger);
    theCodec.ParseLogical (theStream, aFlag, "has_z", "unknown_yet");
    theParser.Paste (theStream, anObject);
    theCodec.ParseInterval (theStream, aReal, aHigh);
    theCodec.ParseReal (theStream, aReal);
    theCodec.ParseLogical (theStream, aFlag, "no_scale", "unknown_yet");
    // The name is an identifier in SAT and a string in SAB.
    if (dynamic_cast<ACISBase_TextDataParser*> (&theCodec)) {
        theCodec.ParseIdent (theStream, aText);
    } else {
        theCodec.ParseString (theStream, aText);
    }
    // The word just read decides the rest: after no_rail come an object, an interval, eight reals
    // and two identifiers, after another word an integer, plus a logical from original version
    // 21800.
    if (aText == "no_rail") {
        theParser.Paste (theStream, anObject);
        theCodec.ParseInterval (theStream, aReal, aHigh);
        for (int i = 0; i < 8; ++i) {
            theCodec.ParseReal (theStream, aReal);
        }
        theCodec.ParseIdent (theStream, aText);
        theCodec.ParseIdent (theStream, aText);
    } else {
        theCodec.ParseLong (theStream, anInteger);
        if (aOriginal >= 21800) {
            theCodec.ParseLogical (theStream, aFlag, "F", "T");
        }
    }
}

// Reads the sections in file order into a 1-based array. The surface receives it only after the
// loop, and a count below 1 or refused leaves the member untouched. A curve, surface, law or
// pcurve of an unexpected type becomes null through DownCast.
void ACISMGeom_FieldHooks::ReadSkinSections (ACISGeom_SkinSplSur& theSurface, const std::string&,
                                             std::istream& theStream, ACISBase_DataParser& theCodec,
                                             ACISBase_Parser& theParser)
{
    int aCount = 0;
    theCodec.ParseLong (theStream, aCount);
    // A section holds nine fields at least.
    if (aCount < 1 || !theParser.AcceptCount (aCount, 9, theStream, "skin sections")) {
        return;
    }
    const int                                       aVersion  = theParser.FileVersion();
    opencascade::handle<TColStd_HArray1OfTransient> aSections = new TColStd_HArray1OfTransient (1, aCount);
    for (int i = 1; i <= aCount; ++i) {
        opencascade::handle<ACISGeom_SkinSplSur_Curve> aSection = new ACISGeom_SkinSplSur_Curve();
        aSections->SetValue (i, aSection);
        for (double* aReal : { &aSection->real1, &aSection->real2, &aSection->real3, &aSection->real4, &aSection->real5 }) {
            theCodec.ParseReal (theStream, *aReal);
        }
        opencascade::handle<ACISBase_ACISObject> anObject;
        theParser.Paste (theStream, anObject);
        aSection->curve = opencascade::handle<ACISGeom_CurveDef>::DownCast (anObject);
        theCodec.ParseVector (theStream, aSection->vector);
        // Cleared so that the curve cannot pass for the surface's object if Paste leaves the
        // handle alone.
        anObject.Nullify();
        theParser.Paste (theStream, anObject);
        aSection->surface = opencascade::handle<ACISGeom_SurfaceDef>::DownCast (anObject);
        theCodec.ParseReal (theStream, aSection->real6);
        if (aVersion >= 400) {
            opencascade::handle<ACISBase_ACISObject> aLaw;
            ACISBase_ACISObjectMDriver::PasteLaw (theStream, aLaw, theParser);
            aSection->law = opencascade::handle<ACISLaw_Law>::DownCast (aLaw);
        }
        if (aVersion >= 600) {
            anObject.Nullify();
            theParser.Paste (theStream, anObject);
            aSection->pcurve = opencascade::handle<ACISGeom_PCurveDef>::DownCast (anObject);
        }
    }
    theSurface.sections = aSections;
}

// These objects are stored as they come, with no type check and with null entries kept in place,
// so code using extraObjects must test what it gets.
void ACISMGeom_FieldHooks::ReadSkinExtraObjects (ACISGeom_SkinSplSur& theSurface, const std::string&,
                                                 std::istream& theStream, ACISBase_DataParser& theCodec,
                                                 ACISBase_Parser& theParser)
{
    int aCount = 0;
    theCodec.ParseLong (theStream, aCount);
    if (aCount < 1 || !theParser.AcceptCount (aCount, 1, theStream, "skin objects")) {
        return;
    }
    opencascade::handle<TColStd_HArray1OfTransient> anObjects = new TColStd_HArray1OfTransient (1, aCount);
    for (int i = 1; i <= aCount; ++i) {
        opencascade::handle<ACISBase_ACISObject> anObject;
        theParser.Paste (theStream, anObject);
        anObjects->SetValue (i, anObject);
    }
    theSurface.extraObjects = anObjects;
}

// Reads the v family, then the u family, then two grids sized by both. A refused count ends the
// reading at once, so the surface may be left with its v family only and no grids.
void ACISMGeom_FieldHooks::ReadNetCurvesAndGrids (ACISGeom_NetSplSur& theSurface, const std::string&,
                                                  std::istream& theStream, ACISBase_DataParser& theCodec,
                                                  ACISBase_Parser& theParser)
{
    // A family: the count, then pairs of a parameter and a curve.
    auto aReadFamily = [&] (opencascade::handle<TColStd_HArray1OfReal>&      theParameters,
                            opencascade::handle<TColStd_HArray1OfTransient>& theCurves, bool theCurvesOnly,
                            const char* theWhat) {
        int aCount = 0;
        theCodec.ParseLong (theStream, aCount);
        if (!theParser.AcceptCount (aCount, 2, theStream, theWhat)) {
            // Tells a refused count from an empty family, which returns 0 and lets the reading go
            // on.
            return -1;
        }
        theParameters = ACISGeom_BSplineTools::NewReals (aCount);
        theCurves     = aCount > 0 ? new TColStd_HArray1OfTransient (1, aCount) : new TColStd_HArray1OfTransient();
        for (int i = 1; i <= aCount; ++i) {
            theCodec.ParseReal (theStream, theParameters->ChangeValue (i));
            opencascade::handle<ACISBase_ACISObject> aCurve;
            theParser.Paste (theStream, aCurve);
            // In the u family an object of another type is left out and its slot stays null, while
            // its parameter is kept, so the indexes of both arrays still match.
            if (!theCurvesOnly || aCurve.IsNull() || aCurve->IsKind (STANDARD_TYPE (ACISGeom_CurveDef))) {
                theCurves->SetValue (i, aCurve);
            }
        }
        return aCount;
    };
    const int aNbV = aReadFamily (theSurface.vParameters, theSurface.vCurves, false, "net v curves");
    if (aNbV < 0) {
        return;
    }
    const int aNbU = aReadFamily (theSurface.uParameters, theSurface.uCurves, true, "net u curves");
    if (aNbU < 0) {
        return;
    }
    // The grids' cells are the product of two counts of the file: taken in
    // 64 bits and bounded as any count.
    const long long aNbCells = static_cast<long long> (aNbU) * aNbV;
    // A cell takes two reals, hence the 2. The wide product matters for large counts: 100000 by
    // 100000 gives 10000000000, past the range of a 32-bit int.
    if (!theParser.AcceptCount (aNbCells, 2, theStream, "net grid cells") || aNbCells == 0) {
        return;
    }
    theSurface.grid1 = new TColStd_HArray2OfReal (1, aNbU, 1, aNbV, 0.0);
    theSurface.grid2 = new TColStd_HArray2OfReal (1, aNbU, 1, aNbV, 0.0);
    for (int i = 1; i <= aNbU; ++i) {
        for (int j = 1; j <= aNbV; ++j) {
            // The grids are interleaved cell by cell with v running fastest: (1, 1) of grid1, (1,
            // 1) of grid2, then (1, 2) of both. With 3 u and 4 v curves that makes 12 cells and 24
            // reals.
            theCodec.ParseReal (theStream, theSurface.grid1->ChangeValue (i, j));
            theCodec.ParseReal (theStream, theSurface.grid2->ChangeValue (i, j));
        }
    }
}

// The number of laws is fixed at four, so no count is read. A null law keeps its slot, and the
// index still tells which of the four it was.
void ACISMGeom_FieldHooks::ReadNetLaws (ACISGeom_NetSplSur& theSurface, const std::string&, std::istream& theStream,
                                        ACISBase_DataParser&, ACISBase_Parser& theParser)
{
    theSurface.laws = new TColStd_HArray1OfTransient (1, 4);
    for (int i = 1; i <= 4; ++i) {
        opencascade::handle<ACISBase_ACISObject> aLaw;
        ACISBase_ACISObjectMDriver::PasteLaw (theStream, aLaw, theParser);
        theSurface.laws->SetValue (i, aLaw);
    }
}

// Reads a loft's own fields ahead of the common spline-surface part. Only the own u and v ranges
// are kept; the sections are read to move the stream. theObject must be an ACISGeom_LoftSplSur, as
// the cast does not check, and the parser must have a data parser. A refused count or an unknown
// entry kind returns true early, with the ranges and the common part unread.
bool ACISMGeom_FieldHooks::ReadLoftSplSur (const ACISMGeom_LoftSplSurDriver& theDriver,
                                           const std::string& theTypeName, std::istream& theStream,
                                           const opencascade::handle<ACISBase_ACISObject>& theObject,
                                           ACISBase_Parser&                               theParser)
{
    ACISGeom_LoftSplSur& aLoft  = static_cast<ACISGeom_LoftSplSur&> (*theObject);
    ACISBase_DataParser& aCodec = *theParser.DataParser();
    ACISBase_ACISObjectMDriver::ParseASMVersion (theTypeName, theStream, theParser, true);
    int                                      anInteger = 0;
    double                                   aReal     = 0.0;
    bool                                     aFlag     = false;
    opencascade::handle<ACISBase_ACISObject> anObject;
    for (int aPass = 0; aPass < 2; ++aPass) {
        int aNbSections = 0;
        aCodec.ParseLong (theStream, aNbSections);
        // Only positive counts are checked; zero or less skips the loop and reading goes on with
        // the next field.
        if (aNbSections > 0 && !theParser.AcceptCount (aNbSections, 4, theStream, "loft sections")) {
            return true;
        }
        for (int aSection = 0; aSection < aNbSections; ++aSection) {
            aCodec.ParseReal (theStream, aReal);
            int aNbEntries = 0;
            aCodec.ParseLong (theStream, aNbEntries);
            if (aNbEntries > 0 && !theParser.AcceptCount (aNbEntries, 10, theStream, "loft section entries")) {
                return true;
            }
            for (int anEntry = 0; anEntry < aNbEntries; ++anEntry) {
                aCodec.ParseLong (theStream, anInteger);
                theParser.Paste (theStream, anObject);
                theParser.Paste (theStream, anObject);
                opencascade::handle<ACISGeom_Bs3CurveDef> aScratch = new ACISGeom_Bs3CurveDef();
                aScratch->Read (theStream, &theParser);
                aCodec.ParseLogical (theStream, aFlag, "F", "T");
                int aFirst = 0, aSecond = 0;
                aCodec.ParseLong (theStream, anInteger);
                aCodec.ParseLong (theStream, aFirst);
                aCodec.ParseLong (theStream, aSecond);
                int aNbReals = -1;
                // No count is stored for the reals; the two integers fix it: (1, 1) gives 6, (1,
                // 2) 8, (2, 2) 16 and (3, 2) 24. With another pair the length is unknown and the
                // stream could not be kept in step.
                if (aFirst == 1 && aSecond == 1) {
                    aNbReals = 6;
                } else if (aFirst == 1 && aSecond == 2) {
                    aNbReals = 8;
                } else if (aFirst == 3 && aSecond == 2) {
                    aNbReals = 24;
                } else if (aFirst == 2 && aSecond == 2) {
                    aNbReals = 16;
                }
                if (aNbReals < 0) {
                    // An entry of a kind not known: the rest of the record is
                    // the parser's to skip.
                    return true;
                }
                for (int i = 0; i < aNbReals; ++i) {
                    aCodec.ParseReal (theStream, aReal);
                }
                aCodec.ParseLogical (theStream, aFlag, "F", "T");
            }
            theParser.Paste (theStream, anObject);
            int aNbCurves = 0;
            aCodec.ParseLong (theStream, aNbCurves);
            if (aNbCurves > 0 && !theParser.AcceptCount (aNbCurves, 1, theStream, "loft section curves")) {
                return true;
            }
            for (int i = 0; i < aNbCurves; ++i) {
                opencascade::handle<ACISGeom_Bs3CurveDef> aScratch = new ACISGeom_Bs3CurveDef();
                aScratch->Read (theStream, &theParser);
            }
            aCodec.ParseLong (theStream, anInteger);
        }
    }
    aCodec.ParseInterval (theStream, aLoft.ownUStart, aLoft.ownUEnd);
    aCodec.ParseInterval (theStream, aLoft.ownVStart, aLoft.ownVEnd);
    for (int i = 0; i < 4; ++i) {
        aCodec.ParseLogical (theStream, aFlag, "F", "T");
    }
    aCodec.ParseLong (theStream, anInteger);
    if (theParser.OriginalVersion() >= 21800) {
        aCodec.ParseLong (theStream, anInteger);
    }
    // The qualified call bypasses virtual dispatch and runs the spline-surface driver's Paste
    // itself. It comes last because the common data follow the loft fields.
    return theDriver.ACISMGeom_SplSurDriver::Paste (theTypeName, theStream, theObject, theParser);
}

void ACISMGeom_FieldHooks::ReadBlendCrossSection (ACISGeom_BlendSplSur& theSurface, const std::string& theTypeName,
                                                  std::istream& theStream, ACISBase_DataParser&,
                                                  ACISBase_Parser& theParser)
{
    // Attached before it is read, so crossSection is non-null afterwards whatever Read returns.
    theSurface.crossSection = new ACISGeom_VarCrossSection();
    theSurface.crossSection->Read (theTypeName, theStream, &theParser);
}

// Reads vertex blend boundaries, each known kind through its own driver, into a 1-based array. The
// array is attached before the loop, so a record that ends early leaves the remaining slots null,
// and users must expect null entries.
void ACISMGeom_FieldHooks::ReadVblBoundaries (ACISGeom_VblSurf& theSurface, const std::string& theTypeName,
                                              std::istream& theStream, ACISBase_DataParser& theCodec,
                                              ACISBase_Parser& theParser)
{
    int aCount = 0;
    theCodec.ParseLong (theStream, aCount);
    // A boundary holds its kind and three fields at least.
    if (aCount < 1 || !theParser.AcceptCount (aCount, 4, theStream, "vertex blend boundaries")) {
        return;
    }
    theSurface.boundaries = new TColStd_HArray1OfTransient (1, aCount);
    for (int i = 1; i <= aCount && !theParser.IsRecordEnded(); ++i) {
        std::string aKind;
        if (!theCodec.ParseIdent (theStream, aKind) && !theStream.good()) {
            // The input ended: no boundary follows.
            break;
        }
        opencascade::handle<ACISBase_ACISObjectMDriver> aDriver;
        // The kind may come as a word or as a digit, and both are accepted: 0 is pcurve, 1 plane,
        // 2 circle and 3 deg.
        if (aKind == "circle" || aKind == "2") {
            aDriver = new ACISMGeom_BdyGeomCircleDriver();
        } else if (aKind == "plane" || aKind == "1") {
            aDriver = new ACISMGeom_BdyGeomPlaneDriver();
        } else if (aKind == "pcurve" || aKind == "0") {
            aDriver = new ACISMGeom_BdyGeomPCurveDriver();
        } else if (aKind == "deg" || aKind == "3") {
            aDriver = new ACISMGeom_BdyGeomDegDriver();
        } else {
            // An unknown kind leaves its slot null, and the next boundary still goes to the next
            // index.
            continue;
        }
        const opencascade::handle<ACISBase_ACISObject> aBoundary = aDriver->NewEmpty();
        aDriver->Paste (theTypeName, theStream, aBoundary, theParser);
        theSurface.boundaries->SetValue (i, aBoundary);
    }
}

// Consumes no input, so parameter must have been read before. The negated equality lets NaN set
// both flags too; at zero the flags keep their values and are not cleared.
void ACISMGeom_FieldHooks::ReadBdyGeomSmooth (ACISGeom_BdyGeom& theBoundary, const std::string&, std::istream&,
                                              ACISBase_DataParser&, ACISBase_Parser&)
{
    if (!(theBoundary.parameter == 0.0)) {
        theBoundary.smooth1 = true;
        theBoundary.smooth2 = true;
    }
}

} // namespace internal
} // namespace velto
