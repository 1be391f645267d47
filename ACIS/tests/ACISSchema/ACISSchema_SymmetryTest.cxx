// Every type the library writes, written at each target version and read
// back: the model read equals the model written, field by field, and
// writes again to the same text.

#include <ACISTestFixtures.hxx>

#include <ACISAttr_Col.hxx>
#include <ACISAttr_GenName.hxx>
#include <ACISAttr_GenString.hxx>
#include <ACISAttr_RGBColor.hxx>
#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_Bs3CurveDef.hxx>
#include <ACISGeom_Bs3SurfaceDef.hxx>
#include <ACISGeom_ExactIntCur.hxx>
#include <ACISGeom_ExactSplSur.hxx>
#include <ACISGeom_ExpParCur.hxx>
#include <ACISGeom_IntCurve.hxx>
#include <ACISGeom_IntCurveDef.hxx>
#include <ACISGeom_NullSurfaceDef.hxx>
#include <ACISGeom_OffSplSur.hxx>
#include <ACISGeom_PCurve.hxx>
#include <ACISGeom_PCurveDef.hxx>
#include <ACISGeom_PlaneDef.hxx>
#include <ACISGeom_RotSplSur.hxx>
#include <ACISGeom_Spline.hxx>
#include <ACISGeom_SplineDef.hxx>
#include <ACISGeom_StraightDef.hxx>
#include <ACISGeom_SumSplSur.hxx>

namespace ACISSchema_SymmetryTestTools {

namespace vi = velto::internal;

// Builds the 1-based array that the library's fields hold, the first list item landing at index 1.
// Only the array type is named by the caller; the value type is deduced, so the items of one list
// must share a type: 0.0 and not 0 among reals, plain integers for multiplicities.
template <typename Array, typename Value>
opencascade::handle<Array> Values (std::initializer_list<Value> theValues)
{
    opencascade::handle<Array> anArray = new Array (1, static_cast<int> (theValues.size()));
    int                        i       = 1;
    for (const Value& aValue : theValues) {
        anArray->SetValue (i++, aValue);
    }
    return anArray;
}

//! The cubic of the worked example: knots 0 and 1 of multiplicity 3,
//! four poles; rational with weights when asked.
opencascade::handle<vi::ACISGeom_Bs3CurveDef> Cubic (bool theIsRational)
{
    opencascade::handle<vi::ACISGeom_Bs3CurveDef> aCurve = new vi::ACISGeom_Bs3CurveDef();
    // The kind and the weights go together: a nurbs curve gets one weight for each pole further
    // down, a nubs curve keeps the weights handle as the constructor left it.
    aCurve->kind           = theIsRational ? vi::ACISGeom::Spline_Nurbs : vi::ACISGeom::Spline_Nubs;
    aCurve->degree         = 3;
    aCurve->closure        = vi::ACISGeom::Closure_Open;
    aCurve->knots          = Values<TColStd_HArray1OfReal> ({ 0.0, 1.0 });
    // The multiplicity at each end equals the degree, not the degree plus one, so the pole count
    // is the sum of multiplicities minus the degree plus one: 3 + 3 - 3 + 1 = 4. The line and the
    // patch below keep the same rule; a change of degree, knots or poles must keep it too.
    aCurve->multiplicities = Values<TColStd_HArray1OfInteger> ({ 3, 3 });
    // 0.25 is exact in binary while 1/3 is not, so the last pole comes back equal only if the text
    // carries enough digits to restore the same double.
    aCurve->controlPoints  = Values<TColgp_HArray1OfPnt> ({ gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0.25), gp_Pnt (2, 1, 0),
                                                            gp_Pnt (3, 1, 1.0 / 3.0) });
    if (theIsRational) {
        aCurve->weights = Values<TColStd_HArray1OfReal> ({ 1.0, 0.5, 0.75, 1.0 });
    }
    return aCurve;
}

