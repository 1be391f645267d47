/*
 * Lets tests hold a scene, parsed from a file or built in memory, against what independent
 * programs say about the same file. Those programs run through the shell, and their text and exit
 * status come back to the caller. Two kinds of comparison meet here: a scene written as sorted
 * text lines to set against an oracle's text, and a scene measured as counts and a world box to
 * set against numbers picked out of a program's output. Names are written in hexadecimal on the
 * text side, so lines can be split at spaces whatever a name contains.
 */
#ifndef _FBXTest_HeaderFile
#define _FBXTest_HeaderFile

// Helpers of the FBX tests: the shared FBX files, the independent readers
// (fbx-parser and three.js under Node, assimp's command-line tool) and a
// summary of a scene in the format the Node oracle prints.

#include <Velto/tests/common/VeltoNpmOracles.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <FBXBase_FileTexture.hxx>
#include <FBXBase_LayerElementMaterial.hxx>
#include <FBXBase_LayeredTexture.hxx>
#include <FBXBase_Line.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_Node.hxx>
#include <FBXBase_SurfaceMaterial.hxx>
#include <FBXRM_Parser.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace FBXTest {

using namespace velto::internal;

//! The five FBX files of the shared test data.
inline const std::vector<std::string>& DataFiles()
{
    // Built at the first call and kept for the whole run, so the returned reference stays valid.
    // Two of the names differ in case alone and need a case-sensitive file system to be two files.
    static const std::vector<std::string> THE_FILES = { "box.fbx", "phong_cube.fbx", "box.FBX",
                                                         "box_embedded_texture_fragmented.fbx", "cubes_with_names.fbx" };
    return THE_FILES;
}

inline std::string DataPath (const std::string& theName)
{
    return VeltoTest::DataPath ("fbx/" + theName);
}

// Binary mode keeps line ends as they are in the file. A file that cannot be opened gives an empty
// string, the same as an empty file.
inline std::string ReadBytes (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    return std::string ((std::istreambuf_iterator<char> (aFile)), std::istreambuf_iterator<char>());
}

// Replaces the content of an existing file. The data is surely handed to the system only when
// aFile closes at the end of the function, so read the file back after the call returns.
inline void WriteBytes (const std::string& thePath, const std::string& theBytes)
{
    std::ofstream aFile (thePath, std::ios::binary);
    aFile.write (theBytes.data(), static_cast<std::streamsize> (theBytes.size()));
}

// Passes data and length, so zero bytes inside a binary file do not cut it short.
inline std::shared_ptr<FBXBase_Model> Parse (const std::string& theBytes, bool theParallel = true)
{
    return FBXRM_Parser (velto::Base_ProgressStatus(), theParallel).Parse (theBytes.data(), theBytes.size());
}

// Reads from the path instead of from memory and leaves the choice of parallel work to the
// parser's default.
inline std::shared_ptr<FBXBase_Model> ParseFile (const std::string& thePath)
{
    return FBXRM_Parser (velto::Base_ProgressStatus()).Parse (velto::Base_UTF16String (thePath.c_str()));
}

//! Runs a shell command; its standard output, and its exit status in theStatus.
inline std::string Run (const std::string& theCommand, int& theStatus)
{
    std::string anOutput;
    // The command goes through the shell, so redirections and variable settings work in it, and
    // arguments with special characters need Quote. Only standard output arrives here; a command
    // that wants its errors captured must redirect them.
    FILE*       aPipe = popen (theCommand.c_str(), "r");
    if (!aPipe) {
        theStatus = -1;
        return anOutput;
    }
    char aBuffer[4096];
    // fread gives 0 at the end of the output, which ends the loop. Reading everything before
    // pclose matters: closing the pipe earlier could stop a command that is still writing.
    // Appending with a length keeps zero bytes.
    while (size_t aRead = fread (aBuffer, 1, sizeof (aBuffer), aPipe)) {
        anOutput.append (aBuffer, aRead);
    }
    const int aStatus = pclose (aPipe);
    // pclose returns a wait status, not the exit code, so it has to be unpacked before it can be
    // compared with a code such as 2. A shell ended by a signal has no exit code and gives -1,
    // like a pipe that could not be opened.
    theStatus         = WIFEXITED (aStatus) ? WEXITSTATUS (aStatus) : -1;
    return anOutput;
}

