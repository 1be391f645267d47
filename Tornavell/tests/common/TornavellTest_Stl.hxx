#ifndef _TornavellTest_Stl_HeaderFile
#define _TornavellTest_Stl_HeaderFile

// An STL file as OCCT's reader takes it: the judge of the converter's mesh
// output. Needs Velto::OCCT_Exchange.

#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>
#include <gp_Vec.hxx>

#include <QString>

namespace TornavellTest {

//! The area of the triangles OCCT reads from thePath; -1 when it reads none.
inline double StlArea (const QString& thePath)
{
    const opencascade::handle<Poly_Triangulation> aMesh = RWStl::ReadFile (thePath.toLocal8Bit().constData());
    if (aMesh.IsNull()) {
        return -1.;
    }
    double anArea = 0.;
    for (int i = 1; i <= aMesh->NbTriangles(); ++i) {
        int aCorner[3];
        aMesh->Triangle (i).Get (aCorner[0], aCorner[1], aCorner[2]);
        const gp_Pnt aP0 = aMesh->Node (aCorner[0]);
        anArea += 0.5 * gp_Vec (aP0, aMesh->Node (aCorner[1])).Crossed (gp_Vec (aP0, aMesh->Node (aCorner[2]))).Magnitude();
    }
    return anArea;
}

} // namespace TornavellTest

#endif