//! A 2D line of degree 1.
opencascade::handle<vi::ACISGeom_Bs2CurveDef> Line2d()
{
    opencascade::handle<vi::ACISGeom_Bs2CurveDef> aCurve = new vi::ACISGeom_Bs2CurveDef();
    aCurve->kind           = vi::ACISGeom::Spline_Nubs;
    aCurve->degree         = 1;
    aCurve->closure        = vi::ACISGeom::Closure_Open;
    aCurve->knots          = Values<TColStd_HArray1OfReal> ({ 0.0, 2.5 });
    aCurve->multiplicities = Values<TColStd_HArray1OfInteger> ({ 1, 1 });
    // Two poles, as 1 + 1 - 1 + 1 = 2. The coordinate 0.1 has no exact binary form, which puts the
    // 2D poles under the same demand on digits.
    aCurve->controlPoints  = Values<TColgp_HArray1OfPnt2d> ({ gp_Pnt2d (0.125, 0), gp_Pnt2d (1, 0.1) });
    return aCurve;
}

//! A surface of degree 1 by 2 with 2 by 3 poles.
opencascade::handle<vi::ACISGeom_Bs3SurfaceDef> Patch (bool theIsRational)
{
    opencascade::handle<vi::ACISGeom_Bs3SurfaceDef> aSurface = new vi::ACISGeom_Bs3SurfaceDef();
    aSurface->kind            = theIsRational ? vi::ACISGeom::Spline_Nurbs : vi::ACISGeom::Spline_Nubs;
    aSurface->uDegree         = 1;
    aSurface->vDegree         = 2;
    aSurface->rationalType    = vi::ACISGeom::SplineRationalType_Both;
    aSurface->uClosure        = vi::ACISGeom::Closure_Open;
    aSurface->vClosure        = vi::ACISGeom::Closure_Open;
    aSurface->uSingularity    = vi::ACISGeom::Singularity_None;
    aSurface->vSingularity    = vi::ACISGeom::Singularity_None;
    aSurface->uKnots          = Values<TColStd_HArray1OfReal> ({ 0.0, 1.0 });
    aSurface->vKnots          = Values<TColStd_HArray1OfReal> ({ 0.0, 2.0 });
    aSurface->uMultiplicities = Values<TColStd_HArray1OfInteger> ({ 1, 1 });
    aSurface->vMultiplicities = Values<TColStd_HArray1OfInteger> ({ 2, 2 });
    // Rows run along u and columns along v, both from 1. The sizes follow from the multiplicities:
    // 1 + 1 - 1 + 1 = 2 in u and 2 + 2 - 2 + 1 = 3 in v. Unequal sizes make swapped directions
    // visible.
    aSurface->controlPoints   = new TColgp_HArray2OfPnt (1, 2, 1, 3);
    if (theIsRational) {
        aSurface->weights = new TColStd_HArray2OfReal (1, 2, 1, 3);
    }
    for (int u = 1; u <= 2; ++u) {
        for (int v = 1; v <= 3; ++v) {
            // The height depends on both indices, about 0.6 at u = 2, v = 3. Since u and v are
            // also the coordinates, no two poles are equal and a pole stored in the wrong place
            // shows up.
            aSurface->controlPoints->SetValue (u, v, gp_Pnt (u, v, 0.1 * u * v));
            if (theIsRational) {
                // Weights fall from 1/2 at (1, 1) to 1/5 at (2, 3), so they stay positive. They
                // are equal where u + v is equal, as at (1, 2) and (2, 1).
                aSurface->weights->SetValue (u, v, 1.0 / (u + v));
            }
        }
    }
    return aSurface;
}

