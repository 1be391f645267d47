// Fuzz target: arbitrary coordinate, normal and index lists handed to a
// triangle set and converted to a kernel triangulation. Nothing may read
// outside the arrays, whatever the indices.
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_IndexedTriangleSetConverter.hxx>

#include <Poly_Triangulation.hxx>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// Builds a triangle set from the input, converts it and traps if a resulting triangle names a node
// that does not exist. Three header bytes choose the number of points, triangles or polygons, and
// the number of normals. Of the remaining bytes, the even ones become indices and the odd ones the
// polygon sizes. Points and normals share one index list although their numbers are chosen
// separately.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    if (theSize < 3) {
        return 0;
    }
    const size_t aNbPoints = theData[0] % 16;
    const bool aPolygons = (theData[1] & 1) != 0;
    const size_t aNbNormals = theData[2] % 16;
    theData += 3;
    theSize -= 3;

    std::vector<velto::ModelData_Point> aPoints;
    for (size_t i = 0; i < aNbPoints; ++i) {
        aPoints.emplace_back (double (i), double (i * i % 7), 0.);
    }
    std::vector<int> anIndices;
    for (size_t i = 0; i + 1 < theSize; i += 2) {
        // The signed byte gives -128 to 127 for at most 15 points, so indices can be negative
        // (0xFF is -1) or too large.
        anIndices.push_back (int (int8_t (theData[i])));
    }
    velto::ModelData_IndexedTriangleSet aSet;
    if (aPolygons) {
        std::vector<int> aCounts;
        size_t aUsed = 0;
        for (size_t i = 1; i < theSize && aUsed < anIndices.size(); i += 2) {
            const int aCount = 1 + theData[i] % 6;
            // The sizes, 1 to 6, must not add up to more than the indices present, because this
            // AddCoordinates overload is not told their number. With 5 indices, a 3 followed by a
            // 4 stops after the 3.
            if (aUsed + aCount > anIndices.size()) {
                break;
            }
            aCounts.push_back (aCount);
            aUsed += size_t (aCount);
        }
        aSet.AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), aCounts.data(), aCounts.size());
    } else {
        aSet.AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size());
    }
    std::vector<velto::internal::ModelData_BaseVector<float>> aNormals (aNbNormals, velto::internal::ModelData_BaseVector<float> (0.f, 0.f, 1.f));
    aSet.AddNormals (aNormals.data(), aNormals.size(), anIndices.data(), anIndices.size());

    const opencascade::handle<Poly_Triangulation> aTri = velto::ModelData_IndexedTriangleSetConverter::Convert (aSet);
    if (!aTri.IsNull()) {
        for (int t = 1; t <= aTri->NbTriangles(); ++t) {
            int n1, n2, n3;
            aTri->Triangle (t).Get (n1, n2, n3);
            // Nodes of a Poly_Triangulation are numbered from 1 to NbNodes().
            if (n1 < 1 || n1 > aTri->NbNodes() || n2 < 1 || n2 > aTri->NbNodes() || n3 < 1 || n3 > aTri->NbNodes()) {
                __builtin_trap();
            }
            (void) aTri->Node (n1);
        }
    }
    return 0;
}
