/*
 * Copies a flattened triangle set into a new kernel triangulation, shifting zero-based vertex
 * numbers to the kernel's one-based ones. The checks come before anything is allocated: a bad
 * vertex number ends the conversion with a null handle, while normals or texture coordinates that
 * are too few are just dropped. Nodes and triangles are filled next, then the optional attributes,
 * read by vertex number.
 */
#include <ModelData_IndexedTriangleSetConverter.hxx>

#include <Base_Logger.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_IndexedTriangleSetImpl.hxx>

namespace velto {

opencascade::handle<Poly_Triangulation> ModelData_IndexedTriangleSetConverter::Convert (ModelData_IndexedTriangleSet& theSet)
{
    const int aNbFaces = theSet.NumberOfFaces();
    if (aNbFaces == 0) {
        return opencascade::handle<Poly_Triangulation>();
    }
    const int aNbNodes = theSet.NumberOfVertices();

    // The kernel takes node numbers as they are and fails much later (or
    // reads outside its arrays) on a bad one: check them all first.
    for (int f = 0; f < aNbFaces; ++f) {
        for (int c = 0; c < 3; ++c) {
            const int anIndex = theSet.CoordinateIndex (f, c);
            // With 4 vertices the numbers 0 to 3 pass and 4 is refused. A set that has triangles
            // but no vertices is refused here at its first corner.
            if (anIndex < 0 || anIndex >= aNbNodes) {
                VELTO_LOG_ERROR ("Triangle set to triangulation: triangle " << f << " names vertex " << anIndex
                                 << " of " << aNbNodes << "; not converted");
                return opencascade::handle<Poly_Triangulation>();
            }
        }
    }

    bool aHasUV = theSet.HasUVCoordinates();
    // Only a shortage matters: surplus entries are accepted, and those from aNbNodes on are not
    // read.
    if (aHasUV && theSet.NumberOfUVCoordinates() < aNbNodes) {
        VELTO_LOG_WARNING ("Triangle set to triangulation: " << theSet.NumberOfUVCoordinates() << " texture coordinates for "
                           << aNbNodes << " vertices; texture coordinates left out");
        aHasUV = false;
    }
    bool aHasNormals = theSet.HasNormals();
    if (aHasNormals && theSet.NumberOfNormals() < aNbNodes) {
        VELTO_LOG_WARNING ("Triangle set to triangulation: " << theSet.NumberOfNormals() << " normals for "
                           << aNbNodes << " vertices; normals left out");
        aHasNormals = false;
    }

    // Storage for texture coordinates is set up by the constructor, so aHasUV must have its final
    // value by now.
    opencascade::handle<Poly_Triangulation> aTri = new Poly_Triangulation (aNbNodes, aNbFaces, aHasUV);
    for (int i = 0; i < aNbNodes; ++i) {
        aTri->SetNode (i + 1, theSet.Coordinate (i));
    }
    for (int f = 0; f < aNbFaces; ++f) {
        // Triangle 0 with corners (0, 1, 2) becomes triangle 1 with nodes (1, 2, 3).
        aTri->SetTriangle (f + 1, Poly_Triangle (theSet.CoordinateIndex (f, 0) + 1,
                                                 theSet.CoordinateIndex (f, 1) + 1,
                                                 theSet.CoordinateIndex (f, 2) + 1));
    }
    const internal::ModelData_IndexedTriangleSetImpl* anImpl =
        internal::ModelData_ImplTool::ImplOf<internal::ModelData_IndexedTriangleSetImpl> (theSet);
    if (aHasUV) {
        for (int i = 0; i < aNbNodes; ++i) {
            aTri->SetUVNode (i + 1, anImpl->UVCoordinate (i));
        }
    }
    if (aHasNormals) {
        // The constructor call above asked for no normals, so their storage must be added before
        // the first SetNormal.
        aTri->AddNormals();
        for (int i = 0; i < aNbNodes; ++i) {
            const internal::ModelData_BaseVector<float>& aN = theSet.Normal (i);
            aTri->SetNormal (i + 1, gp_Vec3f (aN.X(), aN.Y(), aN.Z()));
        }
    }
    return aTri;
}

} // namespace velto
