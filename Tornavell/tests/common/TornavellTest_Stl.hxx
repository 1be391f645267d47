#ifndef _TornavellTest_Stl_HeaderFile
#define _TornavellTest_Stl_HeaderFile

// An STL file as OCCT's reader takes it: the judge of the converter's mesh
// output. Needs Velto::OCCT_Exchange.

#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>
#include <gp_Vec.hxx>

#include <QString>

namespace TornavellTest {

//! The area of the triangles OCCT reads from an STL file and the volume
//! they enclose (by the divergence theorem: signed, positive for a closed
//! mesh facing outward).
struct StlFigures
{
    bool   myIsRead = false;
    double myArea   = 0.;
    double myVolume = 0.;
};

inline StlFigures MeasureStl (const QString& thePath)
{
    StlFigures                                    aFigures;
    const opencascade::handle<Poly_Triangulation> aMesh = RWStl::ReadFile (thePath.toLocal8Bit().constData());
    if (aMesh.IsNull()) {
        return aFigures;
    }
    aFigures.myIsRead = true;
    for (int i = 1; i <= aMesh->NbTriangles(); ++i) {
        int aCorner[3];
        aMesh->Triangle (i).Get (aCorner[0], aCorner[1], aCorner[2]);
        const gp_Pnt aP0 = aMesh->Node (aCorner[0]), aP1 = aMesh->Node (aCorner[1]), aP2 = aMesh->Node (aCorner[2]);
        aFigures.myArea += 0.5 * gp_Vec (aP0, aP1).Crossed (gp_Vec (aP0, aP2)).Magnitude();
        aFigures.myVolume += gp_Vec (aP0.XYZ()).Dot (gp_Vec (aP1.XYZ()).Crossed (gp_Vec (aP2.XYZ()))) / 6.;
    }
    return aFigures;
}

//! The area of the triangles OCCT reads from thePath; -1 when it reads none.
inline double StlArea (const QString& thePath)
{
    const StlFigures aFigures = MeasureStl (thePath);
    return aFigures.myIsRead ? aFigures.myArea : -1.;
}

} // namespace TornavellTest

#endif
