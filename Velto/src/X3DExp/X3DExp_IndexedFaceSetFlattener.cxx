/*
 * Rewrites a triangle face set so that one index list serves coordinates, normals, colours and
 * texture coordinates alike. Flatten walks the corners face by face, gathers the values met at
 * each into a key and looks that key up in a find-or-add table. A key not seen before becomes a
 * new output vertex, and a known one gives back its index. The key list and the output arrays grow
 * in step, so a position in the one is valid in the others.
 */
#include <X3DExp_IndexedFaceSetFlattener.hxx>

#include <X3DExp_FindOrAddTable.hxx>

#include <Standard_OutOfRange.hxx>

#include <cmath>
#include <cstring>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! One corner: the coordinate and the attribute values met there.
struct X3DExp_FlattenerKey
{
    int                         Coord;
    ModelData_BaseVector<float> Normal;
    ModelData_Color             Color;
    ModelData_Point2d           UV;
};

struct X3DExp_FlattenerTraits
{
    // Mixes one word into the running hash; the order of the words matters. The constant added at
    // the end keeps zeros from vanishing: with seed 0 and value 0 the result would otherwise stay
    // 0, however many zeros came first.
    static uint64_t Combine (uint64_t theSeed, uint64_t theValue)
    {
        const uint64_t M = 0xC6A4A7935BD1E995ULL;
        uint64_t k = theValue * M;
        k ^= k >> 47;
        k *= M;
        theSeed ^= k;
        theSeed *= M;
        return theSeed + 0xE6546B64ULL;
    }

    template <typename T>
    static uint64_t Bits (T theValue)
    {
        theValue = theValue + T (0); // -0 and +0 alike
        // Cleared first because a float fills just four of the eight bytes; the rest would
        // otherwise be indeterminate and the hash not repeatable.
        uint64_t aBits = 0;
        std::memcpy (&aBits, &theValue, sizeof (T));
        return aBits;
    }

    static uint64_t Hash (const X3DExp_FlattenerKey& theKey)
    {
        uint64_t aSeed = Combine (0, static_cast<uint64_t> (theKey.Coord));
        for (int i = 0; i < 3; ++i) {
            aSeed = Combine (aSeed, Bits (theKey.Normal.Coord (i)));
        }
        for (int i = 0; i < 4; ++i) {
            aSeed = Combine (aSeed, Bits (theKey.Color.Value (i)));
        }
        aSeed = Combine (aSeed, Bits (theKey.UV.X()));
        return Combine (aSeed, Bits (theKey.UV.Y()));
    }

    static bool Equal (const X3DExp_FlattenerKey& theA, const X3DExp_FlattenerKey& theB)
    {
        // Coordinates compare by index, not by position: two coordinates at the same place under
        // different indices remain two vertices.
        if (theA.Coord != theB.Coord) {
            return false;
        }
        double aSum = 0.;
        for (int i = 0; i < 3; ++i) {
            const double d = double (theA.Normal.Coord (i)) - double (theB.Normal.Coord (i));
            if (d * d > 1e-14) {
                return false;
            }
            aSum += d * d;
        }
        if (aSum > 1e-14) {
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            if (std::abs (theA.Color.Value (i) - theB.Color.Value (i)) > 1e-4f) {
                return false;
            }
        }
        const double du = theA.UV.X() - theB.UV.X();
        const double dv = theA.UV.Y() - theB.UV.Y();
        return du * du <= 1e-18 && dv * dv <= 1e-18 && du * du + dv * dv <= 1e-18;
    }
};

struct X3DExp_FlattenerStore
{
    // Points to the vector rather than to its elements, as push_back may move those while the
    // table is in use.
    const std::vector<X3DExp_FlattenerKey>* myKeys;
    const X3DExp_FlattenerKey& operator() (int theIndex) const { return (*myKeys)[theIndex]; }
};

} // namespace

