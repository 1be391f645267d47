// The B-spline blocks that procedural records carry inline: curves and
// surfaces by kind, summaries and discontinuities by version, the knot
// indices of a curve's range, and counts the input cannot hold.

#include <ACISTestFixtures.hxx>

#include <ACISGeom_BSplineTools.hxx>
#include <ACISGeom_ExactIntCur.hxx>
#include <ACISGeom_ExactSplSur.hxx>
#include <ACISGeom_Point.hxx>

#include <Standard_NotImplemented.hxx>

namespace ACISSchema_BSplineTestTools {

namespace vi = velto::internal;

//! A block of type T read from theText by a parser at theVersion; the
//! block must read up to the "#" that closes the text.
template <typename T>
opencascade::handle<T> ReadBlock (int theVersion, const std::string& theText, int theOriginal = -1)
{
    std::unique_ptr<vi::ACISBase_Parser> aParser = ACISTest::ParserAt (theVersion, theOriginal);
    opencascade::handle<T>               aBlock  = new T();
    std::istringstream                   aStream (theText + " #");
    aBlock->Read (aStream, aParser.get());
    EXPECT_EQ (ACISTest::Rest (aStream), "#") << theText;
    return aBlock;
}

template <typename T>
std::string WriteBlock (int theVersion, const opencascade::handle<T>& theBlock)
{
    std::unique_ptr<vi::ACISBase_Formatter> aFormatter = ACISTest::FormatterAt (theVersion);
    std::ostringstream                      aStream;
    theBlock->Write (aStream, aFormatter.get());
    return aStream.str();
}

std::vector<double> Values (const opencascade::handle<TColStd_HArray1OfReal>& theArray)
{
    std::vector<double> aValues;
    if (!theArray.IsNull()) {
        aValues.assign (theArray->begin(), theArray->end());
    }
    return aValues;
}

std::vector<int> Values (const opencascade::handle<TColStd_HArray1OfInteger>& theArray)
{
    std::vector<int> aValues;
    if (!theArray.IsNull()) {
        aValues.assign (theArray->begin(), theArray->end());
    }
    return aValues;
}

TEST (ACISSchema_BSpline, CurveBlocksByKind)
{
    // "nubs", degree 3, "open", 2 knots: 0 (multiplicity 3) and 1 (3); 3 + 3
    // - 3 + 1 = 4 control points of three reals each, no weights.
    auto aNubs = ReadBlock<vi::ACISGeom_Bs3CurveDef> (700, ACISTest::NubsCurve());
    EXPECT_EQ (aNubs->kind, vi::ACISGeom::Spline_Nubs);
    EXPECT_EQ (aNubs->degree, 3);
    EXPECT_EQ (aNubs->closure, vi::ACISGeom::Closure_Open);
    EXPECT_EQ (Values (aNubs->knots), (std::vector<double> { 0, 1 }));
    EXPECT_EQ (Values (aNubs->multiplicities), (std::vector<int> { 3, 3 }));
    ASSERT_EQ (aNubs->controlPoints->Length(), 4);
    EXPECT_EQ (aNubs->controlPoints->Value (3).X(), 2.0);
    EXPECT_EQ (aNubs->controlPoints->Value (4).Z(), 1.0);
    EXPECT_TRUE (aNubs->weights.IsNull());
    // Written: a head line, the line of knot pairs and one line per point.
    EXPECT_EQ (ACISTest::Lines (WriteBlock (700, aNubs)),
               (std::vector<std::string> { "nubs 3 open 2 ", "        0 3 1 3 ", "        0 0 0 ", "        1 0 0 ",
                                           "        2 1 0 ", "        3 1 1 ", "        " }));

    // "nurbs": a weight after each point, written back after it.
    auto aNurbs = ReadBlock<vi::ACISGeom_Bs3CurveDef> (700, "nurbs 3 open 2 0 3 1 3 0 0 0 1 1 0 0 0.5 2 1 0 0.5 3 1 1 1");
    EXPECT_EQ (aNurbs->kind, vi::ACISGeom::Spline_Nurbs);
    EXPECT_EQ (Values (aNurbs->weights), (std::vector<double> { 1, 0.5, 0.5, 1 }));
    EXPECT_EQ (ACISTest::Lines (WriteBlock (700, aNurbs))[3], "        1 0 0 0.5 ");

    // A 2D curve: two reals a point.
    auto aFlat = ReadBlock<vi::ACISGeom_Bs2CurveDef> (700, "nubs 1 periodic 2 0 1 4 1 0 0 1 1");
    EXPECT_EQ (aFlat->closure, vi::ACISGeom::Closure_Periodic);
    ASSERT_EQ (aFlat->controlPoints->Length(), 2);
    EXPECT_EQ (aFlat->controlPoints->Value (2).Y(), 1.0);

    // "nullbs", and an unknown kind, read and write only the keyword.
    for (const char* aKind : { "nullbs", "mystery" }) {
        auto aNull = ReadBlock<vi::ACISGeom_Bs3CurveDef> (700, aKind);
        EXPECT_EQ (aNull->kind, vi::ACISGeom::Spline_Nullbs);
        EXPECT_TRUE (aNull->knots.IsNull() && aNull->controlPoints.IsNull());
        EXPECT_EQ (WriteBlock (700, aNull), "nullbs ");
    }

    // Up to version 102 a curve block is not there at all.
    std::unique_ptr<vi::ACISBase_Parser> aParser = ACISTest::ParserAt (102);
    opencascade::handle<vi::ACISGeom_Bs3CurveDef> anOld = new vi::ACISGeom_Bs3CurveDef();
    std::istringstream aStream ("nubs 3");
    anOld->Read (aStream, aParser.get());
    EXPECT_EQ (ACISTest::Rest (aStream), "nubs 3");
    EXPECT_EQ (WriteBlock (102, aNubs), "");
}

TEST (ACISSchema_BSpline, SurfaceBlocks)
{
    // u degree 1 with knots 0, 1 (multiplicities 1, 1): 2 rows; v degree 1
    // with knots 2, 3, 5: 3 columns. The points follow v outer, u inner;
    // each point's x and y are its row and column.
    const std::string aGrid = "1 1 0 2 1 0 1 2 0 2 2 0 1 3 0 2 3 0";
    auto aNubs = ReadBlock<vi::ACISGeom_Bs3SurfaceDef> (
        700, "nubs 1 1 open closed none high 2 3 0 1 1 1 2 1 3 1 5 1 " + aGrid);
    EXPECT_EQ (aNubs->vClosure, vi::ACISGeom::Closure_Closed);
    EXPECT_EQ (aNubs->vSingularity, vi::ACISGeom::Singularity_High);
    // The rational type stands in the file for "nurbs" only.
    EXPECT_EQ (aNubs->rationalType, vi::ACISGeom::SplineRationalType_Both);
    ASSERT_EQ (aNubs->controlPoints->NbRows(), 2);
    ASSERT_EQ (aNubs->controlPoints->NbColumns(), 3);
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ (aNubs->controlPoints->Value (i, j).X(), i);
            EXPECT_EQ (aNubs->controlPoints->Value (i, j).Y(), j);
        }
    }
    const std::vector<std::string> aLines = ACISTest::Lines (WriteBlock (700, aNubs));
    EXPECT_EQ (aLines[0], "nubs 1 1 open closed none high 2 3 ");
    EXPECT_EQ (aLines[2], "        2 1 3 1 5 1 ");
    EXPECT_EQ (aLines[3], "        1 1 0 ");
    EXPECT_EQ (aLines[4], "        2 1 0 ");

    auto aNurbs = ReadBlock<vi::ACISGeom_Bs3SurfaceDef> (
        700, "nurbs 1 1 u open open none none 2 2 0 1 1 1 0 1 1 1 0 0 0 1 1 0 0 2 0 1 0 3 1 1 0 4");
    EXPECT_EQ (aNurbs->rationalType, vi::ACISGeom::SplineRationalType_U);
    EXPECT_EQ (aNurbs->weights->Value (2, 2), 4.0);
    EXPECT_EQ (ACISTest::Lines (WriteBlock (700, aNurbs))[0], "nurbs 1 1 u open open none none 2 2 ");

    // Files up to 102 hold surfaces of another layout.
    std::unique_ptr<vi::ACISBase_Parser> aParser = ACISTest::ParserAt (102);
    std::istringstream                   aStream ("nubs");
    EXPECT_THROW (aNubs->Read (aStream, aParser.get()), Standard_NotImplemented);
    EXPECT_THROW (WriteBlock (102, aNubs), Standard_NotImplemented);
}

