#ifndef _ModelProjector_PolyEdge_HeaderFile
#define _ModelProjector_PolyEdge_HeaderFile

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelProjector_PolyCurve.hxx>

#include <gp_Vec.hxx>

#include <array>
#include <memory>

namespace velto {
namespace internal {

//! One edge of a triangle set with the triangles that share it. The set is
//! not owned: the generator keeps the list of sets beside the edges.
class ModelProjector_PolyEdge : public ModelProjector_PolyCurve
{
public:
    //! Ascending face numbers. Nearly every edge has one or two, so those two
    //! live in the edge itself: a mesh of 200 k triangles has 300 k edges, and
    //! a heap block each would double their memory.
    class TriangleVector
    {
    public:
        TriangleVector() = default;
        TriangleVector (const TriangleVector& theOther)
            : myFirst (theOther.myFirst),
              mySize (theOther.mySize),
              myMore (theOther.myMore ? new std::vector<int> (*theOther.myMore) : nullptr)
        {
        }
        TriangleVector& operator= (const TriangleVector& theOther)
        {
            if (this != &theOther) {
                myFirst = theOther.myFirst;
                mySize  = theOther.mySize;
                myMore.reset (theOther.myMore ? new std::vector<int> (*theOther.myMore) : nullptr);
            }
            return *this;
        }

        size_t size() const { return mySize; }
        bool   empty() const { return mySize == 0; }
        int    operator[] (size_t theIndex) const { return theIndex < 2 ? myFirst[theIndex] : (*myMore)[theIndex - 2]; }
        int    back() const { return (*this)[mySize - 1]; }
        void   push_back (int theFace)
        {
            if (mySize < 2) {
                myFirst[mySize] = theFace;
            } else {
                if (!myMore) {
                    myMore.reset (new std::vector<int>());
                }
                myMore->push_back (theFace);
            }
            ++mySize;
        }

    private:
        std::array<int, 2>                myFirst {{0, 0}};
        uint32_t                          mySize     = 0;
        std::unique_ptr<std::vector<int>> myMore;
    };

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

    //! The set's normal of Triangles()[theIndex] (0 or 1), kept from the load
    //! because every view reads it again for every edge.
    gp_Vec FaceNormal (int theIndex) const
    {
        const float* aN = myNormals[theIndex];
        return gp_Vec (aN[0], aN[1], aN[2]);
    }
    void SetFaceNormal (int theIndex, const ModelData_BaseVector<float>& theNormal)
    {
        myNormals[theIndex][0] = theNormal.X();
        myNormals[theIndex][1] = theNormal.Y();
        myNormals[theIndex][2] = theNormal.Z();
    }

private:
    int                                 myFirstIndex;
    int                                 mySecondIndex;
    TriangleVector                      myTriangles;
    const ModelData_IndexedTriangleSet* mySet;
    float                               myNormals[2][3] = {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}};
};

typedef std::vector<boost::intrusive_ptr<ModelProjector_PolyEdge>, Base_Allocator<boost::intrusive_ptr<ModelProjector_PolyEdge>>>
  ModelProjector_PolyEdgeVector;

} // namespace internal
} // namespace velto

#endif
