// The validation properties (area, volume, centroid and axes) of whole STEP
// models: the time of ModelAlgo_ValidationProperty over each model after
// its B-rep is read and converted, beside the time of that read, so that
// the share of a conversion shows. One thread; pin it to one core:
//
//   taskset -c N bench_STEPValidationProperties [--runs N] file.step...
//
// Each file: one untimed pass (it also loads what a delayed reader left),
// then N timed passes; the median and the spread (max - min) are printed,
// with the properties themselves, to compare builds by their digits too.
//
//   bench_STEPValidationProperties --reference file.step...
//
// also prints the converged area and volume and the error of the product's
// values against them: every face integrated anew by Green's theorem, cut
// at every knot of its boundary's 2D curves and of its surface and where
// the boundary crosses a knot line, with Gauss rules of a high order, each
// piece cut into 1, 2, 4... equal parts until the 12th digit of both stops
// moving. Slow (seconds to minutes a model), on up to 4 threads.

#include <ModelAlgo_ValidationProperty.hxx>
#include <ModelAlgo_ValidationPropertyData.hxx>
#include <ModelData_Model.hxx>
#include <ModelAlgo_BRepAccumulatorHelper.hxx>
#include <ModelAlgo_SceneGraphAccumulator.hxx>
#include <STEP_Reader.hxx>

#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <math.hxx>
#include <math_Vector.hxx>

#include <tbb/blocked_range.h>
#include <tbb/global_control.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

double Now()
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now().time_since_epoch()).count();
}


//! The reference integration of one face: Gauss rules of theOrder points on
//! every piece between knots (of the boundary's 2D curve, of the surface in
//! the inner integral along u, and where the boundary crosses a knot line),
//! each piece cut into theParts equal parts. Area and volume as the
//! product's rule defines them: the area element |Su x Sv|, and the cone
//! from theCentre over the element, the boundary kept on the surface's range.
class ReferenceFace
{
public:
    ReferenceFace (int theOrder, int theParts, const gp_Pnt& theCentre)
        : myPoints (1, theOrder), myWeights (1, theOrder), myParts (theParts), myCentre (theCentre)
    {
        math::GaussPoints (theOrder, myPoints);
        math::GaussWeights (theOrder, myWeights);
    }

    void Perform (const TopoDS_Face& theFace, double& theArea, double& theVolume)
    {
        theArea = theVolume = 0.;
        TopLoc_Location aLocation;
        Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theFace, aLocation);
        if (aSurface.IsNull()) {
            return;
        }
        while (const auto aTrimmed = Handle (Geom_RectangularTrimmedSurface)::DownCast (aSurface)) {
            aSurface = aTrimmed->BasisSurface();
        }
        myFace.Load (theFace);
        myFace.Bounds (myU1, myU2, myV1, myV2);
        myUKnots.clear();
        myVKnots.clear();
        if (const auto aSpline = Handle (Geom_BSplineSurface)::DownCast (aSurface)) {
            Inner (aSpline->UKnots(), myU1, myU2, myUKnots);
            Inner (aSpline->VKnots(), myV1, myV2, myVKnots);
        }
        if (theFace.NbChildren() == 0) {
            Natural (theArea, theVolume);
            return;
        }
        for (BRepGProp_Domain aDomain (theFace); aDomain.More(); aDomain.Next()) {
            const TopoDS_Edge& anEdge = aDomain.Value();
            double             aFirst = 0., aLast = 0.;
            Handle (Geom2d_Curve) aCurve = BRep_Tool::CurveOnSurface (anEdge, theFace, aFirst, aLast);
            if (aCurve.IsNull() || !myFace.Load (anEdge)) {
                continue;
            }
            std::vector<double> aBreaks { myFace.FirstParameter(), myFace.LastParameter() };
            Handle (Geom2d_Curve) aBasis = aCurve;
            while (const auto aTrimmed = Handle (Geom2d_TrimmedCurve)::DownCast (aBasis)) {
                aBasis = aTrimmed->BasisCurve();
            }
            if (const auto aSpline = Handle (Geom2d_BSplineCurve)::DownCast (aBasis)) {
                std::vector<double> aKnots;
                Inner (aSpline->Knots(), aFirst, aLast, aKnots);
                for (const double aKnot : aKnots) {
                    aBreaks.push_back (anEdge.Orientation() == TopAbs_REVERSED ? aCurve->ReversedParameter (aKnot) : aKnot);
                }
            }
            std::sort (aBreaks.begin(), aBreaks.end());
            AddCrossings (aBreaks);
            for (size_t i = 0; i + 1 < aBreaks.size(); ++i) {
                const double aStep = (aBreaks[i + 1] - aBreaks[i]) / myParts;
                for (int p = 0; p < myParts && aStep > 0.; ++p) {
                    Piece (aBreaks[i] + p * aStep, p + 1 == myParts ? aBreaks[i + 1] : aBreaks[i] + (p + 1) * aStep, theArea, theVolume);
                }
            }
        }
    }