TEST (ACISSchema_BSpline, SummariesAndDiscontinuitiesByVersion)
{
    // A summary curve: from 1600 an integer first.
    struct Case
    {
        int         Version;
        const char* Text;
        int         Integer;
    };
    for (const Case& aCase : { Case { 1500, "3 0 0.5 1", -1 }, Case { 1600, "7 3 0 0.5 1", 7 } }) {
        auto aSummary = ReadBlock<vi::ACISGeom_SummaryBs3CurveDef> (aCase.Version, aCase.Text);
        EXPECT_EQ (aSummary->integer1600, aCase.Integer);
        EXPECT_EQ (Values (aSummary->knots), (std::vector<double> { 0, 0.5, 1 }));
        EXPECT_EQ (ACISTest::Tokens (WriteBlock (aCase.Version, aSummary)), ACISTest::Tokens (aCase.Text));
    }
    EXPECT_TRUE (ReadBlock<vi::ACISGeom_SummaryBs3CurveDef> (1500, "0")->knots.IsNull());
    EXPECT_EQ (WriteBlock (1500, opencascade::handle<vi::ACISGeom_SummaryBs3CurveDef> (new vi::ACISGeom_SummaryBs3CurveDef())),
               "0 ");

    // A summary surface: u then v, no version condition.
    auto aSurface = ReadBlock<vi::ACISGeom_SummaryBs3SurfaceDef> (700, "2 0 1 3 2 3 5");
    EXPECT_EQ (Values (aSurface->uKnots), (std::vector<double> { 0, 1 }));
    EXPECT_EQ (Values (aSurface->vKnots), (std::vector<double> { 2, 3, 5 }));
    EXPECT_TRUE (ReadBlock<vi::ACISGeom_SummaryBs3SurfaceDef> (700, "0 -1")->vKnots.IsNull());

    // Discontinuities: absent before 300; three lists from 300, a count
    // below 1 leaving its list null.
    std::unique_ptr<vi::ACISBase_Parser> aParser = ACISTest::ParserAt (299);
    opencascade::handle<vi::ACISGeom_DiscontinuityInfo> anOld = new vi::ACISGeom_DiscontinuityInfo();
    std::istringstream aStream ("2 0.5 0.7");
    anOld->Read (aStream, aParser.get());
    EXPECT_EQ (ACISTest::Rest (aStream), "2 0.5 0.7");
    EXPECT_EQ (WriteBlock (299, anOld), "");
    auto aLists = ReadBlock<vi::ACISGeom_DiscontinuityInfo> (300, "2 0.5 0.7 0 1 3");
    EXPECT_EQ (Values (aLists->firstList), (std::vector<double> { 0.5, 0.7 }));
    EXPECT_TRUE (aLists->secondList.IsNull());
    EXPECT_EQ (Values (aLists->thirdList), (std::vector<double> { 3 }));
    EXPECT_EQ (ACISTest::Lines (WriteBlock (300, aLists)),
               (std::vector<std::string> { "2 0.5 0.69999999999999996 ", "        0 ", "        1 3 ", "        " }));
}

