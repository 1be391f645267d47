#ifndef _X3DTestTools_HeaderFile
#define _X3DTestTools_HeaderFile

// Shared helpers of the X3D node layer tests: small meshes of known
// topology, raw (unwelded) STL triangle soups and topology counts.

#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <Message_ProgressRange.hxx>
#include <RWStl_Reader.hxx>
#include <gp_XYZ.hxx>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace X3DTest {

typedef opencascade::handle<velto::internal::X3DGeometry3D_IndexedFaceSet> FaceSetHandle;

inline FaceSetHandle MakeFaceSet (const std::vector<velto::ModelData_Point>& thePoints,
                                  const std::vector<int>& theIndices)
{
    FaceSetHandle aFaceSet = new velto::internal::X3DGeometry3D_IndexedFaceSet();
    aFaceSet->AddCoordinates (thePoints.data(), thePoints.size(), theIndices.data(), theIndices.size());
    return aFaceSet;
}

//! V - E + F over the triangles (vertices that some triangle uses).
inline int EulerCharacteristic (const velto::internal::X3DGeometry3D_IndexedFaceSet& theFaceSet)
{
    std::set<int> aVertices;
    std::set<std::pair<int, int>> anEdges;
    for (int f = 0; f < theFaceSet.NumberOfFaces(); ++f) {
        for (int c = 0; c < 3; ++c) {
            const int a = theFaceSet.CoordinateIndex (f, c);
            const int b = theFaceSet.CoordinateIndex (f, (c + 1) % 3);
            aVertices.insert (a);
            anEdges.insert (std::make_pair (std::min (a, b), std::max (a, b)));
        }
    }
    return static_cast<int> (aVertices.size()) - static_cast<int> (anEdges.size()) + theFaceSet.NumberOfFaces();
}

//! Closed box of 8 vertices and 12 triangles, outward (counter-clockwise).
inline FaceSetHandle MakeCube()
{
    std::vector<velto::ModelData_Point> aPoints;
    for (int i = 0; i < 8; ++i) {
        aPoints.emplace_back (double (i & 1), double ((i >> 1) & 1), double ((i >> 2) & 1));
    }
    const std::vector<int> anIndices = {
        0, 2, 1,  1, 2, 3,   // z = 0
        4, 5, 6,  5, 7, 6,   // z = 1
        0, 1, 4,  1, 5, 4,   // y = 0
        2, 6, 3,  3, 6, 7,   // y = 1
        0, 4, 2,  2, 4, 6,   // x = 0
        1, 3, 5,  3, 7, 5 }; // x = 1
    return MakeFaceSet (aPoints, anIndices);
}

//! A torus as an n x m quad grid wrapped in both directions (genus 1).
inline FaceSetHandle MakeTorus (int theN, int theM)
{
    std::vector<velto::ModelData_Point> aPoints;
    for (int i = 0; i < theN; ++i) {
        const double u = 2. * M_PI * i / theN;
        for (int j = 0; j < theM; ++j) {
            const double v = 2. * M_PI * j / theM;
            aPoints.emplace_back ((3. + std::cos (v)) * std::cos (u), (3. + std::cos (v)) * std::sin (u), std::sin (v));
        }
    }
    std::vector<int> anIndices;
    for (int i = 0; i < theN; ++i) {
        for (int j = 0; j < theM; ++j) {
            const int a = i * theM + j;
            const int b = ((i + 1) % theN) * theM + j;
            const int c = ((i + 1) % theN) * theM + (j + 1) % theM;
            const int d = i * theM + (j + 1) % theM;
            anIndices.insert (anIndices.end(), { a, b, c, a, c, d });
        }
    }
    return MakeFaceSet (aPoints, anIndices);
}

//! A flat n x m grid of quads split into triangles (a disc).
inline FaceSetHandle MakeGrid (int theN, int theM)
{
    std::vector<velto::ModelData_Point> aPoints;
    for (int i = 0; i <= theN; ++i) {
        for (int j = 0; j <= theM; ++j) {
            aPoints.emplace_back (double (i), double (j), 0.);
        }
    }
    std::vector<int> anIndices;
    for (int i = 0; i < theN; ++i) {
        for (int j = 0; j < theM; ++j) {
            const int a = i * (theM + 1) + j;
            const int b = (i + 1) * (theM + 1) + j;
            anIndices.insert (anIndices.end(), { a, b, b + 1, a, b + 1, a + 1 });
        }
    }
    return MakeFaceSet (aPoints, anIndices);
}

//! STL file as written: three nodes per facet, nothing welded (the kernel's
//! reader merges equal nodes on the fly; FaceSet() undoes that).
class StlSoupReader : public RWStl_Reader
{
public:
    //! The kernel's reader reports a failure on some ASCII files that it
    //! read completely (a trailing line after "endsolid"): success is any
    //! triangle read.
    bool ReadFile (const std::string& thePath)
    {
        Read (thePath.c_str(), Message_ProgressRange());
        return !myTriangles.empty();
    }

    Standard_Integer AddNode (const gp_XYZ& thePnt) override
    {
        myNodes.push_back (thePnt);
        return static_cast<Standard_Integer> (myNodes.size()) - 1;
    }

    void AddTriangle (Standard_Integer theN1, Standard_Integer theN2, Standard_Integer theN3) override
    {
        myTriangles.insert (myTriangles.end(), { theN1, theN2, theN3 });
    }

    //! The soup as a face set: three new points per triangle.
    FaceSetHandle FaceSet() const
    {
        std::vector<velto::ModelData_Point> aPoints;
        aPoints.reserve (myTriangles.size());
        std::vector<int> anIndices (myTriangles.size());
        for (size_t i = 0; i < myTriangles.size(); ++i) {
            const gp_XYZ& aNode = myNodes[myTriangles[i]];
            aPoints.emplace_back (aNode.X(), aNode.Y(), aNode.Z());
            anIndices[i] = static_cast<int> (i);
        }
        return MakeFaceSet (aPoints, anIndices);
    }

    std::vector<gp_XYZ> myNodes;
    std::vector<int>    myTriangles;
};

} // namespace X3DTest

#endif