private:
    static void Inner (const TColStd_Array1OfReal& theKnots, double theFirst, double theLast, std::vector<double>& theTarget)
    {
        const double aTolerance = 1e-12 * std::max (1., std::abs (theLast - theFirst));
        for (int i = theKnots.Lower(); i <= theKnots.Upper(); ++i) {
            if (theKnots (i) > theFirst + aTolerance && theKnots (i) < theLast - aTolerance) {
                theTarget.push_back (theKnots (i));
            }
        }
    }

    //! The Gauss points of [theFirst, theLast] cut at theKnots and into
    //! myParts parts each, given to theFunction with their weights.
    void Rule (double theFirst, double theLast, const std::vector<double>& theKnots, const std::function<void (double, double)>& theFunction) const
    {
        std::vector<double> aSpans { theFirst };
        const double        aLow = std::min (theFirst, theLast), aHigh = std::max (theFirst, theLast);
        for (const double aKnot : theKnots) {
            if (aKnot > aLow && aKnot < aHigh) {
                aSpans.push_back (aKnot);
            }
        }
        if (theLast < theFirst) {
            std::reverse (aSpans.begin() + 1, aSpans.end());
        }
        aSpans.push_back (theLast);
        for (size_t s = 0; s + 1 < aSpans.size(); ++s) {
            const double aStep = (aSpans[s + 1] - aSpans[s]) / myParts;
            for (int p = 0; p < myParts; ++p) {
                const double aMiddle = aSpans[s] + (p + 0.5) * aStep;
                for (int j = myPoints.Lower(); j <= myPoints.Upper(); ++j) {
                    theFunction (aMiddle + 0.5 * aStep * myPoints (j), 0.5 * aStep * myWeights (j));
                }
            }
        }
    }

    void Element (double theU, double theV, double theWeight, bool theWithVolume, double& theArea, double& theVolume) const
    {
        gp_Pnt aPoint;
        gp_Vec aNormal;
        myFace.Normal (theU, theV, aPoint, aNormal);
        if (theWithVolume) {
            theVolume += gp_Vec (myCentre, aPoint).Dot (aNormal) / 3. * theWeight;
        } else {
            theArea += aNormal.Magnitude() * theWeight;
        }
    }

    void Natural (double& theArea, double& theVolume) const
    {
        Rule (myV1, myV2, myVKnots, [&] (double theV, double theVWeight) {
            Rule (myU1, myU2, myUKnots, [&] (double theU, double theUWeight) {
                Element (theU, theV, theUWeight * theVWeight, false, theArea, theVolume);
                Element (theU, theV, theUWeight * theVWeight, true, theArea, theVolume);
            });
        });
    }

    void Piece (double theFirst, double theLast, double& theArea, double& theVolume) const
    {
        const double aMiddle = 0.5 * (theFirst + theLast), aHalf = 0.5 * (theLast - theFirst);
        for (int i = myPoints.Lower(); i <= myPoints.Upper(); ++i) {
            gp_Pnt2d aPoint;
            gp_Vec2d aTangent;
            myFace.D12d (aMiddle + aHalf * myPoints (i), aPoint, aTangent);
            const double anOuter = aTangent.Y() * myWeights (i) * aHalf;
            Rule (myU1, aPoint.X(), myUKnots, [&] (double theU, double theWeight) {
                Element (theU, aPoint.Y(), anOuter * theWeight, false, theArea, theVolume);
            });
            const double aV = std::min (std::max (aPoint.Y(), myV1), myV2);
            Rule (myU1, std::min (std::max (myU1, aPoint.X()), myU2), myUKnots, [&] (double theU, double theWeight) {
                Element (theU, aV, anOuter * theWeight, true, theArea, theVolume);
            });
        }
    }

    gp_Pnt2d Point (double theT) const
    {
        gp_Pnt2d aPoint;
        gp_Vec2d aTangent;
        myFace.D12d (theT, aPoint, aTangent);
        return aPoint;
    }

    void AddCrossings (std::vector<double>& theBreaks) const
    {
        constexpr int       THE_SAMPLES = 32;
        std::vector<double> aCrossings;
        for (size_t i = 0; i + 1 < theBreaks.size() && !(myUKnots.empty() && myVKnots.empty()); ++i) {
            for (int s = 0; s < THE_SAMPLES; ++s) {
                const double aT0 = theBreaks[i] + s * (theBreaks[i + 1] - theBreaks[i]) / THE_SAMPLES;
                const double aT1 = s + 1 == THE_SAMPLES ? theBreaks[i + 1] : theBreaks[i] + (s + 1) * (theBreaks[i + 1] - theBreaks[i]) / THE_SAMPLES;
                for (int aCoord = 1; aCoord <= 2; ++aCoord) {
                    for (const double aKnot : aCoord == 1 ? myUKnots : myVKnots) {
                        const double aF0 = Point (aT0).Coord (aCoord) - aKnot, aF1 = Point (aT1).Coord (aCoord) - aKnot;
                        if ((aF0 < 0.) == (aF1 < 0.) || aF0 == 0. || aF1 == 0.) {
                            continue;
                        }
                        double aLow = aT0, aHigh = aT1;
                        for (int k = 0; k < 80 && aHigh - aLow > 1e-16 * std::max (1., std::abs (aLow)); ++k) {
                            const double aMid = 0.5 * (aLow + aHigh);
                            ((Point (aMid).Coord (aCoord) - aKnot < 0.) == (aF0 < 0.) ? aLow : aHigh) = aMid;
                        }
                        aCrossings.push_back (0.5 * (aLow + aHigh));
                    }
                }
            }
        }
        theBreaks.insert (theBreaks.end(), aCrossings.begin(), aCrossings.end());
        std::sort (theBreaks.begin(), theBreaks.end());
    }

    BRepGProp_Face      myFace;
    math_Vector         myPoints;
    math_Vector         myWeights;
    int                 myParts;
    gp_Pnt              myCentre;
    double              myU1 = 0., myU2 = 0., myV1 = 0., myV2 = 0.;
    std::vector<double> myUKnots;
    std::vector<double> myVKnots;
};

