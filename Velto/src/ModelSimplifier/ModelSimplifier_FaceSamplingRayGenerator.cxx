/*
 * Turns the sampled points of one face into the rays that ModelSimplifier_FaceVisibilityTester
 * traces. Two sets of spiral directions are made once in the XOY frame, and each (u, v) sample
 * gets a transformation that carries them to its point and normal. The rays are then emitted
 * direction by direction across the samples, not sample by sample. Without samples or directions
 * the list is empty, which the tester takes as visible.
 */
#include <ModelSimplifier_FaceSamplingRayGenerator.hxx>

#include <ModelSimplifier_FaceData.hxx>
#include <ModelSimplifier_FaceSampler.hxx>
#include <ModelSimplifier_SpiralRayGenerator.hxx>

#include <BRepAdaptor_Surface.hxx>
#include <BRepLProp_SLProps.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

namespace velto {
namespace internal {

// Keeps only the address of theFace, which must outlive the generator.
ModelSimplifier_FaceSamplingRayGenerator::ModelSimplifier_FaceSamplingRayGenerator (const ModelSimplifier_FaceData& theFace,
                                                                                    double theAngularTolerance,
                                                                                    double theSpacing)
    : myFace (&theFace), myAngularTolerance (theAngularTolerance), mySpacing (theSpacing)
{
}

unsigned long ModelSimplifier_FaceSamplingRayGenerator::NumberOfDirections (double theAngularTolerance)
{
    // Angular tolerances outside (0, pi) have no sensible count: 0 casts
    // nothing rather than unbounded rays.
    if (!(theAngularTolerance > 0.) || !(theAngularTolerance < M_PI)) {
        return 0;
    }
    // Sphere area 4 pi over cap area 2 pi (1 - cos t), rounded up: 0.5 rad gives 2 / 0.1224 =
    // 16.3, hence 17.
    return static_cast<unsigned long> (std::ceil (2. / (1. - std::cos (theAngularTolerance))));
}

std::vector<gp_Ax1> ModelSimplifier_FaceSamplingRayGenerator::Generate() const
{
    std::vector<gp_Ax1> aRays;
    const std::vector<std::pair<double, double> > aSamples = ModelSimplifier_FaceSampler (myFace->Face, mySpacing).Generate();
    const unsigned long N = NumberOfDirections (myAngularTolerance);
    if (aSamples.empty() || N == 0) {
        return aRays;
    }
    // The loop below indexes aFull up to N - 1 unchecked, so this generator has to deliver N rays.
    const std::vector<gp_Ax1> aFull = ModelSimplifier_SpiralRayGenerator (gp::XOY(), N, true).Generate();
    const std::vector<gp_Ax1> aHalf = ModelSimplifier_SpiralRayGenerator (gp::XOY(), N / 2, false).Generate();

    struct Placed
    {
        gp_Trsf myTrsf;
        bool    myIsHalf;
    };
    std::vector<Placed> aPlaced;
    aPlaced.reserve (aSamples.size());
    const BRepAdaptor_Surface aSurface (myFace->Face, true);
    const bool isReversed = myFace->Face.Orientation() == TopAbs_REVERSED;
    for (const std::pair<double, double>& aUV : aSamples) {
        BRepLProp_SLProps aProps (aSurface, aUV.first, aUV.second, 1, 1e-7);
        gp_Ax2 aFrame;
        bool   isHalf = false;
        if (aProps.IsNormalDefined()) {
            // The surface's normal ignores the face's orientation; without the flip a reversed
            // face would cast its half space of rays inward.
            const gp_Dir aNormal = isReversed ? aProps.Normal().Reversed() : aProps.Normal();
            aFrame = gp_Ax2 (aProps.Value(), aNormal);
            isHalf = myFace->InClosedShell;
        } else {
            // With no normal there is no front side: isHalf stays false and the sample casts the
            // full set about Z.
            aFrame = gp_Ax2 (aProps.Value(), gp::DZ());
        }
        gp_Trsf aTrsf;
        // Takes coordinates in aFrame to world coordinates, so the origin lands on the sample and
        // Z on the normal. Swapping the arguments would give the inverse.
        aTrsf.SetTransformation (gp_Ax3 (aFrame), gp::XOY());
        aPlaced.push_back ({ aTrsf, isHalf });
    }

    aRays.reserve (aPlaced.size() * N);
    // Directions are the outer loop because the tester stops at the first escaping ray: every
    // sample gets one try before any gets a second.
    for (unsigned long i = 0; i < N; ++i) {
        for (const Placed& aSample : aPlaced) {
            if (aSample.myIsHalf && i >= aHalf.size()) {
                continue;
            }
            const gp_Ax1& aRay = aSample.myIsHalf ? aHalf[i] : aFull[i];
            aRays.emplace_back (aRay.Location().Transformed (aSample.myTrsf), aRay.Direction().Transformed (aSample.myTrsf));
        }
    }
    return aRays;
}

} // namespace internal
} // namespace velto
