/*
 * Feeds 150 random blends through projection, solve, derivatives and section, and looks only at
 * return codes and finiteness, not at geometry. In the blend part each stage runs only when the
 * one before it succeeded, since a failed solve or refused derivatives leave nothing further to
 * check. The supports mix curves with surfaces, the listed ones added with and without the extra
 * flag, and points on the z axis add degenerate cases.
 */
#include "AlgoBlend_TestTools.hxx"

#include <AlgoBlend_BlendFunc.hxx>
#include <AlgoBlend_CircularSection.hxx>
#include <AlgoGeom_SupSupFuncApplier.hxx>

#include <random>

namespace vi = velto::internal;
namespace abt = AlgoBlend_TestTools;

namespace {

bool AlgoBlend_StressTest_IsFinite (const gp_XYZ& theV)
{
    return std::isfinite (theV.X()) && std::isfinite (theV.Y()) && std::isfinite (theV.Z());
}

//! Every value a solved record carries is a number.
void AlgoBlend_StressTest_ExpectFinite (const vi::AlgoBlend_PointData& theRecord, const std::string& theWhat)
{
    bool anOk = AlgoBlend_StressTest_IsFinite (theRecord.Position.XYZ());
    for (int j = 0; j < 2; ++j) {
        const vi::AlgoBlend_PointData::SupportData& aB = theRecord.Supports[j];
        if (!aB.IsValid) {
            continue;
        }
        anOk = anOk && std::isfinite (aB.Parameters.X()) && std::isfinite (aB.Parameters.Y())
            && AlgoBlend_StressTest_IsFinite (aB.Position.XYZ()) && AlgoBlend_StressTest_IsFinite (aB.Normal.XYZ());
        for (int k = 0; k < 3; ++k) {
            // All three entries are read whatever order was computed, so unused ones must still
            // hold finite values.
            anOk = anOk && AlgoBlend_StressTest_IsFinite (aB.UnitNormal[k].XYZ())
                && std::isfinite (aB.CrvDerivatives[k].X()) && std::isfinite (aB.CrvDerivatives[k].Y());
        }
    }
    EXPECT_TRUE (anOk) << theWhat;
}

} // namespace

// Random supports, radii and spine points, parallel normals and points on
// a cylinder's axis among them: every call answers with a code or false,
// and no solved record holds anything but numbers.
TEST (AlgoBlend_StressTest, RandomBlendsAnswerWithoutNaN)
{
    std::vector<std::shared_ptr<vi::AlgoBlend_SupportV2>> aSupports;
    for (const abt::NamedSurface& aSurface : abt::Surfaces()) {
        aSupports.push_back (abt::SurfaceSupport (aSurface.mySurface));
        aSupports.push_back (abt::SurfaceSupport (aSurface.mySurface, true));
    }
    aSupports.push_back (abt::SurfaceSupport (new Geom_Plane (gp_Pnt (0, 0, 0.5), gp_Dir (0.1, 0.2, 1.))));
    aSupports.push_back (abt::CurveSupport (abt::Helixish()));
    aSupports.push_back (abt::CurveSupport (new Geom_Line (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1))));
    aSupports.push_back (abt::CurveSupport (new Geom_Circle (gp_Ax2 (gp_Pnt (0, 0, 1), gp_Dir (0, 1, 0)), 1.5)));

    // The fixed seed repeats the same cases in every run of one build. Another standard library or
    // compiler may draw others, because the language fixes neither the distributions' algorithms
    // nor the order in which function arguments are evaluated.
    std::mt19937 aRandom (20261217u);
    std::uniform_real_distribution<double> aCoord (-3., 3.), aParam (-1., 2.), aRadius (-2., 2.);
    // Both bounds are inclusive, and the list of supports must be complete by now, as later
    // additions would not be drawn.
    std::uniform_int_distribution<size_t>  aPick (0, aSupports.size() - 1);
    const vi::AlgoBlend_CircularSection aSection;
    for (int anIter = 0; anIter < 150; ++anIter) {
        const std::string aWhat = "iteration " + std::to_string (anIter);
        const gp_Pnt aP (aCoord (aRandom), aCoord (aRandom), aCoord (aRandom));
        const gp_Pnt aOnAxis (0., 0., aCoord (aRandom));
        const auto& aSupport = aSupports[aPick (aRandom)];

        // Projections from random and degenerate places.
        for (const gp_Pnt& aPoint : {aP, aOnAxis}) {
            gp_Pnt2d aUV (aParam (aRandom), aParam (aRandom));
            gp_Pnt   aS;
            // Outputs are judged only on success; a return of false is an accepted answer.
            if (aSupport->Project (aPoint, aRadius (aRandom), aUV, aS, 1e-3)) {
                EXPECT_TRUE (std::isfinite (aUV.X()) && std::isfinite (aUV.Y())) << aWhat;
                EXPECT_TRUE (AlgoBlend_StressTest_IsFinite (aS.XYZ())) << aWhat;
            }
            gp_Pnt2d aStart (aParam (aRandom), aParam (aRandom));
            const int aCode = aSupport->ProjectWithApproximation (aPoint, aRadius (aRandom), aStart, aS, 1e-3);
            EXPECT_TRUE (aCode >= 0 && aCode <= 2) << aWhat;
        }

        // A blend point on two random supports along a random line.
        const vi::AlgoBlend_SupportV2Pair aPair {aSupport, aSupports[aPick (aRandom)]};
        const gp_Dir aDir (aCoord (aRandom) + 0.01, aCoord (aRandom), aCoord (aRandom));
        // Iterations 0, 5, 10 and so on, 30 of the 150, run the line through a point on the z
        // axis.
        vi::AlgoBlend_BlendFunc aFunc (abt::Ptr<Geom_Curve> (new Geom_Line (anIter % 5 == 0 ? aOnAxis : aP, aDir)),
                                       aPair, {{aRadius (aRandom), aRadius (aRandom)}});
        vi::AlgoBlend_PointData aRecord;
        aRecord.Init (aParam (aRandom));
        for (int j = 0; j < 2; ++j) {
            aRecord.Supports[j].IsValid    = 1;
            aRecord.Supports[j].Parameters = gp_Pnt2d (aParam (aRandom), aParam (aRandom));
        }
        const int aCode = vi::AlgoGeom_SupSupFuncApplier::FindSolution (aFunc, aRecord, aRecord);
        ASSERT_TRUE (aCode >= 0 && aCode <= 2) << aWhat;
        // Code 2 is a failure whose record is just the last evaluation; codes 0 and 1, solved and
        // stopped on a border, go on to the checks.
        if (aCode == 2) {
            continue;
        }
        AlgoBlend_StressTest_ExpectFinite (aRecord, aWhat);
        if (!vi::AlgoGeom_SupSupFuncApplier::ComputeDNOnSupports (aFunc, 2)) {
            continue;
        }
        // The derivatives sit in the function's record; aRecord keeps the state after the solve.
        AlgoBlend_StressTest_ExpectFinite (aFunc.PointData(), aWhat + " derivatives");
        const vi::AlgoBlend_Section::RadiusType aRadii[3] = {{{aRadius (aRandom), aRadius (aRandom)}}, {{0., 0.}}, {{0., 0.}}};
        TColgp_Array1OfPnt   aPoles (1, 7);
        TColStd_Array1OfReal aWeights (1, 7);
        // The section has to succeed for each record that gets this far, with radii drawn anew and
        // unrelated to those of the solve.
        EXPECT_TRUE (aSection.D0 (aFunc.PointData(), aRadii[0], aPoles, aWeights)) << aWhat;
    }
}