//! The area and volume of all faces of the shape by the reference rule.
void Reference (const TopoDS_Shape& theShape, int theOrder, int theParts, double& theArea, double& theVolume)
{
    gp_XYZ aSum (0., 0., 0.);
    int    aCount = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
        aSum += BRep_Tool::Pnt (TopoDS::Vertex (anExp.Current())).XYZ();
        ++aCount;
    }
    const gp_Pnt             aCentre (aCount > 0 ? aSum / aCount : aSum);
    std::vector<TopoDS_Face> aFaces;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFaces.push_back (TopoDS::Face (anExp.Current()));
    }
    std::vector<double> anAreas (aFaces.size(), 0.), aVolumes (aFaces.size(), 0.);
    tbb::parallel_for (tbb::blocked_range<size_t> (0, aFaces.size(), 1), [&] (const tbb::blocked_range<size_t>& theRange) {
        ReferenceFace aFace (theOrder, theParts, aCentre);
        for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
            aFace.Perform (aFaces[i], anAreas[i], aVolumes[i]);
            if (aFaces[i].Orientation() != TopAbs_FORWARD && aFaces[i].Orientation() != TopAbs_REVERSED) {
                aVolumes[i] = 0.;
            }
        }
    });
    theArea = theVolume = 0.;
    for (size_t i = 0; i < aFaces.size(); ++i) {
        theArea += anAreas[i];
        theVolume += aVolumes[i];
    }
}

