// The exact projection's drawing against HLRBRep_Algo's in the oracle views
// (along Z, oblique, isometric): visible and hidden lengths as the kernel
// sums them, and as drawn, every stretch counted once (the kernel repeats
// silhouettes over the edges they run along). Usage:
// bench_ModelProjectorViewsBench file.brep|file.step ...

#include <ModelProjector_BRepProjectionGenerator.hxx>

#include <Velto/bench/VeltoBench.hxx>
#include <Velto/tests/ModelProjector/ProjectorTestTools.hxx>

#include <cstdio>
#include <string>

int main (int argc, char** argv)
{
    using namespace ProjectorTest;
    VeltoBench::SilenceKernel();
    for (int i = 1; i < argc; ++i) {
        const TopoDS_Shape aShape = VeltoBench::ReadShape (argv[i]);
        if (aShape.IsNull()) {
            std::printf ("%s: cannot read\n", argv[i]);
            continue;
        }
        const double aTolerance = 2e-4 * ModelSize (aShape);
        std::printf ("%s (same-line tolerance %.4g)\n", argv[i], aTolerance);
        for (const gp_Dir& aView : {gp_Dir (0, 0, 1), gp_Dir (1, 0.2, 0.1), gp_Dir (1, 1, 1)}) {
            velto::internal::ModelProjector_BRepProjectionGenerator aGenerator;
            const double                                            aStart = VeltoBench::Now();
            aGenerator.LoadModel (aShape);
            aGenerator.Perform (PlaneOf (aView));
            const auto   aVisible = Curves (aGenerator.GenerateProjectedModel());
            const double aSeconds = VeltoBench::Now() - aStart;
            std::vector<opencascade::handle<Geom2d_Curve>> aHidden;
            const auto& aCollection = aGenerator.GetPrjGenCollection();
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
            std::vector<std::vector<gp_Pnt2d>> aWithSmooth = anOracle.myVisibleLines;
            aWithSmooth.insert (aWithSmooth.end(), anOracle.myVisibleSmoothLines.begin(), anOracle.myVisibleSmoothLines.end());
            const double aKernelOnceVS = DrawnOnceLength (aWithSmooth, aTolerance);
            auto                aPercent     = [] (double theOurs, double theTheirs) { return 100.0 * (theOurs - theTheirs) / theTheirs; };
            std::printf ("  view (%.1f %.1f %.1f), %.2f s\n", aView.X(), aView.Y(), aView.Z(), aSeconds);
            std::printf ("    visible: sum %.2f vs %.2f (%+.2f %%), drawn once %.2f vs %.2f (%+.2f %%); kernel's smooth-beyond-tangency lines %.2f: "
                         "with them sum %+.2f %%, drawn once %+.2f %%\n",
                         aOursV, anOracle.myVisibleLength, aPercent (aOursV, anOracle.myVisibleLength), aOnceV, aKernelOnceV,
                         aPercent (aOnceV, aKernelOnceV), anOracle.myVisibleSmoothLength,
                         aPercent (aOursV, anOracle.myVisibleLength + anOracle.myVisibleSmoothLength), aPercent (aOnceV, aKernelOnceVS));
            const auto   aOursLines = Polylines (aVisible, aTolerance);
            std::printf ("    visible off the other drawing: ours %.2f, kernel's %.2f (beyond %.4g)\n", FarLength (aOursLines, aWithSmooth, 5.0 * aTolerance),
                         FarLength (anOracle.myVisibleLines, aOursLines, 5.0 * aTolerance), 5.0 * aTolerance);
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
