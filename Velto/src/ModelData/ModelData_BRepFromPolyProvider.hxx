#ifndef _ModelData_BRepFromPolyProvider_HeaderFile
#define _ModelData_BRepFromPolyProvider_HeaderFile

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <array>
#include <vector>

namespace velto {

class ModelData_IndexedTriangleSet;
class ModelData_PolyVertexSet;
class ModelData_Shape;

namespace internal {

//! Fills a B-rep representation from a polygonal one of the same part when
//! the B-rep is first read: triangle sets become faceted shells (solids when
//! closed around a volume), polyline sets wires, point sets vertices.
class VELTO_EXPORT ModelData_BRepFromPolyProvider : public ModelData_BRepRepresentation::Provider
{
public:
    //! theScale: the size the part is placed at in the model, for a writer
    //! that writes the part in its own coordinates and its placements apart
    //! (as Convert takes it).
    explicit ModelData_BRepFromPolyProvider (const ModelData_PolyRepresentation& theSource, double theScale = 1.)
        : mySource (theSource), myScale (theScale)
    {
    }

    void Feed (ModelData_BRepRepresentation& theRep) const override;

    //! The shape made from one polygonal set; null when nothing can be made.
    //! A triangle too small to make a face is judged at theScale times the
    //! set's size: a mesh placed scaled (a part in inches in a model in mm)
    //! keeps the faces that writers placing it first keep.
    static ModelData_Shape Convert (const ModelData_PolyVertexSet& theSet, double theScale = 1.);

    //! The triangles of one shell with their corners (vertex indices) in the
    //! order its faces run them: one orientation over the shell, outward
    //! when the shell bounds a solid (for a cavity too). myPoints are the same
    //! corners welded (Weld): one vertex per position, for a writer to share
    //! between the faces that meet there.
    struct Shell
    {
        std::vector<int>                 myTriangles;
        std::vector<std::array<int, 3> > myCorners;
        std::vector<std::array<int, 3> > myPoints;
    };

    //! A solid (its outer shell first, then its cavities) or a sheet (open,
    //! or closed around no volume).
    struct Piece
    {
        std::vector<Shell> myShells;
        bool               myIsSolid = false;
    };

    //! For each point of the set, the first point at the same position: the
    //! faces made of a mesh join at their corners' positions, also where
    //! the mesh gives each triangle points of its own, as STL does.
    static std::vector<int> Weld (const ModelData_IndexedTriangleSet& theSet);

    //! The pieces the triangles of a set make, as Convert makes its shapes:
    //! for writers that write the faces themselves. Degenerate triangles and
    //! those with corners out of range are in none; they are told as left
    //! out (a WARNING) unless theToTellLeftOut is false, for a writer that
    //! keeps them in a mesh of its own.
    static std::vector<Piece> Pieces (const ModelData_IndexedTriangleSet& theSet, bool theToTellLeftOut = true);

    //! The triangles of theSet (ascending) that run against the faces
    //! Convert makes of them: one orientation over each shell, a solid's
    //! faces looking out of its material (a cavity's into the cavity). None
    //! for a set oriented so; for a reader whose mesh must not face the
    //! other way than the B-rep made of it.
    static std::vector<int> TurnedTriangles (const ModelData_IndexedTriangleSet& theSet);

private:
    ModelData_PolyRepresentation mySource;
    double                       myScale;
};

} // namespace internal
} // namespace velto

#endif