//! Raises the parts until area and volume agree with the last to 1e-12.
void Converged (const velto::ModelData_Model& theModel, double theArea, double theVolume)
{
    velto::internal::ModelAlgo_SceneGraphAccumulator<TopoDS_Shape, velto::internal::ModelAlgo_BRepAccumulatorHelper,
                                                     velto::internal::ModelAlgo_BRepAccumulatorRepresentationVisitor>
        anAccumulator (true);
    theModel.Accept (anAccumulator);
    const TopoDS_Shape aShape = anAccumulator.Result();
    double             aLastArea = 0., aLastVolume = 0.;
    Reference (aShape, 24, 1, aLastArea, aLastVolume);
    for (int aParts = 2; aParts <= 16; aParts *= 2) {
        double anArea = 0., aVolume = 0.;
        Reference (aShape, 24, aParts, anArea, aVolume);
        const double aChange = std::max (std::abs (anArea - aLastArea) / std::abs (anArea), std::abs (aVolume - aLastVolume) / std::abs (aVolume));
        aLastArea   = anArea;
        aLastVolume = aVolume;
        std::printf ("  reference, 24 points x %d parts: area %.15g volume %.15g (change %.1e)\n", aParts, anArea, aVolume, aChange);
        if (aChange < 1e-12) {
            break;
        }
    }
    std::printf ("  error against the reference: area %.2e volume %.2e\n", std::abs (theArea - aLastArea) / std::abs (aLastArea),
                 std::abs (theVolume - aLastVolume) / std::abs (aLastVolume));
}

bool Measure (const char* thePath, int theRuns, bool theWithReference)
{
    velto::STEP_Reader     aReader;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    const double           aStart = Now();
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath)) || !aReader.Transfer (aModel)) {
        std::printf ("%s: not read\n", thePath);
        return false;
    }
    velto::ModelAlgo_ValidationPropertyData aData;
    velto::ModelAlgo_ValidationProperty::ComputeValidationProperties (aModel, aData);
    const double aRead = Now() - aStart;
    std::vector<double> aTimes;
    for (int i = 0; i < theRuns; ++i) {
        const double aRunStart = Now();
        velto::ModelAlgo_ValidationProperty::ComputeValidationProperties (aModel, aData);
        aTimes.push_back (Now() - aRunStart);
    }
    std::sort (aTimes.begin(), aTimes.end());
    std::printf ("%s\n  read+convert (+ first pass) %.3f s; properties: median %.4f s, spread %.4f s over %d runs\n"
                 "  area %.12g volume %.12g centroid (%.9g, %.9g, %.9g)\n",
                 thePath, aRead, aTimes[aTimes.size() / 2], aTimes.back() - aTimes.front(), theRuns, aData.SurfaceArea(),
                 aData.Volume(), aData.Centroid().X(), aData.Centroid().Y(), aData.Centroid().Z());
    if (theWithReference) {
        Converged (aModel, aData.SurfaceArea(), aData.Volume());
    }
    return true;
}

} // namespace

int main (int argc, char** argv)
{
    int  aRuns = 3;
    int  aFailed = 0;
    bool isReference = false;
    std::unique_ptr<tbb::global_control> aThreads;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp (argv[i], "--runs") == 0 && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
            continue;
        }
        if (std::strcmp (argv[i], "--reference") == 0) {
            // Not timed: a few threads, the machine being shared.
            isReference = true;
            aThreads    = std::make_unique<tbb::global_control> (tbb::global_control::max_allowed_parallelism, 4);
            continue;
        }
        aFailed += Measure (argv[i], aRuns, isReference) ? 0 : 1;
    }
    return aFailed == 0 ? 0 : 1;
}