// Makes the text a single shell word. Inside single quotes the shell expands nothing, but a single
// quote cannot stand there, so each one closes the quoting, adds an escaped quote and opens it
// again: it's becomes 'it'\''s'.
inline std::string Quote (const std::string& theText)
{
    std::string aQuoted = "'";
    for (const char aChar : theText) {
        aQuoted += aChar == '\'' ? std::string ("'\\''") : std::string (1, aChar);
    }
    return aQuoted + "'";
}

//! Where scripts/install-deps.sh puts a tree's npm oracles.
inline std::string NodeModules (const std::string& theTree = "FBX")
{
    return VeltoNpmOracles::NodeModules (theTree);
}

//! `node theScript theFile` with theTree's npm oracles on NODE_PATH; a test
//! failure (never a skip) when Node or the modules are missing (the
//! scripts end with status 2 then) or the script fails.
inline ::testing::AssertionResult RunNodeOracle (const std::string& theTree,
                                                 const std::string& theScript,
                                                 const std::string& theFile,
                                                 std::string&       theOutput)
{
    int aStatus = 0;
    // Asked first, so that a missing Node is reported as such and not as a failing script.
    Run ("node --version > /dev/null 2>&1", aStatus);
    if (aStatus != 0) {
        return ::testing::AssertionFailure() << "node is not installed: scripts/install-deps.sh installs it (Debian nodejs)";
    }
    const std::string aCommand = "NODE_PATH=" + Quote (NodeModules (theTree)) + " node " + Quote (theScript) + " " + Quote (theFile);
    // Errors go to a file beside theFile, which keeps theOutput to standard output alone. The
    // folder of theFile must be writable, and two runs on the same file at the same time would
    // share this name.
    const std::string anErrors = theFile + ".node-errors";
    theOutput                  = Run (aCommand + " 2> " + Quote (anErrors), aStatus);
    // Read before the file is removed, and on success too, so that no error file stays behind.
    const std::string aMessage = ReadBytes (anErrors);
    std::remove (anErrors.c_str());
    // Must come before the general test below, which would also catch this status and report it as
    // a script failure.
    if (aStatus == 2) {
        return ::testing::AssertionFailure() << VeltoNpmOracles::Missing (theTree, "its package.json") << "\n"
                                             << aMessage;
    }
    if (aStatus != 0) {
        return ::testing::AssertionFailure() << theScript << " failed on " << theFile << ":\n" << aMessage;
    }
    return ::testing::AssertionSuccess();
}

inline std::string TestsDir()
{
    // A variable that is unset or empty falls back to a relative path, which is found only when
    // the tests run from the folder that contains FBX.
    const char* aDir = std::getenv ("VELTO_TESTS_DIR");
    return aDir && *aDir ? std::string (aDir) : std::string ("FBX/tests");
}

//! The Node oracle's output for files ("tree", "three" or "meta"; with
//! several files, each output follows a line "=== <file>"); a test failure
//! (never a skip) when Node or the npm packages are missing or it fails.
inline bool RunOracle (const std::string& theCommand, const std::vector<std::string>& theFiles, std::string& theOutput)
{
    int aStatus = 0;
    Run ("node --version > /dev/null 2>&1", aStatus);
    if (aStatus != 0) {
        ADD_FAILURE() << "node is not installed: scripts/install-deps.sh installs it (Debian nodejs)";
        return false;
    }
    // theCommand goes in unquoted and should be a plain word. The paths are quoted one by one, so
    // a path with spaces stays one argument.
    std::string aCommand = "NODE_PATH=" + Quote (NodeModules()) + " node " + Quote (TestsDir() + "/common/fbx_oracle.mjs")
                         + " " + theCommand;
    for (const std::string& aFile : theFiles) {
        aCommand += " " + Quote (aFile);
    }
    // Merges errors into the output, unlike RunNodeOracle, so that the failure messages below can
    // show them. Warnings of a successful run therefore end up in theOutput as well.
    aCommand += " 2>&1";
    theOutput = Run (aCommand, aStatus);
    if (aStatus == 2) {
        ADD_FAILURE() << VeltoNpmOracles::Missing ("FBX", "fbx-parser, three") << "\n"
                      << theOutput;
        return false;
    }
    if (aStatus != 0) {
        ADD_FAILURE() << "the " << theCommand << " oracle failed:\n" << theOutput;
        return false;
    }
    return true;
}

