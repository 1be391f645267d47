#ifndef _ModelSimplifier_FaceSampler_HeaderFile
#define _ModelSimplifier_FaceSampler_HeaderFile

#include <Base_Macro.hxx>

#include <Poly_Triangulation.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pnt.hxx>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! Spreads points over a face's mesh so that no two are closer than the
//! spacing along the surface: many candidate points are eliminated around
//! each point chosen, with the geodesic distance estimated from normals.
class VELTO_EXPORT ModelSimplifier_FaceSampler
{
public:
    //! A candidate point: a triangle of the mesh (from 1) and the weights of
    //! its first and second node (the third has 1 - a - b).
    struct Sample
    {
        const Poly_Triangulation* Mesh;
        int                       Triangle;
        double                    A;
        double                    B;
        gp_Pnt                    Point;
    };

    //! A grid cell of the spacing's size, anchored at the origin.
    struct Cell
    {
        int64_t X, Y, Z;
        bool operator== (const Cell& theOther) const { return X == theOther.X && Y == theOther.Y && Z == theOther.Z; }
    };

    struct CellHash
    {
        size_t operator() (const Cell& theCell) const;
    };

    typedef std::unordered_map<Cell, std::vector<Sample>, CellHash> CellMap;

    //! The largest number of candidates of one face: a spacing far below the
    //! face's size asks for more than memory holds.
    static size_t MaxCandidates() { return 10000000; }

    ModelSimplifier_FaceSampler (const TopoDS_Face& theFace, double theSpacing);

    //! The sample points as (u, v) parameters, in selection order; none for a
    //! face without a mesh with parameters, a mesh of no area or a spacing
    //! that is not positive.
    std::vector<std::pair<double, double> > Generate() const;

private:
    TopoDS_Face myFace;
    double      mySpacing;
};

} // namespace internal
} // namespace velto

#endif
