#ifndef _AlgoMesh_BoxOverlaps_HeaderFile
#define _AlgoMesh_BoxOverlaps_HeaderFile

#include <Base_Macro.hxx>

#include <Bnd_Box2d.hxx>

#include <cstddef>
#include <vector>

namespace velto {
namespace internal {

//! The boxes of a set that a given box meets (Bnd_Box2d::IsOut false),
//! found through the boxes sorted along one axis instead of by testing
//! every box: the wire checks ask this for every edge of a wire, and a wire
//! of many thousand edges made the test of every pair the whole cost of its
//! face. The answer is the one of the test of every pair, in the same order.
class VELTO_EXPORT AlgoMesh_BoxOverlaps
{
public:
    //! Copies theBoxes.
    explicit AlgoMesh_BoxOverlaps (const std::vector<Bnd_Box2d>& theBoxes);

    //! The indices j >= theFirst, ascending, for which theBox.IsOut (box j)
    //! is false.
    void Meeting (const Bnd_Box2d& theBox, size_t theFirst, std::vector<size_t>& theResult) const;

    const std::vector<Bnd_Box2d>& Boxes() const { return myBoxes; }

private:
    //! Appends the sorted positions below theEnd, under node theNode that
    //! covers positions [theLow, theHigh), whose upper bound reaches theMin.
    void Collect (size_t theNode, size_t theLow, size_t theHigh, size_t theEnd, double theMin,
                  std::vector<size_t>& theResult) const;

private:
    std::vector<Bnd_Box2d> myBoxes;
    int                    myAxis = 0;  //!< 0 for X, 1 for Y
    std::vector<size_t>    myOrder;     //!< closed boxes by lower bound along the axis
    std::vector<double>    myLow;       //!< their lower bounds, ascending
    std::vector<double>    myHigh;      //!< their upper bounds, in the same order
    std::vector<double>    myTree;      //!< largest upper bound under each node
    std::vector<size_t>    myOthers;    //!< void boxes and boxes open on a side
};

} // namespace internal
} // namespace velto

#endif