//! A spline record of the spl_sur at level "full" on the patch.
opencascade::handle<vi::ACISGeom_Spline> SplineOf (const opencascade::handle<vi::ACISGeom_SplSur>& theSurface,
                                                   bool                                          theIsRational)
{
    // The surface is filled in place and the returned record refers to that same object, so what a
    // caller changes on its handle afterwards also changes the record. The lambda in Writable and
    // the second test depend on this.
    theSurface->approxLevel   = vi::ACISGeom::ApproxLevel_Full;
    theSurface->approxSurface = Patch (theIsRational);
    theSurface->fitTolerance  = 1e-6;
    // What the reader takes from the block at level "full".
    theSurface->uRangeStart = 0.0;
    // These ends are the last knots of Patch, 1.0 in u and 2.0 in v, and the starts are its first
    // knots. They are repeated by hand, so new knots in Patch need new values here and in the own
    // ranges set in Writable.
    theSurface->uRangeEnd   = 1.0;
    theSurface->vRangeStart = 0.0;
    theSurface->vRangeEnd   = 2.0;
    theSurface->uClosure     = vi::ACISGeom::Closure_Open;
    theSurface->vClosure     = vi::ACISGeom::Closure_Open;
    theSurface->uSingularity = vi::ACISGeom::Singularity_None;
    theSurface->vSingularity = vi::ACISGeom::Singularity_None;
    opencascade::handle<vi::ACISGeom_SplineDef> aDef = new vi::ACISGeom_SplineDef();
    aDef->splSur                                     = theSurface;
    opencascade::handle<vi::ACISGeom_Spline> aSpline = new vi::ACISGeom_Spline();
    aSpline->definition                              = aDef;
    return aSpline;
}

// A line parallel to Z through (theX, 0, 0). Callers pass 1, 2 and 3, so a curve that ends up in
// another curve's place differs in its root point.
opencascade::handle<vi::ACISGeom_StraightDef> Straight (double theX)
{
    opencascade::handle<vi::ACISGeom_StraightDef> aLine = new vi::ACISGeom_StraightDef();
    aLine->rootPoint                                       = gp_XYZ (theX, 0, 0);
    aLine->direction                                    = gp_XYZ (0, 0, 1);
    return aLine;
}

