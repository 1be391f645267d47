// Cut and corrupted data through every entry of the reader: false or a
// smaller model, never a crash, a hang or an exception reaching the caller.

#include <ACISTestFixtures.hxx>

#include <ACIS_Reader.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <fstream>
#include <limits>
#include <sstream>

namespace {

// Feeds ACIS text that is cut, altered or geometrically degenerate through reading, transfer and
// shape conversion. One test derives broken buffers from intact fixtures and runs each through the
// memory and the stream entry, asking just that no exception comes out. The other builds records
// that read and transfer, and asks that the conversion to a shape yields null. A later stage runs
// only when the stage before it reported success.
std::string ACISReaderHostile_FileText (const std::string& thePath)
{
    std::ifstream      aFile (thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

//! Reads and converts the buffer through memory and through a stream.
void ACISReaderHostile_ReadAll (const std::string& theBuffer)
{
    {
        // The two blocks use a reader of their own, so no state left by the memory read can
        // influence the stream read of the same bytes.
        velto::ACIS_Reader aReader;
        if (aReader.ReadMemory (theBuffer.data(), theBuffer.size())) {
            velto::ModelData_Model aModel;
            if (aReader.Transfer (aModel)) {
                velto::ModelData_ShapeConverter::Convert (aModel);
            }
        }
    }
    {
        velto::ACIS_Reader aReader;
        std::istringstream aStream (theBuffer);
        if (aReader.ReadFile (aStream)) {
            velto::ModelData_Model aModel;
            if (aReader.Transfer (aModel)) {
                velto::ModelData_ShapeConverter::Convert (aModel);
            }
        }
    }
}

} // namespace

TEST (ACISReader_Hostile, CutAndFlippedFixturesNeverEscape)
{
    std::vector<std::string> aFixtures = {
        ACISTest::SatText (700, -1,
                           {"body $-1 -1 $-1 $1 $-1 $-1", "lump $-1 -1 $-1 $-1 $2 $0", "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1",
                            "face $-1 -1 $-1 $-1 $-1 $2 $-1 $4 forward single",
                            "torus-surface $-1 -1 $-1 0 0 0 0 0 1 3 1 1 0 0 forward_v I I I I"})};
    const std::string aPrism = ACISReaderHostile_FileText (ACISTest::PrismPath());
    // An unreadable file gives an empty text. It must not enter the list: with size 0 the offset
    // below would be 0 and the flip would write past the data.
    if (!aPrism.empty()) {
        aFixtures.push_back (aPrism);
    }
    for (const std::string& aFixture : aFixtures) {
        for (int i = 1; i <= 20; ++i) {
            // Dividing by 21 keeps the offset inside the text: a fixture of 2100 characters is cut
            // at 100, 200 and so on up to 2000.
            const size_t anOffset = aFixture.size() * i / 21;
            SCOPED_TRACE (anOffset);
            std::string aFlipped = aFixture;
            // The mask is not zero, so the character always changes while the length stays the
            // same.
            aFlipped[anOffset]   = static_cast<char> (aFlipped[anOffset] ^ 0x5a);
            EXPECT_NO_THROW (ACISReaderHostile_ReadAll (aFixture.substr (0, anOffset)));
            EXPECT_NO_THROW (ACISReaderHostile_ReadAll (aFlipped));
        }
    }
}

TEST (ACISReader_Hostile, NonFiniteAndZeroVectorsGetAFailNotAKernelCall)
{
    // Every record reads; the geometry is what no kernel constructor takes.
    const char* const aSurfaces[] = {
        "sphere-surface $-1 -1 $-1 0 0 0 5 0 0 0 0 0 0 forward_v I I I I",
        "sphere-surface $-1 -1 $-1 0 0 0 0 1 0 0 0 0 1 forward_v I I I I",
        "torus-surface $-1 -1 $-1 0 0 0 0 0 0 3 1 1 0 0 forward_v I I I I",
        "torus-surface $-1 -1 $-1 0 0 0 0 0 1 3 0 1 0 0 forward_v I I I I",
        "plane-surface $-1 -1 $-1 0 0 0 0 0 0 1 0 0 forward_v I I I I",
        "cone-surface $-1 -1 $-1 0 0 0 0 0 1 0 0 0 1 I I 0 1 5 forward I I I I",
        "cone-surface $-1 -1 $-1 0 0 0 0 0 1 5 0 0 -1 I I 0 1 5 forward I I I I",
    };
    for (const char* aSurface : aSurfaces) {
        SCOPED_TRACE (aSurface);
        const std::string aText = ACISTest::SatText (
            700, -1,
            {"body $-1 -1 $-1 $1 $-1 $-1", "lump $-1 -1 $-1 $-1 $2 $0", "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1",
             "face $-1 -1 $-1 $-1 $-1 $2 $-1 $4 forward single", aSurface});
        velto::ACIS_Reader aReader;
        // Reading and transfer have to succeed here; otherwise the null shape below would prove
        // nothing about the conversion.
        ASSERT_TRUE (aReader.ReadMemory (aText.data(), aText.size()));
        velto::ModelData_Model aModel;
        ASSERT_TRUE (aReader.Transfer (aModel));
        EXPECT_TRUE (velto::ModelData_ShapeConverter::Convert (aModel).IsNull());
    }
}
