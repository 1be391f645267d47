// The exact projection's drawing against HLRBRep_Algo's in the oracle views
// (along Z, oblique, isometric): visible and hidden lengths as the kernel
// sums them, and as drawn, every stretch counted once (the kernel repeats
// silhouettes over the edges they run along). Usage:
// bench_ModelProjectorViewsBench [--dump dir] file.brep|file.step ...
// (--dump: every projected curve of each view, its kind, status, range and
// points, written to dir/<file>-<view>.txt, so that two builds can be
// compared curve by curve with diff).

#include <ModelProjector_BRepProjectionGenerator.hxx>

#include <Velto/bench/VeltoBench.hxx>
#include <Velto/tests/ModelProjector/ProjectorTestTools.hxx>

#include <cstdio>
#include <string>

namespace ModelProjectorViewsBench {

// Writes one line per piece, in collection order, so that diff lines up the same index from two
// builds. If the file cannot be opened it says so and returns, and the comparison of the views
// goes on.
static void Dump (const velto::internal::ModelProjector_ProjectionGeneratorCollection& theCollection, const std::string& thePath)
{
    FILE* aFile = std::fopen (thePath.c_str(), "w");
    if (!aFile) {
        std::printf ("cannot write %s\n", thePath.c_str());
        return;
    }
    for (size_t k = 0; k < theCollection.NumOfPrjCurves(); ++k) {
        const opencascade::handle<Geom2d_Curve> aCurve = theCollection.Curve2dPrj (k);
        // Outline is tested before edge, so a piece that is both is listed as an outline. Any
        // status other than Hidden is written as visible.
        std::fprintf (aFile, "%zu %s %s", k, theCollection.IsOutline (k) ? "outline" : theCollection.IsEdge (k) ? "edge" : "section",
                      theCollection.GetVisibilityStatus (k) == velto::internal::ModelProjector_Curve::Hidden ? "hidden" : "visible");
        if (aCurve.IsNull()) {
            std::fprintf (aFile, " null\n");
            continue;
        }
        const double aF = aCurve->FirstParameter(), aL = aCurve->LastParameter();
        std::fprintf (aFile, " %s [%.15g %.15g]", aCurve->DynamicType()->Name(), aF, aL);
        for (int i = 0; i <= 4; ++i) {
            // Five points at even steps from end to end: a range of 2 to 10 is sampled at 2, 4, 6,
            // 8 and 10. The inner points show a change of shape that the two ends alone would
            // miss. The product is formed in double before the division, so i / 4 is never an
            // integer division.
            const gp_Pnt2d aP = aCurve->Value (aF + (aL - aF) * i / 4);
            std::fprintf (aFile, " (%.12g %.12g)", aP.X(), aP.Y());
        }
        std::fprintf (aFile, "\n");
    }
    std::fclose (aFile);
}

} // namespace ModelProjectorViewsBench

