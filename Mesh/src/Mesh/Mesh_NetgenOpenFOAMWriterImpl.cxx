/*
 * Turns a tetrahedral Netgen mesh into the five text files of an OpenFOAM polyMesh. WriteFile
 * gathers the cells, renumbers the points they use, derives the unique triangles between them,
 * orients these and gives the outer ones their boundary conditions. It then sorts the faces once
 * and writes in that order, because owner, neighbour and patch ranges all refer to a face by its
 * position. The texts are complete in memory before the first file is saved, so a rejected mesh
 * leaves existing files untouched.
 */
#include <Mesh_NetgenOpenFOAMWriterImpl.hxx>

#include <Base_Logger.hxx>
#include <Base_String.hxx>
#include <Mesh_NetgenMeshDS.hxx>
#include <Mesh_NetgenOpenFOAMBCProviderAdapter.hxx>

#include <meshing.hpp>

#include <boost/filesystem/operations.hpp>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! One face of the polyMesh: its points (polyMesh numbers), its owner and
//! neighbour cells (-1 for a boundary face) and, on the boundary, its
//! boundary condition (0 when no surface element names one).
struct Mesh_NetgenOpenFOAMWriter_Face
{
    // The corner order sets the direction of the normal, so it may change once the owner's fourth
    // corner is known.
    std::array<int, 3> myNodes;
    // Cells are visited in rising order and the first one to meet a face owns it, so the owner
    // number never exceeds the neighbour number.
    int                myOwner     = -1;
    int                myNeighbour = -1;
    int                myBC        = 0;
};

struct Mesh_NetgenOpenFOAMWriter_KeyHash
{
    size_t operator() (const std::array<int, 3>& theKey) const
    {
        // The mixing depends on the order of the three numbers, so keys must be sorted before they
        // are hashed.
        uint64_t aSeed = 1469598103934665603ull;
        for (const int aValue : theKey) {
            // A surface point that no cell uses has number -1; going through uint32_t keeps its
            // sign from filling the upper 32 bits.
            aSeed = (aSeed ^ static_cast<uint64_t> (static_cast<uint32_t> (aValue))) * 1099511628211ull;
        }
        return static_cast<size_t> (aSeed);
    }
};

// Sorting makes the key independent of corner order: (7, 2, 5) and (5, 7, 2) both give (2, 5, 7),
// so two cells sharing a face find the same entry.
std::array<int, 3> Mesh_NetgenOpenFOAMWriter_Key (int theA, int theB, int theC)
{
    std::array<int, 3> aKey = { theA, theB, theC };
    std::sort (aKey.begin(), aKey.end());
    return aKey;
}

// Without a precision, to_chars gives the shortest text that reads back as the same double,
// whatever the locale; 32 characters are enough for it.
void Mesh_NetgenOpenFOAMWriter_Append (std::string& theText, double theValue)
{
    char aBuffer[32];
    const std::to_chars_result aResult = std::to_chars (aBuffer, aBuffer + sizeof (aBuffer), theValue);
    theText.append (aBuffer, aResult.ptr);
}

// Callers cast counts and indices to long long, since a plain int would be ambiguous between this
// overload and the one for double. The longest value takes 20 characters with its sign.
void Mesh_NetgenOpenFOAMWriter_Append (std::string& theText, long long theValue)
{
    char aBuffer[24];
    const std::to_chars_result aResult = std::to_chars (aBuffer, aBuffer + sizeof (aBuffer), theValue);
    theText.append (aBuffer, aResult.ptr);
}

std::string Mesh_NetgenOpenFOAMWriter_Header (const char* theClass, const char* theObject, const std::string& theNote)
{
    std::string aText = "FoamFile\n{\n    version     2.0;\n    format      ascii;\n    class       ";
    aText += theClass;
    aText += ";\n";
    if (!theNote.empty()) {
        aText += "    note        \"" + theNote + "\";\n";
    }
    aText += "    location    \"constant/polyMesh\";\n    object      ";
    aText += theObject;
    aText += ";\n}\n\n";
    return aText;
}