opencascade::handle<X3DGeometry3D_IndexedFaceSet> X3DExp_IndexedFaceSetFlattener::Flatten (const X3DGeometry3D_IndexedFaceSet& theFaceSet,
                                                                                           bool theFaceNormals)
{
    // Must come first: the loops below use the indices without further checks.
    if (!theFaceSet.HasValidIndices()) {
        throw Standard_OutOfRange ("X3DExp_IndexedFaceSetFlattener: index out of range");
    }
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aResult = new X3DGeometry3D_IndexedFaceSet();
    aResult->SetColorPerVertex (true);
    aResult->SetNormalPerVertex (true);
    aResult->SetCoord (new X3DBase_MFVec3d());
    aResult->SetCoordIndex (new X3DBase_MFInt32());
    aResult->Reserve (theFaceSet);

    const bool hasNormals   = theFaceSet.NumberOfNormals() > 0;
    const bool hasColors    = theFaceSet.NumberOfColors() > 0;
    const bool hasTexCoords = theFaceSet.NumberOfTexCoords() > 0;
    // Normals are written when the source has them or when face normals are asked for; given
    // normals take precedence over computed ones.
    const bool toAddNormals = hasNormals || theFaceNormals;
    if (toAddNormals) {
        aResult->SetNormalNode (new X3DRendering_Normal (new X3DBase_MFVec3f()));
    }
    if (hasColors) {
        aResult->SetColorNode (new X3DRendering_Color (new X3DBase_MFColor()));
    }
    if (hasTexCoords) {
        aResult->SetTexCoordNode (new X3DRendering_TextureCoordinate (new X3DBase_MFVec2f()));
    }

    const int aNbFaces = theFaceSet.NumberOfFaces();
    X3DExp_FindOrAddTable<X3DExp_FlattenerKey, X3DExp_FlattenerTraits> aTable (static_cast<size_t> (theFaceSet.NumberOfVertices()));
    std::vector<X3DExp_FlattenerKey> aKeys;
    const X3DExp_FlattenerStore aStore { &aKeys };
    X3DBase_MFInt32& aCoordIndex = *aResult->CoordIndex();
    aCoordIndex.reserve (3 * static_cast<size_t> (aNbFaces));

    // Attributes the face set lacks keep these starting values in all keys, so they never tell two
    // corners apart.
    X3DExp_FlattenerKey aKey { 0, ModelData_BaseVector<float>(), ModelData_Color (0.f, 0.f, 0.f, 1.f), ModelData_Point2d() };
    for (int f = 0; f < aNbFaces; ++f) {
        const bool toComputeNormal = !hasNormals && theFaceNormals;
        // Computed once per face and given to its three corners. Corners at one coordinate split
        // where their faces have different normals: a cube with 8 coordinates needs 24 vertices,
        // three for each coordinate, when the two triangles of a side yield the same normal.
        const ModelData_BaseVector<float> aFaceNormal = toComputeNormal ? theFaceSet.FaceNormal (f)
                                                                        : ModelData_BaseVector<float>();
        for (int c = 0; c < 3; ++c) {
            aKey.Coord = theFaceSet.CoordinateIndex (f, c);
            if (hasNormals) {
                aKey.Normal = theFaceSet.VertexNormal (f, c);
            } else if (toComputeNormal) {
                aKey.Normal = aFaceNormal;
            }
            if (hasColors) {
                aKey.Color = theFaceSet.VertexColor (f, c);
            }
            if (hasTexCoords) {
                aKey.UV = theFaceSet.TexCoord (f, c);
            }
            bool isNew = false;
            // The index offered is the position the key takes if it is new, so the pushes below
            // must follow before the next lookup. Two triangles sharing an edge with equal
            // attributes give 0 1 2 and, for example, 2 1 3: four vertices for six corners.
            const int anIndex = aTable.FindOrAdd (aKey, aStore, static_cast<int> (aKeys.size()), isNew);
            if (isNew) {
                aKeys.push_back (aKey);
                aResult->AddCoordinate (theFaceSet.Coordinate (aKey.Coord));
                if (toAddNormals) {
                    aResult->GetNormals().push_back (aKey.Normal);
                }
                if (hasColors) {
                    aResult->GetColors().push_back (aKey.Color);
                }
                if (hasTexCoords) {
                    aResult->GetTexCoords().push_back (aKey.UV);
                }
            }
            // Three entries per face without separators, in the order of the source faces; no face
            // is dropped.
            aCoordIndex.push_back (anIndex);
        }
    }
    return aResult;
}

} // namespace internal
} // namespace velto