int main (int argc, char** argv)
{
    using namespace ProjectorTest;
    VeltoBench::SilenceKernel();
    std::string aDumpDir;
    int         aFirstFile = 1;
    // Needs the flag, a directory and at least one file.
    if (argc > 3 && std::string (argv[1]) == "--dump") {
        aDumpDir   = argv[2];
        aFirstFile = 3;
    }
    for (int i = aFirstFile; i < argc; ++i) {
        const TopoDS_Shape aShape = VeltoBench::ReadShape (argv[i]);
        if (aShape.IsNull()) {
            std::printf ("%s: cannot read\n", argv[i]);
            continue;
        }
        // Scales with the model, so that parts of different size are judged alike: a size of 500
        // gives 0.1. The same value serves to turn curves into polylines and to decide which
        // stretches lie on one line, and five times it to decide what is off the other drawing.
        const double aTolerance = 2e-4 * ModelSize (aShape);
        std::printf ("%s (same-line tolerance %.4g)\n", argv[i], aTolerance);
        for (const gp_Dir& aView : {gp_Dir (0, 0, 1), gp_Dir (1, 0.2, 0.1), gp_Dir (1, 1, 1)}) {
            velto::internal::ModelProjector_BRepProjectionGenerator aGenerator;
            const double                                            aStart = VeltoBench::Now();
            aGenerator.LoadModel (aShape);
            aGenerator.Perform (PlaneOf (aView));
            const auto   aVisible = Curves (aGenerator.GenerateProjectedModel());
            // The clock stops before the dump, the oracle and the length measurements, so the time
            // is that of the load, one view and the gathering of its curves.
            const double aSeconds = VeltoBench::Now() - aStart;
            std::vector<opencascade::handle<Geom2d_Curve>> aHidden;
            const auto& aCollection = aGenerator.GetPrjGenCollection();
            if (!aDumpDir.empty()) {
                const std::string aName = argv[i];
                char              aSuffix[64];
                // The components are those of the unit vector, so the isometric view ends in
                // -0.577_0.577_0.577.txt. None is longer than six characters, which keeps the
                // suffix well within the buffer.
                std::snprintf (aSuffix, sizeof (aSuffix), "-%.3f_%.3f_%.3f.txt", aView.X(), aView.Y(), aView.Z());
                ModelProjectorViewsBench::Dump (aCollection, aDumpDir + "/" + aName.substr (aName.find_last_of ('/') + 1) + aSuffix);
            }
            for (size_t k = 0; k < aCollection.NumOfPrjCurves(); ++k) {
                if (aCollection.GetVisibilityStatus (k) == velto::internal::ModelProjector_Curve::Hidden) {
                    aHidden.push_back (aCollection.Curve2dPrj (k));
                }
            }
            const OracleDrawing anOracle  = ExactOracle (aShape, PlaneOf (aView));
            const double        aOursV    = TotalLength (aVisible);
            const double        aOursH    = TotalLength (aHidden);
            const double        aOnceV    = DrawnOnceLength (Polylines (aVisible, aTolerance), aTolerance);
            const double        aOnceH    = DrawnOnceLength (Polylines (aHidden, aTolerance), aTolerance);
            const double        aKernelOnceV = DrawnOnceLength (anOracle.myVisibleLines, aTolerance);
            const double        aKernelOnceH = DrawnOnceLength (anOracle.myHiddenLines, aTolerance);
            // The smooth lines are joined to the visible ones before measuring, because the
            // drawn-once length is not additive: a smooth line that runs along a visible one must
            // add nothing.
            std::vector<std::vector<gp_Pnt2d>> aWithSmooth = anOracle.myVisibleLines;
            aWithSmooth.insert (aWithSmooth.end(), anOracle.myVisibleSmoothLines.begin(), anOracle.myVisibleSmoothLines.end());
            const double aKernelOnceVS = DrawnOnceLength (aWithSmooth, aTolerance);
            // Relative to the second argument, positive when ours is longer: 102 against 100 gives
            // +2.00.
            auto                aPercent     = [] (double theOurs, double theTheirs) { return 100.0 * (theOurs - theTheirs) / theTheirs; };
            std::printf ("  view (%.1f %.1f %.1f), %.2f s\n", aView.X(), aView.Y(), aView.Z(), aSeconds);
            std::printf ("    visible: sum %.2f vs %.2f (%+.2f %%), drawn once %.2f vs %.2f (%+.2f %%); kernel's smooth-beyond-tangency lines %.2f: "
                         "with them sum %+.2f %%, drawn once %+.2f %%\n",
                         aOursV, anOracle.myVisibleLength, aPercent (aOursV, anOracle.myVisibleLength), aOnceV, aKernelOnceV,
                         aPercent (aOnceV, aKernelOnceV), anOracle.myVisibleSmoothLength,
                         aPercent (aOursV, anOracle.myVisibleLength + anOracle.myVisibleSmoothLength), aPercent (aOnceV, aKernelOnceVS));
            const auto   aOursLines = Polylines (aVisible, aTolerance);
            // The two directions use different kernel sets on purpose. Our lines are checked
            // against the kernel's with its smooth ones, so drawing a smooth line is not counted
            // as off; the kernel's are checked without them, so leaving one out is not counted
            // either.
            std::printf ("    visible off the other drawing: ours %.2f, kernel's %.2f (beyond %.4g)\n", FarLength (aOursLines, aWithSmooth, 5.0 * aTolerance),
                         FarLength (anOracle.myVisibleLines, aOursLines, 5.0 * aTolerance), 5.0 * aTolerance);
            // Hidden differences are relative to the kernel's visible and hidden lengths together,
            // and the last one also counts the smooth lines on both sides of the division. With 30
            // hidden in ours against 25 plus 3 smooth, and 60 visible plus 12 smooth, the sum is
            // off by 5 of 85, or +5.88 %, and with the smooth lines by 2 of 100, or +2.00 %.
            std::printf ("    hidden:  sum %.2f vs %.2f (%+.2f %% of all), drawn once %.2f vs %.2f (%+.2f %% of all); kernel's hidden "
                         "smooth-beyond-tangency lines %.2f: with them sum %+.2f %%\n",
                         aOursH, anOracle.myHiddenLength,
                         100.0 * (aOursH - anOracle.myHiddenLength) / (anOracle.myVisibleLength + anOracle.myHiddenLength), aOnceH,
                         aKernelOnceH, 100.0 * (aOnceH - aKernelOnceH) / (aKernelOnceV + aKernelOnceH), anOracle.myHiddenSmoothLength,
                         100.0 * (aOursH - anOracle.myHiddenLength - anOracle.myHiddenSmoothLength)
                           / (anOracle.myVisibleLength + anOracle.myHiddenLength + anOracle.myVisibleSmoothLength + anOracle.myHiddenSmoothLength));
            std::fflush (stdout);
        }
    }
    return 0;
}