inline bool RunOracle (const std::string& theCommand, const std::string& theFile, std::string& theOutput)
{
    return RunOracle (theCommand, std::vector<std::string> (1, theFile), theOutput);
}

//! The part of a several-file oracle output that belongs to theFile.
inline std::string OutputOf (const std::string& theOutput, const std::string& theFile)
{
    // The line end belongs to the mark: without it, a file name that begins another one could
    // match the longer name's line.
    const std::string aMark  = "=== " + theFile + "\n";
    const size_t      aStart = theOutput.find (aMark);
    // A file that the output does not mention gives empty text, not a test failure.
    if (aStart == std::string::npos) {
        return std::string();
    }
    // The part ends before the next mark and keeps its own last line end. In "=== a\nx\n===
    // b\ny\n" the mark of a takes 6 characters and the next one is found at 7, so 7 + 1 - 0 - 6 =
    // 2 characters, "x\n", are returned. The last file's part runs to the end of the text.
    const size_t anEnd = theOutput.find ("\n=== ", aStart + aMark.size());
    return theOutput.substr (aStart + aMark.size(), anEnd == std::string::npos ? std::string::npos : anEnd + 1 - aStart - aMark.size());
}

//! `assimp info` of a file: its counts and box; a test failure when the
//! tool is missing or refuses the file.
struct AssimpInfo
{
    // -1 stands for a count the output did not give, which differs from a count of 0. RunAssimp
    // relies on it for myFaces.
    int    myMeshes    = -1;
    int    myVertices  = -1;
    int    myFaces     = -1;
    // The box stays at zero when the output has no lines for its corners.
    double myMin[3]    = { 0, 0, 0 };
    double myMax[3]    = { 0, 0, 0 };
};

inline bool RunAssimp (const std::string& theFile, AssimpInfo& theInfo)
{
    int aStatus = 0;
    Run ("command -v assimp > /dev/null 2>&1", aStatus);
    if (aStatus != 0) {
        ADD_FAILURE() << "assimp is not installed: scripts/install-deps.sh installs it (Debian assimp-utils)";
        return false;
    }
    // With errors merged in, the failure message below can show why the tool refused the file.
    const std::string anOutput = Run ("assimp info " + Quote (theFile) + " 2>&1", aStatus);
    std::istringstream aLines (anOutput);
    std::string        aLine;
    while (std::getline (aLines, aLine)) {
        // Searching backwards from position 0 can match at the start of the line only, so a key
        // further inside a line is ignored. atoi skips the blanks after the key: "Faces:   12"
        // gives 12. Lines with other keys leave theOut as it was.
        const auto aValue = [&aLine] (const char* theKey, int& theOut) {
            if (aLine.rfind (theKey, 0) == 0) {
                theOut = std::atoi (aLine.c_str() + std::string (theKey).size());
            }
        };
        aValue ("Meshes:", theInfo.myMeshes);
        aValue ("Vertices:", theInfo.myVertices);
        aValue ("Faces:", theInfo.myFaces);
        if (aLine.rfind ("Minimum point", 0) == 0) {
            // A blank in the scan format matches any amount of white space, so the padding between
            // the words and the numbers does not matter.
            std::sscanf (aLine.c_str(), "Minimum point (%lf %lf %lf)", &theInfo.myMin[0], &theInfo.myMin[1], &theInfo.myMin[2]);
        }
        if (aLine.rfind ("Maximum point", 0) == 0) {
            std::sscanf (aLine.c_str(), "Maximum point (%lf %lf %lf)", &theInfo.myMax[0], &theInfo.myMax[1], &theInfo.myMax[2]);
        }
    }
    // A zero exit status is not enough: output without a line of faces leaves myFaces at -1 and
    // counts as a failure too.
    if (aStatus != 0 || theInfo.myFaces < 0) {
        ADD_FAILURE() << "assimp cannot read " << theFile << ":\n" << anOutput;
        return false;
    }
    return true;
}

