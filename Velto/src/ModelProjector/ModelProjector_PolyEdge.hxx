#ifndef _ModelProjector_PolyEdge_HeaderFile
#define _ModelProjector_PolyEdge_HeaderFile

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelProjector_PolyCurve.hxx>

namespace velto {
namespace internal {

//! One edge of a triangle set with the triangles that share it. The set is
//! not owned: the generator keeps the list of sets beside the edges.
class ModelProjector_PolyEdge : public ModelProjector_PolyCurve
{
public:
    typedef std::vector<int, Base_Allocator<int>> TriangleVector;

    ModelProjector_PolyEdge (const gp_Pnt& theFirst, const gp_Pnt& theSecond, int theIndex1, int theIndex2,
                             const ModelData_IndexedTriangleSet* theSet)
        : ModelProjector_PolyCurve (theFirst, theSecond, None),
          myFirstIndex (std::max (theIndex1, theIndex2)),
          mySecondIndex (std::min (theIndex1, theIndex2)),
          mySet (theSet)
    {
    }

    int FirstIndex() const { return myFirstIndex; }
    int SecondIndex() const { return mySecondIndex; }

    //! Ascending face numbers in the set.
    const TriangleVector& Triangles() const { return myTriangles; }
    TriangleVector&       ChangeTriangles() { return myTriangles; }

    const ModelData_IndexedTriangleSet* TriangleSet() const { return mySet; }

private:
    int                                 myFirstIndex;
    int                                 mySecondIndex;
    TriangleVector                      myTriangles;
    const ModelData_IndexedTriangleSet* mySet;
};

typedef std::vector<boost::intrusive_ptr<ModelProjector_PolyEdge>, Base_Allocator<boost::intrusive_ptr<ModelProjector_PolyEdge>>>
  ModelProjector_PolyEdgeVector;

} // namespace internal
} // namespace velto

#endif