//! An OpenFOAM word: no white space, quotes, braces, parentheses, slashes or
//! semicolons, which would break the dictionary.
std::string Mesh_NetgenOpenFOAMWriter_Word (const std::string& theText)
{
    std::string aWord = theText;
    for (char& aChar : aWord) {
        // Where char is signed, UTF-8 bytes are negative and would pass for control characters; as
        // unsigned values they stay unchanged. "inlet 1/a" becomes "inlet_1_a".
        const unsigned char aCode = static_cast<unsigned char> (aChar);
        if (aCode <= ' ' || aCode == 127 || std::string ("\"'{}()[];/\\$#").find (aChar) != std::string::npos) {
            aChar = '_';
        }
    }
    return aWord;
}

bool Mesh_NetgenOpenFOAMWriter_Save (const std::string& thePath, const std::string& theText, bool theCompress)
{
    if (theCompress) {
        const std::string aPath = thePath + ".gz";
        gzFile aFile = gzopen (aPath.c_str(), "wb");
        if (!aFile) {
            VELTO_LOG_ERROR ("OpenFOAM writer: cannot create the file " << aPath);
            return false;
        }
        bool anOk = true;
        for (size_t anOffset = 0; anOk && anOffset < theText.size();) {
            // gzwrite returns the byte count as an int, so pieces of at most 2^30 bytes keep that
            // count representable. A text of 2.5 GiB goes out in three calls.
            const unsigned aChunk = static_cast<unsigned> (std::min<size_t> (theText.size() - anOffset, 1u << 30));
            anOk = gzwrite (aFile, theText.data() + anOffset, aChunk) == static_cast<int> (aChunk);
            anOffset += aChunk;
        }
        // gzclose flushes what is still buffered, so its result counts too. It stands before the
        // && so that the file is closed even after a failed write.
        anOk = gzclose (aFile) == Z_OK && anOk;
        if (!anOk) {
            VELTO_LOG_ERROR ("OpenFOAM writer: cannot write the file " << aPath);
        }
        return anOk;
    }
    std::ofstream aFile (thePath, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!aFile.is_open()) {
        VELTO_LOG_ERROR ("OpenFOAM writer: cannot create the file " << thePath);
        return false;
    }
    aFile.write (theText.data(), static_cast<std::streamsize> (theText.size()));
    // Closing flushes the buffer, so the stream is tested only afterwards to catch a failure at
    // that point as well.
    aFile.close();
    if (!aFile) {
        VELTO_LOG_ERROR ("OpenFOAM writer: cannot write the file " << thePath);
        return false;
    }
    return true;
}

} // namespace