// Writes two lowercase digits for each byte, so a name with blanks, line ends or bytes beyond
// ASCII stays one word. An empty name gives an empty word.
inline std::string Hex (const std::string& theBytes)
{
    static const char THE_DIGITS[] = "0123456789abcdef";
    std::string       aHex;
    for (const char aChar : theBytes) {
        // The high half of the byte comes first: 0xE9 gives 14 and 9, written "e9". The cast makes
        // the byte non-negative where char is signed.
        aHex.push_back (THE_DIGITS[(static_cast<unsigned char> (aChar) >> 4) & 15]);
        aHex.push_back (THE_DIGITS[static_cast<unsigned char> (aChar) & 15]);
    }
    return aHex;
}

//! A double as JavaScript prints it (shortest exact form).
inline std::string Number (double theValue)
{
    // Catches negative zero too, which std::to_chars would write as "-0" while JavaScript prints
    // "0".
    if (theValue == 0.0) {
        return "0";
    }
    char                       aBuffer[32];
    // Without a precision, std::to_chars writes the shortest text that reads back as the same
    // double, so 0.1 stays "0.1". The longest such text has 24 characters and fits the buffer.
    const std::to_chars_result aResult = std::to_chars (aBuffer, aBuffer + sizeof (aBuffer), theValue);
    // std::to_chars adds no terminating zero, so the end has to come from the result.
    std::string                aText (aBuffer, aResult.ptr);
    // JavaScript writes exponents as "e+21"/"e-7" only for large and small numbers; ours match for the values tested.
    return aText;
}