//! Every writable type once at theTarget: an exact intcurve on the cubic, a pcurve of
//! kind 0 holding an exppc, spline records of the four writable spl_sur
//! kinds, and the four writable attributes in a chain on the intcurve.
//! The fields a target does not carry hold what the reader gives them
//! there: the model that a file of that target stands for.
ACISTest::ModelPtr Writable (bool theIsRational, int theTarget)
{
    ACISTest::ModelPtr aModel = std::make_shared<ACISTest::Model> (new vi::ACISBase_FileHeader());
    // Numbers the records in the order they are bound: 0 the intcurve, 1 the pcurve, 2 to 5 the
    // exact, offset, sum and rotated surfaces, 6 to 9 the attributes. The order matters: the first
    // test cuts the text at the intcurve, and the second finds surfaces under 2 and 3.
    int                aNumber = 0;

    opencascade::handle<vi::ACISGeom_ExactIntCur> anExact = new vi::ACISGeom_ExactIntCur();
    anExact->approxLevel  = vi::ACISGeom::ApproxLevel_Full;
    anExact->approxCurve  = Cubic (theIsRational);
    anExact->fitTolerance = 1e-7;
    anExact->closure      = vi::ACISGeom::Closure_Open;
    // The range is that of the cubic's knots, 0 to 1.
    anExact->rangeStart   = 0.0;
    anExact->rangeEnd     = 1.0;
    anExact->surface1     = new vi::ACISGeom_NullSurfaceDef();
    anExact->surface2     = new vi::ACISGeom_NullSurfaceDef();
    // The exact range is carried from 201 on; below, the reader leaves the
    // default.
    anExact->exactStart = theTarget >= 201 ? -2e100 : 2e100;
    // Between 1200 and 1599 the second approximation is a full block, the
    // exact curve's own.
    if (theTarget >= 1200 && theTarget < 1600) {
        // A second curve with the same values, not a second handle to the first one. Of the
        // targets in the first test, 1200 and 1500 take this branch, while 1100 and 1600 lie just
        // outside it.
        anExact->secondApproxCurve = Cubic (theIsRational);
    }
    opencascade::handle<vi::ACISGeom_IntCurveDef> aCurveDef = new vi::ACISGeom_IntCurveDef();
    aCurveDef->intCur                                      = anExact;
    opencascade::handle<vi::ACISGeom_IntCurve> aCurve      = new vi::ACISGeom_IntCurve();
    aCurve->definition                                     = aCurveDef;
    aModel->Bind (aNumber++, aCurve);

    opencascade::handle<vi::ACISGeom_ExpParCur> anExp = new vi::ACISGeom_ExpParCur();
    anExp->curve        = Line2d();
    anExp->fitTolerance = 1e-5;
    // The second real is the fit tolerance before 1100 and written as 0
    // from 1100.
    anExp->secondReal = theTarget < 1100 ? anExp->fitTolerance : 0.0;
    // This one plane object serves both the exppc here and, further down, the offset surface as
    // its progenitor, so a change to it alters two records.
    opencascade::handle<vi::ACISGeom_PlaneDef> aPlane = new vi::ACISGeom_PlaneDef();
    aPlane->normal                                   = gp_XYZ (0, 0, 1);
    aPlane->uDirection                               = gp_XYZ (1, 0, 0);
    anExp->surface                                   = aPlane;
    opencascade::handle<vi::ACISGeom_PCurveDef> aPCurveDef = new vi::ACISGeom_PCurveDef();
    aPCurveDef->kind                                      = 0;
    aPCurveDef->reversed                                  = true;
    aPCurveDef->parCur                                    = anExp;
    opencascade::handle<vi::ACISGeom_PCurve> aPCurve      = new vi::ACISGeom_PCurve();
    aPCurve->definition                                   = aPCurveDef;
    aModel->Bind (aNumber++, aPCurve);

    opencascade::handle<vi::ACISGeom_ExactSplSur> anExactSur = new vi::ACISGeom_ExactSplSur();
    // The exact surface does not go through the lambda below, so it keeps its full block and
    // ranges at every target, those before 500 included.
    aModel->Bind (aNumber++, SplineOf (anExactSur, theIsRational));
    // The offset, sum and rotated surfaces carry their own ranges before
    // 500 and the spl_sur fields, their ranges copied, from 500.
    auto anOwn = [theTarget, theIsRational] (const opencascade::handle<vi::ACISGeom_SplSur>& theSurface, double& theUStart,
                                             double& theUEnd, double& theVStart, double& theVEnd) {
        // The order counts. SplineOf fills the common fields first, and the reset for early
        // targets then overwrites them; the other way round the reset would be lost. The record
        // returned at the end sees both steps, since it shares the surface.
        const opencascade::handle<vi::ACISGeom_Spline> aSpline = SplineOf (theSurface, theIsRational);
        theUStart                                              = 0.0;
        theUEnd                                                = 1.0;
        theVStart                                              = 0.0;
        theVEnd                                                = 2.0;
        if (theTarget < 500) {
            // A newly constructed surface supplies the defaults, so the expected values follow the
            // class's constructor instead of being copied here as literals. At target 400 the
            // common fields are reset and only the own ranges keep 0 to 1 and 0 to 2; at 500 both
            // sets hold them.
            const opencascade::handle<vi::ACISGeom_SplSur> aDefaults = new vi::ACISGeom_ExactSplSur();
            theSurface->approxLevel   = aDefaults->approxLevel;
            theSurface->approxSurface = aDefaults->approxSurface;
            theSurface->fitTolerance  = aDefaults->fitTolerance;
            theSurface->uRangeStart   = aDefaults->uRangeStart;
            theSurface->uRangeEnd     = aDefaults->uRangeEnd;
            theSurface->vRangeStart   = aDefaults->vRangeStart;
            theSurface->vRangeEnd     = aDefaults->vRangeEnd;
            theSurface->uClosure      = aDefaults->uClosure;
            theSurface->vClosure      = aDefaults->vClosure;
            theSurface->uSingularity  = aDefaults->uSingularity;
            theSurface->vSingularity  = aDefaults->vSingularity;
        }
        return aSpline;
    };
    opencascade::handle<vi::ACISGeom_OffSplSur> anOffset = new vi::ACISGeom_OffSplSur();
    anOffset->progenitor                                = aPlane;
    anOffset->offsetDistance                            = 2.5;
    // The four own range fields are passed by reference and set inside the call, on the same
    // object that the bound record refers to.
    aModel->Bind (aNumber++, anOwn (anOffset, anOffset->ownUStart, anOffset->ownUEnd, anOffset->ownVStart, anOffset->ownVEnd));
    opencascade::handle<vi::ACISGeom_SumSplSur> aSum = new vi::ACISGeom_SumSplSur();
    aSum->curve1                                    = Straight (1);
    aSum->curve2                                    = Straight (2);
    aSum->sumPoint                                  = gp_XYZ (0.5, 0.25, 0);
    aModel->Bind (aNumber++, anOwn (aSum, aSum->ownUStart, aSum->ownUEnd, aSum->ownVStart, aSum->ownVEnd));
    opencascade::handle<vi::ACISGeom_RotSplSur> aRotated = new vi::ACISGeom_RotSplSur();
    aRotated->profile                                   = Straight (3);
    aRotated->axisPoint                                 = gp_XYZ (0, 0, 0);
    aRotated->axisDirection                             = gp_XYZ (0, 0, 1);
    aModel->Bind (aNumber++, anOwn (aRotated, aRotated->ownUStart, aRotated->ownUEnd, aRotated->ownVStart, aRotated->ownVEnd));

    opencascade::handle<vi::ACISAttr_Col> aCol = new vi::ACISAttr_Col();
    aCol->colourIndex                          = 5;
    opencascade::handle<vi::ACISAttr_RGBColor> anRGB = new vi::ACISAttr_RGBColor();
    // None of the three components is exact in binary, so equality after reading tests the printed
    // digits of each.
    anRGB->red                                       = 0.1;
    anRGB->green                                     = 0.2;
    anRGB->blue                                      = 1.0 / 3.0;
    opencascade::handle<vi::ACISAttr_GenName> aName = new vi::ACISAttr_GenName();
    aName->name                                     = "label";
    opencascade::handle<vi::ACISAttr_GenString> aString = new vi::ACISAttr_GenString();
    aString->name                                       = "ATTRIB_XACIS_NAME";
    // The value holds two letters of two UTF-8 bytes each, seven bytes in all, to take non-ASCII
    // text through writing and reading. The literal is split before the last letter because "e" is
    // a hex digit and would otherwise be taken into the escape before it.
    aString->value                                      = "Gr\xC3\xBC\xC3\x9F" "e";
    const std::vector<opencascade::handle<vi::ACISBase_Attrib> > aChain = { aCol, anRGB, aName, aString };
    for (size_t i = 0; i < aChain.size(); ++i) {
        // The arguments are the next attribute, the previous one and the owner. The first gets a
        // null previous and the last a null next; the second, for example, gets aName and aCol.
        // The intcurve owns all four.
        aChain[i]->Init (i + 1 < aChain.size() ? aChain[i + 1] : opencascade::handle<vi::ACISBase_Attrib>(),
                         i > 0 ? aChain[i - 1] : opencascade::handle<vi::ACISBase_Attrib>(), aCurve);
        aModel->Bind (aNumber++, aChain[i]);
    }
    // Closes the link from the other side: the curve refers to the head of the chain only, and the
    // rest is reached through the next links.
    aCurve->attribute.SetEntity (aCol);
    return aModel;
}

} // namespace ACISSchema_SymmetryTestTools

