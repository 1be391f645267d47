/*
 * Gives tests a round trip: a model goes out through Write, and Load reads the same path back into
 * a Written, whose manifest and buffer bytes are then checked. Load picks the container from the
 * leading bytes of the file, not from its extension. CubeSet and PartOf supply a small known shape
 * to start from.
 */
#ifndef _GLTFTestFiles_HeaderFile
#define _GLTFTestFiles_HeaderFile

// Reading back what the glTF writer wrote: the manifest as a JSON document
// (from a .gltf file or a GLB's JSON chunk), the binary data, and the model
// makers the glTF tests share.

#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_UTF16String.hxx>
#include <GLTF_Writer.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <rapidjson/document.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace GLTFTest {

// A file that cannot be opened yields an empty vector, which Load then rejects as a JSON parse
// error.
inline std::vector<char> ReadBytes (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    return std::vector<char> ((std::istreambuf_iterator<char> (aFile)), std::istreambuf_iterator<char>());
}

// Assembles a little-endian value from the highest byte down: 01 02 00 00 gives 513. Four bytes
// must exist at theOffset, as nothing is checked here.
inline uint32_t UInt32 (const std::vector<char>& theBytes, size_t theOffset)
{
    uint32_t aValue = 0;
    for (int i = 3; i >= 0; --i) {
        // Without the unsigned cast, a byte of 0x80 or more could sign-extend and overwrite the
        // higher bits.
        aValue = (aValue << 8) | static_cast<unsigned char> (theBytes[theOffset + i]);
    }
    return aValue;
}

//! The manifest and the binary data of a written file (GLB or text with
//! its buffer file).
struct Written
{
    rapidjson::Document myJson;
    std::vector<char>   myBinary;
    // Set last by Load, so test it before using myJson. Pass a fresh Written, since Load does not
    // reset it.
    bool                myIsOk = false;
};

inline void Load (const std::string& thePath, Written& theResult)
{
    const std::vector<char> aBytes = ReadBytes (thePath);
    std::string             aJson;
    // 20 bytes are the 12-byte GLB header plus the 8-byte head of the JSON chunk.
    if (aBytes.size() >= 20 && std::memcmp (aBytes.data(), "glTF", 4) == 0) {
        const uint32_t aJsonLength = UInt32 (aBytes, 12);
        if (20 + size_t (aJsonLength) > aBytes.size()) {
            return;
        }
        aJson.assign (aBytes.data() + 20, aJsonLength);
        // With 100 bytes of JSON, the text fills 20 to 119, the next chunk head starts at 120 and
        // its data at 128.
        const size_t aBin = 20 + aJsonLength;
        if (aBin + 8 <= aBytes.size()) {
            const uint32_t aBinLength = UInt32 (aBytes, aBin);
            theResult.myBinary.assign (aBytes.begin() + aBin + 8, aBytes.begin() + aBin + 8 + aBinLength);
        }
    } else {
        aJson.assign (aBytes.begin(), aBytes.end());
    }
    theResult.myJson.Parse (aJson.c_str());
    if (theResult.myJson.HasParseError() || !theResult.myJson.IsObject()) {
        return;
    }
    if (theResult.myBinary.empty() && theResult.myJson.HasMember ("buffers")) {
        const rapidjson::Value& aBuffer = theResult.myJson["buffers"][0];
        if (aBuffer.HasMember ("uri")) {
            // With no slash, npos + 1 wraps to 0 and the directory is empty, so the buffer name
            // stays relative.
            const std::string aDir = thePath.substr (0, thePath.find_last_of ('/') + 1);
            std::string       anUri = aBuffer["uri"].GetString(), aName;
            for (size_t i = 0; i < anUri.size(); ++i) {
                // Undoes percent-encoding: "a%20b.bin" becomes "a b.bin".
                if (anUri[i] == '%' && i + 2 < anUri.size()) {
                    aName += static_cast<char> (std::stoi (anUri.substr (i + 1, 2), nullptr, 16));
                    i += 2;
                } else {
                    aName += anUri[i];
                }
            }
            theResult.myBinary = ReadBytes (aDir + aName);
        }
    }
    // Reflects the manifest alone; an unreadable buffer file still gets here, with myBinary empty.
    theResult.myIsOk = true;
}

inline size_t Count (const rapidjson::Document& theJson, const char* theMember)
{
    return theJson.HasMember (theMember) ? theJson[theMember].Size() : 0;
}

//! Writes the model; false when Transfer or WriteFile fails.
inline bool Write (const velto::ModelData_Model& theModel, const std::string& thePath,
                   velto::GLTF_WriterParameters::GLTFFormatType theFormat = velto::GLTF_WriterParameters::GLB)
{
    velto::GLTF_Writer aWriter;
    aWriter.Parameters().GLTFFormat() = theFormat;
    return aWriter.Transfer (theModel) && aWriter.WriteFile (velto::Base_UTF16String (thePath));
}

//! A unit cube (1000 mm edges) of 12 triangles over 8 shared corners.
inline velto::ModelData_IndexedTriangleSet CubeSet()
{
    std::vector<velto::ModelData_Point> aPoints;
    for (int i = 0; i < 8; ++i) {
        // The bits of i select x, y and z: corner 5 is (1000, 0, 1000).
        aPoints.emplace_back ((i & 1) ? 1000. : 0., (i & 2) ? 1000. : 0., (i & 4) ? 1000. : 0.);
    }
    // Each triangle is wound counter-clockwise seen from outside, so normals point outwards; keep
    // that order when editing.
    const int anIndices[36] = { 0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5 };
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints.data(), aPoints.size(), anIndices, 36);
    return aSet;
}

inline velto::ModelData_Part PartOf (const velto::ModelData_PolyShape& theSet, const char* theName)
{
    velto::ModelData_PolyRepresentation aRep ((velto::ModelData_BaseObject::initialized()));
    aRep.Add (theSet);
    return velto::ModelData_Part (aRep, velto::Base_UTF16String (theName));
}

} // namespace GLTFTest

#endif