// The saves at the end run one after another and stop at the first failure, so files saved before
// it stay on disk.
bool Mesh_NetgenOpenFOAMWriterImpl::WriteFile (const Mesh_NetgenMeshDS& theMesh, const Base_String& thePath) const
{
    const netgen::Mesh* aMeshPtr = NetgenMesh (theMesh);
    if (!aMeshPtr) {
        return false;
    }
    const netgen::Mesh& aMesh = *aMeshPtr;
    const std::string   aFolder = std::string (thePath.Data()) + "/constant/polyMesh";
    boost::system::error_code anError;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is not an error.
    boost::filesystem::create_directories (aFolder, anError);
    if (anError) {
        VELTO_LOG_ERROR ("OpenFOAM writer: cannot create the folder " << aFolder << ": " << anError.message());
        return false;
    }

    // Cells: the corners of the tetrahedra (second-order nodes are not part
    // of a polyMesh).
    std::vector<std::array<int, 4>> aCells;
    aCells.reserve (static_cast<size_t> (aMesh.GetNE()));
    // Netgen counts elements from 1, while cells count from 0 and skip deleted elements: if
    // element 2 is deleted, element 3 becomes cell 1.
    for (int i = 1; i <= static_cast<int> (aMesh.GetNE()); ++i) {
        const netgen::Element& anElement = aMesh.VolumeElement (i);
        if (anElement.IsDeleted()) {
            continue;
        }
        if (anElement.GetType() != netgen::TET && anElement.GetType() != netgen::TET10) {
            VELTO_LOG_ERROR ("OpenFOAM writer: only tetrahedral meshes are written; element " << i << " is not a tetrahedron");
            return false;
        }
        // A ten-node tetrahedron lists its corners first, so both accepted types are read alike.
        aCells.push_back ({ anElement.PNum (1), anElement.PNum (2), anElement.PNum (3), anElement.PNum (4) });
    }
    if (aCells.empty()) {
        VELTO_LOG_ERROR ("OpenFOAM writer: the mesh has no volume elements");
        return false;
    }

    // Points that cells use, numbered from 0 in Netgen's order.
    const int aNbNetgenPoints = static_cast<int> (aMesh.GetNP());
    // Slot 0 stays unused because Netgen points count from 1. A slot holds -1 for a point no cell
    // uses and 0 for a used point still waiting for its number.
    std::vector<int> aPointNumbers (static_cast<size_t> (aNbNetgenPoints) + 1, -1);
    for (const std::array<int, 4>& aCell : aCells) {
        for (const int aPoint : aCell) {
            if (aPoint < 1 || aPoint > aNbNetgenPoints) {
                VELTO_LOG_ERROR ("OpenFOAM writer: an element names point " << aPoint << " of " << aNbNetgenPoints);
                return false;
            }
            aPointNumbers[aPoint] = 0;
        }
    }
    std::vector<int> aPoints;
    for (int p = 1; p <= aNbNetgenPoints; ++p) {
        // Each slot is tested before it is overwritten, so the final number 0 is not confused with
        // the mark. If cells use points 2, 5, 8 and 9, these become 0 to 3 and aPoints holds {2,
        // 5, 8, 9} for the way back.
        if (aPointNumbers[p] == 0) {
            aPointNumbers[p] = static_cast<int> (aPoints.size());
            aPoints.push_back (p);
        }
    }

    // Faces: each of a cell's four, met once on the boundary and twice inside.
    std::vector<Mesh_NetgenOpenFOAMWriter_Face> aFaces;
    // Four faces per cell, with inner ones shared by two cells, make roughly two per cell; the
    // reserve only saves reallocation.
    aFaces.reserve (aCells.size() * 2 + 16);
    std::unordered_map<std::array<int, 3>, int, Mesh_NetgenOpenFOAMWriter_KeyHash> aFaceOf;
    aFaceOf.reserve (aCells.size() * 3);
    // Row k holds the three corners opposite corner k. The winding is provisional, as the normal
    // test further down settles it.
    static const int THE_FACE_CORNERS[4][3] = { { 1, 2, 3 }, { 0, 3, 2 }, { 0, 1, 3 }, { 0, 2, 1 } };
    for (size_t c = 0; c < aCells.size(); ++c) {
        const std::array<int, 4>& aCell = aCells[c];
        for (int k = 0; k < 4; ++k) {
            const int aA = aPointNumbers[aCell[THE_FACE_CORNERS[k][0]]];
            const int aB = aPointNumbers[aCell[THE_FACE_CORNERS[k][1]]];
            const int aC = aPointNumbers[aCell[THE_FACE_CORNERS[k][2]]];
            // The index is taken before the face is appended, so it equals the position the face
            // will get. If the key exists, emplace leaves it alone and returns the first cell's
            // entry.
            const auto anInserted = aFaceOf.emplace (Mesh_NetgenOpenFOAMWriter_Key (aA, aB, aC), static_cast<int> (aFaces.size()));
            if (anInserted.second) {
                Mesh_NetgenOpenFOAMWriter_Face aFace;
                aFace.myNodes = { aA, aB, aC };
                aFace.myOwner = static_cast<int> (c);
                aFaces.push_back (aFace);
                continue;
            }
            Mesh_NetgenOpenFOAMWriter_Face& aFace = aFaces[anInserted.first->second];
            // The second meeting fills in the neighbour, so finding one already set means this is
            // the third.
            if (aFace.myNeighbour >= 0) {
                VELTO_LOG_ERROR ("OpenFOAM writer: a face is shared by more than two elements");
                return false;
            }
            aFace.myNeighbour = static_cast<int> (c);
        }
    }

    // Normals away from the owner: the owner's fourth corner lies behind.
    const auto aPosition = [&] (int theNumber) -> const netgen::MeshPoint& { return aMesh.Point (aPoints[theNumber]); };
    for (Mesh_NetgenOpenFOAMWriter_Face& aFace : aFaces) {
        const std::array<int, 4>& anOwner = aCells[aFace.myOwner];
        // The apex is the owner's corner that is not on the face; it stays -1 if there is none,
        // and the face then keeps its order.
        int anApex = -1;
        for (const int aCorner : anOwner) {
            const int aNumber = aPointNumbers[aCorner];
            if (aNumber != aFace.myNodes[0] && aNumber != aFace.myNodes[1] && aNumber != aFace.myNodes[2]) {
                anApex = aNumber;
            }
        }
        const netgen::MeshPoint& aP0 = aPosition (aFace.myNodes[0]);
        const netgen::Vec<3>     aNormal = netgen::Cross (aPosition (aFace.myNodes[1]) - aP0, aPosition (aFace.myNodes[2]) - aP0);
        // A positive product puts the apex on the side the normal points to, and swapping two
        // corners reverses the normal. For (0,0,0), (1,0,0), (0,1,0) the normal is (0,0,1); an
        // apex at (0,0,1) gives 1, so the swap turns the normal to (0,0,-1).
        if (anApex >= 0 && aNormal * (aPosition (anApex) - aP0) > 0.) {
            std::swap (aFace.myNodes[1], aFace.myNodes[2]);
        }
    }

    // Boundary conditions of the boundary faces, from the surface elements.
    for (int i = 1; i <= static_cast<int> (aMesh.GetNSE()); ++i) {
        const netgen::Element2d& aSurface = aMesh.SurfaceElement (i);
        // GetNV counts corners only, so six-node triangles pass as well as plain ones.
        if (aSurface.IsDeleted() || aSurface.GetNV() != 3) {
            continue;
        }
        const int aA = aSurface.PNum (1), aB = aSurface.PNum (2), aC = aSurface.PNum (3);
        // This must come before the lookup below, since aPointNumbers has slots only up to the
        // mesh's point count.
        if (aA < 1 || aB < 1 || aC < 1 || aA > aNbNetgenPoints || aB > aNbNetgenPoints || aC > aNbNetgenPoints) {
            continue;
        }
        // A point outside all cells puts -1 into the key, which no stored face contains, so such
        // an element finds nothing.
        const auto anIt = aFaceOf.find (Mesh_NetgenOpenFOAMWriter_Key (aPointNumbers[aA], aPointNumbers[aB], aPointNumbers[aC]));
        const int  aDescriptor = aSurface.GetIndex();
        // A surface element lying between two cells is passed over, because internal faces belong
        // to no patch. If several elements match one boundary face, the last one decides.
        if (anIt != aFaceOf.end() && aFaces[anIt->second].myNeighbour < 0 && aDescriptor >= 1 && aDescriptor <= aMesh.GetNFD()) {
            aFaces[anIt->second].myBC = aMesh.GetFaceDescriptor (aDescriptor).BCProperty();
        }
    }

    // The order OpenFOAM wants: internal faces by owner and neighbour, then
    // the boundary by condition (each in cell order).
    std::vector<int> anOrder (aFaces.size());
    for (size_t i = 0; i < anOrder.size(); ++i) {
        anOrder[i] = static_cast<int> (i);
    }
    // Internal faces with owner and neighbour (0,5), (1,3), (0,2) come out as (0,2), (0,5), (1,3).
    // Boundary faces of one condition must end up adjacent, because a patch is stored as a start
    // and a count. Stability keeps faces that compare equal in the order they were found.
    std::stable_sort (anOrder.begin(), anOrder.end(), [&] (int theLeft, int theRight) {
        const Mesh_NetgenOpenFOAMWriter_Face& aL = aFaces[theLeft];
        const Mesh_NetgenOpenFOAMWriter_Face& aR = aFaces[theRight];
        const bool aLInternal = aL.myNeighbour >= 0, aRInternal = aR.myNeighbour >= 0;
        if (aLInternal != aRInternal) {
            return aLInternal;
        }
        if (aLInternal) {
            return aL.myOwner != aR.myOwner ? aL.myOwner < aR.myOwner : aL.myNeighbour < aR.myNeighbour;
        }
        return aL.myBC != aR.myBC ? aL.myBC < aR.myBC : aL.myOwner < aR.myOwner;
    });
    // With internal faces sorted to the front, their count is also the position of the first
    // boundary face.
    size_t aNbInternal = 0;
    while (aNbInternal < anOrder.size() && aFaces[anOrder[aNbInternal]].myNeighbour >= 0) {
        ++aNbInternal;
    }

    const std::string aNote = "nPoints: " + std::to_string (aPoints.size()) + " nCells: " + std::to_string (aCells.size())
                            + " nFaces: " + std::to_string (aFaces.size()) + " nInternalFaces: " + std::to_string (aNbInternal);
    std::string aPointsText = Mesh_NetgenOpenFOAMWriter_Header ("vectorField", "points", std::string());
    Mesh_NetgenOpenFOAMWriter_Append (aPointsText, static_cast<long long> (aPoints.size()));
    aPointsText += "\n(\n";
    for (const int aPoint : aPoints) {
        const netgen::MeshPoint& aP = aMesh.Point (aPoint);
        aPointsText += '(';
        for (int d = 0; d < 3; ++d) {
            if (d > 0) {
                aPointsText += ' ';
            }
            Mesh_NetgenOpenFOAMWriter_Append (aPointsText, aP (d));
        }
        aPointsText += ")\n";
    }
    aPointsText += ")\n";

    std::string aFacesText = Mesh_NetgenOpenFOAMWriter_Header ("faceList", "faces", std::string());
    std::string anOwnerText = Mesh_NetgenOpenFOAMWriter_Header ("labelList", "owner", aNote);
    std::string aNeighbourText = Mesh_NetgenOpenFOAMWriter_Header ("labelList", "neighbour", aNote);
    Mesh_NetgenOpenFOAMWriter_Append (aFacesText, static_cast<long long> (aFaces.size()));
    Mesh_NetgenOpenFOAMWriter_Append (anOwnerText, static_cast<long long> (aFaces.size()));
    // The neighbour list is shorter than the owner list, because boundary faces have no entry in
    // it.
    Mesh_NetgenOpenFOAMWriter_Append (aNeighbourText, static_cast<long long> (aNbInternal));
    aFacesText += "\n(\n";
    anOwnerText += "\n(\n";
    aNeighbourText += "\n(\n";
    for (size_t i = 0; i < anOrder.size(); ++i) {
        const Mesh_NetgenOpenFOAMWriter_Face& aFace = aFaces[anOrder[i]];
        aFacesText += "3(";
        for (int k = 0; k < 3; ++k) {
            if (k > 0) {
                aFacesText += ' ';
            }
            // These are the new 0-based numbers, which match the order of the points file.
            Mesh_NetgenOpenFOAMWriter_Append (aFacesText, static_cast<long long> (aFace.myNodes[k]));
        }
        aFacesText += ")\n";
        Mesh_NetgenOpenFOAMWriter_Append (anOwnerText, static_cast<long long> (aFace.myOwner));
        anOwnerText += '\n';
        // Internal faces fill the first positions, so entry i of both lists describes the same
        // face.
        if (i < aNbInternal) {
            Mesh_NetgenOpenFOAMWriter_Append (aNeighbourText, static_cast<long long> (aFace.myNeighbour));
            aNeighbourText += '\n';
        }
    }
    aFacesText += ")\n";
    anOwnerText += ")\n";
    aNeighbourText += ")\n";

    // Patches, one per boundary condition met, named after it.
    std::vector<std::pair<int, std::pair<size_t, size_t>>> aPatches; // condition, start, count
    for (size_t i = aNbInternal; i < anOrder.size(); ++i) {
        const int aBC = aFaces[anOrder[i]].myBC;
        // Sorting has made each condition one unbroken run, so a change of number opens a new
        // patch. With 10 internal faces followed by conditions 0, 1, 1, 3, the patches (condition,
        // start, count) are (0,10,1), (1,11,2) and (3,13,1).
        if (aPatches.empty() || aPatches.back().first != aBC) {
            aPatches.push_back ({ aBC, { i, 0 } });
        }
        ++aPatches.back().second.second;
    }
    std::unique_ptr<Mesh_NetgenOpenFOAMBCProviderAdapter> anAdapter;
    if (myProvider) {
        // The adapter only borrows the provider; ownership stays with myProvider.
        anAdapter.reset (new Mesh_NetgenOpenFOAMBCProviderAdapter (myProvider.get()));
    }
    std::string aBoundaryText = Mesh_NetgenOpenFOAMWriter_Header ("polyBoundaryMesh", "boundary", std::string());
    Mesh_NetgenOpenFOAMWriter_Append (aBoundaryText, static_cast<long long> (aPatches.size()));
    aBoundaryText += "\n(\n";
    std::set<std::string> aNames;
    for (const auto& aPatch : aPatches) {
        const int   aBC = aPatch.first;
        std::string aName;
        // This takes in faces still at 0 because no surface element matched them; the provider is
        // not asked about these.
        if (aBC <= 0) {
            aName = "defaultFaces";
        } else {
            // Names are stored from slot 0, so condition 1 reads slot 0, just as SetBCName stores
            // it.
            const std::string* aBCName = aMesh.GetBCNamePtr (aBC - 1);
            aName = (aBCName && !aBCName->empty() && *aBCName != "default")
                  ? Mesh_NetgenOpenFOAMWriter_Word (*aBCName)
                  : "patch" + std::to_string (aBC);
        }
        // Different conditions can arrive at one name, as "in let" and "in_let" do after cleaning.
        // If the second is condition 4, it becomes "in_let_4".
        if (!aNames.insert (aName).second) {
            aName += "_" + std::to_string (aBC);
            aNames.insert (aName);
        }
        Mesh_NetgenOpenFOAMBCProvider::Description aDescription;
        if (anAdapter && aBC > 0) {
            anAdapter->BCDescription (aBC, aDescription);
        }
        // A type from the provider replaces this default, and the last one given wins. It is
        // written first, so the later loop leaves that key out to avoid a second entry.
        std::string aType = "patch";
        for (const auto& aPair : aDescription) {
            if (aPair.first == "type") {
                aType = aPair.second;
            }
        }
        aBoundaryText += "    " + aName + "\n    {\n        type            " + aType + ";\n";
        for (const auto& aPair : aDescription) {
            if (aPair.first != "type") {
                const std::string aKey = Mesh_NetgenOpenFOAMWriter_Word (aPair.first);
                // Values line up after 16 columns: a key of 10 characters gets 6 spaces, and one
                // of 16 or more gets a single space so that it stays apart from its value.
                aBoundaryText += "        " + aKey + std::string (aKey.size() < 16 ? 16 - aKey.size() : 1, ' ') + aPair.second + ";\n";
            }
        }
        aBoundaryText += "        nFaces          ";
        // The pair holds the start first and the count second, the reverse of the order in which
        // they are written.
        Mesh_NetgenOpenFOAMWriter_Append (aBoundaryText, static_cast<long long> (aPatch.second.second));
        aBoundaryText += ";\n        startFace       ";
        Mesh_NetgenOpenFOAMWriter_Append (aBoundaryText, static_cast<long long> (aPatch.second.first));
        aBoundaryText += ";\n    }\n";
    }
    aBoundaryText += ")\n";

    // The boundary stays plain, as OpenFOAM's own tools leave it.
    return Mesh_NetgenOpenFOAMWriter_Save (aFolder + "/points", aPointsText, myIsCompressed)
        && Mesh_NetgenOpenFOAMWriter_Save (aFolder + "/faces", aFacesText, myIsCompressed)
        && Mesh_NetgenOpenFOAMWriter_Save (aFolder + "/owner", anOwnerText, myIsCompressed)
        && Mesh_NetgenOpenFOAMWriter_Save (aFolder + "/neighbour", aNeighbourText, myIsCompressed)
        && Mesh_NetgenOpenFOAMWriter_Save (aFolder + "/boundary", aBoundaryText, false);
}

} // namespace internal
} // namespace velto