using namespace ACISSchema_SymmetryTestTools;

TEST (ACISSchema_Symmetry, EveryWritableTypeAtEveryTarget)
{
    for (const bool isRational : { false, true }) {
        // The targets fall on both sides of each version limit used in Writable: 200 and 300
        // around 201, 400 and 500, 1000 and 1100, 1100 and 1200, 1500 and 1600. A new limit there
        // needs a target on either side here. With both kinds of spline this makes 28 rounds.
        for (const int aTarget : { 105, 200, 300, 400, 500, 700, 1000, 1100, 1200, 1500, 1600, 2000, 2500, 2800 }) {
            SCOPED_TRACE (std::to_string (aTarget) + (isRational ? " rational" : ""));
            // The model is built anew in each round, because the values to expect depend on the
            // target.
            const ACISTest::ModelPtr aWritten = Writable (isRational, aTarget);
            const std::string        aText    = ACISTest::FormatAt (aWritten, aTarget);
            // The capture starts after the text has been formatted, so the empty log demanded
            // below speaks of reading only.
            VeltoTest::LogCapture    aLog;
            bool                     isOk  = false;
            const ACISTest::ModelPtr aRead = ACISTest::Parse (aText, &isOk);
            EXPECT_TRUE (isOk);
            EXPECT_EQ (aLog.All(), "");
            const std::vector<std::string> aWrittenDump = ACISTest::Dump (*aWritten);
            const std::vector<std::string> aReadDump    = ACISTest::Dump (*aRead);
            // A wrong record count does not stop the round; the loop below goes up to the smaller
            // count, so the records present on both sides are still compared.
            EXPECT_EQ (aReadDump.size(), aWrittenDump.size()) << aText;
            for (size_t i = 0; i < std::min (aReadDump.size(), aWrittenDump.size()); ++i) {
                // The first field that differs, with what precedes it.
                const std::string& aGot  = aReadDump[i];
                const std::string& aWant = aWrittenDump[i];
                size_t             aPos  = 0;
                // Stops at the first difference or at the end of the shorter dump. For equal dumps
                // it ends at their common length, and the comparison below then sees two equal
                // tails.
                while (aPos < aGot.size() && aPos < aWant.size() && aGot[aPos] == aWant[aPos]) {
                    ++aPos;
                }
                // The window is 160 characters wide and starts up to 120 before the difference:
                // one at 300 shows 180 to 339. The start never passes the end of either dump, so
                // substr cannot throw, and a dump that merely breaks off early still differs
                // within the window.
                const size_t aFrom = aPos > 120 ? aPos - 120 : 0;
                EXPECT_EQ (aGot.substr (aFrom, 160), aWant.substr (aFrom, 160)) << "record " << i;
            }
            // Written again, the records are the same text (the header's date
            // and identifier are the time's).
            const std::string aRecords = aText.substr (aText.find ("intcurve-curve"));
            const std::string anAgain  = ACISTest::FormatAt (aRead, aTarget);
            // If the name is not found, find gives npos, which min turns into the text's length.
            // The substring is then empty and the comparison fails with a message instead of an
            // exception.
            EXPECT_EQ (anAgain.substr (std::min (anAgain.size(), anAgain.find ("intcurve-curve"))), aRecords);
        }
    }
}