//! A scene in the line format of `fbx_oracle.mjs tree`.
inline std::string Summary (const FBXBase_Model& theModel)
{
    // Lines are collected first and joined after sorting, so the order of objects in the scene has
    // no effect on the text.
    std::vector<std::string> aLines;
    for (size_t i = 0; i < theModel.ObjectCount(); ++i) {
        const FBXBase_Object* anObject = theModel.Object (i);
        const std::string     anId     = std::to_string (anObject->Id());
        const std::string     aName    = Hex (anObject->Name());
        // Kinds without a branch of their own, such as textures and lines, add no line to the
        // summary.
        if (anObject->GetKind() == FBXBase_Object::NodeKind) {
            const FBXBase_Node* aNode = static_cast<const FBXBase_Node*> (anObject);
            std::string         aLine = "node " + anId + " " + aName + " " + aNode->SubClass() + " parent="
                              + (aNode->Parent() ? std::to_string (aNode->Parent()->Id()) : std::string ("none")) + " attributes=";
            for (int k = 0; k < aNode->NodeAttributeCount(); ++k) {
                // The comma stands before every id but the first. A node without attributes ends
                // up with nothing after "attributes=", and the materials follow the same pattern.
                // Ids keep the node's order here, as only whole lines are sorted.
                aLine += (k ? "," : "") + std::to_string (aNode->GetNodeAttribute (k)->Id());
            }
            aLine += " materials=";
            for (int k = 0; k < aNode->GetMaterialCount(); ++k) {
                aLine += (k ? "," : "") + std::to_string (aNode->GetMaterial (k)->Id());
            }
            aLines.push_back (aLine);
        } else if (anObject->GetKind() == FBXBase_Object::MeshKind) {
            const FBXBase_Mesh* aMesh = static_cast<const FBXBase_Mesh*> (anObject);
            aLines.push_back ("mesh " + anId + " " + aName + " points=" + std::to_string (aMesh->GetControlPointsCount())
                              + " polygons=" + std::to_string (aMesh->GetPolygonCount()) + " corners="
                              + std::to_string (aMesh->GetPolygonVertexCount()) + " edges=" + std::to_string (aMesh->GetMeshEdgeCount()));
            // Shared by normals, UVs and materials so that their lines cannot drift apart in
            // layout. It prints the sizes of the direct and index arrays, not their content.
            const auto aModes = [] (const FBXBase_LayerElement& theElement) {
                return std::string (FBXBase_LayerElement::MappingText (theElement.GetMappingMode())) + " "
                     + FBXBase_LayerElement::ReferenceText (theElement.GetReferenceMode()) + " direct="
                     + std::to_string (theElement.DirectCount()) + " index=" + std::to_string (theElement.IndexArray().size());
            };
            // An element the mesh does not have adds no line, so its absence shows as a missing
            // line in a comparison.
            if (const FBXBase_LayerElementNormal* aNormals = aMesh->GetElementNormal()) {
                aLines.push_back ("mesh " + anId + " normal " + aModes (*aNormals));
            }
            if (const FBXBase_LayerElementUV* anUVs = aMesh->GetElementUV()) {
                aLines.push_back ("mesh " + anId + " uv " + Hex (anUVs->Name()) + " " + aModes (*anUVs));
            }
            if (const FBXBase_LayerElementMaterial* aMaterials = aMesh->GetElementMaterial()) {
                aLines.push_back ("mesh " + anId + " material " + aModes (*aMaterials));
            }
        } else if (anObject->GetKind() == FBXBase_Object::MaterialKind) {
            const FBXBase_SurfaceMaterial* aMaterial = static_cast<const FBXBase_SurfaceMaterial*> (anObject);
            std::string aModel = aMaterial->ShadingModelText();
            // Makes the spelling of the shading model independent of case. The parameter is an
            // unsigned char because std::tolower is undefined for negative values other than EOF.
            std::transform (aModel.begin(), aModel.end(), aModel.begin(), [] (unsigned char c) { return static_cast<char> (std::tolower (c)); });
            // Keeps two cases apart: a missing property prints "none", while one without values
            // prints nothing after "diffuse=".
            std::string                 aDiffuse  = "none";
            const FBXBase_Property* aProperty = aMaterial->FindProperty ("DiffuseColor");
            if (aProperty) {
                aDiffuse.clear();
                for (size_t k = 0; k < aProperty->Values().size(); ++k) {
                    aDiffuse += (k ? "," : "") + Number (aProperty->Double (k));
                }
            }
            aLines.push_back ("material " + anId + " " + aName + " " + aModel + " diffuse=" + aDiffuse);
        }
    }
    // Sorts whole lines as text, so ids are not in numeric order: "mesh 10 ..." comes before "mesh
    // 9 ...". Text to be compared with this has to be in the same order.
    std::sort (aLines.begin(), aLines.end());
    std::string aText;
    for (const std::string& aLine : aLines) {
        aText += aLine + "\n";
    }
    return aText;
}

//! Triangles of the scene's meshes after fanning, counted once per node that carries one.
inline int Triangles (const FBXBase_Model& theModel)
{
    int aCount = 0;
    for (size_t i = 0; i < theModel.ObjectCount(); ++i) {
        const FBXBase_Object* anObject = theModel.Object (i);
        if (anObject->GetKind() != FBXBase_Object::MeshKind) {
            continue;
        }
        const FBXBase_Mesh* aMesh = static_cast<const FBXBase_Mesh*> (anObject);
        int                 aMeshTriangles = 0;
        for (int p = 0; p < aMesh->GetPolygonCount(); ++p) {
            // Fanning a polygon of n corners gives n - 2 triangles, so a quad adds 2. Polygons
            // with fewer than three corners add 0 and do not lower the sum.
            aMeshTriangles += std::max (aMesh->GetPolygonSize (p) - 2, 0);
        }
        // A mesh carried by two nodes counts twice, and one carried by none adds nothing.
        aCount += aMeshTriangles * static_cast<int> (aMesh->NodeCount());
    }
    return aCount;
}