TEST (ACISSchema_BSpline, KnotsOfTheRange)
{
    struct Case
    {
        int              Degree;
        std::vector<int> Multiplicities;
        int              First, Last;
    };
    for (const Case& aCase : { Case { 3, { 3, 1, 3 }, 1, 3 }, Case { 3, { 1, 1, 1, 1, 1, 1, 1 }, 3, 5 },
                               Case { 1, { 2, 2 }, 1, 2 }, Case { 2, { 3, 3 }, 1, 2 },
                               // Never more than the degree: the ends of the array.
                               Case { 5, { 1, 1 }, 1, 2 } }) {
        NCollection_Array1<int> aMults (1, static_cast<int> (aCase.Multiplicities.size()));
        for (int i = 1; i <= aMults.Upper(); ++i) {
            aMults (i) = aCase.Multiplicities[i - 1];
        }
        EXPECT_EQ (velto::acis::FirstUKnotIndex (aCase.Degree, aMults), aCase.First) << aCase.Degree;
        EXPECT_EQ (velto::acis::LastUKnotIndex (aCase.Degree, aMults), aCase.Last) << aCase.Degree;
    }
}

TEST (ACISSchema_BSpline, CountsTheInputCannotHold)
{
    // Each count is refused before anything is made for it: the block stops
    // there, the record ends at the parser's skip, one warning.
    struct Case
    {
        const char* Text;
        const char* Warning;
    };
    const Case THE_CURVES[] = {
        { "nubs 3 open -2 0 3 1 3", "-2 B-spline knots" },
        { "nubs 3 open 2000000000 0 3 1 3", "2000000000 B-spline knots, more than the input holds" },
        // Multiplicities that make the control points negative.
        { "nubs 9 open 2 0 1 1 1", "-6 B-spline control points" },
        // Many control points from a few bytes.
        { "nubs 1 open 2 0 1000000 1 1000000", "2000000 B-spline control points" },
    };
    for (const Case& aCase : THE_CURVES) {
        VeltoTest::LogCapture                         aLog;
        std::unique_ptr<vi::ACISBase_Parser>          aParser = ACISTest::ParserAt (700);
        opencascade::handle<vi::ACISGeom_Bs3CurveDef> aCurve  = new vi::ACISGeom_Bs3CurveDef();
        std::istringstream                            aStream (std::string (aCase.Text) + " #");
        EXPECT_NO_THROW (aCurve->Read (aStream, aParser.get()));
        EXPECT_TRUE (aCurve->controlPoints.IsNull()) << aCase.Text;
        EXPECT_TRUE (aParser->IsRecordEnded());
        EXPECT_EQ (aLog.Count (aCase.Warning), 1u) << aLog.All();
        EXPECT_EQ (ACISTest::Lines (aLog.All()).size(), 1u) << aLog.All();
    }
    // A grid whose rows and columns each fit but whose product does not.
    VeltoTest::LogCapture                           aLog;
    std::unique_ptr<vi::ACISBase_Parser>            aParser  = ACISTest::ParserAt (700);
    opencascade::handle<vi::ACISGeom_Bs3SurfaceDef> aSurface = new vi::ACISGeom_Bs3SurfaceDef();
    std::istringstream aStream ("nubs 1 1 open open none none 1 1 0 30 0 30 " + std::string (100, ' ') + "#");
    EXPECT_NO_THROW (aSurface->Read (aStream, aParser.get()));
    EXPECT_TRUE (aSurface->controlPoints.IsNull());
    EXPECT_EQ (aLog.Count ("900 B-spline control points"), 1u) << aLog.All();

    // In a file: the record with the refused count is kept with what was
    // read, and the next record reads whole.
    const std::string aText = ACISTest::SatText (
        700, -1,
        { ACISTest::IntCurveRecord (700, "exactcur", "full nubs 3 open -5 0 3 1 3 1e-06 null_surface null_surface nullbs "
                                                     "nullbs F 0 F 1 0 0 0 F 0 F 1"),
          "point $-1 -1 $-1 1 2 3" });
    VeltoTest::LogCapture aFileLog;
    bool                  isOk   = false;
    ACISTest::ModelPtr    aModel = ACISTest::Parse (aText, &isOk);
    EXPECT_TRUE (isOk);
    EXPECT_EQ (ACISTest::Lines (aFileLog.All()).size(), 1u) << aFileLog.All();
    auto anExact = ACISTest::IntCurOf<vi::ACISGeom_ExactIntCur> (aModel, 0);
    ASSERT_FALSE (anExact.IsNull());
    EXPECT_EQ (anExact->approxCurve->degree, 3);
    auto aPoint = ACISTest::Record<vi::ACISGeom_Point> (aModel, 1);
    ASSERT_FALSE (aPoint.IsNull());
    EXPECT_EQ (aPoint->position.Z(), 3.0);
}

