/*
 * Finds coordinates of equal bits with a hash map and rebuilds a face set on the distinct ones.
 * Points numbers the distinct points, and Share uses that numbering twice: to pick the coordinates
 * to keep and to rewrite the coordinate indices. The normals, colours and texture coordinates are
 * not renumbered; their nodes are shared with the source face set, so a later change to such a
 * node shows in both.
 */
#include <X3DExp_PointSharer.hxx>

#include <X3DBase_MFVec3d.hxx>

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! A point by the bits of its coordinates.
struct X3DExp_PointSharerKey
{
    // Comparing bits keeps equality in step with the hash, and lets a NaN match another NaN of the
    // same bits, which comparing doubles would not.
    uint64_t myBits[3];

    explicit X3DExp_PointSharerKey (const ModelData_Point& thePoint)
    {
        // + 0. makes -0 and +0 one value: one point.
        const double aXYZ[3] = { thePoint.X() + 0., thePoint.Y() + 0., thePoint.Z() + 0. };
        std::memcpy (myBits, aXYZ, sizeof (myBits));
    }

    bool operator== (const X3DExp_PointSharerKey& theOther) const
    {
        return myBits[0] == theOther.myBits[0] && myBits[1] == theOther.myBits[1] && myBits[2] == theOther.myBits[2];
    }

    struct Hash
    {
        size_t operator() (const X3DExp_PointSharerKey& theKey) const
        {
            uint64_t aHash = 0xcbf29ce484222325ull;
            for (const uint64_t aBits : theKey.myBits) {
                aHash = (aHash ^ aBits) * 0x100000001b3ull;
                // Multiplication carries only upwards, so the high bits are folded down here.
                // Round values such as 1.0 and 2.0 differ only in their high bits and would
                // otherwise agree in the low bits of the hash.
                aHash ^= aHash >> 29;
            }
            return static_cast<size_t> (aHash);
        }
    };
};

} // namespace

opencascade::handle<X3DGeometry3D_IndexedFaceSet> X3DExp_PointSharer::Share (const X3DGeometry3D_IndexedFaceSet& theFaceSet)
{
    const int aNbPoints = theFaceSet.NumberOfVertices();
    // The indices must be checked first, because each of them is used below as a position in
    // aShared without a further test.
    if (aNbPoints < 2 || theFaceSet.CoordIndex().IsNull() || !theFaceSet.HasValidIndices()) {
        return nullptr;
    }
    std::vector<int> aShared;
    const int        aNbShared = Points (theFaceSet, aShared);
    if (aNbShared == aNbPoints) {
        return nullptr;
    }
    const opencascade::handle<X3DBase_MFVec3d> aCoord = new X3DBase_MFVec3d();
    aCoord->reserve (static_cast<size_t> (aNbShared));
    for (int i = 0; i < aNbPoints; ++i) {
        // Points are numbered by first appearance, so the number equals the size only at the first
        // coordinate of a new point. Coordinates A B A C give 0 1 0 2: A, B and C are kept, and
        // the second A is passed over since 0 is not 2.
        if (aShared[static_cast<size_t> (i)] == static_cast<int> (aCoord->size())) {
            aCoord->push_back (theFaceSet.Coordinate (i));
        }
    }

    const X3DBase_MFInt32&                            anOld    = *theFaceSet.CoordIndex();
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aResult = new X3DGeometry3D_IndexedFaceSet();
    aResult->SetCcw (theFaceSet.Ccw());
    aResult->SetSolid (theFaceSet.Solid());
    aResult->SetColorPerVertex (theFaceSet.ColorPerVertex());
    aResult->SetNormalPerVertex (theFaceSet.NormalPerVertex());
    aResult->SetCoord (aCoord);
    // Takes a copy, since the old list may still be needed for the attributes, and only whole
    // triangles, since HasValidIndices checks no index after them.
    const opencascade::handle<X3DBase_MFInt32> aCoordIndex = new X3DBase_MFInt32 (anOld.begin(), anOld.begin() + 3 * theFaceSet.NumberOfFaces());
    for (int& anIndex : *aCoordIndex) {
        anIndex = aShared[static_cast<size_t> (anIndex)];
    }
    aResult->SetCoordIndex (aCoordIndex);
    aResult->SetAttributes (theFaceSet.Attributes());

    // Values given per coordinate were indexed by the old coordinate index:
    // that list becomes theirs.
    const X3DGeometry3D_IndexedFaceSet::IndexList anOwn = theFaceSet.CoordIndex();
    aResult->SetNormalNode (theFaceSet.NormalNode());
    // If coordinate 2 became point 0, its corner must still read normal 2, which only the old list
    // says.
    aResult->SetNormalIndex (theFaceSet.HasNormals() && theFaceSet.NormalPerVertex() && theFaceSet.NormalIndex().IsNull()
                                 ? anOwn
                                 : theFaceSet.NormalIndex());
    aResult->SetColorNode (theFaceSet.ColorNode());
    aResult->SetColorIndex (theFaceSet.HasColors() && theFaceSet.ColorPerVertex() && theFaceSet.ColorIndex().IsNull()
                                ? anOwn
                                : theFaceSet.ColorIndex());
    aResult->SetTexCoordNode (theFaceSet.TexCoordNode());
    aResult->SetTexCoordIndex (theFaceSet.HasTexCoords() && theFaceSet.TexCoordIndex().IsNull() ? anOwn : theFaceSet.TexCoordIndex());
    return aResult;
}

int X3DExp_PointSharer::Points (const X3DGeometry3D_IndexedFaceSet& theFaceSet, std::vector<int>& theShared)
{
    const int aNbPoints = theFaceSet.NumberOfVertices();
    std::unordered_map<X3DExp_PointSharerKey, int, X3DExp_PointSharerKey::Hash> aPoints;
    aPoints.reserve (static_cast<size_t> (aNbPoints));
    theShared.resize (static_cast<size_t> (aNbPoints));
    for (int i = 0; i < aNbPoints; ++i) {
        // The current size is the number a new point would get; emplace keeps an existing entry,
        // so a repeated point yields the number of its first coordinate.
        theShared[static_cast<size_t> (i)] =
            aPoints.emplace (X3DExp_PointSharerKey (theFaceSet.Coordinate (i)), static_cast<int> (aPoints.size())).first->second;
    }
    return static_cast<int> (aPoints.size());
}

} // namespace internal
} // namespace velto
