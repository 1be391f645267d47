#include <Mesh_NetgenFluentWriterImpl.hxx>

#include <Base_Logger.hxx>

#include <fstream>
#include <sstream>

// Declared here for the same reason as the Abaqus writer.
namespace netgen {
void WriteFluentFormat (const Mesh& theMesh, const std::string& theFileName);
}

namespace velto {
namespace internal {

namespace {

//! Netgen leaves out the node section's optional dimensionality, "(10
//! (zone first last type)(": readers that require it (meshio among them)
//! refuse the file. The section gets "3".
bool Mesh_NetgenFluentWriter_AddDimension (const std::string& thePath)
{
    std::string aText;
    {
        std::ifstream      anIn (thePath, std::ios::binary);
        std::ostringstream aBuffer;
        aBuffer << anIn.rdbuf();
        aText = aBuffer.str();
    }
    size_t aStart = 0;
    bool   aChanged = false;
    while ((aStart = aText.find ("\n(10 (", aStart)) != std::string::npos) {
        const size_t anOpen  = aStart + 5;
        const size_t aClose  = aText.find (')', anOpen);
        const size_t anEnd   = aText.find ('\n', anOpen);
        if (aClose == std::string::npos || aClose > anEnd) {
            break;
        }
        std::istringstream aFields (aText.substr (anOpen + 1, aClose - anOpen - 1));
        std::string        aField;
        int                aCount = 0;
        while (aFields >> aField) {
            ++aCount;
        }
        // Only a section that carries nodes: "(10 (...)(", four fields.
        if (aCount == 4 && aClose + 1 < aText.size() && aText[aClose + 1] == '(') {
            aText.insert (aClose, " 3");
            aChanged = true;
        }
        aStart = anEnd;
    }
    if (!aChanged) {
        return true;
    }
    std::ofstream anOut (thePath, std::ios::binary | std::ios::trunc);
    anOut.write (aText.data(), static_cast<std::streamsize> (aText.size()));
    anOut.close();
    if (!anOut) {
        VELTO_LOG_ERROR ("Fluent writer: cannot write the file " << thePath);
        return false;
    }
    return true;
}

} // namespace

bool Mesh_NetgenFluentWriterImpl::WriteFile (const Mesh_NetgenMeshDS& theMesh, const Base_String& thePath) const
{
    return WriteChecked (theMesh, thePath, [] (const netgen::Mesh& theNetgenMesh, const std::string& thePathText) {
               netgen::WriteFluentFormat (theNetgenMesh, thePathText);
           })
        && Mesh_NetgenFluentWriter_AddDimension (PathText (thePath));
}

} // namespace internal
} // namespace velto
