#ifndef _IFCGTopo_Polyhedron_HeaderFile
#define _IFCGTopo_Polyhedron_HeaderFile

#include <Base_Macro.hxx>

#include <Bnd_Box.hxx>
#include <TopAbs_State.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

#include <vector>

namespace velto {
namespace internal {

//! A solid of planar faces bounded by straight edges, read once for the
//! points it is asked about: where a point lies (in, out or on) and how far
//! it is from the faces. The kernel's classifier casts a ray through a
//! point it finds inside a face, and of a faceted brep's thin triangles it
//! tries many: half a second a point on a slab of 3,500 triangles, where
//! the sum of the solid angles of its faces takes a millisecond.
class VELTO_EXPORT IFCGTopo_Polyhedron
{
public:
    //! Reads theShape: a solid, or a compound of solids, each of closed
    //! shells of planar faces bounded by straight edges, every face and
    //! edge forward or reversed, each solid bounding a positive volume.
    //! IsRead tells whether it was such a shape.
    explicit IFCGTopo_Polyhedron (const TopoDS_Shape& theShape);

    bool IsRead() const { return myIsRead; }

    //! The box of the corners.
    const Bnd_Box& Box() const { return myBox; }

    //! ON where thePoint lies within theTolerance of a face, else IN where
    //! the faces wind about it (inside a solid), OUT where they do not.
    TopAbs_State State (const gp_Pnt& thePoint, double theTolerance) const;

    //! The distance from thePoint to the nearest face.
    double Distance (const gp_Pnt& thePoint) const;

private:
    //! A face: its unit normal, pointing out of the solid, and the edges of
    //! its wires, each from corner Firsts[i] to corner Lasts[i] in the
    //! direction the face's boundary runs, of tolerance Tolerances[i] (the
    //! widest of the edge's and its corners'), Tolerance the widest.
    struct Face
    {
        gp_XYZ              Normal;
        double              Offset = 0.; //!< Normal . p for p on the face
        std::vector<int>    Firsts, Lasts;
        std::vector<double> Tolerances;
        double              Tolerance = 0.;
        Bnd_Box             Box;
    };

    //! Whether thePoint, relative to the origin, lies within theTolerance
    //! of theFace, or within an edge's own tolerance of the edge.
    bool IsOn (const Face& theFace, const gp_XYZ& thePoint, double theTolerance) const;

    //! The distance from thePoint, relative to the origin, to theFace.
    double Distance (const Face& theFace, const gp_XYZ& thePoint) const;

    //! The solid angle the faces span about thePoint (relative to the
    //! origin), over four pi: the number of times they wind about it.
    double Winding (const gp_XYZ& thePoint) const;

    //! Corners relative to the first one: far from the origin, the
    //! coordinates would lose the digits that tell a point from a face.
    gp_XYZ              myOrigin;
    std::vector<gp_XYZ> myCorners;
    std::vector<Face>   myFaces;
    Bnd_Box             myBox;
    double              myTolerance = 0.; //!< the widest of the faces'
    bool                myIsRead = false;
};

} // namespace internal
} // namespace velto

#endif