//! A small scene with something of every kind this layer keeps: a node
//! with a quad mesh (normals by control point, indexed UVs and materials by
//! polygon), two Phong materials, one with a file texture on its diffuse
//! colour and a layered texture on its bump; a child node with a line of
//! two segments; a camera node.
inline std::shared_ptr<FBXBase_Model> MakeScene (int theSide = 6)
{
    typedef FBXBase_Vector3 V3;
    std::shared_ptr<FBXBase_Model> aModel = std::make_shared<FBXBase_Model>();
    FBXBase_TimeStamp               aTime;
    // A fixed time, not the clock, so scenes made by separate calls have the same creation time.
    aTime.myYear = 2024, aTime.myMonth = 5, aTime.myDay = 17, aTime.myHour = 9;
    aModel->SetCreationTime (aTime);

    FBXBase_Node* aPart = aModel->CreateNode ("part");
    aModel->RootNode()->AddChild (aPart);
    aPart->SetLclTranslation (V3 (1, 2, 3));
    aPart->SetLclRotation (V3 (0, 0, 30));
    FBXBase_Mesh* aMesh = aModel->CreateMesh ("grid");
    // theSide counts control points along a side, not quads as in AddGrid of FBXModelTest: 6 gives
    // 36 points and 25 quads. A value below 2 gives a mesh without polygons.
    for (int y = 0; y < theSide; ++y) {
        for (int x = 0; x < theSide; ++x) {
            // The product x * y twists the sheet, so its quads are not flat and the box has a
            // height: with 6 points a side the last corner lies at z = 0.1 * 5 * 5 = 2.5.
            aMesh->SetControlPointAt (V3 (x, y, 0.1 * x * y), y * theSide + x);
        }
    }
    for (int y = 0; y + 1 < theSide; ++y) {
        for (int x = 0; x + 1 < theSide; ++x) {
            aMesh->BeginPolygon();
            // The corners run counter-clockwise seen from +Z, the side the normals below point to.
            // With 6 points a side the first quad is 0, 1, 7, 6.
            for (const int aCorner : { y * theSide + x, y * theSide + x + 1, (y + 1) * theSide + x + 1, (y + 1) * theSide + x }) {
                aMesh->AddPolygon (aCorner);
            }
            aMesh->EndPolygon();
        }
    }
    FBXBase_LayerElementNormal* aNormals = aMesh->CreateElementNormal();
    aNormals->SetMappingMode (FBXBase_LayerElement::eByControlPoint);
    // One normal for each control point, in the same order, as the mapping mode demands. The
    // control points must therefore be complete before this loop.
    for (int i = 0; i < aMesh->GetControlPointsCount(); ++i) {
        aNormals->AddDirect (V3 (0, 0, 1));
    }
    FBXBase_LayerElementUV* anUVs = aMesh->CreateElementUV ("map1");
    anUVs->SetMappingMode (FBXBase_LayerElement::eByPolygonVertex);
    anUVs->SetReferenceMode (FBXBase_LayerElement::eIndexToDirect);
    for (int i = 0; i < aMesh->GetControlPointsCount(); ++i) {
        // The remainder gives the column and the integer division the row: with 6 points a side,
        // point 8 gets (2/6, 1/6). Dividing by theSide keeps the values below 1.
        anUVs->AddDirect ((i % theSide) / double (theSide), (i / theSide) / double (theSide));
    }
    // The UV of a control point is stored under that point's index, so the list of polygon corners
    // serves as the UV index list unchanged. It has to be taken after the last polygon is added.
    anUVs->IndexArray() = aMesh->GetPolygonVertices();
    FBXBase_SurfaceMaterial* aRed  = aModel->CreateMaterial (FBXBase_SurfaceMaterial::Phong, "red");
    FBXBase_SurfaceMaterial* aBlue = aModel->CreateMaterial (FBXBase_SurfaceMaterial::Phong, "blue");
    aRed->SetVectorProperty ("DiffuseColor", V3 (1, 0, 0));
    aBlue->SetVectorProperty ("DiffuseColor", V3 (0, 0, 1));
    aBlue->SetDoubleProperty ("TransparencyFactor", 0.25);
    aPart->AddMaterial (aRed);
    aPart->AddMaterial (aBlue);
    FBXBase_LayerElementMaterial* aMaterials = aMesh->CreateElementMaterial();
    aMaterials->SetMappingMode (FBXBase_LayerElement::eByPolygon);
    aMaterials->SetReferenceMode (FBXBase_LayerElement::eIndexToDirect);
    // Red is 0 and blue is 1, the same order in which the node got its materials. Keep the two
    // orders alike when adding a material.
    aMaterials->DirectArray() = { aRed, aBlue };
    for (int p = 0; p < aMesh->GetPolygonCount(); ++p) {
        // Polygons alternate between the materials: of 25 quads, 13 are red and 12 are blue.
        aMaterials->IndexArray().push_back (p % 2);
    }
    aPart->SetNodeAttribute (aMesh);

    FBXBase_FileTexture* aTexture = aModel->CreateFileTexture ("wood");
    aTexture->SetFileName ("/textures/wood.png");
    aTexture->SetRelativeFileName ("textures/wood.png");
    aTexture->SetTranslation (0.25, 0.5);
    aTexture->SetWrapMode (FBXBase_Texture::eClamp, FBXBase_Texture::eRepeat);
    // The same texture object is used twice, here directly and below as a layer, so a scene that
    // is written and read again must keep one object with two uses.
    aRed->EditProperty ("DiffuseColor").ConnectSource (aTexture);
    FBXBase_LayeredTexture* aLayered = aModel->CreateLayeredTexture ("layers");
    aLayered->AddTexture (aTexture);
    // Blend modes and alphas run parallel to the layers, so each list has one entry for the one
    // texture added above.
    aLayered->BlendModes() = { 1 };
    aLayered->Alphas()     = { 0.5 };
    aBlue->EditProperty ("Bump").ConnectSource (aLayered);

    FBXBase_Node* aWire = aModel->CreateNode ("wire");
    aPart->AddChild (aWire);
    FBXBase_Line* aLine = aModel->CreateLine ("polyline");
    // The points lie at (0,0), (1,1), (2,4), (3,9) and (4,16). End marks at 2 and 4 split them
    // into two runs, 0-1-2 and 3-4.
    for (int i = 0; i < 5; ++i) {
        aLine->SetControlPointAt (V3 (i, i * i, 0), i);
        aLine->AddPointIndex (i, i == 2 || i == 4);
    }
    aWire->SetNodeAttribute (aLine);

    FBXBase_Node* aCameraNode = aModel->CreateNode ("camera");
    aModel->RootNode()->AddChild (aCameraNode);
    // An attribute that is neither a mesh nor a line. In Summary it appears only as an id on the
    // line of its node.
    aCameraNode->SetNodeAttribute (aModel->CreateNodeAttribute (FBXBase_NodeAttribute::eCamera, "lens"));
    return aModel;
}