TEST (ACISSchema_Symmetry, SplSurLevelsWithoutBlocks)
{
    // Level "full" holding "nullbs": no knots to take the ranges from; the
    // defaults stay, with one warning.
    {
        VeltoTest::LogCapture    aLog;
        const ACISTest::ModelPtr aModel = ACISTest::Parse (ACISTest::SatText (
            700, -1,
            { ACISTest::SplineRecord (700, "exactsur", "full nullbs 1e-06 0 0 0 0 0 0 F 0 F 1 F 2 F 3 0") }));
        const auto aSpline = opencascade::handle<vi::ACISGeom_Spline>::DownCast (aModel->Find (0));
        // The null checks are ASSERTs because the next lines dereference the handles. A failure
        // leaves the whole test, so the part on level "summary" would not run either.
        ASSERT_FALSE (aSpline.IsNull());
        const auto aDef = opencascade::handle<vi::ACISGeom_SplineDef>::DownCast (aSpline->definition);
        ASSERT_FALSE (aDef.IsNull());
        const opencascade::handle<vi::ACISGeom_SplSur>& aSurface = aDef->splSur;
        ASSERT_FALSE (aSurface.IsNull());
        // The numbers 0 to 3 near the end of the record must not reach these ranges, which stay at
        // the infinite defaults.
        EXPECT_EQ (aSurface->uRangeStart, -2e100);
        EXPECT_EQ (aSurface->vRangeEnd, 2e100);
        EXPECT_EQ (aSurface->uClosure, vi::ACISGeom::Closure_Unset);
        EXPECT_EQ (aSurface->uSingularity, vi::ACISGeom::Singularity_None);
        EXPECT_EQ (aLog.Count ("no B-spline knots"), 1u) << aLog.All();
    }

    // A surface of level "summary" is written at level "none": its ranges,
    // closures and singularities, read back as written.
    const ACISTest::ModelPtr aModel = Writable (false, 700);
    // Number 2 is the exact surface, by the binding order in Writable.
    const auto aSpline = opencascade::handle<vi::ACISGeom_Spline>::DownCast (aModel->Find (2));
    const opencascade::handle<vi::ACISGeom_SplSur> aSurface =
        opencascade::handle<vi::ACISGeom_SplineDef>::DownCast (aSpline->definition)->splSur;
    // The changes go straight into the model, as the handle refers to the surface that the record
    // holds. With the block removed, the ranges 0 to 1 and 0 to 2 set by SplineOf remain only in
    // the surface's own fields.
    aSurface->approxLevel   = vi::ACISGeom::ApproxLevel_Summary;
    aSurface->approxSurface.Nullify();
    aSurface->fitTolerance  = 0.0;
    // Periodic and High differ from the Open and None that SplineOf sets, so finding them after
    // reading shows that the changed fields were written.
    aSurface->uClosure      = vi::ACISGeom::Closure_Periodic;
    aSurface->vSingularity  = vi::ACISGeom::Singularity_High;
    // One model, built for 700, is written at all four targets. Its fields therefore need not
    // match each target's reader, and single fields are checked instead of whole dumps.
    for (const int aTarget : { 500, 700, 1600, 2800 }) {
        const std::string        aText = ACISTest::FormatAt (aModel, aTarget);
        VeltoTest::LogCapture    aLog;
        const ACISTest::ModelPtr aRead = ACISTest::Parse (aText);
        EXPECT_EQ (aLog.All(), "") << aTarget;
        const auto aBack = opencascade::handle<vi::ACISGeom_SplineDef>::DownCast (
                               opencascade::handle<vi::ACISGeom_Spline>::DownCast (aRead->Find (2))->definition)
                               ->splSur;
        // The level is the one field expected to change: summary in the model, none once read
        // back.
        EXPECT_EQ (aBack->approxLevel, vi::ACISGeom::ApproxLevel_None) << aTarget;
        EXPECT_EQ (aBack->uRangeEnd, 1.0) << aTarget;
        EXPECT_EQ (aBack->vRangeEnd, 2.0) << aTarget;
        EXPECT_EQ (aBack->uClosure, vi::ACISGeom::Closure_Periodic) << aTarget;
        EXPECT_EQ (aBack->vSingularity, vi::ACISGeom::Singularity_High) << aTarget;
        // The offset surface follows directly after the changed record. That it is there shows
        // that reading went on past a surface without a block.
        EXPECT_FALSE (aRead->Find (3).IsNull()) << aTarget;
    }
}
