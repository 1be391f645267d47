#include <ModelProjector_PolySectionEdgeExtractor.hxx>

#include <ModelProjector_BoxTree.hxx>
#include <ModelProjector_TrianglesIntersector.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>

namespace velto {
namespace internal {

ModelProjector_PolyCurveVector ModelProjector_PolySectionEdgeExtractor::Perform (const ModelProjector_TriangleVector& theTriangles,
                                                                                 bool theParallel)
{
    const size_t aNb = theTriangles.size();
    typedef ModelProjector_BoxTree<3> Tree;
    // Two triangles can only cross along a segment both contain, so their
    // boxes overlap: a tree over the boxes finds every such pair without
    // testing all n² of them. The margin covers rounding in the boxes.
    std::vector<Tree::Box> aBoxes (aNb);
    for (size_t i = 0; i < aNb; ++i) {
        Tree::Box& aBox = aBoxes[i];
        for (int d = 0; d < 3; ++d) {
            const double aC0 = theTriangles[i][0].Coord (d + 1), aC1 = theTriangles[i][1].Coord (d + 1),
                         aC2 = theTriangles[i][2].Coord (d + 1);
            aBox.myMin[d] = std::min ({aC0, aC1, aC2}) - 1e-7;
            aBox.myMax[d] = std::max ({aC0, aC1, aC2}) + 1e-7;
        }
    }
    const Tree                                  aTree (aBoxes);
    std::vector<ModelProjector_PolyCurveVector> aPerTriangle (aNb);
    auto                                        aWork = [&] (size_t i) {
        std::vector<size_t> aPartners;
        aTree.Query (aBoxes[i], [&] (size_t j) {
            if (j > i) {
                aPartners.push_back (j);
            }
        });
        std::sort (aPartners.begin(), aPartners.end());
        for (size_t j : aPartners) {
            ModelProjector_TrianglesIntersector anIntersector (theTriangles[i], theTriangles[j]);
            if (anIntersector.Perform()) {
                const std::pair<gp_Pnt, gp_Pnt> aSegment = anIntersector.GetIntersectionPoints();
                aPerTriangle[i].push_back (boost::intrusive_ptr<ModelProjector_PolyCurve> (
                  new ModelProjector_PolyCurve (aSegment.first, aSegment.second, ModelProjector_PolyCurve::SectionEdge)));
            }
        }
    };
    if (theParallel) {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, aNb), [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                aWork (i);
            }
        });
    } else {
        for (size_t i = 0; i < aNb; ++i) {
            aWork (i);
        }
    }
    ModelProjector_PolyCurveVector aResult;
    for (const auto& aList : aPerTriangle) {
        aResult.insert (aResult.end(), aList.begin(), aList.end());
    }
    return aResult;
}

} // namespace internal
} // namespace velto