//! What three.js builds of a scene: one mesh per node carrying a mesh,
//! three vertices per triangle, and the box of the polygons' points in
//! world space (nodes composed by their local transformations, geometric
//! offsets applied to the points).
struct SceneExtent
{
    int    myMeshes    = 0;
    int    myVertices  = 0;
    // Starts inside out, with the minimum above the maximum, so that the first point sets both. A
    // scene without polygons keeps these values, and so does ThreeExtent when it finds no box
    // line.
    double myMin[3]    = { 1e300, 1e300, 1e300 };
    double myMax[3]    = { -1e300, -1e300, -1e300 };
};

inline SceneExtent Extent (const FBXBase_Model& theModel)
{
    SceneExtent anExtent;
    for (size_t i = 0; i < theModel.ObjectCount(); ++i) {
        const FBXBase_Object* anObject = theModel.Object (i);
        if (anObject->GetKind() != FBXBase_Object::NodeKind) {
            continue;
        }
        const FBXBase_Node*          aNode       = static_cast<const FBXBase_Node*> (anObject);
        // Looks at the first attribute only; a mesh further down a node's list is not measured.
        const FBXBase_NodeAttribute* anAttribute = aNode->GetNodeAttribute (0);
        // Leaves out nodes without a parent, which are the root and any node not attached to the
        // scene.
        if (!anAttribute || anAttribute->GetKind() != FBXBase_Object::MeshKind || !aNode->Parent()) {
            continue;
        }
        // With the point on the right, the order is scaling, rotation, then translation. These
        // offsets move this node's mesh but not its children, so the climb below does not include
        // those of the ancestors.
        FBXBase_Matrix aWorld = FBXBase_Matrix::Translation (aNode->GeometricTranslation())
                              * FBXBase_Matrix::RotationMatrix (aNode->GeometricRotation(), 0)
                              * FBXBase_Matrix::Scaling (aNode->GeometricScaling());
        // The root node too: it carries the turn to other axes.
        for (const FBXBase_Node* anUp = aNode; anUp; anUp = anUp->Parent()) {
            // Each ancestor is multiplied on from the left, giving root * ... * parent * node *
            // offsets. A point thus passes through its own node first and the root last;
            // multiplying from the right would reverse that.
            aWorld = anUp->EvaluateLocalTransform() * aWorld;
        }
        const FBXBase_Mesh* aMesh = static_cast<const FBXBase_Mesh*> (anAttribute);
        ++anExtent.myMeshes;
        for (int p = 0; p < aMesh->GetPolygonCount(); ++p) {
            // Vertices are not shared between triangles: a quad adds 2 * 3 = 6, so the 25 quads of
            // MakeScene's default grid give 150.
            anExtent.myVertices += 3 * std::max (aMesh->GetPolygonSize (p) - 2, 0);
        }
        // Goes over the polygon corners and not the control points, so points that no polygon uses
        // do not widen the box. A point shared by several polygons is transformed again each time,
        // without changing the result.
        for (const int aCorner : aMesh->GetPolygonVertices()) {
            const FBXBase_Vector3 aPoint = aWorld.MultT (aMesh->GetControlPointAt (aCorner));
            for (int k = 0; k < 3; ++k) {
                anExtent.myMin[k] = std::min (anExtent.myMin[k], aPoint[k]);
                anExtent.myMax[k] = std::max (anExtent.myMax[k], aPoint[k]);
            }
        }
    }
    return anExtent;
}