TEST (ACISSchema_BSpline, BlocksInRecords)
{
    // An exact curve and an exact surface whose approximations are the
    // blocks above, read in files and by ezdxf.
    const std::string aSurface = "nubs 1 1 open open none none 2 3 0 1 1 1 2 1 3 1 5 1 1 1 0 2 1 0 1 2 0 2 2 0 1 3 0 2 3 0";
    ACISTest::RunFixtures (
        "bspline",
        { { "exactcur_nubs", 700, -1,
            { ACISTest::IntCurveRecord (700, "exactcur", "full " + ACISTest::NubsCurve() + " 1e-06 null_surface "
                                                         "null_surface nullbs nullbs F 0 F 1 0 0 0 F 0 F 1") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aCurve = ACISTest::IntCurOf<vi::ACISGeom_ExactIntCur> (theModel, 0);
                ASSERT_FALSE (aCurve.IsNull());
                EXPECT_EQ (aCurve->approxCurve->controlPoints->Length(), 4);
                EXPECT_EQ (aCurve->fitTolerance, 1e-6);
            } },
          { "exactsur_nubs", 700, -1,
            { ACISTest::SplineRecord (700, "exactsur", "full " + aSurface + " 0.001 0 0 0 0 0 0 F 0 F 1 F 2 F 5") },
            [] (const ACISTest::ModelPtr& theModel) {
                auto aSplSur = ACISTest::SplSurOf<vi::ACISGeom_ExactSplSur> (theModel, 0);
                ASSERT_FALSE (aSplSur.IsNull());
                EXPECT_EQ (aSplSur->approxSurface->controlPoints->NbColumns(), 3);
                EXPECT_EQ (aSplSur->exactVEnd, 5.0);
            } } });
}

} // namespace ACISSchema_BSplineTestTools