//! Reads three's "meshes", "vertices" and "box" lines.
inline SceneExtent ThreeExtent (const std::string& theOutput)
{
    SceneExtent        anExtent;
    std::istringstream aLines (theOutput);
    std::string        aKey;
    // Reads word by word: a known key is followed by its numbers, and the line end after them is
    // skipped as white space by the next read. A number that cannot be read puts the stream into a
    // failed state, which ends the loop.
    while (aLines >> aKey) {
        if (aKey == "meshes") {
            aLines >> anExtent.myMeshes;
        } else if (aKey == "vertices") {
            aLines >> anExtent.myVertices;
        } else if (aKey == "box") {
            aLines >> anExtent.myMin[0] >> anExtent.myMin[1] >> anExtent.myMin[2] >> anExtent.myMax[0] >> anExtent.myMax[1]
                >> anExtent.myMax[2];
        } else {
            std::string aRest;
            // Drops the rest of a line with another key, so that its words are not taken for keys.
            std::getline (aLines, aRest);
        }
    }
    return anExtent;
}

//! The world matrix three gives the object of that name (16 numbers,
//! column after column), empty when there is none.
inline std::vector<double> ThreeMatrix (const std::string& theOutput, const std::string& theName)
{
    std::istringstream aLines (theOutput);
    std::string        aLine;
    // The blank after the name is part of the prefix: "part" is 70617274 and "part2" is
    // 7061727432, so without it the first would match the second's line as well.
    const std::string  aPrefix = "matrix " + Hex (theName) + " ";
    while (std::getline (aLines, aLine)) {
        if (aLine.rfind (aPrefix, 0) == 0) {
            std::istringstream aNumbers (aLine.substr (aPrefix.size()));
            std::vector<double> aValues;
            double              aValue;
            // Stops at the end of the line or at the first word that is not a number. The count is
            // not checked here, so a caller should test the size before indexing. With columns
            // stored one after the other, the translation is at 12, 13 and 14.
            while (aNumbers >> aValue) {
                aValues.push_back (aValue);
            }
            // When several objects share the name, the first line wins.
            return aValues;
        }
    }
    return std::vector<double>();
}

} // namespace FBXTest

#endif
